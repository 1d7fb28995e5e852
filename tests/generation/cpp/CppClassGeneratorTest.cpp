/*
 * Tests the C++ class generator, and the array and map generators for parameter names. Each test
 * builds classes and members under the project root and generates one class into a temporary
 * folder with the prefix Cfg. It then compares whole texts with expected files, or the source text
 * between two fixed markers. Expected texts use plain line feeds, so generated text is first
 * checked for CR LF line ends and then converted. The static registries of generated files are
 * emptied around every test. Table tests add their class in each pass and remove it afterwards, so
 * names never collide.
 */
#include "generation/cpp/CppClassGenerator.h"

#include "generation/ClassModelTestSupport.h"
#include "generation/cpp/AssemblyTestSupport.h"
#include "generation/cpp/CppClassArrayGenerator.h"
#include "generation/cpp/CppClassMapGenerator.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testsupport::ReadExpected;
using assembly_test::WithoutStamp;

using classtest::Attach;
using classtest::AttachMember;
using classtest::MakeStaticEnum;

// Expected texts are kept with plain line feeds; every generated line must
// end in CR LF.
std::wstring ToLineFeeds(const std::wstring& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR is dropped only when a LF follows it. A lone CR survives and makes the comparison
        // fail.
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            continue;
        out += text[i];
    }
    return out;
}

bool AllLinesEndInCrLf(const std::wstring& text)
{
    // Every LF must follow a CR and every CR must precede a LF. A text that is not empty must also
    // end in CR LF, so "a\r\nb" fails for its unterminated last line.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            return false;
        if (text[i] == L'\r' && (i + 1 == text.size() || text[i + 1] != L'\n'))
            return false;
    }
    return text.empty() || text.ends_with(L"\r\n");
}

// The lines between two markers of a text, without the markers.
std::wstring Between(const std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    // A missing marker gives a text naming it instead of a position, so the equality check fails
    // with a readable message rather than a bad substring.
    size_t begin = text.find(from);
    if (begin == std::wstring::npos)
        return L"<no " + from + L">";
    begin += from.size();
    // The end marker is searched for only after the start marker, so any earlier occurrence of it
    // is ignored.
    size_t end = text.find(to, begin);
    if (end == std::wstring::npos)
        return L"<no " + to + L">";
    return text.substr(begin, end - begin);
}

class CppClassGeneratorTest : public ::testing::Test {
public:
    CppClassGeneratorTest()
    {
        cpp_ = project_.GetProjectSettings()->GetProjectSettings_Cpp();
        cpp_->SetClassPrefix(L"Cfg");
        // Generation targets a temporary folder, which the tests inspect for the files written
        // there.
        cpp_->SetGenerationPath(CString::FromUtf8(temp_.Path().string()));
        root_ = project_.GetRootClass();
        // The registries are static. Clearing them in both constructor and destructor keeps one
        // test's entries out of another's checks.
        CCppBaseGenerator::GeneratedHeaderFiles.clear();
        CCppBaseGenerator::GeneratedSourceFiles.clear();
    }
    ~CppClassGeneratorTest() override
    {
        CCppBaseGenerator::GeneratedHeaderFiles.clear();
        CCppBaseGenerator::GeneratedSourceFiles.clear();
    }

    // containerNode matters for arrays and maps. It decides whether the owner reads the container
    // as a named child node or builds it from its own node, as the persistence table shows.
    CXmlClassInfo* AddClass(CXmlClassInfo* parent, const wchar_t* name, int cardinality = enCardinality_SingleInstance,
                            bool containerNode = true)
    {
        return classtest::AttachClass(parent, name, cardinality, containerNode);
    }

    void Generate(CCppClassGenerator& gen, CXmlClassInfo* classElement)
    {
        // Root alone is the ancestor path of each class generated here.
        gen.SetClass(classElement, {root_});
        gen.SetProject(&project_);
        gen.Generate();
    }

    testsupport::TempFolder temp_{"classgen"};
    CXmlProject project_;
    CXmlProjectSettings_Cpp* cpp_ = nullptr;
    CXmlClassInfo* root_ = nullptr;
};

