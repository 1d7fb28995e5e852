/*
 * Creates GUIDs with the system uuid library, and formats and checks GUID text in the 8-4-4-4-12
 * form, bare or in braces. GetDefaultGuidSource hands out one function-local static source.
 */
#include "generation/atl/GuidSource.h"

#include <uuid/uuid.h>

namespace {

constexpr int GuidTextLength = 36;

bool IsHexDigit(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

bool IsBareGuidText(const zqString& text)
{
    if (text.GetLength() != GuidTextLength)
        return false;
    for (int i = 0; i < GuidTextLength; ++i) {
        // Dashes sit at positions 8, 13, 18 and 23; every other position takes a hex digit of
        // either case.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != L'-' : !IsHexDigit(text[i]))
            return false;
    }
    return true;
}

bool IsBracedGuidText(const zqString& text)
{
    return text.GetLength() == GuidTextLength + 2 && text[0] == L'{' && text[GuidTextLength + 1] == L'}' &&
           IsBareGuidText(zqString(text.Mid(1, GuidTextLength)));
}

} // namespace

bool CSystemGuidSource::MakeGuid(GuidBytes& guid)
{
    uuid_t made;
    uuid_generate(made);
    // A null UUID counts as failure and leaves guid untouched.
    if (uuid_is_null(made))
        return false;
    for (size_t i = 0; i < guid.size(); ++i)
        guid[i] = made[i];
    return true;
}

IGuidSource& GetDefaultGuidSource()
{
    static CSystemGuidSource source;
    return source;
}

zqString FormatGuidText(const GuidBytes& g)
{
    // Bytes print in array order as uppercase hex, without braces.
    return FormatZq(L"%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", g[0], g[1], g[2], g[3],
                    g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12], g[13], g[14], g[15]);
}

bool IsGuidText(const zqString& text)
{
    return IsBareGuidText(text) || IsBracedGuidText(text);
}

zqString BareGuidText(const zqString& text)
{
    // Text that is not braced GUID text comes back unchanged.
    return IsBracedGuidText(text) ? zqString(text.Mid(1, GuidTextLength)) : text;
}
