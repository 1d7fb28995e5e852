/*
 * Tests the C++ array and map dialog generators, and the CMapKey helper, on the fixture's server,
 * port, client and user classes. The fixture's Run<T> generates for one class. Outputs are
 * compared with expected files or searched for exact fragments. The map sort key set on a class's
 * cardinality picks the key member, and the tests cover each key type, Double decimal places, keys
 * that cannot be used, and file writing and registration.
 */
#include "generation/cpp/CppArrayDialogGenerator.h"
#include "generation/cpp/CppMapDialogGenerator.h"
#include "generation/MapKey.h"

#include "generation/cpp/AssemblyTestSupport.h"
#include "generation/cpp/ListContainerDialogFixture.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace assembly_test;

using CppListContainerDialogGeneratorTest = ListContainerDialogFixture;

TEST_F(CppListContainerDialogGeneratorTest, DialogFiles)
{
    // Each source has its own expected file. Headers reuse the Server (array) or Client (map)
    // header, renamed to the case's class name.
    const struct {
        CXmlClassInfo* element;
        bool map;
        const wchar_t* name;
        const char* source;
    } cases[] = {
        // toolbar, icons found, plain captions, directly under the root
        {server_, false, L"Server", "DemoServerArrayDlg.cpp.txt"},
        // no toolbar, icons not found, captions with ", \ and %, nested path
        {port_, false, L"Port", "DemoPortArrayDlg.cpp.txt"},
        // String key, toolbar, icons found, directly under the root
        {client_, true, L"Client", "DemoClientMapDlg.cpp.txt"},
        // Long key with ", \ and % in its caption, no toolbar, icons not
        // found, nested path
        {user_, true, L"User", "DemoUserMapDlg.cpp.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Held through the shared base type so that both generator kinds go through the same
        // comparison.
        std::unique_ptr<CCppHeaderSourceGenerator> generator;
        if (c.map)
            generator = Run<CCppMapDialogGenerator>(c.element);
        else
            generator = Run<CCppArrayDialogGenerator>(c.element);
        const char* header = c.map ? "DemoClientMapDlg.h.txt" : "DemoServerArrayDlg.h.txt";
        EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()),
                  Expected(header, Renamed(c.map ? L"Client" : L"Server", c.name)));
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected(c.source));
    }
}

