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
    fs::path folder = pellacor::ToDiskPath(path);
    std::error_code ec;
    fs::create_directory(folder, ec);
    return fs::is_directory(folder, ec);
}
