/*
 * Runs the ATL array and map container dialog generators on fixture classes and compares the
 * header and source they build with expected text files, after WithoutStamp takes out the
 * generation stamp. A second test gives a map a Double key member and searches the source for the
 * lines that read, format and pass that key. A third test checks that the output is written under
 * the include and src folders and entered in the ATL registries only.
 */
#include "generation/atl/AtlArrayDialogGenerator.h"
#include "generation/atl/AtlMapDialogGenerator.h"

#include "../cpp/ListContainerDialogFixture.h"

namespace {

using namespace assembly_test;

using AtlListContainerDialogGeneratorTest = ListContainerDialogFixture;

TEST_F(AtlListContainerDialogGeneratorTest, DialogFiles)
{
    // Each case pairs a fixture class with the flag that chooses the map or array generator and
    // with the two expected files. The comment above each case names the captions, icons and
    // nesting it covers.
    const struct {
        CXmlClassInfo* element;
        bool map;
        const char* header;
        const char* source;
    } cases[] = {
        // toolbar, icons found, plain captions, directly under the root
        {server_, false, "atl/DemoServerArrayDlg.h.txt", "atl/DemoServerArrayDlg.cpp.txt"},
        // no toolbar, icons not found, captions with ", \ and %, nested path
        {port_, false, "atl/DemoPortArrayDlg.h.txt", "atl/DemoPortArrayDlg.cpp.txt"},
        // String key, toolbar, icons found, directly under the root
        {client_, true, "atl/DemoClientMapDlg.h.txt", "atl/DemoClientMapDlg.cpp.txt"},
        // Long key with ", \ and % in its caption, no toolbar, icons not
        // found, nested path
        {user_, true, "atl/DemoUserMapDlg.h.txt", "atl/DemoUserMapDlg.cpp.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Held through the common base so that either generator kind fits one variable, and the
        // checks below need not know which one ran.
        std::unique_ptr<CAtlListContainerDialogGenerator> generator;
        if (c.map)
            generator = Run<CAtlMapDialogGenerator>(c.element);
        else
            generator = Run<CAtlArrayDialogGenerator>(c.element);
        EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected(c.header));
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected(c.source));
    }
}

// A Double key is asked for as a number, set through the member's own type
// and crosses the interface as the text the shared key rule gives it.
TEST_F(AtlListContainerDialogGeneratorTest, DoubleKeyIsSetAsANumberAndPassedAsItsText)
{
    user_->GetCardinality()->SetMapSortKey(L"Ratio");
    // Two decimal places is what becomes the trailing 0, 2 of inputBox.Init and the %.2f and
    // FromDouble(newItemKey, 2) in the expected lines.
    static_cast<CXmlMemberInfo*>(user_->FindElementByName(L"Ratio", 0, false))->SetDecimalPlaces(2);
    auto generator = Run<CAtlMapDialogGenerator>(user_);
    const std::wstring source = generator->GetSourceText().str();
    for (const wchar_t* line : {
             // The key text is formatted, read back as a double and formatted again. The text
             // searched for in the map and handed to InsertMapItem is therefore the one FromDouble
             // gives.
             L"    CComBSTR key;\r\n",
             L"    double newItemKey;\r\n    zqString newItemText;\r\n",
             L"    inputBox.Init(_T(\"Create new item\"), _T(\"Please enter 'Ratio'\"), 0, 2);\r\n",
             L"    newItemText.Format(_T(\"%.2f\"), inputBox.GetValueDouble());\r\n"
             L"    newItemKey = newItemText.ToDouble();\r\n"
             L"    newItemText = zqString::FromDouble(newItemKey, 2);\r\n"
             L"    map_->FindItem(CComBSTR((const TCHAR*)newItemText), &tmp);\r\n",
             L"    newItem->put_Ratio(newItemKey);\r\n",
             L"    mainDialog_->InsertMapItem_Root_GroupArray_Group_UserMap(tmp, parentItem_, newItemText);\r\n",
         })
        EXPECT_NE(source.find(line), std::wstring::npos) << CString(line).ToUtf8();
}

TEST_F(AtlListContainerDialogGeneratorTest, FilesAreWrittenAndRegisteredInTheAtlRegistries)
{
    auto array = Run<CAtlArrayDialogGenerator>(server_);
    auto map = Run<CAtlMapDialogGenerator>(client_);
    // Pointers into each generator's own text, so what is read back from disk is compared with
    // exactly what was built, stamp included.
    const std::pair<const wchar_t*, const zqString*> files[] = {
        {L"C:\\Out\\Demo\\include\\DemoServerArrayDlg.h", &array->GetHeaderText()},
        {L"C:\\Out\\Demo\\src\\DemoServerArrayDlg.cpp", &array->GetSourceText()},
        {L"C:\\Out\\Demo\\include\\DemoClientMapDlg.h", &map->GetHeaderText()},
        {L"C:\\Out\\Demo\\src\\DemoClientMapDlg.cpp", &map->GetSourceText()},
    };
    for (const auto& [path, text] : files)
        EXPECT_EQ(ReadText(path), text->str()) << CString(path).ToUtf8();
    // Each ATL registry holds exactly these two bare file names, each mapped to its full output
    // path.
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles,
              (GeneratedFileMap{{L"DemoClientMapDlg.h", files[2].first}, {L"DemoServerArrayDlg.h", files[0].first}}));
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles,
              (GeneratedFileMap{{L"DemoClientMapDlg.cpp", files[3].first}, {L"DemoServerArrayDlg.cpp", files[1].first}}));
    // The ATL generators register nothing in the C++ header map.
    EXPECT_TRUE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
}

} // namespace
