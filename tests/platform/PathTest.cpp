/*
 * Checks how Windows-style paths become paths on this machine: a path on a drive maps to a folder
 * named drive_<letter> under a root read from PELLACOR_DRIVE_ROOT, or from HOME when that is
 * unset. The DriveRootEnv fixture pins that root to /drives for each of its tests and puts the
 * variable back afterwards, so the expected strings can spell the root out. Other tests cover
 * naming network and device paths, resolving names against real folders regardless of case, and
 * making a drive's folder on disk. Several tests change the environment or the current directory,
 * and each restores them before it ends.
 */
#include "TestSupport.h"
#include "platform/Path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Fixture that makes the drive root /drives for one test, whatever the environment held before.
class DriveRootEnv : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Notes whether the variable was set and its value, so TearDown can put back exactly that
        // state.
        if (const char* old = std::getenv("PELLACOR_DRIVE_ROOT"))
            saved_ = old, hadOld_ = true;
        ::setenv("PELLACOR_DRIVE_ROOT", "/drives", 1);
    }
    // Unsets the variable when it had no value before, so a later test sees the environment the
    // run started with.
    void TearDown() override
    {
        if (hadOld_)
            ::setenv("PELLACOR_DRIVE_ROOT", saved_.c_str(), 1);
        else
            ::unsetenv("PELLACOR_DRIVE_ROOT");
    }
    std::string saved_;
    // Kept apart from saved_, because a variable that was set to an empty value must be restored
    // as set, not removed.
    bool hadOld_ = false;
};

} // namespace

TEST_F(DriveRootEnv, WindowsPathsMapToNativeOnes)
{
    struct Case {
        const wchar_t* in;
        const char* out;
    };
    // The drive letter is lowercased ("d:\\x" gives drive_d), a bare drive and its root both give
    // the drive's folder with no trailing slash, and a drive-relative path like "F:rel\\y" is read
    // from the drive's root. A path without a drive only has its backslashes turned into slashes.
    // Shares and devices give an empty path, and wide text comes out as UTF-8.
    const Case cases[] = {
        {L"C:\\gen\\Cfg\\include\\A.h", "/drives/drive_c/gen/Cfg/include/A.h"},
        {L"d:\\x", "/drives/drive_d/x"},
        {L"E:", "/drives/drive_e"},
        {L"E:\\", "/drives/drive_e"},
        {L"F:rel\\y", "/drives/drive_f/rel/y"},
        {L"templates\\GuiComponents\\a.cpp", "templates/GuiComponents/a.cpp"},
        {L"mixed/fwd\\back", "mixed/fwd/back"},
        // Rooted without a drive: the current drive, C:, as on Windows.
        {L"\\root\\x", "/drives/drive_c/root/x"},
        {L"\\", "/drives/drive_c"},
        {L"\\..\\..\\etc", "/drives/drive_c/etc"},
        // The long and device forms of a path on a drive.
        {L"\\\\?\\C:\\x", "/drives/drive_c/x"},
        {L"\\\\?\\d:\\a\\..\\..\\b", "/drives/drive_d/b"},
        {L"//?/C:/x", "/drives/drive_c/x"},
        {L"\\\\.\\E:", "/drives/drive_e"},
        // Shares and devices stand for nothing here.
        {L"\\\\server\\share\\..\\x", ""},
        {L"\\\\?\\UNC\\server\\share", ""},
        {L"//host/share", ""},
        {L"///x", ""},
        {L"\\\\.\\PIPE\\x", ""},
        {L"/already/native", "/already/native"},
        {L"caf\u00e9\\\u4e2d", "caf\xc3\xa9/\xe4\xb8\xad"},
        {L"", ""},
    };
    // The expected value is streamed into the message, so a failure names the case it came from.
    for (const Case& c : cases)
        EXPECT_EQ(pellacor::ToNativePath(c.in).string(), c.out) << c.out;
}

