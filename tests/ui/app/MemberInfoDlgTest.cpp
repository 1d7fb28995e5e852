/*
 * Tests the member editor pages, General, Data Format and Gui, plus the validation interval's
 * number edit, each loaded with a fresh member from NewMember and read through its controls by
 * numeric id. A page copies the member into its controls in LoadElement, writes them back in
 * StoreElement, and RefreshElement reloads part of it after the member changed elsewhere. The
 * pages are mostly built standalone; the last fixture hosts them in the running tool, where some
 * edits are stored at once and reported to the document's views as hints, which then relabel the
 * project tree.
 */
#include "AppTestSupport.h"
#include "MemberPageTestSupport.h"
#include "model/XmlProject.h"
#include "ui/app/MainFrame.h"
#include "ui/app/MemberInfoDlgDataFormat.h"
#include "ui/app/MemberInfoDlgGlobal.h"
#include "ui/app/MemberInfoDlgGui.h"
#include "ui/app/MemberInfoDlgValidation.h"
#include "ui/app/MemberPageSupport.h"
#include "ui/app/ProjectItemView.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/CfgItemName.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/Theme.h"
#include "ui/controls/UiTestSupport.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace {

using membertest::Choose;
using membertest::Ctl;
using membertest::ItemTexts;
using membertest::NewMember;

// --- Global -----------------------------------------------------------------------

TEST(MemberGlobalPage, PersistenceListIsSortedByTextAndNewPagesChooseChildNodes)
{
    // Entries are sorted by their text, and a newly built page selects child node persistence
    // before any member is loaded.
    CMemberInfoDlg_Global page;
    auto* list = Ctl<CSortedCfgComboBox>(&page, 1124);
    EXPECT_EQ(ItemTexts(list), QStringList({"#text Node", "CDATA",
                                            "No persistance (this class member will not be saved).",
                                            "Xml Attribute", "Xml Child node persistance"}));
    EXPECT_EQ(list->currentText(), "Xml Child node persistance");
}

TEST(MemberGlobalPage, LoadsAndStoresEveryField)
{
    auto member = NewMember(enDataType_Long);
    member->SetCaption(L"Top speed");
    member->SetDescription(L"First\r\nsecond");
    member->SetPersistanceMode(enPersistanceMode_CData);
    CMemberInfoDlg_Global page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.LoadElement(member.get());
    // NewMember names its member "Speed", which the name box shows on load.
    EXPECT_EQ(Ctl<CCfgItemName>(&page, 1014)->text(), "Speed");
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1076)->text(), "Top speed");
    // The member's "\r\n" line breaks appear as "\n" in the edit.
    EXPECT_EQ(Ctl<QPlainTextEdit>(&page, 1015)->toPlainText(), "First\nsecond");
    EXPECT_EQ(Ctl<QComboBox>(&page, 1124)->currentText(), "CDATA");
    uitest::Grab(page, QStringLiteral("member-global"));

    Ctl<CCfgItemName>(&page, 1014)->setText("Slow");
    Ctl<QLineEdit>(&page, 1076)->setText("");
    Ctl<QPlainTextEdit>(&page, 1015)->setPlainText("one\ntwo\n");
    Choose(Ctl<QComboBox>(&page, 1124), "Xml Attribute");
    page.StoreElement();
    EXPECT_EQ(member->GetName().str(), L"Slow");
    EXPECT_TRUE(member->GetCaption().IsEmpty());
    // Storing converts each "\n" back to "\r\n": "one\ntwo\n" becomes "one\r\ntwo\r\n", and an
    // empty caption is stored as empty.
    EXPECT_EQ(member->GetDescription().str(), L"one\r\ntwo\r\n");
    EXPECT_EQ(member->GetPersistanceMode(), enPersistanceMode_Attribute);
}

