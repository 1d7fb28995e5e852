#include "generation/atl/AtlClassGenerator.h"

#include "TestSupport.h"
#include "generation/ClassModelTestSupport.h"
#include "generation/cpp/AssemblyTestSupport.h"
#include "model/MemberValidation.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

using assembly_test::WithoutStamp;

// An expected text of the ATL generator tests (UTF-8, lines ending in "\n"),
// in CR LF form.
std::wstring ExpectedAtl(const std::string& name)
{
    const fs::path path = testsupport::SourceRoot() / "tests" / "generation" / "atl" / "expected" / name;
    const std::string bytes = testsupport::ReadBytes(path);
    EXPECT_FALSE(bytes.empty()) << path;
    return testsupport::Crlf(CString::FromUtf8(bytes).str());
}

using classtest::MakeStaticEnum;

CXmlMemberInfo* AttachMember(CXmlClassInfo* parent, int dataType, const wchar_t* name, int persistanceMode,
                             int decimals = 0)
{
    CXmlMemberInfo* member = classtest::AttachMember(parent, dataType, name, persistanceMode);
    member->SetDecimalPlaces(decimals);
    return member;
}

class AtlClassGeneratorTest : public ::testing::Test {
public:
    AtlClassGeneratorTest()
    {
        atl_ = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl_->SetClassPrefix(L"Cfg");
        atl_->SetGenerationPath(CString::FromUtf8(temp_.Path().string()));
        root_ = project_.GetRootClass();
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }
    ~AtlClassGeneratorTest() override
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }

    CXmlClassInfo* AddClass(CXmlClassInfo* parent, const wchar_t* name, int cardinality = enCardinality_SingleInstance,
                            bool containerNode = true)
    {
        return classtest::AttachClass(parent, name, cardinality, containerNode);
    }

    void Generate(CAtlClassGenerator& gen, CXmlClassInfo* classElement)
    {
        gen.SetClass(classElement, {root_});
        gen.SetProject(&project_);
        gen.Generate();
    }

    // The source of a class Owner whose one member Item has an enumeration
    // of one item A with the given number and value; the class is removed
    // again.
    std::wstring EnumeratedItemSource(int dataType, long enumValue, const wchar_t* itemValue)
    {
        CXmlClassInfo* owner = AddClass(root_, L"Owner");
        MakeStaticEnum(AttachMember(owner, dataType, L"Item", enPersistanceMode_ChildNode),
                       {{L"A", enumValue, itemValue}});
        CAtlClassGenerator gen;
        Generate(gen, owner);
        root_->RemoveElementById(owner->GetId());
        return gen.GetSourceText().str();
    }

    testsupport::TempFolder temp_{"atlclassgen"};
    CXmlProject project_;
    CXmlProjectSettings_Atl* atl_ = nullptr;
    CXmlClassInfo* root_ = nullptr;
};

