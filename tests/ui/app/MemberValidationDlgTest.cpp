/*
 * Tests the member validation page and its interval and static enumeration sub-pages against
 * members made by the element factory. Each test loads a member into a page, works its controls by
 * id as a user would, then calls StoreElement and reads back what the member holds. Where the test
 * changes the member's data type under an open page, it calls RefreshElement so the page can
 * follow. Two parameterised suites tabulate which sub-page or message each data type and mode
 * shows, and how the interval's minimum is kept below its maximum. The last test cycles all four
 * member pages through store-then-load, saves, reloads and checks that codes without a list entry
 * survive.
 */
#include "AppTestSupport.h"
#include "MemberPageTestSupport.h"
#include "model/XmlProject.h"
#include "ui/app/MemberInfoDlgDataFormat.h"
#include "ui/app/MemberInfoDlgGlobal.h"
#include "ui/app/MemberInfoDlgGui.h"
#include "ui/app/MemberInfoDlgValidation.h"
#include "ui/app/MemberInfoDlgValidationStaticEnum.h"
#include "ui/controls/Cells.h"
#include "ui/controls/NumericEdit.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/Table.h"
#include "ui/controls/Theme.h"
#include "ui/controls/UiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <string>
#include <tuple>

namespace {

using membertest::Choose;
using membertest::Ctl;
using membertest::ItemTexts;
using membertest::NewMember;
using membertest::TypeInto;

// Compared with GetMessage() where a QString is needed; the text is the same as Refused below.
const QString NotSupported = QStringLiteral("The data type currently selected does not support this kind of validation.");

// --- modes by data type -----------------------------------------------------------

struct ModeCase {
    // A data type from the enDataType_ values that the member gets before loading.
    int dataType;
    // The validation mode code set on the member before the page loads it; it may have no list
    // entry, as 7 does.
    int mode;
    int subPage;  // 0 none, 1 interval, 2 static enumeration, 3 dynamic
    // Null when the message panel must be hidden and GetMessage() must return an empty string.
    const char* message;
    // The mode the member must hold after StoreElement, with no user choice between loading and
    // storing.
    int stored;
};

class ValidationModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ValidationModes, SubPageMessageAndStoredMode)
{
    const ModeCase& c = GetParam();
    auto member = NewMember(c.dataType);
    member->GetMemberValidation()->SetValidationMode(c.mode);
    CMemberInfoDlg_Validation page;
    page.LoadElement(member.get());
    // Indexed by c.subPage, so subPage must stay within 0 to 3; slot 0 is nullptr, which
    // GetShownSubPage() returns when no sub-page is visible.
    CPropertyEditorDlg* subPages[] = {nullptr, page.GetIntervalPage(), page.GetStaticEnumPage(),
                                      page.GetDynamicEnumPage()};
    EXPECT_EQ(page.GetShownSubPage(), subPages[c.subPage]);
    EXPECT_EQ(page.IsMessageVisible(), c.message != nullptr);
    EXPECT_EQ(page.GetMessage(), c.message ? QString::fromLatin1(c.message) : QString());
    // Storing right after loading must write back the loaded mode, even one the data type refuses.
    page.StoreElement();
    EXPECT_EQ(member->GetMemberValidation()->GetValidationMode(), c.stored);
}

const char* const None = "No validation selected";
const char* const Refused = "The data type currently selected does not support this kind of validation.";

// For example, a String member with mode 1 shows no sub-page and the Refused message, yet stores 1
// again; a Long member with mode 7 shows neither a sub-page nor a message and also keeps 7.
INSTANTIATE_TEST_SUITE_P(
    ByTypeAndMode, ValidationModes,
    ::testing::Values(ModeCase{enDataType_Long, 0, 0, None, 0}, ModeCase{enDataType_Long, 1, 1, nullptr, 1},
                      ModeCase{enDataType_Long, 2, 2, nullptr, 2}, ModeCase{enDataType_Long, 3, 3, nullptr, 3},
                      ModeCase{enDataType_Double, 1, 1, nullptr, 1}, ModeCase{enDataType_Double, 2, 2, nullptr, 2},
                      // A stored mode the type does not support is kept while only viewed.
                      ModeCase{enDataType_String, 0, 0, None, 0}, ModeCase{enDataType_String, 1, 0, Refused, 1},
                      ModeCase{enDataType_String, 2, 2, nullptr, 2}, ModeCase{enDataType_String, 3, 3, nullptr, 3},
                      ModeCase{enDataType_Boolean, 1, 0, Refused, 1}, ModeCase{enDataType_Boolean, 2, 0, Refused, 2},
                      ModeCase{enDataType_Boolean, 3, 3, nullptr, 3}, ModeCase{enDataType_Date, 2, 0, Refused, 2},
                      // No entry: nothing shown, and the code stays.
                      ModeCase{enDataType_Long, 7, 0, nullptr, 7}));