TEST(MemberGlobalPage, ADescriptionShownUnchangedKeepsItsLineBreaks)
{
    auto member = NewMember(enDataType_Long);
    // As an XML file gives a description written over several lines.
    member->SetDescription(L"First\nsecond");
    CMemberInfoDlg_Global page;
    page.LoadElement(member.get());
    page.StoreElement();
    // Text that was not edited is stored back as loaded, keeping bare "\n" breaks.
    EXPECT_EQ(member->GetDescription().str(), L"First\nsecond");
    Ctl<QPlainTextEdit>(&page, 1015)->appendPlainText("third");
    page.StoreElement();
    // Once edited, the whole text is converted, so the old break also becomes "\r\n":
    // "First\nsecond" plus "third" gives "First\r\nsecond\r\nthird".
    EXPECT_EQ(member->GetDescription().str(), L"First\r\nsecond\r\nthird");
}

TEST(MemberGlobalPage, RefreshRereadsOnlyTheName)
{
    auto member = NewMember(enDataType_Long);
    CMemberInfoDlg_Global page;
    page.LoadElement(member.get());
    Ctl<QLineEdit>(&page, 1076)->setText("typed");
    member->SetName(L"Renamed");
    member->SetCaption(L"elsewhere");
    // Only the name box is reloaded; the caption typed into the page survives even though the
    // member's caption changed.
    page.RefreshElement();
    EXPECT_EQ(Ctl<CCfgItemName>(&page, 1014)->text(), "Renamed");
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1076)->text(), "typed");
}

TEST(MemberGlobalPage, WidthsFollowThePage)
{
    CMemberInfoDlg_Global page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.resize(700, 500);
    for (int id : {1014, 1076, 1015, 1124}) {
        const QRect place = Ctl<QWidget>(&page, id)->geometry();
        // For a page 700 wide, each control ends at x 695, leaving a 5-pixel right margin.
        EXPECT_EQ(place.x() + place.width(), 700 - 5) << id;
    }
}

// --- Data Format ------------------------------------------------------------------

struct Enabling {
    // Whether the digits, decimals, max-char and multiline controls are expected to be enabled for
    // this data type.
    int dataType;
    bool digits, decimals, maxChar, multiline;
};

class DataFormatEnabling : public ::testing::TestWithParam<Enabling> {};

TEST_P(DataFormatEnabling, LabelsAndEditsFollowTheDataType)
{
    const Enabling& e = GetParam();
    auto member = NewMember(e.dataType);
    CMemberInfoDlg_DataFormat page;
    page.LoadElement(member.get());
    const std::pair<int, bool> expected[] = {{1016, e.digits}, {1017, e.digits},   {1019, e.decimals},
                                             {1020, e.decimals}, {1022, e.maxChar}, {1023, e.maxChar},
                                             {1097, e.multiline}};
    // Each number is a label-and-edit pair for one setting; 1016 and 1017 are both expected to
    // follow the digits flag.
    for (const auto& [id, enabled] : expected)
        EXPECT_EQ(Ctl<QWidget>(&page, id)->isEnabled(), enabled) << id;
    // The up-down controls 1021 and 1024 and the type list 1025 stay enabled whatever the data
    // type is.
    for (int id : {1018, 1021, 1024, 1025})
        EXPECT_TRUE(Ctl<QWidget>(&page, id)->isEnabled()) << id;
}

INSTANTIATE_TEST_SUITE_P(ByType, DataFormatEnabling,
                         ::testing::Values(Enabling{enDataType_Long, true, false, false, false},
                                           Enabling{enDataType_Double, true, true, false, false},
                                           Enabling{enDataType_String, false, false, true, true},
                                           Enabling{enDataType_Boolean, false, false, false, false},
                                           Enabling{enDataType_Date, false, false, false, false}));

TEST(MemberDataFormatPage, ANewMemberShowsTheDefaults)
{
    auto member = NewMember(enDataType_String);
    CMemberInfoDlg_DataFormat page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.LoadElement(member.get());
    auto* types = Ctl<QComboBox>(&page, 1025);
    // The type list is sorted by text and has no Date entry.
    EXPECT_EQ(ItemTexts(types), QStringList({"Boolean", "Double", "Long", "String"}));
    EXPECT_EQ(types->currentText(), "String");
    // A new member shows 1 digit, 2 decimals and 255 characters.
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1017)->text(), "1");
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1020)->text(), "2");
    EXPECT_EQ(Ctl<QLineEdit>(&page, 1023)->text(), "255");
    uitest::Grab(page, QStringLiteral("member-data-format"));
}

