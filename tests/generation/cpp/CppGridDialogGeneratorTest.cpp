/*
 * Tests the C++ grid dialog generator on the fixture's grid class. Each test sets grid options
 * (button bar, row-number column, zero-aligned count, column list) or adds members to the point
 * class, then runs a new generator. It checks the header and source text either against stored
 * expected files or by counting exact CR LF-ended fragments. The helpers Block, Prologue, Reading
 * and the vector operator+ build the exact lines expected for each kind of cell.
 */
#include "generation/cpp/CppGridDialogGenerator.h"

#include "GridDialogFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace assembly_test;
using namespace dialog_test;

class CppGridDialogGeneratorTest : public GridDialogFixture {
protected:
    // Builds a new generator on each call, so any change made to grid_ or point_ between calls
    // shows in the next output. Class and project are set before Generate runs.
    std::unique_ptr<CCppGridDialogGenerator> Run()
    {
        auto generator = std::make_unique<CCppGridDialogGenerator>();
        generator->SetClass(point_, {root_class_});
        generator->SetProject(&project_);
        generator->Generate();
        return generator;
    }

    // Returns only the source text. The temporary generator is destroyed after str() has copied
    // its text.
    std::wstring Source() { return Run()->GetSourceText().str(); }
};

// One grid class with every cell kind, once with the row-number column
// (counted from 0) and the button bar, once with neither.
TEST_F(CppGridDialogGeneratorTest, DialogFiles)
{
    AddEveryKind();
    // Each case switches all three grid options on or off together, and each state has its own
    // expected header and source file.
    const struct {
        bool on;
        const char* header;
        const char* source;
    } cases[] = {
        {true, "DemoPointDlg.h.txt", "DemoPointDlg.cpp.txt"},
        {false, "DemoPointDlg.plain.h.txt", "DemoPointDlg.plain.cpp.txt"},
    };
    for (const auto& c : cases) {
        // Names the expected source file in any failure, so it is clear which of the two cases
        // broke.
        SCOPED_TRACE(c.source);
        grid_->SetButtonBarEnabled(c.on);
        grid_->SetColumnCountEnabled(c.on);
        grid_->SetZeroAlignedCount(c.on);
        auto generator = Run();
        EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected(c.header));
        EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected(c.source));
    }
}

// Lines joined at one indentation, each ended by CR LF.
std::wstring Block(const std::wstring& indent, const std::vector<std::wstring>& lines)
{
    // Empty lines get no indentation but still end in CR LF. For example, indent "    " with lines
    // {"a", ""} gives "    a\r\n\r\n".
    std::wstring text;
    for (const std::wstring& line : lines)
        text += (line.empty() ? L"" : indent + line) + L"\r\n";
    return text;
}

// One row of the cell table. The validation mode, data type, display mode and read-only flag are
// applied to member V. The setup and store lines are the exact text expected in SetupRow and in
// each StoreData branch.
struct CellCase {
    const char* what;
    int validation;
    int dataType;
    int displayMode;
    bool readOnly;
    // SetupRow: the lines after the comment, without the blank line; none for
    // a hidden member.
    std::vector<std::wstring> setup;
    // StoreData: the reading lines; none where the member is not read back.
    std::vector<std::wstring> store;
    // When true, the test expects only the hidden-field comment and no cell code or caption.
    bool hidden = false;
};

// Gives the four lines that fetch cell 0, create it when NULL, and cast it. For example,
// ("CheckBox", "chkCell", "zqCheckBoxCell") makes the third line create
// enZqTableCellType_CheckBox.
std::vector<std::wstring> Prologue(const wchar_t* type, const wchar_t* var, const wchar_t* cls)
{
    return {L"cell = row->GetCell(0);", L"if (cell == NULL)",
            std::wstring(L"    cell = row->CreateCell(0, enZqTableCellType_") + type + L");",
            std::wstring(var) + L" = dynamic_cast<" + cls + L"*>(cell);"};
}

