/*
 * Checks the two XML loaders, XmlDocument (editable) and XmlReadOnlyDocument, along with
 * XmlDocument's saving. A save writes one ISO-8859-1 declaration, writes characters beyond Latin-1
 * as references, and replaces the target through a temporary file that starts private, takes on
 * the target's mode, and writes through links. A load drops indentation, reports the first error
 * with its line, column, offset and a window of source text, and refuses external entities,
 * entities that refer to other entities, oversized files and nesting deeper than
 * XmlMaxElementDepth. Other tests cover the rules for moving nodes, and check that the read-only
 * load gives the same nodes and the same errors as the DOM load. Tests on the XmlDomFiles fixture
 * work in a temporary folder through Write, Read, PathOf and Dir.
 */
#include "platform/XmlDom.h"

#include "TestSupport.h"
#include "platform/FileReplace.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns a CString into a std::wstring, so gtest can compare it and print it.
std::wstring W(const CString& s) { return s.str(); }

// The exact bytes a save writes first. BuildSmall's declaration uses single quotes, so this shows
// the save writes its own declaration and not the node's text.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";

using XmlDomFiles = testsupport::TempFolderTest;

// <Root><A>text</A></Root> with the declaration PI the model writes first.
XmlNode BuildSmall(XmlDocument& doc, const CString& text)
{
    // The declaration goes in as an ordinary instruction node, as the first child of the document.
    doc.AppendChild(doc.CreateProcessingInstruction(L"xml", L" version='1.0' encoding='ISO-8859-1'"));
    XmlNode root = doc.AppendChild(doc.CreateElement(L"Root"));
    XmlNode a = root.AppendChild(doc.CreateElement(L"A"));
    a.SetText(text);
    // Returns A, so callers can add under it. Callers reach Root through Parent().
    return a;
}

} // namespace

TEST(XmlDom, SavesOneLatin1DeclarationAndNoAddedWhiteSpace)
{
    XmlDocument doc;
    BuildSmall(doc, L"x < y & z");
    doc.DocumentElement().AppendChild(doc.CreateCDATASection(L"raw <b>"));
    // Text escapes '<' and '&', a CDATA section stays raw, nothing is added between elements, and
    // the file ends with a single newline.
    EXPECT_EQ(doc.SaveToString(),
              std::string(kDeclaration) + "<Root><A>x &lt; y &amp; z</A><![CDATA[raw <b>]]></Root>\n");
}

TEST(XmlDom, CharactersBeyondLatin1BecomeReferencesAndSurviveALoad)
{
    XmlDocument doc;
    BuildSmall(doc, L"caf\u00e9 \u20ac \u4e2d\r\n");
    std::string bytes = doc.SaveToString();
    // é stays one Latin-1 byte (0xE9), while U+20AC and U+4E2D become &#8364; and &#20013;. The
    // carriage return becomes &#13;, so the load does not turn it into a line feed, and the line
    // feed itself is written raw.
    EXPECT_NE(bytes.find("caf\xe9 &#8364; &#20013;&#13;\n"), std::string::npos) << bytes;

    XmlDocument back;
    ASSERT_TRUE(back.LoadFromMemory(bytes, L"mem"));
    EXPECT_EQ(W(back.DocumentElement().Text()), L"caf\u00e9 \u20ac \u4e2d\r\n");
}

TEST(XmlDom, CdataStaysOneSectionEvenWithCharactersBeyondLatin1)
{
    // Besides characters no Latin-1 reference can carry inside CDATA, the text holds "]]&gt;". The
    // reload must still give one CDATA node with exactly this text, followed by After.
    const CString text = L"\u20ac<a>\u00e9]]&gt;\u4e2d\u4e2d";
    XmlDocument doc;
    XmlNode a = BuildSmall(doc, L"");
    a.AppendChild(doc.CreateCDATASection(text));
    a.AppendChild(doc.CreateElement(L"After"));

    XmlDocument back;
    ASSERT_TRUE(back.LoadFromMemory(doc.SaveToString(), L"mem"));
    std::vector<XmlNode> children = back.DocumentElement().FirstChild().ChildNodes();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].NodeType(), XmlNodeType_CData);
    EXPECT_EQ(W(children[0].NodeName()), L"#cdata-section");
    EXPECT_EQ(W(children[0].Text()), W(text));
    EXPECT_EQ(W(children[1].NodeName()), L"After");
}

TEST(XmlDom, SavingLeavesTheDocumentAndItsHandlesAsTheyWere)
{
    XmlDocument doc;
    XmlNode a = BuildSmall(doc, L"");
    XmlNode first = a.AppendChild(doc.CreateCDATASection(L"\u20ac1"));
    XmlNode second = a.AppendChild(doc.CreateCDATASection(L"2\u4e2d"));
    a.AppendChild(doc.CreateElement(L"After"));

    const std::string once = doc.SaveToString();
    // A second save gives the same bytes as the first.
    EXPECT_EQ(doc.SaveToString(), once);
    std::vector<XmlNode> top = doc.ChildNodes();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].NodeType(), XmlNodeType_ProcessingInstruction);
    // After the save, the handles still name the nodes in the tree, so saving does not rebuild or
    // split the CDATA sections.
    std::vector<XmlNode> children = a.ChildNodes();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], first);
    EXPECT_EQ(children[1], second);
    EXPECT_EQ(W(first.Text()), L"\u20ac1");
    EXPECT_EQ(W(second.Text()), L"2\u4e2d");
    EXPECT_EQ(W(children[2].NodeName()), L"After");
}

