/*
 * Covers the path, string and file helpers. Paths are split into prefix, folder, title and
 * extension with either separator, text is split at a separator, and doubles are rounded to fixed
 * decimals. Whole files are read and written, including Windows-style drive paths mapped under a
 * folder named by an environment variable. Special files, missing folders and size limits make the
 * I/O fail without leaving data behind. The folder browser is driven through a hook, and the tests
 * check what ends up in the caller's fixed-size buffer.
 */
#include "model/FileUtils.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(PathParts, SplitsEitherSeparator)
{
    // A UNC path gives an empty prefix and a folder that starts with one separator, and a dot in a
    // folder name is not an extension. A leading dot belongs to the title, while a trailing dot is
    // an extension on its own. With no separator at all, the whole text lands in the prefix and
    // title and extension stay empty.
    struct Case {
        const wchar_t* path;
        const wchar_t* prefix;
        const wchar_t* folder;
        const wchar_t* title;
        const wchar_t* extension;
    } cases[] = {
        {L"D:\\dir\\name.ext", L"D:", L"\\dir\\", L"name", L".ext"},
        {L"\\\\server\\share\\icon.ico", L"", L"\\server\\share\\", L"icon", L".ico"},
        {L"D:\\dir.old\\readme", L"D:", L"\\dir.old\\", L"readme", L""},
        {L"D:\\dir\\.profile", L"D:", L"\\dir\\", L".profile", L""},
        {L"D:\\dir\\file.", L"D:", L"\\dir\\", L"file", L"."},
        {L"icon.ico", L"icon.ico", L"", L"", L""},
        {L"/home/user/icons/open.ico", L"", L"/home/user/icons/", L"open", L".ico"},
        {L"//server/share/icon.ico", L"", L"/server/share/", L"icon", L".ico"},
        {L"C:/work\\res/closed.ico", L"C:", L"/work\\res/", L"closed", L".ico"},
    };
    for (const auto& c : cases) {
        PathParts parts(c.path);
        const CString& p = parts.SplitPath;
        SCOPED_TRACE(p.ToUtf8());
        EXPECT_EQ(p.Mid(parts.PrefixStart, parts.PrefixLength), c.prefix);
        // With no folder, FolderStart is -1 (checked below), so an empty string is compared
        // instead of calling Mid.
        EXPECT_EQ(parts.FolderLength == 0 ? CString() : p.Mid(parts.FolderStart, parts.FolderLength), c.folder);
        EXPECT_EQ(parts.GetFileTitle(), c.title);
        EXPECT_EQ(parts.GetExtension(), c.extension);
    }

    PathParts noSeparator(L"icon.ico");
    EXPECT_EQ(noSeparator.FolderStart, -1);
    PathParts empty;
    // Parsing empty text fails and leaves the prefix length at 0.
    EXPECT_FALSE(empty.Parse(L""));
    EXPECT_EQ(empty.PrefixLength, 0);
}

