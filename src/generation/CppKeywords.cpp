/*
 * Tells whether a name is a reserved word by a binary search over a sorted table of the C++
 * keywords and the double-underscore words of the Visual C++ compilers. The table's order is
 * checked when the file compiles, so a word added out of place stops the build instead of making
 * lookups miss.
 */
#include "generation/CppKeywords.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Sorted, so that a lookup is a binary search.
constexpr std::wstring_view Keywords[] = {
    L"__asm",         L"__based",     L"__cdecl",    L"__declspec", L"__except",  L"__fastcall",
    L"__finally",     L"__inline",    L"__int16",    L"__int32",    L"__int64",   L"__int8",
    L"__leave",       L"__stdcall",   L"__try",      L"alignas",    L"alignof",   L"and",
    L"and_eq",        L"asm",         L"auto",       L"bitand",     L"bitor",     L"bool",
    L"break",         L"case",        L"catch",      L"char",       L"char16_t",  L"char32_t",
    L"char8_t",       L"class",       L"co_await",   L"co_return",  L"co_yield",  L"compl",
    L"concept",       L"const",       L"const_cast", L"consteval",  L"constexpr", L"constinit",
    L"continue",      L"decltype",    L"default",    L"delete",     L"do",        L"double",
    L"dynamic_cast",  L"else",        L"enum",       L"explicit",   L"export",    L"extern",
    L"false",         L"float",       L"for",        L"friend",     L"goto",      L"if",
    L"inline",        L"int",         L"long",       L"mutable",    L"namespace", L"new",
    L"noexcept",      L"not",         L"not_eq",     L"nullptr",    L"operator",  L"or",
    L"or_eq",         L"private",     L"protected",  L"public",     L"register",  L"reinterpret_cast",
    L"requires",      L"return",      L"short",      L"signed",     L"sizeof",    L"static",
    L"static_assert", L"static_cast", L"struct",     L"switch",     L"template",  L"this",
    L"thread_local",  L"throw",       L"true",       L"try",        L"typedef",   L"typeid",
    L"typename",      L"union",       L"unsigned",   L"using",      L"virtual",   L"void",
    L"volatile",      L"wchar_t",     L"while",      L"xor",        L"xor_eq",
};

} // namespace

bool IsCppKeyword(const zqString& name)
{
    // binary_search needs the table in ascending order of wide code units. One word out of place,
    // say "asm" put before "and", would make the search miss words near it without any error. This
    // check turns that slip into a compile error. Since '_' sorts before lowercase letters, the
    // "__" words come first.
    static_assert(std::is_sorted(std::begin(Keywords), std::end(Keywords)));
    // The comparison is exact and case-sensitive, as the language is: "class" is found, "Class" is
    // not.
    return std::binary_search(std::begin(Keywords), std::end(Keywords), std::wstring_view(name.str()));
}