// Takes the left vector by value and appends the right one, so the case table can chain a prologue
// and the per-cell lines without changing either input.
std::vector<std::wstring> operator+(std::vector<std::wstring> a, const std::vector<std::wstring>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives the StoreData lines: cast cell 0, call KillFocus so any pending edit is finished, then the
// given store line.
std::vector<std::wstring> Reading(const wchar_t* var, const wchar_t* cls, const std::wstring& store)
{
    return {std::wstring(var) + L" = dynamic_cast<" + cls + L"*>(row->GetCell(0));",
            std::wstring(var) + L"->KillFocus();", store};
}

// The cell of one member by validation mode, data type, display mode and
// read-only flag, in SetupRow and in both branches of StoreData.
TEST_F(CppGridDialogGeneratorTest, CellLinesByValidationTypeDisplayAndReadOnly)
{
    // The expected item captions show how the generator escapes C++ string literals: quotes and
    // backslashes get a backslash, while the percent sign stays as is. Items are keyed by
    // DemoPoint::enV_ constants.
    const auto combo =
        Prologue(L"ComboBox", L"comboCell", L"zqComboBoxCell") +
        std::vector<std::wstring>{L"comboCell->DeleteAllItems();",
                                  L"comboCell->AddItem(_T(\"Fast \\\"mode\\\" 100%\"), DemoPoint::enV_Fast);",
                                  L"comboCell->AddItem(_T(\"C:\\\\slow\"), DemoPoint::enV_Veryslow);",
                                  L"comboCell->SelectItem(item.GetV());"};
    const auto comboStore =
        Reading(L"comboCell", L"zqComboBoxCell", L"item.SetV((DemoPoint::enV)comboCell->GetSelectedItemKey());");
    const auto num = Reading(L"numCell", L"zqNumericTextCell", L"item.SetV(numCell->GetValue());");
    const auto text = Reading(L"textCell", L"zqGenericTextCell", L"item.SetV(textCell->GetText());");
    const auto numCell = Prologue(L"NumTextBox", L"numCell", L"zqNumericTextCell");
    const auto textCell = Prologue(L"TextBox", L"textCell", L"zqGenericTextCell");
    // A smart cell is expected without any precision or bit-count line, unlike the numeric and
    // hexadecimal cells.
    const auto smartCell = Prologue(L"SmartNumTextBox", L"smartCell", L"zqSmartNumericTextCell");
    const int none = enValidationMode_None, interval = enValidationMode_Interval,
              staticEnum = enValidationMode_StaticEnum, dynamicEnum = enValidationMode_DynamicEnum;
    const int lng = enDataType_Long, dbl = enDataType_Double, str = enDataType_String, bln = enDataType_Boolean;

    // Static enum gives a combo box for every data type and any nonzero display mode. Display mode
    // 0 and Date give hidden members, and Long binary gives a column with no cell lines. Read-only
    // appends SetReadOnly(true) as the last setup line. Only the read-only static enum case also
    // drops the store lines.
    const CellCase cases[] = {
        {"static enum, Long", staticEnum, lng, 1, false, combo, comboStore},
        {"static enum, Long in binary", staticEnum, lng, enLongDisplayMode_Binary, false, combo, comboStore},
        {"static enum, Double", staticEnum, dbl, 1, false, combo, comboStore},
        {"static enum, String", staticEnum, str, 1, false, combo, comboStore},
        {"static enum, Boolean", staticEnum, bln, 1, false, combo, comboStore},
        {"static enum, read-only: shown, refused, not stored",
         staticEnum,
         str,
         1,
         true,
         combo + std::vector<std::wstring>{L"comboCell->SetReadOnly(true);"},
         {}},
        {"static enum, hidden", staticEnum, lng, 0, false, {}, {}, true},
        {"Long decimal", none, lng, enLongDisplayMode_Decimal, false,
         numCell + std::vector<std::wstring>{L"numCell->SetPrecision(0);", L"numCell->SetValue(item.GetV(), false);"},
         num},
        {"Long decimal, interval, read-only", interval, lng, enLongDisplayMode_Decimal, true,
         numCell + std::vector<std::wstring>{L"numCell->SetPrecision(0);", L"numCell->SetValue(item.GetV(), false);",
                                             L"numCell->SetReadOnly(true);"},
         num},
        {"Long hexadecimal", none, lng, enLongDisplayMode_Hexadecimal, false,
         Prologue(L"HexTextBox", L"hexCell", L"zqHexadecimalTextCell") +
             std::vector<std::wstring>{L"hexCell->SetBitCount(32);", L"hexCell->SetValue(item.GetV(), false);"},
         Reading(L"hexCell", L"zqHexadecimalTextCell", L"item.SetV(hexCell->GetValue());")},
        {"Long smart", none, lng, enLongDisplayMode_Smart, false,
         smartCell + std::vector<std::wstring>{L"smartCell->SetValue(item.GetV(), false);"},
         Reading(L"smartCell", L"zqSmartNumericTextCell", L"item.SetV(smartCell->GetValue());")},
        {"Long smart, read-only", dynamicEnum, lng, enLongDisplayMode_Smart, true,
         smartCell +
             std::vector<std::wstring>{L"smartCell->SetValue(item.GetV(), false);", L"smartCell->SetReadOnly(true);"},
         Reading(L"smartCell", L"zqSmartNumericTextCell", L"item.SetV(smartCell->GetValue());")},
        {"Long binary: a column, no cell", none, lng, enLongDisplayMode_Binary, false, {}, {}},
        {"Long binary, read-only", interval, lng, enLongDisplayMode_Binary, true, {}, {}},
        {"Long hidden", none, lng, 0, false, {}, {}, true},
        {"Double", interval, dbl, 1, false,
         numCell + std::vector<std::wstring>{L"numCell->SetPrecision(3);", L"numCell->SetValue(item.GetV(), false);"},
         num},
        {"String", none, str, 1, false, textCell + std::vector<std::wstring>{L"textCell->SetText(item.GetV(), false);"},
         text},
        {"String, dynamic enum, read-only", dynamicEnum, str, 1, true,
         textCell +
             std::vector<std::wstring>{L"textCell->SetText(item.GetV(), false);", L"textCell->SetReadOnly(true);"},
         text},
        {"Boolean, read-only", none, bln, 1, true,
         Prologue(L"CheckBox", L"chkCell", L"zqCheckBoxCell") +
             std::vector<std::wstring>{L"chkCell->SetChecked((BOOL)item.GetV(), false);",
                                       L"chkCell->SetReadOnly(true);"},
         Reading(L"chkCell", L"zqCheckBoxCell", L"item.SetV(chkCell->GetChecked());")},
        {"Date", none, enDataType_Date, 1, false, {}, {}, true},
    };
    // Each case adds member V, makes it the only column and removes it at the end, so every case
    // starts from a class without V.
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        CXmlMemberInfo* member = AddMember(c.dataType, L"V", L"V caption", c.displayMode);
        member->GetMemberValidation()->SetValidationMode(c.validation);
        if (c.validation == staticEnum)
            MakeStaticEnum(member);
        // Every case gets 3 decimal places. Only the Double case shows them as SetPrecision(3);
        // Long decimal still expects SetPrecision(0).
        member->SetDecimalPlaces(3);
        member->SetReadOnly(c.readOnly);
        *grid_->GetColumnList() = {member->GetId()};

        const std::wstring source = Source();
        if (c.hidden) {
            // A hidden member leaves its comment three times, once in SetupRow and once in each
            // StoreData branch. It leaves no cell access and no caption.
            EXPECT_EQ(Count(source, L"// field \"V\" is hidden\r\n"), 3u);
            EXPECT_EQ(Count(source, L"GetCell(0)"), 0u);
            EXPECT_EQ(Count(source, L"SetText(_T(\"V caption\"))"), 0u);
            // Removed before continue as well, or the hidden member would stay in the class for
            // the later cases.
            point_->RemoveElementById(member->GetId());
            continue;
        }
        const std::wstring comment = L"// field \"V\"\r\n";
        // The block must be directly followed by the closing brace, so the cell lines have to end
        // SetupRow. Even with no cell lines, the comment, the bare "//" and the blank line are
        // still expected.
        const std::wstring setup = Block(L"    ", std::vector<std::wstring>{L"// field \"V\"", L"//"} + c.setup +
                                                      std::vector<std::wstring>{L""});
        EXPECT_NE(source.find(setup + L"}\r\n"), std::wstring::npos) << CString(setup).ToUtf8();
        const std::wstring store = Block(L"            ", std::vector<std::wstring>{L"// field \"V\"", L"//"} +
                                                              c.store + std::vector<std::wstring>{L""});
        // The deeper-indented reading block must appear exactly twice, once in each StoreData
        // branch.
        EXPECT_EQ(Count(source, store), 2u) << CString(store).ToUtf8();
        EXPECT_EQ(Count(source, comment), 3u);
        // The caption goes through the base cell once, whatever kind of cell the member gets.
        EXPECT_EQ(Count(source, L"baseCell->SetText(_T(\"V caption\"));"), 1u);
        point_->RemoveElementById(member->GetId());
    }
}

