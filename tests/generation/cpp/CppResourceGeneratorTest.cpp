/*
 * Tests CCppResourceGenerator, which writes the dialog-id header DemoResource.h and the tree-icon
 * files TreeIcons.h and TreeIcons.rc for a project on the scratch drive. Run binds the project and
 * root class, generates, and returns the generator so tests can read its header text or the
 * written files. Helpers add form items and classes that inherit another class's definition. The
 * cases cover a small project compared with an expected file, the walk through inherited
 * definitions, the column layout of an id line, and the icon files under different settings.
 */
#include "generation/cpp/CppResourceGenerator.h"

#include "AssemblyTestSupport.h"

#include "model/FormInfo.h"

#include <sstream>

namespace {

using namespace assembly_test;

// The dialog-id lines of a resource header with their padding squeezed:
// "IDD_DEMO_0002 1004 // Root::Server".
std::vector<std::wstring> DialogIdLines(const std::wstring& header)
{
    // Each "#define IDD_" line is cut after the 8 characters of "#define ", split into id and
    // number, and the rest is freed of leading blanks and of the '\r' getline leaves on CRLF text.
    // The parts are joined with single spaces.
    std::vector<std::wstring> lines;
    std::wistringstream in(header);
    for (std::wstring line; std::getline(in, line);) {
        if (!line.starts_with(L"#define IDD_"))
            continue;
        std::wistringstream words(line.substr(8));
        std::wstring id, number, rest;
        words >> id >> number;
        std::getline(words >> std::ws, rest);
        if (rest.ends_with(L'\r'))
            rest.pop_back();
        lines.push_back(id + L" " + number + L" " + rest);
    }
    return lines;
}

class CppResourceGeneratorTest : public ScratchDriveTest {
protected:
    CCppResourceGenerator& Run()
    {
        // The same generator is reused, so each Run sets project and class again before Generate
        // and overwrites the earlier output.
        gen_.SetProject(&project_);
        gen_.SetClass(root_class_, {});
        gen_.Generate();
        return gen_;
    }

    void AddFormItem(CXmlClassInfo* owner, const wchar_t* name)
    {
        auto* item = new CXmlFormItem_TextBox;
        item->SetName(name);
        owner->GetFormInfo()->AddFormItem(item);
    }

    CXmlClassInfo* Inheriting(CXmlClassInfo* parent, const wchar_t* name, const zqString& inheritedId)
    {
        CXmlClassInfo* c = AddClass(parent, name);
        // Both the inheritance flag and the inherited class id are set, so the class takes the
        // definition of the class with that id.
        c->SetDefinitionInheritance(true);
        c->SetInheritClassId(inheritedId);
        return c;
    }

    CCppResourceGenerator gen_;
};

// Nested array and map classes, form items, an icon library with names that
// cannot become files, a main dialog icon from the library.
TEST_F(CppResourceGeneratorTest, SmallProjectFiles)
{
    CXmlClassInfo* server = AddClass(root_class_, L"Server", enCardinality_Array);
    AddClass(server, L"Account");
    AddClass(root_class_, L"Zone", enCardinality_Map);
    AddFormItem(server, L"Port");
    AddFormItem(server, L"Host");
    // Three of the five names cannot become files; they still get ids but no resource line.
    SetIcons({"..", "a:b.ico", "alpha.ico", "beta.ico", "t&#9;ab.ico"});
    project_.GetMainDialog()->SetIconFileName(L"beta.ico");
    cpp_->SetGenerateGui(true);

    Run();

    const zqString headerPath = L"C:\\Out\\Demo\\include\\DemoResource.h";
    EXPECT_EQ(WithoutStamp(ReadText(headerPath)), Crlf(ReadExpected("DemoResource.h.txt")));
    // The written header equals the generator's own text, stamp included; only the comparison with
    // the expected file drops the stamp.
    EXPECT_EQ(ReadText(headerPath), gen_.GetHeaderText().str());
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles[L"DemoResource.h"], headerPath);
    EXPECT_TRUE(CCppBaseGenerator::GeneratedSourceFiles.empty());

    // Library icons take consecutive ids from 10000 in library order, and unusable names keep
    // their id with an empty comment. MAIN_DIALOG_ICON takes the next id, 10005.
    EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\TreeIcons.h"), Crlf(LR"(// tree icon resources
//
#if !defined(_TREE_ICON_RES_H_)
#define _TREE_ICON_RES_H_

#define TREE_ICON_0001    10000 //
#define TREE_ICON_0002    10001 //
#define TREE_ICON_0003    10002 //alpha.ico
#define TREE_ICON_0004    10003 //beta.ico
#define TREE_ICON_0005    10004 //
#define MAIN_DIALOG_ICON    10005

#define _TREE_ICON_RES_H_

#endif
)"));
    EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\TreeIcons.rc"), Crlf(LR"(// tree icon resources
//

TREE_ICON_0003                ICON    DISCARDABLE    "res/alpha.ico" //alpha.ico
TREE_ICON_0004                ICON    DISCARDABLE    "res/beta.ico" //beta.ico
MAIN_DIALOG_ICON                ICON    DISCARDABLE    "res/beta.ico"

)"));
}

