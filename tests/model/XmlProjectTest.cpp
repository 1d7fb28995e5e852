/*
 * Checks that CXmlProject reads a project file into its class tree, icons, main dialog and
 * settings, and writes the same bytes back. The helpers write XML text to a per-process temporary
 * file and load it through LoadFromXmlFile, as the tool does. They also look up nested classes by
 * name below the root. The tests cover a byte-for-byte round trip of the sample file, the state
 * after construction and after Clear, settings being reset on load, the class-nesting limit on
 * save and on load, and blank leaf text and empty icons surviving a save. Element ids such as
 * Member_1 come from a shared counter, so several tests reset it first.
 */
#include "model/ElementId.h"
#include "model/XmlFileDocument.h"
#include "model/XmlProject.h"

#include "ElementXmlTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

// The process id keeps parallel test processes from sharing a file: with pid 42 and "text.xml" the
// path is TempDir() followed by "modelf_42_text.xml".
std::string TempPath(const char* name)
{
    return ::testing::TempDir() + "modelf_" + std::to_string(getpid()) + "_" + name;
}

zqString Zq(const std::string& path)
{
    // The model's load and save calls take zqString, so each UTF-8 std::string path is converted
    // before use.
    return CString::FromUtf8(path);
}

std::string SamplePath()
{
    // The sample is read from the source tree through the support library's source root, so the
    // test does not depend on the build directory.
    return (testsupport::SourceRoot() / "examples" / "Sample.xml").string();
}

// Loads xml (given as text) into project through a file, as the tool does.
bool LoadText(CXmlProject& project, const std::string& xml)
{
    const std::string path = TempPath("text.xml");
    // The temporary ofstream is destroyed at the end of this statement, which flushes and closes
    // the file before the load opens it.
    std::ofstream(path, std::ios::binary) << xml;
    const bool loaded = project.LoadFromXmlFile(Zq(path));
    // The file is removed whether or not the load succeeded, and the load's result is returned
    // afterwards.
    std::remove(path.c_str());
    return loaded;
}

CXmlClassInfo* NestedClass(CXmlProject& project, const wchar_t* name)
{
    // The search is limited to the class data type, and dynamic_cast yields null when nothing
    // suitable is found, so callers can assert on a null pointer.
    return dynamic_cast<CXmlClassInfo*>(project.GetRootClass()->FindElementByName(name, enDataType_Class, true));
}

}  // namespace

