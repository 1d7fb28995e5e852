/*
 * Tests the naming, lookup and file-head services of CCppBaseGenerator against a small project
 * tree that the fixture builds for each test. Most naming rules sit in one table. Each row calls a
 * service on the generator and may reach the fixture's elements, so a new rule costs one row.
 * Other tests cover fixture state the rule changes (the generation path, the map key, a display
 * mode), a generator given no project or class, the time-stamped file head, and the static
 * registry of generated headers. That registry is shared state and is emptied around its use.
 */
#include "generation/cpp/CppBaseGenerator.h"

#include "model/FormInfo.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

namespace {

template <typename T>
T* Append(CXmlClassInfo* parent, int dataType, const wchar_t* name)
{
    // AppendNewElement returns the base element type. The cast holds only when T matches what
    // dataType creates, so callers pair CXmlClassInfo with class types and CXmlMemberInfo with
    // member types.
    auto* element = static_cast<T*>(parent->AppendNewElement(dataType));
    element->SetName(name);
    return element;
}

// Root > Devices (array) > Device > Port (smart long); Root > Servers (map,
// key Host) > Host; Root > Backup inherits Device's definition; Root > Lost
// inherits a class that does not exist.
class CppBaseGeneratorTest : public ::testing::Test {
public:
    CppBaseGeneratorTest()
    {
        auto* cpp = project_.GetProjectSettings()->GetProjectSettings_Cpp();
        // The prefix My and the path C:\Out are the inputs of every expected name below. For
        // example, MakeProjectFolder joins them as C:\Out\My\.
        cpp->SetClassPrefix(L"My");
        cpp->SetGenerationPath(L"C:\\Out");
        root_ = project_.GetRootClass();
        devices_ = Append<CXmlClassInfo>(root_, enDataType_Class, L"Devices");
        devices_->GetCardinality()->SetCardinality(enCardinality_Array);
        device_ = Append<CXmlClassInfo>(devices_, enDataType_Class, L"Device");
        port_ = Append<CXmlMemberInfo>(device_, enDataType_Long, L"Port");
        port_->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Smart);
        servers_ = Append<CXmlClassInfo>(root_, enDataType_Class, L"Servers");
        servers_->GetCardinality()->SetCardinality(enCardinality_Map);
        servers_->GetCardinality()->SetMapSortKey(L"Host");
        host_ = Append<CXmlMemberInfo>(servers_, enDataType_String, L"Host");
        backup_ = Append<CXmlClassInfo>(root_, enDataType_Class, L"Backup");
        backup_->SetDefinitionInheritance(true);
        // Backup points at the Devices array, so its definition class resolves to Devices and its
        // nested variable takes that name.
        backup_->SetInheritClassId(devices_->GetId());
        lost_ = Append<CXmlClassInfo>(root_, enDataType_Class, L"Lost");
        lost_->SetDefinitionInheritance(true);
        // No element carries this id, so Lost's definition cannot be resolved.
        lost_->SetInheritClassId(L"Class_9999");

        gen_.SetProject(&project_);
        // Device is the class element under generation, and Root > Devices is its ancestor path.
        // Services given an empty name or a null element fall back to Device: MakeClassName(L"")
        // gives MyDevice and MakeDialogClassName(nullptr) gives MyDeviceDlg.
        gen_.SetClass(device_, {root_, devices_});
    }

    // Open to the table of cases below.
    CXmlProject project_;
    CXmlClassInfo* root_ = nullptr;
    CXmlClassInfo* devices_ = nullptr;
    CXmlClassInfo* device_ = nullptr;
    CXmlMemberInfo* port_ = nullptr;
    CXmlClassInfo* servers_ = nullptr;
    CXmlMemberInfo* host_ = nullptr;
    CXmlClassInfo* backup_ = nullptr;
    CXmlClassInfo* lost_ = nullptr;
    CCppBaseGenerator gen_;
};

// make gets the generator and the fixture, so a row can name the fixture's elements through its
// second parameter. rule labels the row in a failure message.
struct NamingCase {
    const char* rule;
    std::function<zqString(CCppBaseGenerator&, CppBaseGeneratorTest&)> make;
    const wchar_t* expected;
};

