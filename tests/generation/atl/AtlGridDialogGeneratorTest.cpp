/*
 * Tests the ATL grid dialog generator on a fixture that supplies a project, the class point_ under
 * root_class_, and the grid_ whose settings the tests change. Run builds a fresh generator, gives
 * it the class and the project, and generates. The tests compare whole header and source texts
 * against expected files for each setting, and search the source for the exact cell blocks that
 * Block assembles. They also check which enumerators a combo box offers, that a second Generate
 * repeats its texts, and where the files are written and registered.
 */
#include "generation/atl/AtlGridDialogGenerator.h"

#include "../cpp/GridDialogFixture.h"
#include "generation/cpp/CppBaseGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace assembly_test;
using namespace dialog_test;

class AtlGridDialogGeneratorTest : public GridDialogFixture {
protected:
    // Every call makes a new generator, so only the fixture's project and grid carry state from
    // one run to the next. SetClass and SetProject come before Generate, which reads both.
    std::unique_ptr<CAtlGridDialogGenerator> Run()
    {
        auto generator = std::make_unique<CAtlGridDialogGenerator>();
        generator->SetClass(point_, {root_class_});
        generator->SetProject(&project_);
        generator->Generate();
        return generator;
    }

    // Generates anew on each call, so fixture changes made just before it are picked up.
    std::wstring Source() { return Run()->GetSourceText().str(); }
};

// One grid class with every cell kind under each setting of the button bar,
// the row-number column and the zero-aligned count (which only counts with
// a row-number column).
TEST_F(AtlGridDialogGeneratorTest, DialogFiles)
{
    AddEveryKind();
    // The zero flag only matters with the row-number column. For example, {true, false, true}
    // expects the same bar.cpp as {true, false, false}, while {true, true, true} and {true, true,
    // false} expect different files.
    const struct {
        bool bar;
        bool numbers;
        bool zero;
        const char* header;
        const char* source;
    } cases[] = {
        {true, true, true, "atl/DemoPointDlg.h.txt", "atl/DemoPointDlg.cpp.txt"},
        {true, true, false, "atl/DemoPointDlg.h.txt", "atl/DemoPointDlg.one.cpp.txt"},
        {true, false, false, "atl/DemoPointDlg.h.txt", "atl/DemoPointDlg.bar.cpp.txt"},
        {true, false, true, "atl/DemoPointDlg.h.txt", "atl/DemoPointDlg.bar.cpp.txt"},
        {false, true, true, "atl/DemoPointDlg.plain.h.txt", "atl/DemoPointDlg.numbers.cpp.txt"},
        {false, true, false, "atl/DemoPointDlg.plain.h.txt", "atl/DemoPointDlg.numbers.one.cpp.txt"},
        {false, false, false, "atl/DemoPointDlg.plain.h.txt", "atl/DemoPointDlg.plain.cpp.txt"},
        {false, false, true, "atl/DemoPointDlg.plain.h.txt", "atl/DemoPointDlg.plain.cpp.txt"},
    };
    // All three settings are set on every pass, so no case inherits a setting from the one before
    // it on the shared grid_.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        grid_->SetButtonBarEnabled(c.bar);
        grid_->SetColumnCountEnabled(c.numbers);
        grid_->SetZeroAlignedCount(c.zero);
        auto generator = Run();
        EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected(c.header));
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected(c.source));
    }
}

// An empty setup or store means the block holds only the field comment and the trailing blank
// line.
struct CellCase {
    const char* what;
    int dataType;
    int displayMode;
    bool readOnly;
    bool staticEnum;
    // SetupRow: the lines after the comment, at one indent.
    std::vector<std::wstring> setup;
    // StoreData: the lines after the comment, at three indents.
    std::vector<std::wstring> store;
};

// Empty lines get no indent, so blank lines match without trailing spaces. For example, indent "
// " and {"a", ""} give "    a\r\n\r\n".
std::wstring Block(const std::wstring& indent, const std::vector<std::wstring>& lines)
{
    std::wstring text;
    for (const std::wstring& line : lines)
        text += (line.empty() ? L"" : indent + line) + L"\r\n";
    return text;
}

