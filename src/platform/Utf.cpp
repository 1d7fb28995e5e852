/*
 * Converts between UTF-8 and wide strings one code point at a time, putting U+FFFD in place of
 * anything malformed instead of failing. Decoding reads a lead byte to learn how many continuation
 * bytes follow. Encoding picks one to four bytes by the code point's range.
 */
#include "platform/Utf.h"

namespace pellacor {

std::wstring Utf8ToWide(std::string_view in)
{
    std::wstring out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        char32_t cp = 0;
        size_t extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k <= extra; ++k) {
            // A truncated or broken sequence replaces only its lead byte and resumes at the next
            // byte, so valid characters after it survive.
            if (i + k >= in.size() || (static_cast<unsigned char>(in[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
        }
        // Surrogates and values above 0x10FFFF are refused; e.g. ED A0 80 decodes to 0xD800 and
        // gives one U+FFFD, then A0 and 80, which cannot start a sequence, give one U+FFFD each.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i += extra + 1;
    }
    return out;
}

std::string WideToUtf8(std::wstring_view in)
{
    std::string out;
    out.reserve(in.size());
    for (wchar_t wc : in) {
        char32_t cp = static_cast<char32_t>(wc);
        // Each wchar_t is taken as a whole code point, so a lone surrogate unit becomes U+FFFD (EF
        // BF BD).
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = 0xFFFD;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // Example: U+00E9 gives C3 A9.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace pellacor