// Every element kind in one class, in key order: an array with container
// node, a class inheriting another's definition, a map without container
// node, a Date member (left out), a plain and an enumerated Boolean, a
// String, enumerated Longs with and without items (one item value that is
// no number), a smart Long (stored like any Long), an enumerated String
// whose item value needs escaping, Longs and Doubles in every persistence
// mode with their decimals, an enumerated Double, a member whose local in
// Copy would shadow Copy's parameter, and a nested class whose inherited
// definition does not exist (left out).
TEST_F(AtlClassGeneratorTest, ClassWithEveryElementKind)
{
    CXmlClassInfo* peer = AddClass(root_, L"Peer");
    CXmlClassInfo* server = AddClass(root_, L"Server");
    AddClass(server, L"Account", enCardinality_Array, true);
    CXmlClassInfo* backup = AddClass(server, L"Backup");
    backup->SetDefinitionInheritance(true);
    backup->SetInheritClassId(peer->GetId());
    AddClass(server, L"Channel", enCardinality_Map, false);
    AttachMember(server, enDataType_Date, L"Created", enPersistanceMode_ChildNode);
    AttachMember(server, enDataType_Boolean, L"Enabled", enPersistanceMode_None);
    MakeStaticEnum(AttachMember(server, enDataType_Boolean, L"Flag", enPersistanceMode_Attribute),
                   {{L"On", 1, L"true"}, {L"Off", 0, L"0"}});
    AttachMember(server, enDataType_String, L"Host", enPersistanceMode_Attribute);
    MakeStaticEnum(AttachMember(server, enDataType_Long, L"Kind", enPersistanceMode_None), {});
    MakeStaticEnum(AttachMember(server, enDataType_Long, L"Level", enPersistanceMode_CData),
                   {{L"Low", 0, L"0x10"}, {L"High", 5, L"20"}, {L"Odd", 7, L"12abc"}});
    CXmlClassInfo* lost = AddClass(server, L"Lost");
    lost->SetDefinitionInheritance(true);
    lost->SetInheritClassId(L"Class_9999");
    AttachMember(server, enDataType_Long, L"Mask", enPersistanceMode_ChildNode)
        ->GetMemberGui_Long()
        ->SetDisplayMode(enLongDisplayMode_Smart);
    MakeStaticEnum(AttachMember(server, enDataType_String, L"Mode", enPersistanceMode_ChildNode),
                   {{L"Fast", 1, L"f"}, {L"Very slow.x", 2, L"s\"\\"}});
    AttachMember(server, enDataType_Long, L"Port", enPersistanceMode_TextNode);
    AttachMember(server, enDataType_Double, L"Ratio", enPersistanceMode_CData, 3);
    MakeStaticEnum(AttachMember(server, enDataType_Double, L"Scale", enPersistanceMode_ChildNode, 2),
                   {{L"Half", 1, L"0.5"}, {L"None", 2, L"x"}});
    AttachMember(server, enDataType_Long, L"Source", enPersistanceMode_ChildNode);
    AttachMember(server, enDataType_Double, L"Weight", enPersistanceMode_TextNode, 0);

    CAtlClassGenerator gen;
    Generate(gen, server);

    EXPECT_EQ(WithoutStamp(gen.GetHeaderText().str()), ExpectedAtl("CfgServer.h.txt"));
    EXPECT_EQ(WithoutStamp(gen.GetSourceText().str()), ExpectedAtl("CfgServer.cpp.txt"));
}

TEST_F(AtlClassGeneratorTest, ClassWithoutMembers)
{
    CAtlClassGenerator gen;
    Generate(gen, AddClass(root_, L"Empty"));
    EXPECT_EQ(WithoutStamp(gen.GetHeaderText().str()), ExpectedAtl("CfgEmpty.h.txt"));
    EXPECT_EQ(WithoutStamp(gen.GetSourceText().str()), ExpectedAtl("CfgEmpty.cpp.txt"));
}

// A second run over an unchanged class leaves both files as they are (only
// their stamps would differ) and registers them again.
TEST_F(AtlClassGeneratorTest, SecondRunLeavesTheFilesUntouched)
{
    CXmlClassInfo* server = AddClass(root_, L"Server");
    AttachMember(server, enDataType_Long, L"Port", enPersistanceMode_ChildNode);
    fs::create_directories(temp_.Path() / "Cfg" / "include");
    fs::create_directories(temp_.Path() / "Cfg" / "src");
    const fs::path files[] = {temp_.Path() / "Cfg" / "include" / "CfgServer.h",
                              temp_.Path() / "Cfg" / "src" / "CfgServer.cpp"};
    {
        CAtlClassGenerator gen;
        Generate(gen, server);
        EXPECT_EQ(testsupport::ReadBytes(files[0]), gen.GetHeaderText().ToUtf8());
        EXPECT_EQ(testsupport::ReadBytes(files[1]), gen.GetSourceText().ToUtf8());
    }
    // An old stamp shows whether a file was written again.
    std::string before[2];
    for (int i = 0; i < 2; ++i) {
        std::string bytes = testsupport::ReadBytes(files[i]);
        const size_t at = bytes.find("// generated on ");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at + 16, 26, "2000.01.01 at 00:00:00.000");
        std::ofstream(files[i], std::ios::binary) << bytes;
        before[i] = bytes;
    }
    CAtlBaseGenerator::GeneratedHeaderFiles.clear();
    CAtlBaseGenerator::GeneratedSourceFiles.clear();

    CAtlClassGenerator again;
    Generate(again, server);

    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(testsupport::ReadBytes(files[i]), before[i]) << files[i];
    const zqString folder = atl_->GetGenerationPath() + L"\\Cfg\\";
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles[L"CfgServer.h"].str(), (folder + L"include\\CfgServer.h").str());
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles[L"CfgServer.cpp"].str(), (folder + L"src\\CfgServer.cpp").str());
}