TEST(XmlDom, IndentationIsDroppedOnLoadButLeafTextIsKept)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromMemory("<?xml version='1.0'?>\n<!-- c -->\n<Root>\n  <A> keep me </A>\n  <B>\n  </B>\n"
                                   "  <C><![CDATA[  ]]></C>\n  <D>\n    <![CDATA[x]]>\n  </D>\n</Root>\n",
                                   L"mem"));
    std::vector<XmlNode> top = doc.ChildNodes();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].NodeType(), XmlNodeType_Comment);
    EXPECT_EQ(W(top[0].NodeName()), L"#comment");

    // Only four children: the blank text between elements is dropped.
    std::vector<XmlNode> kids = doc.DocumentElement().ChildNodes();
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(W(kids[0].Text()), L" keep me ");
    EXPECT_EQ(kids[0].FirstChild().NodeType(), XmlNodeType_Text);
    EXPECT_EQ(W(kids[0].FirstChild().NodeName()), L"#text");
    // A leaf's blank text is its value, not indentation.
    EXPECT_EQ(kids[1].FirstChild().NodeType(), XmlNodeType_Text);
    // B has no element child, so its blank text is kept as its value.
    EXPECT_EQ(W(kids[1].Text()), L"\n  ");
    EXPECT_EQ(kids[2].FirstChild().NodeType(), XmlNodeType_CData);
    // Blanks around a CDATA section indent it.
    ASSERT_EQ(kids[3].ChildNodes().size(), 1u);
    EXPECT_EQ(kids[3].FirstChild().NodeType(), XmlNodeType_CData);
    // Text joins the text of all descendants in order: " keep me " from A, "\n  " from B, "  "
    // from C and "x" from D.
    EXPECT_EQ(W(doc.DocumentElement().Text()), L" keep me \n    x");
}

TEST(XmlDom, ParseErrorHoldsTheFirstErrorWithItsLine)
{
    XmlDocument doc;
    // The url passed in is only reported back in the error. Nothing is read from it.
    EXPECT_FALSE(doc.LoadFromMemory("<Root>\n  <Name>abc</Nmae>\n</Root>\n", L"C:\\p\\x.xml"));
    const XmlParseError& e = doc.ParseError();
    EXPECT_EQ(e.errorCode, 76); // tag mismatch, not the "premature end" that follows
    EXPECT_EQ(e.line, 2);
    // The line "  <Name>abc</Nmae>" is 18 characters, so column 19 is just past the bad end tag.
    // It is the same byte as filePos: 7 bytes of "<Root>\n" plus 18 gives offset 25.
    EXPECT_EQ(e.linePos, 19);
    EXPECT_EQ(e.filePos, 7 + 18);
    EXPECT_EQ(W(e.reason), L"Opening and ending tag mismatch: Name line 2 and Nmae");
    EXPECT_EQ(W(e.srcText), L"  <Name>abc</Nmae>");
    EXPECT_EQ(W(e.url), L"C:\\p\\x.xml");
    // A failed load leaves no document element behind.
    EXPECT_TRUE(doc.DocumentElement().IsNull());
}

TEST(XmlDom, SourceLineIsDecodedInTheDeclaredEncoding)
{
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadFromMemory("<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<R>\r\n\xe9<b></R>", L"m"));
    EXPECT_EQ(doc.ParseError().line, 3);
    EXPECT_EQ(W(doc.ParseError().srcText), L"\u00e9<b></R>");
}

TEST(XmlDom, ABytesWindows1252LeavesUndefinedIsNamedWithItsPlace)
{
    const std::string head = "<?xml version='1.0' encoding='windows-1252'?>\r\n<R>\r\n<A>x";
    // Bytes that windows-1252 leaves undefined. Each one must fail the load and be named, and none
    // may be passed through.
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        XmlDocument doc;
        EXPECT_FALSE(doc.LoadFromMemory(head + byte + "y</A></R>", L"m"));
        const XmlParseError& e = doc.ParseError();
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(byte));
        EXPECT_EQ(W(e.reason), L"The byte " + W(CString::FromUtf8(hex)) +
                                   L" at line 3, position 5 is not defined in windows-1252");
        EXPECT_EQ(e.line, 3);
        EXPECT_EQ(e.linePos, 5);
        // "<A>x" is 4 characters, so the byte sits at column 5. filePos is its 0-based offset,
        // which is head.size().
        EXPECT_EQ(e.filePos, static_cast<long>(head.size()));
        // The quoted line shows the bad byte as the code point of the same number.
        EXPECT_EQ(W(e.srcText), std::wstring(L"<A>x") + static_cast<wchar_t>(static_cast<unsigned char>(byte)) +
                                    L"y</A></R>");
    }
    // The bytes it defines load, under each name of the encoding.
    for (const char* name : {"windows-1252", "CP1252"}) {
        XmlDocument doc;
        // 0x80 and 0x9F are defined in windows-1252, as U+20AC and U+0178.
        ASSERT_TRUE(doc.LoadFromMemory(std::string("<?xml version='1.0' encoding='") + name + "'?><R>\x80\x9F</R>",
                                       L"m"))
            << name;
        EXPECT_EQ(W(doc.DocumentElement().Text()), L"\u20AC\u0178");
    }
}

TEST_F(XmlDomFiles, ExternalEntitiesAndDtdsAreNeverRead)
{
    Write("secret.txt", "SECRET");
    Write("broken.dtd", "<!ELEMENT this is not a dtd");
    const std::string secret = (Dir() / "secret.txt").string();
    const std::string dtd = (Dir() / "broken.dtd").string();

    // The entity names a real file holding SECRET, so the test would catch it if the load read the
    // file.
    Write("entity.xml", "<?xml version='1.0'?>\n<!DOCTYPE Root [<!ENTITY ext SYSTEM 'file://" + secret +
                            "'>]>\n<Root a='1'><A>x&ext;y</A></Root>");
    // Its text is not known without reading it: the reference is refused.
    XmlDocument withEntity;
    ASSERT_FALSE(withEntity.Load(PathOf("entity.xml")));
    EXPECT_EQ(W(withEntity.ParseError().reason),
              L"Entity 'ext' is external; it is not loaded, so the text it stands for would be lost");
    // Not even the error text may carry the file's content.
    EXPECT_EQ(W(withEntity.ParseError().srcText).find(L"SECRET"), std::wstring::npos);

    Write("dtd.xml", "<?xml version='1.0'?>\n<!DOCTYPE Root SYSTEM '" + dtd + "'>\n<Root><A>x</A></Root>");
    XmlDocument withDtd;
    // An external DTD is skipped entirely, even one that is broken, and the document still loads.
    ASSERT_TRUE(withDtd.Load(PathOf("dtd.xml")));
    EXPECT_EQ(W(withDtd.DocumentElement().NodeName()), L"Root");
}

