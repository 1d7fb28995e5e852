/*
 * Tests CXmlBaseElement, which writes a BaseInfo node. The tests cover the code-to-text helpers,
 * the escaping of line breaks in descriptions, the XML round trip, and how reading clears the
 * element and raises the global element counter. RecordingElement counts Clear calls, and
 * ChildText reads a child's stored text so tests can see the file's own form.
 */
#include "model/ElementId.h"
#include "model/XmlBaseElement.h"

#include "ElementXmlTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A plain base element with a Clear that shows when the reader resets it.
class RecordingElement : public CXmlBaseElement {
public:
    // Counts calls and sets a marker name, so a test can see that BuildFromXml calls Clear once
    // before reading, and which fields were left as Clear set them.
    void Clear() override
    {
        ++clears;
        SetName(L"cleared");
    }
    int clears = 0;
};

// Returns the child text as the XML parser gives it, without line-break unescaping; the
// DescriptionEscapes test relies on that.
zqString ChildText(XmlNode node, const wchar_t* name)
{
    zqString text;
    CXmlSerializable::GetChildNode(node, name, text);
    return text;
}

}  // namespace

TEST(XmlBaseElement, CodeSetTextsAndFallbacks)
{
    struct Case {
        // Each case names one code-to-text function. Codes outside that function's range, negative
        // ones included, give that function's own fallback text.
        zqString (*text)(int);
        int code;
        const wchar_t* expected;
    } cases[] = {
        {GetDataTypeStr, 1, L"Long"},
        {GetDataTypeStr, 4, L"Date"},
        {GetDataTypeStr, 5, L"Class"},
        {GetDataTypeStr, 6, L"Boolean"},
        {GetDataTypeStr, 0, L"UnknownDataType"},
        {GetDataTypeStr, 7, L"UnknownDataType"},
        {GetCardinalityStr, 0, L"Single Instance"},
        {GetCardinalityStr, 2, L"Map"},
        {GetCardinalityStr, -1, L"UnknownCardinality"},
        {GetValidationModeStr, 2, L"Static Enum"},
        {GetValidationModeStr, 3, L"Dynamic Enum"},
        {GetValidationModeStr, 4, L"Unknown Validation Mode"},
        {GetRenderingModeStr, 1, L"Flat List"},
        {GetRenderingModeStr, 4, L"Custom Dialog"},
        {GetRenderingModeStr, 5, L"Unknown Rendering Mode"},
        {GetLongDisplayModeStr, 2, L"Hexadecimal"},
        {GetLongDisplayModeStr, 4, L"Smart"},
        {GetLongDisplayModeStr, 5, L"Unknown Display Mode"},
        {GetStringDisplayModeStr, 1, L"Generic string"},
        {GetStringDisplayModeStr, 2, L"Unknown Display Mode"},
        {GetDoubleDisplayModeStr, 1, L"Generic number"},
        {GetDoubleDisplayModeStr, -3, L"Unknown Display Mode"},
        {GetBooleanDisplayModeStr, 0, L"None"},
        {GetBooleanDisplayModeStr, 1, L"Checkbox"},
        {GetBooleanDisplayModeStr, 2, L"Unknown Display Mode"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text(c.code), c.expected) << c.code << " " << zqString(c.expected).ToUtf8();
    EXPECT_EQ(GetBaseInfoNodeName(), L"BaseInfo");
}

TEST(XmlBaseElement, NewLineEscapesKeepTheirPairing)
{
    CXmlBaseElement element;
    // A carriage return is escaped as &#10; and a line feed as &#13;, the reverse of their
    // character codes, and unescaping undoes exactly that pairing. An ampersand that is not part
    // of such an escape is left alone, and empty text stays empty.
    struct Case {
        const wchar_t* plain;
        const wchar_t* escaped;
    } cases[] = {
        {L"one\r\ntwo", L"one&#10;&#13;two"},
        {L"\n\r", L"&#13;&#10;"},
        {L"no breaks & more", L"no breaks & more"},
        {L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(element.EscapeNewLines(c.plain), c.escaped);
        EXPECT_EQ(element.UnescapeNewLines(c.escaped), c.plain);
    }
    // Text the user typed is unescaped as well.
    EXPECT_EQ(element.UnescapeNewLines(L"a&#13;b"), L"a\nb");
}

TEST(XmlBaseElement, BaseInfoRoundTripThroughFile)
{
    // The cases cover a two-line description, an empty one, a hand-typed escape, markup characters
    // in the name, and the out-of-range data types 0 and 7, which are written with the fallback
    // text.
    struct Case {
        const wchar_t* name;
        const wchar_t* description;
        int dataType;
        const wchar_t* id;
        const char* dataTypeStr;
    } cases[] = {
        {L"Speed", L"first line\r\nsecond line", 1, L"Member_3", "<DataTypeStr>Long</DataTypeStr>"},
        {L"Root", L"", 5, L"Class_0", "<DataTypeStr>Class</DataTypeStr>"},
        {L"Odd", L"typed &#13; by hand", 0, L"Member_1", "<DataTypeStr>UnknownDataType</DataTypeStr>"},
        {L"<Odd & \"quoted\">", L"x", 7, L"Member_2", "<DataTypeStr>UnknownDataType</DataTypeStr>"},
    };
    for (const auto& c : cases) {
        CXmlBaseElement written;
        written.SetName(c.name);
        written.SetDescription(c.description);
        written.SetDataType(c.dataType);
        written.SetId(c.id);
        ReloadedElement file = SaveAndReload(written);

        ASSERT_TRUE(file.Root());
        EXPECT_EQ(file.Root().NodeName(), L"BaseInfo");
        // The writer also stores DataTypeStr, the text for the data type code; the reader test
        // below shows it is not read back.
        EXPECT_TRUE(file.FileHolds(c.dataTypeStr)) << file.fileText;

        CXmlBaseElement read;
        read.BuildFromXml(file.Root());
        EXPECT_EQ(read.GetName(), c.name);
        EXPECT_EQ(read.GetDataType(), c.dataType);
        EXPECT_EQ(read.GetId(), c.id);
        // A typed "&#13;" cannot be told from a stored line feed.
        zqString expected(c.description);
        expected.Replace(L"&#13;", L"\n");
        EXPECT_EQ(read.GetDescription(), expected);
    }
}

TEST(XmlBaseElement, DescriptionEscapesAreStoredAsCharacterEntities)
{
    CXmlBaseElement element;
    element.SetDescription(L"a\r\nb");
    ReloadedElement file = SaveAndReload(element);
    // The escaped description is stored as text, so the XML writer escapes its ampersands again.
    // One level of XML parsing therefore gives the line-break escape back, not the line break.
    EXPECT_TRUE(file.FileHolds("<Description>a&amp;#10;&amp;#13;b</Description>")) << file.fileText;
    EXPECT_EQ(ChildText(file.Root(), L"Description"), L"a&#10;&#13;b");
}

TEST(XmlBaseElement, ChildOrderAndPathCarriedThrough)
{
    // A Path read from a file is carried through and written last, after Id. The other fields are
    // written even though the source holds none of them.
    auto document = ParseXml("<BaseInfo><Path>C:\\x</Path><Id>Member_1</Id></BaseInfo>");
    CXmlBaseElement element;
    element.BuildFromXml(document->DocumentElement());
    ReloadedElement file = SaveAndReload(element);
    std::vector<CString> names;
    for (XmlNode child : file.Root().ChildNodes())
        names.push_back(child.NodeName());
    EXPECT_EQ(names, (std::vector<CString>{L"Name", L"Description", L"DataType", L"DataTypeStr", L"Id", L"Path"}));
    EXPECT_EQ(ChildText(file.Root(), L"Path"), L"C:\\x");
}

TEST(XmlBaseElement, ReaderClearsThenReadsAndRaisesCounter)
{
    // Field names match ignoring case; "DataTypeStr" is never read; a missing
    // child keeps what Clear left, a non-numeric one gives 0.
    auto document = ParseXml(
        "<BaseInfo><NAME>Speed</NAME><DataTypeStr>Class</DataTypeStr><DataType>abc</DataType>"
        "<id>Member_41</id></BaseInfo>");
    // Starting from zero shows the counter after reading is the Id's number plus one: Member_41
    // gives 42.
    ResetElementCounter();
    RecordingElement element;
    // Set to 3 so the 0 read from the text abc shows that the bad number was parsed, not skipped.
    element.SetDataType(3);
    element.BuildFromXml(document->DocumentElement());
    EXPECT_EQ(element.clears, 1);
    EXPECT_EQ(element.GetName(), L"Speed");
    EXPECT_EQ(element.GetDataType(), 0);
    EXPECT_EQ(GetElementCounter(), 42);

    // Without an "Id" child the element keeps its Id, and that Id still
    // raises the counter.
    auto noId = ParseXml("<BaseInfo><Description>d</Description></BaseInfo>");
    RecordingElement kept;
    kept.SetId(L"Class_50");
    kept.BuildFromXml(noId->DocumentElement());
    EXPECT_EQ(kept.GetId(), L"Class_50");
    EXPECT_EQ(kept.GetName(), L"cleared");
    EXPECT_EQ(kept.GetDescription(), L"d");
    EXPECT_EQ(GetElementCounter(), 51);
    // Reset so later tests start from a known counter.
    ResetElementCounter();
}