TEST(MemberDataFormatPage, StoresNumbersAsTypedAndDecimalsAsThePrecision)
{
    auto member = NewMember(enDataType_Double);
    CMemberInfoDlg_DataFormat page;
    page.LoadElement(member.get());
    // Parsing skips leading spaces and stops at the first non-digit, so " 42abc" stores 42 and
    // "nothing" stores 0.
    Ctl<QLineEdit>(&page, 1017)->setText(" 42abc");
    Ctl<QLineEdit>(&page, 1020)->setText("5");
    Ctl<QLineEdit>(&page, 1023)->setText("nothing");
    page.StoreElement();
    EXPECT_EQ(member->GetDigitPlaces(), 42);
    EXPECT_EQ(member->GetDecimalPlaces(), 5);
    // The decimals value is also written into the validation interval as its precision.
    EXPECT_EQ(member->GetMemberValidation()->GetInterval()->GetPrecision(), 5);
    EXPECT_EQ(member->GetMaxChar(), 0);
    EXPECT_EQ(member->GetDataType(), enDataType_Double);
}

TEST(MemberNumberEdits, TakeOnlyWhatTheirValuesHold)
{
    auto member = NewMember(enDataType_Long);
    CMemberInfoDlg_DataFormat dataFormat;
    CMemberInfoDlg_ValidationInterval interval;
    dataFormat.LoadElement(member.get());
    interval.LoadElement(member.get());
    const struct {
        QWidget* page;
        int id;
        const char* shown;
    } cases[] = {
        {&dataFormat, 1017, "999999999"},  // digit number
        {&interval, 1033, "999999999"},    // a Long's interval maximum
    };
    for (const auto& c : cases) {
        QLineEdit* edit = Ctl<QLineEdit>(c.page, c.id);
        edit->clear();
        QTest::keyClicks(edit, "99999999999999");
        // Fourteen nines are typed but each edit stops taking keys at nine digits, so 999999999 is
        // shown and later stored.
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.id;
    }
    dataFormat.StoreElement();
    interval.StoreElement();
    EXPECT_EQ(member->GetDigitPlaces(), 999999999);
    EXPECT_EQ(member->GetMemberValidation()->GetInterval()->GetMaxValue(), 999999999.0);
}

TEST(MemberDataFormatPage, ArrowsStayInTheirRangeAndWritePlainNumbers)
{
    auto member = NewMember(enDataType_String);
    member->SetMaxChar(2047);
    CMemberInfoDlg_DataFormat page;
    page.LoadElement(member.get());
    auto* maxChar = Ctl<QLineEdit>(&page, 1023);
    auto* arrows = Ctl<CUpDownCtrl>(&page, 1024);
    EXPECT_EQ(arrows->GetBuddy(), maxChar);
    arrows->Step(1);
    EXPECT_EQ(maxChar->text(), "2048");
    // The arrows stop at 2048, so Up changes nothing there and Down goes to 2047.
    QTest::keyClick(maxChar, Qt::Key_Up);
    EXPECT_EQ(maxChar->text(), "2048");
    QTest::keyClick(maxChar, Qt::Key_Down);
    EXPECT_EQ(maxChar->text(), "2047");
    auto* decimals = Ctl<QLineEdit>(&page, 1020);
    decimals->setText("0");
    Ctl<CUpDownCtrl>(&page, 1021)->Step(-1);
    // The arrows also stop at 0 for the decimals.
    EXPECT_EQ(decimals->text(), "0");
    // Typed beyond the range, the number is stored as it is.
    maxChar->setText("5000");
    page.StoreElement();
    EXPECT_EQ(member->GetMaxChar(), 5000);
}

TEST(MemberDataFormatPage, ChoosingBooleanDisablesAllAndKeepsTheNumbers)
{
    auto member = NewMember(enDataType_Long);
    member->SetDigitPlaces(7);
    CMemberInfoDlg_DataFormat page;
    page.LoadElement(member.get());
    // Choosing a type stores it in the member at once, without StoreElement; the digits (7),
    // decimals (2) and max-char (255) values stay as they were.
    Choose(Ctl<QComboBox>(&page, 1025), "Boolean");
    EXPECT_EQ(member->GetDataType(), enDataType_Boolean);
    EXPECT_EQ(member->GetDigitPlaces(), 7);
    EXPECT_EQ(member->GetDecimalPlaces(), 2);
    EXPECT_EQ(member->GetMaxChar(), 255);
    for (int id : {1017, 1020, 1023, 1097})
        EXPECT_FALSE(Ctl<QWidget>(&page, id)->isEnabled()) << id;
}

