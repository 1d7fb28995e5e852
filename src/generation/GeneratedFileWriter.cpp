#include "generation/GeneratedFileWriter.h"

#include "platform/Codepage.h"
#include "platform/FileReplace.h"
#include "platform/Path.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// The part after the stamp line, or nothing when t holds no stamp at all.
// A stamp line without a line end after it leaves an empty rest.
std::optional<std::string_view> AfterStamp(std::string_view t)
{
    size_t stamp = t.find(GeneratedOnMarker);
    if (stamp == std::string_view::npos)
        return std::nullopt;
    size_t crlf = t.find("\r\n", stamp);
    if (crlf == std::string_view::npos)
        return std::string_view();
    return t.substr(crlf + 2);
}

// The whole content of a regular file; nothing when it cannot be opened or
// read, or is no regular file: a FIFO in a generated file's place would block
// the read and a device would never end. No read error escapes as an
// exception.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& diskPath)
{
    std::string bytes;
    if (!pellacor::ReadRegularFile(diskPath, bytes))
        return std::nullopt;
    return bytes;
}

// Every byte of the old file counts, a zero byte and what follows it included,
// so a file with trailing garbage is replaced rather than kept.
bool IsUnchanged(const std::string& oldBytes, const std::string& newBytes)
{
    std::optional<std::string_view> oldRest = AfterStamp(oldBytes);
    std::optional<std::string_view> newRest = AfterStamp(newBytes);
    if (oldRest && newRest)
        return *oldRest == *newRest;
    // Without a stamp on either side there is nothing to ignore; a file that
    // lost its stamp (or a hand-made one) must not pass for the generated one.
    if (!oldRest && !newRest)
        return oldBytes == newBytes;
    return false;
}

} // namespace

zqString FormatGeneratedOnStamp(const pellacor::LocalTime& t)
{
    return FormatZq(L"// generated on %04d.%02d.%02d at %02d:%02d:%02d.%03d\r\n//\r\n", t.year, t.month, t.day,
                    t.hour, t.minute, t.second, t.milliseconds);
}

zqString MakeGeneratedOnStamp()
{
    return FormatGeneratedOnStamp(pellacor::GetLocalTime());
}

void WriteGeneratedFileHead(CCodeEmitter& out, const zqString& fileName, const zqString& stamp)
{
    out.Line(L"// $File$", {{L"File", fileName}});
    // The second line keeps its trailing blank.
    out.Line(L"// ");
    out.Raw(stamp);
}

void WriteIncludeGuardBegin(CCodeEmitter& out, const zqString& guard)
{
    out.Lines(LR"(
#if !defined($Guard$)
#define $Guard$

)",
              {{L"Guard", guard}});
}

void WriteIncludeGuardEnd(CCodeEmitter& out, const zqString& guard)
{
    out.Lines(LR"(
#endif //!defined($Guard$)

)",
              {{L"Guard", guard}});
}

void CGeneratedFileFailures::Add(const zqString& path)
{
    if (std::find(paths_.begin(), paths_.end(), path) != paths_.end())
        return;
    paths_.push_back(path);
    if (reporter_)
        reporter_(path);
}

bool WriteGeneratedFile(const zqString& path, const zqString& text, bool skipIfUnchanged)
{
    std::string bytes = pellacor::ToWindows1252(text);
    const std::filesystem::path diskPath = pellacor::ToDiskPath(path);
    if (skipIfUnchanged) {
        std::optional<std::string> old = ReadFileBytes(diskPath);
        if (old && IsUnchanged(*old, bytes))
            return true;
    }
    // A write that fails half-way (a full disk) must not cost the good file
    // it was to replace.
    return pellacor::ReplaceFileBytes(diskPath, bytes);
}

bool WriteGeneratedFile(const zqString& path, const zqString& text, bool skipIfUnchanged,
                        CGeneratedFileFailures& failures)
{
    if (WriteGeneratedFile(path, text, skipIfUnchanged))
        return true;
    failures.Add(path);
    return false;
}

bool IsGeneratedFileUnchanged(const zqString& path, const zqString& text)
{
    std::optional<std::string> old = ReadFileBytes(pellacor::ToDiskPath(path));
    return old && IsUnchanged(*old, pellacor::ToWindows1252(text));
}

zqString StripGeneratedStamp(std::string_view text)
{
    std::optional<std::string_view> rest = AfterStamp(text);
    if (!rest)
        return zqString();
    return zqString(pellacor::FromWindows1252(*rest));
}