// Every element kind in one class: nested single, array and map classes (with
// and without container node), one inheriting another's definition and one
// inheriting a class that does not exist, enumerated String and Long members,
// a smart long, a string, a boolean, a long kept as text node and a double
// kept as CDATA.
TEST_F(CppClassGeneratorTest, ClassWithEveryElementKind)
{
    CXmlClassInfo* peer = AddClass(root_, L"Peer");
    CXmlClassInfo* server = AddClass(root_, L"Server");
    AddClass(server, L"Account", enCardinality_Array, true);
    CXmlClassInfo* backup = AddClass(server, L"Backup");
    backup->SetDefinitionInheritance(true);
    backup->SetInheritClassId(peer->GetId());
    AddClass(server, L"Channel", enCardinality_Map, false);
    AttachMember(server, enDataType_Boolean, L"Enabled", enPersistanceMode_None);
    AttachMember(server, enDataType_String, L"Host", enPersistanceMode_Attribute);
    // Kind is an enumeration with no items at all.
    MakeStaticEnum(AttachMember(server, enDataType_Long, L"Kind", enPersistanceMode_None), {});
    CXmlMemberInfo* level = AttachMember(server, enDataType_Long, L"Level", enPersistanceMode_CData);
    MakeStaticEnum(level, {{L"Low", 0, L"0x10"}, {L"High", 5, L"20"}});
    // An enumerated smart long is an enumerated member: no hex flag.
    level->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Smart);
    CXmlClassInfo* lost = AddClass(server, L"Lost");
    lost->SetDefinitionInheritance(true);
    lost->SetInheritClassId(L"Class_9999");
    AttachMember(server, enDataType_Long, L"Mask", enPersistanceMode_ChildNode)
        ->GetMemberGui_Long()
        ->SetDisplayMode(enLongDisplayMode_Smart);
    MakeStaticEnum(AttachMember(server, enDataType_String, L"Mode", enPersistanceMode_ChildNode),
                   {{L"Fast", 1, L"f"}, {L"Very slow.x", 2, L"s\"\\"}});
    AttachMember(server, enDataType_Long, L"Port", enPersistanceMode_TextNode);
    AttachMember(server, enDataType_Double, L"Ratio", enPersistanceMode_CData)->SetDecimalPlaces(3);

    CCppClassGenerator gen;
    Generate(gen, server);

    const std::wstring header = gen.GetHeaderText().str();
    const std::wstring source = gen.GetSourceText().str();
    // ToLineFeeds leaves a lone LF as it is, so only this check catches a line missing its CR.
    EXPECT_TRUE(AllLinesEndInCrLf(header));
    EXPECT_TRUE(AllLinesEndInCrLf(source));
    EXPECT_EQ(ToLineFeeds(WithoutStamp(header)), ReadExpected("CfgServer.h.txt"));
    EXPECT_EQ(ToLineFeeds(WithoutStamp(source)), ReadExpected("CfgServer.cpp.txt"));
    // What cannot be resolved leaves no trace.
    EXPECT_EQ(header.find(L"Lost"), std::wstring::npos);
    EXPECT_EQ(source.find(L"Lost"), std::wstring::npos);
}

TEST_F(CppClassGeneratorTest, ClassWithoutMembers)
{
    CXmlClassInfo* empty = AddClass(root_, L"Empty");
    CCppClassGenerator gen;
    Generate(gen, empty);
    EXPECT_EQ(ToLineFeeds(WithoutStamp(gen.GetHeaderText().str())), ReadExpected("CfgEmpty.h.txt"));
    EXPECT_EQ(ToLineFeeds(WithoutStamp(gen.GetSourceText().str())), ReadExpected("CfgEmpty.cpp.txt"));
}

