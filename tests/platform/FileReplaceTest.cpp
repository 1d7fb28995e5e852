#include "platform/FileReplace.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileReplaceTest : public ::testing::Test {
protected:
    fs::path At(const char* name) const { return temp_.Path() / name; }
    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    // Every name in the folder: no temporary file may stay behind.
    int Entries() const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(temp_.Path()), fs::directory_iterator()));
    }

    testsupport::TempFolder temp_;
};

TEST_F(FileReplaceTest, ALinkStaysALinkAndItsFileGetsTheBytes)
{
    Put(At("real.h"), "old");
    fs::create_symlink("real.h", At("link.h"));
    ASSERT_TRUE(pellacor::ReplaceFileBytes(At("link.h"), "new"));
    EXPECT_TRUE(fs::is_symlink(At("link.h")));
    EXPECT_EQ(testsupport::ReadBytes(At("real.h")), "new");
    EXPECT_EQ(Entries(), 2);
}

TEST_F(FileReplaceTest, FailuresLeaveTheTargetAndNothingBesideIt)
{
    Put(At("copy.h"), "good");
    fs::create_directory(At("folder"));
    const struct {
        const char* label;
        fs::path source;
        fs::path target;
        int error;
    } cases[] = {
        {"missing source", At("missing.h"), At("copy.h"), ENOENT},
        {"folder as source", At("folder"), At("copy.h"), EINVAL},
        {"folder as target", At("copy.h"), At("folder"), EISDIR},
        {"missing target folder", At("copy.h"), At("nowhere") / "copy.h", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        int error = 0;
        EXPECT_FALSE(pellacor::ReplaceFileWithCopy(c.source, c.target, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(testsupport::ReadBytes(At("copy.h")), "good");
        EXPECT_EQ(Entries(), 2);
    }
}

// A file-size limit stands in for a full disk.
TEST_F(FileReplaceTest, CopyCutShortKeepsTheOldCopy)
{
    Put(At("source.h"), std::string(10000, 's'));
    Put(At("copy.h"), "good");
    EXPECT_FALSE(testsupport::RunWithFileSizeLimit(4096, [&] {
        return pellacor::ReplaceFileWithCopy(At("source.h"), At("copy.h"));
    }));
    EXPECT_EQ(testsupport::ReadBytes(At("copy.h")), "good");
    EXPECT_EQ(Entries(), 2);
    ASSERT_TRUE(pellacor::ReplaceFileWithCopy(At("source.h"), At("copy.h")));
    EXPECT_EQ(testsupport::ReadBytes(At("copy.h")), std::string(10000, 's'));
}

} // namespace