TEST(XmlDom, EntityExpansionBombsFailCleanly)
{
    // a is 40 characters, and each of b to k holds ten references to the one before it. So &k;
    // would expand to 40 × 10^10 characters.
    std::string entities = "<!ENTITY a 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'>";
    for (char c = 'b'; c <= 'k'; ++c) {
        entities += std::string("<!ENTITY ") + c + " '";
        for (int i = 0; i < 10; ++i)
            entities += std::string("&") + static_cast<char>(c - 1) + ";";
        entities += "'>";
    }
    const std::string head = "<?xml version='1.0'?><!DOCTYPE R [" + entities + "]>";
    // The same bomb is tried in content and in an attribute value.
    for (const std::string& body : {std::string("<R>&k;</R>"), std::string("<R a='&k;'/>")}) {
        auto start = std::chrono::steady_clock::now();
        XmlDocument doc;
        EXPECT_FALSE(doc.LoadFromMemory(head + body, L"bomb"));
        EXPECT_NE(doc.ParseError().errorCode, 0);
        EXPECT_FALSE(doc.ParseError().reason.IsEmpty());
        // The refusal has to come quickly, not after expanding the entity.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
}

TEST_F(XmlDomFiles, SaveReplacesTheFileAndLoadReadsItBack)
{
    Write("a.xml", "old content");
    XmlDocument doc;
    BuildSmall(doc, L"new");
    ASSERT_TRUE(doc.Save(PathOf("a.xml")));
    EXPECT_EQ(Read("a.xml"), std::string(kDeclaration) + "<Root><A>new</A></Root>\n");
    // One entry only: the save leaves no temporary file next to the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir()), fs::directory_iterator()), 1);

    XmlDocument back;
    ASSERT_TRUE(back.Load(PathOf("a.xml")));
    EXPECT_EQ(W(back.DocumentElement().FirstChild().Text()), L"new");
}

TEST_F(XmlDomFiles, SaveFailsWhenThePathCannotBeWritten)
{
    Write("plain", "x");
    XmlDocument doc;
    BuildSmall(doc, L"v");
    // The first fails because a file stands where the folder should be, and the second because the
    // folder does not exist.
    EXPECT_FALSE(doc.Save(PathOf("plain/inside.xml")));
    EXPECT_FALSE(doc.Save(PathOf("missing/inside.xml")));
    fs::create_directory(Dir() / "adir");
    Write("adir/f", "keep");
    // A directory in the target's place is refused, and its content is kept.
    EXPECT_FALSE(doc.Save(PathOf("adir")));
    EXPECT_EQ(Read("adir/f"), "keep");
    // Only "plain" and "adir": none of the failed saves left a file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir()), fs::directory_iterator()), 2);
}

TEST_F(XmlDomFiles, MissingFileIsAParseError)
{
    XmlDocument doc;
    EXPECT_FALSE(doc.Load(PathOf("nope.xml")));
    EXPECT_NE(doc.ParseError().errorCode, 0);
    EXPECT_NE(W(doc.ParseError().reason).find(L"could not be opened"), std::wstring::npos);
    // The url is the path as it was asked for.
    EXPECT_EQ(W(doc.ParseError().url), W(PathOf("nope.xml")));
}

TEST_F(XmlDomFiles, FileLargerThanOneReadLoadsWhole)
{
    // The file is read in pieces: the last, partial one must not be lost.
    const std::string text(3 * 64 * 1024 + 17, 'x');
    // 3 × 64 KiB + 17 characters, so the last read is partial. The final "y" is there to show that
    // last read is kept.
    Write("large.xml", "<Root>" + text + "y</Root>");
    XmlDocument doc;
    ASSERT_TRUE(doc.Load(PathOf("large.xml"))) << W(doc.ParseError().reason);
    EXPECT_EQ(W(doc.DocumentElement().Text()), std::wstring(text.size(), L'x') + L"y");
}

TEST_F(XmlDomFiles, OnlyARegularFileTheParserCanTakeIsRead)
{
    ASSERT_EQ(::mkfifo((Dir() / "fifo.xml").c_str(), 0600), 0);
    fs::create_directory(Dir() / "folder.xml");
    // Sparse: no room on the disk, and none in memory before it is refused.
    for (const char* name : {"huge.xml", "bigger.xml"})
        std::ofstream(Dir() / name, std::ios::binary) << "<R/>";
    // One byte over 2 GiB and 64 GiB. Both files are sparse, so they cost no disk, and both must
    // be refused from their size alone.
    fs::resize_file(Dir() / "huge.xml", (std::uintmax_t{1} << 31) + 1);
    fs::resize_file(Dir() / "bigger.xml", std::uintmax_t{64} << 30);
    const struct {
        CString path;
        const wchar_t* reason;
    } cases[] = {
        {PathOf("fifo.xml"), L"The file could not be opened: it is not a regular file"},
        {L"/dev/zero", L"The file could not be opened: it is not a regular file"},
        {PathOf("folder.xml"), L"The file could not be opened: Is a directory"},
        {PathOf("huge.xml"), L"Document too large"},
        {PathOf("bigger.xml"), L"Document too large"},
    };
    for (const auto& c : cases) {
        XmlDocument doc;
        EXPECT_FALSE(doc.Load(c.path)) << c.path;
        EXPECT_EQ(W(doc.ParseError().reason), c.reason) << c.path;
        EXPECT_EQ(W(doc.ParseError().url), W(c.path));
        XmlReadOnlyDocument tree;
        // The read-only document gives the same refusals as the DOM.
        EXPECT_FALSE(tree.Load(c.path)) << c.path;
        EXPECT_EQ(W(tree.ParseError().reason), c.reason) << c.path;
    }
}

TEST(XmlDom, NodesThatCannotGoWhereAskedAreRefused)
{
    XmlDocument doc;
    XmlNode root = doc.AppendChild(doc.CreateElement(L"Root"));
    XmlNode child = root.AppendChild(doc.CreateElement(L"Child"));
    // A document takes only one element at its top.
    EXPECT_TRUE(doc.AppendChild(doc.CreateElement(L"Second")).IsNull());
    // A node cannot go below its own descendant, nor below itself.
    EXPECT_TRUE(child.AppendChild(root).IsNull());
    EXPECT_TRUE(child.AppendChild(child).IsNull());
    // A name that is not an XML name gives a null node, not an element.
    EXPECT_TRUE(doc.CreateElement(L"not a name").IsNull());
    EXPECT_TRUE(root.AppendChild(XmlNode()).IsNull());

    XmlDocument other;
    // A node made by another document is refused.
    EXPECT_TRUE(root.AppendChild(other.CreateElement(L"Foreign")).IsNull());
    // The refused calls left the tree unchanged.
    EXPECT_EQ(root.ChildNodes().size(), 1u);
    EXPECT_EQ(child.Parent(), root);

    // A node is never moved below itself, however far up or across its
    // subtree the other one lies: A(B(text), C(D(E)), F).
    XmlNode a = doc.CreateElement(L"A");
    XmlNode b = a.AppendChild(doc.CreateElement(L"B"));
    b.SetText(L"text");
    XmlNode c = a.AppendChild(doc.CreateElement(L"C"));
    XmlNode e = c.AppendChild(doc.CreateElement(L"D")).AppendChild(doc.CreateElement(L"E"));
    XmlNode f = a.AppendChild(doc.CreateElement(L"F"));
    // e is deep inside a's subtree, so a cannot go under it. c is an ancestor of e, so it cannot
    // either.
    EXPECT_TRUE(e.AppendChild(a).IsNull());
    EXPECT_TRUE(e.AppendChild(c).IsNull());
    // A text node is no place for its own parent.
    EXPECT_TRUE(b.FirstChild().AppendChild(b).IsNull());
    // f lies beside e's branch and not above it, so it moves under e.
    EXPECT_EQ(e.AppendChild(f), f);
    EXPECT_EQ(f.Parent(), e);
    // c is not an ancestor of b, so c and its subtree, now holding f, move under b.
    EXPECT_EQ(b.AppendChild(c), c);
    EXPECT_EQ(c.Parent(), b);
    // f now lies below b, by way of c, D and e, so b cannot go under f.
    EXPECT_TRUE(f.AppendChild(b).IsNull());
    // a was never appended anywhere, and it can still join the document's tree.
    EXPECT_EQ(child.AppendChild(a), a);
}

TEST(XmlDom, DetachedAndNeverAppendedNodesAreFreedWithTheDocument)
{
    // Runs under LeakSanitizer: every node made here must be released.
    XmlDocument doc;
    XmlNode root = doc.AppendChild(doc.CreateElement(L"Root"));
    XmlNode held = root.AppendChild(doc.CreateTextNode(L"one"));
    root.AppendChild(doc.CreateTextNode(L"two"));
    // This element is never attached to the tree. It must be freed along with the document.
    doc.CreateElement(L"Lonely").AppendChild(doc.CreateTextNode(L"inside"));
    doc.CreateCDATASection(L"lost");
    // SetText replaces all of root's children. The detached "one" node stays valid through its
    // handle.
    root.SetText(L"replaced");
    EXPECT_EQ(W(held.Text()), L"one");
    EXPECT_TRUE(held.Parent().IsNull());
    EXPECT_EQ(W(root.Text()), L"replaced");
    root.AppendChild(held);
    // held goes back after the new text: "replaced" followed by "one".
    EXPECT_EQ(W(root.Text()), L"replacedone");
}

TEST(XmlDom, TextsXmlCannotCarryAreReplacedSoTheFileLoadsAgain)
{
    XmlDocument doc;
    // U+0001 and U+0002 are not allowed in XML 1.0. The save writes U+FFFD in their place, in text
    // and in attributes alike.
    BuildSmall(doc, CString(L"a\x01" L"b"));
    doc.DocumentElement().SetAttribute(L"k", CString(L"\x02"));
    XmlDocument back;
    ASSERT_TRUE(back.LoadFromMemory(doc.SaveToString(), L"m"));
    EXPECT_EQ(W(back.DocumentElement().Text()), L"a\uFFFDb");
    EXPECT_EQ(W(back.DocumentElement().GetAttribute(L"k")), L"\uFFFD");
}

TEST(XmlDom, AttributesAndProcessingInstructions)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromMemory("<?xml version='1.0'?><?style x='1'?><R a='x &amp; &#8364;'/>", L"m"));
    std::vector<XmlNode> top = doc.ChildNodes();
    // The xml declaration is not a node, so only the style instruction and R are at the top.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].NodeType(), XmlNodeType_ProcessingInstruction);
    EXPECT_EQ(W(top[0].NodeName()), L"style");
    // An instruction's text starts after the blank that follows its name.
    EXPECT_EQ(W(top[0].Text()), L"x='1'");
    XmlNode r = doc.DocumentElement();
    EXPECT_TRUE(r.HasAttribute(L"a"));
    EXPECT_FALSE(r.HasAttribute(L"b"));
    EXPECT_EQ(W(r.GetAttribute(L"a")), L"x & \u20ac");
    r.SetAttribute(L"b", L"\"q\"");
    // A double quote in a value is written as &quot;, because values are saved in double quotes.
    EXPECT_NE(doc.SaveToString().find("b=\"&quot;q&quot;\""), std::string::npos);
}

