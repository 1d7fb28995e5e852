#include "generation/atl/AtlClassDialogGenerator.h"

#include "../cpp/ClassDialogFixture.h"
#include "generation/cpp/CppBaseGenerator.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using namespace assembly_test;
using namespace dialog_test;

class AtlClassDialogGeneratorTest : public ClassDialogFixture {
protected:
    std::unique_ptr<CAtlClassDialogGenerator> Run() { return RunGenerator<CAtlClassDialogGenerator>(); }
};

// Every item kind: the values cross the object's interface through get_ and
// put_ (Boolean as VARIANT_BOOL, strings as BSTR), only for the members whose
// properties take them; the dialog holds one reference from SetData to
// StoreData.
TEST_F(AtlClassDialogGeneratorTest, DialogFilesForEveryItemKind)
{
    AddEveryKind();
    auto generator = Run();
    EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("atl/DemoPointClassDlg.h.txt"));
    EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected("atl/DemoPointClassDlg.cpp.txt"));
}

// The form of every class today: no items, so the exchange functions hold
// only their guards (and StoreData its release).
TEST_F(AtlClassDialogGeneratorTest, EmptyForm)
{
    auto generator = Run();
    const std::wstring header = generator->GetHeaderText().str();
    const std::wstring source = generator->GetSourceText().str();
    EXPECT_EQ(Count(header, L"    //}}AFX_DATA\r\n\r\n// Overrides\r\n"), 1u);
    EXPECT_EQ(Count(source, L"    ModifyStyle(WS_POPUP, WS_CHILD);\r\n\r\n    // display data\r\n"), 1u);
    EXPECT_EQ(Count(source, L"        return;\r\n\r\n    point_->Release();\r\n    point_ = NULL;\r\n\r\n}\r\n"), 1u);
    EXPECT_EQ(Count(source, L"        return;\r\n\r\n    RedrawWindow();\r\n}\r\n"), 1u);
}

// A check box reads and writes its member through the property's own type:
// a Boolean as VARIANT_TRUE or VARIANT_FALSE, a Long or a Double as the
// check state; a String has no check state and gets no lines.
TEST_F(AtlClassDialogGeneratorTest, CheckBoxLinesFollowTheMemberType)
{
    const struct {
        int type;
        const wchar_t* store;
        const wchar_t* display;
    } cases[] = {
        // Any non-zero value is true, and written back only when the box
        // says otherwise.
        {enDataType_Boolean,
         L"    VARIANT_BOOL checkValue;\r\n    point_->get_Value(&checkValue);\r\n"
         L"    if ((checkValue != VARIANT_FALSE) != (check_.GetCheck() == TRUE))\r\n"
         L"        point_->put_Value(check_.GetCheck() == TRUE ? VARIANT_TRUE : VARIANT_FALSE);\r\n",
         L"    VARIANT_BOOL checkValue;\r\n    point_->get_Value(&checkValue);\r\n"
         L"    check_.SetCheck(checkValue != VARIANT_FALSE);\r\n"},
        {enDataType_Long, L"    point_->put_Value(check_.GetCheck() == TRUE);\r\n",
         L"    long checkValue;\r\n    point_->get_Value(&checkValue);\r\n    check_.SetCheck(checkValue);\r\n"},
        {enDataType_Double, L"    point_->put_Value(check_.GetCheck() == TRUE);\r\n",
         L"    double checkValue;\r\n    point_->get_Value(&checkValue);\r\n    check_.SetCheck(checkValue);\r\n"},
        {enDataType_String, nullptr, nullptr},
    };
    AddItem<CXmlFormItem_CheckBox>(L"Check", L"Value", {0, 0, 10, 10})->SetText(L"Value");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        if (CXmlBaseElement* old = point_->FindElementByName(L"Value", 0, false))
            point_->RemoveElementById(old->GetId());
        AddMember(point_, c.type, L"Value", L"Value");
        const std::wstring source = Run()->GetSourceText().str();
        const std::wstring store = L"    // get data from Value\r\n    //\r\n";
        const std::wstring display = L"    // set data on Value\r\n    //\r\n";
        EXPECT_EQ(Count(source, store + (c.store ? c.store : L"") + L"\r\n"), 1u);
        EXPECT_EQ(Count(source, display + (c.display ? c.display : L"") + L"\r\n"), 1u);
    }
}