TEST(XmlProject, SampleLoadsAndRoundTripsByteForByte)
{
    CXmlProject project;
    // If the load fails, the parse error text is streamed into the assertion message to show why
    // the sample was refused.
    ASSERT_TRUE(project.LoadFromXmlFile(Zq(SamplePath()))) << project.GetParseErrorText().ToUtf8();

    CXmlClassInfo* root = project.GetRootClass();
    EXPECT_EQ(root->GetName(), L"Root");
    EXPECT_EQ(root->GetId(), L"Class_0");
    EXPECT_EQ(root->GetDescription(), L"Settings of the sample service.\r\nSecond line.");
    // With 0 as the type argument the count is 8, against 2 for enDataType_Class alone, so the
    // root's other members are counted as well as its classes.
    EXPECT_EQ(root->GetElementCount(0), 8);
    EXPECT_EQ(root->GetElementCount(enDataType_Class), 2);

    CXmlClassInfo* profile = NestedClass(project, L"Profile");
    ASSERT_NE(profile, nullptr);
    // The sample declares Profile as a map sorted by its Key member, and both parts of that
    // cardinality must be read.
    EXPECT_EQ(profile->GetCardinality()->GetCardinality(), enCardinality_Map);
    EXPECT_EQ(profile->GetCardinality()->GetMapSortKey(), L"Key");
    ASSERT_EQ(profile->GetGuiCategoryList()->GetCategoryCount(), 2);
    // Category 1 is the second of the two categories, and field 0 is the first field in it.
    CXmlGuiCategoryField* note = profile->GetGuiCategoryList()->GetCategory(1)->GetField(0);
    EXPECT_EQ(note->GetMemberName(), L"Note");
    // The CRLF inside the description is kept as it is written in the file, not turned into a bare
    // line feed.
    EXPECT_EQ(note->GetDescription(), L"Free text.\r\nMay span lines.");
    EXPECT_NE(NestedClass(project, L"Window"), nullptr);

    CXmlClassInfo* server = NestedClass(project, L"Server");
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->GetGuiGridInfo()->GetColumnList()->size(), 2u);
    // Backup is resolved through the root to Server, the class that supplies its definition.
    EXPECT_EQ(GetDefinitionClass(root, NestedClass(project, L"Backup")), server);
    auto* level = dynamic_cast<CXmlMemberInfo*>(root->FindElementByName(L"Level", 0, false));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetMemberValidation()->GetStaticEnum()->GetItems()->size(), 2u);

    // Icons are looked up by their file name, while the TREE_ICON id is a separate value kept with
    // the icon.
    CXmlIcon* icon = project.GetProjectIcons()->GetIcon(L"box.ico");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetId(), L"TREE_ICON_0001");
    ASSERT_NE(icon->GetSmallIcon(), nullptr);
    EXPECT_EQ(icon->GetSmallIcon()->GetWidth(), 16);
    ASSERT_NE(icon->GetLargeIcon(), nullptr);
    EXPECT_EQ(icon->GetLargeIcon()->GetWidth(), 32);

    EXPECT_EQ(project.GetMainDialog()->GetCaption(), L"Sample configuration");
    CXmlProjectSettings* settings = project.GetProjectSettings();
    EXPECT_EQ(settings->GetProjectSettings_Cpp()->GetClassPrefix(), L"Smp");
    EXPECT_EQ(settings->GetProjectSettings_Atl()->GetMainDialogInterfaceGuid(),
              L"{8B0C2E61-4D1A-4F2B-9C3D-5E6F70812A03}");
    EXPECT_TRUE(settings->GetProjectSettings_CSharp()->GetEnabled());

    // The project is saved, reloaded and saved again, and both files must match byte for byte, so
    // a saved file depends only on the model's state.
    const std::string first = TempPath("first.xml");
    const std::string second = TempPath("second.xml");
    ASSERT_TRUE(project.SaveToXmlFile(Zq(first)));
    CXmlProject reloaded;
    ASSERT_TRUE(reloaded.LoadFromXmlFile(Zq(first)));
    ASSERT_TRUE(reloaded.SaveToXmlFile(Zq(second)));
    const std::string firstText = testsupport::ReadBytes(first);
    EXPECT_EQ(firstText, testsupport::ReadBytes(second));
    // The hand-written file holds exactly what the tool writes, but indented.
    std::string sample = std::regex_replace(testsupport::ReadBytes(SamplePath()), std::regex("<!--[^]*?-->"), "");
    // After the comments are removed, all whitespace between tags is dropped. The line break after
    // the XML declaration is then put back, because the writer places exactly one newline there.
    sample = std::regex_replace(sample, std::regex(">\\s+<"), "><");
    sample = std::regex_replace(sample, std::regex("\\?><Project>"), "?>\n<Project>");
    EXPECT_EQ(firstText, sample);
    std::remove(first.c_str());
    std::remove(second.c_str());
}

TEST(XmlProject, NewProjectHasAnEmptyRootClass)
{
    // After the reset, the root takes Class_0 and leaves the counter at 1, so the first member
    // appended is Member_1.
    ResetElementCounter();
    CXmlProject project;
    EXPECT_EQ(project.GetRootClass()->GetId(), L"Class_0");
    EXPECT_EQ(project.GetRootClass()->GetName(), L"Root");
    EXPECT_EQ(GetElementCounter(), 1);
    CXmlBaseElement* member = project.GetRootClass()->AppendNewElement(enDataType_Long);
    EXPECT_EQ(member->GetId(), L"Member_1");

    // The saved project's top-level children must appear in this fixed order, even when most of
    // them hold only defaults.
    ReloadedElement file = SaveAndReload(project);
    std::vector<std::wstring> names;
    for (XmlNode child : file.Root().ChildNodes())
        names.push_back(child.NodeName().str());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"ProjectSettings", L"ClassInfo", L"ProjectIcons", L"MainDialog"}));

    // Each Clear builds a new root that draws a fresh id from the counter, so two successive
    // Clears give two different ids.
    project.Clear();
    const zqString firstId = project.GetRootClass()->GetId();
    project.Clear();
    EXPECT_FALSE(project.GetRootClass()->GetId() == firstId);
    EXPECT_EQ(project.GetRootClass()->GetElementCount(0), 0);
}