// A date has no entry: nothing is selected and the previous member's type is
// not stored into it.
TEST(MemberDataFormatPage, ATypeWithoutAnEntryIsKept)
{
    auto first = NewMember(enDataType_Double);
    auto date = NewMember(enDataType_Date);
    CMemberInfoDlg_DataFormat page;
    page.LoadElement(first.get());
    page.LoadElement(date.get());
    // The Date type has no entry in the list, so the selection is cleared rather than left on the
    // Double shown before.
    EXPECT_EQ(Ctl<QComboBox>(&page, 1025)->currentIndex(), -1);
    page.StoreElement();
    EXPECT_EQ(date->GetDataType(), enDataType_Date);
}

// --- Gui --------------------------------------------------------------------------

struct DisplayModes {
    int dataType;
    QStringList texts;
};

class GuiDisplayModes : public ::testing::TestWithParam<DisplayModes> {};

TEST_P(GuiDisplayModes, ListedSortedByText)
{
    auto member = NewMember(GetParam().dataType);
    CMemberInfoDlg_Gui page;
    page.LoadElement(member.get());
    // Each type lists its own modes, sorted by text and always including "Keep hidden", which a
    // new member starts on; read-only is disabled while the member is hidden.
    EXPECT_EQ(ItemTexts(Ctl<QComboBox>(&page, 1114)), GetParam().texts);
    EXPECT_EQ(Ctl<QComboBox>(&page, 1114)->currentText(), "Keep hidden");
    EXPECT_FALSE(Ctl<QCheckBox>(&page, 1047)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    ByType, GuiDisplayModes,
    ::testing::Values(DisplayModes{enDataType_Long,
                                   {"Decimal Number", "Hexadecimal Number", "Keep hidden",
                                    "Smart Hexadecimal/Long Number"}},
                      DisplayModes{enDataType_Double, {"Generic number", "Keep hidden"}},
                      DisplayModes{enDataType_String, {"Generic String", "Keep hidden"}},
                      DisplayModes{enDataType_Boolean, {"CheckBox", "Keep hidden"}}));

TEST(MemberGuiPage, HexadecimalShowsTheBitCountAndAnotherModeStoresIt)
{
    auto member = NewMember(enDataType_Long);
    CMemberInfoDlg_Gui page;
    page.resize(600, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.LoadElement(member.get());
    auto* list = Ctl<QComboBox>(&page, 1114);
    Choose(list, "Hexadecimal Number");
    // As in the data type list, choosing a mode writes it to the member at once.
    EXPECT_EQ(member->GetMemberGui_Long()->GetDisplayMode(), enLongDisplayMode_Hexadecimal);
    ASSERT_EQ(page.GetShownSubPage(), page.GetLongHexPage());
    EXPECT_TRUE(page.GetLongHexPage()->isVisible());
    auto* bits = Ctl<QLineEdit>(page.GetLongHexPage(), 1115);
    // The hex sub-page shows a default of 32 bits and sits at x 5, 5 pixels below the mode list's
    // bottom edge.
    EXPECT_EQ(bits->text(), "32");
    EXPECT_EQ(page.GetLongHexPage()->geometry().topLeft(), QPoint(5, list->geometry().bottom() + 1 + 5));
    EXPECT_TRUE(Ctl<QCheckBox>(&page, 1047)->isEnabled());
    uitest::Grab(page, QStringLiteral("member-gui-hex"));

    // Leaving hex mode stores the bit count; "x16" has no leading digit, so 0 is stored.
    bits->setText("x16");
    Choose(list, "Decimal Number");
    EXPECT_EQ(member->GetMemberGui_Long()->GetHexBitCount(), 0);
    EXPECT_EQ(member->GetMemberGui_Long()->GetDisplayMode(), enLongDisplayMode_Decimal);
    EXPECT_EQ(page.GetShownSubPage(), nullptr);
    EXPECT_FALSE(page.GetLongHexPage()->isVisible());
}

TEST(MemberGuiPage, KeepHiddenDisablesReadOnlyWithoutClearingIt)
{
    auto member = NewMember(enDataType_String);
    member->GetMemberGui_String()->SetDisplayMode(enStringDisplayMode_GenericString);
    member->SetReadOnly(true);
    CMemberInfoDlg_Gui page;
    page.LoadElement(member.get());
    auto* readOnly = Ctl<QCheckBox>(&page, 1047);
    EXPECT_TRUE(readOnly->isChecked());
    EXPECT_TRUE(readOnly->isEnabled());
    Choose(Ctl<QComboBox>(&page, 1114), "Keep hidden");
    // Hiding disables read-only but leaves it checked, so a store keeps read-only true while the
    // mode becomes None.
    EXPECT_FALSE(readOnly->isEnabled());
    EXPECT_TRUE(readOnly->isChecked());
    page.StoreElement();
    EXPECT_TRUE(member->GetReadOnly());
    EXPECT_EQ(member->GetMemberGui_String()->GetDisplayMode(), enStringDisplayMode_None);
}

TEST(MemberGuiPage, SwitchingLongAndDoubleKeepsTheEarlierChoices)
{
    auto member = NewMember(enDataType_Long);
    CMemberInfoDlg_Gui page;
    page.LoadElement(member.get());
    auto* list = Ctl<QComboBox>(&page, 1114);
    Choose(list, "Hexadecimal Number");
    Ctl<QLineEdit>(page.GetLongHexPage(), 1115)->setText("12");

    member->SetDataType(enDataType_Double);
    page.RefreshElement();
    // Changing the type and refreshing stores the hex page first, so the 12 typed there reaches
    // the Long GUI settings.
    EXPECT_EQ(member->GetMemberGui_Long()->GetHexBitCount(), 12);
    EXPECT_EQ(ItemTexts(list), QStringList({"Generic number", "Keep hidden"}));
    // The Double GUI settings are separate and still on "Keep hidden", so no sub-page is shown.
    EXPECT_EQ(list->currentText(), "Keep hidden");
    EXPECT_EQ(page.GetShownSubPage(), nullptr);
    Choose(list, "Generic number");

    member->SetDataType(enDataType_Long);
    page.RefreshElement();
    // Back on Long, the list and the hex page show the Long settings again, while the Double
    // choice made in between remains stored.
    EXPECT_EQ(list->currentText(), "Hexadecimal Number");
    EXPECT_EQ(Ctl<QLineEdit>(page.GetLongHexPage(), 1115)->text(), "12");
    EXPECT_EQ(member->GetMemberGui_Double()->GetDisplayMode(), enDoubleDisplayMode_GenericNumber);
}

// "Binary" has no entry: nothing is selected, the mode survives a store and
// the sub-page of the member shown before is not left over.
TEST(MemberGuiPage, AModeWithoutAnEntryIsKept)
{
    auto hex = NewMember(enDataType_Long, L"First");
    hex->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Hexadecimal);
    auto binary = NewMember(enDataType_Long, L"Second");
    binary->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Binary);
    binary->GetMemberGui_Long()->SetHexBitCount(8);
    CMemberInfoDlg_Gui page;
    page.LoadElement(hex.get());
    page.LoadElement(binary.get());
    // Binary mode has no entry, so no mode is selected and the hex sub-page shown for the first
    // member is hidden.
    EXPECT_EQ(Ctl<QComboBox>(&page, 1114)->currentIndex(), -1);
    EXPECT_EQ(page.GetShownSubPage(), nullptr);
    page.StoreElement();
    EXPECT_EQ(binary->GetMemberGui_Long()->GetDisplayMode(), enLongDisplayMode_Binary);
    EXPECT_EQ(binary->GetMemberGui_Long()->GetHexBitCount(), 8);
    // Loading the second member did not write its values into the first: the first keeps its
    // default 32, and the second keeps mode Binary and 8 bits through a store.
    EXPECT_EQ(hex->GetMemberGui_Long()->GetHexBitCount(), 32);

    auto date = NewMember(enDataType_Date, L"Third");
    page.LoadElement(hex.get());
    page.LoadElement(date.get());
    EXPECT_EQ(Ctl<QComboBox>(&page, 1114)->currentIndex(), -1);
    EXPECT_EQ(page.GetShownSubPage(), nullptr);
    // A Date member lists no matching mode and gets no sub-page, and read-only stays disabled.
    EXPECT_FALSE(Ctl<QCheckBox>(&page, 1047)->isEnabled());
}

