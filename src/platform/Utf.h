// UTF-8 <-> wide conversions; invalid input becomes U+FFFD, never an error.
#pragma once

#include <string>
#include <string_view>

namespace pellacor {

std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

} // namespace pellacor