TEST(XmlDom, LargeAndDeepDocumentsThatSaveAlsoLoad)
{
    // Beyond the parser's default limits: 10,000,000 characters of text and
    // 256 levels of elements.
    XmlDocument doc;
    XmlNode a = BuildSmall(doc, L"");
    // 11,000,000 characters and 600 levels, both beyond the limits named above.
    a.AppendChild(doc.CreateCDATASection(CString(L'A', 11000000)));
    XmlNode deepest = doc.DocumentElement();
    for (int level = 0; level < 600; ++level)
        deepest = deepest.AppendChild(doc.CreateElement(L"Level"));
    deepest.SetText(L"bottom");

    XmlDocument back;
    ASSERT_TRUE(back.LoadFromMemory(doc.SaveToString(), L"large")) << W(back.ParseError().reason);
    EXPECT_EQ(back.DocumentElement().FirstChild().FirstChild().Text().GetLength(), 11000000);
    int depth = 0;
    // Root's first child is A, which holds the CDATA section. The chain of Level elements is the
    // next sibling.
    XmlNode n = back.DocumentElement().FirstChild().NextSibling();
    for (; n && n.NodeType() == XmlNodeType_Element; n = n.FirstChild())
        ++depth;
    EXPECT_EQ(depth, 600);
    EXPECT_EQ(W(n.Text()), L"bottom");

    // Nesting without bound is refused before it exhausts the stack.
    std::string nested;
    // 100,000 start tags and no end tag.
    for (int level = 0; level < 100000; ++level)
        nested += "<L>";
    XmlDocument hostile;
    EXPECT_FALSE(hostile.LoadFromMemory(nested, L"deep"));
    EXPECT_NE(W(hostile.ParseError().reason).find(L"Excessive depth"), std::wstring::npos)
        << W(hostile.ParseError().reason);
    const auto nestedTo = [](int levels) {
        std::string text;
        for (int level = 0; level < levels; ++level)
            text += "<L>";
        for (int level = 0; level < levels; ++level)
            text += "</L>";
        return text;
    };
    // 2048 levels is the most that loads, and one more is refused. The same document is reused
    // across the loads.
    EXPECT_TRUE(hostile.LoadFromMemory(nestedTo(2048), L"limit"));
    EXPECT_FALSE(hostile.LoadFromMemory(nestedTo(2049), L"beyond"));
}

