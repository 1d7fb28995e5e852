/*
 * Checks that CaptureStartupDirectory records the working directory only while the stored value is
 * empty, and that GetTmpDirectory appends a backslash and tmp whatever separators the stored path
 * uses.
 */
#include "model/StartupDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(StartupDirectory, CapturedOnceAndTmpBelowIt)
{
    namespace fs = std::filesystem;
    const zqString previous = GetStartupDirectory();
    const fs::path current = fs::current_path();

    SetStartupDirectory(L"");
    CaptureStartupDirectory();
    const zqString captured = GetStartupDirectory();
    EXPECT_EQ(captured, CString::FromUtf8(current.string()));

    // A second capture from the temp directory must leave the first captured value in place.
    fs::current_path(fs::temp_directory_path());
    CaptureStartupDirectory();
    fs::current_path(current);
    EXPECT_EQ(GetStartupDirectory(), captured);

    SetStartupDirectory(L"/work/start");
    EXPECT_EQ(GetTmpDirectory(), L"/work/start\\tmp");
    SetStartupDirectory(L"C:\\Tools");
    EXPECT_EQ(GetTmpDirectory(), L"C:\\Tools\\tmp");
    // Restore the value held before the test so later tests see it unchanged.
    SetStartupDirectory(previous);
}
