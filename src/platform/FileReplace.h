// Replacing a file's content so that a failure never costs the old content:
// the new bytes go to a temporary file beside the target, which takes the
// target's place by a rename only once it is complete. A full disk, a file-size
// limit or an unreadable source then leaves the old file exactly as it was
// (or no file where there was none) instead of a truncated one.
//
// Only regular files are read and replaced: a device, a FIFO or a socket (or
// a link to one) in a target's place is left as it is and the write fails,
// and such a source is never opened for reading, so nothing blocks on a FIFO
// or reads a device without end.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pellacor {

// The error of a write whose target, or a read whose source, exists but is no
// regular file (nor a link to one); a folder gives EISDIR instead.
inline constexpr int NotRegularFileError = EINVAL;

// The file that replacing path would replace: a symbolic link is followed to
// its target (a chain of them; a relative one from its own folder), so that
// the link stays a link and the file it names gets the new content; a
// dangling link names the file to create. Empty for a loop of links.
std::filesystem::path FollowLinks(std::filesystem::path path);

// The mask new files get, read without changing it.
mode_t CurrentUmask();

// Puts bytes in place of the file at target (a native path). An existing file
// keeps its permissions (and, where allowed, its owner); a new one gets what
// the process's mask leaves of 0666. The temporary file is private (0600)
// until every byte is in and takes its final mode just before the rename. A
// symbolic link stays a link and the file it names is replaced. A folder or
// any other file that is not regular in its place, or a file this process may
// not write (a read-only file, as Windows refuses to overwrite it) is a
// failure. False with *error set (an errno value) when anything fails; the
// target is then untouched and nothing is left beside it.
bool ReplaceFileBytes(const std::filesystem::path& target, std::string_view bytes, int* error = nullptr);

// The same with the content of the file at source, which must be a regular
// file. The copy gets no permission its source does not have, and it carries
// the source's modification time, as the system's file copy does on Windows.
// A target that already is such a copy (the source's bytes and time, no
// permission more, and writable) is left as it is: an unchanged copy keeps
// everything a build looks at.
bool ReplaceFileWithCopy(const std::filesystem::path& source, const std::filesystem::path& target,
                         int* error = nullptr);

// The same with what fill writes to the temporary file's descriptor; fill
// returns false with errno set when it fails. With sync the bytes reach the
// disk before the rename.
bool ReplaceFileWith(const std::filesystem::path& target, const std::function<bool(int fd)>& fill, bool sync,
                     int* error = nullptr);

// Reads the whole of the regular file at path (a native path) into bytes;
// false with *error set when it cannot be opened or read, is no regular file
// (NotRegularFileError, a folder included) or holds more than maxBytes
// (EFBIG). bytes is empty after a failure.
bool ReadRegularFile(const std::filesystem::path& path, std::string& bytes, std::uintmax_t maxBytes = UINTMAX_MAX,
                     int* error = nullptr);

// A write beyond the process's file-size limit then fails with EFBIG, as on a
// full disk, instead of ending the process. Called once at start-up.
void IgnoreFileSizeSignal();

} // namespace pellacor