// Unlike the merely viewed case in the table, a refused mode chosen by the user is stored as None.
TEST(MemberValidationPage, AnUnsupportedModeTheUserChoosesIsNotKept)
{
    auto member = NewMember(enDataType_Boolean);
    CMemberInfoDlg_Validation page;
    page.LoadElement(member.get());
    // 1103 is the id of the validation mode list on this page; Boolean refuses the static
    // enumeration.
    Choose(Ctl<QComboBox>(&page, 1103), "Static Enumerative");
    EXPECT_EQ(page.GetMessage(), NotSupported);
    page.StoreElement();
    EXPECT_EQ(member->GetMemberValidation()->GetValidationMode(), enValidationMode_None);
}

TEST(MemberValidationPage, ListInKeyOrderAndTheMessagePanel)
{
    auto member = NewMember(enDataType_String);
    member->GetMemberValidation()->SetValidationMode(enValidationMode_Interval);
    CMemberInfoDlg_Validation page;
    // The page is 400 pixels high, so the pixel probes below are measured from that bottom edge.
    page.resize(560, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto* list = Ctl<QComboBox>(&page, 1103);
    // The entries' order matches the mode codes in the table above: index 1 interval, 2 static, 3
    // dynamic.
    EXPECT_EQ(ItemTexts(list),
              QStringList({"No validation", "Numeric interval", "Static Enumerative", "Dynamic Enumerative"}));
    page.LoadElement(member.get());
    // The list shows the stored interval mode even though String refuses it; the message panel
    // reports the refusal instead.
    EXPECT_EQ(list->currentText(), "Numeric interval");
    const QImage grab = uitest::Grab(page, QStringLiteral("member-validation-message"));
    // The panel's outline 5 pixels inside the bottom left corner, its fill within.
    EXPECT_EQ(grab.pixelColor(5, 400 - 6), GetSysColor(SysColor::BtnShadow));
    // Three pixels further in from the outline, the panel is filled with the palette's tooltip
    // background.
    EXPECT_EQ(grab.pixelColor(8, 400 - 8), QApplication::palette().color(QPalette::ToolTipBase));
    // Too small for the panel: the theme only.
    page.resize(560, list->geometry().bottom() + 40);
    const QImage small = uitest::Grab(page, QStringLiteral("member-validation-no-panel"));
    EXPECT_EQ(small.pixelColor(5, small.height() - 6), THEME_BACK_COLOR);
}

TEST(MemberValidationPage, ADataTypeChangeShowsTheModesPageOrMessage)
{
    auto member = NewMember(enDataType_Long);
    CMemberInfoDlg_Validation page;
    page.LoadElement(member.get());
    // The choice is made on a Long member, which supports the interval, so its sub-page appears at
    // once.
    Choose(Ctl<QComboBox>(&page, 1103), "Numeric interval");
    EXPECT_EQ(page.GetShownSubPage(), page.GetIntervalPage());
    // Nothing is stored before the view asks.
    EXPECT_EQ(member->GetMemberValidation()->GetValidationMode(), enValidationMode_None);
    member->SetDataType(enDataType_String);
    // After the retype to String, the interval is refused: the sub-page hides and the message
    // shows.
    page.RefreshElement();
    EXPECT_EQ(page.GetShownSubPage(), nullptr);
    EXPECT_EQ(page.GetMessage(), NotSupported);
    page.StoreElement();
    // The user's choice is refused for the new type and so is stored as None, while the list keeps
    // showing it.
    EXPECT_EQ(member->GetMemberValidation()->GetValidationMode(), enValidationMode_None);
    EXPECT_EQ(Ctl<QComboBox>(&page, 1103)->currentText(), "Numeric interval");
}

// --- the interval -----------------------------------------------------------------

struct IntervalCase {
    int dataType;
    // Typed into the minimum edit, id 1030.
    const char* min;
    // Typed into the maximum edit, id 1033.
    const char* max;
    // The minimum expected after StoreElement, once the rule has been applied.
    double storedMin;
    double storedMax;
};

class IntervalRule : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalRule, MinimumStaysBelowMaximum)
{
    const IntervalCase& c = GetParam();
    auto member = NewMember(c.dataType);
    CMemberInfoDlg_ValidationInterval page;
    page.LoadElement(member.get());
    TypeInto(Ctl<zqNumericEdit>(&page, 1030), QString::fromLatin1(c.min));
    TypeInto(Ctl<zqNumericEdit>(&page, 1033), QString::fromLatin1(c.max));
    page.StoreElement();
    EXPECT_DOUBLE_EQ(member->GetMemberValidation()->GetInterval()->GetMinValue(), c.storedMin);
    EXPECT_DOUBLE_EQ(member->GetMemberValidation()->GetInterval()->GetMaxValue(), c.storedMax);
}