TEST(XmlDom, EntitiesReferringToOtherEntitiesAreRefused)
{
    const std::string head = "<?xml version='1.0'?><!DOCTYPE R [";
    struct Case {
        std::string declarations;
        std::string body;
        bool loads;
    } cases[] = {
        {"<!ENTITY a 'x'>", "<R>&a;</R>", true},
        {"<!ENTITY c '&#62;'>", "<R a='&c;'/>", true},
        {"<!ENTITY a 'x'><!ENTITY b '&a;&a;'>", "<R>&b;</R>", false},
        {"<!ENTITY a 'x'><!ENTITY b '&#38;a;'>", "<R a='&b;'/>", false},
        {"<!ENTITY % p '&#37;q;'>", "<R/>", false},
    };
    for (const Case& c : cases) {
        XmlDocument doc;
        EXPECT_EQ(doc.LoadFromMemory(head + c.declarations + "]>" + c.body, L"m"), c.loads) << c.declarations;
        if (!c.loads) {
            EXPECT_NE(W(doc.ParseError().reason).find(L"refers to other entities"), std::wstring::npos)
                << W(doc.ParseError().reason);
            // A refused load leaves no document element.
            EXPECT_TRUE(doc.DocumentElement().IsNull());
        }
    }
}

TEST(XmlDom, ParseErrorQuotesAWindowOfALongLine)
{
    // A saved project is one line; the report quotes 80 characters either side.
    const std::string before(100000, 'x');
    const std::string after(100000, 'y');
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadFromMemory("<R><A>" + before + "</B>" + after + "</A></R>", L"m"));
    const XmlParseError& e = doc.ParseError();
    EXPECT_EQ(e.line, 1);
    const std::wstring text = W(e.srcText);
    // An ellipsis at each end, with 80 characters on either side of the error between them.
    EXPECT_EQ(text.size(), 1 + 160 + 1u) << e.srcText;
    EXPECT_EQ(text.front(), L'\u2026');
    EXPECT_EQ(text.back(), L'\u2026');
    const size_t column = static_cast<size_t>(e.linePos);
    // linePos is 1-based, so the 80 characters just before the error start at index column - 81.
    EXPECT_EQ(text.substr(1, 80), CString::FromUtf8(("<R><A>" + before + "</B>").substr(column - 81, 80)).str());
    EXPECT_EQ(e.filePos, e.linePos - 1);

    // Near the start of the line nothing is cut there.
    EXPECT_FALSE(doc.LoadFromMemory("<R></B>" + after + "</R>", L"m"));
    // "<R></B>" is 7 characters, so with linePos 8 the window holds all of them, then 80
    // characters of 'y', then an ellipsis. Nothing is cut at the start.
    EXPECT_EQ(W(doc.ParseError().srcText), L"<R></B>" + std::wstring(doc.ParseError().linePos + 80 - 8, L'y') + L"\u2026");
}

