// What the tests of every layer share: the source tree and the expected texts
// kept in it, and scratch folders that vanish with the test.
#pragma once

#include "platform/CString.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

// The repository root: ctest names it; a direct run finds it from this file.
inline fs::path SourceRoot()
{
    const char* root = std::getenv("PELLACOR_SOURCE_DIR");
    return root ? fs::path(root) : fs::path(__FILE__).parent_path().parent_path();
}

// The whole file, byte for byte; empty when it cannot be read.
inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An expected text of the generator tests (UTF-8, lines ending in "\n").
inline std::wstring ReadExpected(const std::string& name)
{
    const fs::path path = SourceRoot() / "tests" / "generation" / "cpp" / "expected" / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return CString::FromUtf8(bytes).str();
}

// Expected texts are written with "\n"; generated lines end in CR LF.
inline std::wstring Crlf(std::wstring_view text)
{
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\n')
            out += L'\r';
        out += c;
    }
    return out;
}

// A fresh folder under the system's temporary folder, removed with all it
// holds; empty Path() when it could not be made.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "pellacor")
    {
        std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        path_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TempFolder()
    {
        std::error_code ec;
        if (!path_.empty())
            fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Sets an environment variable for as long as it lives, then puts back what
// was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            saved_ = old, hadOld_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (hadOld_)
            ::setenv(name_, saved_.c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::string saved_;
    bool hadOld_ = false;
};

// Gives each test a folder of its own and reads and writes files in it by name.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(Dir().empty()) << "no scratch folder"; }

    const fs::path& Dir() const { return temp_.Path(); }
    // The path as the tool's file functions take it.
    CString PathOf(const std::string& name) const { return CString::FromUtf8((Dir() / name).string()); }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Dir() / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const { return ReadBytes(Dir() / name); }

private:
    TempFolder temp_;
};

// Runs body in a forked child that may write no file beyond maxBytes, as on
// a full disk: a write past the limit fails (EFBIG) instead of ending the
// process. The child's result comes back as true or false; a child that
// ended otherwise counts as false and fails the test.
inline bool RunWithFileSizeLimit(rlim_t maxBytes, const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{maxBytes, maxBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        // _exit: nothing of the parent's (test framework, sanitizers) runs twice.
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "child status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs body in a forked child that SIGALRM ends after seconds: a body that
// hangs (or takes minutes) fails instead of stalling the suite. The child's
// result comes back as true or false; a child that ended otherwise counts as
// false and fails the test.
inline bool RunUnderAlarm(unsigned seconds, const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "child status " << status << " (14: SIGALRM, it did not end in time)";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Files that are no regular file, made by name in folder: a FIFO, a
// character device like the null device (only where this process may make
// one), and links to the FIFO and to the system's null and zero devices. The
// names of those made, in that order.
inline std::vector<std::string> MakeSpecialFiles(const fs::path& folder)
{
    std::vector<std::string> made;
    if (::mkfifo((folder / "fifo").c_str(), 0600) == 0)
        made.push_back("fifo");
    if (::mknod((folder / "device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
        made.push_back("device");
    std::error_code ec;
    const std::pair<const char*, const char*> links[] = {
        {"link-to-fifo", "fifo"}, {"link-to-null", "/dev/null"}, {"link-to-zero", "/dev/zero"}};
    for (const auto& [name, target] : links) {
        fs::create_symlink(target, folder / name, ec);
        if (!ec)
            made.push_back(name);
    }
    return made;
}

// What a file is, without following a link: its type, device and node (and a
// link's target), to see that it was left as it was.
inline std::string Identity(const fs::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "missing";
    std::string identity = std::to_string(info.st_mode) + ":" + std::to_string(info.st_ino) + ":" +
                           std::to_string(info.st_rdev);
    std::error_code ec;
    if (S_ISLNK(info.st_mode))
        identity += " -> " + fs::read_symlink(path, ec).string();
    return identity;
}

// Runs body in a forked child, for what might block or end the process: a
// child still running after watchdogSeconds is ended by its alarm. Passed or
// Failed by body's result; Ended when the child ended otherwise (signalNumber
// says by which signal, 0 for none).
enum class ChildOutcome { Passed, Failed, Ended };
struct ChildResult {
    ChildOutcome outcome = ChildOutcome::Ended;
    int signalNumber = 0;
};

inline ChildResult RunInChild(const std::function<bool()>& body, unsigned watchdogSeconds = 120)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(watchdogSeconds);
        // _exit: nothing of the parent's (test framework, sanitizers) runs twice.
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {};
    if (WIFEXITED(status) && WEXITSTATUS(status) <= 1)
        return {WEXITSTATUS(status) == 0 ? ChildOutcome::Passed : ChildOutcome::Failed, 0};
    return {ChildOutcome::Ended, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

} // namespace testsupport
