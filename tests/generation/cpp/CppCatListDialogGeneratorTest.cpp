/*
 * Tests the category-list dialog generator, which turns a class's GUI categories and their fields
 * into a dialog header and source. Each test shapes settings_, server_ or port_ through the
 * fixture's Category, Field and AddMember helpers. It then runs the generator on one element. Some
 * tests compare whole files, stamp removed, to expected texts. Others count exact CR LF-ended
 * snippets. A count expected to be one checks both that a line is written and that it is not
 * written twice.
 */
#include "generation/cpp/CppCatListDialogGenerator.h"

#include "generation/cpp/AssemblyTestSupport.h"
#include "generation/cpp/CatListDialogFixture.h"
#include "generation/cpp/DialogTestSupport.h"
#include "model/CategoryInfo.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace assembly_test;
using namespace dialog_test;

class CppCatListDialogGeneratorTest : public CatListDialogFixture {
protected:
    // Returns a generator owned by the caller, already run on the given element, whose header and
    // source texts the tests read.
    std::unique_ptr<CCppCatListDialogGenerator> Run(CXmlClassInfo* element)
    {
        return RunGenerator<CCppCatListDialogGenerator>(element);
    }
};

TEST_F(CppCatListDialogGeneratorTest, DialogFilesOfEveryCellKind)
{
    AddEveryKind();
    auto generator = Run(settings_);
    // The head stamp carries the generation time, so only the text without it can equal a fixed
    // expected file.
    EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("DemoSettingsDlg.h.txt"));
    EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected("DemoSettingsDlg.cpp.txt"));
}

// A map item re-keys map, item and node when its key is renamed, through the
// handler of the key's type and the key's text.
TEST_F(CppCatListDialogGeneratorTest, MapItemDialogFiles)
{
    const struct {
        CXmlClassInfo* element;
        const char* header;
        const char* source;
    } cases[] = {
        {server_, "DemoServerDlg.h.txt", "DemoServerDlg.cpp.txt"},
        {port_, nullptr, "DemoPortDlg.cpp.txt"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE tags every failure of the pass with the expected source file's name.
        SCOPED_TRACE(c.source);
        auto generator = Run(c.element);
        // The port_ case has no expected header, so only its source is compared.
        if (c.header) {
            EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected(c.header));
        }
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected(c.source));
    }
}