TEST_F(XmlDomFiles, SaveKeepsPermissionsAndWritesThroughLinks)
{
    XmlDocument doc;
    BuildSmall(doc, L"new");
    const std::string saved = doc.SaveToString();

    Write("private.xml", "old");
    fs::permissions(Dir() / "private.xml", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(doc.Save(PathOf("private.xml")));
    EXPECT_EQ(Read("private.xml"), saved);
    // The replaced file keeps mode 0600 and does not get the process's default mode.
    EXPECT_EQ(fs::status(Dir() / "private.xml").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A relative link from another folder, a dangling one, and a chain.
    fs::create_directories(Dir() / "real");
    fs::create_directories(Dir() / "links");
    Write("real/project.xml", "old");
    fs::create_symlink("../real/project.xml", Dir() / "links" / "project.xml");
    fs::create_symlink("links/project.xml", Dir() / "chain.xml");
    // The target of this link does not exist yet. The save makes it at the place the link names.
    fs::create_symlink("real/new.xml", Dir() / "dangling.xml");
    for (const char* link : {"links/project.xml", "chain.xml", "dangling.xml"}) {
        ASSERT_TRUE(doc.Save(PathOf(link))) << link;
        // Each link stays a link. The save writes through it to the file it leads to.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Dir() / link))) << link;
    }
    EXPECT_EQ(Read("real/project.xml"), saved);
    EXPECT_EQ(Read("real/new.xml"), saved);
    // Only project.xml and new.xml are in "real": no temporary file is left there.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir() / "real"), fs::directory_iterator()), 2);

    // A loop of links names no file.
    fs::create_symlink("loop2.xml", Dir() / "loop1.xml");
    fs::create_symlink("loop1.xml", Dir() / "loop2.xml");
    // The loop has no file at its end, so the save fails and leaves the link as it was.
    EXPECT_FALSE(doc.Save(PathOf("loop1.xml")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Dir() / "loop1.xml")));
}

namespace {

// Every mode the save's temporary file had when a second thread looked at it:
// once when it appeared, then as often as it can until the save is done.
class TempFileModes {
public:
    // The non-blocking descriptor lets Watch poll without waiting. The thread starts last, once
    // inotify_ is open.
    explicit TempFileModes(const fs::path& dir) : dir_(dir), inotify_(::inotify_init1(IN_NONBLOCK))
    {
        if (inotify_ >= 0)
            ::inotify_add_watch(inotify_, dir.c_str(), IN_CREATE);
        watcher_ = std::thread([this] { Watch(); });
    }
    ~TempFileModes() { Stop(); }
    // modes_ is read only after the join, so the watcher thread has stopped writing it. Stop can
    // run a second time from the destructor, because the thread is no longer joinable and the
    // descriptor is already closed.
    std::vector<mode_t> Stop()
    {
        done_ = true;
        if (watcher_.joinable())
            watcher_.join();
        if (inotify_ >= 0)
            ::close(inotify_);
        inotify_ = -1;
        return modes_;
    }

private:
    // Busy-polls until done_: it reads whatever events are ready, then stats the newest temporary
    // name it has seen.
    void Watch()
    {
        alignas(inotify_event) char buffer[4096];
        std::string name;
        while (!done_) {
            const ssize_t n = inotify_ >= 0 ? ::read(inotify_, buffer, sizeof buffer) : -1;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Only names containing ".tmp" are taken. A later creation replaces an earlier
                // one.
                if (event->len > 0 && std::string(event->name).find(".tmp") != std::string::npos)
                    name = event->name;
                // Each event record is a fixed header followed by len bytes of name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            struct stat status {};
            // Once the temporary file is renamed over the target, stat fails and nothing more is
            // recorded.
            if (!name.empty() && ::stat((dir_ / name).c_str(), &status) == 0)
                modes_.push_back(status.st_mode & 07777);
        }
    }

    fs::path dir_;
    int inotify_;
    std::atomic<bool> done_{false};
    std::vector<mode_t> modes_;
    std::thread watcher_;
};

} // namespace

TEST_F(XmlDomFiles, TheTemporaryFileIsPrivateUntilItTakesTheTargetsMode)
{
    // Large enough that writing it takes a while.
    XmlDocument doc;
    XmlNode root = BuildSmall(doc, L"v").Parent();
    for (int i = 0; i < 20000; ++i)
        root.AppendChild(doc.CreateElement(L"Member")).SetText(L"some text to write");
    // 0604 gives others read access without group access, so the final mode cannot come from a
    // mask.
    for (const mode_t mode : {mode_t{0640}, mode_t{0604}}) {
        Write("project.xml", "old");
        ::chmod((Dir() / "project.xml").c_str(), mode);
        TempFileModes watch(Dir());
        ASSERT_TRUE(doc.Save(PathOf("project.xml")));
        const std::vector<mode_t> seen = watch.Stop();
        ASSERT_FALSE(seen.empty());
        // The temporary file is only ever seen at 0600 or at the target's mode.
        for (mode_t m : seen)
            EXPECT_TRUE(m == 0600 || m == mode) << std::oct << m;
        // Its first mode is 0600, so the file was private from the moment it appeared.
        EXPECT_EQ(seen.front(), 0600u) << std::oct << seen.front();
        struct stat status {};
        ASSERT_EQ(::stat((Dir() / "project.xml").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << status.st_mode;
    }

    // A new file gets what the process's mask leaves of 0666.
    const mode_t mask = ::umask(027);
    // With a mask of 027, a new file gets 0666 & ~027, which is 0640: read and write for the
    // owner, read for the group.
    ASSERT_TRUE(doc.Save(PathOf("new.xml")));
    ::umask(mask);
    EXPECT_EQ(fs::status(Dir() / "new.xml").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(XmlDomFiles, ARefusedSaveKeepsTheFileAndSaysWhy)
{
    XmlDocument doc;
    BuildSmall(doc, L"new");
    Write("locked.xml", "old");
    fs::permissions(Dir() / "locked.xml", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    CString failure;
    EXPECT_FALSE(doc.Save(PathOf("locked.xml"), &failure));
    // A target without write permission fails with this message, and its old content stays.
    EXPECT_EQ(W(failure), L"The file is read-only.");
    EXPECT_EQ(Read("locked.xml"), "old");

    // Deeper than a load takes: refused; as deep as it takes: saved and loaded.
    XmlDocument deep;
    XmlNode bottom = deep.AppendChild(deep.CreateElement(L"L"));
    // XmlMaxElementDepth levels, counting the top element: exactly as deep as a load takes.
    for (int level = 1; level < XmlMaxElementDepth; ++level)
        bottom = bottom.AppendChild(deep.CreateElement(L"L"));
    ASSERT_TRUE(deep.Save(PathOf("deep.xml"), &failure)) << failure;
    XmlDocument back;
    EXPECT_TRUE(back.Load(PathOf("deep.xml"))) << W(back.ParseError().reason);
    bottom.AppendChild(deep.CreateElement(L"L"));
    // One level more is refused before the file is replaced.
    EXPECT_FALSE(deep.Save(PathOf("deep.xml"), &failure));
    EXPECT_NE(W(failure).find(L"nested more than 2048 deep"), std::wstring::npos) << failure;
    // The earlier file still loads, so the refused save did not touch it.
    EXPECT_TRUE(back.Load(PathOf("deep.xml"))) << W(back.ParseError().reason);
    // Only locked.xml and deep.xml: no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir()), fs::directory_iterator()), 2);
}

// A device or a FIFO (or a link to one) in the file's place stays as it is.
TEST_F(XmlDomFiles, ASaveOntoAFileThatIsNoRegularFileLeavesItAndSaysWhy)
{
    XmlDocument doc;
    BuildSmall(doc, L"new");
    const std::vector<std::string> specials = testsupport::MakeSpecialFiles(Dir());
    ASSERT_GE(specials.size(), 4u);
    for (const std::string& name : specials) {
        SCOPED_TRACE(name);
        // Identity is taken before and after, to show the save left the special file untouched.
        const std::string before = testsupport::Identity(Dir() / name);
        CString failure;
        EXPECT_FALSE(doc.Save(PathOf(name), &failure));
        EXPECT_EQ(W(failure), L"The path names no regular file.");
        EXPECT_EQ(testsupport::Identity(Dir() / name), before);
    }
    // No file was added beside the special files.
    EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(Dir()), fs::directory_iterator())),
              specials.size());
}

// The path of a project file is this machine's: a backslash is part of a name.
TEST_F(XmlDomFiles, ABackslashInAFileNameIsNoSeparator)
{
    fs::create_directory(Dir() / "we");
    Write("we/ird.xml", "<R>decoy</R>");
    XmlDocument doc;
    BuildSmall(doc, L"weird");
    // The name is one file in Dir() with a backslash in it, not the file "ird.xml" inside "we".
    ASSERT_TRUE(doc.Save(PathOf("we\\ird.xml")));
    EXPECT_EQ(Read("we\\ird.xml"), doc.SaveToString());
    // The decoy under "we/" is untouched.
    EXPECT_EQ(Read("we/ird.xml"), "<R>decoy</R>");
    XmlDocument back;
    ASSERT_TRUE(back.Load(PathOf("we\\ird.xml"))) << W(back.ParseError().reason);
    EXPECT_EQ(back.SaveToString(), doc.SaveToString());
    XmlReadOnlyDocument tree;
    ASSERT_TRUE(tree.Load(PathOf("we\\ird.xml"))) << W(tree.ParseError().reason);
    EXPECT_EQ(W(tree.DocumentElement().NodeName()), W(doc.DocumentElement().NodeName()));
}

// Beyond a file-size limit the save fails with its reason, as on a full disk,
// once the tool ignores the signal that would end it.
TEST_F(XmlDomFiles, ASaveBeyondTheFileSizeLimitIsAFailedSave)
{
    XmlDocument doc;
    XmlNode root = BuildSmall(doc, L"v").Parent();
    // 2000 members make the document larger than the 4096-byte limit set below.
    for (int i = 0; i < 2000; ++i)
        root.AppendChild(doc.CreateElement(L"Member")).SetText(L"some text to write");
    Write("project.xml", "old");
    // The limit and the ignored signal stay in the child process, so this process can go on
    // writing files.
    const testsupport::ChildResult result = testsupport::RunInChild([&] {
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, and that would end the child. Once it is ignored,
        // the write fails with EFBIG instead.
        pellacor::IgnoreFileSizeSignal();
        const rlimit limit{4096, 4096};
        CString failure;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && !doc.Save(PathOf("project.xml"), &failure) &&
               failure == CString::FromUtf8(std::strerror(EFBIG));
    });
    // If the child was ended by a signal, its number is printed.
    EXPECT_EQ(result.outcome, testsupport::ChildOutcome::Passed) << "signal " << result.signalNumber;
    // The old content survives, and no temporary file is left beside it.
    EXPECT_EQ(Read("project.xml"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir()), fs::directory_iterator()), 1);
}

namespace {

// Node by node, what a reader of the DOM sees.
void ExpectSameTree(XmlNode dom, XmlNode tree, const std::string& where)
{
    // Both are null or both are not. A null pair ends the recursion.
    ASSERT_EQ(static_cast<bool>(dom), static_cast<bool>(tree)) << where;
    if (!dom)
        return;
    EXPECT_EQ(dom.NodeType(), tree.NodeType()) << where;
    EXPECT_EQ(W(dom.NodeName()), W(tree.NodeName())) << where;
    EXPECT_EQ(W(dom.Text()), W(tree.Text())) << where;
    const std::vector<XmlNode> domChildren = dom.ChildNodes();
    const std::vector<XmlNode> treeChildren = tree.ChildNodes();
    ASSERT_EQ(domChildren.size(), treeChildren.size()) << where;
    // Walks the read-only children through FirstChild and NextSibling as well, checking each
    // against ChildNodes and each one's Parent.
    XmlNode treeChild = tree.FirstChild();
    for (size_t i = 0; i < domChildren.size(); ++i) {
        ASSERT_TRUE(treeChild == treeChildren[i]) << where;
        EXPECT_TRUE(treeChild.Parent() == tree) << where;
        ExpectSameTree(domChildren[i], treeChildren[i], where + "/" + std::to_string(i));
        treeChild = treeChild.NextSibling();
    }
    // The sibling chain ends exactly after the last child.
    EXPECT_FALSE(treeChild) << where;
}

void ExpectSameLoad(const std::string& bytes)
{
    XmlDocument dom;
    XmlReadOnlyDocument tree;
    // Both loads get the same url, so the url in their errors can be compared.
    const bool loaded = dom.LoadFromMemory(bytes, L"C:\\p\\x.xml");
    ASSERT_EQ(loaded, tree.LoadFromMemory(bytes, L"C:\\p\\x.xml")) << bytes;
    if (!loaded) {
        const XmlParseError& a = dom.ParseError();
        const XmlParseError& b = tree.ParseError();
        EXPECT_EQ(a.errorCode, b.errorCode) << bytes;
        EXPECT_EQ(a.filePos, b.filePos) << bytes;
        EXPECT_EQ(a.line, b.line) << bytes;
        EXPECT_EQ(a.linePos, b.linePos) << bytes;
        EXPECT_EQ(W(a.reason), W(b.reason)) << bytes;
        EXPECT_EQ(W(a.srcText), W(b.srcText)) << bytes;
        EXPECT_EQ(W(a.url), W(b.url)) << bytes;
        // A failed read-only load leaves no document element, as the DOM load does.
        EXPECT_FALSE(tree.DocumentElement()) << bytes;
        return;
    }
    const std::vector<XmlNode> domTop = dom.ChildNodes();
    const std::vector<XmlNode> treeTop = tree.ChildNodes();
    ASSERT_EQ(domTop.size(), treeTop.size()) << bytes;
    for (size_t i = 0; i < domTop.size(); ++i)
        ExpectSameTree(domTop[i], treeTop[i], bytes + " @" + std::to_string(i));
    // The document element is compared on its own too, since it is what most readers start from.
    ExpectSameTree(dom.DocumentElement(), tree.DocumentElement(), bytes);
}

} // namespace

// The read-only load gives what a reader of the DOM load sees, node by node,
// and the same parse errors.
TEST(XmlDom, ReadOnlyLoadSeesWhatTheDomLoadGives)
{
    // Both successes and failures: mixed content, CDATA next to references, namespaces, entities
    // holding elements, a tag mismatch, an unclosed root, empty and blank input, two top elements
    // and an undefined entity.
    const std::string cases[] = {
        "<?xml version='1.0' encoding='ISO-8859-1'?>\n<!-- c -->\n<Root>\n  <A> keep me </A>\n  <B>\n  </B>\n"
        "  <C>x<!--in-->y<?pi data?>z</C>\n</Root>\n<?after it?>\n",
        "<R><A>a&amp;b&#10;&#13;c</A><B/><C></C><D>\xc3\xa9</D></R>",
        "<?xml version='1.0' encoding='ISO-8859-1'?><R><A>\xe9\xff</A></R>",
        "<R><A><![CDATA[one]]><![CDATA[two]]></A><B><![CDATA[x]]>&#x4e2d;&#x6587;<![CDATA[y]]>tail</B>"
        "<C><![CDATA[p]]> <![CDATA[q]]></C><D><![CDATA[a]]>b<![CDATA[c]]></D><E><![CDATA[]]></E></R>",
        "<R>text<A>in<B>deep</B>out</A>more</R>",
        "<p:R xmlns:p='urn:x'><p:A>1</p:A><q:B>2</q:B><C xmlns='urn:y'>3</C></p:R>",
        "<!DOCTYPE R [<!ENTITY e 'entity text'><!ENTITY empty ''>]><R>a&e;b&e;<A>&empty;</A></R>",
        "<!DOCTYPE R [<!ENTITY e '<X>in</X>'>]><R>&e;&e;<A>x</A></R>",
        "<!DOCTYPE R [<!ENTITY a 'x'><!ENTITY b '&a;&a;'>]><R>&b;</R>",
        "<R a='1' b='&lt;'><A c='2'>t</A></R>",
        "<R>\r\n\t <A>\r\n</A>\r\n</R>",
        "<R>\n  <Name>abc</Nmae>\n</R>\n",
        "<R><A>x</A>",
        "",
        "   ",
        "<R/><S/>",
        "<?xml version='1.0' encoding='ISO-8859-1'?>\r\n<R>\r\n\xe9<b></R>",
        "<R>&undefined;</R>",
        "<R><A>1</A></R><!-- after -->",
    };
    for (const std::string& bytes : cases)
        ExpectSameLoad(bytes);

    // 3000 levels is past the depth limit, so both loads must fail with the same error.
    std::string deep;
    for (int i = 0; i < 3000; ++i)
        deep += "<D>";
    ExpectSameLoad(deep);
    std::string seed;
    // The seed files are read from the source tree. seed is reassigned for each file.
    for (const char* name : {"project.xml", "entities.xml"}) {
        std::ifstream in(testsupport::SourceRoot() / "tests" / "fuzz" / "seeds" / name, std::ios::binary);
        seed.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ExpectSameLoad(seed);
    }
    std::ifstream sample(testsupport::SourceRoot() / "examples" / "Sample.xml", std::ios::binary);
    ExpectSameLoad(std::string(std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()));
}

// A read-only node takes no change.
TEST(XmlDom, ReadOnlyNodesRefuseChanges)
{
    XmlReadOnlyDocument tree;
    ASSERT_TRUE(tree.LoadFromMemory("<R><A>t</A></R>", L"m"));
    XmlNode a = tree.DocumentElement().FirstChild();
    // The changes are ignored: the attribute is not added and the text stays "t".
    a.SetText(L"changed");
    a.SetAttribute(L"x", L"1");
    EXPECT_FALSE(a.HasAttribute(L"x"));
    EXPECT_FALSE(tree.DocumentElement().AppendChild(a));
    EXPECT_EQ(W(a.Text()), L"t");
    // A read-only node has no underlying raw node.
    EXPECT_EQ(a.raw(), nullptr);
}
