// The IDL of the generated ATL DLL, checked against expected files, and the
// interface description the ATL generators share.
#include "generation/atl/AtlComInterface.h"
#include "generation/atl/AtlGenerationManager.h"

#include "generation/GenerationRunTestSupport.h"
#include "generation/atl/GuidSource.h"
#include "generation/cpp/ProjectCompileCheck.h"
#include "model/ElementId.h"
#include "model/ProjectSettings.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"
#include "platform/Codepage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace gentest;

namespace {

// Numbered GUIDs 1, 2, 3, ... in the order they are asked for.
class CountingGuidSource : public IGuidSource {
public:
    bool MakeGuid(GuidBytes& guid) override
    {
        ++calls;
        guid = {};
        guid[15] = static_cast<std::uint8_t>(calls);
        return true;
    }
    static zqString Text(int n) { return FormatZq(L"00000000-0000-0000-0000-%012X", n); }

    int calls = 0;
};

class IdlWriter : public CAtlGenerationManager {
public:
    using CAtlGenerationManager::GenerateIdlFile;
};

std::wstring ReadAtlExpected(const std::string& name)
{
    return Crlf(CString::FromUtf8(ReadBytes(SourceRoot() / "tests" / "generation" / "atl" / "expected" / name)).str());
}

// Kept under its Name, as a project read from a file keeps it: the member
// map's key order is the Names' order.
CXmlBaseElement* Add(CXmlClassInfo* owner, int type, const wchar_t* name)
{
    CXmlBaseElement* element = CreateProjectElement(type);
    element->SetName(name);
    EXPECT_TRUE(owner->AttachElement(element));
    return element;
}

CXmlClassInfo* AddClass(CXmlClassInfo* owner, const wchar_t* name, int cardinality = enCardinality_SingleInstance)
{
    auto* c = static_cast<CXmlClassInfo*>(Add(owner, enDataType_Class, name));
    c->GetCardinality()->SetCardinality(cardinality);
    return c;
}

CXmlMemberInfo* AddEnum(CXmlClassInfo* owner, int type, const wchar_t* name,
                        std::initializer_list<std::pair<const wchar_t*, long>> items)
{
    auto* member = static_cast<CXmlMemberInfo*>(Add(owner, type, name));
    member->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    for (const auto& [item, value] : items)
        member->GetMemberValidation()->GetStaticEnum()->SetItem(item, value, L"1", L"");
    return member;
}

// The ATL target with prefix Demo under temp's "gen", its project folder made.
class AtlIdlWriterTest : public ::testing::Test {
protected:
    AtlIdlWriterTest()
    {
        ResetElementCounter();
        atl_ = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl_->SetEnabled(true);
        atl_->SetClassPrefix(L"Demo");
        atl_->SetGenerationPath(temp_.Text("gen"));
        atl_->SetTypeLibraryName(L"Demo 1.0 Type Library");
        atl_->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
        root_ = project_.GetRootClass();
        fs::create_directories(temp_.Path() / "gen" / "Demo" / "project");
    }

    std::wstring WriteIdl()
    {
        IdlWriter writer;
        writer.SetGuidSource(&guids_);
        writer.SetProject(&project_);
        writer.GenerateIdlFile(root_);
        return pellacor::FromWindows1252(ReadBytes(IdlPath())).str();
    }
    fs::path IdlPath() const { return temp_.Path() / "gen" / "Demo" / "project" / "ProjectConfigAtl.idl"; }

    // widl takes the file as it stands.
    void ExpectIdlCompiles()
    {
        TempFolder scratch;
        const compilecheck::Result result = compilecheck::CompileIdl({IdlPath(), scratch.Path(), scratch.Path()});
        EXPECT_TRUE(result.Passed()) << result.Describe();
    }

