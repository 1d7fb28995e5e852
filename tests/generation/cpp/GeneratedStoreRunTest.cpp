// The configuration classes and containers a C++ run generates, built with
// the host compiler against the MFC stand-ins and run: saved and reloaded as a
// user of the DLL would, they keep every item and every key.
#include "generation/ClientRunSupport.h"
#include "generation/GenerationRunTestSupport.h"
#include "generation/StoreModels.h"
#include "model/ElementId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gentest;

namespace {

// Generates the store models (prefix Sm, no user interface) into temp and
// returns the generated project's folder.
fs::path GenerateStoreModels(const TempFolder& temp)
{
    ResetElementCounter();
    CXmlProject project;
    BuildStoreModels(project);
    project.GetProjectSettings()->GetProjectSettings_Cpp()->SetClassPrefix(L"Sm");
    GenerateCpp(project, temp.Text("gen"), false);
    return temp.Path() / "gen" / "Sm";
}

TEST(GeneratedStoreRun, ContainersAndDoubleKeysSurviveASaveAndAReload)
{
    TempFolder temp;
    const fs::path project = GenerateStoreModels(temp);
    // The stand-ins take the place of the storage base and the string class
    // that the run copies beside the generated headers.
    fs::remove(project / "include" / "XmlSerializable.h");
    fs::remove(project / "include" / "zqString.h");
    const fs::path standIns = clientrun::StandIns("mfc");
    std::vector<fs::path> sources = {standIns / "StoreRun.cpp", standIns / "RunSupport.cpp"};
    for (const auto& entry : fs::directory_iterator(project / "src")) {
        if (entry.path().filename() != "XmlSerializable.cpp")
            sources.push_back(entry.path());
    }
    const std::string output = clientrun::CompileAndRun(temp.Path(), "mfc", {project / "include"}, sources);

    // Saved on its own, a container without container node writes its own
    // element, so every item is kept. A Double key is written as a text that
    // reads back exactly (2.6 and 3.4 under no decimals stay two keys); a
    // key whose text with the member's decimals reads back keeps that text
    // (2), and any other Double keeps its decimals (Other).
    const std::string points = "<Pt Label=\"\"><X>1</X></Pt><Pt Label=\"\"><X>2</X></Pt><Pt Label=\"\"><X>3</X></Pt>";
    const std::string lim = "<Lim><Key>2</Key><Other>2</Other></Lim>"
                            "<Lim><Key>2.6</Key><Other>3</Other></Lim>"
                            "<Lim><Key>3.4</Key><Other>3</Other></Lim>";
    EXPECT_EQ(output,
              "array saved: 1\n"
              "array file: <PtArray>" + points + "</PtArray>\n"
              "array loaded: 1\n"
              "array items: 1 2 3\n"
              "map saved: 1\n"
              "map file: <LimMap>" + lim + "</LimMap>\n"
              "map loaded: 1\n"
              "map keys: 2 2.6000000000000001 3.3999999999999999\n"
              "root saved: 1\n"
              "root file: <Root pt=\"\">" + points +
              "<TxtMap><Txt>2<Other>2</Other></Txt><Txt>2.6<Other>3</Other></Txt>"
              "<Txt>3.4<Other>3</Other></Txt></TxtMap>"
              "<CdMap><Cd><![CDATA[2]]><Other>2</Other></Cd><Cd><![CDATA[2.6]]><Other>3</Other></Cd>"
              "<Cd><![CDATA[3.4]]><Other>3</Other></Cd></CdMap>" +
              lim +
              "<AttMap><Att Key=\"2\"><Other>2</Other></Att><Att Key=\"2.6\"><Other>3</Other></Att>"
              "<Att Key=\"3.4\"><Other>3</Other></Att></AttMap>"
              "<Mode>0</Mode><ModeValue>0</ModeValue></Root>\n"
              "root loaded: 1\n"
              "root items: 3\n"
              "child keys: 2 2.6000000000000001 3.3999999999999999\n"
              "attribute keys: 2 2.6000000000000001 3.3999999999999999\n"
              "text keys: 2 2.6000000000000001 3.3999999999999999\n"
              "cdata keys: 2 2.6000000000000001 3.3999999999999999\n");
}

} // namespace
