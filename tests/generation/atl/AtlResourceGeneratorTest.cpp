/*
 * Runs the ATL resource generator on the scratch project's root class and checks three outputs:
 * the resource-id header, the tree icon header and script, and the registry script. Ids come in
 * per-class blocks numbered in walk order, and a class that takes another's definition gets that
 * class's ids and path comments. Icon ids count up from the project's resources offset. The cases
 * are a small tree with icons, icon library edge cases, a class inheriting from its own parent,
 * and an id name too long for its column.
 */
#include "generation/atl/AtlResourceGenerator.h"

#include "../cpp/AssemblyTestSupport.h"

#include "model/FormInfo.h"
#include "model/ProjectSettings.h"

#include <cwctype>

namespace {

using namespace assembly_test;

// The ATL target under C:\Out with the prefix Demo, on the scratch drive.
class AtlResourceGeneratorTest : public AtlScratchDriveTest {
protected:
    AtlResourceGeneratorTest() { atl_->SetGenerateGui(true); }

    CAtlResourceGenerator& Run()
    {
        gen_.SetProject(&project_);
        gen_.SetClass(root_class_, {});
        gen_.Generate();
        return gen_;
    }

    // Marks a new class as taking the definition of the class with the given id, as Copy and Self
    // do below.
    CXmlClassInfo* Inheriting(CXmlClassInfo* parent, const wchar_t* name, const zqString& inheritedId)
    {
        CXmlClassInfo* c = AddClass(parent, name);
        c->SetDefinitionInheritance(true);
        c->SetInheritClassId(inheritedId);
        return c;
    }

