// The generated map and collection classes run: their methods, as the
// generators write them, are compiled against the stand-ins of their family
// and driven by a client program whose transcript is compared.
#include "generation/ClientRunSupport.h"
#include "generation/atl/AtlClassArrayGenerator.h"
#include "generation/atl/AtlClassMapGenerator.h"
#include "generation/cpp/AssemblyTestSupport.h"
#include "generation/cpp/CppClassMapGenerator.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace assembly_test;

// Prefix Rt: Root > Point (map keyed by its String Label, and a Long Size),
// Root > Spot (array with a Long X).
class GeneratedCollectionsRunTest : public AtlScratchDriveTest {
protected:
    GeneratedCollectionsRunTest()
    {
        cpp_->SetClassPrefix(L"Rt");
        atl_->SetClassPrefix(L"Rt");
        for (const char* folder : {"Rt/include", "Rt/src"})
            fs::create_directories(Disk(GenerationPath) / folder);
        point_ = AddClass(root_class_, L"Point", enCardinality_Map);
        AddMember(point_, enDataType_String, L"Label");
        AddMember(point_, enDataType_Long, L"Size");
        point_->GetCardinality()->SetMapSortKey(L"Label");
        spot_ = AddClass(root_class_, L"Spot", enCardinality_Array);
        AddMember(spot_, enDataType_Long, L"X");
    }

    void AddMember(CXmlClassInfo* parent, int dataType, const wchar_t* name)
    {
        CXmlBaseElement* member = CreateProjectElement(dataType);
        member->SetName(name);
        EXPECT_TRUE(parent->AttachElement(member));
    }

    // Writes the generated header, and the source without its XML functions,
    // which need the DOM.
    template <typename Generator> void Write(CXmlClassInfo* element, const std::string& name)
    {
        Generator generator;
        generator.SetClass(element, {root_class_});
        generator.SetProject(&project_);
        generator.Generate();
        std::string source = generator.GetSourceText().ToUtf8();
        const size_t xml = source.find("bool " + name + "::BuildFromXml(");
        ASSERT_NE(xml, std::string::npos) << source;
        std::ofstream(build_.Path() / (name + ".h"), std::ios::binary) << generator.GetHeaderText().ToUtf8();
        std::ofstream(build_.Path() / (name + ".cpp"), std::ios::binary) << source.substr(0, xml);
    }

    // Compiles the generated sources with the client program of the family
    // and runs it; its transcript, or the compiler's or sanitizer's messages.
    std::string CompileAndRun(const char* family, const std::vector<const char*>& clientSources,
                              const std::vector<std::string>& sources)
    {
        std::vector<fs::path> files;
        for (const char* client : clientSources)
            files.push_back(clientrun::StandIns(family) / client);
        for (const std::string& source : sources)
            files.push_back(build_.Path() / source);
        return clientrun::CompileAndRun(build_.Path(), family, {build_.Path()}, files);
    }

    testsupport::TempFolder build_{"collections-run"};
    CXmlClassInfo* point_ = nullptr;
    CXmlClassInfo* spot_ = nullptr;
};

// A walk that deletes or re-keys the pair it stands on goes on with the
// next pair; a map emptied under the cursor leaves it at the end; GetPair
// at the end gives an empty key and no item; a cursor never set is at the
// end.
TEST_F(GeneratedCollectionsRunTest, MfcMapCursorStaysValidThroughEveryChange)
{
    Write<CCppClassMapGenerator>(point_, "RtPointMap");
    EXPECT_EQ(CompileAndRun("mfc", {"MapRun.cpp", "RunSupport.cpp"}, {"RtPointMap.cpp"}), R"(new map: 0 -/0
next on a new map: 0
after next: 0 -/0
delete a
delete b
delete c
delete d
size 0
visit a
visit b
visit d
after the walk: 0 -/0
next at the end: 0
size 2
after replacing a by z: 1 b/item
after replacing b by y: 1 c/item
after Clear: 0 -/0
next: 0
after a load: 0 -/0
next: 0
after a copy: 0 -/0
next: 0
copy constructed: 0 -/0
)");
}

// The same for the COM map, whose entries are objects freed at their last
// release; and NULL interface pointers passed in are refused with E_POINTER
// (a failure, as on Windows), leaving the collections as they were.
TEST_F(GeneratedCollectionsRunTest, AtlMapCursorStaysValidAndNullPointersAreRefused)
{
    Write<CAtlClassMapGenerator>(point_, "RtPointMap");
    Write<CAtlClassArrayGenerator>(spot_, "RtSpotArray");
    EXPECT_EQ(CompileAndRun("atl", {"CollectionRun.cpp"}, {"RtPointMap.cpp", "RtSpotArray.cpp"}),
              R"(new map: false -/0
next on a new map: 0
after next: false -/0
delete a
delete b
delete c
delete d
size 0
visit a
visit b
visit d
after the walk: false -/0
next at the end: 0
size 2
after replacing a by z: true b/item
after replacing b by y: true c/item
after CleanUp: false -/0
next: 0
after a load: false -/0
next: 0
after RestoreDefaults: false -/0
next: 0
after a copy: false -/0
next: 0
map Insert(NULL): E_POINTER
map Copy(NULL): E_POINTER
map size 3
FAILED(E_POINTER) 1, FAILED(S_OK) 0
array Append(NULL): E_POINTER
array Insert(0, NULL): E_POINTER
array Copy(NULL): E_POINTER
array size 1
objects left 0 0 0 0
)");
}

} // namespace