// Every name follows the ATL target's prefix; the files go to its folder and
// into its registries only, and a second run leaves them untouched.
TEST_F(AtlClassDialogGeneratorTest, NamesFollowThePrefixAndASecondRunKeepsTheFiles)
{
    project_.GetProjectSettings()->GetProjectSettings_Atl()->SetClassPrefix(L"Xy");
    fs::create_directories(Disk(L"C:\\Out\\Xy\\include"));
    fs::create_directories(Disk(L"C:\\Out\\Xy\\src"));
    AddItem<CXmlFormItem_CheckBox>(L"Check", L"Enabled", {1, 2, 3, 4})->SetText(L"On");
    AddMember(point_, enDataType_Boolean, L"Enabled", L"Enabled");
    auto first = Run();
    const std::wstring header = first->GetHeaderText().str();
    const std::wstring source = first->GetSourceText().str();
    for (const wchar_t* line : {L"#if !defined(_XYPOINTDLG_H_)\r\n", L"#include \"XyResource.h\"\r\n",
                                L"class XyPoint;\r\n", L"class XyPointDlg : public CDialog\r\n",
                                L"    virtual void SetData(IXyPoint* point);\r\n", L"    IXyPoint* point_;\r\n"})
        EXPECT_EQ(Count(header, line), 1u) << CString(line).ToUtf8();
    for (const wchar_t* line :
         {L"#include \"XyPointDlg.h\"\r\n", L"#include \"XyPoint.h\"\r\n", L"// XyPoint dialog\r\n",
          L"IMPLEMENT_DYNCREATE(XyPointDlg, CDialog)\r\n", L"void XyPointDlg::SetData(IXyPoint* point)\r\n",
          L"    check_.Create(_T(\"On\"), WS_VISIBLE | WS_CHILD | BS_AUTOCHECKBOX, CRect(1, 2, 3, 4), this, "
          L"IDC_XY_POINT_CHECK);\r\n"})
        EXPECT_EQ(Count(source, line), 1u) << CString(line).ToUtf8();

    const zqString headerPath = L"C:\\Out\\Xy\\include\\XyPointDlg.h";
    const zqString sourcePath = L"C:\\Out\\Xy\\src\\XyPointDlg.cpp";
    EXPECT_EQ(ReadText(headerPath), header);
    EXPECT_EQ(ReadText(sourcePath), source);
    const GeneratedFileMap headers{{L"XyPointDlg.h", headerPath}};
    const GeneratedFileMap sources{{L"XyPointDlg.cpp", sourcePath}};
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles, headers);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles, sources);
    EXPECT_TRUE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
    EXPECT_TRUE(CCppBaseGenerator::GeneratedSourceFiles.empty());

    // The second run differs only in the stamp: the files are left as they
    // are and registered again.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(Disk(headerPath), past);
    fs::last_write_time(Disk(sourcePath), past);
    CAtlBaseGenerator::GeneratedHeaderFiles.clear();
    CAtlBaseGenerator::GeneratedSourceFiles.clear();
    Run();
    EXPECT_EQ(fs::last_write_time(Disk(headerPath)), past);
    EXPECT_EQ(fs::last_write_time(Disk(sourcePath)), past);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles, headers);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles, sources);
}

// A class whose Name lower-cased is a keyword gives SetData's parameter a
// distinct spelling, as in the C++ dialog.
TEST_F(AtlClassDialogGeneratorTest, KeywordParameterIsSpelledDistinctly)
{
    point_->SetName(L"Class");
    auto generator = Run();
    EXPECT_EQ(Count(generator->GetHeaderText().str(), L"    virtual void SetData(IDemoClass* classObject);\r\n"), 1u);
    EXPECT_EQ(Count(generator->GetSourceText().str(), L"    classObject->AddRef();\r\n"), 1u);
    EXPECT_EQ(Count(generator->GetSourceText().str(), L"    class_ = classObject;\r\n"), 1u);
}

} // namespace