// Inherited definitions are walked under the inheriting class's scope; one
// inherited from a class the walk is inside of gets its own block only, and
// one whose class does not exist keeps its own definition.
TEST_F(CppResourceGeneratorTest, WalkFollowsInheritanceWithoutLooping)
{
    CXmlClassInfo* peer = AddClass(root_class_, L"Peer");
    AddClass(peer, L"Port", enCardinality_Array);
    Inheriting(peer, L"Self", peer->GetId());
    CXmlClassInfo* server = AddClass(root_class_, L"Server");
    Inheriting(server, L"Backup", peer->GetId());
    Inheriting(server, L"Loop", server->GetId());
    Inheriting(server, L"Lost", L"Class_9999")->GetCardinality()->SetCardinality(enCardinality_Map);

    Run();

    // Self and Loop inherit a class the walk is already inside, so each gets one block. Backup
    // repeats Peer's nested classes under its own scope, and Lost keeps its own map definition.
    // Array and map classes get an extra _ARRAY or _MAP id before their own, sharing its number.
    // The right column rises by one per line from 1002.
    EXPECT_EQ(DialogIdLines(gen_.GetHeaderText().str()), (std::vector<std::wstring>{
                                                             L"IDD_DEMO_0001 1002 // Root",
                                                             L"IDD_DEMO_0002 1003 // Root::Peer",
                                                             L"IDD_DEMO_0003_ARRAY 1004 // Root::Peer::PortArray",
                                                             L"IDD_DEMO_0003 1005 // Root::Peer::Port",
                                                             L"IDD_DEMO_0004 1006 // Root::Peer::Peer",
                                                             L"IDD_DEMO_0005 1007 // Root::Server",
                                                             L"IDD_DEMO_0006 1008 // Root::Server::Peer",
                                                             L"IDD_DEMO_0007_ARRAY 1009 // Root::Server::Backup::PortArray",
                                                             L"IDD_DEMO_0007 1010 // Root::Server::Backup::Port",
                                                             L"IDD_DEMO_0008 1011 // Root::Server::Backup::Peer",
                                                             L"IDD_DEMO_0009 1012 // Root::Server::Server",
                                                             L"IDD_DEMO_0010_MAP 1013 // Root::Server::LostMap",
                                                             L"IDD_DEMO_0010 1014 // Root::Server::Lost",
                                                         }));
}

TEST_F(CppResourceGeneratorTest, IdLineColumns)
{
    // FormatIdLine pads the first column to 50 characters with at least one blank, and the second
    // to 15 before the comment. For example, "#define IDD_DEMO_0001" has 21 characters plus 29
    // blanks, and "1002" plus 11 blanks makes 15. A 15-digit number gets no blank before the
    // comment.
    const std::wstring at49(49, L'x');
    const std::wstring at50(50, L'x');
    const std::wstring at60(60, L'x');
    struct Case {
        std::wstring first;
        std::wstring second;
        std::wstring expected;
    } cases[] = {
        {L"#define IDD_DEMO_0001", L"1002",
         L"#define IDD_DEMO_0001" + std::wstring(29, L' ') + L"1002" + std::wstring(11, L' ') + L"// c\r\n"},
        {at49, L"1002", at49 + L" 1002" + std::wstring(11, L' ') + L"// c\r\n"},
        // A full first column still leaves one blank before the number.
        {at50, L"1002", at50 + L" 1002" + std::wstring(11, L' ') + L"// c\r\n"},
        {at60, L"1002", at60 + L" 1002" + std::wstring(11, L' ') + L"// c\r\n"},
        {L"#define X", L"123456789012345", L"#define X" + std::wstring(41, L' ') + L"123456789012345// c\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gen_.FormatIdLine(c.first.c_str(), c.second.c_str(), L"// c").str(), c.expected) << c.first;
}

TEST_F(CppResourceGeneratorTest, TreeIconFilesBySettings)
{
    // The frames use plain "\n"; Crlf converts them before the comparison.
    const std::wstring frameHead = L"// tree icon resources\n//\n#if !defined(_TREE_ICON_RES_H_)\n#define _TREE_ICON_RES_H_\n\n";
    const std::wstring frameEnd = L"\n#define _TREE_ICON_RES_H_\n\n#endif\n";
    struct Case {
        const char* name;
        bool gui;
        std::initializer_list<const char*> icons;
        const wchar_t* mainIcon;
        int offset;
        std::wstring header;
        std::wstring script;
    } cases[] = {
        {"empty library", true, {}, L"", 10000, frameHead + frameEnd, L"// tree icon resources\n//\n\n\n"},
        {"no gui", false, {"alpha.ico"}, L"alpha.ico", 10000,
         frameHead + L"#define TREE_ICON_0001    10000 //alpha.ico\n#define MAIN_DIALOG_ICON    10001\n" + frameEnd,
         L"// tree icon resources\n//\n\n"},
        {"main icon not in library", true, {"alpha.ico"}, L"other.ico", 500,
         frameHead + L"#define TREE_ICON_0001    500 //alpha.ico\n#define MAIN_DIALOG_ICON    501\n" + frameEnd,
         L"// tree icon resources\n//\n\n"
         L"TREE_ICON_0001                ICON    DISCARDABLE    \"res/alpha.ico\" //alpha.ico\n"
         L"MAIN_DIALOG_ICON                ICON    DISCARDABLE    \"res/icon1.ico\"\n\n"},
    };
    // Each case changes the GUI flag, the id offset, the library and the main icon, then reruns.
    // Without a GUI the script has no ICON lines. A main icon outside the library takes the id
    // after the last library icon (501 here) and points at res/icon1.ico.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cpp_->SetGenerateGui(c.gui);
        cpp_->SetResourcesOffset(c.offset);
        SetIcons(c.icons);
        project_.GetMainDialog()->SetIconFileName(c.mainIcon);
        Run();
        EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\TreeIcons.h"), Crlf(c.header));
        EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\TreeIcons.rc"), Crlf(c.script));
    }
}

} // namespace