// A minimum not below the maximum is stored as the maximum minus 1: Long 10 and 5 give 4 and 5, as
// do 5 and 5; Double 3 and 0.5 give -0.5 and 0.5. The pair -3 and 7 is already ordered and kept.
INSTANTIATE_TEST_SUITE_P(Cases, IntervalRule,
                         ::testing::Values(IntervalCase{enDataType_Long, "10", "5", 4, 5},
                                           IntervalCase{enDataType_Long, "5", "5", 4, 5},
                                           IntervalCase{enDataType_Long, "-3", "7", -3, 7},
                                           IntervalCase{enDataType_Double, "3", "0.5", -0.5, 0.5}));

TEST(MemberValidationInterval, PrecisionByTypeAndDisabledOtherwise)
{
    // Three decimal places make the edits show 1.5 as 1.500 and 2 as 2.000.
    auto member = NewMember(enDataType_Double);
    member->SetDecimalPlaces(3);
    member->GetMemberValidation()->GetInterval()->SetMinValue(1.5);
    member->GetMemberValidation()->GetInterval()->SetMaxValue(2);
    CMemberInfoDlg_ValidationInterval page;
    page.LoadElement(member.get());
    EXPECT_EQ(Ctl<zqNumericEdit>(&page, 1030)->text(), "1.500");
    EXPECT_EQ(Ctl<zqNumericEdit>(&page, 1033)->text(), "2.000");
    member->SetDataType(enDataType_String);
    // String refuses the interval, so the edits are disabled but keep their text; only loading no
    // member clears them.
    page.RefreshElement();
    EXPECT_FALSE(Ctl<zqNumericEdit>(&page, 1030)->isEnabled());
    EXPECT_EQ(Ctl<zqNumericEdit>(&page, 1030)->text(), "1.500");
    page.LoadElement(nullptr);
    EXPECT_TRUE(Ctl<zqNumericEdit>(&page, 1033)->text().isEmpty());
}

// --- the static enumeration -------------------------------------------------------

class StaticEnumPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets the page shown at 700 by 300 and exposed before it starts, so table cells
        // exist for the tests to read.
        page.resize(700, 300);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    zqTable* Table() { return page.GetTable(); }
    // Row 0 is the header row; columns are 0 row number, 1 name, 2 enumerator value, 3 associated
    // value, 4 description.
    zqBaseCell* Cell(int row, int column) { return Table()->GetRow(row)->GetCell(column); }
    // Null when the cell is not a numeric cell, as happens for the associated value of a String
    // member.
    zqNumericTextCell* Number(int row, int column) { return dynamic_cast<zqNumericTextCell*>(Cell(row, column)); }
    QStringList Column(int column)
    {
        QStringList texts;
        for (int row = 1; row < Table()->GetRowCount(); ++row)
            texts << (Cell(row, column) ? Cell(row, column)->GetText() : QStringLiteral("<none>"));
        return texts;
    }
    void AddItem(CXmlMemberInfo& member, const wchar_t* name, long value, const wchar_t* associated)
    {
        // The description is left empty.
        member.GetMemberValidation()->GetStaticEnum()->SetItem(name, value, associated, L"");
    }
    static std::vector<std::wstring> Items(const CXmlMemberInfo& member)
    {
        std::vector<std::wstring> out;
        for (const auto* item : *member.GetMemberValidation()->GetStaticEnum()->GetItems())
            out.push_back(item->GetItemName().str() + L"=" + std::to_wstring(item->GetItemEnumValue()) + L":" +
                          item->GetItemValue().str() + L":" + item->GetItemDescription().str());
        return out;
    }

    CMemberInfoDlg_ValidationStaticEnum page;
};