TEST_F(CppBaseGeneratorTest, NamingServices)
{
    // Only the control id row uses this local item, which is why that lambda alone captures by
    // reference.
    CXmlFormItem_TextBox item;
    item.SetName(L"PortEdit");
    auto& t = *this;
    // Worked rows. The control id joins IDC_ with the upper-cased prefix, class and item names:
    // IDC_MY_DEVICE_PORTEDIT. Dialog ids pad to four digits (7 gives 0007) but keep a fifth. Path
    // names with containers add DevicesArray before Devices because Devices is an array. Backup's
    // nested variable is named after its definition, Devices, while Lost's resolves to nothing.
    // Type numbers other than those giving long, double, zqString and bool yield void or empty
    // text.
    const NamingCase cases[] = {
        {"include guard", [](auto& g, auto&) { return g.MakeIncludeGuard(L"MyPoint"); }, L"_MYPOINT_H_"},
        {"type long", [](auto& g, auto&) { return g.MakeMemberTypeName(1); }, L"long"},
        {"type double", [](auto& g, auto&) { return g.MakeMemberTypeName(2); }, L"double"},
        {"type string", [](auto& g, auto&) { return g.MakeMemberTypeName(3); }, L"zqString"},
        {"type bool", [](auto& g, auto&) { return g.MakeMemberTypeName(6); }, L"bool"},
        {"type 0", [](auto& g, auto&) { return g.MakeMemberTypeName(0); }, L"void"},
        {"type date", [](auto& g, auto&) { return g.MakeMemberTypeName(4); }, L"void"},
        {"type class", [](auto& g, auto&) { return g.MakeMemberTypeName(5); }, L""},
        {"type 7", [](auto& g, auto&) { return g.MakeMemberTypeName(7); }, L""},
        {"type -1", [](auto& g, auto&) { return g.MakeMemberTypeName(-1); }, L""},
        {"class name", [](auto& g, auto&) { return g.MakeClassName(L"Server"); }, L"MyServer"},
        {"class name of the class element", [](auto& g, auto&) { return g.MakeClassName(L""); }, L"MyDevice"},
        {"main dialog", [](auto& g, auto&) { return g.MakeMainDialogClassName(); }, L"MyCfgManagerDlg"},
        {"lower case", [](auto& g, auto&) { return g.LowerCase(L"AbC_9"); }, L"abc_9"},
        {"upper case", [](auto& g, auto&) { return g.UpperCase(L"AbC_9"); }, L"ABC_9"},
        {"lower first letter", [](auto& g, auto&) { return g.LowerFirstLetter(L"ABC"); }, L"aBC"},
        {"lower first letter of nothing", [](auto& g, auto&) { return g.LowerFirstLetter(L""); }, L""},
        {"control id", [&](auto& g, auto& f) { return g.MakeControlId(&item, f.device_); }, L"IDC_MY_DEVICE_PORTEDIT"},
        {"dialog id", [](auto& g, auto&) { return g.MakeDialogId(7); }, L"IDD_MY_0007"},
        {"dialog id of five digits", [](auto& g, auto&) { return g.MakeDialogId(12345); }, L"IDD_MY_12345"},
        {"resource class", [](auto& g, auto&) { return g.MakeResourceClassName(); }, L"MyResource"},
        {"dialog class", [](auto& g, auto& f) { return g.MakeDialogClassName(f.servers_); }, L"MyServersDlg"},
        {"dialog class of the class element", [](auto& g, auto&) { return g.MakeDialogClassName(nullptr); },
         L"MyDeviceDlg"},
        {"array dialog", [](auto& g, auto& f) { return g.MakeArrayDialogClassName(f.devices_); },
         L"MyDevicesArrayDlg"},
        {"map dialog", [](auto& g, auto&) { return g.MakeMapDialogClassName(nullptr); }, L"MyDeviceMapDlg"},
        {"doc tree", [](auto& g, auto&) { return g.MakeDocTreeControlId(); }, L"IDC_GLOBAL_MYDOC_TREE"},
        {"suffix single", [](auto& g, auto& f) { return g.MakeCardinalitySuffix(f.device_); }, L""},
        {"suffix array", [](auto& g, auto& f) { return g.MakeCardinalitySuffix(f.devices_); }, L"Array"},
        {"suffix map", [](auto& g, auto& f) { return g.MakeCardinalitySuffix(f.servers_); }, L"Map"},
        {"suffix member", [](auto& g, auto& f) { return g.MakeCardinalitySuffix(f.port_); }, L""},
        {"suffix null", [](auto& g, auto&) { return g.MakeCardinalitySuffix(nullptr); }, L""},
        {"project folder", [](auto& g, auto&) { return g.MakeProjectFolder(); }, L"C:\\Out\\My\\"},
        {"escape", [](auto& g, auto&) { return g.EscapeCString(L"a\r\nb\"c'd\\e\tf\u00e9"); },
         L"a\\n\\nb\\\"c\\'d\\\\e\tf\u00e9"},
        {"escape plain", [](auto& g, auto&) { return g.EscapeCString(L"plain text"); }, L"plain text"},
        {"path name", [](auto& g, auto& f) { return g.GetElementPathName(f.port_, {f.root_, f.devices_, f.device_}, false); },
         L"_Root_Devices_Device_Port"},
        {"path name with containers",
         [](auto& g, auto& f) { return g.GetElementPathName(f.port_, {f.root_, f.devices_, f.device_}, true); },
         L"_Root_DevicesArray_Devices_Device_Port"},
        {"path name of nothing", [](auto& g, auto&) { return g.GetElementPathName(nullptr, {}, true); }, L""},
        {"path name of single instances",
         [](auto& g, auto& f) { return g.GetElementPathName(nullptr, {f.root_, f.device_}, true); },
         L"_Root_Device"},
        {"nested type", [](auto& g, auto& f) { return g.MakeNestedClassTypeName(f.devices_); }, L"MyDevicesArray"},
        {"nested variable", [](auto& g, auto& f) { return g.MakeNestedClassVariableName(f.servers_); },
         L"serversMap_"},
        {"inherited nested variable", [](auto& g, auto& f) { return g.MakeNestedClassVariableName(f.backup_); },
         L"devicesArray_"},
        {"unresolved nested type", [](auto& g, auto& f) { return g.MakeNestedClassTypeName(f.lost_); }, L""},
        {"unresolved nested variable", [](auto& g, auto& f) { return g.MakeNestedClassVariableName(f.lost_); }, L""},
        {"member variable", [](auto& g, auto& f) { return g.MakeMemberVariableName(f.port_); }, L"port_"},
    };
    // EXPECT_EQ lets the loop run on through every row after a failure, and the rule text names
    // the failing one.
    for (const NamingCase& c : cases)
        EXPECT_EQ(c.make(gen_, t).str(), c.expected) << c.rule;
}

