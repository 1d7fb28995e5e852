/*
 * Rewrites model text so it can sit between quotes in generated C source. EscapeCStringLiteral
 * maps line breaks, quotes and backslashes to escape sequences, and EscapeFormatLiteral builds on
 * it by also doubling percent signs for printf-style patterns.
 */
#include "generation/LiteralText.h"

zqString EscapeCStringLiteral(const zqString& text)
{
    zqString escaped;
    for (int i = 0; i < text.GetLength(); ++i) {
        wchar_t c = text[i];
        switch (c) {
        case L'\n':
        // A carriage return also becomes \n, so a CR LF pair comes out as two \n escapes.
        case L'\r':
            escaped += L"\\n";
            break;
        case L'"':
            escaped += L"\\\"";
            break;
        case L'\'':
            escaped += L"\\'";
            break;
        case L'\\':
            escaped += L"\\\\";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

zqString EscapeFormatLiteral(const zqString& text)
{
    // Escaping runs first and doubling second; none of the escapes contains "%", so "50%" ends as
    // "50%%".
    const zqString literal = EscapeCStringLiteral(text);
    zqString doubled;
    for (int i = 0; i < literal.GetLength(); ++i) {
        if (literal[i] == L'%')
            doubled += L'%';
        doubled += literal[i];
    }
    return doubled;
}