// --- the pages in the running tool ------------------------------------------------

class MemberPagesInTheTool : public apptest::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        // A new string member named "Speed" is appended to the root class; the views are told the
        // project was reloaded, and its tree item is made current so the document's selected
        // element is the member.
        member_ = static_cast<CXmlMemberInfo*>(Doc().GetProject()->GetRootClass()->AppendNewElement(enDataType_String));
        member_->SetName(L"Speed");
        Doc().UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
        for (QTreeWidgetItemIterator it(Frame().GetTreeView()); *it; ++it)
            if (CProjectTreeView::GetItemElementId(*it) == member_->GetId())
                Frame().GetTreeView()->setCurrentItem(*it);
        ASSERT_EQ(Doc().GetSelectedElementId(), member_->GetId());
    }
    // A page hosted by the element editor view, which owns it.
    template <typename Page>
    Page* HostedPage()
    {
        // The item view is the parent and so owns the page; Qt::Widget embeds the page in it
        // rather than opening it as its own window.
        auto* page = new Page(Frame().GetItemView());
        page->setWindowFlags(Qt::Widget);
        page->LoadElement(member_);
        return page;
    }
    // Returns an empty string when no tree item carries the element's id.
    QString TreeLabelOf(const CXmlBaseElement* element)
    {
        for (QTreeWidgetItemIterator it(Frame().GetTreeView()); *it; ++it)
            if (CProjectTreeView::GetItemElementId(*it) == element->GetId())
                return (*it)->text(0);
        return QString();
    }

    CXmlMemberInfo* member_ = nullptr;
};