// Zero-aligned numbers change only the two numbering lines, and only where
// there is a row-number column.
TEST_F(CppGridDialogGeneratorTest, ZeroAlignedCountChangesOnlyTheRowNumbers)
{
    // Without the row-number column, switching zero-aligned numbering must leave the source
    // unchanged.
    AddEveryKind();
    grid_->SetButtonBarEnabled(true);
    grid_->SetColumnCountEnabled(false);
    const std::wstring withoutNumbers = WithoutStamp(Source());
    grid_->SetZeroAlignedCount(true);
    EXPECT_EQ(WithoutStamp(Source()), withoutNumbers);

    grid_->SetColumnCountEnabled(true);
    const std::wstring zero = WithoutStamp(Source());
    grid_->SetZeroAlignedCount(false);
    const std::wstring one = WithoutStamp(Source());
    // The zero-aligned form prints the index minus one, both when a row is set up and when rows
    // are renumbered.
    const std::wstring setupZero = L"    tmp.Format(_T(\"%d\"), rowIndex - 1);\r\n";
    const std::wstring setupOne = L"    tmp.Format(_T(\"%d\"), rowIndex);\r\n";
    const std::wstring renumberZero = L"            tmp.Format(_T(\"%d\"), i - 1);\r\n";
    const std::wstring renumberOne = L"            tmp.Format(_T(\"%d\"), i);\r\n";
    EXPECT_EQ(Count(zero, setupZero), 1u);
    EXPECT_EQ(Count(zero, renumberZero), 1u);
    EXPECT_EQ(Count(one, setupOne), 1u);
    EXPECT_EQ(Count(one, renumberOne), 1u);
    // Replacing just these two lines turns the zero-aligned output into the one-based output, so
    // nothing else differs.
    EXPECT_EQ(Fill(zero, {{setupZero, setupOne}, {renumberZero, renumberOne}}), one);
}