// The cell of one member read through get_ into its local and written back
// through put_, in SetupRow and in both branches of StoreData.
TEST_F(AtlGridDialogGeneratorTest, CellLinesReadAndWriteThroughTheInterface)
{
    // Lines that fetch cell 0, create it with the given cell type when it is missing, and cast it
    // to the cell class.
    auto cell = [](const wchar_t* type, const wchar_t* var, const wchar_t* cls) {
        return std::vector<std::wstring>{L"cell = row->GetCell(0);", L"if (cell == NULL)",
                                         std::wstring(L"    cell = row->CreateCell(0, enZqTableCellType_") + type + L");",
                                         std::wstring(var) + L" = dynamic_cast<" + cls + L"*>(cell);"};
    };
    // StoreData's lines for one cell: recast cell 0, end any editing with KillFocus, then write
    // the value through put_V.
    auto store = [](const wchar_t* var, const wchar_t* cls, const std::wstring& value) {
        return std::vector<std::wstring>{std::wstring(var) + L" = dynamic_cast<" + cls + L"*>(row->GetCell(0));",
                                         std::wstring(var) + L"->KillFocus();", L"arrayItem->put_V(" + value + L");"};
    };
    auto join = [](std::vector<std::wstring> a, const std::vector<std::wstring>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The typed local, a blank line, and the read through get_V that every case starts with.
    auto local = [](const wchar_t* type) {
        return std::vector<std::wstring>{std::wstring(type) + L" vValue;", L"", L"item->get_V(&vValue);"};
    };
    const int lng = enDataType_Long, dbl = enDataType_Double, str = enDataType_String, bln = enDataType_Boolean;
    // The read-only enumeration stores nothing, and binary Long only reads its value without
    // making a cell. Both therefore have an empty store.
    const CellCase cases[] = {
        {"enumeration without items, read-only: shown, refused, not stored", str, 1, true, true,
         join(join(local(L"enV"), cell(L"ComboBox", L"comboCell", L"zqComboBoxCell")),
              {L"comboCell->DeleteAllItems();", L"comboCell->SelectItem(vValue);", L"comboCell->SetReadOnly(true);"}),
         {}},
        {"enumeration without items", lng, 1, false, true,
         join(join(local(L"enV"), cell(L"ComboBox", L"comboCell", L"zqComboBoxCell")),
              {L"comboCell->DeleteAllItems();", L"comboCell->SelectItem(vValue);"}),
         store(L"comboCell", L"zqComboBoxCell", L"(enV)comboCell->GetSelectedItemKey()")},
        {"Long decimal, read-only", lng, enLongDisplayMode_Decimal, true, false,
         join(join(local(L"long"), cell(L"NumTextBox", L"numCell", L"zqNumericTextCell")),
              {L"numCell->SetPrecision(0);", L"numCell->SetValue(vValue, false);", L"numCell->SetReadOnly(true);"}),
         store(L"numCell", L"zqNumericTextCell", L"numCell->GetValue()")},
        {"Long binary: read, but no cell", lng, enLongDisplayMode_Binary, false, false, local(L"long"), {}},
        {"Double", dbl, 1, false, false,
         join(join(local(L"double"), cell(L"NumTextBox", L"numCell", L"zqNumericTextCell")),
              {L"numCell->SetPrecision(3);", L"numCell->SetValue(vValue, false);"}),
         store(L"numCell", L"zqNumericTextCell", L"numCell->GetValue()")},
        {"String", str, 1, false, false,
         join(join(local(L"CComBSTR"), cell(L"TextBox", L"textCell", L"zqGenericTextCell")),
              {L"textCell->SetText(W2T(vValue), false);"}),
         store(L"textCell", L"zqGenericTextCell", L"CComBSTR((const TCHAR*)textCell->GetText())")},
        {"Boolean", bln, 1, false, false,
         join(join(local(L"VARIANT_BOOL"), cell(L"CheckBox", L"chkCell", L"zqCheckBoxCell")),
              {L"chkCell->SetChecked(vValue != VARIANT_FALSE, false);"}),
         // any non-zero value is true; a flag the box leaves as it was is
         // not written back
         {L"chkCell = dynamic_cast<zqCheckBoxCell*>(row->GetCell(0));", L"chkCell->KillFocus();",
          L"arrayItem->get_V(&vValue);", L"if ((vValue != VARIANT_FALSE) != chkCell->GetChecked())",
          L"    arrayItem->put_V(chkCell->GetChecked() ? VARIANT_TRUE : VARIANT_FALSE);"}},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case adds a member named V and removes it at the end, so the column list always
        // holds just that one member.
        CXmlMemberInfo* member = AddMember(c.dataType, L"V", L"V", c.displayMode);
        if (c.staticEnum)
            member->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
        // Three decimal places show only in the Double case, as SetPrecision(3). Long cells get
        // SetPrecision(0) whatever this setting is.
        member->SetDecimalPlaces(3);
        member->SetReadOnly(c.readOnly);
        *grid_->GetColumnList() = {member->GetId()};

        const std::wstring source = Source();
        std::vector<std::wstring> setup{L"// field \"V\"", L"//"};
        setup.insert(setup.end(), c.setup.begin(), c.setup.end());
        setup.push_back(L"");
        // The setup block must be followed directly by a closing brace, so the cell lines end
        // SetupRow.
        EXPECT_NE(source.find(Block(L"    ", setup) + L"}\r\n"), std::wstring::npos) << CString(Block(L"    ", setup)).ToUtf8();
        std::vector<std::wstring> stored{L"// field \"V\"", L"//"};
        stored.insert(stored.end(), c.store.begin(), c.store.end());
        stored.push_back(L"");
        // The block must appear exactly twice, once for each branch of StoreData.
        EXPECT_EQ(Count(source, Block(L"            ", stored)), 2u) << CString(Block(L"            ", stored)).ToUtf8();
        // StoreData declares the local it reads a flag into
        EXPECT_EQ(Count(source, L"    long arraySize;\r\n    VARIANT_BOOL vValue;\r\n"), c.dataType == bln ? 1u : 0u);
        // Removing the member keeps the next case's source free of this one's lines.
        point_->RemoveElementById(member->GetId());
    }
}

// The combo box offers the enumerators the type library declares: those of
// the first member of that name the IDL meets.
TEST_F(AtlGridDialogGeneratorTest, ComboBoxKeysAreTheDeclaredEnumerators)
{
    // Alpha's Mode is met first by the IDL, so its item Online becomes the enumerator for every
    // member named Mode.
    CXmlClassInfo* first = AddClass(root_class_, L"Alpha");
    CXmlMemberInfo* declaring = dialog_test::AddMember(first, enDataType_Long, L"Mode", L"Mode");
    declaring->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    declaring->GetMemberValidation()->GetStaticEnum()->SetItem(L"On line", 1, L"", L"Online");
    CXmlMemberInfo* mode = AddMember(enDataType_Long, L"Mode", L"Mode");
    mode->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    mode->GetMemberValidation()->GetStaticEnum()->SetItem(L"Other", 1, L"", L"Other");
    *grid_->GetColumnList() = {mode->GetId()};
    const std::wstring source = Source();
    // The grid's own member declares Other, yet the combo box lists only Alpha's enumerator, and
    // Other appears nowhere in the source.
    EXPECT_EQ(Count(source, L"    comboCell->AddItem(_T(\"Online\"), enMode_Online);\r\n"), 1u);
    EXPECT_EQ(Count(source, L"Other"), 0u);
}

TEST_F(AtlGridDialogGeneratorTest, FilesAreWrittenAndRegisteredInTheAtlRegistries)
{
    auto generator = Run();
    const std::wstring header = generator->GetHeaderText().str();
    const std::wstring source = generator->GetSourceText().str();
    // A second run starts from empty texts.
    generator->Generate();
    EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), WithoutStamp(header));
    EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), WithoutStamp(source));
    // The files on disk match the texts the generator returned, headers under include and sources
    // under src.
    EXPECT_EQ(WithoutStamp(ReadText(L"C:\\Out\\Demo\\include\\DemoPointDlg.h")), WithoutStamp(header));
    EXPECT_EQ(WithoutStamp(ReadText(L"C:\\Out\\Demo\\src\\DemoPointDlg.cpp")), WithoutStamp(source));
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles,
              (GeneratedFileMap{{L"DemoPointDlg.h", L"C:\\Out\\Demo\\include\\DemoPointDlg.h"}}));
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles,
              (GeneratedFileMap{{L"DemoPointDlg.cpp", L"C:\\Out\\Demo\\src\\DemoPointDlg.cpp"}}));
    // The ATL generator registers nothing in the C++ generator's header registry.
    EXPECT_TRUE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
}

} // namespace
