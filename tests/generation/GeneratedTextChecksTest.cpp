// The settings check refuses a text of the model that a run would write into
// its Windows-1252 files with "?" in place of a character, naming the
// element and the field; a text the run does not write is not looked at.
#include "generation/SettingsRefusalSupport.h"
#include "generation/csharp/CSharpGenerationManager.h"
#include "model/CategoryInfo.h"
#include "model/GridInfo.h"
#include "model/MainDialog.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace gentest;

namespace {

// The expected refusal line, where what names the element and the field, as in "Member Host of
// class Server: the caption".
std::wstring Refusal(const std::wstring& what)
{
    return what + L" holds a character that Windows-1252 cannot represent.";
}

// A String member Host of Server, shown in a text cell.
CXmlMemberInfo* AddHost(Project& p, const wchar_t* caption)
{
    // Appended to Server of the project p; its caption is the text most cases make unwritable.
    auto* host = static_cast<CXmlMemberInfo*>(p.server->AppendNewElement(enDataType_String));
    host->SetName(L"Host");
    host->SetCaption(caption);
    // The generic string display mode puts Host in a text cell, so a dialog shows its caption;
    // cases that want it hidden set the mode to none afterwards.
    host->GetMemberGui_String()->SetDisplayMode(enStringDisplayMode_GenericString);
    return host;
}

// A member Mode of Server validated by an enumeration of the one item Fast.
CXmlMemberInfo* AddMode(Project& p, int dataType, const wchar_t* value, const wchar_t* description)
{
    auto* mode = static_cast<CXmlMemberInfo*>(p.server->AppendNewElement(dataType));
    mode->SetName(L"Mode");
    mode->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Decimal);
    mode->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    // The item Fast takes value and description, the two texts the enumeration cases fill with the
    // unwritable character.
    mode->GetMemberValidation()->GetStaticEnum()->SetItem(L"Fast", 1, value, description);
    return mode;
}

// Server as a category list with the one category Net showing member.
CXmlGuiCategoryInfo* ShowInCategory(Project& p, CXmlBaseElement* member)
{
    // As a category list, Server's dialog shows the fields of its categories, which makes the
    // member's caption a text the run writes.
    p.server->SetRenderingMode(enRenderingMode_CategoryList);
    CXmlGuiCategoryInfoList* list = p.server->GetGuiCategoryList();
    list->SetClassInfo(p.server);
    CXmlGuiCategoryInfo* category = list->InsertNewCategory(0);
    category->SetCaption(L"Net");
    // The field refers to the member by id, so member must already be attached to Server.
    category->InsertNewField(0)->SetMemberId(member->GetId());
    return category;
}

// Server as an array shown in a grid whose one column is member.
void ShowInGrid(Project& p, CXmlBaseElement* member)
{
    p.server->GetCardinality()->SetCardinality(enCardinality_Array);
    p.server->SetRenderingMode(enRenderingMode_Grid);
    // The grid's columns are member ids, as the category fields are.
    p.server->GetGuiGridInfo()->GetColumnList()->push_back(member->GetId());
}

// Every text the dialogs show holds a character Windows-1252 lacks: Server
// an array in a category list showing Host, and the main dialog's caption.
void SetEveryDialogText(Project& p)
{
    // Every text here holds U+4E2D, which Windows-1252 lacks; the callers run without the GUI or
    // with another target and expect no refusal.
    CXmlGuiCategoryInfo* category = ShowInCategory(p, AddHost(p, L"Host \u4e2d name"));
    category->SetDescription(L"\u4e2d");
    category->GetField(0)->SetDescription(L"\u4e2d");
    // Turning Server into an array after the category list is set up brings its container caption
    // into play as well.
    p.server->GetCardinality()->SetCardinality(enCardinality_Array);
    p.server->SetCaption(L"\u4e2d");
    p.server->SetContainerCaption(L"\u4e2d");
    p.project.GetMainDialog()->SetCaption(L"\u4e2d");
}