TEST(XmlProject, LoadsWhatTheFileHolds)
{
    CXmlProject project;
    // This member must be gone after the load, which shows that loading replaces the class tree
    // rather than merging into it.
    project.GetRootClass()->AppendNewElement(enDataType_String);
    // A file with no ClassInfo still loads. The root then falls back to the default name Root with
    // no members.
    ASSERT_TRUE(LoadText(project, "<Project><MainDialog><Caption>C</Caption></MainDialog></Project>"));
    EXPECT_EQ(project.GetRootClass()->GetName(), L"Root");
    EXPECT_EQ(project.GetRootClass()->GetElementCount(0), 0);
    EXPECT_EQ(project.GetMainDialog()->GetCaption(), L"C");

    ASSERT_TRUE(LoadText(project, "<Project><ClassInfo><BaseInfo><Name>Top</Name><Id>Class_40</Id></BaseInfo>"
                                  "</ClassInfo></Project>"));
    EXPECT_EQ(project.GetRootClass()->GetName(), L"Top");
    EXPECT_EQ(project.GetRootClass()->GetId(), L"Class_40");
    // Loading an element with id Class_40 must move the counter past 40, so that new elements
    // never reuse an id read from the file.
    EXPECT_GE(GetElementCounter(), 41);

    // ClassInfo is never closed, so the parse fails. The project then holds a default root named
    // Root rather than the Top loaded before.
    EXPECT_FALSE(LoadText(project, "<Project><ClassInfo></Project>"));
    EXPECT_EQ(project.GetRootClass()->GetName(), L"Root");
}

TEST(XmlProject, LoadingForgetsThePreviousProjectsSettings)
{
    CXmlProject project;
    CXmlProjectSettings* settings = project.GetProjectSettings();
    settings->GetProjectSettings_CSharp()->SetEnabled(true);
    settings->GetProjectSettings_CSharp()->SetClassPrefix(L"Old");
    // The generator action id is set to 0 because the test expects 3 for it after the load, while
    // the other ids below return to 0.
    settings->GetProjectSettings_Cpp()->GetProjectPostGen()->SetGeneratorActionId(0);
    settings->GetProjectSettings_Atl()->GetProjectPostGen()->SetConfigurationId(5);
    settings->GetProjectSettings_CSharp()->GetProjectPostGen()->SetTestProjectActionId(2);
    settings->GetProjectSettings_Atl()->SetTypeLibraryName(L"OldLib");

    // An empty ProjectSettings element must return every field set above to its default instead of
    // keeping the previous project's values.
    ASSERT_TRUE(LoadText(project, "<Project><ProjectSettings/></Project>"));
    EXPECT_FALSE(settings->GetProjectSettings_CSharp()->GetEnabled());
    EXPECT_EQ(settings->GetProjectSettings_CSharp()->GetClassPrefix(), L"");
    EXPECT_EQ(settings->GetProjectSettings_Cpp()->GetProjectPostGen()->GetGeneratorActionId(), 3);
    EXPECT_EQ(settings->GetProjectSettings_Atl()->GetProjectPostGen()->GetConfigurationId(), 0);
    EXPECT_EQ(settings->GetProjectSettings_CSharp()->GetProjectPostGen()->GetTestProjectActionId(), 0);
    EXPECT_EQ(settings->GetProjectSettings_Atl()->GetTypeLibraryName(), L"");

    // The value is set again so that Clear can be checked on its own, apart from the load.
    settings->GetProjectSettings_Atl()->SetTypeLibraryName(L"OldLib");
    project.Clear();  // a new project likewise
    EXPECT_EQ(settings->GetProjectSettings_Atl()->GetTypeLibraryName(), L"");
}

