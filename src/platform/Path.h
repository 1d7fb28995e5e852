// Where the tool's Windows-style path texts meet this machine's disk.
//
// Paths stay text everywhere (generated files, scripts and reports show them
// exactly as composed); they are converted only where a file is touched:
// a backslash is a separator, and a drive prefix "X:" maps to the folder
// "drive_x" under the drive root ($PELLACOR_DRIVE_ROOT, else $HOME/.pellacor).
// As on Windows, a rooted path without a drive ("\Generated") lies on the
// current drive, C:, and the long form "\\?\C:\x" is "C:\x". A network
// share or a device has no folder here: see ForeignPathFault.
// On a drive, "." and ".." are read by their text as Windows reads them, and
// ".." at the drive's root stays there: a path on a drive never leads out of
// its folder. A project file's own path is no such text: it is this
// machine's path and is used as it is.
#pragma once

#include "platform/CString.h"

#include <filesystem>

namespace pellacor {

std::filesystem::path DriveRoot();
// "a network path" for a share ("\\server\share", "\\?\UNC\server\share",
// and this machine's own "//host/share"), "a device path" for another
// "\\?\" or "\\.\" name ("\\.\PIPE\x"); empty for a path the tool may
// touch. Such a path stands for nothing on this machine's disk: ToNativePath
// gives it an empty path, which no read or write takes.
CString ForeignPathFault(const CString& path);
std::filesystem::path ToNativePath(const CString& path);
// A drive is always there on Windows: for a path on a drive ("X:..."), makes
// the folder that stands for that drive (and the drive root holding it) when
// missing, nothing else. False when the drive's folder is missing afterwards;
// true for a path without a drive.
bool MakeDriveFolder(const CString& path);
// Resolves each component of an existing path ignoring letter case where the
// exact spelling does not exist; returns the path unchanged when nothing matches.
std::filesystem::path ResolveCaseInsensitive(const std::filesystem::path& path);
// The native path of a file about to be read or written (a Windows path text),
// with Windows' indifference to letter case: an existing file under whatever
// spelling it has on disk, a new one under the name it was given in its folder
// as that folder is spelled on disk.
std::filesystem::path ToDiskPath(const CString& path);

// While one lives (a generation run), the folder listings read to resolve
// letter case are kept: a run that writes thousands of files into a few
// folders reads each folder once instead of once per file. What the run
// creates itself is announced with NoteCreated; what others change meanwhile
// is not seen. Scopes may nest; the listings go with the outermost.
class FolderListingCache {
public:
    FolderListingCache();
    ~FolderListingCache();
    FolderListingCache(const FolderListingCache&) = delete;
    FolderListingCache& operator=(const FolderListingCache&) = delete;
};

// The file or folder at path has just been created (or replaced) on disk.
void NoteCreated(const std::filesystem::path& path);

// Makes one folder level (its parent must exist) and notes it; an existing
// folder is no failure. True when the folder exists afterwards.
bool MakeOneFolder(const std::filesystem::path& folder);

} // namespace pellacor
