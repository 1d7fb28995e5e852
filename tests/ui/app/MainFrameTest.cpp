/*
 * Tests the application's main window as it starts: the startup folder and its "tmp" scratch
 * folder, window title, menus, accelerators, toolbar, status prompts, view toggles, the Item ID
 * command, pane switching, a screen grab of the sample project, and the save prompt on closing.
 * Each test first calls Start, optionally with a project path, and then looks at the window
 * through Frame() and at the document through Doc(). Commands are found by their id through
 * GetCommand and fired through Trigger. The prompt object stands in for message boxes: each one
 * shown is recorded and answered in turn from its answers list.
 */
#include "AppTestSupport.h"
#include "model/XmlProject.h"
#include "ui/app/ProjectItemView.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/controls/FlatSplitterWnd.h"
#include "ui/controls/UiTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <filesystem>

namespace {

using apptest::AppTest;

// The visible entries of a menu; "-" for a separator.
QStringList MenuEntries(const QMenu* menu)
{
    // Hidden actions are skipped, so only what a user would see is compared.
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}

QStringList TreeLabels(const QTreeWidget& tree)
{
    QStringList labels;
    // QTreeWidgetItemIterator takes a non-const tree, so the const reference is cast; the items
    // are only read.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        labels << (*it)->text(0);
    return labels;
}

using MainFrameTest = AppTest;

TEST_F(MainFrameTest, StartsOnANewProjectInTheCurrentDirectory)
{
    ASSERT_TRUE(Start());
    const auto current = std::filesystem::current_path();
    // The startup directory is the process's current directory, and Start creates a "tmp" folder
    // inside it.
    EXPECT_EQ(GetStartupDirectory().ToUtf8(), current.string());
    EXPECT_TRUE(std::filesystem::is_directory(current / "tmp"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("CfgProject - Pellacor"));
    EXPECT_EQ(TreeLabels(*Frame().GetTreeView()), QStringList{QStringLiteral("Root As Class")});
    EXPECT_EQ(Doc().GetSelectedElementId().str(), std::wstring(L"Class_0"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    // The tree view is the splitter's first pane, at 200 pixels wide.
    EXPECT_EQ(Frame().GetSplitter()->sizes().value(0), 200);
    EXPECT_EQ(Frame().GetSplitter()->widget(0), Frame().GetTreeView());
}

TEST_F(MainFrameTest, ASecondStartFindsTheScratchFolderAndGoesOn)
{
    // The scratch folder already exists here, so Start has to accept it rather than fail trying to
    // create it.
    std::filesystem::create_directory(Dir() / "tmp");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(std::filesystem::is_directory(Dir() / "tmp"));
}

TEST_F(MainFrameTest, MenusInOrder)
{
    ASSERT_TRUE(Start());
    QStringList titles;
    for (const QAction* action : Frame().menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&View", "&Structure", "Code Generation", "&?"}));
    EXPECT_EQ(MenuEntries(Frame().GetMenu(0)), (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S",
                                                            "Save &As ...", "-", "Last file", "-", "E&xit"}));
    EXPECT_EQ(MenuEntries(Frame().GetMenu(1)), (QStringList{"&Toolbar", "&Status bar", "Item &ID"}));
    EXPECT_EQ(MenuEntries(Frame().GetMenu(2)),
              (QStringList{"Append Class Element", "Append Member Element", "-", "Remove Element"}));
    EXPECT_EQ(MenuEntries(Frame().GetMenu(3)),
              (QStringList{"GO!", "-", "Main Dialog Properties ...", "Options ..."}));
    EXPECT_EQ(MenuEntries(Frame().GetMenu(4)), (QStringList{"&About Pellacor..."}));
    // With no recent file, the first recent-file command is disabled.
    EXPECT_FALSE(Frame().GetCommand(ID_FILE_MRU_FILE1)->isEnabled());
}

TEST_F(MainFrameTest, AcceleratorsOfTheCommands)
{
    ASSERT_TRUE(Start());
    const struct {
        int id;
        QList<QKeySequence> keys;
    } cases[] = {
        {ID_FILE_NEW, {QKeySequence("Ctrl+N")}},
        {ID_FILE_OPEN, {QKeySequence("Ctrl+O")}},
        {ID_FILE_SAVE, {QKeySequence("Ctrl+S")}},
        {ID_FILE_PRINT, {QKeySequence("Ctrl+P")}},
        {ID_EDIT_CUT, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {ID_EDIT_COPY, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {ID_EDIT_PASTE, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {ID_NEXT_PANE, {QKeySequence("F6")}},
        {ID_PREV_PANE, {QKeySequence("Shift+F6")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Frame().GetCommand(c.id)->shortcuts(), c.keys) << c.id;
}

TEST_F(MainFrameTest, ToolbarButtonsPromptsAndStates)
{
    ASSERT_TRUE(Start());
    QStringList buttons;
    // Separators show as "-" and buttons by their object names, so the order of every button and
    // gap is checked at once.
    for (const QAction* action : Frame().GetToolBar()->actions())
        buttons << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(buttons, (QStringList{"cmd57600", "cmd57601", "cmd57603", "-", "cmd57635", "cmd57634", "cmd57637",
                                    "-", "cmd57607", "-", "cmd59409", "cmd59408", "cmd59410", "cmd59411", "-",
                                    "cmd57664"}));
    EXPECT_EQ(Frame().GetToolBar()->iconSize(), QSize(16, 15));
    const struct {
        int id;
        const char* status;
        const char* tip;
    } prompts[] = {
        {ID_FILE_NEW, "Crea un nuovo documento", "Nuovo"},
        {ID_FILE_SAVE_AS, "Salva il documento attivo con un nuovo nome", "Salva con nome"},
        {ID_EDIT_PASTE, "Inserisce il contenuto degli Appunti", "Incolla"},
        {ID_VIEW_SMALLICON, "Visualizza gli elementi con icone piccole.", " Icone Piccole"},
        {ID_VIEW_DETAILS, "Visualizza informazioni su ogni elemento nella finestra.", "Dettagli"},
        {ID_APP_EXIT, "Esce dall'applicazione e chiede di salvare i documenti", "Esci"},
    };
    for (const auto& p : prompts) {
        EXPECT_EQ(Frame().GetCommand(p.id)->statusTip(), QString::fromUtf8(p.status)) << p.id;
        EXPECT_EQ(Frame().GetCommand(p.id)->toolTip(), QString::fromUtf8(p.tip)) << p.id;
    }
    // A command with no prompt of its own has an empty status tip.
    EXPECT_EQ(Frame().GetCommand(ID_GENERATE)->statusTip(), QString());

    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_FALSE(Frame().GetCommand(id)->isEnabled()) << id;
    for (int id : {ID_GENERATE, ID_OPTIONS, ID_MAIN_DIALOG_PROPERTIES, ID_FILE_PRINT, ID_VIEW_LARGEICON,
                   ID_VIEW_SMALLICON, ID_VIEW_LIST, ID_VIEW_DETAILS})
        EXPECT_TRUE(Frame().GetCommand(id)->isEnabled()) << id;
    // The view-style buttons choose nothing: large icons stays the marked one.
    Trigger(ID_VIEW_LIST);
    Trigger(ID_VIEW_LARGEICON);
    EXPECT_TRUE(Frame().GetCommand(ID_VIEW_LARGEICON)->isChecked());
    EXPECT_FALSE(Frame().GetCommand(ID_VIEW_LIST)->isChecked());
}

TEST_F(MainFrameTest, StatusBarIdleTextAndIndicators)
{
    ASSERT_TRUE(Start());
    QStringList texts;
    for (const QLabel* label : Frame().statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        texts << label->text();
    // The direct child labels come in order: the idle text, then three indicators.
    EXPECT_EQ(texts, (QStringList{"Pronto", "MA", "NUM", "BS"}));
    // A command's prompt stands in for the idle text while it is pointed at.
    Frame().GetCommand(ID_FILE_OPEN)->showStatusText(&Frame());
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("Apre un documento esistente"));
    Frame().GetCommand(ID_GENERATE)->showStatusText(&Frame());
    // Pointing at a command without a prompt shows an empty message rather than leaving the
    // previous prompt up.
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QString());
}

TEST_F(MainFrameTest, ToolbarAndStatusBarCommandsHideAndShow)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().GetCommand(ID_VIEW_TOOLBAR)->isChecked());
    // Each trigger flips both the bar's visibility and the command's check mark.
    Trigger(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Frame().GetToolBar()->isHidden());
    EXPECT_FALSE(Frame().GetCommand(ID_VIEW_TOOLBAR)->isChecked());
    Trigger(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(Frame().statusBar()->isHidden());
    Trigger(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Frame().GetToolBar()->isHidden());
}

TEST_F(MainFrameTest, ItemIdTogglesTheIdsAndTheCheckMark)
{
    ASSERT_TRUE(Start({SamplePath()}));
    CProjectTreeView& tree = *Frame().GetTreeView();
    const QStringList plain = TreeLabels(tree);
    ASSERT_GT(plain.size(), 3);
    EXPECT_EQ(plain.front(), QStringLiteral("Root As Class"));

    Trigger(ID_ITEM_ID);
    EXPECT_TRUE(Frame().GetCommand(ID_ITEM_ID)->isChecked());
    EXPECT_TRUE(tree.GetShowIds());
    const QStringList withIds = TreeLabels(tree);
    ASSERT_EQ(withIds.size(), plain.size());
    const QString rootId = QString::fromStdWString(Doc().GetProject()->GetRootClass()->GetId().str());
    // With ids on, the root label gains its element id in square brackets; the loop below checks
    // that every label keeps its text and gains a " [" suffix, with no item added or lost.
    EXPECT_EQ(withIds.front(), QStringLiteral("Root As Class [%1]").arg(rootId));
    for (int i = 0; i < plain.size(); ++i)
        EXPECT_TRUE(withIds[i].startsWith(plain[i] + QStringLiteral(" ["))) << withIds[i].toStdString();

    Trigger(ID_ITEM_ID);
    EXPECT_FALSE(Frame().GetCommand(ID_ITEM_ID)->isChecked());
    // Turning ids off again restores exactly the labels seen before.
    EXPECT_EQ(TreeLabels(tree), plain);
}

TEST_F(MainFrameTest, NextPaneMovesTheFocus)
{
    ASSERT_TRUE(Start());
    // The window has to be active, or setFocus and the pane commands have no effect on hasFocus.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    Frame().GetTreeView()->setFocus();
    Trigger(ID_NEXT_PANE);
    EXPECT_TRUE(Frame().GetItemView()->hasFocus());
    Trigger(ID_PREV_PANE);
    EXPECT_TRUE(Frame().GetTreeView()->hasFocus());
}

TEST_F(MainFrameTest, GrabOnTheExampleProject)
{
    ASSERT_TRUE(Start({SamplePath()}));
    Frame().resize(900, 560);
    Frame().GetTreeView()->expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    const QImage grab = uitest::Grab(Frame(), QStringLiteral("main-window-sample"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Sample.xml - Pellacor"));
    EXPECT_EQ(Frame().GetSplitter()->sizes().value(0), 200);
    // The right pane stands on the theme colour below its title strip.
    const QPoint inEditor = Frame().GetItemView()->mapTo(&Frame(), QPoint(40, 120));
    EXPECT_EQ(grab.pixelColor(inEditor), uitest::Rgb(212, 225, 238));
}

TEST_F(MainFrameTest, ClosingAModifiedProjectAsksFirst)
{
    ASSERT_TRUE(Start());
    Doc().SetModifiedFlag();
    // Answers are used in order: Cancel makes close() fail and keep the window, and exactly one
    // "Save changes" prompt with Yes, No and Cancel is shown; No then lets the window close
    // without saving.
    prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Save changes to CfgProject?"));
    EXPECT_EQ(prompt.messages[0].buttons, PromptButtons::YesNoCancel);
    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(Frame().close());
}

}  // namespace
