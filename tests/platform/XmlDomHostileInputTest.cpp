// Loads of files made to cost the parser time or memory, or to lose text.
#include "platform/XmlDom.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <iconv.h>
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

// A reader of text and CDATA would drop the references to a general entity;
// a read-only load told so refuses the declaration instead. The five
// predefined entities, declared as XML 1.0 recommends, read as always.
TEST(XmlDomHostile, GeneralEntitiesAreRefusedWhenAsked)
{
    const std::wstring declared = L"' is declared; entities are not loaded, so the text it stands for would be lost";
    const std::string predefined = "<!DOCTYPE R [<!ENTITY lt \"&#38;#60;\"><!ENTITY gt \"&#62;\">"
                                   "<!ENTITY amp \"&#38;#38;\"><!ENTITY apos \"&#39;\"><!ENTITY quot \"&#34;\">]>";
    struct Case {
        const char* name;
        std::string bytes;
        // The refusal when told; null when it loads.
        const wchar_t* reason;
        // The refusal of a load not told (the DOM's too); null when it loads.
        const wchar_t* plainReason;
    } cases[] = {
        {"internal entity", "<?xml version='1.0'?>\n<!DOCTYPE R [\n<!ENTITY co \"Company\">]><R><C>&co; Ltd</C></R>",
         L"Entity 'co' is declared; entities are not loaded, so the text it stands for would be lost", nullptr},
        {"declared, never used", "<!DOCTYPE R [<!ENTITY unused ''>]><R/>",
         L"Entity 'unused' is declared; entities are not loaded, so the text it stands for would be lost", nullptr},
        {"external entity, never used", "<!DOCTYPE R [<!ENTITY e SYSTEM 'nowhere.txt'>]><R/>",
         L"Entity 'e' is declared; entities are not loaded, so the text it stands for would be lost", nullptr},
        {"external entity", "<!DOCTYPE R [<!ENTITY legal SYSTEM 'legal.txt'>]><R><D>a&legal;b</D></R>",
         L"Entity 'legal' is declared; entities are not loaded, so the text it stands for would be lost",
         L"Entity 'legal' is external; it is not loaded, so the text it stands for would be lost"},
        {"unparsed entity", "<!DOCTYPE R [<!NOTATION n SYSTEM 'n'><!ENTITY pic SYSTEM 'p.gif' NDATA n>]><R/>",
         L"Entity 'pic' is declared; entities are not loaded, so the text it stands for would be lost", nullptr},
        {"predefined redeclared with another text", "<!DOCTYPE R [<!ENTITY lt 'x'>]><R>&lt;</R>",
         L"Entity 'lt' is declared with another text than the predefined entity's; it would not be read so", nullptr},
        {"amp redeclared as another entity's reference", "<!DOCTYPE R [<!ENTITY amp '&#38;#60;'>]><R>&amp;</R>",
         L"Entity 'amp' is declared with another text than the predefined entity's; it would not be read so", nullptr},
        {"parameter entity", "<!DOCTYPE R [<!ENTITY % p 'x'>]><R/>", nullptr, nullptr},
        {"predefined references", "<R>&amp;&lt;&#65;</R>", nullptr, nullptr},
        {"predefined redeclared as recommended", predefined + "<R a='&lt;&amp;&quot;'>&lt;x&gt;&amp;&apos;&quot;</R>",
         nullptr, nullptr},
        {"gt, apos and quot as their characters",
         "<!DOCTYPE R [<!ENTITY gt '>'><!ENTITY apos \"'\"><!ENTITY quot '\"'><!ENTITY lt '&#38;#x3C;'>]>"
         "<R>&gt;&apos;&quot;&lt;</R>",
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XmlReadOnlyDocument refusing;
        refusing.RefuseGeneralEntities(true);
        EXPECT_EQ(refusing.LoadFromMemory(c.bytes, L"m"), c.reason == nullptr);
        if (c.reason) {
            EXPECT_EQ(W(refusing.ParseError().reason), c.reason);
            EXPECT_GT(refusing.ParseError().line, 0);
        }
        // Without being told, only a text that is not known is refused.
        XmlParseError error;
        EXPECT_EQ(LoadBoth(c.bytes, error), c.plainReason == nullptr) << W(error.reason);
        if (c.plainReason) {
            EXPECT_EQ(W(error.reason), c.plainReason);
        }
    }

    XmlReadOnlyDocument tree;
    tree.RefuseGeneralEntities(true);
    ASSERT_TRUE(tree.LoadFromMemory(predefined + "<R a='&lt;&amp;&quot;'>&lt;x&gt;&amp;&apos;&quot;</R>", L"m"));
    EXPECT_EQ(W(tree.DocumentElement().Text()), L"<x>&'\"");
}

// Whether a file loads must not depend on how much of it the parser had read
// when it met an error it goes on from: around one read of the parser (4 KB)
// and beyond one read of the file (64 KB). A reference to an entity that a
// document type outside the file may declare is refused, naming it; a
// namespace the tool does not use loads.
TEST_F(XmlDomHostileInput, TheOutcomeOfALoadDoesNotDependOnTheFilesSize)
{
    const std::wstring unknown =
        L"Entity 'copy' is not declared in the document: the text it stands for is not known and would be lost";
    struct Case {
        const char* name;
        std::string head;
        const wchar_t* reason;
    } cases[] = {
        {"entity under an external document type",
         "<?xml version='1.0'?>\n<!DOCTYPE Project SYSTEM \"p.dtd\">\n<Project><D>A&copy;B</D>", unknown.c_str()},
        {"entity in a value under an external document type",
         "<?xml version='1.0'?>\n<!DOCTYPE Project SYSTEM \"p.dtd\">\n<Project><D a='A&copy;B'/>", unknown.c_str()},
        {"entity under a parameter entity's reference",
         "<!DOCTYPE Project [<!ENTITY % p ''> %p;]>\n<Project><D>A&copy;B</D>", unknown.c_str()},
        {"namespace that is no URI", "<?xml version='1.0'?>\n<Project xmlns:x=\"a b\"><D>AB</D>", nullptr},
        {"prefix of no namespace", "<Project><x:D>AB</x:D>", nullptr},
    };
    for (const Case& c : cases) {
        for (size_t size : {3900u, 4100u, 200000u}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(size) + " bytes");
            const std::string tail = "</Project>";
            std::string bytes = c.head + "<Pad>";
            bytes += std::string(size - bytes.size() - tail.size() - 6, 'x') + "</Pad>" + tail;
            ASSERT_EQ(bytes.size(), size);
            Write("sized.xml", bytes);
            XmlReadOnlyDocument tree;
            tree.RefuseGeneralEntities(true);
            EXPECT_EQ(tree.Load(PathOf("sized.xml")), c.reason == nullptr) << W(tree.ParseError().reason);
            XmlDocument dom;
            EXPECT_EQ(dom.Load(PathOf("sized.xml")), c.reason == nullptr) << W(dom.ParseError().reason);
            if (c.reason) {
                EXPECT_EQ(W(tree.ParseError().reason), c.reason);
                EXPECT_EQ(W(dom.ParseError().reason), c.reason);
            }
        }
    }
}