TEST_F(StaticEnumPage, FillsTheTableFromTheItems)
{
    auto member = NewMember(enDataType_Double, L"Gear");
    member->SetDecimalPlaces(1);
    AddItem(*member, L"Low", 1, L"0.25");
    AddItem(*member, L"High", -2, L"7");
    page.LoadElement(member.get());
    // The label shows the enumerator prefix built from the member name Gear.
    EXPECT_EQ(Ctl<QLabel>(&page, 1105)->text(), "enGear_");
    EXPECT_EQ(Column(0), QStringList({"1", "2"}));
    EXPECT_EQ(Column(1), QStringList({"Low", "High"}));
    EXPECT_EQ(Column(2), QStringList({"1", "-2"}));
    // The associated value cell takes its precision from the member's one decimal place.
    EXPECT_EQ(Number(1, 3)->GetPrecision(), 1);
    EXPECT_DOUBLE_EQ(Number(1, 3)->GetValue(), 0.25);
    EXPECT_EQ(Table()->GetRow(0)->GetCell(3)->GetText(), "Associated value");
    uitest::Grab(page, QStringLiteral("member-validation-static-enum"));
}

// After one loaded item and three appends the table has rows 1 to 4; renaming row 1 from Old to A
// drops Old when the table is stored.
TEST_F(StaticEnumPage, StoresMergingByNameAndTruncatingEnumeratorValues)
{
    auto member = NewMember(enDataType_Long);
    AddItem(*member, L"Old", 1, L"1");
    page.LoadElement(member.get());
    page.OnAppend();
    page.OnAppend();
    page.OnAppend();
    Cell(1, 1)->SetText("A", false);
    // The enumerator cell has precision 0, so -2.7 below is stored as -2, truncated toward zero.
    Number(1, 2)->SetValue(2.7, false);
    Cell(2, 1)->SetText("B", false);
    Number(2, 2)->SetValue(-2.7, false);
    Number(2, 3)->SetValue(12, false);
    Cell(2, 4)->SetText("second", false);
    Cell(3, 1)->SetText("A", false);
    Number(3, 3)->SetValue(5, false);
    EXPECT_EQ(Number(1, 2)->GetPrecision(), 0);
    // Rows 1 and 3 both name A: a single A item remains in row 1's position, with row 3's values,
    // enumerator 0 and associated 5.
    page.StoreElement();
    // The untouched fourth row makes an item with an empty name.
    EXPECT_EQ(Items(*member), std::vector<std::wstring>({L"A=0:5:", L"B=-2:12:second", L"=0:0:"}));
}

TEST_F(StaticEnumPage, DoubleAndStringAssociatedValues)
{
    auto member = NewMember(enDataType_Double);
    member->SetDecimalPlaces(3);
    page.LoadElement(member.get());
    page.OnAppend();
    page.StoreElement();
    // An untouched row of a Double member with three places stores its associated value as 0.000.
    EXPECT_EQ(Items(*member), std::vector<std::wstring>({L"=0:0.000:"}));

    auto text = NewMember(enDataType_String);
    // The same page is reused for another member; a String member's associated value is stored as
    // typed text.
    page.LoadElement(text.get());
    page.OnAppend();
    Cell(1, 3)->SetText("red", false);
    page.StoreElement();
    EXPECT_EQ(Items(*text), std::vector<std::wstring>({L"=0:red:"}));
}

TEST_F(StaticEnumPage, InsertGoesAboveTheSelectedRowAndRemoveTakesIt)
{
    auto member = NewMember(enDataType_String);
    AddItem(*member, L"A", 0, L"");
    AddItem(*member, L"B", 1, L"");
    page.LoadElement(member.get());
    // No row is selected yet, so nothing is removed.
    page.OnRemove();  // nothing selected: only renumbers
    EXPECT_EQ(Column(1), QStringList({"A", "B"}));
    page.OnInsert();  // nothing selected: at the end
    EXPECT_EQ(Column(1), QStringList({"A", "B", ""}));
    // Selecting a cell of B's row makes it the target of the next insert and remove.
    Cell(2, 4)->Select(false);
    page.OnInsert();
    EXPECT_EQ(Column(1), QStringList({"A", "", "B", ""}));
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3", "4"}));
    // The selection has moved with B to row 3, so B's row is removed and the rows are renumbered 1
    // to 3.
    page.OnRemove();
    EXPECT_EQ(Column(1), QStringList({"A", "", ""}));
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3"}));
}

