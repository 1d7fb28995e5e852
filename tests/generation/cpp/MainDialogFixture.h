// What the tests of the two families' main dialog generators share: one
// project whose class tree holds every kind of node, and the check that the
// files of a whole run fit together.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"
#include "generation/cpp/AssemblyTestSupport.h"
#include "model/MainDialog.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace main_dialog_test {

using namespace assembly_test;

inline bool Holds(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// What does not fit together in a generated project: a node operation,
// builder or accessor of the main dialog called (by itself or by another
// dialog) but not declared once and defined once, or a class id that the
// resource-id header does not define.
inline std::vector<std::string> ConsistencyFaults(const fs::path& folder, const std::string& prefix)
{
    using testsupport::ReadBytes;
    const std::string header = ReadBytes(folder / "include" / (prefix + "CfgManagerDlg.h"));
    const std::string source = ReadBytes(folder / "src" / (prefix + "CfgManagerDlg.cpp"));
    const std::string ids = ReadBytes(folder / "include" / (prefix + "Resource.h"));
    const std::regex member(R"re((::|->|\b)((BuildNode_|GetItem_|InsertArrayItem_|InsertMapItem_|ReplaceMapKey_)\w+)\()re");
    std::map<std::string, int> declared, defined;
    std::set<std::string> called;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), member); it != std::sregex_iterator(); ++it)
        ++declared[(*it)[2]];
    for (auto it = std::sregex_iterator(source.begin(), source.end(), member); it != std::sregex_iterator(); ++it)
        (*it)[1] == "::" ? ++defined[(*it)[2]] : called.insert((*it)[2]).second;
    for (const auto& entry : fs::directory_iterator(folder / "src")) {
        const std::string text = ReadBytes(entry.path());
        const std::regex call(R"re(mainDialog_->(\w+)\()re");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            if (name.find("Insert") == 0 || name.find("ReplaceMapKey") == 0)
                called.insert(name);
        }
    }
    std::vector<std::string> faults;
    if (declared.empty() || called.empty())
        faults.push_back("nothing declared or called");
    for (const auto& [name, count] : declared) {
        if (count != 1 || defined[name] != 1)
            faults.push_back(name + " declared " + std::to_string(count) + ", defined " + std::to_string(defined[name]));
    }
    for (const auto& [name, count] : defined) {
        if (!declared.count(name))
            faults.push_back(name + " defined, not declared");
    }
    for (const std::string& name : called) {
        if (!declared.count(name))
            faults.push_back(name + " called, not declared");
    }
    // Every dialog named is one the run wrote.
    const std::regex dialog(R"re(\nclass (\w+Dlg);)re");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), dialog); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        if (!fs::exists(folder / "include" / (name + ".h")) || !fs::exists(folder / "src" / (name + ".cpp")))
            faults.push_back(name + " not written");
    }
    const std::regex classId(R"re(\bIDD_[A-Z0-9]+_\d{4}(_ARRAY|_MAP)?\b)re");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), classId); it != std::sregex_iterator(); ++it) {
        if (ids.find("#define " + it->str() + " ") == std::string::npos)
            faults.push_back(it->str() + " not defined");
    }
    return faults;
}

// Project with prefix Demo (member maps walk in Name order):
//   Root   category list
//     Holder category list
//       Copy   takes Item's definition
//     Item   category list, array, its definition taken by Copy, captions
//            holding ", \ and %
//       Note   category list
//     Table  grid, array
//       Cell   category list
//     User   category list, map keyed by the String Name
//       Address  flat list, array
//         Tag  category list, map keyed by the String Label
// Item's item nodes show the library's item.ico and an unknown icon; User's
// nodes start collapsed.
class MainDialogFixture : public ScratchDriveTest {
protected:
    MainDialogFixture()
    {
        CXmlProjectSettings_Atl* atl = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl->SetClassPrefix(L"Demo");
        atl->SetGenerationPath(GenerationPath);
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
        root_class_->SetRenderingMode(enRenderingMode_CategoryList);
        CXmlClassInfo* holder = Shown(AddClass(root_class_, L"Holder"), enRenderingMode_CategoryList);
        copy_ = AddClass(holder, L"Copy");
        item_ = Shown(AddClass(root_class_, L"Item", enCardinality_Array), enRenderingMode_CategoryList);
        item_->SetCaption(L"Item \"A\" 5%");
        item_->SetContainerCaption(L"Items\\");
        SetIcons({"item.ico"});
        item_->GetTreeIcons()->SetIconExpandedSelected(L"item.ico");
        item_->GetTreeIcons()->SetIconCollapsedNotSelected(L"missing.ico");
        item_->SetLockedByInheritance(true);
        copy_->SetDefinitionInheritance(true);
        copy_->SetInheritClassId(item_->GetId());
        Shown(AddClass(item_, L"Note"), enRenderingMode_CategoryList);
        table_ = Shown(AddClass(root_class_, L"Table", enCardinality_Array), enRenderingMode_Grid);
        Shown(AddClass(table_, L"Cell"), enRenderingMode_CategoryList);
        user_ = Shown(AddClass(root_class_, L"User", enCardinality_Map), enRenderingMode_CategoryList);
        auto* name = static_cast<CXmlMemberInfo*>(CreateProjectElement(enDataType_String));
        name->SetName(L"Name");
        EXPECT_TRUE(user_->AttachElement(name));
        user_->GetCardinality()->SetMapSortKey(L"Name");
        CXmlClassInfo* address = Shown(AddClass(user_, L"Address", enCardinality_Array), enRenderingMode_FlatList);
        CXmlClassInfo* tag = Shown(AddClass(address, L"Tag", enCardinality_Map), enRenderingMode_CategoryList);
        auto* label = static_cast<CXmlMemberInfo*>(CreateProjectElement(enDataType_String));
        label->SetName(L"Label");
        label->SetCaption(L"Label \"x\"");
        EXPECT_TRUE(tag->AttachElement(label));
        tag->GetCardinality()->SetMapSortKey(L"Label");
        user_->GetMapIcons()->SetExpandedAtStartup(false);
        user_->GetTreeIcons()->SetExpandedAtStartup(false);
    }