// The value an enumerated member's _Value property gives for an item: a
// String's text escaped, a literal of the member's type as written, any
// other text as the number it starts with, a Boolean as a COM boolean.
TEST_F(AtlClassGeneratorTest, ItemValuesBecomeLiteralsOfTheMemberType)
{
    struct Case {
        int dataType;
        const wchar_t* itemValue;
        const wchar_t* assignment;
    };
    const Case cases[] = {
        {enDataType_String, L"a\"b\\c\r\n", LR"(*value = ::SysAllocString(T2W(_T("a\"b\\c\n\n")));)"},
        {enDataType_Long, L"-42", L"*value = -42;"},
        {enDataType_Long, L"0x1F", L"*value = 0x1F;"},
        {enDataType_Long, L"7); DeleteAll(", L"*value = 7;"},
        {enDataType_Long, L"abc", L"*value = 0;"},
        {enDataType_Double, L"1.25e3", L"*value = 1.25e3;"},
        {enDataType_Double, L"2.5 kg", L"*value = 2.5;"},
        {enDataType_Double, L"", L"*value = 0;"},
        {enDataType_Boolean, L"true", L"*value = VARIANT_TRUE;"},
        {enDataType_Boolean, L"false", L"*value = VARIANT_FALSE;"},
        {enDataType_Boolean, L"1", L"*value = VARIANT_TRUE;"},
        {enDataType_Boolean, L"0", L"*value = VARIANT_FALSE;"},
    };
    for (const Case& c : cases) {
        const std::wstring line = L"\r\n            " + std::wstring(c.assignment) + L"\r\n";
        EXPECT_NE(EnumeratedItemSource(c.dataType, 1, c.itemValue).find(line), std::wstring::npos)
            << CString(c.itemValue).ToUtf8();
    }
}

// Names derived from the model that are keywords, that would shadow Copy's
// parameter or that are the static node name are spelled distinctly; the
// properties keep the Name.
TEST_F(AtlClassGeneratorTest, KeywordsAndTheCopyParameterGiveDistinctLocals)
{
    CXmlClassInfo* owner = AddClass(root_, L"Owner");
    AttachMember(owner, enDataType_Long, L"Default", enPersistanceMode_ChildNode);
    AddClass(owner, L"Source");
    AttachMember(owner, enDataType_String, L"XmlNodeName", enPersistanceMode_ChildNode);
    CAtlClassGenerator gen;
    Generate(gen, owner);
    const std::wstring source = gen.GetSourceText().str();
    for (const wchar_t* line : {L"    long defaultValue;", L"    source->get_Default(&defaultValue);",
                                L"    ICfgSource* sourceValue;",
                                L"    if (source_ != NULL && SUCCEEDED(source->get_Source(&sourceValue))) {",
                                L"STDMETHODIMP CfgOwner::get_Source(ICfgSource** source)",
                                L"STDMETHODIMP CfgOwner::put_Default(long value)",
                                L"    xmlNodeNameValue_ = W2T(xmlNodeName);",
                                L"zqString CfgOwner::xmlNodeName_ = _T(\"Owner\");"})
        EXPECT_NE(source.find(L"\r\n" + std::wstring(line) + L"\r\n"), std::wstring::npos) << CString(line).ToUtf8();
}

