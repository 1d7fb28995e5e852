#include "model/FileUtils.h"

#include "platform/FileReplace.h"
#include "platform/Path.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

int LastSeparator(const CString& path) { return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/')); }

// Copies text into a fixed buffer of count characters, cut to fit. The
// buffer's size is that of its Windows counterpart in UTF-16 code units, so a
// character above U+FFFF takes two; no character is cut in half.
void CopyToBuffer(wchar_t* buffer, int count, const CString& text)
{
    int n = 0;
    for (int units = 0; n < text.GetLength(); ++n) {
        units += static_cast<char32_t>(text[n]) > 0xFFFF ? 2 : 1;
        if (units > count - 1)
            break;
    }
    std::wmemcpy(buffer, text.GetString(), static_cast<size_t>(n));
    buffer[n] = L'\0';
}

FolderBrowser::DialogHook& DialogHookSlot()
{
    static FolderBrowser::DialogHook hook;
    return hook;
}

} // namespace

PathParts::PathParts(const CString& path) { Parse(path); }

bool PathParts::Parse(const CString& path)
{
    SplitPath = path;
    PrefixStart = PrefixLength = FolderStart = FolderLength = 0;
    TitleStart = TitleLength = ExtensionStart = ExtensionLength = 0;
    if (path.IsEmpty())
        return false;

    const int length = path.GetLength();
    FolderStart = path.FindOneOf(L"\\/");
    if (FolderStart < 0) {
        PrefixLength = length;
        return true;
    }
    PrefixLength = FolderStart;
    // A network share (\\server\share) starts its folder after the first separator.
    if (FolderStart + 1 < length && IsSeparator(path[FolderStart + 1]))
        ++FolderStart;

    const int last = LastSeparator(path);
    TitleStart = last + 1;
    FolderLength = last - FolderStart + 1;

    // A dot right after the last separator (.profile) starts no extension.
    const int dot = path.ReverseFind(L'.');
    if (dot >= 0 && dot > TitleStart) {
        ExtensionStart = dot;
        ExtensionLength = length - dot;
        TitleLength = dot - TitleStart;
    } else {
        TitleLength = length;
    }
    return true;
}

CString PathParts::GetFileTitle() const { return SplitPath.Mid(TitleStart, TitleLength); }

CString PathParts::GetExtension() const
{
    if (ExtensionLength == 0)
        return CString();
    return SplitPath.Mid(ExtensionStart, ExtensionLength);
}

bool ReadWholeFile(const zqString& path, std::vector<unsigned char>& bytes)
{
    return ReadWholeFile(path, bytes, UINTMAX_MAX);
}

bool ReadWholeFile(const zqString& path, std::vector<unsigned char>& bytes, uintmax_t maxBytes)
{
    bytes.clear();
    // Only regular files: opening a FIFO or device named in a project file
    // would block the load or read without end.
    std::string read;
    if (!pellacor::ReadRegularFile(pellacor::ResolveCaseInsensitive(pellacor::ToNativePath(path)), read, maxBytes))
        return false;
    bytes.assign(read.begin(), read.end());
    return true;
}

bool WriteWholeFile(const zqString& path, const std::vector<unsigned char>& bytes)
{
    // Stored paths come from a case-insensitive file system: reuse an existing
    // file or folder whose spelling differs only in case. The old file stays
    // whole when the new one cannot be written completely.
    return pellacor::ReplaceFileBytes(pellacor::ToDiskPath(path),
                                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int SplitString(const zqString& text, const zqString& separator, std::vector<zqString>& pieces)
{
    const int sepLength = separator.GetLength();
    int count = 0;
    int start = 0;
    if (sepLength > 0) {
        for (int pos = text.Find(separator, 0); pos >= 0; pos = text.Find(separator, start)) {
            pieces.push_back(zqString(text.Mid(start, pos - start)));
            ++count;
            start = pos + sepLength;
        }
    }
    if (start < text.GetLength())
        pieces.push_back(zqString(text.Mid(start)));
    return count;
}

zqString FormatDouble(double value, int precision)
{
    const zqString format = FormatZq(L"%%1.%df", std::max(precision, 0));
    return FormatZq(format, value);
}

void FolderBrowser::SetDialogHook(DialogHook hook) { DialogHookSlot() = std::move(hook); }

FolderBrowser::FolderBrowser() : Flags(0), DisplayName{}, Root(nullptr), Title{} {}

void FolderBrowser::ModifyFlags(unsigned add, unsigned remove) { Flags = add | (Flags & ~remove); }

void FolderBrowser::SetTitle(const CString& title) { CopyToBuffer(Title, PathBufferLength, title); }

enBrowseResult FolderBrowser::Browse(void* owner, wchar_t* pathBuffer)
{
    if (!pathBuffer)
        return enBrowseResult_Failed;
    const DialogHook& hook = DialogHookSlot();
    if (!hook)
        return enBrowseResult_Cancelled;

    CString chosen;
    if (!hook(owner, *this, InitialFolder(), chosen))
        return enBrowseResult_Cancelled;
    // A path the buffer cannot hold whole is no usable result.
    if (chosen.IsEmpty() || chosen.GetUtf16Length() >= PathBufferLength)
        return enBrowseResult_Failed;

    CopyToBuffer(pathBuffer, PathBufferLength, chosen);
    PathParts parts(chosen);
    CString name = parts.GetFileTitle() + parts.GetExtension();
    CopyToBuffer(DisplayName, PathBufferLength, name.IsEmpty() ? chosen : name);
    return enBrowseResult_Ok;
}

CString FolderBrowser::InitialFolder()
{
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (ec)
        return CString();
    return CString::FromUtf8(current.string());
}
