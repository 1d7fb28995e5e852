// Replacing a file's content so that a failure never costs the old content:
// the new bytes go to a temporary file beside the target, which takes the
// target's place by a rename only once it is complete. A full disk, a file-size
// limit or an unreadable source then leaves the old file exactly as it was
// (or no file where there was none) instead of a truncated one.
#pragma once

#include <filesystem>
#include <string_view>

namespace pellacor {

// The file that replacing path would replace: a symbolic link is followed to
// its target (a chain of them; a relative one from its own folder), so that
// the link stays a link and the file it names gets the new content; a
// dangling link names the file to create. Empty for a loop of links.
std::filesystem::path FollowLinks(std::filesystem::path path);

// Puts bytes in place of the file at target (a native path). An existing file
// keeps its permissions (and, where allowed, its owner); a symbolic link stays
// a link and the file it names is replaced. A folder in its place or a file
// this process may not write (a read-only file, as Windows refuses to
// overwrite it) is a failure. False with *error set (an errno value) when
// anything fails; the target is then untouched and nothing is left beside it.
bool ReplaceFileBytes(const std::filesystem::path& target, std::string_view bytes, int* error = nullptr);

// The same with the content of the file at source.
bool ReplaceFileWithCopy(const std::filesystem::path& source, const std::filesystem::path& target,
                         int* error = nullptr);

} // namespace pellacor