// Enumeration types are global in the type library, declared with the items
// of the first member of that Name: a later member of the same Name names
// those enumerators, which are the only ones that exist.
TEST_F(AtlClassGeneratorTest, EnumeratedMembersNameTheEnumeratorsTheTypeLibraryDeclares)
{
    MakeStaticEnum(AttachMember(AddClass(root_, L"A"), enDataType_String, L"Mode", enPersistanceMode_ChildNode),
                   {{L"Fast", 1, L"f"}, {L"Slow", 2, L"s"}});
    CXmlClassInfo* b = AddClass(root_, L"B");
    MakeStaticEnum(AttachMember(b, enDataType_String, L"Mode", enPersistanceMode_ChildNode), {{L"Low", 1, L"l"}});
    CAtlClassGenerator gen;
    Generate(gen, b);
    const std::wstring source = gen.GetSourceText().str();
    for (const wchar_t* line : {L"    mode_ = enMode_Fast;", L"        case enMode_Fast:", L"        case enMode_Slow:"})
        EXPECT_NE(source.find(L"\r\n" + std::wstring(line) + L"\r\n"), std::wstring::npos) << CString(line).ToUtf8();
    EXPECT_EQ(source.find(L"enMode_Low"), std::wstring::npos);
}

// A value that names no item (here the default cast of 0, as no item has
// the number 0) still sets the _Value property's out parameter.
TEST_F(AtlClassGeneratorTest, ValueGetterSetsItsResultForAValueWithoutItem)
{
    const struct {
        int dataType;
        const wchar_t* itemValue;
        const wchar_t* none;
    } cases[] = {
        {enDataType_Long, L"10", L"0"},
        {enDataType_Double, L"0.5", L"0"},
        {enDataType_Boolean, L"true", L"VARIANT_FALSE"},
        {enDataType_String, L"s", L"NULL"},
    };
    for (const auto& c : cases) {
        const std::wstring tail = L"            break;\r\n        default:\r\n            *value = " + std::wstring(c.none) +
                                  L";\r\n            break;\r\n    }\r\n\r\n    return S_OK;\r\n}\r\n";
        EXPECT_NE(EnumeratedItemSource(c.dataType, 5, c.itemValue).find(tail), std::wstring::npos) << c.dataType;
    }
}

// Copy from the object itself leaves it as it is: CleanUp would empty the
// nested collections before they are read. Copy from NULL (Nothing in
// Visual Basic) is refused before that.
TEST_F(AtlClassGeneratorTest, CopyFromItselfReturnsBeforeCleanUp)
{
    CXmlClassInfo* owner = AddClass(root_, L"Owner");
    AddClass(owner, L"Entry", enCardinality_Array);
    CAtlClassGenerator gen;
    Generate(gen, owner);
    EXPECT_NE(gen.GetSourceText().str().find(L"STDMETHODIMP CfgOwner::Copy(ICfgOwner* source)\r\n{\r\n"
                                             L"    USES_CONVERSION;\r\n\r\n"
                                             L"    if (source == NULL)\r\n        return E_POINTER;\r\n"
                                             L"    if (source == this)\r\n"
                                             L"        return S_OK;\r\n    CleanUp();\r\n"),
              std::wstring::npos);
}