// Every key type is shown, passed and read back through the one text rule.
TEST_F(CppListContainerDialogGeneratorTest, MapKeyOfEveryTypeGoesThroughItsText)
{
    // Gives Ratio 3 decimal places. That 3 shows up in FromDouble, in the input box's last
    // argument and in the "%.3f" format.
    user_->GetCardinality()->SetMapSortKey(L"Ratio");
    static_cast<CXmlMemberInfo*>(user_->FindElementByName(L"Ratio", 0, false))->SetDecimalPlaces(3);
    // For each key type, the fragments cover the key declaration, key text, parsing the key back
    // for Delete, the input box, and the new item's text. A bool key is read through Long text as
    // 0 or 1.
    const struct {
        const wchar_t* key;
        const wchar_t* type;
        std::vector<std::wstring> lines;
    } cases[] = {
        {L"Ratio",
         L"double",
         {L"    double key;\r\n    zqString keyText;\r\n", L"        keyText = zqString::FromDouble(key, 3);\r\n",
          L"        map_->Delete(selectedItems[i].ToDouble());\r\n",
          L"    inputBox.Init(_T(\"Create new item\"), _T(\"Please enter 'Ratio'\"), 0, 3);\r\n",
          L"    newItemText.Format(_T(\"%.3f\"), inputBox.GetValueDouble());\r\n"
          L"    newItemKey = newItemText.ToDouble();\r\n"
          L"    newItemText = zqString::FromDouble(newItemKey, 3);\r\n",
          L"    newItem.SetRatio(newItemKey);\r\n"}},
        {L"Active",
         L"bool",
         {L"    bool key;\r\n    zqString keyText;\r\n", L"        keyText.Format(_T(\"%d\"), key ? 1 : 0);\r\n",
          L"        map_->Delete((selectedItems[i].ToLong() != 0));\r\n",
          L"    inputBox.Init(_T(\"Create new item\"), _T(\"Please enter 'Active'\"), 0, 0);\r\n",
          L"    newItemText.Format(_T(\"%.0f\"), inputBox.GetValueDouble());\r\n"
          L"    newItemKey = (newItemText.ToLong() != 0);\r\n"
          L"    newItemText.Format(_T(\"%d\"), newItemKey ? 1 : 0);\r\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.key).ToUtf8());
        user_->GetCardinality()->SetMapSortKey(c.key);
        auto generator = Run<CCppMapDialogGenerator>(user_);
        const std::wstring source = generator->GetSourceText().str();
        for (const std::wstring& line : c.lines)
            EXPECT_NE(source.find(line), std::wstring::npos) << CString(line).ToUtf8();
        // The new item's key must be declared with the key member's C++ type.
        EXPECT_NE(source.find(std::wstring(L"    ") + c.type + L" newItemKey;\r\n"), std::wstring::npos);
    }
}

// A Double key's text carries as many decimals as its XML form, at most 15,
// unless the key needs more to be read back exactly.
TEST_F(CppListContainerDialogGeneratorTest, DoubleKeyDecimalsAreThoseItIsStoredWith)
{
    // The pairs map decimal places to the expected digits: 0 gives 0, 15 gives 15, and -3 is
    // raised to 0.
    auto* ratio = static_cast<CXmlMemberInfo*>(user_->FindElementByName(L"Ratio", 0, false));
    user_->GetCardinality()->SetMapSortKey(L"Ratio");
    // The generator is never run; it only provides the project context that CMapKey reads.
    CCppArrayDialogGenerator generator;
    generator.SetProject(&project_);
    for (const auto& [places, decimals] : std::vector<std::pair<int, const wchar_t*>>{{0, L"0"}, {15, L"15"}, {-3, L"0"}}) {
        ratio->SetDecimalPlaces(places);
        // Built anew on each pass, so it reads the decimal places just set.
        CMapKey key(generator, user_);
        ASSERT_TRUE(key.Exists());
        EXPECT_EQ(key.TextStatement(L"t", L"k").str(), std::wstring(L"t = zqString::FromDouble(k, ") + decimals + L");");
    }
}

// A sort key that names no member, or a nested class, gives a dialog that
// writes nothing needing a key (the run's settings check refuses such a map).
TEST_F(CppListContainerDialogGeneratorTest, MapWithoutKeyMemberWritesNothingThatNeedsIt)
{
    // The sort keys are empty, an unknown name and a nested class. None of them may produce
    // lookups, deletes by key or an input box, and OnCmdInsert must have an empty body.
    for (const wchar_t* sortKey : {L"", L"Missing", L"Profile"}) {
        SCOPED_TRACE(CString(sortKey).ToUtf8());
        user_->GetCardinality()->SetMapSortKey(sortKey);
        auto generator = Run<CCppMapDialogGenerator>(user_);
        const std::wstring source = generator->GetSourceText().str();
        for (const wchar_t* call : {L"GetPair", L"map_->Delete", L"map_->Find", L"map_->Insert", L"InputBox inputBox"})
            EXPECT_EQ(source.find(call), std::wstring::npos) << CString(call).ToUtf8();
        EXPECT_NE(source.find(L"void DemoUserMapDlg::OnCmdInsert()\r\n{\r\n}\r\n"), std::wstring::npos);
        // Deleting still goes through the main dialog, since that path needs no key.
        EXPECT_NE(source.find(L"    mainDialog_->DeleteMapItemNode(parentItem_, selectedItems);\r\n"),
                  std::wstring::npos);
    }
}

TEST_F(CppListContainerDialogGeneratorTest, FilesAreWrittenAndRegistered)
{
    auto array = Run<CCppArrayDialogGenerator>(server_);
    auto map = Run<CCppMapDialogGenerator>(client_);
    // Each file must be written under the include or src folder with exactly the generated text.
    const std::pair<const wchar_t*, const zqString*> files[] = {
        {L"C:\\Out\\Demo\\include\\DemoServerArrayDlg.h", &array->GetHeaderText()},
        {L"C:\\Out\\Demo\\src\\DemoServerArrayDlg.cpp", &array->GetSourceText()},
        {L"C:\\Out\\Demo\\include\\DemoClientMapDlg.h", &map->GetHeaderText()},
        {L"C:\\Out\\Demo\\src\\DemoClientMapDlg.cpp", &map->GetSourceText()},
    };
    for (const auto& [path, text] : files)
        EXPECT_EQ(ReadText(path), text->str()) << CString(path).ToUtf8();
    // Both runs register into the same static maps on CCppBaseGenerator, keyed by file name. Each
    // map must hold exactly this test's two files.
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles,
              (GeneratedFileMap{{L"DemoClientMapDlg.h", files[2].first}, {L"DemoServerArrayDlg.h", files[0].first}}));
    EXPECT_EQ(CCppBaseGenerator::GeneratedSourceFiles,
              (GeneratedFileMap{{L"DemoClientMapDlg.cpp", files[3].first}, {L"DemoServerArrayDlg.cpp", files[1].first}}));
}

} // namespace