TEST(SplitString, SplitsAtEveryOccurrence)
{
    // SplitString appends to the vector instead of replacing it, which the "kept" entry checks,
    // and returns the number of separators found. A trailing separator adds no empty piece, a
    // leading or doubled one does, and an empty separator leaves the text whole.
    struct Case {
        const wchar_t* text;
        const wchar_t* separator;
        std::vector<const wchar_t*> pieces;
        int separators;
    } cases[] = {
        {L"a,b,c", L",", {L"a", L"b", L"c"}, 2},
        {L"a,,b", L",", {L"a", L"", L"b"}, 2},
        {L"abc", L",", {L"abc"}, 0},
        {L"abc,", L",", {L"abc"}, 1},
        {L",a", L",", {L"", L"a"}, 1},
        {L"", L",", {}, 0},
        {L"one\r\ntwo\r\n\r\nfour", L"\r\n", {L"one", L"two", L"", L"four"}, 3},
        {L"a,b", L"", {L"a,b"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        std::vector<zqString> pieces{zqString(L"kept")};
        EXPECT_EQ(SplitString(c.text, c.separator, pieces), c.separators);
        ASSERT_EQ(pieces.size(), c.pieces.size() + 1);
        EXPECT_EQ(pieces[0], L"kept");
        for (size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_EQ(pieces[i + 1], c.pieces[i]);
    }
}

// A negative precision acts as 0, so -1.25 becomes "-1". The ties 2.5, 0.125, -0.5 and 0.375 are
// exact in binary, so their results show the rounding rule rather than representation error.
TEST(FormatDouble, FixedDecimals)
{
    struct Case {
        double value;
        int precision;
        const wchar_t* text;
    } cases[] = {
        {7, 0, L"7"}, {0.5, 2, L"0.50"}, {1234.5, 1, L"1234.5"}, {2.6, 0, L"3"}, {-1.25, -3, L"-1"},
        // Decimal ties round away from zero.
        {2.5, 0, L"3"}, {0.125, 2, L"0.13"}, {-0.5, 0, L"-1"}, {1234.5, 0, L"1235"}, {0.375, 2, L"0.38"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDouble(c.value, c.precision), c.text) << c.value << " " << c.precision;
}

using WholeFile = testsupport::TempFolderTest;

TEST_F(WholeFile, WritesAndReadsBytes)
{
    const std::vector<unsigned char> bytes{0x00, 0x41, 0xFF, 0x0D, 0x0A, 0x1A};
    ASSERT_TRUE(WriteWholeFile(PathOf("data.bin"), bytes));
    // The pre-filled contents must be replaced by the file's bytes, not appended to.
    std::vector<unsigned char> read{1, 2, 3};
    ASSERT_TRUE(ReadWholeFile(PathOf("data.bin"), read));
    EXPECT_EQ(read, bytes);

    // Writing replaces the whole content, also with nothing.
    ASSERT_TRUE(WriteWholeFile(PathOf("data.bin"), {}));
    EXPECT_TRUE(ReadWholeFile(PathOf("data.bin"), read));
    EXPECT_TRUE(read.empty());
    // The file on disk is truncated to zero bytes, not just reported as empty.
    EXPECT_EQ(fs::file_size(Dir() / "data.bin"), 0u);
}

TEST_F(WholeFile, WindowsStylePathsIgnoreLetterCase)
{
    const char* old = std::getenv("PELLACOR_DRIVE_ROOT");
    const std::string saved = old ? old : "";
    // Drive paths resolve under this folder, with drive D: as its drive_d subfolder.
    setenv("PELLACOR_DRIVE_ROOT", Dir().c_str(), 1);
    fs::create_directories(Dir() / "drive_d" / "sub");

    const std::vector<unsigned char> bytes{'i', 'c', 'o'};
    // "Sub" finds the existing "sub" folder, while the new file keeps the spelling "Icon.ico"
    // given here.
    EXPECT_TRUE(WriteWholeFile(L"D:\\Sub\\Icon.ico", bytes));
    EXPECT_TRUE(fs::exists(Dir() / "drive_d" / "sub" / "Icon.ico"));
    std::vector<unsigned char> read;
    // Every part of this path differs in letter case from what is on disk and still matches.
    EXPECT_TRUE(ReadWholeFile(L"d:\\SUB\\icon.ICO", read));
    EXPECT_EQ(read, bytes);

    // The variable is put back or removed; the checks above use EXPECT, so a failed check does not
    // skip this restore.
    if (old)
        setenv("PELLACOR_DRIVE_ROOT", saved.c_str(), 1);
    else
        unsetenv("PELLACOR_DRIVE_ROOT");
}

TEST_F(WholeFile, FailuresLeaveNothing)
{
    std::vector<unsigned char> read{1, 2, 3};
    EXPECT_FALSE(ReadWholeFile(PathOf("missing.bin"), read));
    // A failed read clears the vector instead of leaving the old bytes in it.
    EXPECT_TRUE(read.empty());
    read = {1};
    // A folder is refused as a file to read and also leaves the vector empty.
    EXPECT_FALSE(ReadWholeFile(zqString(CString::FromUtf8(Dir().string())), read));
    EXPECT_TRUE(read.empty());
    // A FIFO named in a project file must not block the load.
    ASSERT_EQ(mkfifo((Dir() / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(PathOf("pipe"), read));

    EXPECT_FALSE(WriteWholeFile(PathOf("no_such_folder/data.bin"), {1, 2}));
    // A write into a missing folder fails without creating that folder.
    EXPECT_FALSE(fs::exists(Dir() / "no_such_folder"));
}

// Neither read (a FIFO would block, the zero device never end) nor replaced
// (the icon write would put a regular file in a device's place).
TEST_F(WholeFile, FilesThatAreNoRegularFilesAreNeitherReadNorReplaced)
{
    const fs::path folder = Dir() / "special";
    fs::create_directory(folder);
    const std::vector<std::string> specials = testsupport::MakeSpecialFiles(folder);
    // The helper has to provide at least four kinds of special file for the loop to mean anything.
    ASSERT_GE(specials.size(), 4u);
    for (const std::string& name : specials) {
        SCOPED_TRACE(name);
        const zqString path = PathOf("special/" + name);
        const std::string before = testsupport::Identity(folder / name);
        // Each check runs in a child process, so a read that blocks or never ends fails the case
        // instead of hanging the whole run.
        const testsupport::ChildResult result = testsupport::RunInChild(
            [&] {
                std::vector<unsigned char> read{1};
                return !ReadWholeFile(path, read) && read.empty() && !WriteWholeFile(path, {1, 2});
            },
            30);
        EXPECT_EQ(result.outcome, testsupport::ChildOutcome::Passed) << "signal " << result.signalNumber;
        // The file's identity is compared before and after, so a write that put a regular file in
        // the device's place would show up.
        EXPECT_EQ(testsupport::Identity(folder / name), before);
    }
}

// On a drive, ".." stops at the drive's folder, as on Windows.
TEST_F(WholeFile, DotsOnADriveStayInItsFolder)
{
    testsupport::ScopedEnv drives("PELLACOR_DRIVE_ROOT", (Dir() / "drives").string());
    fs::create_directories(Dir() / "drives" / "drive_c" / "tmp");
    // Three ".." steps from the drive's root stay at the root, so x.bin lands directly in drive_c.
    ASSERT_TRUE(WriteWholeFile(L"C:\\..\\..\\..\\x.bin", {1}));
    // From Work, the first ".." reaches the root and the other three stop there, so tmp is
    // drive_c's own tmp.
    ASSERT_TRUE(WriteWholeFile(L"C:\\Work\\..\\..\\..\\..\\tmp\\y.bin", {2}));
    EXPECT_TRUE(fs::exists(Dir() / "drives" / "drive_c" / "x.bin"));
    EXPECT_TRUE(fs::exists(Dir() / "drives" / "drive_c" / "tmp" / "y.bin"));
    std::vector<unsigned char> read;
    EXPECT_TRUE(ReadWholeFile(L"c:\\..\\X.BIN", read));
    EXPECT_EQ(read, std::vector<unsigned char>{1});
    // Only drive_c exists under drives, so no path climbed out of the drive folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir() / "drives"), fs::directory_iterator()), 1);
}

TEST(FolderBrowser, ResultsFollowTheDialog)
{
    FolderBrowser browser;
    // The expected 0x40 follows if the first argument adds bits and the second clears them: 0x41
    // is added, then 0x01 is removed.
    browser.ModifyFlags(0x41, 0);
    browser.ModifyFlags(0x40, 0x01);
    EXPECT_EQ(browser.Flags, 0x40u);
    browser.SetTitle(L"Generation path");

    wchar_t buffer[FolderBrowser::PathBufferLength] = L"before";
    // With no hook installed, Browse reports a cancel for a valid buffer and a failure for a null
    // one.
    FolderBrowser::SetDialogHook(nullptr);
    EXPECT_EQ(browser.Browse(nullptr, buffer), enBrowseResult_Cancelled);
    EXPECT_EQ(browser.Browse(nullptr, nullptr), enBrowseResult_Failed);

    // An accepted empty choice and a choice as long as the whole buffer, which leaves no room for
    // the terminator, both fail. Every failure or cancel leaves "before" in the buffer untouched.
    struct Case {
        bool accepted;
        CString chosen;
        enBrowseResult result;
        const wchar_t* buffer;
    } cases[] = {
        {false, L"/ignored", enBrowseResult_Cancelled, L"before"},
        {true, L"", enBrowseResult_Failed, L"before"},
        {true, CString(L'x', FolderBrowser::PathBufferLength), enBrowseResult_Failed, L"before"},
        {true, L"/home/user/generated", enBrowseResult_Ok, L"/home/user/generated"},
    };
    for (const auto& c : cases) {
        CString seenTitle;
        CString seenStart;
        FolderBrowser::SetDialogHook(
            [&](void*, const FolderBrowser& b, const CString& start, CString& chosen) {
                seenTitle = b.Title;
                seenStart = start;
                chosen = c.chosen;
                return c.accepted;
            });
        EXPECT_EQ(browser.Browse(nullptr, buffer), c.result);
        EXPECT_EQ(CString(buffer), c.buffer);
        EXPECT_EQ(seenTitle, L"Generation path");
        // The hook is given the browser's title and InitialFolder as the starting folder.
        EXPECT_EQ(seenStart, FolderBrowser::InitialFolder());
    }
    // After the last, successful case, DisplayName holds the final component of the chosen path.
    EXPECT_EQ(CString(browser.DisplayName), L"generated");
    EXPECT_FALSE(FolderBrowser::InitialFolder().IsEmpty());
    FolderBrowser::SetDialogHook(nullptr);
}

TEST_F(WholeFile, ALimitRefusesLargerFilesUnread)
{
    Write("ten", "0123456789");
    std::vector<unsigned char> bytes{1};
    // A limit of 9 refuses the 10-byte file and clears the output; the limit is inclusive, since
    // 10 is accepted.
    EXPECT_FALSE(ReadWholeFile(PathOf("ten"), bytes, 9));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(ReadWholeFile(PathOf("ten"), bytes, 10));
    EXPECT_EQ(bytes.size(), 10u);
}

TEST(FolderBrowser, BuffersCountUtf16CodeUnits)
{
    // A character above U+FFFF takes two code units of the 260 the buffers
    // hold with their terminator.
    const CString smiles(L'\U0001F600', 129);
    // 129 emoji take 258 units, so one more "x" makes 259 and fits with the terminator in 260.
    // Adding "xy", or using a 130th emoji, needs 260 units plus the terminator and fails.
    struct Case {
        CString chosen;
        enBrowseResult result;
        CString buffer;
    } cases[] = {
        {smiles + L"x", enBrowseResult_Ok, smiles + L"x"},  // 259 units
        {smiles + L"xy", enBrowseResult_Failed, L"before"},
        {CString(L'\U0001F600', 130), enBrowseResult_Failed, L"before"},
    };
    FolderBrowser browser;
    for (const Case& c : cases) {
        wchar_t buffer[FolderBrowser::PathBufferLength] = L"before";
        FolderBrowser::SetDialogHook([&](void*, const FolderBrowser&, const CString&, CString& chosen) {
            chosen = c.chosen;
            return true;
        });
        EXPECT_EQ(browser.Browse(nullptr, buffer), c.result);
        EXPECT_EQ(CString(buffer), c.buffer);
    }
    FolderBrowser::SetDialogHook(nullptr);

    browser.SetTitle(CString(L'\U0001F600', 200));
    // The title is cut to 129 emoji, the most that fit in 259 units without splitting a surrogate
    // pair.
    EXPECT_EQ(CString(browser.Title), smiles);
}