    TempFolder temp_;
    CXmlProject project_;
    CXmlProjectSettings_Atl* atl_ = nullptr;
    CXmlClassInfo* root_ = nullptr;
    CountingGuidSource guids_;
};

// ---------------------------------------------------------------------------
// The file

// Only the root class: no enumeration (two empty lines after the imports), its
// interface with the five fixed methods, the main dialog, the library.
TEST_F(AtlIdlWriterTest, RootOnly)
{
    EXPECT_EQ(WriteIdl(), ReadAtlExpected("RootOnly.idl.txt"));
    ExpectIdlCompiles();

    // The library's help string is free text.
    atl_->SetTypeLibraryName(L"My \"lib\" \\ caf\u00e9");
    EXPECT_NE(WriteIdl().find(L"    helpstring(\"My \\\"lib\\\" \\\\ caf\u00e9\")\r\n"), std::wstring::npos);
    ExpectIdlCompiles();
}

// Root (Count) > Server (array: Host; Option: Flag, Ratio) and Client (map
// keyed by Name) > Backup, which inherits Server's definition: nested classes
// before their holder, collections after the class's own coclass, the
// inheriting class declared nowhere and its property named and typed after
// Server's array.
TEST_F(AtlIdlWriterTest, NestedArrayMapAndInheritingClass)
{
    Add(root_, enDataType_Long, L"Count");
    CXmlClassInfo* server = AddClass(root_, L"Server", enCardinality_Array);
    Add(server, enDataType_String, L"Host");
    CXmlClassInfo* option = AddClass(server, L"Option");
    Add(option, enDataType_Boolean, L"Flag");
    Add(option, enDataType_Double, L"Ratio");
    CXmlClassInfo* client = AddClass(root_, L"Client", enCardinality_Map);
    Add(client, enDataType_String, L"Name");
    client->GetCardinality()->SetMapSortKey(L"Name");
    CXmlClassInfo* backup = AddClass(client, L"Backup", enCardinality_Map);
    backup->SetDefinitionInheritance(true);
    backup->SetInheritClassId(server->GetId());
    AddClass(backup, L"Extra");

    EXPECT_EQ(WriteIdl(), ReadAtlExpected("NestedArrayMap.idl.txt"));
    EXPECT_TRUE(backup->GetAtlInterfaceGuid().IsEmpty());
    EXPECT_TRUE(backup->GetCardinality()->GetMapClassGuid().IsEmpty());
    ExpectIdlCompiles();
}

// Static enumerations: one type per Name for the whole file, declared by the
// member met first (Sub's, nested classes coming first); an enumeration
// without items; enumerators spelt from the item names.
TEST_F(AtlIdlWriterTest, StaticEnumerations)
{
    AddEnum(root_, enDataType_Long, L"Level", {{L"Low", 0}, {L"High", 1}});
    Add(root_, enDataType_Double, L"Gain");
    AddEnum(root_, enDataType_String, L"Mode", {{L"Slow", 7}});
    AddEnum(root_, enDataType_Boolean, L"Nothing", {});
    CXmlClassInfo* sub = AddClass(root_, L"Sub");
    AddEnum(sub, enDataType_String, L"Mode", {{L"Fast Mode", 2}, {L"v1.5", -3}});

    EXPECT_EQ(WriteIdl(), ReadAtlExpected("StaticEnumerations.idl.txt"));
    ExpectIdlCompiles();
}

TEST_F(AtlIdlWriterTest, GuidsAreMadeWhenEmptyAndKeptWhenStored)
{
    CXmlClassInfo* items = AddClass(root_, L"Items", enCardinality_Array);
    const zqString lower = L"0123abcd-89ab-cdef-fedc-ba9876543210";
    root_->SetAtlInterfaceGuid(lower);
    items->GetCardinality()->SetArrayClassGuid(L"{01234567-89AB-CDEF-FEDC-BA9876543210}");
    atl_->SetTypeLibraryGuid(L"11111111-2222-3333-4444-555555555555");

    const std::wstring idl = WriteIdl();
    // Items: interface, coclass, array interface; Root: coclass; the main dialog's two.
    EXPECT_EQ(guids_.calls, 6);
    EXPECT_EQ(items->GetAtlInterfaceGuid(), CountingGuidSource::Text(1));
    EXPECT_EQ(items->GetAtlClassGuid(), CountingGuidSource::Text(2));
    EXPECT_EQ(items->GetCardinality()->GetArrayInterfaceGuid(), CountingGuidSource::Text(3));
    EXPECT_EQ(root_->GetAtlClassGuid(), CountingGuidSource::Text(4));
    EXPECT_EQ(atl_->GetMainDialogInterfaceGuid(), CountingGuidSource::Text(5));
    EXPECT_EQ(atl_->GetMainDialogClassGuid(), CountingGuidSource::Text(6));
    EXPECT_EQ(root_->GetAtlInterfaceGuid(), lower);
    EXPECT_EQ(items->GetCardinality()->GetArrayClassGuid(), L"{01234567-89AB-CDEF-FEDC-BA9876543210}");
    for (const std::wstring uuid : {L"uuid(0123abcd-89ab-cdef-fedc-ba9876543210)",
                                    L"uuid(01234567-89AB-CDEF-FEDC-BA9876543210)",
                                    L"uuid(11111111-2222-3333-4444-555555555555)",
                                    L"uuid(00000000-0000-0000-0000-000000000001)",
                                    L"uuid(00000000-0000-0000-0000-000000000006)"})
        EXPECT_NE(idl.find(uuid), std::wstring::npos) << CString(uuid).ToUtf8();

    // A second file uses what the first one stored.
    EXPECT_EQ(WriteIdl(), idl);
    EXPECT_EQ(guids_.calls, 6);
}

// ---------------------------------------------------------------------------
// The shared interface description

TEST(AtlComInterface, DispatchIdsFollowTheKeyOrder)
{
    ResetElementCounter();
    CXmlProject project;
    project.GetProjectSettings()->GetProjectSettings_Atl()->SetClassPrefix(L"Cfg");
    CXmlClassInfo* root = project.GetRootClass();
    Add(root, enDataType_Long, L"Height");
    AddEnum(root, enDataType_String, L"Mode", {{L"A", 1}});
    Add(root, enDataType_Long, L"Width");
    Add(root, enDataType_Date, L"XBorn");
    CXmlClassInfo* copy = AddClass(root, L"YCopy");
    CXmlClassInfo* points = AddClass(root, L"ZPoint", enCardinality_Array);
    copy->SetDefinitionInheritance(true);
    copy->SetInheritClassId(points->GetId());
    Add(root, enDataType_Boolean, L"ZZLast");

    IdlWriter names;
    names.SetProject(&project);
    using Kind = AtlProperty::Kind;
    struct Row {
        std::wstring name;
        Kind kind;
        int dispId;
        int valueDispId;
        std::wstring type;
        std::wstring valueType;
    };
    const std::vector<Row> expected = {
        {L"Height", Kind::Plain, 6, 0, L"long", L""},
        {L"Mode", Kind::Enumerated, 8, 7, L"enMode", L"BSTR"},
        {L"Width", Kind::Plain, 9, 0, L"long", L""},
        // XBorn (Date) has no property but keeps id 10.
        {L"ZPointArray", Kind::NestedClass, 11, 0, L"ICfgZPointArray", L""},
        {L"ZPointArray", Kind::NestedClass, 12, 0, L"ICfgZPointArray", L""},
        {L"ZZLast", Kind::Plain, 13, 0, L"VARIANT_BOOL", L""},
    };
    std::vector<Row> actual;
    for (const AtlProperty& p : CollectAtlProperties(names, root))
        actual.push_back({p.name.str(), p.kind, p.dispId, p.valueDispId, p.type.str(), p.valueType.str()});
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].kind, expected[i].kind);
        EXPECT_EQ(actual[i].dispId, expected[i].dispId);
        EXPECT_EQ(actual[i].valueDispId, expected[i].valueDispId);
        EXPECT_EQ(actual[i].type, expected[i].type);
        EXPECT_EQ(actual[i].valueType, expected[i].valueType);
    }
    EXPECT_EQ(MakeAtlInterfaceName(names, points), L"ICfgZPoint");
    EXPECT_EQ(MakeAtlCollectionCoclassName(names, points), L"ZPointArray");
    EXPECT_EQ(MakeAtlMainDialogInterfaceName(names), L"ICfgMainDialog");
    EXPECT_EQ(names.MakeLibraryName(), L"CFGLib");
}

