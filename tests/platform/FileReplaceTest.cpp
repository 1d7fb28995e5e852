/*
 * Tests file replacement through ReplaceFileBytes, ReplaceFileWithCopy and ReplaceFileWith, and
 * bounded reading through ReadRegularFile, each inside a fresh TempFolder. Cases check the result,
 * the error number returned through the optional int pointer, the bytes left at the target, and,
 * through Entries, that nothing extra stays in the folder. Cases that could hang, exhaust memory
 * or end on a signal run in a child through RunInChild. Size-limit cases use RunWithFileSizeLimit
 * or setrlimit.
 */
#include "platform/FileReplace.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FileReplaceTest : public ::testing::Test {
protected:
    // Resolves a name inside this test's temporary folder.
    fs::path At(const char* name) const { return temp_.Path() / name; }
    // Writes in binary so that "\r\n" reaches the file unchanged.
    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    // Every name in the folder: no temporary file may stay behind.
    int Entries() const
    {
        // Counts every entry, links and special files included.
        return static_cast<int>(std::distance(fs::directory_iterator(temp_.Path()), fs::directory_iterator()));
    }

    testsupport::TempFolder temp_;
};

TEST_F(FileReplaceTest, ALinkStaysALinkAndItsFileGetsTheBytes)
{
    Put(At("real.h"), "old");
    fs::create_symlink("real.h", At("link.h"));
    // The target is a symlink. The link must remain, and the file it names must get the new bytes.
    // The two entries are real.h and link.h.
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
    // After each failed call, copy.h must still read "good", and only copy.h and folder may exist.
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
    // A 10000-byte source against a 4096-byte limit fails, leaving the old copy. Once the limit no
    // longer applies, the same copy succeeds.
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

TEST_F(FileReplaceTest, TargetsThatAreNoRegularFileAreLeftAsTheyAre)
{
    Put(At("source.h"), "new");
    // At least four special files are needed. Identity is taken before and after to show that
    // neither call touched them.
    const std::vector<std::string> specials = testsupport::MakeSpecialFiles(temp_.Path());
    ASSERT_GE(specials.size(), 4u);
    const int entries = Entries();
    for (const std::string& name : specials) {
        SCOPED_TRACE(name);
        const std::string before = testsupport::Identity(At(name.c_str()));
        int error = 0;
        EXPECT_FALSE(pellacor::ReplaceFileBytes(At(name.c_str()), "new", &error));
        EXPECT_EQ(error, pellacor::NotRegularFileError);
        error = 0;
        EXPECT_FALSE(pellacor::ReplaceFileWithCopy(At("source.h"), At(name.c_str()), &error));
        EXPECT_EQ(error, pellacor::NotRegularFileError);
        EXPECT_EQ(testsupport::Identity(At(name.c_str())), before);
        EXPECT_EQ(Entries(), entries);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A FIFO would block the open or the read for ever and the zero device would
// fill memory: in a child, so that a regression ends there.
TEST_F(FileReplaceTest, SourcesThatAreNoRegularFileAreNeverRead)
{
    Put(At("copy.h"), "good");
    const std::vector<std::string> specials = testsupport::MakeSpecialFiles(temp_.Path());
    ASSERT_GE(specials.size(), 4u);
    const int entries = Entries();
    for (const std::string& name : specials) {
        SCOPED_TRACE(name);
        // The child passes only if both calls fail with NotRegularFileError and the failed read
        // has also emptied bytes from "stale". UINTMAX_MAX as the bound leaves the file type as
        // the only reason to stop.
        const testsupport::ChildResult result = testsupport::RunInChild(
            [&] {
                int copyError = 0;
                int readError = 0;
                std::string bytes = "stale";
                return !pellacor::ReplaceFileWithCopy(At(name.c_str()), At("copy.h"), &copyError) &&
                       copyError == pellacor::NotRegularFileError &&
                       !pellacor::ReadRegularFile(At(name.c_str()), bytes, UINTMAX_MAX, &readError) &&
                       readError == pellacor::NotRegularFileError && bytes.empty();
            },
            30);
        EXPECT_EQ(result.outcome, testsupport::ChildOutcome::Passed) << "signal " << result.signalNumber;
        EXPECT_EQ(testsupport::ReadBytes(At("copy.h")), "good");
        EXPECT_EQ(Entries(), entries);
    }
}

TEST_F(FileReplaceTest, ReadingStopsAtItsBound)
{
    Put(At("file.h"), "0123456789");
    std::string bytes;
    int error = 0;
    // The bound is inclusive: 10 bytes read with a bound of 10, while a bound of 9 fails with
    // EFBIG and clears the output.
    ASSERT_TRUE(pellacor::ReadRegularFile(At("file.h"), bytes, 10));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_FALSE(pellacor::ReadRegularFile(At("file.h"), bytes, 9, &error));
    EXPECT_EQ(error, EFBIG);
    EXPECT_TRUE(bytes.empty());
}

TEST_F(FileReplaceTest, ACopyGetsNoPermissionItsSourceLacks)
{
    const struct {
        mode_t source;
        mode_t oldTarget; // 0: no target yet
        mode_t expected;
    } cases[] = {
        {0600, 0, 0600},    // a private icon stays private
        {0640, 0, 0640},
        {0755, 0, 0644},    // no more than a new file gets
        {0640, 0644, 0640}, // an old copy does not widen it
        {0644, 0600, 0600}, // nor does the copy widen the old one
    };
    // With the mask fixed at 022, a new file gets 0666 & ~022 = 0644. The copy's mode is the
    // source's mode limited by that and by any old target: 0755 becomes 0644, and 0644 over 0600
    // stays 0600.
    const mode_t mask = ::umask(022);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " over " + std::to_string(c.oldTarget));
        // Removed first so that rows without an old target start with no copy.h.
        fs::remove(At("copy.ico"));
        Put(At("source.ico"), "icon");
        ASSERT_EQ(::chmod(At("source.ico").c_str(), c.source), 0);
        if (c.oldTarget != 0) {
            Put(At("copy.ico"), "old");
            ASSERT_EQ(::chmod(At("copy.ico").c_str(), c.oldTarget), 0);
        }
        ASSERT_TRUE(pellacor::ReplaceFileWithCopy(At("source.ico"), At("copy.ico")));
        struct stat info {};
        ASSERT_EQ(::stat(At("copy.ico").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.expected) << std::oct << (info.st_mode & 07777);
        EXPECT_EQ(testsupport::ReadBytes(At("copy.ico")), "icon");
    }
    ::umask(mask);
}

// A copy carries its source's modification time, as the system's copy does
// on Windows; a target that already is the copy stays the very file it is.
TEST_F(FileReplaceTest, ACopyCarriesItsSourcesTimeAndAnUnchangedCopyIsLeftAlone)
{
    // The nanosecond parts show that the modification time is copied exactly.
    const struct timespec sourceTime = {1000000000, 123456789};
    const struct timespec otherTime = {1100000000, 5};
    const auto setTime = [](const fs::path& path, const struct timespec& modified) {
        // UTIME_OMIT leaves the access time as it is and sets only the modification time.
        const struct timespec times[2] = {{0, UTIME_OMIT}, modified};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    const struct {
        const char* label;
        const char* oldBytes; // null: no target yet
        struct timespec oldTime;
        mode_t oldMode;
        bool leftAlone;
    } cases[] = {
        {"new copy", nullptr, {}, 0, false},
        {"the same bytes and time", "#pragma once\r\n", sourceTime, 0600, true},
        {"the same bytes, another time", "#pragma once\r\n", otherTime, 0600, false},
        {"the same size and time, other bytes", "#pragma 0nce\r\n", sourceTime, 0600, false},
        {"a permission more than the source", "#pragma once\r\n", sourceTime, 0640, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove(At("copy.h"));
        Put(At("source.h"), "#pragma once\r\n");
        ASSERT_EQ(::chmod(At("source.h").c_str(), 0600), 0);
        setTime(At("source.h"), sourceTime);
        struct stat before {};
        if (c.oldBytes) {
            Put(At("copy.h"), c.oldBytes);
            ASSERT_EQ(::chmod(At("copy.h").c_str(), c.oldMode), 0);
            setTime(At("copy.h"), c.oldTime);
            ASSERT_EQ(::stat(At("copy.h").c_str(), &before), 0);
        }

        // The target is left alone only when its bytes, modification time and permissions all
        // match. The "0nce" row shows that equal size and time are not enough.
        ASSERT_TRUE(pellacor::ReplaceFileWithCopy(At("source.h"), At("copy.h")));
        struct stat after {};
        ASSERT_EQ(::stat(At("copy.h").c_str(), &after), 0);
        EXPECT_EQ(testsupport::ReadBytes(At("copy.h")), "#pragma once\r\n");
        EXPECT_EQ(after.st_mtim.tv_sec, sourceTime.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, sourceTime.tv_nsec);
        EXPECT_EQ(after.st_mode & 07777, 0600u);
        // A replaced file is a new one; a file left alone keeps even its
        // status change time.
        EXPECT_EQ(c.oldBytes && after.st_ino == before.st_ino, c.leftAlone);
        if (c.leftAlone) {
            EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
            EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
        }
        EXPECT_EQ(Entries(), 2);
    }

    // Through a link, the file it names is compared and left alone.
    fs::create_symlink("copy.h", At("link.h"));
    struct stat before {};
    ASSERT_EQ(::stat(At("copy.h").c_str(), &before), 0);
    // Through the link, copy.h keeps its inode and link.h stays a symlink.
    ASSERT_TRUE(pellacor::ReplaceFileWithCopy(At("source.h"), At("link.h")));
    struct stat after {};
    ASSERT_EQ(::stat(At("copy.h").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(fs::is_symlink(At("link.h")));
}

// What is being written is nobody else's to read, whatever the mask; the
// result takes its mode only when complete.
TEST_F(FileReplaceTest, TheTemporaryFileIsPrivateUntilItTakesItsFinalMode)
{
    // With a mask of 0, a new file ends at 0666, which shows that the 0600 seen while writing
    // comes from the code and not from the mask.
    const mode_t mask = ::umask(0);
    Put(At("old.h"), "old");
    ASSERT_EQ(::chmod(At("old.h").c_str(), 0644), 0);
    const struct {
        const char* name;
        mode_t final;
    } cases[] = {{"old.h", 0644}, {"new.h", 0666}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mode_t whileWritten = 0;
        // The callback gets the open descriptor of the file being written, records its mode and
        // reports whether all three bytes were written.
        const auto fill = [&whileWritten](int fd) {
            struct stat info {};
            if (::fstat(fd, &info) != 0)
                return false;
            whileWritten = info.st_mode & 07777;
            return ::write(fd, "new", 3) == 3;
        };
        ASSERT_TRUE(pellacor::ReplaceFileWith(At(c.name), fill, false));
        EXPECT_EQ(whileWritten, 0600u) << std::oct << whileWritten;
        struct stat info {};
        ASSERT_EQ(::stat(At(c.name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.final) << std::oct << (info.st_mode & 07777);
        EXPECT_EQ(testsupport::ReadBytes(At(c.name)), "new");
    }
    ::umask(mask);
    // The two entries are old.h and new.h.
    EXPECT_EQ(Entries(), 2);
}

// Under a file-size limit a write past it must fail like one on a full disk,
// not end the process: as the tool starts, and (to show the limit bites) the
// same write where the signal still ends it.
TEST_F(FileReplaceTest, AWriteBeyondTheFileSizeLimitIsAFailedWrite)
{
    Put(At("big.h"), "good");
    // Runs in a child so that the limit and the signal disposition do not reach this process.
    const auto writeBeyondLimit = [&](bool asTheToolStarts) {
        if (asTheToolStarts)
            pellacor::IgnoreFileSizeSignal();
        else
            std::signal(SIGXFSZ, SIG_DFL);
        // The signal's default leaves a core file; none is wanted.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // The 4096-byte limit is below the 10000 bytes written.
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return false;
        int error = 0;
        return !pellacor::ReplaceFileBytes(At("big.h"), std::string(10000, 'b'), &error) && error == EFBIG;
    };
    // With IgnoreFileSizeSignal, the write fails with EFBIG. With the default disposition, the
    // child ends on SIGXFSZ.
    const testsupport::ChildResult started = testsupport::RunInChild([&] { return writeBeyondLimit(true); });
    EXPECT_EQ(started.outcome, testsupport::ChildOutcome::Passed) << "signal " << started.signalNumber;
    const testsupport::ChildResult unprotected = testsupport::RunInChild([&] { return writeBeyondLimit(false); });
    EXPECT_EQ(unprotected.outcome, testsupport::ChildOutcome::Ended);
    EXPECT_EQ(unprotected.signalNumber, SIGXFSZ);
    // Neither child changed the bytes of big.h.
    EXPECT_EQ(testsupport::ReadBytes(At("big.h")), "good");
}

} // namespace
