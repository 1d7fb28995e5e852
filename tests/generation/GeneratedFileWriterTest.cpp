/*
 * Drives WriteGeneratedFile, IsGeneratedFileUnchanged, CGeneratedFileFailures, the stamp and head
 * writers and GeneratedFileMap against real files. The suite points PELLACOR_DRIVE_ROOT at a
 * per-process temporary folder, so the Windows-style paths the writer takes, such as
 * C:\Gen\include\, land under it. Each test makes that include folder first and removes it
 * afterwards. Files are judged by their bytes and by their last write time: Age dates a file back,
 * so a time that differs afterwards means the writer replaced it. Whether a file counts as
 * unchanged depends on the text after the "generated on" stamp line, not on the stamp itself.
 */
#include "generation/GeneratedFileWriter.h"

#include "TestSupport.h"
#include "platform/Codepage.h"
#include "platform/Path.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Generated files live under a drive root of their own so that the Windows
// paths the writer takes land in a scratch folder.
class GeneratedFileWriterTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, before any SetUp, so the variable is already set when the
    // first test converts a path.
    static void SetUpTestSuite()
    {
        // The process id in the name keeps test processes that run side by side from sharing, or
        // deleting, each other's drive root.
        root_ = fs::temp_directory_path() / ("pellacor-writer-" + std::to_string(::getpid()));
        fs::create_directories(root_);
        ::setenv("PELLACOR_DRIVE_ROOT", root_.c_str(), 1);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // Only the folder is made, so each test decides whether CfgServer.h exists; TearDown removes
    // the folder, so no file carries over into the next test.
    void SetUp() override { fs::create_directories(pellacor::ToNativePath(Folder)); }
    void TearDown() override { fs::remove_all(pellacor::ToNativePath(Folder)); }

    // Reads raw bytes, so comparisons see the Windows-1252 encoding and the CR LF line ends
    // exactly as written; a missing file reads as an empty string.
    static std::string Read(const zqString& path)
    {
        std::ifstream in(pellacor::ToNativePath(path), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Put(const zqString& path, const std::string& bytes)
    {
        std::ofstream(pellacor::ToNativePath(path), std::ios::binary) << bytes;
    }
    // Dates the file back so that any rewrite shows in its time stamp.
    static fs::file_time_type Age(const zqString& path)
    {
        // Five hours back leaves no chance that a rewrite during the test lands on the same time;
        // the time is read back instead of returning past, so the comparison uses what the file
        // system actually stored.
        auto past = fs::file_time_type::clock::now() - std::chrono::hours(5);
        fs::last_write_time(pellacor::ToNativePath(path), past);
        return fs::last_write_time(pellacor::ToNativePath(path));
    }
    static fs::file_time_type Stamp(const zqString& path) { return fs::last_write_time(pellacor::ToNativePath(path)); }

    static inline fs::path root_;
    static inline const zqString Folder = L"C:\\Gen\\include\\";
    // Built from Folder for each fixture; SetUp does not create the file itself.
    const zqString File = Folder + L"CfgServer.h";
};

const wchar_t* const Body = L"#if !defined(_CFGSERVER_H_)\r\n#define _CFGSERVER_H_\r\n";

// Lays a text out like the writer's head: the file-name comment, an empty comment, the stamp line
// with the given time, a closing comment, then body.
zqString Generated(const wchar_t* name, const wchar_t* time, const wchar_t* body)
{
    return zqString(L"// ") + name + L"\r\n// \r\n// generated on " + time + L"\r\n//\r\n" + body;
}

// The two texts differ only in the stamp time, so the second write reports success but leaves both
// the first bytes and the aged time in place.
TEST_F(GeneratedFileWriterTest, UnchangedTextKeepsBytesAndTimeAlthoughTheStampDiffers)
{
    zqString first = Generated(L"CfgServer.h", L"2024.01.02 at 03:04:05.006", Body);
    ASSERT_TRUE(WriteGeneratedFile(File, first, true));
    std::string bytes = Read(File);
    auto aged = Age(File);

    zqString second = Generated(L"CfgServer.h", L"2025.12.31 at 23:59:59.999", Body);
    EXPECT_TRUE(WriteGeneratedFile(File, second, true));
    EXPECT_EQ(Read(File), bytes);
    EXPECT_EQ(Stamp(File), aged);
}

// One row of the rewrite table: old is the raw content put on disk first, text the new text,
// unchanged the expected answer of the check, and rewritten whether the write must replace the
// file.
struct RewriteCase {
    const char* label;
    std::string old;
    zqString text;
    bool skipIfUnchanged;
    bool unchanged;
    bool rewritten;

    // Lets gtest name a failing case by its label instead of dumping its fields.
    friend void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.label; }
};

class GeneratedFileRewriteTest : public GeneratedFileWriterTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(GeneratedFileRewriteTest, RewritesExactlyWhenTheTextAfterTheStampLineChanged)
{
    const RewriteCase& c = GetParam();
    Put(File, c.old);
    auto aged = Age(File);

    // The check is asked before the write, so it compares against the old content the write then
    // acts on.
    EXPECT_EQ(IsGeneratedFileUnchanged(File, c.text), c.unchanged) << c.label;
    EXPECT_TRUE(WriteGeneratedFile(File, c.text, c.skipIfUnchanged)) << c.label;
    // A moved time stamp is taken as the sign of a rewrite; the aged time rules out an equal time
    // by chance.
    EXPECT_EQ(Stamp(File) != aged, c.rewritten) << c.label;
    // A rewrite must hold the new text in Windows-1252; a skipped one keeps the old bytes
    // untouched.
    if (c.rewritten)
        EXPECT_EQ(Read(File), pellacor::ToWindows1252(c.text)) << c.label;
    else
        EXPECT_EQ(Read(File), c.old) << c.label;
}

// The stamped form of the body "int x;" with CR LF, against which most cases are compared.
const std::string OldFile = "// CfgServer.h\r\n// \r\n// generated on 2024.01.02 at 03:04:05.006\r\n//\r\nint x;\r\n";

// The body ending CR CR instead of CR LF differs in one character and forces a rewrite; a
// different file-name line lies before the stamp and is not compared; with the check off the equal
// body is written anyway while the check still answers unchanged; an old file without a stamp
// never equals a stamped text.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratedFileRewriteTest,
    ::testing::Values(
        RewriteCase{"last character changed", OldFile, Generated(L"CfgServer.h", L"later", L"int x;\r\r"), true, false, true},
        RewriteCase{"only the file-name comment changed", OldFile, Generated(L"Other.h", L"later", L"int x;\r\n"), true,
                    true, false},
        RewriteCase{"check off", OldFile, Generated(L"CfgServer.h", L"later", L"int x;\r\n"), false, true, true},
        // Neither side has a stamp: the whole texts decide.
        RewriteCase{"no stamp, same text", "hand made\r\n", L"hand made\r\n", true, true, false},
        RewriteCase{"no stamp, other text", "hand made\r\n", L"generated\r\n", true, false, true},
        RewriteCase{"old file lost its stamp", "int x;\r\n", Generated(L"CfgServer.h", L"later", L"int x;\r\n"), true,
                    false, true}));

