/*
 * Implements the emitter's line writing. Lines splits a template into lines, and AppendLine
 * indents each non-empty one and replaces its placeholders. Find resolves each name first from the
 * line's own variables and then from the section map. Substitute reuses the same path on a scratch
 * emitter to get substituted text without layout.
 */
#include "generation/CodeEmitter.h"

#include <cwchar>
#include <string_view>
#include <vector>

namespace {

// Appends view to a zqString without an intermediate copy of the whole text.
void Append(zqString& out, std::wstring_view view)
{
    if (!view.empty())
        out += CString(view);
}

} // namespace

const zqString* CCodeEmitter::Find(std::wstring_view name, std::initializer_list<Var> vars) const
{
    // Line variables are searched in order, so the first of two with one name wins, and both
    // shadow a section variable of that name. A null name matches nothing.
    for (const Var& v : vars) {
        if (v.name && name == v.name)
            return &v.value;
    }
    auto it = vars_.find(name);
    return it == vars_.end() ? nullptr : &it->second;
}

void CCodeEmitter::AppendLine(const wchar_t* begin, const wchar_t* end, std::initializer_list<Var> vars)
{
    if (begin != end) {
        for (int i = 0; i < level_; ++i)
            text_ += IndentUnit;
        std::wstring_view rest(begin, static_cast<size_t>(end - begin));
        while (!rest.empty()) {
            size_t open = rest.find(L'$');
            if (open == std::wstring_view::npos) {
                Append(text_, rest);
                break;
            }
            Append(text_, rest.substr(0, open));
            size_t close = rest.find(L'$', open + 1);
            if (close == std::wstring_view::npos) {
                // A lone dollar sign is plain text.
                Append(text_, rest.substr(open));
                break;
            }
            // With K set to Foo, "$K$::$K$()" gives "Foo::Foo()". "$$" gives one dollar sign, and
            // "$X$" with X unknown is copied as "$X$"; the scan then resumes after its closing
            // dollar sign.
            std::wstring_view name = rest.substr(open + 1, close - open - 1);
            if (name.empty()) {
                text_ += L'$';
            } else if (const zqString* value = Find(name, vars)) {
                text_ += *value;
            } else {
                Append(text_, rest.substr(open, close - open + 1));
            }
            rest.remove_prefix(close + 1);
        }
    }
    text_ += LineEnd;
}

CCodeEmitter& CCodeEmitter::Line(const wchar_t* text)
{
    return Line(text, {});
}

CCodeEmitter& CCodeEmitter::Line(const wchar_t* text, std::initializer_list<Var> vars)
{
    if (!text)
        text = L"";
    AppendLine(text, text + std::wcslen(text), vars);
    return *this;
}

CCodeEmitter& CCodeEmitter::Lines(const wchar_t* text)
{
    return Lines(text, {});
}

CCodeEmitter& CCodeEmitter::Lines(const wchar_t* text, std::initializer_list<Var> vars)
{
    if (!text)
        return *this;
    std::wstring_view all(text);
    std::vector<std::wstring_view> lines;
    for (size_t from = 0;;) {
        size_t nl = all.find(L'\n', from);
        // Splitting keeps empty pieces. A template "\n    x\n" gives "", "    x" and "", of which
        // only the middle one is written below.
        lines.push_back(all.substr(from, nl == std::wstring_view::npos ? std::wstring_view::npos : nl - from));
        if (nl == std::wstring_view::npos)
            break;
        from = nl + 1;
    }
    // The line feeds right after the opening and right before the closing
    // delimiter of a raw string literal belong to the layout of the source.
    size_t first = all.starts_with(L'\n') ? 1 : 0;
    size_t last = lines.size();
    // A template that is just "\n" gives two empty pieces, and both are dropped, while "" writes
    // one empty line.
    if (last > first && all.ends_with(L'\n'))
        --last;
    for (size_t i = first; i < last; ++i) {
        std::wstring_view line = lines[i];
        // A template with CR LF ends in the source must not double them.
        if (line.ends_with(L'\r'))
            line.remove_suffix(1);
        AppendLine(line.data(), line.data() + line.size(), vars);
    }
    return *this;
}

CCodeEmitter& CCodeEmitter::Raw(const zqString& text)
{
    text_ += text;
    return *this;
}

void CCodeEmitter::Set(const wchar_t* name, const zqString& value)
{
    if (name)
        vars_[name] = value;
}

void CCodeEmitter::Set(std::initializer_list<Var> vars)
{
    for (const Var& v : vars)
        Set(v.name, v.value);
}

zqString CCodeEmitter::TakeText()
{
    zqString taken = std::move(text_);
    // The moved-from string is reset, so the next line starts from an empty text.
    text_ = zqString();
    return taken;
}

zqString CCodeEmitter::Substitute(const wchar_t* text, std::initializer_list<Var> vars) const
{
    CCodeEmitter scratch;
    scratch.vars_ = vars_;
    scratch.Line(text, vars);
    zqString line = scratch.Text();
    // The scratch emitter starts at level zero, so only the two characters of CR LF need cutting
    // off.
    return zqString(line.Left(line.GetLength() - 2));
}