TEST_F(CppBaseGeneratorTest, FolderKeepsATrailingBackslashOfTheGenerationPath)
{
    // The path and the prefix are joined with a backslash and no trimming. A path that already
    // ends in one therefore gives the doubled separator expected below.
    project_.GetProjectSettings()->GetProjectSettings_Cpp()->SetGenerationPath(L"C:\\Out\\");
    EXPECT_EQ(gen_.MakeProjectFolder().str(), L"C:\\Out\\\\My\\");
}

TEST_F(CppBaseGeneratorTest, ElementsThatCannotBeResolvedGiveNothing)
{
    // GetDefinitionClass follows an inheriting class to its target and returns any other class
    // itself. It gives null for an unknown inherited id or a null element.
    EXPECT_EQ(gen_.GetDefinitionClass(backup_), devices_);
    EXPECT_EQ(gen_.GetDefinitionClass(device_), device_);
    EXPECT_EQ(gen_.GetDefinitionClass(lost_), nullptr);
    EXPECT_EQ(gen_.GetDefinitionClass(nullptr), nullptr);

    EXPECT_EQ(gen_.FindMapKeyMember(servers_), host_);
    // The key is looked up by name. A name no member has, or an empty key, yields null rather than
    // some member.
    servers_->GetCardinality()->SetMapSortKey(L"Gone");
    EXPECT_EQ(gen_.FindMapKeyMember(servers_), nullptr);
    servers_->GetCardinality()->SetMapSortKey(L"");
    EXPECT_EQ(gen_.FindMapKeyMember(servers_), nullptr);
    // A member of a nested class is no key of the map.
    devices_->GetCardinality()->SetMapSortKey(L"Port");
    EXPECT_EQ(gen_.FindMapKeyMember(devices_), nullptr);
}