TEST(XmlProject, ANewProjectAfterAConfiguredOneInheritsNoSetting)
{
    // The settings are written with a null parent, so they become the document element, and the
    // resulting text serves as a fingerprint of every setting.
    const auto written = [](CXmlProjectSettings& settings) {
        XmlDocument document;
        settings.AppendToDOMDocument(document, XmlNode());
        return document.SaveToString();
    };
    CXmlProjectSettings fresh;
    const std::string expected = written(fresh);

    CXmlProject project;
    CXmlProjectSettings* settings = project.GetProjectSettings();
    // The C++ and ATL settings share the CXmlProjectSettings_Dll type, so one set of setters
    // covers both.
    for (CXmlProjectSettings_Dll* target : std::initializer_list<CXmlProjectSettings_Dll*>{
             settings->GetProjectSettings_Cpp(), settings->GetProjectSettings_Atl()}) {
        target->SetEnabled(true);
        target->SetGenerateGui(true);
        target->SetGenerateTestProject(true);
        target->SetDeleteExistingFiles(true);
        target->SetResourcesOffset(500);
        target->SetGenerationPath(L"C:\\out");
        target->SetClassPrefix(L"Old");
        target->SetPostBuildPath(L"C:\\bin");
        target->SetDllFileNamePrefix(L"old");
        target->GetProjectPostGen()->SetGeneratorActionId(1);
    }
    settings->GetProjectSettings_Atl()->SetTypeLibraryName(L"OldLib");
    settings->GetProjectSettings_Atl()->SetTypeLibraryGuid(L"{guid}");
    settings->GetProjectSettings_CSharp()->SetEnabled(true);
    // This check confirms the changes show in the written text; without it, the equality after
    // Clear would prove nothing.
    ASSERT_NE(written(*settings), expected);

    project.Clear();
    // After Clear, the settings must write exactly what a freshly built CXmlProjectSettings
    // writes.
    EXPECT_EQ(written(*settings), expected);
}

TEST(XmlProject, TheDeepestProjectThatSavesLoadsAgainAndADeeperOneIsRefused)
{
    // Each class level is two XML levels (ClassInfo, MemberList); the
    // deepest class holds the deepest content a member writes.
    ResetElementCounter();
    CXmlProject project;
    CXmlClassInfo* owner = project.GetRootClass();
    // The root counts as level 1, so the loop adds MaxClassNesting - 1 classes and owner ends at
    // depth MaxClassNesting.
    for (int level = 1; level < MaxClassNesting; ++level)
        owner = static_cast<CXmlClassInfo*>(owner->AppendNewElement(enDataType_Class));
    auto* deepest = static_cast<CXmlMemberInfo*>(owner->AppendNewElement(enDataType_Long));
    deepest->SetName(L"Deepest");
    // The static enum item gives the deepest member its deepest XML content, so the limit is
    // tested with the largest file a member writes.
    deepest->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    deepest->GetMemberValidation()->GetStaticEnum()->SetItem(L"Item", 1, L"one", L"the first");
    ASSERT_EQ(project.GetRootClass()->GetClassNesting(), MaxClassNesting);
    const std::string path = TempPath("deep.xml");
    ASSERT_TRUE(project.SaveToXmlFile(Zq(path))) << project.GetSaveErrorText().ToUtf8();

    CXmlProject loaded;
    ASSERT_TRUE(loaded.LoadFromXmlFile(Zq(path))) << loaded.GetParseErrorText().ToUtf8();
    int levels = 1;
    const CXmlClassInfo* level = loaded.GetRootClass();
    // Every level above the last holds just the one nested class, found first in its member list.
    // The walk stops at the class that holds no class, where the member Deepest lives.
    while (level->GetElementCount(enDataType_Class) == 1) {
        level = static_cast<const CXmlClassInfo*>(level->GetMemberList()->begin()->second);
        ++levels;
    }
    EXPECT_EQ(levels, MaxClassNesting);
    const auto* member = dynamic_cast<const CXmlMemberInfo*>(level->FindElementByName(L"Deepest", 0, false));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetMemberValidation()->GetStaticEnum()->GetItems()->size(), 1u);

    // One level more: refused, and the file stays as it was.
    const std::string before = testsupport::ReadBytes(path);
    // One more class under the deepest gives 1001 levels, which the save refuses by naming that
    // depth against the limit of 1000.
    owner->AppendNewElement(enDataType_Class);
    EXPECT_FALSE(project.SaveToXmlFile(Zq(path)));
    EXPECT_EQ(project.GetSaveErrorText().ToUtf8(), "Classes are nested 1001 levels deep; a project holds at most 1000.");
    // A refused save does not touch the existing file: its bytes are the same as before the
    // attempt.
    EXPECT_EQ(testsupport::ReadBytes(path), before);

    // A file that holds more (written by hand, past the save's check) is
    // refused by the load in the same words, so that nothing loads that could
    // never be saved again; the parser takes up to about 1020 levels.
    CXmlClassInfo* deeper = owner;
    // nesting carries over between iterations, so the 1020 case adds 19 classes to the 1001
    // already built.
    int nesting = MaxClassNesting;
    for (const int levels : {1001, 1020}) {
        SCOPED_TRACE(levels);
        for (; nesting < levels; ++nesting)
            deeper = static_cast<CXmlClassInfo*>(deeper->AppendNewElement(enDataType_Class));
        XmlDocument document;
        // The document is built and saved directly with XmlDocument::Save, which skips the depth
        // check in SaveToXmlFile, so the file holds more levels than a save would allow.
        ASSERT_TRUE(BuildXmlFileDocument(project, document));
        ASSERT_TRUE(document.Save(Zq(path)));
        CXmlProject refused;
        EXPECT_FALSE(refused.LoadFromXmlFile(Zq(path)));
        EXPECT_EQ(refused.GetParseError().reason.str(), L"Classes are nested " + std::to_wstring(levels) +
                                                         L" levels deep; a project holds at most 1000.");
        // After the refusal, the project is left with a root that holds no nested class.
        EXPECT_EQ(refused.GetRootClass()->GetClassNesting(), 1);
    }
    std::remove(path.c_str());
}

