// The "ANSI code page" of generated files: Windows-1252.
#pragma once

#include "platform/CString.h"

#include <string>
#include <string_view>

namespace pellacor {

// Characters Windows-1252 cannot hold become "?".
std::string ToWindows1252(const CString& text);
// True when ToWindows1252 keeps every character of text.
bool IsWindows1252(const CString& text);
CString FromWindows1252(std::string_view bytes);

} // namespace pellacor