TEST_F(CppClassGeneratorTest, WritesAndRegistersBothFiles)
{
    CXmlClassInfo* server = AddClass(root_, L"Server");
    // Both target folders exist, so the generator can write its files.
    fs::create_directories(temp_.Path() / "Cfg" / "include");
    fs::create_directories(temp_.Path() / "Cfg" / "src");

    CCppClassGenerator gen;
    Generate(gen, server);

    zqString folder = cpp_->GetGenerationPath() + L"\\Cfg\\";
    // The registry key is the bare file name. The value is the full path under the generation
    // path, the prefix folder and include or src.
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles[L"CfgServer.h"].str(), (folder + L"include\\CfgServer.h").str());
    EXPECT_EQ(CCppBaseGenerator::GeneratedSourceFiles[L"CfgServer.cpp"].str(), (folder + L"src\\CfgServer.cpp").str());
    const std::pair<fs::path, const zqString*> files[] = {
        {temp_.Path() / "Cfg" / "include" / "CfgServer.h", &gen.GetHeaderText()},
        {temp_.Path() / "Cfg" / "src" / "CfgServer.cpp", &gen.GetSourceText()},
    };
    for (const auto& [path, text] : files) {
        // The files on disk hold the generated text as UTF-8 bytes.
        EXPECT_EQ(testsupport::ReadBytes(path), text->ToUtf8()) << path;
    }
}

TEST_F(CppClassGeneratorTest, RegistersFilesThatCannotBeWritten)
{
    CXmlClassInfo* server = AddClass(root_, L"Server"); // no include or src folder
    CCppClassGenerator gen;
    Generate(gen, server);
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles.count(L"CfgServer.h"), 1u);
    EXPECT_EQ(CCppBaseGenerator::GeneratedSourceFiles.count(L"CfgServer.cpp"), 1u);
    // Both files are registered even though neither folder exists, and generation creates no
    // folder.
    EXPECT_FALSE(fs::exists(temp_.Path() / "Cfg"));
}

// A map's Double key is written as the text of the key rule, which reads back
// to exactly the key (2.6 and 3.4 under no decimals stay two keys); any other
// Double, and a Double named by the sort key of a class that is no map, with
// the member's decimals.
TEST_F(CppClassGeneratorTest, MapDoubleKeyIsWrittenAsATextThatReadsBackExactly)
{
    const struct {
        int cardinality;
        int persistanceMode;
        const wchar_t* writing;
    } cases[] = {
        {enCardinality_Map, 1, L"    AppendMemberNode(_T(\"Limit\"), zqString::FromDouble(limit_, 0), newElement, xmlDoc);\n"},
        {enCardinality_Map, 2,
         L"    AppendAttributeNode(_T(\"Limit\"), zqString::FromDouble(limit_, 0), newElement, xmlDoc);\n"},
        {enCardinality_Map, 3, L"    AppendTextNode(zqString::FromDouble(limit_, 0), newElement, xmlDoc);\n"},
        {enCardinality_Map, 4, L"    AppendCDATAMemberNode(zqString::FromDouble(limit_, 0), newElement, xmlDoc);\n"},
        {enCardinality_Array, 1, L"    AppendMemberNode(_T(\"Limit\"), limit_, 0, newElement, xmlDoc);\n"},
    };
    for (const auto& c : cases) {
        // Reading is added afresh in each pass and removed at its end, so each pass generates the
        // only class of that name.
        CXmlClassInfo* reading = AddClass(root_, L"Reading", c.cardinality);
        // The sort key names Limit in both cardinalities, but only the map treats it as a key.
        reading->GetCardinality()->SetMapSortKey(L"Limit");
        AttachMember(reading, enDataType_Double, L"Limit", c.persistanceMode)->SetDecimalPlaces(0);
        // Other is never the key and is written with its own decimals, 0, in every case.
        AttachMember(reading, enDataType_Double, L"Other", enPersistanceMode_ChildNode)->SetDecimalPlaces(0);
        CCppClassGenerator gen;
        Generate(gen, reading);
        const std::wstring source = ToLineFeeds(gen.GetSourceText().str());
        // These markers enclose the lines that write the members.
        EXPECT_EQ(Between(source, L"return false;\n\n", L"\n    if (parentElement)"),
                  std::wstring(c.writing) + L"    AppendMemberNode(_T(\"Other\"), other_, 0, newElement, xmlDoc);\n")
            << c.cardinality << " " << c.persistanceMode;
        root_->RemoveElementById(reading->GetId());
    }
}

