// Loads of files made to cost the parser time or memory, or to lose text.
#include "platform/XmlDom.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::wstring W(const CString& s) { return s.str(); }

using XmlDomHostileInput = testsupport::TempFolderTest;

// <R a0="" a1="" ...> with count attributes, the offset of each '=' noted.
std::string CrowdedTag(int count, std::vector<size_t>* equals = nullptr, size_t base = 0)
{
    std::string tag = "<R";
    for (int i = 0; i < count; ++i) {
        tag += " a" + std::to_string(i);
        if (equals)
            equals->push_back(base + tag.size());
        tag += "=''";
    }
    return tag + "/>";
}

// Both loads of bytes, with the same outcome and the same error.
bool LoadBoth(const std::string& bytes, XmlParseError& error)
{
    XmlDocument dom;
    XmlReadOnlyDocument tree;
    const bool loaded = dom.LoadFromMemory(bytes, L"m");
    EXPECT_EQ(tree.LoadFromMemory(bytes, L"m"), loaded);
    EXPECT_EQ(W(tree.ParseError().reason), W(dom.ParseError().reason));
    EXPECT_EQ(tree.ParseError().linePos, dom.ParseError().linePos);
    error = dom.ParseError();
    return loaded;
}

std::string Utf16Le(const std::string& ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

} // namespace

// A file that cannot be a document is refused at its first bytes, however
// large: the rest is never read (a sparse file costs no disk).
TEST_F(XmlDomHostileInput, AFileThatCannotBeADocumentIsRefusedAtItsStart)
{
    const off_t size = off_t(256) * 1024 * 1024;
    struct Case {
        const char* name;
        std::string head;
        const wchar_t* reason;
        long linePos;
    } cases[] = {
        {"nul.xml", "", L"Document is empty", 1},
        {"text.xml", "not a document", L"Start tag expected, '<' not found", 1},
        {"tail.xml", "<R><A>x</A>", L"Premature end of data in tag R line 1", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.head);
        ASSERT_EQ(::truncate((Dir() / c.name).c_str(), size), 0);
        XmlDocument dom;
        EXPECT_FALSE(dom.Load(PathOf(c.name)));
        EXPECT_EQ(W(dom.ParseError().reason), c.reason);
        EXPECT_EQ(dom.ParseError().line, 1);
        EXPECT_EQ(dom.ParseError().linePos, c.linePos);
        XmlReadOnlyDocument tree;
        EXPECT_FALSE(tree.Load(PathOf(c.name)));
        EXPECT_EQ(W(tree.ParseError().reason), c.reason);
    }
}

// The parser checks each attribute against all the others: a start tag with
// more than a project could hold is refused at the first one too many, before
// the parser has read it.
TEST(XmlDomHostile, AnElementWithTooManyAttributesIsRefused)
{
    const std::wstring tooMany = L"Too many attributes on one element: more than 1000";
    std::vector<size_t> equals;
    const std::string head = "<?xml version='1.0'?>\n<Top>\n";
    const std::string crowded = head + CrowdedTag(1001, &equals, head.size()) + "</Top>";
    const std::string quoted = "<R a='" + std::string(2000, '=') + "' b=\"" + std::string(2000, '=') + "\"/>";
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    } loading[] = {
        {"as many as it may", "<Top>" + CrowdedTag(1000) + "</Top>", true},
        {"'=' in values", quoted, true},
        {"'=' in text, comments, CDATA and instructions",
         "<R>" + std::string(2000, '=') + "<!--" + std::string(2000, '=') + "--><![CDATA[<A " +
             std::string(2000, '=') + "]]><?pi " + std::string(2000, '=') + "?></R>",
         true},
        {"'=' in a document type", "<!DOCTYPE R [<!ENTITY e '" + std::string(2000, '=') + "'>]><R/>", true},
    };
    for (const Case& c : loading) {
        SCOPED_TRACE(c.name);
        XmlParseError error;
        EXPECT_EQ(LoadBoth(c.bytes, error), c.loads) << W(error.reason);
    }

    XmlParseError error;
    EXPECT_FALSE(LoadBoth(crowded, error));
    EXPECT_EQ(W(error.reason), tooMany);
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(error.linePos, static_cast<long>(equals[1000] - head.size() + 1));
    EXPECT_EQ(error.filePos, static_cast<long>(equals[1000]));

    // An error of the document before the tag is the one reported.
    EXPECT_FALSE(LoadBoth("<Top><A></B>" + CrowdedTag(1001) + "</Top>", error));
    EXPECT_EQ(W(error.reason), L"Opening and ending tag mismatch: A line 1 and B");

    // UTF-16 is followed unit by unit.
    EXPECT_FALSE(LoadBoth(Utf16Le("<Top>" + CrowdedTag(1001) + "</Top>"), error));
    EXPECT_EQ(W(error.reason), tooMany);
    EXPECT_TRUE(LoadBoth(Utf16Le("<Top>" + CrowdedTag(1000) + "</Top>"), error)) << W(error.reason);
}

TEST_F(XmlDomHostileInput, AFileWithTooManyAttributesIsRefused)
{
    // Far into a file read in chunks.
    const std::string head = "<Top>" + std::string(200000, 'x');
    Write("crowded.xml", head + CrowdedTag(5000) + "</Top>");
    XmlDocument dom;
    EXPECT_FALSE(dom.Load(PathOf("crowded.xml")));
    EXPECT_EQ(W(dom.ParseError().reason), L"Too many attributes on one element: more than 1000");
    XmlReadOnlyDocument tree;
    EXPECT_FALSE(tree.Load(PathOf("crowded.xml")));
    EXPECT_EQ(W(tree.ParseError().reason), L"Too many attributes on one element: more than 1000");
}

// A reader of text and CDATA would drop the references to an internal entity;
// a read-only load told so refuses the declaration instead.
TEST(XmlDomHostile, InternalEntitiesAreRefusedWhenAsked)
{
    struct Case {
        const char* name;
        std::string bytes;
        const wchar_t* reason;
    } cases[] = {
        {"internal entity", "<?xml version='1.0'?>\n<!DOCTYPE R [\n<!ENTITY co \"Company\">]><R><C>&co; Ltd</C></R>",
         L"Entity 'co' is declared; entities are not loaded, so the text it stands for would be lost"},
        {"declared, never used", "<!DOCTYPE R [<!ENTITY unused ''>]><R/>",
         L"Entity 'unused' is declared; entities are not loaded, so the text it stands for would be lost"},
        {"external entity", "<!DOCTYPE R [<!ENTITY e SYSTEM 'nowhere.txt'>]><R>&e;</R>", nullptr},
        {"parameter entity", "<!DOCTYPE R [<!ENTITY % p 'x'>]><R/>", nullptr},
        {"predefined references", "<R>&amp;&lt;&#65;</R>", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XmlReadOnlyDocument refusing;
        refusing.RefuseInternalEntities(true);
        EXPECT_EQ(refusing.LoadFromMemory(c.bytes, L"m"), c.reason == nullptr);
        if (c.reason) {
            EXPECT_EQ(W(refusing.ParseError().reason), c.reason);
            EXPECT_GT(refusing.ParseError().line, 0);
        }
        // Without being told, the load is as before.
        XmlReadOnlyDocument plain;
        EXPECT_TRUE(plain.LoadFromMemory(c.bytes, L"m")) << W(plain.ParseError().reason);
    }
}
