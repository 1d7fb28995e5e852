// The configuration classes and containers a C++ run generates, built with
// the host compiler against the MFC stand-ins and run: saved and reloaded as a
// user of the DLL would, they keep every item and every key.
#include "generation/ClientRunSupport.h"
#include "generation/GenerationRunTestSupport.h"
#include "generation/StoreModels.h"
#include "model/ElementId.h"

#include <gtest/gtest.h>

#include <fstream>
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

// Builds the client program run with the project's generated classes and
// runs it in temp: its transcript.
std::string RunClient(const TempFolder& temp, const fs::path& project, const char* client)
{
    // The stand-ins take the place of the storage base and the string class
    // that the run copies beside the generated headers.
    fs::remove(project / "include" / "XmlSerializable.h");
    fs::remove(project / "include" / "zqString.h");
    const fs::path standIns = clientrun::StandIns("mfc");
    std::vector<fs::path> sources = {standIns / client, standIns / "RunSupport.cpp"};
    for (const auto& entry : fs::directory_iterator(project / "src")) {
        if (entry.path().filename() != "XmlSerializable.cpp")
            sources.push_back(entry.path());
    }
    return clientrun::CompileAndRun(temp.Path(), "mfc", {project / "include"}, sources);
}

TEST(GeneratedStoreRun, ContainersAndDoubleKeysSurviveASaveAndAReload)
{
    TempFolder temp;
    const std::string output = RunClient(temp, GenerateStoreModels(temp), "StoreRun.cpp");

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

// Files edited by hand, one row per kind of text that used to lose data or
// reach undefined behaviour, in each persistence mode it applies to: loaded,
// saved, reloaded and saved again under the sanitizers. A value that does
// not fit its member (a number beyond 32 bits, infinity or NaN, a NaN map
// key, an enumeration value not in the list, a smart long that is not
// wholly a number) leaves the member at its default, as unreadable text
// does; a CDATA value holding "]]>" is written across sections and reads
// back exactly; values that fit are kept.
TEST(GeneratedStoreRun, FilesEditedByHandKeepWhatFitsAndReloadAsSaved)
{
    TempFolder temp;
    ResetElementCounter();
    CXmlProject project;
    BuildHandEditModels(project);
    project.GetProjectSettings()->GetProjectSettings_Cpp()->SetClassPrefix(L"He");
    GenerateCpp(project, temp.Text("gen"), false);

    const struct {
        const char* kind;
        const char* file;
        const char* text;
        // What the load kept, as the save writes it.
        const char* saved;
    } rows[] = {
        // 1: CDATA sections next to each other are one value, written again
        // the same way; a value without "]]>" is one section.
        {"Tx", "cdata-split.xml", "<Tx><![CDATA[before ]]]]><![CDATA[> after]]><E>x ]]&gt; y</E></Tx>",
         "<Tx><![CDATA[before ]]]]><![CDATA[> after]]><E>x ]]&gt; y</E></Tx>"},
        {"Tx", "cdata-plain.xml", "<Tx>\r\n  <![CDATA[a <b> & c]]>\r\n  <E>e</E>\r\n</Tx>",
         "<Tx><![CDATA[a <b> & c]]><E>e</E></Tx>"},
        // 2: a NaN key reads as an unreadable one: its item is kept under
        // the default key, and no other item is lost.
        {"KdMap", "nan-key.xml",
         "<KdMap><Kd Kd=\"1\"><V>1</V></Kd><Kd Kd=\"nan\"><V>2</V></Kd><Kd Kd=\"3\"><V>3</V></Kd></KdMap>",
         "<KdMap><Kd Kd=\"0.0\"><V>2</V></Kd><Kd Kd=\"1.0\"><V>1</V></Kd><Kd Kd=\"3.0\"><V>3</V></Kd></KdMap>"},
        // 3: numbers beyond 32 bits, infinity and NaN, in every mode.
        {"Lg", "long-range.xml", "<Lg A=\"99999999999999999999\"><![CDATA[-2147483649]]><E>2147483648</E>12abc</Lg>",
         "<Lg A=\"0\"><E>0</E>0<![CDATA[0]]></Lg>"},
        {"Lg", "long-fits.xml", "<Lg A=\"-2147483648\"><![CDATA[2147483647]]><E>0x7FFFFFFF</E>-5</Lg>",
         "<Lg A=\"-2147483648\"><E>2147483647</E>-5<![CDATA[2147483647]]></Lg>"},
        {"Db", "double-range.xml", "<Db A=\"1e400\"><![CDATA[nan]]><E>-inf</E>NaN</Db>",
         "<Db A=\"0.0\"><![CDATA[0.0]]><E>0.0</E>0.0</Db>"},
        // 4: the smart long reads its decimal form as strictly as a Long.
        {"Hx", "hex-range.xml", "<Hx A=\"0x1FFFFFFFF\"><E>12abc</E></Hx>", "<Hx A=\"0\"><E>0</E></Hx>"},
        {"Hx", "hex-fits.xml", "<Hx A=\"0xFFFFFFFF\"><E> 0x10 </E></Hx>", "<Hx A=\"0xFFFFFFFF\"><E>0x10</E></Hx>"},
        // 5: enumeration values not in the list, in every mode.
        {"EnL", "enum-long.xml", "<EnL LA=\"-1\"><![CDATA[99]]><LE>99</LE>-1</EnL>",
         "<EnL LA=\"0\"><LE>0</LE>0<![CDATA[0]]></EnL>"},
        {"EnL", "enum-long-items.xml", "<EnL LA=\"2\"><LE>2</LE>1<![CDATA[1]]></EnL>",
         "<EnL LA=\"2\"><LE>2</LE>1<![CDATA[1]]></EnL>"},
        {"EnS", "enum-string.xml", "<EnS SA=\"7\"><![CDATA[7]]><SE>7</SE>7</EnS>",
         "<EnS SA=\"0\"><SE>0</SE>0<![CDATA[0]]></EnS>"},
        {"EnD", "enum-double.xml", "<EnD DA=\"7.00\"><![CDATA[7.00]]><DE>7.00</DE>7.00</EnD>",
         "<EnD DA=\"0.0\"><DE>0.0</DE>0.0<![CDATA[0.0]]></EnD>"},
        {"EnD", "enum-double-items.xml", "<EnD DA=\"2.0\"><![CDATA[1]]><DE>2.00</DE>1.0</EnD>",
         "<EnD DA=\"2.0\"><DE>2.0</DE>1.0<![CDATA[1.0]]></EnD>"},
    };
    std::ofstream list(temp.Path() / "rows.txt");
    std::string expected;
    for (const auto& row : rows) {
        list << row.kind << " " << row.file << "\n";
        std::ofstream(temp.Path() / row.file, std::ios::binary) << "<?xml version=\"1.0\"?>\r\n" << row.text << "\r\n";
        expected += std::string(row.file) + ": loaded 1, saved " + row.saved + ", reloaded 1, same 1\n";
    }
    list.close();

    const std::string output = RunClient(temp, temp.Path() / "gen" / "He", "HandEditRun.cpp");
    EXPECT_EQ(output, expected +
                          "after Insert of NaN: 1=1 2=2\n"
                          "after ReplaceKey to nan: 1=1 2=2\n"
                          "Find of NaN: 0 0\n"
                          "after Delete of NaN: 1=1 2=2\n"
                          "CDATA saved: 1\n"
                          "CDATA file: <Tx><![CDATA[]]]]><![CDATA[>before ]]]]><![CDATA[> after]]]]><E/></Tx>\n"
                          "CDATA loaded: 1, same: 1\n"
                          "FAILED(E_FAIL) 1, FAILED(S_OK) 0\n");
}

} // namespace