// How one element is read and written, by kind and persistence mode.
struct PersistenceCase {
    const char* what;
    int dataType;
    int persistanceMode;
    int variant; // see MakeElement
    // Expected lines between SetDefaults() and return true; empty when the element is not read.
    std::wstring reading;
    // Expected lines between return false and if (parentElement); empty when the element is not
    // written.
    const wchar_t* writing;
};

// Plain, Smart and Enumerated shape a member; the remaining values index the cardinality table for
// nested classes.
enum Variant { Plain, Smart, Enumerated, SingleClass, ArrayWithNode, ArrayWithoutNode, MapWithNode, MapWithoutNode };

// How the enumerated member Item (one item, A) is read by call into number:
// only a number that names the item is taken.
std::wstring EnumeratedReading(const std::wstring& call)
{
    // The text is read into a local number, and the member is set only inside a case of the
    // switch. A number naming no item leaves the member at its default.
    return L"    {\n"
           L"        long number;\n"
           L"\n"
           L"        if (" + call + L") {\n"
           L"            switch (number) {\n"
           L"            case enItem_A:\n"
           L"                item_ = (enItem)number;\n"
           L"                break;\n"
           L"            }\n"
           L"        }\n"
           L"    }\n";
}

TEST_F(CppClassGeneratorTest, PersistenceByKindAndMode)
{
    // Modes here, as the lines show: 1 child node, 2 attribute, 3 text node, 4 CDATA. 0 and 7
    // write and read nothing. A Double adds its 3 decimals. A smart long goes through tmp and
    // keeps its hex flag only as a child or attribute; as text or CDATA it is handled like a plain
    // long. A nested class or container with its own node is read by name, one without is built
    // from the owner's node, and every nested class is written by AppendToDOMDocument.
    const PersistenceCase cases[] = {
        {"long, none", enDataType_Long, 0, Plain, L"", L""},
        {"long, unknown mode", enDataType_Long, 7, Plain, L"", L""},
        {"long, child", enDataType_Long, 1, Plain, L"    ExtractMemberNode(node, _T(\"Item\"), item_);\n",
         L"    AppendMemberNode(_T(\"Item\"), item_, newElement, xmlDoc);\n"},
        {"string, attribute", enDataType_String, 2, Plain, L"    ExtractAttributeNode(node, _T(\"Item\"), item_);\n",
         L"    AppendAttributeNode(_T(\"Item\"), item_, newElement, xmlDoc);\n"},
        {"bool, text", enDataType_Boolean, 3, Plain, L"    ExtractTextNode(node, item_);\n",
         L"    AppendTextNode(item_, newElement, xmlDoc);\n"},
        {"string, cdata", enDataType_String, 4, Plain, L"    ExtractCDATAMemberNode(node, item_);\n",
         L"    AppendCDATAMemberNode(item_, newElement, xmlDoc);\n"},
        {"double, child", enDataType_Double, 1, Plain, L"    ExtractMemberNode(node, _T(\"Item\"), item_);\n",
         L"    AppendMemberNode(_T(\"Item\"), item_, 3, newElement, xmlDoc);\n"},
        {"double, attribute", enDataType_Double, 2, Plain, L"    ExtractAttributeNode(node, _T(\"Item\"), item_);\n",
         L"    AppendAttributeNode(_T(\"Item\"), item_, 3, newElement, xmlDoc);\n"},
        {"double, text", enDataType_Double, 3, Plain, L"    ExtractTextNode(node, item_);\n",
         L"    AppendTextNode(item_, 3, newElement, xmlDoc);\n"},
        {"double, cdata", enDataType_Double, 4, Plain, L"    ExtractCDATAMemberNode(node, item_);\n",
         L"    AppendCDATAMemberNode(item_, 3, newElement, xmlDoc);\n"},
        {"double, none", enDataType_Double, 0, Plain, L"", L""},
        {"smart long, child", enDataType_Long, 1, Smart,
         L"    if (ExtractMemberNode(node, _T(\"Item\"), tmp) && ParseValue(tmp, item_))\n"
         L"        __hexDisplay_Item_ = tmp.IsHexadecimalNumber();\n",
         L"    if (__hexDisplay_Item_)\n"
         L"        tmp.Format(_T(\"0x%X\"), item_);\n"
         L"    else\n"
         L"        tmp.Format(_T(\"%d\"), item_);\n"
         L"    AppendMemberNode(_T(\"Item\"), tmp, newElement, xmlDoc);\n"},
        {"smart long, attribute", enDataType_Long, 2, Smart,
         L"    if (ExtractAttributeNode(node, _T(\"Item\"), tmp) && ParseValue(tmp, item_))\n"
         L"        __hexDisplay_Item_ = tmp.IsHexadecimalNumber();\n",
         L"    if (__hexDisplay_Item_)\n"
         L"        tmp.Format(_T(\"0x%X\"), item_);\n"
         L"    else\n"
         L"        tmp.Format(_T(\"%d\"), item_);\n"
         L"    AppendAttributeNode(_T(\"Item\"), tmp, newElement, xmlDoc);\n"},
        {"smart long, text", enDataType_Long, 3, Smart, L"    ExtractTextNode(node, item_);\n",
         L"    AppendTextNode(item_, newElement, xmlDoc);\n"},
        {"smart long, cdata", enDataType_Long, 4, Smart, L"    ExtractCDATAMemberNode(node, item_);\n",
         L"    AppendCDATAMemberNode(item_, newElement, xmlDoc);\n"},
        {"enumerated long, child", enDataType_Long, 1, Enumerated,
         EnumeratedReading(L"ExtractMemberNode(node, _T(\"Item\"), number)"),
         L"    AppendMemberNode(_T(\"Item\"), item_, newElement, xmlDoc);\n"},
        {"enumerated long, attribute", enDataType_Long, 2, Enumerated,
         EnumeratedReading(L"ExtractAttributeNode(node, _T(\"Item\"), number)"),
         L"    AppendAttributeNode(_T(\"Item\"), item_, newElement, xmlDoc);\n"},
        {"enumerated long, text", enDataType_Long, 3, Enumerated,
         EnumeratedReading(L"ExtractTextNode(node, number)"),
         L"    AppendTextNode(item_, newElement, xmlDoc);\n"},
        {"enumerated long, cdata", enDataType_Long, 4, Enumerated,
         EnumeratedReading(L"ExtractCDATAMemberNode(node, number)"),
         L"    AppendCDATAMemberNode(item_, newElement, xmlDoc);\n"},
        {"enumerated double, attribute", enDataType_Double, 2, Enumerated,
         EnumeratedReading(L"ExtractAttributeNode(node, _T(\"Item\"), number)"),
         L"    AppendAttributeNode(_T(\"Item\"), item_, 3, newElement, xmlDoc);\n"},
        {"single class", enDataType_Class, 0, SingleClass, L"    ExtractMemberNode(node, _T(\"Item\"), item_);\n",
         L"    item_.AppendToDOMDocument(xmlDoc, newElement);\n"},
        {"array with node", enDataType_Class, 0, ArrayWithNode,
         L"    ExtractMemberNode(node, _T(\"ItemArray\"), itemArray_);\n",
         L"    itemArray_.AppendToDOMDocument(xmlDoc, newElement);\n"},
        {"array without node", enDataType_Class, 0, ArrayWithoutNode, L"    itemArray_.BuildFromXml(node);\n",
         L"    itemArray_.AppendToDOMDocument(xmlDoc, newElement);\n"},
        {"map with node", enDataType_Class, 0, MapWithNode, L"    ExtractMemberNode(node, _T(\"ItemMap\"), itemMap_);\n",
         L"    itemMap_.AppendToDOMDocument(xmlDoc, newElement);\n"},
        {"map without node", enDataType_Class, 0, MapWithoutNode, L"    itemMap_.BuildFromXml(node);\n",
         L"    itemMap_.AppendToDOMDocument(xmlDoc, newElement);\n"},
    };
    for (const PersistenceCase& c : cases) {
        CXmlClassInfo* owner = AddClass(root_, L"Owner");
        if (c.dataType == enDataType_Class) {
            // Indexed by Variant; the zeros for the member variants are never read.
            static const int cardinality[] = {0, 0, 0, enCardinality_SingleInstance, enCardinality_Array,
                                              enCardinality_Array, enCardinality_Map, enCardinality_Map};
            // Only the with-node variants ask for a container node.
            AddClass(owner, L"Item", cardinality[c.variant], c.variant == ArrayWithNode || c.variant == MapWithNode);
        } else {
            CXmlMemberInfo* item = AttachMember(owner, c.dataType, L"Item", c.persistanceMode);
            // Three decimals reach only the Double lines.
            item->SetDecimalPlaces(3);
            if (c.variant == Smart)
                item->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Smart);
            if (c.variant == Enumerated)
                MakeStaticEnum(item, {{L"A", 1, L"1"}});
        }
        CCppClassGenerator gen;
        Generate(gen, owner);
        std::wstring source = ToLineFeeds(gen.GetSourceText().str());
        // The reading body lies between these markers; the writing body uses the same markers as
        // the map key test.
        EXPECT_EQ(Between(source, L"    SetDefaults();\n\n", L"\n    return true;"), c.reading) << c.what;
        EXPECT_EQ(Between(source, L"return false;\n\n", L"\n    if (parentElement)"), c.writing) << c.what;
        root_->RemoveElementById(owner->GetId());
    }
}