TEST_F(StaticEnumPage, WithoutAMemberRowsHaveNoAssociatedValueAndNothingIsStored)
{
    page.LoadElement(nullptr);
    page.OnAppend();
    // With no member the appended row has no associated value cell.
    EXPECT_EQ(Column(3), QStringList({"<none>"}));
    // StoreElement with no member loaded must return without touching anything.
    page.StoreElement();
}

TEST_F(StaticEnumPage, ARetypeReplacesOnlyTheAssociatedValues)
{
    auto member = NewMember(enDataType_Long);
    AddItem(*member, L"A", 3, L"9");
    page.LoadElement(member.get());
    member->SetDataType(enDataType_String);
    // Names and enumerator values survive the retype; the numeric associated cell becomes an empty
    // non-numeric one.
    page.RefreshElement();
    EXPECT_EQ(Column(1), QStringList({"A"}));
    EXPECT_EQ(Column(2), QStringList({"3"}));
    EXPECT_EQ(Number(1, 3), nullptr);
    EXPECT_EQ(Column(3), QStringList({""}));
    member->SetDataType(enDataType_Boolean);
    page.RefreshElement();
    EXPECT_EQ(Column(3), QStringList({""}));
}

// --- a code without an entry, through a selection change and a save ----------------

TEST(MemberPagesUnknownCodes, AreKeptThroughAnotherSelectionAndASave)
{
    // The project is saved to and reloaded from a file in a temporary folder.
    testsupport::TempFolder folder("pellacor-member-codes");
    const zqString path = ToZqString(apptest::QPath(folder.Path() / "codes.xml"));
    {
        CXmlProject project;
        // Appended as a String member, then retyped, as NewMember does.
        auto* chosen = static_cast<CXmlMemberInfo*>(project.GetRootClass()->AppendNewElement(enDataType_String));
        chosen->SetName(L"Chosen");
        chosen->SetDataType(enDataType_Long);
        chosen->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Smart);
        chosen->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
        auto* odd = static_cast<CXmlMemberInfo*>(project.GetRootClass()->AppendNewElement(enDataType_String));
        odd->SetName(L"Odd");
        odd->SetDataType(enDataType_Long);
        // Persistence 9 and validation mode 7 are codes that the pages' lists have no entry for.
        odd->SetPersistanceMode(9);
        odd->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Binary);
        odd->GetMemberValidation()->SetValidationMode(7);

        CMemberInfoDlg_Global global;
        CMemberInfoDlg_DataFormat format;
        CMemberInfoDlg_Validation validation;
        CMemberInfoDlg_Gui gui;
        const std::vector<CPropertyEditorDlg*> pages = {&global, &format, &validation, &gui};
        // As the view does on a selection change: store, then load the next.
        for (CXmlMemberInfo* member : {chosen, odd, chosen, odd}) {
            for (CPropertyEditorDlg* page : pages)
                page->StoreElement();
            for (CPropertyEditorDlg* page : pages)
                page->LoadElement(member);
        }
        // Stores Odd, the last member loaded, before the save.
        for (CPropertyEditorDlg* page : pages)
            page->StoreElement();
        ASSERT_TRUE(project.SaveToXmlFile(path));
    }
    // The first project and the pages are destroyed by now, so the values below come from the file
    // alone.
    CXmlProject loaded;
    ASSERT_TRUE(loaded.LoadFromXmlFile(path));
    std::vector<std::tuple<int, int, int>> codes;
    for (const auto& [key, element] : *loaded.GetRootClass()->GetMemberList()) {
        const auto* member = static_cast<const CXmlMemberInfo*>(element);
        codes.emplace_back(member->GetPersistanceMode(), member->GetMemberGui_Long()->GetDisplayMode(),
                           member->GetMemberValidation()->GetValidationMode());
    }
    // One tuple per member; in the second, Odd's 9 and 7 come back unchanged.
    EXPECT_EQ(codes, (std::vector<std::tuple<int, int, int>>{{1, 4, 2}, {9, 3, 7}}));
}

}  // namespace
