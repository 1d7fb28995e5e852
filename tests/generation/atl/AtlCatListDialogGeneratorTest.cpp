#include "generation/atl/AtlCatListDialogGenerator.h"

#include "../cpp/CatListDialogFixture.h"
#include "generation/cpp/CppBaseGenerator.h"
#include "generation/cpp/DialogTestSupport.h"

namespace {

using namespace assembly_test;
using namespace dialog_test;

class AtlCatListDialogGeneratorTest : public CatListDialogFixture {
protected:
    std::unique_ptr<CAtlCatListDialogGenerator> Run(CXmlClassInfo* element)
    {
        return RunGenerator<CAtlCatListDialogGenerator>(element);
    }
};

// The three forms: a single instance showing every cell kind (a read-only
// enumeration among them, and a Long in binary display that no section
// names), an array item, and map items keyed by a String and by a Long.
TEST_F(AtlCatListDialogGeneratorTest, DialogFiles)
{
    AddEveryKind();
    // An array item whose class is nested under the root.
    group_->SetRenderingMode(enRenderingMode_CategoryList);
    Field(Category(group_, L"Main"), AddMember(group_, enDataType_Boolean, L"Active", L"Active"));
    const struct {
        CXmlClassInfo* element;
        const char* header;
        const char* source;
    } cases[] = {
        {settings_, "atl/DemoSettingsDlg.h.txt", "atl/DemoSettingsDlg.cpp.txt"},
        {group_, "atl/DemoGroupDlg.h.txt", "atl/DemoGroupDlg.cpp.txt"},
        // String key: the rename guard in the string handler
        {server_, "atl/DemoServerDlg.h.txt", "atl/DemoServerDlg.cpp.txt"},
        // Long key: the guard in the long handler, the keys as their text
        {port_, nullptr, "atl/DemoPortDlg.cpp.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        auto generator = Run(c.element);
        if (c.header) {
            EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected(c.header));
        }
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected(c.source));
    }
}

// A Double key: the double handler guards the rename; both keys become
// their exact texts (the texts the map is keyed by), the old one that of the
// object's own key, which the cell shows rounded; so a rename to the same
// text is no rename, a taken key is refused and any other re-keys the map
// and the tree node.
TEST_F(AtlCatListDialogGeneratorTest, DoubleKeyRenameIsGuardedAndReKeyedByItsText)
{
    CXmlClassInfo* rate = Shown(group_, L"Rate", enCardinality_Map);
    CXmlMemberInfo* value = AddMember(rate, enDataType_Double, L"Value", L"Value");
    value->SetDecimalPlaces(2);
    Field(Category(rate, L"Main"), value);
    rate->GetCardinality()->SetMapSortKey(L"Value");

    CAtlCatListDialogGenerator generator;
    generator.SetClass(rate, {root_class_, group_});
    generator.SetProject(&project_);
    generator.Generate();
    const std::wstring source = generator.GetSourceText().str();

    const std::wstring head =
        L"bool DemoRateDlg::OnValueChanged(const zqString& fieldName, double oldValue, double newValue)\r\n";
    const size_t begin = source.find(head);
    ASSERT_NE(begin, std::wstring::npos);
    const size_t end = source.find(L"\r\n}\r\n", begin);
    ASSERT_NE(end, std::wstring::npos);
    EXPECT_EQ(source.substr(begin, end + 5 - begin), head + Crlf(LR"({
    if (fieldName == _T("Value")) {
        bool ret;
        IDemoRate* item;
        zqString oldKey;
        zqString newKey;
        double currentKey;

        rate_->get_Value(&currentKey);
        oldKey = zqString::FromDouble(currentKey, 2);
        newKey = zqString::FromDouble(newValue, 2);
        if (newKey == oldKey)
            return true;
        map_->FindItem(CComBSTR((const TCHAR*)newKey), &item);
        if (item != NULL) {
            item->Release();
            MessageBox(_T("Key already exists"), _T("Error"));
            return false;
        }
        map_->ReplaceKey(CComBSTR((const TCHAR*)oldKey), CComBSTR((const TCHAR*)newKey));
        ret = mainDialog_->ReplaceMapKey_Root_GroupArray_Group_RateMap_Rate(parentItem_, oldKey, newKey);
        return ret;
    }

    return true;
}
)"));
    // The other handlers guard nothing.
    EXPECT_EQ(Count(source, L"if (fieldName =="), 1u);
}

TEST_F(AtlCatListDialogGeneratorTest, FilesAreWrittenAndRegisteredInTheAtlRegistries)
{
    auto generator = Run(settings_);
    const zqString header = L"C:\\Out\\Demo\\include\\DemoSettingsDlg.h";
    const zqString source = L"C:\\Out\\Demo\\src\\DemoSettingsDlg.cpp";
    EXPECT_EQ(ReadText(header), generator->GetHeaderText().str());
    EXPECT_EQ(ReadText(source), generator->GetSourceText().str());
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles, (GeneratedFileMap{{L"DemoSettingsDlg.h", header}}));
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles, (GeneratedFileMap{{L"DemoSettingsDlg.cpp", source}}));
    EXPECT_TRUE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
}

// A Double key's rename is guarded in the handler its cell calls, by the
// keys' exact texts.
TEST_F(AtlCatListDialogGeneratorTest, DoubleKeyGuardedInTheHandlerItsCellCalls)
{
    ExpectDoubleKeyGuardedWhereItsCellReports<CAtlCatListDialogGenerator>(L"currentKey");
}

} // namespace