// A leaf's text is its value even when it is only blanks or a line break; the
// indentation between elements is still not content.
TEST(XmlProject, BlankLeafValuesSurviveSaveAndReopen)
{
    // Each item's description uses the next blank in the list, wrapping around, so every item
    // pairs two different blanks: item 4 gets value "  \t " and description " ".
    const wchar_t* blanks[] = {L" ", L"\t", L"\r\n", L"\n", L"  \t "};
    CXmlProject project;
    CXmlClassInfo* root = project.GetRootClass();
    root->SetCaption(L" ");
    root->SetDescription(L"\r\n");
    auto* member = dynamic_cast<CXmlMemberInfo*>(root->AppendNewElement(enDataType_String));
    ASSERT_NE(member, nullptr);
    member->SetCaption(L"\t");
    member->SetDescription(L"\n");
    member->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    CXmlMemberValidation_StaticEnum* items = member->GetMemberValidation()->GetStaticEnum();
    for (int i = 0; i < static_cast<int>(std::size(blanks)); ++i)
        items->SetItem(FormatZq(L"Item%d", i), i, blanks[i], blanks[(i + 1) % std::size(blanks)]);
    root->SetRenderingMode(enRenderingMode_CategoryList);
    CXmlGuiCategoryInfo* category = root->GetGuiCategoryList()->InsertNewCategory(0);
    category->SetCaption(L" ");
    category->SetDescription(L"\t");
    project.GetMainDialog()->SetCaption(L"\r\n");

    const std::string first = TempPath("blank1.xml");
    const std::string second = TempPath("blank2.xml");
    ASSERT_TRUE(project.SaveToXmlFile(Zq(first)));
    const std::string firstText = testsupport::ReadBytes(first);
    // Item 1's value is a single tab, which must be written inside its element as is, neither
    // trimmed nor dropped.
    EXPECT_NE(firstText.find("<ItemValue>\t</ItemValue>"), std::string::npos) << firstText;

    CXmlProject reopened;
    ASSERT_TRUE(reopened.LoadFromXmlFile(Zq(first))) << reopened.GetParseErrorText().ToUtf8();
    CXmlClassInfo* root2 = reopened.GetRootClass();
    EXPECT_EQ(root2->GetCaption(), L" ");
    EXPECT_EQ(root2->GetDescription(), L"\r\n");
    // The member's name was chosen by AppendNewElement, so it is taken from the first project to
    // find the same member after reopening.
    auto* member2 = dynamic_cast<CXmlMemberInfo*>(root2->FindElementByName(member->GetName(), 0, false));
    ASSERT_NE(member2, nullptr);
    EXPECT_EQ(member2->GetCaption(), L"\t");
    EXPECT_EQ(member2->GetDescription(), L"\n");
    const auto* items2 = member2->GetMemberValidation()->GetStaticEnum()->GetItems();
    ASSERT_EQ(items2->size(), std::size(blanks));
    for (size_t i = 0; i < std::size(blanks); ++i) {
        EXPECT_EQ((*items2)[i]->GetItemValue(), blanks[i]) << i;
        EXPECT_EQ((*items2)[i]->GetItemDescription(), blanks[(i + 1) % std::size(blanks)]) << i;
    }
    ASSERT_EQ(root2->GetGuiCategoryList()->GetCategoryCount(), 1);
    EXPECT_EQ(root2->GetGuiCategoryList()->GetCategory(0)->GetCaption(), L" ");
    EXPECT_EQ(root2->GetGuiCategoryList()->GetCategory(0)->GetDescription(), L"\t");
    EXPECT_EQ(reopened.GetMainDialog()->GetCaption(), L"\r\n");

    ASSERT_TRUE(reopened.SaveToXmlFile(Zq(second)));
    // Saving the reopened project must give the first file's bytes again, which shows that no
    // blank value was lost or altered.
    EXPECT_EQ(testsupport::ReadBytes(second), firstText);
    std::remove(first.c_str());
    std::remove(second.c_str());
}