TEST_F(MemberPagesInTheTool, ATypeChangeIsStoredAtOnceAndRelabelsTheTree)
{
    auto* page = HostedPage<CMemberInfoDlg_DataFormat>();
    // The spy pairs each hint with the member's type at the moment the hint arrives, which shows
    // the type was already stored when the views were told.
    membertest::HintSpy spy([this] { return member_->GetDataType(); });
    Doc().AddView(&spy);
    Ctl<QLineEdit>(page, 1017)->setText("9");
    Choose(Ctl<QComboBox>(page, 1025), "Long");
    Doc().RemoveView(&spy);
    ASSERT_EQ(spy.hints.size(), 1u);
    EXPECT_EQ(spy.hints[0], std::make_pair(int(enViewHint_TreeLabelsChanged), int(enDataType_Long)));
    // The digits typed before the type change were stored together with it.
    EXPECT_EQ(member_->GetDigitPlaces(), 9);
    EXPECT_EQ(TreeLabelOf(member_), "Speed As Long");
}

TEST_F(MemberPagesInTheTool, LeavingTheNameBoxRenamesAtOnce)
{
    auto* page = HostedPage<CMemberInfoDlg_Global>();
    // Only the hint itself is checked here, so the spy's value is a constant 0.
    membertest::HintSpy spy([] { return 0; });
    Doc().AddView(&spy);
    auto* name = Ctl<CCfgItemName>(page, 1014);
    name->setText("Fast");
    QFocusEvent leave(QEvent::FocusOut);
    // Focus leaving the name box is what commits the name, sends one rename hint, and relabels the
    // tree as "Fast As String".
    QApplication::sendEvent(name, &leave);
    Doc().RemoveView(&spy);
    EXPECT_EQ(member_->GetName().str(), L"Fast");
    ASSERT_EQ(spy.hints.size(), 1u);
    EXPECT_EQ(spy.hints[0].first, enViewHint_ElementRenamed);
    EXPECT_EQ(TreeLabelOf(member_), "Fast As String");
    // An empty name is written too.
    name->clear();
    QApplication::sendEvent(name, &leave);
    EXPECT_TRUE(member_->GetName().IsEmpty());
}

}  // namespace