TEST(GeneratedTextChecks, TextsWindows1252CannotWriteAreRefusedNamingElementAndField)
{
    // Shared by the C++ and ATL cases, as both targets must refuse the same member caption.
    const auto memberCaption = [](Project& p) {
        p.settings->SetGenerateGui(true);
        ShowInCategory(p, AddHost(p, L"Host \u4e2d name"));
        return std::vector{Refusal(L"Member Host of class Server: the caption")};
    };
    // No GUI is turned on here: the value of a String enumeration item is refused even when no
    // dialog is generated.
    const auto stringEnumValue = [](Project& p) {
        AddMode(p, enDataType_String, L"\u4e2d", L"Fast");
        return std::vector{Refusal(L"Enumeration item \"Fast\" of member Mode of class Server: the value")};
    };
    const RefusalCase cases[] = {
        {"C++: caption of a member in a category list", Target::Cpp, memberCaption},
        {"ATL: caption of a member in a category list", Target::Atl, memberCaption},
        {"C++: caption of a grid column",
         Target::Cpp,
         [](Project& p) {
             p.settings->SetGenerateGui(true);
             // U+0126, a Latin letter Windows-1252 lacks, is refused like the CJK character of the
             // other cases.
             ShowInGrid(p, AddHost(p, L"\u0126ost"));
             return std::vector{Refusal(L"Member Host of class Server: the caption")};
         }},
        {"ATL: caption of a map's key",
         Target::Atl,
         [](Project& p) {
             p.settings->SetGenerateGui(true);
             // Host's display mode is none, yet as the sort key of a map its caption is still
             // refused.
             AddHost(p, L"\u4e2d")->GetMemberGui_String()->SetDisplayMode(enStringDisplayMode_None);
             p.server->GetCardinality()->SetCardinality(enCardinality_Map);
             p.server->GetCardinality()->SetMapSortKey(L"Host");
             p.server->SetRenderingMode(enRenderingMode_FlatList);
             return std::vector{Refusal(L"Member Host of class Server: the caption")};
         }},
        {"C++: captions of a class",
         Target::Cpp,
         [](Project& p) {
             p.settings->SetGenerateGui(true);
             p.server->GetCardinality()->SetCardinality(enCardinality_Array);
             p.server->SetRenderingMode(enRenderingMode_FlatList);
             p.server->SetCaption(L"Server \u4e2d");
             p.server->SetContainerCaption(L"Servers \u4e2d");
             return std::vector{Refusal(L"Class Server: the caption"), Refusal(L"Class Server: the container caption")};
         }},
        {"ATL: texts of a category list",
         Target::Atl,
         [](Project& p) {
             p.settings->SetGenerateGui(true);
             CXmlGuiCategoryInfo* category = ShowInCategory(p, AddHost(p, L"Host"));
             category->SetCaption(L"Net \u4e2d");
             // The line break in the description is not refused; only the unwritable character is,
             // in a single line.
             category->SetDescription(L"Hosts\r\n\u4e2d");
             category->GetField(0)->SetDescription(L"\u4e2d");
             // The category is named by its caption as it stands, unwritable character included.
             return std::vector{
                 Refusal(L"Category \"Net \u4e2d\" of class Server: the caption"),
                 Refusal(L"Category \"Net \u4e2d\" of class Server: the description"),
                 Refusal(L"Field of member Host in category \"Net \u4e2d\" of class Server: the description")};
         }},
        {"C++: description of an item in a grid's combo box",
         Target::Cpp,
         [](Project& p) {
             p.settings->SetGenerateGui(true);
             // The value 1 is writable; the refused text is the description of the item shown in
             // the grid's combo box.
             ShowInGrid(p, AddMode(p, enDataType_Long, L"1", L"Fast \u4e2d"));
             return std::vector{Refusal(L"Enumeration item \"Fast\" of member Mode of class Server: the description")};
         }},
        {"ATL: caption of the main dialog",
         Target::Atl,
         [](Project& p) {
             p.settings->SetGenerateGui(true);
             p.project.GetMainDialog()->SetCaption(L"Config \u4e2d");
             return std::vector{Refusal(L"Main dialog: the caption")};
         }},
        {"C++: value of a String enumeration item", Target::Cpp, stringEnumValue},
        {"ATL: value of a String enumeration item", Target::Atl, stringEnumValue},
        {"ATL: type library name",
         Target::Atl,
         [](Project& p) {
             // Refused without the GUI turned on.
             p.project.GetProjectSettings()->GetProjectSettings_Atl()->SetTypeLibraryName(L"Config \u4e2d");
             return std::vector{Refusal(L"Type library name")};
         }},
        {"ATL: line break in the type library name",
         Target::Atl,
         [](Project& p) {
             // The test project's reference line would be cut in two.
             p.project.GetProjectSettings()->GetProjectSettings_Atl()->SetTypeLibraryName(L"Config\nLib");
             // A line break gets its own message instead of the Windows-1252 refusal.
             return std::vector<std::wstring>{L"Type library name holds a line break."};
         }},
    };
    for (const RefusalCase& c : cases)
        ExpectRefused(c);
}

