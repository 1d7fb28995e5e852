/*
 * Tests the class info page that edits tree icons for three node kinds: single item, map and
 * array, picked by index 0, 1 and 2 of the page's node tree. Each kind has an icon set with four
 * named slots (expanded or collapsed, selected or not) plus an expanded-at-startup flag, shown
 * through four choosers and a check box. LoadElement fills the choosers from the single item set;
 * switching kinds stores the choosers into the set being left before showing the next;
 * StoreElement writes the shown set back. The tests also cover the icon picking dialog, the
 * apply-to-children button and the page's layout and painting.
 */
#include "IconTestSupport.h"
#include "model/TreeIcons.h"
#include "model/XmlClassInfo.h"
#include "ui/app/ClassInfoDlgTreeIcons.h"
#include "ui/app/ProjectIconsDlg.h"
#include "ui/controls/UiTestSupport.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <array>

namespace {

using icontest::AnswerModal;
using icontest::ItemNamed;

using Names = std::array<zqString, 4>;

// Returns the four slot names in chooser order: 0 expanded selected, 1 expanded not selected, 2
// collapsed selected, 3 collapsed not selected.
Names SlotsOf(const CXmlTreeIcons* set)
{
    return {set->GetIconExpandedSelected(), set->GetIconExpandedNotSelected(), set->GetIconCollapsedSelected(),
            set->GetIconCollapsedNotSelected()};
}

// Writes the four slots in the same order as SlotsOf, plus the startup flag.
void SetSlots(CXmlTreeIcons* set, const Names& names, bool expanded)
{
    set->SetIconExpandedSelected(names[0]);
    set->SetIconExpandedNotSelected(names[1]);
    set->SetIconCollapsedSelected(names[2]);
    set->SetIconCollapsedNotSelected(names[3]);
    set->SetExpandedAtStartup(expanded);
}

class TreeIconsPageTest : public icontest::IconProjectTest {
protected:
    void SetUp() override
    {
        IconProjectTest::SetUp();
        root = project.GetRootClass();
        // Single item slots mix a library icon, an empty name, a name absent from the library and
        // another library icon; the map set holds two b.ico slots and two empty ones.
        SetSlots(root->GetTreeIcons(), {L"a.ico", L"", L"missing.ico", L"b.ico"}, false);
        SetSlots(root->GetMapIcons(), {L"b.ico", L"b.ico", L"", L""}, true);
        page.SetProject(&project);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    CClassInfoDlg_TreeIcons_Chooser* Chooser(int i) { return page.GetChooser(i); }
    Names Shown()
    {
        return {Chooser(0)->GetIconName(), Chooser(1)->GetIconName(), Chooser(2)->GetIconName(),
                Chooser(3)->GetIconName()};
    }
    // Changing the current node item is what switches the shown set and stores the previous one.
    void SelectKind(int index) { page.GetNodeTree()->setCurrentItem(page.GetNodeTree()->topLevelItem(index)); }

    CXmlClassInfo* root = nullptr;
    CClassInfoDlg_TreeIcons page;
};

TEST_F(TreeIconsPageTest, LoadShowsTheSingleItemSetAndKindSwitchesStore)
{
    page.LoadElement(root);
    EXPECT_EQ(page.GetNodeTree()->currentItem()->text(0), "Single item node");
    EXPECT_EQ(page.GetShownSet(), root->GetTreeIcons());
    // missing.ico is shown as an empty name, so slot 2 appears like the empty slot 1.
    EXPECT_EQ(Shown(), (Names{L"a.ico", L"", L"", L"b.ico"}));
    // Slots with an empty or unknown name come up disabled, with no icon and a disabled choose
    // button.
    const std::array<bool, 4> enabled = {true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Chooser(i)->GetEnabledFlag(), enabled[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Chooser(i)->GetChooseButton()->isEnabled(), enabled[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Chooser(i)->GetIcon().isNull(), !enabled[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(Chooser(0)->GetDescription(), zqString(L"Icon to be used when item is selected and expanded"));
    EXPECT_EQ(Chooser(3)->GetDescription(), zqString(L"Icon to be used when item is not selected and collapsed"));
    EXPECT_FALSE(page.GetExpandedBox()->isChecked());
    uitest::Grab(page, QStringLiteral("tree-icons-page"));

    page.GetExpandedBox()->setChecked(true);
    SelectKind(1);
    EXPECT_EQ(page.GetShownSet(), root->GetMapIcons());
    EXPECT_EQ(Shown(), (Names{L"b.ico", L"b.ico", L"", L""}));
    // The single item set took the choosers as they stood; a name missing
    // from the library, shown as an empty slot, stays as it is.
    EXPECT_EQ(SlotsOf(root->GetTreeIcons()), (Names{L"a.ico", L"", L"missing.ico", L"b.ico"}));
    EXPECT_TRUE(root->GetTreeIcons()->GetExpandedAtStartup());

    SelectKind(2);
    EXPECT_EQ(page.GetShownSet(), root->GetArrayIcons());
    // Coming back shows what the switch stored, including the checked startup flag.
    SelectKind(0);
    EXPECT_EQ(Shown(), (Names{L"a.ico", L"", L"", L"b.ico"}));
    EXPECT_TRUE(page.GetExpandedBox()->isChecked());

    // Once the user sets that slot, it stores what it shows.
    QTest::mouseClick(Chooser(2)->GetEnableBox(), Qt::LeftButton);
    // Unchecking then checking slot 2 leaves it enabled with the empty name it shows, which
    // StoreElement then writes over missing.ico.
    QTest::mouseClick(Chooser(2)->GetEnableBox(), Qt::LeftButton);
    page.StoreElement();
    EXPECT_EQ(SlotsOf(root->GetTreeIcons()), (Names{L"a.ico", L"", L"", L"b.ico"}));
}

TEST_F(TreeIconsPageTest, ADisabledSlotStoresNoNameAndEnablingItAgainStoresTheNameItHolds)
{
    page.LoadElement(root);
    // One click on the enable box disables slot 0; the chooser keeps a.ico while disabled.
    QTest::mouseClick(Chooser(0)->GetEnableBox(), Qt::LeftButton);
    EXPECT_FALSE(Chooser(0)->GetEnabledFlag());
    EXPECT_FALSE(Chooser(0)->GetChooseButton()->isEnabled());
    page.StoreElement();
    EXPECT_EQ(root->GetTreeIcons()->GetIconExpandedSelected(), zqString());

    // A click on the description toggles the box.
    QTest::mouseClick(Chooser(0), Qt::LeftButton, Qt::NoModifier, Chooser(0)->GetDescriptionRect().ToQRect().center());
    EXPECT_TRUE(Chooser(0)->GetEnabledFlag());
    EXPECT_TRUE(Chooser(0)->GetEnableBox()->isChecked());
    page.StoreElement();
    EXPECT_EQ(root->GetTreeIcons()->GetIconExpandedSelected(), zqString(L"a.ico"));
}

TEST_F(TreeIconsPageTest, ChooseTakesThePickedIconOrDisablesTheSlot)
{
    page.LoadElement(root);
    CClassInfoDlg_TreeIcons_Chooser* chooser = Chooser(0);
    QSignalSpy changes(chooser, &CClassInfoDlg_TreeIcons_Chooser::iconLibraryChanged);
    // This callback answers the icon dialog opened by the choose button click below.
    AnswerModal<CProjectIconsDlg>([](CProjectIconsDlg& dialog) {
        // On opening, one icon is already selected in the list.
        EXPECT_EQ(dialog.GetIconList()->selectedItems().size(), 1);
        ItemNamed(dialog.GetIconList(), QStringLiteral("b.ico"))->setSelected(true);
        dialog.accept();
    });
    QTest::mouseClick(chooser->GetChooseButton(), Qt::LeftButton);
    EXPECT_EQ(chooser->GetIconName(), zqString(L"b.ico"));
    EXPECT_TRUE(chooser->GetEnabledFlag());
    EXPECT_FALSE(chooser->GetIcon().isNull());

    // Picking an icon without changing the library emits no iconLibraryChanged.
    EXPECT_EQ(changes.count(), 0);

    // Removing the icon leaves nothing selected.
    AnswerModal<CProjectIconsDlg>([](CProjectIconsDlg& dialog) {
        ItemNamed(dialog.GetIconList(), QStringLiteral("a.ico"))->setSelected(true);
        dialog.OnRemoveIcon();
        dialog.accept();
    });
    QTest::mouseClick(chooser->GetChooseButton(), Qt::LeftButton);
    // Removing the icon the chooser showed emits the signal once and clears that chooser,
    // disabling it.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(HasIcon(L"a.ico"));
    EXPECT_EQ(chooser->GetIconName(), zqString());
    EXPECT_FALSE(chooser->GetEnabledFlag());
    EXPECT_FALSE(chooser->GetChooseButton()->isEnabled());
    EXPECT_TRUE(chooser->GetIcon().isNull());
    page.StoreElement();
    EXPECT_EQ(root->GetTreeIcons()->GetIconExpandedSelected(), zqString());
}

TEST_F(TreeIconsPageTest, ApplyToChildrenSetsOnlyTheSingleItemSetsAtAnyDepth)
{
    auto* child = dynamic_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
    ASSERT_NE(child, nullptr);
    auto* grandchild = dynamic_cast<CXmlClassInfo*>(child->AppendNewElement(enDataType_Class));
    ASSERT_NE(grandchild, nullptr);
    for (CXmlClassInfo* info : {child, grandchild}) {
        // Every flag starts false so any true seen later comes from the apply button.
        info->GetTreeIcons()->SetExpandedAtStartup(false);
        info->GetMapIcons()->SetExpandedAtStartup(false);
        info->GetArrayIcons()->SetExpandedAtStartup(false);
    }
    page.LoadElement(root);
    QTest::mouseClick(Chooser(1)->GetEnableBox(), Qt::LeftButton);
    page.GetExpandedBox()->setChecked(true);
    // Apply copies the startup flag of the single item set to the root and every descendant class,
    // leaving map and array flags alone.
    QTest::mouseClick(page.GetApplyButton(), Qt::LeftButton);

    for (CXmlClassInfo* info : {root, child, grandchild}) {
        EXPECT_TRUE(info->GetTreeIcons()->GetExpandedAtStartup());
    }
    for (CXmlClassInfo* info : {child, grandchild}) {
        EXPECT_FALSE(info->GetMapIcons()->GetExpandedAtStartup());
        EXPECT_FALSE(info->GetArrayIcons()->GetExpandedAtStartup());
    }
    // The slots are not stored by it.
    EXPECT_EQ(root->GetTreeIcons()->GetIconExpandedNotSelected(), zqString());
    EXPECT_TRUE(Chooser(1)->GetEnabledFlag());
}

TEST_F(TreeIconsPageTest, LayoutStacksTheChoosersRightOfTheTree)
{
    page.resize(600, 400);
    page.LoadElement(root);
    const QRect tree = page.GetNodeTree()->geometry();
    // The tree sits 2 pixels below the top with a 2 pixel margin at the bottom too, so its height
    // is the page's height minus 4.
    EXPECT_EQ(tree.topLeft(), QPoint(0, 2));
    EXPECT_EQ(tree.height(), page.height() - 4);
    int y = 2;
    for (int i = 0; i < 4; ++i) {
        const QRect chooser = Chooser(i)->geometry();
        // Choosers begin 5 pixels after the tree's last column and reach the page's right edge;
        // with chooser height h, the next one starts at y + h + 5, and the startup box follows the
        // last chooser.
        EXPECT_EQ(chooser.topLeft(), QPoint(tree.right() + 1 + 5, y)) << i;
        EXPECT_EQ(chooser.right(), page.width() - 1) << i;
        y += chooser.height() + 5;
    }
    EXPECT_EQ(page.GetExpandedBox()->pos(), QPoint(Chooser(0)->x(), y));
    // The tree, which has no scroll bars, shows its labels whole.
    QTreeWidget* nodes = page.GetNodeTree();
    EXPECT_GE(nodes->viewport()->width(), uitest::FirstColumnHint(*nodes));
    EXPECT_GE(nodes->columnWidth(0), uitest::FirstColumnHint(*nodes));
    uitest::Grab(page, QStringLiteral("tree-icons-page"));
    EXPECT_EQ(page.GetApplyButton()->geometry().right(), page.width() - 1);

    // An enabled slot is painted as a gradient from orange, a disabled one flat.
    const QImage enabled = uitest::Grab(*Chooser(0), QStringLiteral("tree-icons-chooser"));
    // Pixel (0, 0) is the gray frame; the middle of row 1 shows the fill colour, orange when
    // enabled and pale blue when disabled.
    EXPECT_EQ(enabled.pixelColor(0, 0), uitest::Rgb(128, 128, 128));
    EXPECT_EQ(enabled.pixelColor(enabled.width() / 2, 1), uitest::Rgb(255, 181, 92));
    const QImage disabled = Chooser(1)->grab().toImage();
    EXPECT_EQ(disabled.pixelColor(disabled.width() / 2, 1), uitest::Rgb(212, 225, 238));
}

}  // namespace