// As on Windows, ".." at a drive's root stays there and "." and ".." are read
// by their text: no path on a drive leads out of the drive's folder.
TEST_F(DriveRootEnv, DotsOnADriveNeverClimbAboveItsFolder)
{
    struct Case {
        const wchar_t* in;
        const char* out;
    };
    // The dots are resolved as text, not on disk. A trailing separator stays only when a name is
    // left before it: "C:\\Work\\..\\Gen\\" keeps its slash, while "C:\\Work\\Gen\\..\\..\\"
    // resolves to the drive's folder itself. A doubled separator counts as one.
    const Case cases[] = {
        {L"C:\\..", "/drives/drive_c"},
        {L"C:\\..\\..\\..\\x", "/drives/drive_c/x"},
        {L"C:\\Work\\..\\..\\..\\..\\tmp\\x", "/drives/drive_c/tmp/x"},
        {L"C:..\\x", "/drives/drive_c/x"},
        {L"c:/../../etc/x", "/drives/drive_c/etc/x"},
        {L"C:\\Work\\.\\Gen\\..\\Out", "/drives/drive_c/Work/Out"},
        {L"C:\\Work\\Gen\\..\\..\\", "/drives/drive_c"},
        {L"C:\\Work\\..\\Gen\\", "/drives/drive_c/Gen/"},
        {L"C:\\Work\\\\Gen", "/drives/drive_c/Work/Gen"},
        // Without a drive, a path is this machine's and keeps its dots.
        {L"..\\x", "../x"},
        {L"/home/me/../gen", "/home/me/../gen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pellacor::ToNativePath(c.in).string(), c.out) << c.out;
}

TEST(Path, SharesAndDevicesAreNamed)
{
    // fault is the phrase ForeignPathFault returns. It is empty for any path that ToNativePath can
    // map or keep.
    struct Case {
        const wchar_t* in;
        const wchar_t* fault;
    } cases[] = {
        {L"\\\\server\\share", L"a network path"},
        {L"\\\\?\\UNC\\server\\share\\x", L"a network path"},
        {L"\\\\.\\unc\\server\\share", L"a network path"},
        {L"//host/share/x", L"a network path"},
        {L"/\\host", L"a network path"},
        {L"\\\\?\\UNCX\\y", L"a device path"},
        {L"\\\\.\\PIPE\\x", L"a device path"},
        {L"\\\\?\\Volume{0}\\x", L"a device path"},
        {L"\\\\?\\C:\\x", L""},
        {L"\\\\.\\c:", L""},
        {L"\\Generated", L""},
        {L"C:\\x", L""},
        {L"/home/me/gen", L""},
        {L"rel\\x", L""},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pellacor::ForeignPathFault(c.in).str(), c.fault) << CString(c.in).ToUtf8();
}

TEST_F(DriveRootEnv, DriveRootFallsBackToHome)
{
    // With the variable set by the fixture it is used as it stands.
    EXPECT_EQ(pellacor::DriveRoot(), fs::path("/drives"));
    ::unsetenv("PELLACOR_DRIVE_ROOT");
    const char* home = std::getenv("HOME");
    // HOME is copied before it is overwritten, because the pointer getenv returned may not outlive
    // the setenv.
    std::string saved = home ? home : "";
    ::setenv("HOME", "/home/someone", 1);
    // With the variable unset, the root is the ".pellacor" folder under HOME.
    EXPECT_EQ(pellacor::DriveRoot(), fs::path("/home/someone/.pellacor"));
    if (home)
        ::setenv("HOME", saved.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST(Path, ResolvesEachComponentIgnoringCase)
{
    // The process id in the name keeps parallel runs of the test binary out of each other's
    // folders.
    fs::path dir = fs::temp_directory_path() / ("pellacor-path-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "GuiComponents" / "Sub");
    std::ofstream(dir / "GuiComponents" / "Sub" / "File.cpp") << "x";

    // Every component is matched against the entries on disk, and the spelling found there is
    // returned.
    EXPECT_EQ(pellacor::ResolveCaseInsensitive(dir / "guiComponents" / "SUB" / "file.CPP"),
              dir / "GuiComponents" / "Sub" / "File.cpp");
    EXPECT_EQ(pellacor::ResolveCaseInsensitive(dir / "GuiComponents" / "Sub" / "File.cpp"),
              dir / "GuiComponents" / "Sub" / "File.cpp");
    // GuiComponents exists, but Other.cpp does not, so the whole path comes back in the spelling
    // it was given, folder included.
    EXPECT_EQ(pellacor::ResolveCaseInsensitive(dir / "guicomponents" / "Other.cpp"),
              dir / "guicomponents" / "Other.cpp");

    fs::path old = fs::current_path();
    fs::current_path(dir);
    // A relative path is looked up from the current directory and is returned relative.
    EXPECT_EQ(pellacor::ResolveCaseInsensitive("GUICOMPONENTS/sub"), fs::path("GuiComponents/Sub"));
    // The old directory is restored before the folder is removed, so the process is not left in a
    // deleted directory.
    fs::current_path(old);
    fs::remove_all(dir);
}

TEST(Path, NewNamesAndOtherSpellingsInExistingFolders)
{
    fs::path dir = fs::temp_directory_path() / ("pellacor-path-new-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Include");
    // Two names that differ only in case can exist together here, because this file system tells
    // them apart.
    for (const char* name : {"demoRoot.h", "DEMOROOT.h", "Other.h"})
        std::ofstream(dir / "Include" / name) << "x";

    struct Case {
        fs::path in;
        fs::path out;
    };
    // "DEMOROOT.h" comes before "demoRoot.h" in byte order, since 'D' (0x44) is less than 'd'
    // (0x64). The "." and ".." components are kept, and the name after ".." is matched in the
    // folder that ".." leads to, so "include" becomes "Include" again.
    const Case cases[] = {
        // Another spelling of an existing file: the first in byte order.
        {dir / "Include" / "DemoRoot.h", dir / "Include" / "DEMOROOT.h"},
        {dir / "include" / "other.H", dir / "Include" / "Other.h"},
        // A new name keeps its spelling; so does everything when a folder on
        // the way is missing.
        {dir / "Include" / "New.h", dir / "Include" / "New.h"},
        {dir / "include" / "New.h", dir / "include" / "New.h"},
        {dir / "missing" / "other.h", dir / "missing" / "other.h"},
        {dir / "include" / "." / "other.h", dir / "Include" / "." / "Other.h"},
        {dir / "INCLUDE" / ".." / "include" / "other.h", dir / "Include" / ".." / "Include" / "Other.h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pellacor::ResolveCaseInsensitive(c.in), c.out) << c.in;
    fs::remove_all(dir);
}

TEST(Path, DriveFolderIsMadeWithItsRootAndNothingBelow)
{
    testsupport::TempFolder temp("pellacor-drive");
    // The root does not exist yet, so MakeDriveFolder has to make it.
    const fs::path root = temp.Path() / "fresh";
    testsupport::ScopedEnv drives("PELLACOR_DRIVE_ROOT", root.string());

    // Only the drive's folder is made, never the folders the path names below it.
    EXPECT_TRUE(pellacor::MakeDriveFolder(L"C:\\Generated\\Cpp"));
    EXPECT_TRUE(fs::is_directory(root / "drive_c"));
    EXPECT_FALSE(fs::exists(root / "drive_c" / "Generated"));
    // Another drive beside it; an existing one is no failure.
    EXPECT_TRUE(pellacor::MakeDriveFolder(L"d:rel"));
    // An existing drive folder counts as success. A rooted path without a drive means C:, and so
    // does the long form "\\\\?\\c:".
    EXPECT_TRUE(pellacor::MakeDriveFolder(L"C:\\"));
    EXPECT_TRUE(pellacor::MakeDriveFolder(L"\\Generated"));
    EXPECT_TRUE(pellacor::MakeDriveFolder(L"\\\\?\\c:\\x"));
    // Only drive_c and drive_d: the repeated calls made nothing new.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::is_directory(root / "drive_d"));

    // A path without a drive makes nothing.
    EXPECT_TRUE(pellacor::MakeDriveFolder(CString::FromUtf8((temp.Path() / "plain" / "gen").string())));
    // A native path returns true and leaves the disk alone.
    EXPECT_FALSE(fs::exists(temp.Path() / "plain"));

    // The drive root is made one level only: below a missing folder it fails.
    testsupport::ScopedEnv deeper("PELLACOR_DRIVE_ROOT", (temp.Path() / "missing" / "root").string());
    // The root is made only when its parent exists, so here the call fails and no folder is left
    // behind.
    EXPECT_FALSE(pellacor::MakeDriveFolder(L"C:\\x"));
    EXPECT_FALSE(fs::exists(temp.Path() / "missing"));
}