// The same kinds of unwritable texts must pass when the run would not write them.
TEST(GeneratedTextChecks, TextsARunDoesNotWriteAreNotChecked)
{
    // Without the user interface neither DLL target writes a dialog text.
    for (Target target : {Target::Cpp, Target::Atl}) {
        TempFolder temp;
        Project p(temp, target);
        SetEveryDialogText(p);
        RecordingListener listener;
        GenerateTarget(target, p, listener);
        // The second report closes the settings check; Done there means nothing was refused, and
        // the size check keeps the index valid.
        ASSERT_GE(listener.reports.size(), 2u);
        EXPECT_EQ(listener.reports[1], Done(L"Settings checked."));
    }
    // A member no dialog shows keeps its caption to itself.
    {
        TempFolder temp;
        Project p(temp, Target::Cpp);
        p.settings->SetGenerateGui(true);
        CXmlMemberInfo* host = AddHost(p, L"Host \u4e2d name");
        // Display mode none keeps Host out of the dialog, so its caption is not written even
        // though a category field names it.
        host->GetMemberGui_String()->SetDisplayMode(enStringDisplayMode_None);
        ShowInCategory(p, host);
        RecordingListener listener;
        GenerateTarget(Target::Cpp, p, listener);
        ASSERT_GE(listener.reports.size(), 2u);
        EXPECT_EQ(listener.reports[1], Done(L"Settings checked."));
    }
    // The C# target writes only its project script.
    TempFolder temp;
    Project p(temp, Target::Cpp);
    // The C++ settings are disabled, so only the C# target runs, with every dialog text
    // unwritable.
    p.settings->SetEnabled(false);
    SetEveryDialogText(p);
    CXmlProjectSettings_CSharp* cSharp = p.project.GetProjectSettings()->GetProjectSettings_CSharp();
    cSharp->SetEnabled(true);
    cSharp->SetClassPrefix(L"Demo");
    cSharp->SetGenerationPath(temp.Text("gen"));
    cSharp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
    fs::create_directory(temp.Path() / "start");
    RecordingListener listener;
    CCSharpGenerationManager manager;
    manager.SetListener(&listener);
    EXPECT_TRUE(manager.Generate(temp.Text("start"), &p.project));
    // Success alone is not enough: no report may be an error.
    EXPECT_TRUE(std::none_of(listener.reports.begin(), listener.reports.end(),
                             [](const Report& r) { return r.op == "error"; }));
}

TEST(GeneratedTextChecks, Windows1252TextsAreWrittenAsTheyStand)
{
    // "Größe €" in Windows-1252.
    const std::string row = "AddRow(_T(\"Gr\xF6\xDF" "e \x80\"), _T(\"Gr\xF6\xDF" "e \x80\")";
    for (Target target : {Target::Cpp, Target::Atl}) {
        SCOPED_TRACE(target == Target::Cpp ? "C++" : "ATL");
        TempFolder temp;
        Project p(temp, target);
        p.settings->SetGenerateGui(true);
        // ö, ß and € all exist in Windows-1252, so nothing is refused and the caption reaches the
        // files byte for byte.
        ShowInCategory(p, AddHost(p, L"Gr\u00f6\u00dfe \u20ac"));
        RecordingListener listener;
        EXPECT_TRUE(GenerateTarget(target, p, listener));
        for (const Report& report : listener.reports)
            EXPECT_NE(report.op, "error") << CString(report.text).ToUtf8();
        int dialogs = 0;
        // Every file the run left under the temporary folder is searched for the row, and exactly
        // one may hold it.
        for (const std::string& file : FileTree(temp.Path())) {
            if (ReadBytes(temp.Path() / file).find(row) != std::string::npos)
                ++dialogs;
        }
        EXPECT_EQ(dialogs, 1);
    }
}

} // namespace
