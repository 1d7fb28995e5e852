/*
 * Keeps one process-wide start-up directory text, filled once from the current directory and
 * handed out as is or with "\tmp" appended.
 */
#include "model/StartupDirectory.h"

#include <filesystem>
#include <system_error>

namespace {

// A function-local static, built on first use.
zqString& Directory()
{
    static zqString directory;
    return directory;
}

} // namespace

void CaptureStartupDirectory()
{
    if (!Directory().IsEmpty())
        return;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    // When the current directory cannot be read nothing is stored, so a later capture tries again.
    if (!error)
        Directory() = zqString(CString::FromUtf8(current.string()));
}

void SetStartupDirectory(const zqString& directory) { Directory() = directory; }

zqString GetStartupDirectory() { return Directory(); }

zqString GetTmpDirectory() { return Directory() + L"\\tmp"; }