// Copy and default lines per kind and data type.
TEST_F(CppClassGeneratorTest, CopyAndDefaultLines)
{
    struct Case {
        const char* what;
        int dataType;
        int variant;
        const wchar_t* copy;
        const wchar_t* defaults;
    };
    const Case cases[] = {
        {"long", enDataType_Long, Plain, L"    item_ = other.item_;\n", L"    item_ = 0;\n"},
        {"double", enDataType_Double, Plain, L"    item_ = other.item_;\n", L"    item_ = 0;\n"},
        {"string", enDataType_String, Plain, L"    item_ = other.item_;\n", L"    item_ = _T(\"\");\n"},
        {"bool", enDataType_Boolean, Plain, L"    item_ = other.item_;\n", L"    item_ = false;\n"},
        // Without a storage type the member is left out.
        {"date", enDataType_Date, Plain, L"", L""},
        {"smart long", enDataType_Long, Smart, L"    __hexDisplay_Item_ = other.__hexDisplay_Item_;\n    item_ = other.item_;\n",
         L"    __hexDisplay_Item_ = false;\n    item_ = 0;\n"},
        {"enumerated smart long", enDataType_Long, Enumerated, L"    item_ = other.item_;\n",
         L"    item_ = (enItem)0;\n"},
        {"enumerated string", enDataType_String, Enumerated, L"    item_ = other.item_;\n", L"    item_ = (enItem)0;\n"},
    };
    for (const Case& c : cases) {
        CXmlClassInfo* owner = AddClass(root_, L"Other");
        CXmlMemberInfo* item = AttachMember(owner, c.dataType, L"Item", enPersistanceMode_None);
        // An enumerated Long is made smart as well, to show that enumeration overrides it: no hex
        // flag is copied or defaulted.
        if (c.variant == Smart || (c.variant == Enumerated && c.dataType == enDataType_Long))
            item->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Smart);
        if (c.variant == Enumerated)
            MakeStaticEnum(item, {{L"A", 1, L"1"}});
        CCppClassGenerator gen;
        Generate(gen, owner);
        std::wstring source = ToLineFeeds(gen.GetSourceText().str());
        // The copy body is what follows the self-assignment guard and Clear(), up to the closing
        // brace.
        EXPECT_EQ(Between(source, L"CfgOther& other)\n{\n    if (&other == this)\n        return;\n    Clear();\n", L"}\n"),
                  c.copy)
            << c.what;
        // The defaults body follows Clear() in SetDefaults. An enumerated member defaults to
        // (enItem)0 although its only item A has the value 1.
        EXPECT_EQ(Between(source, L"SetDefaults()\n{\n    Clear();\n", L"}\n"), c.defaults) << c.what;
        root_->RemoveElementById(owner->GetId());
    }
}

} // namespace