// Equal member Names share one enumeration type: the member the IDL meets
// first declares it, and a member whose items differ gets a warning line
// after the settings check; equal items give none.
TEST_F(AtlIdlWriterTest, SharedEnumerationTypeWithOtherItemsIsReported)
{
    CXmlMemberInfo* rootMode = AddEnum(root_, enDataType_Long, L"Mode", {{L"A", 0}, {L"B", 1}});
    CXmlClassInfo* first = AddClass(root_, L"First");
    CXmlMemberInfo* firstMode = AddEnum(first, enDataType_Long, L"Mode", {{L"A", 0}, {L"B", 1}});
    CXmlClassInfo* second = AddClass(root_, L"Second");
    CXmlMemberInfo* secondMode = AddEnum(second, enDataType_Long, L"Mode", {{L"A", 0}, {L"C", 1}});

    IdlWriter names;
    names.SetProject(&project_);
    for (CXmlMemberInfo* member : {rootMode, firstMode, secondMode})
        EXPECT_EQ(FindAtlEnumDeclaringMember(names, root_, member), firstMode);

    auto warnings = [this] {
        RecordingListener listener;
        CAtlGenerationManager manager;
        manager.SetListener(&listener);
        manager.SetGuidSource(&guids_);
        EXPECT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project_));
        std::vector<std::wstring> lines;
        for (const Report& report : listener.reports) {
            if (report.op == "skipped")
                lines.push_back(report.text);
        }
        return lines;
    };
    EXPECT_EQ(warnings(), std::vector<std::wstring>{L"Member Mode of class Second gets the enumeration type enMode of "
                                                    L"member Mode of class First, whose items differ: the type "
                                                    L"library declares the items of First only."});
    secondMode->GetMemberValidation()->GetStaticEnum()->GetItems()->back()->SetItemName(L"B");
    EXPECT_TRUE(warnings().empty());
}

// A member named like an enumerated member's "_Value" property would give
// the interface (and the generated class) the property twice: refused.
TEST_F(AtlIdlWriterTest, MemberNamedLikeAValuePropertyIsRefused)
{
    AddEnum(root_, enDataType_Long, L"Mode", {{L"A", 0}});
    Add(root_, enDataType_Long, L"Mode_Value");
    RecordingListener listener;
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    manager.SetGuidSource(&guids_);
    EXPECT_FALSE(manager.Generate(temp_.Text("startup"), &project_));
    EXPECT_EQ(listener.reports, (std::vector<Report>{Begin(L"Checking settings ..."),
                                                     Error(L"Class Root: members Mode and Mode_Value would both give "
                                                           L"the interface the property Mode_Value.")}));
    EXPECT_FALSE(fs::exists(IdlPath()));
}

} // namespace
