#include "platform/FileReplace.h"

#include "platform/Path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

bool Fail(int* error, int code)
{
    if (error)
        *error = code;
    return false;
}

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Opens the regular file at path for reading. Anything else is not even
// opened: opening a FIFO waits for a writer, and opening a device may act on
// it. Non-blocking all the same, in case the file changes in between.
int OpenRegularFile(const fs::path& path, struct stat& info, int* error)
{
    if (::stat(path.c_str(), &info) != 0) {
        Fail(error, errno);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(error, NotRegularFileError);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int code = S_ISREG(info.st_mode) ? errno : NotRegularFileError;
        ::close(fd);
        Fail(error, code);
        return -1;
    }
    return fd;
}

// Whether the two descriptors hold the same bytes, size bytes each; read
// from the start whatever their offsets.
bool SameBytes(int a, int b, off_t size)
{
    char left[65536];
    char right[65536];
    for (off_t at = 0; at < size;) {
        const size_t want = static_cast<size_t>(std::min<off_t>(size - at, static_cast<off_t>(sizeof left)));
        const ssize_t n = ::pread(a, left, want, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        for (ssize_t got = 0; got < n;) {
            const ssize_t m = ::pread(b, right + got, static_cast<size_t>(n - got), at + got);
            if (m < 0 && errno == EINTR)
                continue;
            if (m <= 0)
                return false;
            got += m;
        }
        if (std::memcmp(left, right, static_cast<size_t>(n)) != 0)
            return false;
        at += n;
    }
    return true;
}

// Whether target (links followed) already is what copying the source over it
// would make: a regular file this process may replace, with the source's
// size, modification time and bytes, and no permission the source lacks.
// Such a copy is left alone, so that nothing that watches its time (a
// build) takes it for changed.
bool IsCopyOf(int sourceFd, const struct stat& source, const fs::path& target)
{
    struct stat old {};
    if (target.empty() || ::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return false;
    if (old.st_size != source.st_size || old.st_mtim.tv_sec != source.st_mtim.tv_sec ||
        old.st_mtim.tv_nsec != source.st_mtim.tv_nsec)
        return false;
    if ((old.st_mode & 07777 & ~source.st_mode) != 0 || ::access(target.c_str(), W_OK) != 0)
        return false;
    Descriptor copy(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (copy.get() < 0 || ::fstat(copy.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return false;
    return SameBytes(sourceFd, copy.get(), source.st_size);
}

// Writes what fill gives into a private temporary file beside target and
// renames it over target; modeLimit bounds the permissions the result gets.
// With modified, the result carries that modification time.
bool Replace(fs::path target, const std::function<bool(int fd)>& fill, mode_t modeLimit, bool sync, int* error,
             const struct timespec* modified = nullptr)
{
    target = FollowLinks(target);
    if (target.empty())
        return Fail(error, ELOOP);
    if (!target.has_filename())
        return Fail(error, EISDIR);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return Fail(error, EISDIR);
    // A rename would put a regular file in the place of a device or a FIFO.
    if (replacing && !S_ISREG(old.st_mode))
        return Fail(error, NotRegularFileError);
    if (replacing && ::access(target.c_str(), W_OK) != 0)
        return Fail(error, errno);
    const mode_t mode = (replacing ? (old.st_mode & 07777) : (0666 & ~CurrentUmask())) & modeLimit;

    // Private until it is complete: while it is written, and when a write is
    // cut short, nobody else can read it.
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target.parent_path() / (".pellacor-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(replacementCounter++) + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return Fail(error, errno);
    }
    if (fd < 0)
        return Fail(error, EEXIST);

    int code = 0;
    const auto step = [&code](bool done) {
        if (code == 0 && !done)
            code = errno ? errno : EIO;
    };
    errno = 0;
    step(fill(fd));
    if (code == 0 && replacing) {
        // Only a privileged process may give a file away; the group may do.
        const bool owned =
            ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        (void)owned;
    }
    // The final mode only now, when every byte is in (and after the owner,
    // whose change clears set-id bits).
    if (code == 0)
        step(::fchmod(fd, mode) == 0);
    // Last, as any write would set the time anew. The bytes are right without
    // it: a file system that keeps no such time costs only a rebuild.
    if (code == 0 && modified) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, *modified};
        (void)::futimens(fd, times);
    }
    if (code == 0 && sync)
        step(::fsync(fd) == 0);
    // A full disk may show only when the file is closed.
    if (::close(fd) != 0 && code == 0)
        code = errno ? errno : EIO;
    if (code == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(temp.c_str());
        return Fail(error, code);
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

mode_t CurrentUmask()
{
    // umask() would change the mask for a moment, for every thread.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8)) & 0777;
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool ReplaceFileBytes(const fs::path& target, std::string_view bytes, int* error)
{
    return Replace(
        target, [bytes](int fd) { return WriteFully(fd, bytes.data(), bytes.size()); }, 07777, false, error);
}

bool ReplaceFileWith(const fs::path& target, const std::function<bool(int fd)>& fill, bool sync, int* error)
{
    return Replace(target, fill, 07777, sync, error);
}

bool ReplaceFileWithCopy(const fs::path& source, const fs::path& target, int* error)
{
    struct stat info {};
    Descriptor in(OpenRegularFile(source, info, error));
    if (in.get() < 0)
        return false;
    if (IsCopyOf(in.get(), info, FollowLinks(target)))
        return true;
    return Replace(
        target,
        [&in](int fd) {
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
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
        info.st_mode & 07777, false, error, &info.st_mtim);
}

bool ReadRegularFile(const fs::path& path, std::string& bytes, std::uintmax_t maxBytes, int* error)
{
    bytes.clear();
    struct stat info {};
    Descriptor in(OpenRegularFile(path, info, error));
    if (in.get() < 0)
        return false;
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return Fail(error, EFBIG);
    std::string read;
    read.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail(error, errno);
        }
        // A file that grows while it is read stays within the bound.
        if (static_cast<std::uintmax_t>(n) > maxBytes - read.size())
            return Fail(error, EFBIG);
        read.append(buffer, static_cast<size_t>(n));
    }
    bytes = std::move(read);
    return true;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace pellacor
