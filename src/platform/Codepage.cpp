#include "platform/Codepage.h"

namespace pellacor {

namespace {

// 0x80..0x9F of Windows-1252. The five unassigned bytes map to the C1 control
// of the same value, as Windows converts them, so they round-trip.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte that stands for c, or -1 when Windows-1252 has none.
int ByteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

std::string ToWindows1252(const CString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.GetLength()));
    for (wchar_t wc : text.str()) {
        const int byte = ByteOf(static_cast<char32_t>(wc));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

bool IsWindows1252(const CString& text)
{
    for (wchar_t wc : text.str()) {
        if (ByteOf(static_cast<char32_t>(wc)) < 0)
            return false;
    }
    return true;
}

CString FromWindows1252(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        out += static_cast<wchar_t>(b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : b);
    return CString(std::move(out));
}

} // namespace pellacor
