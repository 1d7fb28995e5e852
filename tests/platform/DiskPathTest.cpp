#include "platform/Path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A drive C: of its own under a scratch folder, with one generated tree.
class DiskPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("pellacor-diskpath-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "drive_c" / "Gen" / "Include");
        std::ofstream(root_ / "drive_c" / "Gen" / "Include" / "DemoRoot.h") << "x";
        if (const char* old = std::getenv("PELLACOR_DRIVE_ROOT"))
            saved_ = old, hadOld_ = true;
        ::setenv("PELLACOR_DRIVE_ROOT", root_.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadOld_)
            ::setenv("PELLACOR_DRIVE_ROOT", saved_.c_str(), 1);
        else
            ::unsetenv("PELLACOR_DRIVE_ROOT");
        fs::remove_all(root_);
    }
    fs::path root_;
    std::string saved_;
    bool hadOld_ = false;
};

} // namespace

TEST_F(DiskPathTest, ExistingSpellingsAreReusedAndNewNamesKept)
{
    const fs::path c = root_ / "drive_c";
    struct Case {
        const wchar_t* in;
        fs::path out;
    };
    const Case cases[] = {
        {L"C:\\Gen\\Include\\DemoRoot.h", c / "Gen" / "Include" / "DemoRoot.h"},
        {L"c:\\gen\\include\\DEMOROOT.H", c / "Gen" / "Include" / "DemoRoot.h"},
        // A new file lands in the folder as it is spelled on disk.
        {L"C:\\GEN\\include\\New.h", c / "Gen" / "Include" / "New.h"},
        // Nothing to reuse when a folder on the way is missing.
        {L"C:\\gen\\missing\\New.h", c / "gen" / "missing" / "New.h"},
        {L"C:\\gen", c / "Gen"},
    };
    for (const Case& e : cases)
        EXPECT_EQ(pellacor::ToDiskPath(e.in), e.out) << e.out;
}

TEST_F(DiskPathTest, BareNamesStayInTheCurrentFolder)
{
    fs::path old = fs::current_path();
    fs::current_path(root_ / "drive_c" / "Gen" / "Include");
    EXPECT_EQ(pellacor::ToDiskPath(L"demoroot.h"), fs::path("DemoRoot.h"));
    EXPECT_EQ(pellacor::ToDiskPath(L"Other.h"), fs::path("Other.h"));
    fs::current_path(old);
}

// With the listings held for a run, every lookup resolves as a fresh read of
// the folder would: names the run creates are found under any spelling, a
// name gone from the folder is not found, and of several spellings the first
// in byte order wins.
TEST_F(DiskPathTest, HeldListingsResolveAsAFreshReadWould)
{
    const fs::path include = root_ / "drive_c" / "Gen" / "Include";
    pellacor::FolderListingCache listings;
    EXPECT_EQ(pellacor::ToDiskPath(L"C:\\Gen\\Include\\demoroot.h"), include / "DemoRoot.h");
    EXPECT_EQ(pellacor::ToDiskPath(L"C:\\Gen\\Include\\Later.h"), include / "Later.h");

    std::ofstream(include / "Later.h") << "x";
    pellacor::NoteCreated(include / "Later.h");
    EXPECT_EQ(pellacor::ToDiskPath(L"C:\\Gen\\Include\\LATER.H"), include / "Later.h");
    std::ofstream(include / "later.h") << "x";
    pellacor::NoteCreated(include / "later.h");
    EXPECT_EQ(pellacor::ToDiskPath(L"C:\\Gen\\Include\\LATER.h"), include / "Later.h");

    fs::remove(include / "DemoRoot.h");
    std::ofstream(include / "demoRoot.h") << "x";
    EXPECT_EQ(pellacor::ToDiskPath(L"C:\\Gen\\Include\\DEMOROOT.H"), include / "demoRoot.h");

    fs::create_directory(include / "Res");
    pellacor::NoteCreated(include / "Res");
    EXPECT_EQ(pellacor::ToDiskPath(L"C:\\Gen\\include\\RES\\New.ico"), include / "Res" / "New.ico");
}
