#include "platform/FileReplace.h"

#include "platform/Path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <string>
#include <system_error>

namespace pellacor {

namespace {

namespace fs = std::filesystem;

std::atomic<unsigned> replacementCounter{0};

bool WriteFully(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Writes what fill gives into a new file beside target and renames it over
// target. fill returns false with errno set when it fails.
bool Replace(fs::path target, const std::function<bool(int fd)>& fill, int* error)
{
    auto fail = [error](int code) {
        if (error)
            *error = code;
        return false;
    };
    target = FollowLinks(target);
    if (target.empty())
        return fail(ELOOP);
    if (!target.has_filename())
        return fail(EISDIR);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return fail(EISDIR);
    if (replacing && ::access(target.c_str(), W_OK) != 0)
        return fail(errno);

    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target.parent_path() / (".pellacor-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(replacementCounter++) + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (fd < 0)
        return fail(EEXIST);

    int code = 0;
    errno = 0;
    if (!fill(fd))
        code = errno ? errno : EIO;
    if (code == 0 && replacing && S_ISREG(old.st_mode)) {
        // Only a privileged process may give a file away; the group may do.
        const bool owned =
            ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        (void)owned;
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            code = errno;
    }
    // A full disk may show only when the file is closed.
    if (::close(fd) != 0 && code == 0)
        code = errno ? errno : EIO;
    if (code == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(temp.c_str());
        return fail(code);
    }
    NoteCreated(target);
    return true;
}

} // namespace

fs::path FollowLinks(fs::path target)
{
    std::error_code ec;
    for (int hop = 0; hop < 40; ++hop) {
        if (!fs::is_symlink(fs::symlink_status(target, ec)))
            return target;
        fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return {};
}

bool ReplaceFileBytes(const fs::path& target, std::string_view bytes, int* error)
{
    return Replace(
        target, [bytes](int fd) { return WriteFully(fd, bytes.data(), bytes.size()); }, error);
}

bool ReplaceFileWithCopy(const fs::path& source, const fs::path& target, int* error)
{
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        if (error)
            *error = errno;
        return false;
    }
    struct stat info {};
    int code = 0;
    if (::fstat(in, &info) != 0)
        code = errno;
    else if (!S_ISREG(info.st_mode))
        code = EINVAL;
    if (code != 0) {
        ::close(in);
        if (error)
            *error = code;
        return false;
    }
    const bool copied = Replace(
        target,
        [in](int fd) {
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(in, buffer, sizeof buffer);
                if (n == 0)
                    return true;
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    return false;
                }
                if (!WriteFully(fd, buffer, static_cast<size_t>(n)))
                    return false;
            }
        },
        error);
    ::close(in);
    return copied;
}

} // namespace pellacor