// A grid without columns still has a table and walks its rows.
TEST_F(CppGridDialogGeneratorTest, EmptyColumnList)
{
    grid_->SetButtonBarEnabled(true);
    for (bool numbers : {false, true}) {
        grid_->SetColumnCountEnabled(numbers);
        const std::wstring source = Source();
        // The only column is the row-number column when it is enabled, so the count is 1 with it
        // and 0 without it.
        const std::wstring n = numbers ? L"1" : L"0";
        EXPECT_EQ(Count(source, L"table_->SetColumnsNumber(" + n + L");\r\n"), 1u);
        EXPECT_EQ(Count(source, L"AppendRow(" + n), 3u);
        EXPECT_EQ(Count(source, L"// field"), 0u);
        // With no members, the only new-row cell created is the one for the row number.
        EXPECT_EQ(Count(source, L"newRow->CreateCell("), numbers ? 1u : 0u);
        // Inserting an item leaves just a blank line between its declaration and Insert, because
        // there are no field lines to fill it.
        EXPECT_NE(
            source.find(L"            DemoPoint item;\r\n\r\n            pointArray_->Insert(arrayIndex, item);\r\n"),
            std::wstring::npos);
    }
}

// A class whose Name lower-cased is a keyword gives the declaration's
// parameter a distinct spelling; plain names keep theirs.
TEST_F(CppGridDialogGeneratorTest, KeywordParameterIsSpelledDistinctly)
{
    // "class" is a keyword, so the header names the parameter class_ while the source definition
    // calls it classArray.
    point_->SetName(L"Class");
    auto generator = Run();
    EXPECT_NE(generator->GetHeaderText().str().find(L"    virtual void SetData(DemoClassArray* class_);\r\n"),
              std::wstring::npos);
    EXPECT_NE(generator->GetSourceText().str().find(L"void DemoClassDlg::SetData(DemoClassArray* classArray)\r\n"),
              std::wstring::npos);
}

TEST_F(CppGridDialogGeneratorTest, FilesAreWrittenAndRegistered)
{
    // Runs the generator on the default fixture and checks that the DemoPointDlg files are written
    // and registered.
    ExpectWrittenAndRegistered(*Run(), L"DemoPointDlg");
}

} // namespace