// The é and € become the single bytes E9 and 80 of Windows-1252, and no byte order mark precedes
// them.
TEST_F(GeneratedFileWriterTest, WritesWindows1252WithoutByteOrderMark)
{
    ASSERT_TRUE(WriteGeneratedFile(File, L"caf\u00e9 \u20ac\r\n", false));
    EXPECT_EQ(Read(File), "caf\xe9 \x80\r\n");
}

// An empty text still replaces the file, leaving zero bytes; a path whose folder does not exist
// fails both the write and the check.
TEST_F(GeneratedFileWriterTest, EmptyTextTruncatesAndMissingFolderFails)
{
    Put(File, "something");
    EXPECT_TRUE(WriteGeneratedFile(File, L"", false));
    EXPECT_EQ(fs::file_size(pellacor::ToNativePath(File)), 0u);

    EXPECT_FALSE(WriteGeneratedFile(Folder + L"missing\\CfgServer.h", L"x", true));
    EXPECT_FALSE(IsGeneratedFileUnchanged(Folder + L"missing\\CfgServer.h", L"x"));
}

TEST_F(GeneratedFileWriterTest, FolderInPlaceOfTheFileIsAFailedWriteRecordedOnce)
{
    // A directory named like the file makes every write to it fail, with or without the skip check
    // before it.
    fs::create_directory(pellacor::ToNativePath(File));
    CGeneratedFileFailures failures;
    for (bool skipIfUnchanged : {true, false}) {
        EXPECT_FALSE(WriteGeneratedFile(File, L"x", skipIfUnchanged, failures));
        EXPECT_FALSE(IsGeneratedFileUnchanged(File, L"x"));
    }
    const zqString other = Folder + L"CfgClient.h";
    EXPECT_TRUE(WriteGeneratedFile(other, L"x", true, failures));
    EXPECT_FALSE(WriteGeneratedFile(Folder + L"missing\\A.h", L"x", true, failures));
    // The folder path is recorded once although it failed twice, the paths keep the order of their
    // failures, and the successful write to CfgClient.h adds nothing.
    EXPECT_EQ(failures.Paths(), (std::vector<zqString>{File, Folder + L"missing\\A.h"}));
    failures.Clear();
    EXPECT_TRUE(failures.Paths().empty());
}