    static CXmlClassInfo* Shown(CXmlClassInfo* c, int mode)
    {
        c->SetRenderingMode(mode);
        return c;
    }

    ~MainDialogFixture() override
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }

    // Runs a main dialog generator of either family on the root class.
    template <typename Generator>
    std::unique_ptr<Generator> RunOn()
    {
        auto generator = std::make_unique<Generator>();
        generator->SetProject(&project_);
        generator->SetClass(root_class_, {});
        generator->Generate();
        return generator;
    }

    // Two runs: both files written as the texts hold them and registered in
    // the family's registries (headers, sources), the second run leaving
    // them untouched.
    template <typename Generator>
    void ExpectWrittenRegisteredAndKeptWhenUnchanged(GeneratedFileMap& headers, GeneratedFileMap& sources)
    {
        const zqString header = L"C:\\Out\\Demo\\include\\DemoCfgManagerDlg.h";
        const zqString source = L"C:\\Out\\Demo\\src\\DemoCfgManagerDlg.cpp";
        auto first = RunOn<Generator>();
        EXPECT_EQ(ReadText(header), first->GetHeaderText().str());
        EXPECT_EQ(ReadText(source), first->GetSourceText().str());
        EXPECT_EQ(headers, (GeneratedFileMap{{L"DemoCfgManagerDlg.h", header}}));
        EXPECT_EQ(sources, (GeneratedFileMap{{L"DemoCfgManagerDlg.cpp", source}}));

        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const zqString& path : {header, source})
            fs::last_write_time(Disk(path), old);
        headers.clear();
        sources.clear();
        RunOn<Generator>();
        for (const zqString& path : {header, source})
            EXPECT_EQ(fs::last_write_time(Disk(path)), old);
        EXPECT_EQ(ReadText(header), first->GetHeaderText().str());
        EXPECT_EQ(headers.size(), 1u);
        EXPECT_EQ(sources.size(), 1u);
    }

    // Whole runs of a target (settings: its part of a project's settings)
    // over the fixture and the example project: every call finds its one
    // declaration and definition, every class id its definition, every view
    // its dialog.
    template <typename Manager>
    void ExpectWholeRunsFitTogether(const std::function<CXmlProjectSettings_Dll*(CXmlProject*)>& settings)
    {
        // Real folders: the run copies the templates of the source tree.
        ::unsetenv("PELLACOR_DRIVE_ROOT");
        for (bool sample : {false, true}) {
            SCOPED_TRACE(sample ? "example project" : "fixture");
            testsupport::TempFolder temp;
            CXmlProject loaded;
            CXmlProject* project = &project_;
            if (sample) {
                ASSERT_TRUE(loaded.LoadFromXmlFile(
                    CString::FromUtf8((testsupport::SourceRoot() / "examples" / "Sample.xml").string())));
                project = &loaded;
            }
            CXmlProjectSettings_Dll* target = settings(project);
            target->SetGenerationPath(CString::FromUtf8((temp.Path() / "gen").string()));
            target->SetGenerateGui(true);
            target->SetEnabled(true);
            target->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
            Manager manager;
            ASSERT_TRUE(manager.Generate(CString::FromUtf8(testsupport::SourceRoot().string()), project));
            const std::string prefix = target->GetClassPrefix().ToUtf8();
            EXPECT_EQ(ConsistencyFaults(temp.Path() / "gen" / prefix, prefix), std::vector<std::string>{});
        }
    }

    CXmlMainDialog* MainDialog() { return project_.GetMainDialog(); }

    // Empties the root class, for a test that builds a class tree of its own.
    void ClearRoot()
    {
        while (!root_class_->GetMemberList()->empty())
            root_class_->RemoveElementById(root_class_->GetMemberList()->begin()->second->GetId());
    }

    // A category-list class of the root; a map keyed by the member keyName of type keyType.
    CXmlClassInfo* AddShown(CXmlClassInfo* parent, const wchar_t* name, int cardinality,
                            const wchar_t* keyName = L"Name", int keyType = enDataType_String)
    {
        CXmlClassInfo* c = Shown(AddClass(parent, name, cardinality), enRenderingMode_CategoryList);
        if (cardinality == enCardinality_Map) {
            auto* key = static_cast<CXmlMemberInfo*>(CreateProjectElement(keyType));
            key->SetName(keyName);
            EXPECT_TRUE(c->AttachElement(key));
            c->GetCardinality()->SetMapSortKey(keyName);
        }
        return c;
    }

    // An element below parent that takes definition's definition.
    CXmlClassInfo* AddInheriting(CXmlClassInfo* parent, const wchar_t* name, CXmlClassInfo* definition)
    {
        CXmlClassInfo* c = AddClass(parent, name);
        c->SetDefinitionInheritance(true);
        c->SetInheritClassId(definition->GetId());
        definition->SetLockedByInheritance(true);
        return c;
    }

    // The definition of the main dialog's operation op in source.
    static std::wstring Body(const std::wstring& source, const std::wstring& op)
    {
        const size_t at = source.find(L"::" + op + L"(");
        if (at == std::wstring::npos)
            return {};
        return source.substr(at, source.find(L"\r\n}\r\n", at) - at);
    }

    // A dialog object run twice (DoModal again) starts clean: before the
    // second run makes its views and images, those of the first are freed
    // and its tree handles forgotten.
    template <typename Generator>
    void ExpectASecondRunStartsClean()
    {
        const std::wstring init = Body(WithoutStamp(RunOn<Generator>()->GetSourceText().str()), L"OnInitDialog");
        const size_t create = init.find(L"    imageList_.Create(");
        ASSERT_NE(create, std::wstring::npos);
        const std::wstring reset = init.substr(0, create);
        const std::wregex made(LR"(\r\n    (\w+_) = new \w+;)");
        int views = 0;
        for (auto it = std::wsregex_iterator(init.begin(), init.end(), made); it != std::wsregex_iterator(); ++it) {
            ++views;
            const std::wstring view = (*it)[1];
            EXPECT_TRUE(Holds(reset, L"    delete " + view + L";\r\n    " + view + L" = NULL;\r\n"))
                << CString(view).ToUtf8();
        }
        EXPECT_EQ(views, 12);
        EXPECT_TRUE(Holds(reset, L"    imageList_.DeleteImageList();\r\n    node2InfoMap_.clear();\r\n"
                                 L"    lastSelNode_ = NULL;\r\n    lastSelectedViewIndex_ = -1;\r\n"))
            << CString(reset).ToUtf8();
    }

    // A class whose definition another element takes shows one container
    // dialog on both containers, and that dialog calls the insert operation
    // of the class's own place: the operation hands the item to the one of
    // the container node it was given, so the item gets that container's
    // builder and class id. Root { Srv (array), Grp (map) { Mirror takes
    // Srv's definition } }, and Root { Usr (map), Site { Alias takes Usr's
    // definition } }.
    template <typename Generator>
    void ExpectInsertsRoutedByTheirContainer()
    {
        const struct {
            bool map;
            const wchar_t* own;
            const wchar_t* caseLine;
            const wchar_t* route;
        } cases[] = {
            {false, L"InsertArrayItem_Root_SrvArray", L"            case IDD_DEMO_0003_ARRAY:\r\n",
             L"                return InsertArrayItem_Root_GrpMap_Grp_SrvArray(newItem, parentItem, itemIndex);\r\n"},
            {true, L"InsertMapItem_Root_UsrMap", L"            case IDD_DEMO_0003_MAP:\r\n",
             L"                return InsertMapItem_Root_Site_UsrMap(newItem, parentItem, itemKey);\r\n"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(CString(c.own).ToUtf8());
            ClearRoot();
            if (c.map) {
                CXmlClassInfo* usr = AddShown(root_class_, L"Usr", enCardinality_Map);
                AddInheriting(AddShown(root_class_, L"Site", enCardinality_SingleInstance), L"Alias", usr);
            } else {
                CXmlClassInfo* srv = AddShown(root_class_, L"Srv", enCardinality_Array);
                AddInheriting(AddShown(root_class_, L"Grp", enCardinality_Map), L"Mirror", srv);
            }
            const std::wstring source = WithoutStamp(RunOn<Generator>()->GetSourceText().str());
            const std::wstring own = Body(source, c.own);
            EXPECT_TRUE(Holds(own, std::wstring(c.caseLine) + c.route)) << CString(own).ToUtf8();
            // The operation routed to builds the item itself.
            const std::wstring route = std::wstring(c.route);
            const size_t name = route.find(L"Insert");
            const std::wstring routed = Body(source, route.substr(name, route.find(L'(') - name));
            EXPECT_FALSE(routed.empty());
            EXPECT_FALSE(Holds(routed, L"case ")) << CString(routed).ToUtf8();
        }
    }

    CXmlClassInfo* copy_ = nullptr;
    CXmlClassInfo* item_ = nullptr;
    CXmlClassInfo* table_ = nullptr;
    CXmlClassInfo* user_ = nullptr;
};

} // namespace main_dialog_test
