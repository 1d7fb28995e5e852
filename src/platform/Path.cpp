#include "platform/Path.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace pellacor {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

} // namespace

std::filesystem::path DriveRoot()
{
    if (const char* root = std::getenv("PELLACOR_DRIVE_ROOT"); root && *root)
        return root;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : "/tmp";
    }
    return std::filesystem::path(home) / ".pellacor";
}

std::filesystem::path ToNativePath(const CString& path)
{
    std::wstring text = path.str();
    std::filesystem::path prefix;
    size_t start = 0;
    if (text.size() >= 2 && text[1] == L':' &&
        ((text[0] >= L'A' && text[0] <= L'Z') || (text[0] >= L'a' && text[0] <= L'z'))) {
        // "C:\x" and the drive-relative "C:x" both land in the drive's folder.
        char letter = static_cast<char>(text[0] >= L'a' ? text[0] : text[0] - L'A' + L'a');
        prefix = DriveRoot() / (std::string("drive_") + letter);
        start = 2;
        while (start < text.size() && IsSeparator(text[start]))
            ++start;
    }
    std::wstring rest = text.substr(start);
    for (wchar_t& c : rest) {
        if (c == L'\\')
            c = L'/';
    }
    std::string utf8 = CString(rest).ToUtf8();
    if (prefix.empty())
        return std::filesystem::path(utf8);
    return utf8.empty() ? prefix : prefix / utf8;
}

std::filesystem::path ResolveCaseInsensitive(const std::filesystem::path& path)
{
    std::error_code ec;
    if (path.empty() || std::filesystem::exists(path, ec))
        return path;
    std::filesystem::path resolved;
    for (const auto& part : path) {
        std::filesystem::path candidate = resolved.empty() ? part : resolved / part;
        if (part == "/" || part == "." || part == ".." || std::filesystem::exists(candidate, ec)) {
            resolved = candidate;
            continue;
        }
        std::filesystem::path dir = resolved.empty() ? std::filesystem::path(".") : resolved;
        CString wanted = CString::FromUtf8(part.string());
        std::filesystem::path best;
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::filesystem::path name = it->path().filename();
            // Several spellings of one name: take the first in byte order so
            // the choice does not depend on directory order.
            if (CString::FromUtf8(name.string()).CompareNoCase(wanted) == 0 && (best.empty() || name < best))
                best = name;
        }
        if (best.empty())
            return path;
        resolved = resolved.empty() ? best : resolved / best;
    }
    return resolved;
}

} // namespace pellacor