    CAtlResourceGenerator gen_;
};

// Root > Items (array) > Value, Root > Zone (map), Root > Copy inheriting
// Items; a form item on Items; a library of two icons and a name that cannot
// become a file, the main dialog icon from the library.
TEST_F(AtlResourceGeneratorTest, SmallProjectFiles)
{
    CXmlClassInfo* items = AddClass(root_class_, L"Items", enCardinality_Array);
    AddClass(items, L"Value");
    AddClass(root_class_, L"Zone", enCardinality_Map);
    Inheriting(root_class_, L"Copy", items->GetId());
    auto* port = new CXmlFormItem_TextBox;
    port->SetName(L"Port");
    items->GetFormInfo()->AddFormItem(port);
    SetIcons({"a:b.ico", "alpha.ico", "beta.ico"});
    project_.GetMainDialog()->SetIconFileName(L"beta.ico");
    atl_->SetResourcesOffset(300);

    Run();

    const zqString headerPath = L"C:\\Out\\Demo\\include\\DemoResource.h";
    EXPECT_EQ(ReadText(headerPath), gen_.GetResourceText().str());
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles[L"DemoResource.h"], headerPath);
    // The two global controls take 1000 and 1001, so Root's dialog is 1002. Copy takes Items'
    // definition, so it gets an ARRAY id and a dialog id under Items' path, followed by its Value
    // at 1005. Items' own block ends with its Port form item at 1008.
    EXPECT_EQ(WithoutStamp(ReadText(headerPath)), Crlf(LR"(// DemoResource.h
// 
// generated on <stamp>
//
#if !defined(_DEMORESOURCE_H_)
#define _DEMORESOURCE_H_

// global controls
//
#define IDC_GLOBAL_DEMODOC_TREE 1000
#define IDC_OPTIONSTREE_OPTIONS  1001

// control ID for class DemoRoot
// 
#define IDD_DEMO_0001                             1002           // Root


// control ID for class DemoCopy
// 
#define IDD_DEMO_0002_ARRAY                       1003           // Root::ItemsArray
#define IDD_DEMO_0002                             1004           // Root::Items


// control ID for class DemoValue
// 
#define IDD_DEMO_0003                             1005           // Root::Copy::Value


// control ID for class DemoItems
// 
#define IDD_DEMO_0004_ARRAY                       1006           // Root::ItemsArray
#define IDD_DEMO_0004                             1007           // Root::Items
#define IDC_DEMO_ITEMS_PORT 1008


// control ID for class DemoValue
// 
#define IDD_DEMO_0005                             1009           // Root::Items::Value


// control ID for class DemoZone
// 
#define IDD_DEMO_0006_MAP                         1010           // Root::ZoneMap
#define IDD_DEMO_0006                             1011           // Root::Zone

#endif //!defined(_DEMORESOURCE_H_)

)"));

    // Offset 300 numbers the three library icons 300 to 302 and the main dialog icon 303.
    EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\TreeIcons.h"), Crlf(LR"(// tree icon resources
//
#if !defined(_TREE_ICON_RES_H_)
#define _TREE_ICON_RES_H_

#define TREE_ICON_0001    300
#define TREE_ICON_0002    301
#define TREE_ICON_0003    302
#define MAIN_DIALOG_ICON    303

#define _TREE_ICON_RES_H_

#endif
)"));
    // The first icon, a:b.ico, keeps its id in the header but gets no ICON line. beta.ico serves
    // as both a tree icon and the main dialog icon.
    EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\TreeIcons.rc"), Crlf(LR"(// tree icon resources
//

TREE_ICON_0002                ICON    DISCARDABLE    "res/alpha.ico"
TREE_ICON_0003                ICON    DISCARDABLE    "res/beta.ico"

MAIN_DIALOG_ICON                ICON    DISCARDABLE    "res/beta.ico"
)"));
    // MainDialog comes first, and Copy has no line because it takes Items' definition. Arrays and
    // maps each get a second line for their collection script.
    EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\registry.rc"), Crlf(LR"(// registry resources
//

IDR_MAINDIALOG    REGISTRY DISCARDABLE    "MainDialog.rgs"
IDR_ROOT    REGISTRY DISCARDABLE    "Root.rgs"
IDR_ITEMS    REGISTRY DISCARDABLE    "Items.rgs"
IDR_ITEMSARRAY    REGISTRY DISCARDABLE    "ItemsArray.rgs"
IDR_VALUE    REGISTRY DISCARDABLE    "Value.rgs"
IDR_ZONE    REGISTRY DISCARDABLE    "Zone.rgs"
IDR_ZONEMAP    REGISTRY DISCARDABLE    "ZoneMap.rgs"

)"));
}

TEST_F(AtlResourceGeneratorTest, TreeIconFilesByLibrary)
{
    const std::wstring frameHead = L"// tree icon resources\n//\n#if !defined(_TREE_ICON_RES_H_)\n#define _TREE_ICON_RES_H_\n\n";
    const std::wstring frameEnd = L"\n#define _TREE_ICON_RES_H_\n\n#endif\n";
    struct Case {
        const char* name;
        std::initializer_list<const char*> icons;
        const wchar_t* mainIcon;
        std::wstring header;
        std::wstring script;
    } cases[] = {
        {"empty library", {}, L"", frameHead + frameEnd, L"// tree icon resources\n//\n\n\n"},
        {"main icon not in library", {"alpha.ico"}, L"other.ico",
         frameHead + L"#define TREE_ICON_0001    500\n#define MAIN_DIALOG_ICON    501\n" + frameEnd,
         L"// tree icon resources\n//\n\n"
         L"TREE_ICON_0001                ICON    DISCARDABLE    \"res/alpha.ico\"\n\n"
         L"MAIN_DIALOG_ICON                ICON    DISCARDABLE    \"res/icon1.ico\"\n"},
    };
    // With offset 500 and one library icon, alpha takes 500 and the main dialog icon takes 501.
    // other.ico is not in the library, so its script line points at res/icon1.ico. An empty
    // library leaves only the header frame and a script made of the comment and blank lines.
    atl_->SetResourcesOffset(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The icons and the main icon are reset for each case, and the same generator object runs
        // again.
        SetIcons(c.icons);
        project_.GetMainDialog()->SetIconFileName(c.mainIcon);
        Run();
        EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\TreeIcons.h"), Crlf(c.header));
        EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\TreeIcons.rc"), Crlf(c.script));
    }
}

// A class inheriting the definition of a class it is nested in gets its own
// block and no walk into itself; registry.rc leaves it and its nested classes
// out.
TEST_F(AtlResourceGeneratorTest, InheritanceLoopEndsAndHasNoRegistryLine)
{
    CXmlClassInfo* peer = AddClass(root_class_, L"Peer");
    Inheriting(peer, L"Self", peer->GetId());

    Run();

    // Root is 0001, Peer is 0002 and Self is 0003. Self's block carries Peer's path, and the
    // absence of 0004 shows the walk did not enter Self a second time.
    EXPECT_NE(gen_.GetResourceText().Find(L"// Root::Peer::Peer"), -1);
    EXPECT_EQ(gen_.GetResourceText().Find(L"IDD_DEMO_0004"), -1);
    // Self gets no IDR line, while Peer keeps its own.
    EXPECT_EQ(gen_.GetRegistryScriptText().Find(L"SELF"), -1);
    EXPECT_NE(gen_.GetRegistryScriptText().Find(L"IDR_PEER    REGISTRY"), -1);
}

// A prefix long enough to fill the id column still leaves one blank before
// the number, so the line stays a valid #define.
TEST_F(AtlResourceGeneratorTest, LongIdNameKeepsABlankBeforeItsNumber)
{
    const std::wstring prefix = L"AVeryLongClassPrefixForTheColumnTest";
    atl_->SetClassPrefix(prefix.c_str());
    AddClass(root_class_, L"Items", enCardinality_Array);

    Run();

    std::wstring upper = prefix;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    const std::wstring id = L"#define IDD_" + upper + L"_0002_ARRAY";
    // The twelve characters of #define IDD_, the 36-letter prefix and _0002_ARRAY add up to 59.
    // That is past the 50 characters to which #define IDD_DEMO_0001 is padded before its number.
    ASSERT_GE(id.size(), 50u);
    // Items is block 0002, and its ARRAY id is 1003, right after the globals' 1000 and 1001 and
    // Root's 1002. A single space then separates the name from the number.
    EXPECT_NE(gen_.GetResourceText().str().find(id + L" 1003           // Root::ItemsArray\r\n"), std::wstring::npos)
        << CString(gen_.GetResourceText()).ToUtf8();
}

} // namespace