// Single instance, array item and map item differ in the container they
// name and in SetData.
TEST_F(CppCatListDialogGeneratorTest, CardinalityForms)
{
    AddEveryKind();
    const struct {
        int cardinality;
        const wchar_t* containerInclude;
        const wchar_t* declaration;
        const wchar_t* forward;
    } cases[] = {
        {enCardinality_SingleInstance, nullptr, L"    virtual void SetData(DemoSettings* settings);\r\n", nullptr},
        {enCardinality_Array, L"#include \"DemoSettingsArray.h\"\r\n",
         L"    virtual void SetData(DemoSettings* settings);\r\n", L"class DemoSettingsArray;\r\n"},
        {enCardinality_Map, L"#include \"DemoSettingsMap.h\"\r\n",
         L"    virtual void SetData(DemoSettingsMap* demoSettingsMap, DemoSettings* settings, HTREEITEM parentItem, "
         L"DemoCfgManagerDlg* mainDialog);\r\n",
         L"class DemoSettingsMap;\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardinality);
        // The same class is regenerated under each cardinality. Only the map form takes the map,
        // the parent tree item and the main dialog in SetData, and it alone needs a key member.
        settings_->GetCardinality()->SetCardinality(c.cardinality);
        auto generator = Run(settings_);
        const std::wstring header = generator->GetHeaderText().str();
        const std::wstring source = generator->GetSourceText().str();
        EXPECT_EQ(Count(header, c.declaration), 1u);
        // Summing both container forward declarations catches a wrong container kind as well as a
        // missing or doubled one. The single instance must have neither.
        EXPECT_EQ(Count(header, L"class DemoSettingsArray;") + Count(header, L"class DemoSettingsMap;"),
                  c.forward ? 1u : 0u);
        if (c.forward) {
            EXPECT_EQ(Count(header, c.forward), 1u);
        }
        // The same sum applies to includes: exactly one container header is included for an array
        // or map, and none for a single instance.
        EXPECT_EQ(Count(source, L"#include \"DemoSettingsArray.h\"") + Count(source, L"#include \"DemoSettingsMap.h\""),
                  c.containerInclude ? 1u : 0u);
        if (c.containerInclude) {
            EXPECT_EQ(Count(source, c.containerInclude), 1u);
        }
        // Only the map item dialog keeps the parent tree item it was given.
        EXPECT_EQ(Count(header, L"    HTREEITEM parentItem_;\r\n"), c.cardinality == enCardinality_Map ? 1u : 0u);
        EXPECT_EQ(Count(source, L"Key already exists"), 0u); // no key member named
    }
}

// A category whose fields are all hidden or missing keeps its group and its
// comment lines; no cell, row or line of its fields is written.
TEST_F(CppCatListDialogGeneratorTest, CategoryWithoutShownFields)
{
    CXmlGuiCategoryInfo* empty = Category(settings_, L"Empty");
    // Display mode 0 hides this Long. With the Date member and a field naming no member, no field
    // of the category gets a cell.
    Field(empty, AddMember(settings_, enDataType_Long, L"Hidden", L"Hidden", 0));
    Field(empty, AddMember(settings_, enDataType_Date, L"When", L"When"));
    Field(empty, nullptr);
    auto generator = Run(settings_);
    const std::wstring header = generator->GetHeaderText().str();
    const std::wstring source = generator->GetSourceText().str();
    // The two HIDDEN lines run straight into // Overrides, so no cell pointer is declared.
    EXPECT_EQ(Count(header, L"    // --- HIDDEN --- hidden_\r\n    // --- HIDDEN --- when_\r\n// Overrides"), 1u);
    // The initializer list ends at optionList_, since no cell pointer needs clearing.
    EXPECT_EQ(Count(source, L"    optionList_(NULL)\r\n{\r\n"), 1u);
    // The group is still added even though no row follows it.
    EXPECT_EQ(Count(source, L"    newGroup = optionList->AddGroup(_T(\"Empty\"));\r\n"), 1u);
    EXPECT_EQ(Count(source, L"AddRow"), 0u);
    EXPECT_EQ(Count(source, L"    // get fields from category \"Empty\"\r\n    //\r\n}\r\n"), 1u);
    EXPECT_EQ(Count(source, L"    // format field of category \"Empty\"\r\n    //\r\n\r\n"), 1u);
}

// Cell pointers never take the name of the dialog's own members or of each
// other; plain names keep theirs.
TEST_F(CppCatListDialogGeneratorTest, CellNamesAreDistinct)
{
    CXmlGuiCategoryInfo* category = Category(settings_, L"Names");
    // Order matters here. Value comes first and keeps value_, so value, which lowers to the same
    // name, becomes valueCell_. OptionList and Settings would clash with the dialog's optionList_
    // and settings_, so they take the Cell suffix.
    for (const wchar_t* name : {L"OptionList", L"Settings", L"Value", L"value", L"Plain"})
        Field(category, AddMember(settings_, enDataType_String, name, name));
    const std::wstring header = Run(settings_)->GetHeaderText().str();
    // Every String field declares a generic text cell pointer, and each expected name must appear
    // exactly once.
    for (const wchar_t* cell : {L"optionListCell_", L"settingsCell_", L"value_", L"valueCell_", L"plain_"})
        EXPECT_EQ(Count(header, std::wstring(L"    zqGenericTextCell* ") + cell + L";\r\n"), 1u)
            << CString(cell).ToUtf8();
}

// Lines joined, each after four blanks and ended by CR LF.
std::wstring Block(const std::vector<std::wstring>& lines)
{
    // With no lines the result is empty. A case with no store lines then checks that the store
    // section closes right after its opening comment line.
    std::wstring text;
    for (const std::wstring& line : lines)
        text += L"    " + line + L"\r\n";
    return text;
}

struct CellCase {
    const char* what;
    // For a static enumeration, the loop also gives the member its items through MakeStaticEnum.
    int validation;
    int dataType;
    // Long display mode as the rows use it: 0 hides the field, and for a Long 2 gives the
    // hexadecimal cell, 3 no cell and 4 the smart cell.
    int displayMode;
    bool readOnly;
    const wchar_t* declaration;        // the header's line; null for none
    const wchar_t* cellType;           // null: no row
    std::vector<std::wstring> setup;   // after the row head
    std::vector<std::wstring> display; // DisplayData
    std::vector<std::wstring> store;   // StoreData
};

// The cell of one field's member by validation mode, data type, display mode
// and read-only flag, in every section of the dialog.
TEST_F(CppCatListDialogGeneratorTest, CellLinesByValidationTypeDisplayAndReadOnly)
{
    // Lines every static enumeration here writes in DisplayData, whatever its data type. Items are
    // cleared, both items are added with quote and backslash escaped in their captions, then the
    // current value is selected.
    const std::vector<std::wstring> combo = {
        L"v_->DeleteAllItems();", L"v_->AddItem(_T(\"Fast \\\"mode\\\" 100%\"), DemoSettings::enV_Fast);",
        L"v_->AddItem(_T(\"C:\\\\slow\"), DemoSettings::enV_Veryslow);", L"v_->SelectItem(settings_->GetV());"};
    const std::wstring comboCast = L"v_ = dynamic_cast<zqComboBoxCell*>(newRow->GetValueCell());";
    // Storing casts the selected key back to the member's enum type.
    const std::wstring comboStore = L"settings_->SetV((DemoSettings::enV)v_->GetSelectedItemKey());";
    // Every non-enumerated cell ends its setup with this listener line, read-only or not. No combo
    // box in these rows gets it.
    const std::wstring tail = L"newRow->GetValueCell()->SetCellListener(this);";
    const std::wstring numCast = L"v_ = dynamic_cast<zqNumericTextCell*>(newRow->GetValueCell());";
    const std::wstring setValue = L"v_->SetValue(settings_->GetV());";
    const std::wstring storeValue = L"settings_->SetV(v_->GetValue());";
    const int none = enValidationMode_None, staticEnum = enValidationMode_StaticEnum;
    const int lng = enDataType_Long, dbl = enDataType_Double, str = enDataType_String, bln = enDataType_Boolean;
    // Enumeration decides the cell before data type and display mode, so even a Long in binary,
    // which otherwise gets no cell, becomes a combo box. Read-only adds SetReadOnly and drops the
    // store lines, except for a read-only String, which becomes a caption with no cast. Interval
    // and dynamic enumeration validation change nothing. Precision is 0 for a Long but the
    // member's 3 decimals for a Double. The smart cell moves its hex display flag before the value
    // in DisplayData and after it in StoreData.
    const CellCase cases[] = {
        {"enumeration on a Long",
         staticEnum,
         lng,
         1,
         false,
         L"zqComboBoxCell* v_;",
         L"ComboBox",
         {comboCast},
         combo,
         {comboStore}},
        {"enumeration on a String",
         staticEnum,
         str,
         1,
         false,
         L"zqComboBoxCell* v_;",
         L"ComboBox",
         {comboCast},
         combo,
         {comboStore}},
        {"enumeration on a Long in binary",
         staticEnum,
         lng,
         enLongDisplayMode_Binary,
         false,
         L"zqComboBoxCell* v_;",
         L"ComboBox",
         {comboCast},
         combo,
         {comboStore}},
        {"read-only enumeration: shown, refused, not stored",
         staticEnum,
         dbl,
         1,
         true,
         L"zqComboBoxCell* v_;",
         L"ComboBox",
         {comboCast, L"v_->SetReadOnly(true);"},
         combo,
         {}},
        {"Long decimal",
         none,
         lng,
         1,
         false,
         L"zqNumericTextCell* v_;",
         L"NumTextBox",
         {numCast, L"v_->SetPrecision(0);", tail},
         {setValue},
         {storeValue}},
        {"Long decimal, read-only",
         enValidationMode_Interval,
         lng,
         1,
         true,
         L"zqNumericTextCell* v_;",
         L"NumTextBox",
         {numCast, L"v_->SetPrecision(0);", L"v_->SetReadOnly(true);", tail},
         {setValue},
         {}},
        {"Long hexadecimal",
         none,
         lng,
         2,
         false,
         L"zqHexadecimalTextCell* v_;",
         L"HexTextBox",
         {L"v_ = dynamic_cast<zqHexadecimalTextCell*>(newRow->GetValueCell());", L"v_->SetBitCount(32);", tail},
         {setValue},
         {storeValue}},
        {"Long smart",
         none,
         lng,
         4,
         false,
         L"zqSmartNumericTextCell* v_;",
         L"SmartNumTextBox",
         {L"v_ = dynamic_cast<zqSmartNumericTextCell*>(newRow->GetValueCell());", tail},
         {L"v_->SetHexDisplayMode(settings_->__GetHexDisplay_V());", setValue},
         {storeValue, L"settings_->__SetHexDisplay_V(v_->GetHexDisplayMode());"}},
        {"Long binary: nothing anywhere", none, lng, 3, false, nullptr, nullptr, {}, {}, {}},
        {"Double",
         enValidationMode_DynamicEnum,
         dbl,
         1,
         false,
         L"zqNumericTextCell* v_;",
         L"NumTextBox",
         {numCast, L"v_->SetPrecision(3);", tail},
         {setValue},
         {storeValue}},
        {"String",
         none,
         str,
         1,
         false,
         L"zqGenericTextCell* v_;",
         L"TextBox",
         {L"v_ = dynamic_cast<zqGenericTextCell*>(newRow->GetValueCell());", tail},
         {L"v_->SetText(settings_->GetV());"},
         {L"settings_->SetV(v_->GetText());"}},
        {"String, read-only: a caption",
         none,
         str,
         1,
         true,
         L"zqBaseCell* v_;",
         L"Caption",
         {L"v_ = newRow->GetValueCell();", tail},
         {L"v_->SetText(settings_->GetV());"},
         {}},
        {"Boolean, read-only",
         none,
         bln,
         1,
         true,
         L"zqCheckBoxCell* v_;",
         L"CheckBox",
         {L"v_ = dynamic_cast<zqCheckBoxCell*>(newRow->GetValueCell());", L"v_->SetReadOnly(true);", tail},
         {L"v_->SetChecked(settings_->GetV());"},
         {}},
        {"hidden", staticEnum, str, 0, false, L"// --- HIDDEN --- v_", nullptr, {}, {}, {}},
    };
    CXmlGuiCategoryInfo* category = Category(settings_, L"C");
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass adds a fresh member V with caption "V caption", which every expected line
        // names through v_, GetV and SetV.
        CXmlMemberInfo* member = AddMember(settings_, c.dataType, L"V", L"V caption", c.displayMode);
        member->GetMemberValidation()->SetValidationMode(c.validation);
        if (c.validation == staticEnum)
            MakeStaticEnum(member);
        // Three decimals show only in a Double's precision; Long cells keep 0.
        member->SetDecimalPlaces(3);
        member->SetReadOnly(c.readOnly);
        // The first field is dropped before the new one is added, so the category holds only this
        // pass's field.
        category->DeleteFieldAt(0);
        Field(category, member);

        auto generator = Run(settings_);
        const std::wstring header = generator->GetHeaderText().str();
        const std::wstring source = generator->GetSourceText().str();
        // Counting v_ once in the header means its declaration, or the hidden comment, is its only
        // mention. A binary Long leaves none.
        EXPECT_EQ(Count(header, L"v_"), c.declaration ? 1u : 0u);
        if (c.declaration) {
            EXPECT_EQ(Count(header, L"    " + std::wstring(c.declaration) + L"\r\n"), 1u);
        }
        // The member initializer and the row are written only when the field gets a cell.
        EXPECT_EQ(Count(source, L"    v_(NULL)\r\n"), c.cellType ? 1u : 0u);
        EXPECT_EQ(Count(source, L"AddRow"), c.cellType ? 1u : 0u);
        if (c.cellType) {
            // The row head passes the caption twice and an empty description, and the setup lines
            // follow it directly.
            const std::wstring row =
                Block({L"newRow = newGroup->AddRow(_T(\"V caption\"), _T(\"V caption\"), enZqCellType_" +
                           std::wstring(c.cellType) + L");",
                       L"newRow->SetDescription(_T(\"\"));"}) +
                Block(c.setup);
            EXPECT_EQ(Count(source, row), 1u) << CString(row).ToUtf8();
        }
        // DisplayData lines sit between the opening comment line and the blank line before
        // RedrawWindow. StoreData lines run to the closing brace, so an empty list means the
        // section holds nothing.
        EXPECT_EQ(Count(source, L"    //\r\n" + Block(c.display) + L"\r\n    optionList_->RedrawWindow();"), 1u);
        EXPECT_EQ(Count(source, L"    //\r\n" + Block(c.store) + L"}\r\n"), 1u);
        // Removing V leaves the class without it, ready for the next pass to add its own V.
        settings_->RemoveElementById(member->GetId());
    }
}

TEST_F(CppCatListDialogGeneratorTest, FilesAreWrittenAndRegistered)
{
    ExpectWrittenAndRegistered(*Run(settings_), L"DemoSettingsDlg");
}

// A Double key's rename is guarded in the handler its cell calls, by the
// keys' exact texts.
TEST_F(CppCatListDialogGeneratorTest, DoubleKeyGuardedInTheHandlerItsCellCalls)
{
    ExpectDoubleKeyGuardedWhereItsCellReports<CCppCatListDialogGenerator>(L"$o$_->GetValue()");
}

} // namespace