TEST_F(CppBaseGeneratorTest, SmartLongMembers)
{
    // Only a Long member in smart display mode counts. The String member below stays false
    // although its Long display mode is set to smart, and a class or null is not one either.
    EXPECT_TRUE(gen_.IsSmartLongMember(port_));
    port_->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Hexadecimal);
    EXPECT_FALSE(gen_.IsSmartLongMember(port_));
    host_->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Smart); // a String member
    EXPECT_FALSE(gen_.IsSmartLongMember(host_));
    EXPECT_FALSE(gen_.IsSmartLongMember(device_));
    EXPECT_FALSE(gen_.IsSmartLongMember(nullptr));
}

TEST(CppBaseGeneratorContextTest, ServicesWithoutContextStayHarmless)
{
    // With no project or class set, names are built from empty parts. The class name is empty and
    // the dialog class is only its suffix. The folder is the two separators around an empty path
    // and prefix.
    CCppBaseGenerator gen;
    EXPECT_EQ(gen.MakeClassName(L"").str(), L"");
    EXPECT_EQ(gen.MakeDialogClassName(nullptr).str(), L"Dlg");
    EXPECT_EQ(gen.MakeProjectFolder().str(), L"\\\\");
    EXPECT_EQ(gen.GetDefinitionClass(nullptr), nullptr);
}

TEST_F(CppBaseGeneratorTest, FileHeadCarriesTheStamp)
{
    CCodeEmitter out;
    gen_.WriteFileHead(out, L"MyDevice.h");
    // regex_match must cover the whole text: the file name line, an empty comment line, the stamp
    // with the date to the day and the time to the millisecond, and a closing comment line, each
    // ended by CR LF.
    std::wregex head(LR"(// MyDevice\.h\r\n// \r\n// generated on \d{4}\.\d\d\.\d\d at \d\d:\d\d:\d\d\.\d{3}\r\n//\r\n)");
    // On failure the head itself is printed as UTF-8.
    EXPECT_TRUE(std::regex_match(out.Text().str(), head)) << out.Text().ToUtf8();
}

TEST(CppBaseGeneratorRegistryTest, RegistriesAreOrderedByFileName)
{
    // The registry is static and shared with every generator and test, so it is emptied before and
    // after use.
    CCppBaseGenerator::GeneratedHeaderFiles.clear();
    CCppBaseGenerator::GeneratedHeaderFiles[L"MyServer.h"] = L"C:\\Out\\My\\include\\MyServer.h";
    CCppBaseGenerator::GeneratedHeaderFiles[L"MyAccount.h"] = L"old";
    CCppBaseGenerator::GeneratedHeaderFiles[L"Myaccount.h"] = L"C:\\Out\\My\\include\\Myaccount.h";
    // Writing a name again replaces its path and keeps a single entry, so the stale value is gone.
    CCppBaseGenerator::GeneratedHeaderFiles[L"MyAccount.h"] = L"C:\\Out\\My\\include\\MyAccount.h";
    std::wstring names;
    for (const auto& [name, path] : CCppBaseGenerator::GeneratedHeaderFiles)
        names += name.str() + L" ";
    // Iteration follows case-sensitive name order, in which upper case sorts before lower. That
    // gives MyAccount, MyServer, then Myaccount, since A < S < a.
    EXPECT_EQ(names, L"MyAccount.h MyServer.h Myaccount.h ");
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles[L"MyAccount.h"].str(), L"C:\\Out\\My\\include\\MyAccount.h");
    CCppBaseGenerator::GeneratedHeaderFiles.clear();
}

} // namespace