// A map's Double key is written as the text of the key rule, which reads back
// to exactly the key (2.6 and 3.4 under no decimals stay two keys); any other
// Double, and a Double named by the sort key of a class that is no map, with
// the member's decimals.
TEST_F(AtlClassGeneratorTest, MapDoubleKeyIsWrittenAsATextThatReadsBackExactly)
{
    const struct {
        int cardinality;
        int persistanceMode;
        const wchar_t* writing;
    } cases[] = {
        {enCardinality_Map, 1, L"    AppendMemberNode(_T(\"Limit\"), zqString::FromDouble(limit_, 0), newElement, xmlDoc);\r\n"},
        {enCardinality_Map, 2,
         L"    AppendAttributeNode(_T(\"Limit\"), zqString::FromDouble(limit_, 0), newElement, xmlDoc);\r\n"},
        {enCardinality_Map, 3, L"    AppendTextNode(zqString::FromDouble(limit_, 0), newElement, xmlDoc);\r\n"},
        {enCardinality_Map, 4, L"    AppendCDATAMemberNode(zqString::FromDouble(limit_, 0), newElement, xmlDoc);\r\n"},
        {enCardinality_Array, 1, L"    AppendMemberNode(_T(\"Limit\"), limit_, 0, newElement, xmlDoc);\r\n"},
    };
    for (const auto& c : cases) {
        CXmlClassInfo* reading = AddClass(root_, L"Reading", c.cardinality);
        reading->GetCardinality()->SetMapSortKey(L"Limit");
        AttachMember(reading, enDataType_Double, L"Limit", c.persistanceMode, 0);
        AttachMember(reading, enDataType_Double, L"Other", enPersistanceMode_ChildNode, 0);
        CAtlClassGenerator gen;
        Generate(gen, reading);
        const std::wstring source = gen.GetSourceText().str();
        const std::wstring lines =
            std::wstring(c.writing) + L"    AppendMemberNode(_T(\"Other\"), other_, 0, newElement, xmlDoc);\r\n";
        EXPECT_NE(source.find(L"        return false;\r\n\r\n" + lines + L"\r\n\r\n    if (parentElement)"),
                  std::wstring::npos)
            << c.cardinality << " " << c.persistanceMode;
        root_->RemoveElementById(reading->GetId());
    }
}

// A nested object that could not be created stays NULL: no method reaches
// through it, and its property methods fail. A NULL object put into it is
// refused first, leaving it as it was.
TEST_F(AtlClassGeneratorTest, EveryUseOfANestedObjectTestsThatItExists)
{
    CXmlClassInfo* owner = AddClass(root_, L"Owner");
    AddClass(owner, L"Inner");
    AddClass(owner, L"Entry", enCardinality_Array, false);
    CAtlClassGenerator gen;
    Generate(gen, owner);
    const std::wstring source = gen.GetSourceText().str();
    for (const wchar_t* lines : {
             // destructor, CleanUp, SetDefaults
             L"    if (inner_ != NULL)\n        inner_->Release();\n",
             L"    if (inner_ != NULL)\n        inner_->CleanUp();\n",
             L"    if (inner_ != NULL)\n        inner_->RestoreDefaults();\n",
             L"    ICfgInner* inner;\n    if (inner_ != NULL && SUCCEEDED(source->get_Inner(&inner))) {\n"
             L"        inner_->Copy(inner);\n        inner->Release();\n    }\n",
             L"{\n    if (inner_ == NULL) {\n        *inner = NULL;\n        return E_OUTOFMEMORY;\n    }\n"
             L"    return inner_->QueryInterface(IID_ICfgInner, (void**)inner);\n}\n",
             L"{\n    if (inner == NULL)\n        return E_POINTER;\n"
             L"    if (inner_ == NULL)\n        return E_OUTOFMEMORY;\n    inner_->Copy(inner);\n",
             L"    if (childNode){\n        if (inner_ != NULL)\n            inner_->BuildFromXml(childNode);\n",
             L"    if (entryArray_ != NULL)\n        entryArray_->BuildFromXml(node);\n",
             L"    if (inner_ != NULL)\n        inner_->AppendToDOMDocument(xmlDoc, newElement);\n",
             L"    if (entryArray_ != NULL)\n        entryArray_->AppendToDOMDocument(xmlDoc, newElement);\n",
         })
        EXPECT_NE(source.find(testsupport::Crlf(lines)), std::wstring::npos) << CString(lines).ToUtf8();
    // Those and the constructor's AddRef after a successful creation are
    // all the lines that reach through the nested object.
    size_t uses = 0;
    for (size_t at = source.find(L"inner_->"); at != std::wstring::npos; at = source.find(L"inner_->", at + 1))
        ++uses;
    EXPECT_EQ(uses, 9u);
}

} // namespace
