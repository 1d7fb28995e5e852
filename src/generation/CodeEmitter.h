// The one place where generators of every family turn lines into text: it owns
// the line ends (CR LF), the indentation (four blanks a level) and the
// substitution of named placeholders, so that a generator section reads like
// the text it writes:
//
//     out.Set(L"K", className);
//     out.Lines(LR"(
//     $K$::$K$()
//     {
//         SetDefaults();
//     }
//     )");
//
// A placeholder is a name between two dollar signs; "$$" writes one dollar
// sign. A line's own variables are looked up before the section's variables.
// A placeholder whose name is unknown is written as it stands, so a misspelt
// name shows in the output instead of vanishing. Substituted values are copied
// as they are: they are never scanned for placeholders again, so text from the
// model always goes in as a value, never as the template.
#pragma once

#include "model/zqString.h"

#include <initializer_list>
#include <map>
#include <string>

class CCodeEmitter {
public:
    struct Var {
        const wchar_t* name;
        zqString value;
    };

    static constexpr const wchar_t* LineEnd = L"\r\n";
    static constexpr const wchar_t* IndentUnit = L"    ";

    // One line at the current indentation. An empty line is CR LF alone,
    // without indentation.
    CCodeEmitter& Line(const wchar_t* text = L"");
    CCodeEmitter& Line(const wchar_t* text, std::initializer_list<Var> vars);
    CCodeEmitter& Blank() { return Line(); }

    // Several lines from one template, one per "\n", each written as by Line.
    // A line feed right at the start and one right at the end are dropped, so a
    // raw string literal whose delimiters stand on their own lines gives
    // exactly the lines between them. Blanks at the start of a template line
    // belong to the line and come on top of the current indentation.
    CCodeEmitter& Lines(const wchar_t* text);
    CCodeEmitter& Lines(const wchar_t* text, std::initializer_list<Var> vars);

    // Text that already carries its own line ends (the generated-on stamp),
    // appended as it stands.
    CCodeEmitter& Raw(const zqString& text);

    // Section variables, valid until changed or cleared.
    void Set(const wchar_t* name, const zqString& value);
    void Set(std::initializer_list<Var> vars);
    void ClearVars() { vars_.clear(); }

    void Indent() { ++level_; }
    // Never goes below the left margin.
    void Outdent()
    {
        if (level_ > 0)
            --level_;
    }
    int GetIndentLevel() const { return level_; }

    // Indents for the lifetime of the object:  { CCodeEmitter::Indented in(out); ... }
    class Indented {
    public:
        explicit Indented(CCodeEmitter& out) : out_(out) { out_.Indent(); }
        ~Indented() { out_.Outdent(); }
        Indented(const Indented&) = delete;
        Indented& operator=(const Indented&) = delete;

    private:
        CCodeEmitter& out_;
    };

    const zqString& Text() const { return text_; }
    bool IsEmpty() const { return text_.IsEmpty(); }
    // Hands the text over and starts again with an empty one (variables and
    // indentation are kept).
    zqString TakeText();

    // The substitution alone, without indentation or line end.
    zqString Substitute(const wchar_t* text, std::initializer_list<Var> vars = {}) const;

private:
    void AppendLine(const wchar_t* begin, const wchar_t* end, std::initializer_list<Var> vars);
    const zqString* Find(std::wstring_view name, std::initializer_list<Var> vars) const;

    zqString text_;
    std::map<std::wstring, zqString, std::less<>> vars_;
    int level_ = 0;
};