namespace {

// A parameter named after a model name that is a keyword, or that clashes
// with a fixed name of its function, is spelled distinctly; any other name
// keeps its spelling.
struct NameCase {
    const char* what;
    // Builds the class to generate under the owner and returns it.
    std::function<CXmlClassInfo*(CppClassGeneratorTest&, CXmlClassInfo*)> build;
    // Generator to run: "class", "array" or "map".
    const char* generator;
    // Each line must appear whole, between line feeds, in the generated header.
    std::vector<std::wstring> headerLines;
    // Each line must appear whole, between line feeds, in the generated source.
    std::vector<std::wstring> sourceLines;
};

} // namespace

TEST_F(CppClassGeneratorTest, KeywordsAndClashingNamesGiveDistinctParameters)
{
    // Adds the member to the owner and returns the owner itself as the class to generate.
    auto withMember = [](int type, const wchar_t* name, bool enumerated = false) {
        return [=](CppClassGeneratorTest&, CXmlClassInfo* owner) {
            CXmlMemberInfo* m = AttachMember(owner, type, name, enPersistanceMode_ChildNode);
            if (enumerated)
                MakeStaticEnum(m, {{L"A", 1, L"1"}});
            return owner;
        };
    };
    // Builds a separate class under the root and ignores the owner. A map gets the String member
    // Host as its sort key, so it has a key member to insert by.
    auto named = [](const wchar_t* name, int cardinality) {
        return [=](CppClassGeneratorTest& t, CXmlClassInfo*) {
            CXmlClassInfo* c = t.AddClass(t.root_, name, cardinality);
            if (cardinality == enCardinality_Map) {
                AttachMember(c, enDataType_String, L"Host", enPersistanceMode_ChildNode);
                c->GetCardinality()->SetMapSortKey(L"Host");
            }
            return c;
        };
    };
    // Header parameters keep the model name unless it already is a keyword, so default becomes
    // defaultValue. Sources lower the first letter and add Value when the result is a keyword or
    // clashes, so New stays New in the header but becomes newValue in the source. Clashes come
    // from the function's own names: index in Insert, key in GetPair, it in Find. In the source,
    // an enumerated parameter's type is qualified with its class.
    const NameCase cases[] = {
        {"plain member", withMember(enDataType_Long, L"Port"), "class", {L"    void SetPort(long Port);"},
         {L"void CfgOwner::SetPort(long port)", L"    port_ = port;"}},
        {"keyword member", withMember(enDataType_Long, L"default"), "class",
         {L"    void Setdefault(long defaultValue);"},
         {L"void CfgOwner::Setdefault(long defaultValue)", L"    default_ = defaultValue;"}},
        {"member lowered into a keyword", withMember(enDataType_String, L"New"), "class",
         {L"    void SetNew(const zqString& New);"},
         {L"void CfgOwner::SetNew(const zqString& newValue)", L"    new_ = newValue;"}},
        {"enumerated keyword member", withMember(enDataType_Long, L"Delete", true), "class",
         {L"    void SetDelete(enDelete Delete);"},
         {L"void CfgOwner::SetDelete(CfgOwner::enDelete deleteValue)", L"    delete_ = deleteValue;"}},
        {"nested class lowered into a keyword",
         [](CppClassGeneratorTest& t, CXmlClassInfo* owner) {
             t.AddClass(owner, L"Default");
             return owner;
         },
         "class", {L"    void SetDefault(CfgDefault& Default);"},
         {L"void CfgOwner::SetDefault(CfgDefault& defaultValue)", L"    default_ = defaultValue;"}},
        {"class lowered into a keyword", named(L"Class", enCardinality_SingleInstance), "class", {},
         {L"CfgClass::CfgClass(const CfgClass& classValue)", L"void CfgClass::Copy(const CfgClass& classValue)",
          L"    if (&classValue == this)"}},
        {"array item named like the index", named(L"Index", enCardinality_Array), "array",
         {L"    void Insert(int index, const CfgIndex& indexValue);"},
         {L"void CfgIndexArray::Insert(int index, const CfgIndex& indexValue)",
          L"    indexArray_.insert(indexArray_.begin() + index, indexValue);"}},
        {"array item that is a keyword", named(L"Union", enCardinality_Array), "array",
         {L"    void Insert(int index, const CfgUnion& unionValue);"}, {}},
        {"plain array item", named(L"Point", enCardinality_Array), "array",
         {L"    void Insert(int index, const CfgPoint& point);"}, {}},
        {"map item named like the key", named(L"Key", enCardinality_Map), "map",
         {L"    bool GetPair(zqString& key, CfgKey** keyValue);", L"    void Insert(const CfgKey& keyValue);"},
         {L"    keyMap_[keyValue.GetHost()] = keyValue;"}},
        {"map item named like the iterator", named(L"It", enCardinality_Map), "map",
         {L"    bool Find(const zqString& key, CfgIt** itValue);"}, {L"        *itValue = &(it->second);"}},
        {"plain map item", named(L"Server", enCardinality_Map), "map",
         {L"    bool Find(const zqString& key, CfgServer** server);"}, {}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        CXmlClassInfo* owner = AddClass(root_, L"Owner");
        CXmlClassInfo* target = c.build(*this, owner);
        std::unique_ptr<CCppHeaderSourceGenerator> gen;
        if (std::string(c.generator) == "class")
            gen = std::make_unique<CCppClassGenerator>();
        else if (std::string(c.generator) == "array")
            gen = std::make_unique<CCppClassArrayGenerator>();
        else
            gen = std::make_unique<CCppClassMapGenerator>();
        // An empty ancestor path, unlike the fixture's Generate.
        gen->SetClass(target, {});
        gen->SetProject(&project_);
        gen->Generate();
        // A leading line feed lets the first line match the line-feed-bounded search as well.
        const std::wstring header = L"\n" + ToLineFeeds(gen->GetHeaderText().str());
        const std::wstring source = L"\n" + ToLineFeeds(gen->GetSourceText().str());
        for (const std::wstring& line : c.headerLines)
            EXPECT_NE(header.find(L"\n" + line + L"\n"), std::wstring::npos) << CString(line).ToUtf8();
        for (const std::wstring& line : c.sourceLines)
            EXPECT_NE(source.find(L"\n" + line + L"\n"), std::wstring::npos) << CString(line).ToUtf8();
        root_->RemoveElementById(owner->GetId());
        // Classes built by named sit under the root and are removed separately; members and nested
        // classes go with the owner.
        if (target != owner)
            root_->RemoveElementById(target->GetId());
    }
}

// Smart longs share the reader's tmp: each takes its value only when its own
// node was read, so a node missing from the document reads as missing, not
// as the value the member before it read.
TEST_F(CppClassGeneratorTest, EverySmartLongReadTakesOnlyItsOwnNodesText)
{
    CXmlClassInfo* owner = AddClass(root_, L"Owner");
    // Three smart longs in a row, the middle one stored as an attribute.
    for (const auto& [name, mode] : {std::pair{L"First", enPersistanceMode_ChildNode},
                                     std::pair{L"Second", enPersistanceMode_Attribute},
                                     std::pair{L"Third", enPersistanceMode_ChildNode}})
        AttachMember(owner, enDataType_Long, name, mode)->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Smart);
    CCppClassGenerator gen;
    Generate(gen, owner);
    const std::wstring source = ToLineFeeds(gen.GetSourceText().str());
    int reads = 0;
    // Each mention of tmp as the last argument of a call is a read. Writing uses tmp with Format
    // and as a middle argument, so it is not counted.
    for (size_t at = source.find(L", tmp)"); at != std::wstring::npos; at = source.find(L", tmp)", at + 1)) {
        ++reads;
        // rfind gives npos when no line feed precedes, and adding one turns that into the start of
        // the text.
        const size_t lineStart = source.rfind(L'\n', at) + 1;
        const std::wstring line = source.substr(lineStart, source.find(L'\n', at) - lineStart);
        // Each read must be the condition of an if that also requires ParseValue. The member then
        // changes only after its own node was extracted and parsed.
        EXPECT_EQ(line.rfind(L"    if (Extract", 0), 0u) << std::string(line.begin(), line.end());
        EXPECT_NE(line.find(L", tmp) && ParseValue(tmp, "), std::wstring::npos);
    }
    // Exactly three reads, one per smart long, so no member's read is left out.
    EXPECT_EQ(reads, 3);
}