// An icon is written with children, so blanks in it are indentation: an
// indented empty icon is the empty icon, not an older-form path of blanks.
TEST(XmlProject, AnIndentedEmptyIconReadsAndSavesAsAnEmptyOne)
{
    // The icon is wrapped in indented ProjectIcons and Project elements. The counter is reset
    // before each load, so every run gives the icon the same generated id, and the saved bytes are
    // returned.
    auto loadAndSave = [](const std::string& icon, CXmlProject& project) {
        ResetElementCounter();
        EXPECT_TRUE(LoadText(project, "<Project>\n  <ProjectIcons>\n    " + icon + "\n  </ProjectIcons>\n</Project>\n"))
            << project.GetParseErrorText().ToUtf8();
        const std::string path = TempPath("icon.xml");
        EXPECT_TRUE(project.SaveToXmlFile(Zq(path)));
        std::string bytes = testsupport::ReadBytes(path);
        std::remove(path.c_str());
        return bytes;
    };
    CXmlProject empty;
    // A self-closing Icon is the baseline that each indented form is compared against.
    const std::string expected = loadAndSave("<Icon/>", empty);
    ASSERT_EQ(empty.GetProjectIcons()->GetIcons()->size(), 1u);
    // An empty icon has no file name, so it is found under the empty string.
    const CXmlIcon* emptyIcon = empty.GetProjectIcons()->GetIcon(L"");
    ASSERT_NE(emptyIcon, nullptr);

    // The forms are a newline with spaces, a CRLF with tabs, a single space, and an indented
    // comment. Each must load and save exactly like the self-closing icon.
    for (const char* icon : {"<Icon>\n    </Icon>", "<Icon>\r\n\t\t</Icon>", "<Icon> </Icon>",
                             "<Icon>\n      <!-- none yet -->\n    </Icon>"}) {
        SCOPED_TRACE(icon);
        CXmlProject project;
        EXPECT_EQ(loadAndSave(icon, project), expected);
        ASSERT_EQ(project.GetProjectIcons()->GetIcons()->size(), 1u);
        const CXmlIcon* read = project.GetProjectIcons()->GetIcon(L"");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetHexData(), emptyIcon->GetHexData());
        // The ids match because the counter is reset before each load.
        EXPECT_EQ(read->GetId(), emptyIcon->GetId());
        EXPECT_EQ(read->GetSmallIcon(), nullptr);
    }
}
