/*
 * Tests CCodeEmitter, the text builder that generated code is written through. Lines end in CR LF
 * and get four spaces per indent level; empty lines get none, and Outdent stops at zero. $Name$
 * placeholders are filled in a single pass, from variables set with Set or from a line's own
 * variables, which win. Lines takes a raw-string template whose first and last newlines are only
 * delimiters. Raw appends text as written, and TakeText hands the text over and leaves the emitter
 * empty.
 */
#include "generation/CodeEmitter.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

std::wstring TextOf(const CCodeEmitter& out) { return out.Text().str(); }

TEST(CodeEmitterTest, LinesEndInCrLfAndEmptyLinesCarryNoIndent)
{
    CCodeEmitter out;
    out.Line(L"{");
    out.Indent();
    out.Line(L"Clear();");
    out.Blank();
    out.Indent();
    out.Line(L"x = 1;");
    out.Outdent();
    out.Outdent();
    out.Outdent(); // below the margin: stays at 0
    out.Line(L"}");
    // Trace: level 1 puts four spaces before Clear();, Blank writes only CR LF, and level 2 puts
    // eight spaces before x = 1;. The third Outdent leaves the level at 0, so the brace has no
    // indent.
    EXPECT_EQ(TextOf(out), L"{\r\n    Clear();\r\n\r\n        x = 1;\r\n}\r\n");
    EXPECT_EQ(out.GetIndentLevel(), 0);
}

TEST(CodeEmitterTest, IndentedScopeRestoresTheLevel)
{
    CCodeEmitter out;
    {
        // Indented raises the level for its scope and lowers it again when it ends, so "b" is
        // written at level 0.
        CCodeEmitter::Indented in(out);
        out.Line(L"a");
    }
    out.Line(L"b");
    EXPECT_EQ(TextOf(out), L"    a\r\nb\r\n");
}

struct SubstitutionCase {
    const wchar_t* line;
    const wchar_t* expected;

    // Lets gtest name a failing case by its template line, converted to UTF-8.
    friend void PrintTo(const SubstitutionCase& c, std::ostream* os) { *os << CString(c.line).ToUtf8(); }
};

class CodeEmitterSubstitutionTest : public ::testing::TestWithParam<SubstitutionCase> {};

TEST_P(CodeEmitterSubstitutionTest, ReplacesNamedPlaceholders)
{
    CCodeEmitter out;
    out.Set(L"K", L"CfgServer");
    out.Set(L"Base", L"CXmlSerializable");
    // Base is set both for the section and for this line, so cases using it check that CObject
    // wins. Dollar's value "$K$" checks that a filled-in value is not scanned for placeholders
    // again.
    out.Line(GetParam().line, {{L"Base", L"CObject"}, {L"Dollar", L"$K$"}});
    EXPECT_EQ(TextOf(out), std::wstring(GetParam().expected) + L"\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeEmitterSubstitutionTest,
    ::testing::Values(
        SubstitutionCase{L"class AFX_EXT_CLASS $K$: public CXmlSerializable", L"class AFX_EXT_CLASS CfgServer: public CXmlSerializable"},
        SubstitutionCase{L"$K$::$K$()", L"CfgServer::CfgServer()"},
        // A line's own variable wins over the section's.
        SubstitutionCase{L"class $K$ : public $Base$", L"class CfgServer : public CObject"},
        SubstitutionCase{L"cost: $$5", L"cost: $5"},
        // Unknown names and a lone dollar stay as written.
        SubstitutionCase{L"$Unknown$ and $K$", L"$Unknown$ and CfgServer"},
        SubstitutionCase{L"price $", L"price $"},
        // Values are not scanned again.
        SubstitutionCase{L"$Dollar$", L"$K$"},
        SubstitutionCase{L"", L""}));

TEST(CodeEmitterTest, TemplateOfSeveralLinesReadsLikeTheOutput)
{
    CCodeEmitter out;
    out.Indent();
    // The lines between the delimiters each get the current four-space indent on top of their own,
    // so SetDefaults lands at eight spaces. The empty last line stays bare.
    out.Lines(LR"(
$K$::$K$()
{
    SetDefaults();
}

)",
              {{L"K", L"CfgServer"}});
    EXPECT_EQ(TextOf(out), L"    CfgServer::CfgServer()\r\n    {\r\n        SetDefaults();\r\n    }\r\n\r\n");
}

TEST(CodeEmitterTest, TemplateEdges)
{
    CCodeEmitter a;
    a.Lines(L"\n"); // delimiters on adjacent lines: no line at all
    EXPECT_EQ(TextOf(a), L"");

    CCodeEmitter b;
    b.Lines(L"one\r\ntwo"); // CR LF in the template is not doubled
    EXPECT_EQ(TextOf(b), L"one\r\ntwo\r\n");

    CCodeEmitter c;
    c.Lines(L"\n\n"); // one empty line between the delimiters
    EXPECT_EQ(TextOf(c), L"\r\n");
}

TEST(CodeEmitterTest, RawTextAndTakeText)
{
    CCodeEmitter out;
    out.Indent();
    // Raw text gets no indent and no added line end, while the Line after it is still indented.
    out.Raw(L"// generated on X\r\n//\r\n");
    out.Line(L"x");
    EXPECT_EQ(out.TakeText().str(), L"// generated on X\r\n//\r\n    x\r\n");
    EXPECT_TRUE(out.IsEmpty());
    out.Line(L"y");
    EXPECT_EQ(TextOf(out), L"    y\r\n");
}

TEST(CodeEmitterTest, SubstituteGivesTheBareLine)
{
    CCodeEmitter out;
    out.Set(L"N", L"Port");
    // Substitute only returns the filled text, with no line end, and writes nothing, so the
    // emitter stays empty.
    EXPECT_EQ(out.Substitute(L"__hexDisplay_$N$_").str(), L"__hexDisplay_Port_");
    EXPECT_TRUE(out.IsEmpty());
}

} // namespace