// On a full disk the new text cannot be written whole: the good file it was
// to replace stays as it was, and nothing else is left in the folder.
TEST_F(GeneratedFileWriterTest, FailedRewriteOnAFullDiskKeepsTheOldFile)
{
    const std::string good = pellacor::ToWindows1252(Generated(L"CfgServer.h", L"then", Body));
    Put(File, good);
    // The 20000 characters of x exceed the 4096-byte file size limit below, so every attempt must
    // fail partway.
    const zqString larger = Generated(L"CfgServer.h", L"now", L"") + zqString(L'x', 20000);
    for (bool skipIfUnchanged : {true, false}) {
        EXPECT_FALSE(testsupport::RunWithFileSizeLimit(4096, [&] {
            return WriteGeneratedFile(File, larger, skipIfUnchanged);
        })) << skipIfUnchanged;
        EXPECT_EQ(Read(File), good);
        // One entry left in the folder shows that no temporary or partial file stays beside
        // CfgServer.h.
        EXPECT_EQ(std::distance(fs::directory_iterator(pellacor::ToNativePath(Folder)), fs::directory_iterator()), 1);
    }
    // A new file that cannot be written whole is not there at all.
    const zqString fresh = Folder + L"CfgClient.h";
    EXPECT_FALSE(testsupport::RunWithFileSizeLimit(4096, [&] { return WriteGeneratedFile(fresh, larger, false); }));
    EXPECT_FALSE(fs::exists(pellacor::ToNativePath(fresh)));
    // With a 65536-byte limit the same text fits, showing that the limit, not the text, caused the
    // failures above.
    EXPECT_TRUE(testsupport::RunWithFileSizeLimit(65536, [&] { return WriteGeneratedFile(File, larger, true); }));
    EXPECT_EQ(Read(File), pellacor::ToWindows1252(larger));
}

// A rewrite keeps the file's permissions; a file this process may not write
// is refused and stays as it was, as Windows refuses a read-only file.
TEST_F(GeneratedFileWriterTest, RewriteKeepsPermissionsAndRefusesAFileItMayNotWrite)
{
    Put(File, "old");
    const fs::path native = pellacor::ToNativePath(File);
    // Owner read and write plus group read is not a default set, so a rewrite that created the
    // file anew with default permissions would show here.
    fs::permissions(native, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteGeneratedFile(File, L"new", false));
    EXPECT_EQ(fs::status(native).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    fs::permissions(native, fs::perms::owner_read);
    // The superuser may write any file: there is nothing to refuse then.
    if (::access(native.c_str(), W_OK) != 0) {
        EXPECT_FALSE(WriteGeneratedFile(File, L"newer", false));
        EXPECT_EQ(Read(File), "new");
    }
}

// A device or a FIFO (or a link to one) in place of a generated file is a
// failed write and stays as it is; the look at its old content neither waits
// on the FIFO nor reads the zero device without end (in a child, so that a
// regression ends there).
TEST_F(GeneratedFileWriterTest, AFileThatIsNoRegularFileIsAFailedWriteAndStaysAsItIs)
{
    const fs::path folder = pellacor::ToNativePath(Folder);
    const std::vector<std::string> specials = testsupport::MakeSpecialFiles(folder);
    ASSERT_GE(specials.size(), 4u);
    for (const std::string& name : specials) {
        SCOPED_TRACE(name);
        const zqString path = Folder + zqString(CString::FromUtf8(name));
        const std::string before = testsupport::Identity(folder / name);
        // Each special file is tried in a child process with a time limit, so a read blocking on a
        // FIFO or never ending on the zero device ends the child, not the suite; the child passes
        // only if the check and both writes fail and the failure list holds the path once.
        const testsupport::ChildResult result = testsupport::RunInChild(
            [&] {
                CGeneratedFileFailures failures;
                return !IsGeneratedFileUnchanged(path, L"x") && !WriteGeneratedFile(path, L"x", true, failures) &&
                       !WriteGeneratedFile(path, L"x", false, failures) && failures.Paths().size() == 1;
            },
            30);
        EXPECT_EQ(result.outcome, testsupport::ChildOutcome::Passed) << "signal " << result.signalNumber;
        // The identity the helper reports must be the same afterwards, so the special file was
        // neither replaced nor removed.
        EXPECT_EQ(testsupport::Identity(folder / name), before);
    }
    EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator())),
              specials.size());
}

