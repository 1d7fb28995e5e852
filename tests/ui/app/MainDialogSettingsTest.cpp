/*
 * Tests the main dialog settings dialog: its General and Tree tabs, how each page shows the
 * project's main dialog model, the live tree-style preview, OK versus Cancel, the icon picked
 * through the project icons dialog, and the menu command that opens the dialog. The fixture puts
 * known values into the model in SetUp; Open then hands the model and project to the dialog and
 * shows it, so a test that needs other model values sets them before calling Open. Modal dialogs
 * are answered by arming AnswerModal before the click that opens them.
 */
#include "AppTestSupport.h"
#include "IconTestSupport.h"
#include "model/MainDialog.h"
#include "ui/app/MainDialogSettings.h"
#include "ui/app/ProjectIconsDlg.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/CoolButton.h"
#include "ui/controls/TabCtrl.h"
#include "ui/controls/Theme.h"
#include "ui/controls/UiTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace {

using icontest::AnswerModal;
using icontest::ItemNamed;

// Collects every entry's text in list order, so a test can compare a whole combo box against one
// expected QStringList.
QStringList ListTexts(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Counts every item at every depth, since the iterator walks the whole tree in preorder and not
// just the top level.
int CountItems(QTreeWidget* tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++count;
    return count;
}

class MainDialogSettingsTest : public icontest::IconProjectTest {
protected:
    // Each value set here is read back by the tests below, such as the 800x600 size, 40% splitter,
    // the "a.ico" icon and an indent of 16.
    void SetUp() override
    {
        IconProjectTest::SetUp();
        mainDialog = project.GetMainDialog();
        mainDialog->SetInitialSize(enInitialSize_800x600);
        mainDialog->SetSplitterPos(40);
        mainDialog->SetCaption(zqString(L"Settings"));
        mainDialog->SetIconFileName(zqString(L"a.ico"));
        tree = mainDialog->GetMainDialogTree();
        tree->SetIndent(16);
    }
    // Both setters must run before show(), because the pages fill their controls from the model
    // and project when the dialog opens.
    void Open()
    {
        dialog.SetMainDialog(mainDialog);
        dialog.SetProject(&project);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    CMainDialogSettings_General* General() { return dialog.GetGeneralPage(); }
    CMainDialogSettings_Tree* Tree() { return dialog.GetTreePage(); }
    void ClickBox(int id) { QTest::mouseClick(Tree()->GetCheckBox(id), Qt::LeftButton); }
    // Selecting all first makes the typed text replace the old contents instead of being inserted
    // at the cursor.
    void Retype(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    CXmlMainDialog* mainDialog = nullptr;
    CXmlMainDialogTree* tree = nullptr;
    CMainDialogSettings dialog;
};

TEST_F(MainDialogSettingsTest, TabsAndGeneralPageShowTheModel)
{
    Open();
    EXPECT_EQ(dialog.windowTitle(), "Main Dialog Settings");
    CEnTabCtrl* tabs = dialog.GetTabCtrl();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "General");
    EXPECT_EQ(tabs->tabText(1), "Tree");
    EXPECT_EQ(tabs->GetDrawStyle(), enTabDrawStyle_Full);
    EXPECT_EQ(dialog.GetShownPage(), General());
    EXPECT_TRUE(General()->isVisible());
    EXPECT_FALSE(Tree()->isVisible());

    EXPECT_EQ(ListTexts(General()->GetSizeList()), QStringList({"640x480", "800x600", "1024x768"}));
    EXPECT_EQ(General()->GetSizeList()->currentText(), "800x600");
    EXPECT_EQ(ListTexts(General()->GetSplitterList()),
              QStringList({"10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%"}));
    EXPECT_EQ(General()->GetSplitterList()->currentText(), "40%");
    EXPECT_EQ(General()->GetIconEdit()->text(), "a.ico");
    EXPECT_EQ(General()->GetCaptionEdit()->text(), "Settings");
    const QRect edit = General()->GetIconEdit()->geometry();
    // The icon button sits 2 pixels to the right of the icon edit's right edge, at the same top.
    EXPECT_EQ(General()->GetIconButton()->pos(), QPoint(edit.right() + 2, edit.top()));
    const QImage grab = uitest::Grab(dialog, QStringLiteral("main-dialog-settings-general"));
    EXPECT_EQ(grab.pixelColor(1, 1), THEME_BACK_COLOR);

    tabs->setCurrentIndex(1);
    EXPECT_EQ(dialog.GetShownPage(), Tree());
    EXPECT_TRUE(Tree()->isVisible());
    EXPECT_FALSE(General()->isVisible());
    const QRect page = Tree()->geometry();
    // The Tree page is inset 5 pixels from the tab control's left, right and bottom edges.
    EXPECT_EQ(page.left(), tabs->geometry().left() + 5);
    EXPECT_EQ(page.right(), tabs->geometry().right() - 5);
    EXPECT_EQ(page.bottom(), tabs->geometry().bottom() - 5);
    uitest::Grab(dialog, QStringLiteral("main-dialog-settings-tree"));
}

TEST_F(MainDialogSettingsTest, PreviewHoldsEightyFiveItemsOrEightyFourWithoutTheRoot)
{
    Open();
    CTreeStylePreview* preview = Tree()->GetPreview();
    // 85 items is the "Root" item plus 84 below it; removing the root leaves its four children on
    // top, hence 84 items and 4 top-level items.
    EXPECT_EQ(CountItems(preview), 85);
    ASSERT_EQ(preview->topLevelItemCount(), 1);
    EXPECT_EQ(preview->topLevelItem(0)->text(0), "Root");
    // Child indices count from zero while the labels count from one, so children 3, 1 and 2 give
    // "Item 4.2.3".
    EXPECT_EQ(preview->topLevelItem(0)->child(3)->child(1)->child(2)->text(0), "Item 4.2.3");

    ClickBox(1158);
    EXPECT_EQ(CountItems(preview), 84);
    ASSERT_EQ(preview->topLevelItemCount(), 4);
    EXPECT_EQ(preview->topLevelItem(0)->text(0), "Item 1");
    // Only the preview changed.
    EXPECT_FALSE(tree->GetHideRootNode());
}

TEST_F(MainDialogSettingsTest, CheckBoxesAndIndentSetThePreviewStyles)
{
    Open();
    CTreeStylePreview* preview = Tree()->GetPreview();
    // The defaults: buttons, lines, lines at root, selection always shown.
    EXPECT_EQ(preview->GetTreeStyles(), TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    EXPECT_EQ(preview->indentation(), 16);
    EXPECT_TRUE(preview->rootIsDecorated());

    struct Case {
        int id;
        unsigned style;
    };
    for (const Case& c : {Case{1151, TVS_HASBUTTONS}, Case{1152, TVS_HASLINES}, Case{1153, TVS_FULLROWSELECT},
                          Case{1163, TVS_SHOWSELALWAYS}, Case{1162, TVS_SINGLEEXPAND}, Case{1165, TVS_LINESATROOT}}) {
        const unsigned before = preview->GetTreeStyles();
        ClickBox(c.id);
        // XOR checks that each click flips only its own style bit: for instance, 1151 clears
        // TVS_HASBUTTONS from the defaults and leaves every other bit as it was.
        EXPECT_EQ(preview->GetTreeStyles(), before ^ c.style) << c.id;
    }
    // TVS_LINESATROOT was on by default and box 1165 flipped it off, so the root is no longer
    // decorated.
    EXPECT_FALSE(preview->rootIsDecorated());

    Retype(Tree()->GetIndentEdit(), QStringLiteral("31"));
    EXPECT_EQ(preview->indentation(), 31);
    Retype(Tree()->GetIndentEdit(), QStringLiteral("wide"));
    // Text with no leading digits gives an indent of 0.
    EXPECT_EQ(preview->indentation(), 0);

    // One expanded branch per level while "Single Node Expand" is on.
    QTreeWidgetItem* root = preview->topLevelItem(0);
    root->child(0)->setExpanded(true);
    root->child(1)->setExpanded(true);
    // Box 1162 turned TVS_SINGLEEXPAND on in the loop above, so expanding child 1 collapses child
    // 0.
    EXPECT_FALSE(root->child(0)->isExpanded());
    // Only the preview followed the edits; the model keeps the 16 set in SetUp until OK.
    EXPECT_EQ(tree->GetIndent(), 16);
}

TEST_F(MainDialogSettingsTest, OkStoresBothPagesAndCancelStoresNothing)
{
    struct Case {
        bool ok;
    };
    // The OK case runs first; the dialog is new on each pass and SetDefaults resets the model, so
    // the Cancel pass expects the defaults (size 0, splitter 30, indent 20, empty caption and
    // icon) rather than what OK stored before.
    for (const Case& c : {Case{true}, Case{false}}) {
        CMainDialogSettings run;
        project.GetMainDialog()->SetDefaults();
        run.SetMainDialog(mainDialog);
        run.SetProject(&project);
        run.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&run));
        run.GetGeneralPage()->GetSizeList()->SelectItem(2);
        // The two lists are not chosen the same way: size 2 and splitter 70 come back from the
        // model as exactly 2 and 70.
        run.GetGeneralPage()->GetSplitterList()->SelectItem(70);
        Retype(run.GetGeneralPage()->GetCaptionEdit(), QStringLiteral("Configuration"));
        Retype(run.GetGeneralPage()->GetIconEdit(), QStringLiteral("b.ico"));
        run.GetTabCtrl()->setCurrentIndex(1);
        for (int id : {1158, 1151, 1153, 1162})
            QTest::mouseClick(run.GetTreePage()->GetCheckBox(id), Qt::LeftButton);
        // Only the leading digits count, so "12px" is stored as an indent of 12.
        Retype(run.GetTreePage()->GetIndentEdit(), QStringLiteral("12px"));
        if (c.ok)
            QTest::mouseClick(run.GetOkButton(), Qt::LeftButton);
        else
            QTest::mouseClick(run.GetCancelButton(), Qt::LeftButton);

        EXPECT_EQ(mainDialog->GetInitialSize(), c.ok ? 2 : 0);
        EXPECT_EQ(mainDialog->GetSplitterPos(), c.ok ? 70 : 30);
        EXPECT_EQ(mainDialog->GetCaption(), c.ok ? zqString(L"Configuration") : zqString());
        EXPECT_EQ(mainDialog->GetIconFileName(), c.ok ? zqString(L"b.ico") : zqString());
        EXPECT_EQ(tree->GetHideRootNode(), c.ok);
        // Box 1151 flips buttons off, so after OK the tree has no buttons, while lines, left
        // unclicked, stay on in both passes.
        EXPECT_EQ(tree->GetHasButtons(), !c.ok);
        EXPECT_EQ(tree->GetFullRowSelect(), c.ok);
        EXPECT_EQ(tree->GetSingleNodeExpand(), c.ok);
        EXPECT_TRUE(tree->GetHasLines());
        EXPECT_EQ(tree->GetIndent(), c.ok ? 12 : 20);
    }
}

TEST_F(MainDialogSettingsTest, ValuesTheListsCannotShowAreKeptOnOk)
{
    mainDialog->SetSplitterPos(35);
    mainDialog->SetInitialSize(7);
    mainDialog->SetIconFileName(zqString(L"gone.ico"));
    Open();
    // A splitter of 35 and a size of 7 match no list entry, so both lists show no selection and OK
    // has to keep the model's values as they are.
    EXPECT_EQ(General()->GetSplitterList()->currentIndex(), -1);
    EXPECT_EQ(General()->GetSizeList()->currentIndex(), -1);
    EXPECT_EQ(General()->GetIconEdit()->text(), "gone.ico");
    Retype(Tree()->GetIndentEdit(), QStringLiteral("x"));
    dialog.accept();
    EXPECT_EQ(mainDialog->GetSplitterPos(), 35);
    EXPECT_EQ(mainDialog->GetInitialSize(), 7);
    EXPECT_EQ(mainDialog->GetIconFileName(), zqString(L"gone.ico"));
    // The indent is not kept: "x" parses to 0, and 0 is stored.
    EXPECT_EQ(tree->GetIndent(), 0);
}

TEST_F(MainDialogSettingsTest, TheIconChosenThroughTheIconsDialogIsStoredAtOnce)
{
    Open();
    // The answer is armed before the click because the icons dialog runs modally inside that
    // click; the zero-delay timer fires within its event loop.
    AnswerModal<CProjectIconsDlg>([](CProjectIconsDlg& icons) {
        EXPECT_EQ(icons.GetIconList()->selectedItems().value(0)->text(), "a.ico");
        ItemNamed(icons.GetIconList(), QStringLiteral("b.ico"))->setSelected(true);
        icons.accept();
    });
    // The choice reaches the model as soon as the icons dialog closes, before the settings dialog
    // is accepted.
    QTest::mouseClick(General()->GetIconButton(), Qt::LeftButton);
    EXPECT_EQ(mainDialog->GetIconFileName(), zqString(L"b.ico"));
    EXPECT_EQ(General()->GetIconEdit()->text(), "b.ico");

    // No icon picked: the edit follows, so that OK does not bring the old name back.
    AnswerModal<CProjectIconsDlg>([](CProjectIconsDlg& icons) {
        icons.GetIconList()->clearSelection();
        icons.accept();
    });
    QTest::mouseClick(General()->GetIconButton(), Qt::LeftButton);
    EXPECT_EQ(mainDialog->GetIconFileName(), zqString());
    EXPECT_EQ(General()->GetIconEdit()->text(), QString());
    // Cancelling the settings does not undo an icon chosen through the icons dialog, and choosing
    // alone does not mark the icon library as changed.
    dialog.reject();
    EXPECT_EQ(mainDialog->GetIconFileName(), zqString());
    EXPECT_FALSE(General()->IsIconLibraryChanged());
}

using MainDialogPropertiesCommand = apptest::AppTest;

TEST_F(MainDialogPropertiesCommand, OpensTheSettingsOnTheDocumentsProject)
{
    ASSERT_TRUE(Start());
    // Clearing the modified flag first means IsModified below shows only what the dialog did:
    // Cancel leaves it clear and OK sets it.
    Doc().SetModifiedFlag(false);
    Frame().UpdateCommandStates();
    QAction* command = Frame().GetCommand(ID_MAIN_DIALOG_PROPERTIES);
    ASSERT_TRUE(command->isEnabled());
    EXPECT_EQ(command->text(), "Main Dialog Properties ...");

    AnswerModal<CMainDialogSettings>([](CMainDialogSettings& dialog) {
        // A new project starts on the first size, "640x480".
        EXPECT_EQ(dialog.GetGeneralPage()->GetSizeList()->currentText(), "640x480");
        dialog.reject();
    });
    command->trigger();
    EXPECT_FALSE(Doc().IsModified());

    AnswerModal<CMainDialogSettings>([](CMainDialogSettings& dialog) {
        dialog.GetGeneralPage()->GetCaptionEdit()->setText(QStringLiteral("Main"));
        dialog.accept();
    });
    command->trigger();
    EXPECT_EQ(Doc().GetProject()->GetMainDialog()->GetCaption(), zqString(L"Main"));
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace
