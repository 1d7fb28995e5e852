/*
 * Tests the project settings, which hold three generator parts, C++, ATL and C#, each with its own
 * post-generation choices. Snapshot flattens every field to text, so construction values, a full
 * round trip and each reset compare in one expectation. The part readers keep some fields that the
 * element lacks. The whole-settings reader and the reset bring every part back to construction
 * values. The ATL interface guid is also read under an older name, and the post-generation codes
 * map to fixed texts.
 */
#include "model/ProjectSettings.h"

#include "ElementXmlTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Returns the first child with exactly this name, or an empty node that tests false when none
// matches.
XmlNode Child(XmlNode node, const wchar_t* name)
{
    for (XmlNode child : node.ChildNodes())
        if (child.NodeName() == name)
            return child;
    return XmlNode();
}

// Sets every field away from its construction value, including a negative resources offset, XML
// special characters in a path, and post-generation codes that differ between the parts.
void FillEverything(CXmlProjectSettings& s)
{
    CXmlProjectSettings_Cpp* cpp = s.GetProjectSettings_Cpp();
    cpp->SetEnabled(true);
    cpp->SetGenerationPath(L"C:\\gen\\cpp");
    cpp->SetClassPrefix(L"Cfg");
    cpp->SetPostBuildPath(L"C:\\bin <&>");
    cpp->SetDllFileNamePrefix(L"cfgdll");
    cpp->SetGenerateTestProject(true);
    cpp->SetGenerateGui(true);
    cpp->SetDeleteExistingFiles(true);
    cpp->SetResourcesOffset(20500);
    cpp->GetProjectPostGen()->SetGeneratorActionId(1);
    cpp->GetProjectPostGen()->SetConfigurationId(8);
    cpp->GetProjectPostGen()->SetTestProjectActionId(2);

    CXmlProjectSettings_Atl* atl = s.GetProjectSettings_Atl();
    atl->SetEnabled(true);
    atl->SetGenerationPath(L"C:\\gen\\atl");
    atl->SetClassPrefix(L"Atl");
    atl->SetPostBuildPath(L"C:\\atlbin");
    atl->SetTypeLibraryName(L"CfgLib");
    atl->SetTypeLibraryGuid(L"{11111111-2222-3333-4444-555555555555}");
    atl->SetMainDialogClassGuid(L"{AAAAAAAA-2222-3333-4444-555555555555}");
    atl->SetMainDialogInterfaceGuid(L"{BBBBBBBB-2222-3333-4444-555555555555}");
    atl->SetDllFileNamePrefix(L"atldll");
    atl->SetGenerateTestProject(true);
    atl->SetGenerateGui(true);
    atl->SetDeleteExistingFiles(true);
    atl->SetResourcesOffset(-3);
    atl->GetProjectPostGen()->SetGeneratorActionId(2);
    atl->GetProjectPostGen()->SetConfigurationId(5);
    atl->GetProjectPostGen()->SetTestProjectActionId(1);

    CXmlProjectSettings_CSharp* cs = s.GetProjectSettings_CSharp();
    cs->SetEnabled(true);
    cs->SetGenerationPath(L"C:\\gen\\cs");
    cs->SetClassPrefix(L"Cs");
    cs->GetProjectPostGen()->SetGeneratorActionId(0);
    cs->GetProjectPostGen()->SetConfigurationId(7);
    cs->GetProjectPostGen()->SetTestProjectActionId(2);
}

// Every field, as text, so that two settings compare in one expectation.
std::vector<CString> Snapshot(CXmlProjectSettings& s)
{
    // Prints generator action, configuration and test project action, separated by slashes.
    auto postGen = [](CXmlProjectPostGen* p) {
        return FormatString(L"%d/%d/%d", p->GetGeneratorActionId(), p->GetConfigurationId(),
                            p->GetTestProjectActionId());
    };
    CXmlProjectSettings_Cpp* c = s.GetProjectSettings_Cpp();
    CXmlProjectSettings_Atl* a = s.GetProjectSettings_Atl();
    CXmlProjectSettings_CSharp* n = s.GetProjectSettings_CSharp();
    // The four flags print as adjacent digits in the order Enabled, GenerateTestProject,
    // GenerateGui, DeleteExistingFiles, followed by the resources offset.
    return {
        FormatString(L"%d%d%d%d %d", c->GetEnabled(), c->GetGenerateTestProject(), c->GetGenerateGui(),
                     c->GetDeleteExistingFiles(), c->GetResourcesOffset()),
        c->GetGenerationPath(), c->GetClassPrefix(), c->GetPostBuildPath(), c->GetDllFileNamePrefix(),
        postGen(c->GetProjectPostGen()),
        FormatString(L"%d%d%d%d %d", a->GetEnabled(), a->GetGenerateTestProject(), a->GetGenerateGui(),
                     a->GetDeleteExistingFiles(), a->GetResourcesOffset()),
        a->GetGenerationPath(), a->GetClassPrefix(), a->GetPostBuildPath(), a->GetTypeLibraryName(),
        a->GetTypeLibraryGuid(), a->GetMainDialogClassGuid(), a->GetMainDialogInterfaceGuid(),
        a->GetDllFileNamePrefix(), postGen(a->GetProjectPostGen()),
        FormatString(L"%d", n->GetEnabled()), n->GetGenerationPath(), n->GetClassPrefix(),
        postGen(n->GetProjectPostGen()),
    };
}

// Read through Snapshot: the C++ and ATL parts start disabled with all four flags 0 and a
// resources offset of 10000, every text is empty, and each part's post-generation choice is 3/0/0.
const std::vector<CString> kConstructionSnapshot = {
    L"0000 10000", L"", L"", L"", L"", L"3/0/0",
    L"0000 10000", L"", L"", L"", L"", L"", L"", L"", L"", L"3/0/0",
    L"0", L"", L"", L"3/0/0",
};

} // namespace

TEST(ProjectSettings, ConstructionValues)
{
    CXmlProjectSettings settings;
    EXPECT_EQ(Snapshot(settings), kConstructionSnapshot);
}

TEST(ProjectSettings, WrittenInOrderAndReadBackWhole)
{
    CXmlProjectSettings written;
    FillEverything(written);
    ReloadedElement file = SaveAndReload(written);
    XmlNode root = file.Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.NodeName(), L"ProjectSettings");

    // Each part's ProjectPostGen holds these three children in this order.
    const std::vector<CString> postGen{L"GeneratorActionId", L"ConfigurationId", L"TestProjectActionId"};
    struct Case {
        const wchar_t* element;
        std::vector<CString> children;
    } cases[] = {
        {nullptr, {L"ProjectSettings_Cpp", L"ProjectSettings_Atl", L"ProjectSettings_CSharp"}},
        {L"ProjectSettings_Cpp",
         {L"GenerationPath", L"ClassPrefix", L"GenerateTestProject", L"DeleteExistingFiles", L"GenerateGui",
          L"Enabled", L"PostBuildPath", L"ResourcesOffset", L"DllFileNamePrefix", L"ProjectPostGen"}},
        {L"ProjectSettings_Atl",
         {L"GenerationPath", L"ClassPrefix", L"GenerateTestProject", L"DeleteExistingFiles", L"GenerateGui",
          L"Enabled", L"PostBuildPath", L"ResourcesOffset", L"TypeLibraryName", L"TypeLibraryGuid",
          L"MainDialogClassGuid", L"MainDialogInterfaceGuid", L"DllFileNamePrefix", L"ProjectPostGen"}},
        {L"ProjectSettings_CSharp", {L"GenerationPath", L"ClassPrefix", L"Enabled", L"ProjectPostGen"}},
    };
    // The null case checks the root's three parts; the C++ and ATL parts write DeleteExistingFiles
    // before GenerateGui, unlike Snapshot's order, and the C# part writes only four children.
    for (const Case& c : cases) {
        XmlNode element = c.element ? Child(root, c.element) : root;
        ASSERT_TRUE(element) << CString(c.element).ToUtf8();
        EXPECT_EQ(ChildNames(element), c.children);
        if (c.element) {
            EXPECT_EQ(ChildNames(Child(element, L"ProjectPostGen")), postGen);
        }
    }
    EXPECT_TRUE(file.FileHolds("<ResourcesOffset>20500</ResourcesOffset>"));
    EXPECT_TRUE(file.FileHolds("<ResourcesOffset>-3</ResourcesOffset>"));
    // Booleans are written as 1 and integers as signed decimal.
    EXPECT_TRUE(file.FileHolds("<GenerateGui>1</GenerateGui>"));

    // Read into an object that already differs everywhere from the file.
    CXmlProjectSettings read;
    read.GetProjectSettings_Cpp()->SetClassPrefix(L"stale");
    read.GetProjectSettings_CSharp()->GetProjectPostGen()->SetGeneratorActionId(3);
    // BuildFromXml returns true here and overwrites the stale class prefix and generator action.
    EXPECT_TRUE(read.BuildFromXml(root));
    EXPECT_EQ(Snapshot(read), Snapshot(written));
}

TEST(ProjectSettings, InterfaceGuidReadUnderBothNames)
{
    struct Case {
        const char* xml;
        const wchar_t* expected;
    } cases[] = {
        {"<ProjectSettings_Atl><MainDialogInterfaceGuid>{plain}</MainDialogInterfaceGuid>"
         "</ProjectSettings_Atl>",
         L"{plain}"},
        {"<ProjectSettings_Atl><MainDialogInterfaceGuid_>{old}</MainDialogInterfaceGuid_></ProjectSettings_Atl>",
         L"{old}"},
        {"<ProjectSettings_Atl><MainDialogInterfaceGuid_>{old}</MainDialogInterfaceGuid_>"
         "<maindialoginterfaceguid>{plain}</maindialoginterfaceguid></ProjectSettings_Atl>",
         L"{plain}"},
        {"<ProjectSettings_Atl/>", L""},
    };
    // An empty element clears the guid set before reading, and the older name with a trailing
    // underscore is read as well; in the third case, with the lower-case plain name after the
    // older one, the plain value is kept.
    for (const Case& c : cases) {
        auto document = ParseXml(c.xml);
        CXmlProjectSettings_Atl atl;
        atl.SetMainDialogInterfaceGuid(L"{before}");
        atl.BuildFromXml(document->DocumentElement());
        EXPECT_EQ(atl.GetMainDialogInterfaceGuid(), c.expected) << c.xml;
    }
}

TEST(ProjectSettings, PartReadersKeepWhatTheElementLacks)
{
    CXmlProjectSettings_Cpp cpp;
    cpp.SetResourcesOffset(777);
    cpp.SetPostBuildPath(L"old");
    // The upper-case class prefix and the nested generator action are both read.
    cpp.BuildFromXml(ParseXml("<ProjectSettings_Cpp><CLASSPREFIX>Q</CLASSPREFIX>"
                              "<ProjectPostGen><GeneratorActionId>7</GeneratorActionId></ProjectPostGen>"
                              "</ProjectSettings_Cpp>")
                         ->DocumentElement());
    // The C++ reader keeps a resources offset the element lacks, but empties the post-build path.
    EXPECT_EQ(cpp.GetResourcesOffset(), 777);
    EXPECT_EQ(cpp.GetPostBuildPath(), L"");  // emptied by the reader's Clear
    EXPECT_EQ(cpp.GetClassPrefix(), L"Q");
    EXPECT_EQ(cpp.GetProjectPostGen()->GetGeneratorActionId(), 7);

    CXmlProjectSettings_CSharp cs;
    cs.SetEnabled(true);
    cs.BuildFromXml(ParseXml("<ProjectSettings_CSharp><ClassPrefix>C</ClassPrefix></ProjectSettings_CSharp>")
                        ->DocumentElement());
    // The C# reader keeps Enabled when the element lacks it.
    EXPECT_TRUE(cs.GetEnabled());

    CXmlProjectSettings_Atl atl;
    atl.SetTypeLibraryName(L"Lib");
    // The ATL part's own Clear leaves the type library name in place.
    atl.Clear();
    EXPECT_EQ(atl.GetTypeLibraryName(), L"Lib");
}

TEST(ProjectSettings, ClearAndReadRestoreConstructionValues)
{
    // A project's reset and load must not inherit the previous project's C#
    // part, post-generation choices or type library name.
    CXmlProjectSettings settings;
    FillEverything(settings);
    // Clear followed by SetDefaults brings back every construction value.
    settings.Clear();
    settings.SetDefaults();
    EXPECT_EQ(Snapshot(settings), kConstructionSnapshot);

    FillEverything(settings);
    // The whole-settings reader resets every part before reading, so only the ATL class prefix
    // comes from this element.
    settings.BuildFromXml(ParseXml("<ProjectSettings><ProjectSettings_Atl><ClassPrefix>A</ClassPrefix>"
                                   "</ProjectSettings_Atl></ProjectSettings>")
                              ->DocumentElement());
    CXmlProjectSettings_Atl* atl = settings.GetProjectSettings_Atl();
    EXPECT_EQ(atl->GetClassPrefix(), L"A");
    // The ATL part's own Clear keeps the type library name, yet it is empty here; the generator
    // action returns to 3, and the C++ configuration and the whole C# part return to construction
    // values.
    EXPECT_EQ(atl->GetTypeLibraryName(), L"");
    EXPECT_EQ(atl->GetProjectPostGen()->GetGeneratorActionId(), 3);
    EXPECT_EQ(settings.GetProjectSettings_Cpp()->GetProjectPostGen()->GetConfigurationId(), 0);
    EXPECT_FALSE(settings.GetProjectSettings_CSharp()->GetEnabled());
    EXPECT_EQ(settings.GetProjectSettings_CSharp()->GetClassPrefix(), L"");
    EXPECT_EQ(settings.GetProjectSettings_CSharp()->GetProjectPostGen()->GetTestProjectActionId(), 0);

    FillEverything(settings);
    // ResetToConstructionValues alone gives the same result as Clear and SetDefaults together.
    settings.ResetToConstructionValues();
    EXPECT_EQ(Snapshot(settings), kConstructionSnapshot);
}

TEST(ProjectSettings, PostGenerationCodeTexts)
{
    struct Case {
        zqString (*text)(int);
        int code;
        const wchar_t* expected;
    } cases[] = {
        {GetGeneratorActionStr, 0, L"Do not generate"},
        {GetGeneratorActionStr, 1, L"Generate only"},
        {GetGeneratorActionStr, 2, L"Generate code and open project"},
        {GetGeneratorActionStr, 3, L"Generate and compile project"},
        {GetGeneratorActionStr, 4, L""},
        {GetConfigurationStr, 0, L"All"},
        {GetConfigurationStr, 1, L"Debug"},
        {GetConfigurationStr, 2, L"Release"},
        {GetConfigurationStr, 3, L"Release Min Dependency"},
        {GetConfigurationStr, 4, L"Release Min Size"},
        {GetConfigurationStr, 5, L"Debug Unicode"},
        {GetConfigurationStr, 6, L"Release Unicode"},
        {GetConfigurationStr, 7, L"Release Unicode Min Dependency"},
        {GetConfigurationStr, 8, L"Release Unicode Min Size"},
        {GetConfigurationStr, -1, L""},
        {GetTestProjectActionStr, 0, L"Do not generate"},
        {GetTestProjectActionStr, 1, L"Generate only"},
        {GetTestProjectActionStr, 2, L"Generate and open project (Only debug is currently supported)"},
        {GetTestProjectActionStr, 3, L""},
    };
    // Generator actions run from 0 to 3, configurations from 0 to 8 and test project actions from
    // 0 to 2; a code outside its range gives an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.code), c.expected) << c.code;
}