// As on Windows, ".." at a drive's root stays there.
TEST_F(GeneratedFileWriterTest, DotsNeverLeadOutOfTheDrivesFolder)
{
    ASSERT_TRUE(WriteGeneratedFile(L"C:\\..\\..\\..\\Gen\\include\\Up.h", L"up", false));
    ASSERT_TRUE(WriteGeneratedFile(L"C:\\Gen\\..\\..\\..\\..\\Gen\\include\\Over.h", L"over", false));
    EXPECT_EQ(Read(Folder + L"Up.h"), "up");
    EXPECT_EQ(Read(Folder + L"Over.h"), "over");
    // The drive root holds a single entry, the folder for C:, so no path escaped beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(GeneratedFileWriterTest, PathsIgnoreLetterCaseAsOnWindows)
{
    Put(File, "old");
    // The differently cased spelling of drive, folders and file reaches the existing CfgServer.h
    // and overwrites it.
    ASSERT_TRUE(WriteGeneratedFile(L"c:\\GEN\\Include\\cfgserver.h", L"new", true));
    EXPECT_EQ(Read(File), "new");
    ASSERT_TRUE(WriteGeneratedFile(L"C:\\gen\\INCLUDE\\CfgClient.h", L"client", true));
    EXPECT_EQ(Read(Folder + L"CfgClient.h"), "client");
    // Two files in all, CfgServer.h and CfgClient.h, so no second file in another case was
    // created.
    EXPECT_EQ(std::distance(fs::directory_iterator(pellacor::ToNativePath(Folder)), fs::directory_iterator()), 2);
}

TEST(GeneratedStampTest, StripKeepsWhatFollowsTheStampLine)
{
    // What is kept starts at the closing comment line after the stamp; with no stamp, or a stamp
    // line lacking its line break, nothing is kept.
    EXPECT_EQ(StripGeneratedStamp("// A.h\r\n// \r\n// generated on now\r\n//\r\nbody").str(), L"//\r\nbody");
    EXPECT_EQ(StripGeneratedStamp("no stamp\r\n").str(), L"");
    EXPECT_EQ(StripGeneratedStamp("// generated on now").str(), L"");
}

TEST(GeneratedStampTest, StampAndHeadLines)
{
    pellacor::LocalTime t;
    t.year = 2024;
    t.month = 3;
    t.day = 7;
    t.hour = 9;
    t.minute = 5;
    t.second = 1;
    t.milliseconds = 42;
    zqString stamp = FormatGeneratedOnStamp(t);
    // Each field is zero-padded, the milliseconds to three digits (42 becomes 042), and the stamp
    // ends with CR LF and a closing comment line.
    EXPECT_EQ(stamp.str(), L"// generated on 2024.03.07 at 09:05:01.042\r\n//\r\n");

    CCodeEmitter out;
    WriteGeneratedFileHead(out, L"CfgServer.h", stamp);
    WriteIncludeGuardBegin(out, L"_CFGSERVER_H_");
    WriteIncludeGuardEnd(out, L"_CFGSERVER_H_");
    // Every line ends in CR LF, and an empty line follows both the #define and the #endif.
    EXPECT_EQ(out.Text().str(), L"// CfgServer.h\r\n// \r\n// generated on 2024.03.07 at 09:05:01.042\r\n//\r\n"
                                L"#if !defined(_CFGSERVER_H_)\r\n#define _CFGSERVER_H_\r\n\r\n"
                                L"#endif //!defined(_CFGSERVER_H_)\r\n\r\n");
}

TEST(GeneratedFileMapTest, OrderedByUtf16CodeUnitsAndReplacedByName)
{
    GeneratedFileMap files;
    files[L"b.h"] = L"1";
    files[L"Z.h"] = L"2";
    files[L"\uFFFD.h"] = L"3";
    files[L"\U0001F600.h"] = L"4"; // a surrogate pair sorts below U+FFFD
    files[L"B.h"] = L"5";
    // Assigning to b.h again replaces 1 by 6 instead of adding a key, so five keys remain.
    files[L"b.h"] = L"6";

    std::wstring order;
    for (const auto& [name, path] : files)
        order += path.str();
    // Keys compare by UTF-16 code units with case kept: B (0x42) before Z (0x5A) before b (0x62),
    // then the emoji's high surrogate 0xD83D before 0xFFFD, which gives 5, 2, 6, 4, 3.
    EXPECT_EQ(order, L"52643");
    EXPECT_EQ(files.size(), 5u);
}

} // namespace
