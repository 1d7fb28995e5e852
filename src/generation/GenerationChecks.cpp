#include "generation/GenerationChecks.h"

#include "platform/Path.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

// An existing path under its disk spelling; for a path that does not exist
// yet, its existing parent under its disk spelling plus the new last part.
fs::path DiskPath(const zqString& path)
{
    fs::path native = pellacor::ToNativePath(path);
    std::error_code ec;
    if (fs::exists(native, ec))
        return native;
    // "a\b\" names the folder b: drop the empty last part first.
    if (!native.has_filename() && native.has_parent_path())
        native = native.parent_path();
    fs::path resolved = pellacor::ResolveCaseInsensitive(native);
    if (resolved != native || !native.has_parent_path())
        return resolved;
    return pellacor::ResolveCaseInsensitive(native.parent_path()) / native.filename();
}

} // namespace

bool IsCIdentifier(const zqString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        wchar_t c = text[i];
        bool ok = IsAsciiLetter(c) || c == L'_' || (i > 0 && c >= L'0' && c <= L'9');
        if (!ok)
            return false;
    }
    return true;
}

bool IsQuotablePath(const zqString& path)
{
    return path.FindOneOf(L"\"\r\n") < 0;
}

bool CreateGenerationFolder(const zqString& path)
{
    fs::path folder = DiskPath(path);
    std::error_code ec;
    fs::create_directory(folder, ec);
    return fs::is_directory(folder, ec);
}