namespace {

// <!DOCTYPE R [subset]> and an element R with count attributes.
std::string AfterSubset(const std::string& subset, int count)
{
    return "<?xml version='1.0'?>\n<!DOCTYPE R [" + subset + "]>\n" + CrowdedTag(count);
}

// The refusal of a start tag with too many attributes, in a child that an
// alarm ends: a scan that lost its place would let the parser spend minutes.
bool RefusedInTime(const std::string& bytes, const std::wstring& reason)
{
    return testsupport::RunUnderAlarm(60, [&] {
        XmlReadOnlyDocument tree;
        tree.RefuseGeneralEntities(true);
        return !tree.LoadFromMemory(bytes, L"m") && W(tree.ParseError().reason) == reason;
    });
}

// bytes in the encoding named, through iconv.
std::string Encode(const std::string& utf8, const char* encoding)
{
    const iconv_t cd = ::iconv_open(encoding, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << encoding;
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string in = utf8;
    std::string out(in.size() * 4 + 16, '\0');
    char* from = in.data();
    size_t fromLeft = in.size();
    char* to = out.data();
    size_t toLeft = out.size();
    EXPECT_NE(::iconv(cd, &from, &fromLeft, &to, &toLeft), static_cast<size_t>(-1)) << encoding;
    ::iconv_close(cd);
    out.resize(out.size() - toLeft);
    return out;
}

} // namespace

// The scan ahead of the parser follows a document type's internal subset as
// XML reads it: a ']', '[', quote or '=' inside a comment, an instruction or
// a literal of the subset is no markup.
TEST(XmlDomHostile, TheScanFollowsTheInternalSubset)
{
    const std::string many(1001, '=');
    const std::string valid[] = {
        AfterSubset("<!-- ]> " + many + " -->", 1),
        AfterSubset("<?pi ]> " + many + " ?>", 1),
        AfterSubset("<!ENTITY % p \"]> " + many + "\">", 1),
        AfterSubset("<!ATTLIST R a CDATA ']> [ " + many + "'>", 1),
        AfterSubset("<!-- [ ' \" --><!ELEMENT R ANY>", 1000),
        "<!DOCTYPE R SYSTEM 'a[b]>c' [<!-- ]> " + many + " -->]><R/>",
    };
    for (const std::string& bytes : valid) {
        SCOPED_TRACE(bytes.substr(0, 60));
        XmlParseError error;
        EXPECT_TRUE(LoadBoth(bytes, error)) << W(error.reason);
    }

    // A '[', a quote or a ']' that left the scan in the wrong state would let
    // a start tag of half a million attributes through.
    const std::wstring tooMany = L"Too many attributes on one element: more than 1000";
    const std::string crowded[] = {
        "<!-- [ -->", "<!-- ' -->", "<!-- \" -->", "<?pi [ ' \" ?>", "<!ENTITY % p \"[\">", "<!ENTITY % p \"'\">",
        "<!ATTLIST R a CDATA '[ \"'>", "<!-- ]> -->",
    };
    for (const std::string& subset : crowded) {
        SCOPED_TRACE(subset);
        EXPECT_TRUE(RefusedInTime(AfterSubset(subset, 500000), tooMany));
    }

    // An internal entity's text is read as content where it is referred to,
    // its character references expanded.
    for (const std::string& tag : {CrowdedTag(1001), "&#60;" + CrowdedTag(1001).substr(1)}) {
        XmlParseError error;
        EXPECT_FALSE(LoadBoth("<!DOCTYPE R [<!ENTITY e \"" + tag + "\">]><R>&e;</R>", error));
        EXPECT_EQ(W(error.reason), tooMany);
    }
}

// The bound holds in every encoding a load accepts; one in which markup is
// not one unit per character is refused with a message.
TEST(XmlDomHostile, TheAttributeBoundHoldsInEveryEncodingALoadAccepts)
{
    const std::wstring tooMany = L"Too many attributes on one element: more than 1000";
    const auto declared = [](const char* encoding, int count) {
        return std::string("<?xml version='1.0' encoding='") + encoding + "'?>\n<Top>" + CrowdedTag(count) + "</Top>";
    };
    const std::wstring unsupported =
        L": a document is read in UTF-8, UTF-16, UCS-4 or an encoding that writes each ASCII character as its own "
        L"byte";
    struct Refused {
        const char* name;
        std::string bytes;
        std::wstring reason;
    } refused[] = {
        {"EBCDIC", Encode(declared("IBM037", 50000), "IBM037"), L"Unsupported encoding EBCDIC" + unsupported},
        {"UTF-7", declared("UTF-7", 1), L"Unsupported encoding UTF-7" + unsupported},
        {"UTF-7 after a byte-order mark", "\xEF\xBB\xBF" + declared("utf-7", 1),
         L"Unsupported encoding UTF-7" + unsupported},
        {"Shift_JIS", declared("Shift_JIS", 1), L"Unsupported encoding SHIFT_JIS" + unsupported},
        {"ISO-2022-JP", declared("ISO-2022-JP", 1), L"Unsupported encoding ISO-2022-JP" + unsupported},
        {"UTF-16 declared in an 8-bit file", declared("UTF-16", 1), L"Unsupported encoding UTF-16" + unsupported},
        {"Latin-1 declared in UTF-16", Encode(declared("ISO-8859-1", 1), "UTF-16"),
         L"Unsupported encoding ISO-8859-1" + unsupported},
        {"the declaration far in", "<?xml version='1.0'" + std::string(70000, ' ') + "encoding='UTF-7'?><R/>",
         L"Unsupported encoding UTF-7" + unsupported},
        {"UCS-4 crowded", Encode(declared("UCS-4", 1001), "UCS-4BE"), tooMany},
        {"UTF-16 big-endian crowded", Encode(declared("UTF-16", 1001), "UTF-16"), tooMany},
        {"windows-1251 crowded", declared("windows-1251", 1001), tooMany},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(testsupport::RunUnderAlarm(60, [&] {
            XmlDocument dom;
            XmlReadOnlyDocument tree;
            return !dom.LoadFromMemory(c.bytes, L"m") && W(dom.ParseError().reason) == c.reason &&
                   !tree.LoadFromMemory(c.bytes, L"m") && W(tree.ParseError().reason) == c.reason;
        }));
    }

    const std::string loading[] = {
        Encode(declared("UCS-4", 1000), "UCS-4BE"),
        Encode("<Top>" + CrowdedTag(1000) + "</Top>", "UCS-4BE"),
        Encode(declared("UTF-16", 1000), "UTF-16"),
        declared("ISO-8859-15", 1000),
        declared("windows-1251", 1000),
        declared("EUC-JP", 1000),
        declared("us-ascii", 1000),
        "\xEF\xBB\xBF" + declared("UTF-8", 1000),
    };
    for (const std::string& bytes : loading) {
        XmlParseError error;
        EXPECT_TRUE(LoadBoth(bytes, error)) << W(error.reason);
    }
}
