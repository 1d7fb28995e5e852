/*
 * Tests the project icons dialog against a project whose library holds a.ico and b.ico, prepared
 * by the IconProjectTest base. SetUp installs a fake file picker and a fake prompt and keeps the
 * ones they replace, which TearDown puts back in reverse order. Open binds the dialog to the
 * project and a selected icon, then shows it. The helpers read the list's names and selection and
 * send clicks, double clicks and drops to the list's viewport, where the dialog handles them.
 */
#include "AppTestSupport.h"
#include "IconTestSupport.h"
#include "ui/app/ProjectIconsDlg.h"
#include "ui/controls/UiTestSupport.h"

#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

using icontest::ItemNamed;
using icontest::QPath;

class ProjectIconsDlgTest : public icontest::IconProjectTest {
protected:
    void SetUp() override
    {
        IconProjectTest::SetUp();
        // SetFilePicker returns the picker it replaces, which is kept so TearDown can restore it.
        previousPicker_ = SetFilePicker(&picker);
        previousPrompt_ = SetUserPrompt(&prompt);
    }
    void TearDown() override
    {
        SetUserPrompt(previousPrompt_);
        SetFilePicker(previousPicker_);
    }

    // The default empty name opens the dialog with no icon selected.
    void Open(const wchar_t* selected = L"")
    {
        dialog.SetProject(&project);
        dialog.SetSelectedIcon(zqString(selected));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    QListWidget* List() { return dialog.GetIconList(); }
    QStringList Names()
    {
        QStringList names;
        for (int i = 0; i < List()->count(); ++i)
            names << List()->item(i)->text();
        return names;
    }
    QStringList SelectedNames()
    {
        QStringList names;
        for (QListWidgetItem* item : List()->selectedItems())
            names << item->text();
        return names;
    }
    // A click on the item, or on empty space below the items.
    void Click(const QString& name, bool twice = false)
    {
        QListWidgetItem* item = ItemNamed(List(), name);
        // Without an item, the click lands 5 pixels from the left and 5 above the viewport's
        // bottom, below the two items, on empty space.
        const QPoint at = item ? List()->visualItemRect(item).center() : QPoint(5, List()->viewport()->height() - 5);
        if (twice)
            QTest::mouseDClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        else
            QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The files dragged onto the list, where the dialog takes them.
    void Drop(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QWidget* target = List()->viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // The dialog must accept the drag-enter for URLs; the drop is sent only after that, as in
        // a real drag.
        ASSERT_TRUE(enter.isAccepted());
        // QDropEvent takes a floating-point position, so the same centre point is converted.
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

    apptest::FakeFilePicker picker;
    apptest::FakePrompt prompt;
    CProjectIconsDlg dialog;

private:
    IFilePicker* previousPicker_ = nullptr;
    IUserPrompt* previousPrompt_ = nullptr;
};

TEST_F(ProjectIconsDlgTest, OpensOnTheLibraryWithTheGivenIconSelected)
{
    struct Case {
        const wchar_t* selected;
        QStringList expected;
    };
    // The match is case-sensitive: "B.ico" selects nothing, just like an empty name, while Remove
    // and OK stay enabled in all three cases.
    for (const Case& c : {Case{L"b.ico", {"b.ico"}}, Case{L"B.ico", {}}, Case{L"", {}}}) {
        CProjectIconsDlg other;
        other.SetProject(&project);
        other.SetSelectedIcon(zqString(c.selected));
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        EXPECT_EQ(other.windowTitle(), "Project Icons");
        EXPECT_EQ(other.GetIconList()->count(), 2);
        EXPECT_EQ(other.GetIconList()->item(0)->text(), "a.ico");
        // Each item carries the icon read from its file.
        EXPECT_FALSE(other.GetIconList()->item(0)->icon().isNull());
        QStringList selected;
        for (QListWidgetItem* item : other.GetIconList()->selectedItems())
            selected << item->text();
        EXPECT_EQ(selected, c.expected);
        EXPECT_TRUE(other.GetRemoveButton()->isEnabled());
        EXPECT_TRUE(other.GetOkButton()->isEnabled());
    }
}

TEST_F(ProjectIconsDlgTest, AddIconStartsInTheLastFolderWithoutChangingTheCurrentDirectory)
{
    icontest::WriteIco(Dir() / "first" / "c.ico");
    icontest::WriteIco(Dir() / "second" / "d.ico");
    const auto currentDirectory = std::filesystem::current_path();
    picker.paths = {QPath(Dir() / "first" / "c.ico"), QPath(Dir() / "second" / "d.ico")};
    // Two paths are queued, one for each of the next two adds.
    Open();

    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    EXPECT_TRUE(HasIcon(L"c.ico"));
    EXPECT_EQ(SelectedNames(), QStringList{"c.ico"});
    EXPECT_EQ(std::filesystem::current_path(), currentDirectory);

    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    EXPECT_EQ(SelectedNames(), QStringList{"d.ico"});
    ASSERT_EQ(picker.startFolders.size(), 2u);
    // The first add starts with no folder; the second starts in the folder of the file added
    // before it.
    EXPECT_EQ(picker.startFolders[0], QString());
    EXPECT_EQ(picker.startFolders[1], QPath(Dir() / "first"));
    EXPECT_EQ(picker.filters[0], "Icon Files (*.ico)");
    // The picker is given the folder directly, so the process's working directory never moves.
    EXPECT_EQ(std::filesystem::current_path(), currentDirectory);
    EXPECT_TRUE(dialog.IsLibraryChanged());

    // Cancelled: nothing changes.
    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    // The third add finds no queued path, so the list keeps four names and d.ico stays selected.
    EXPECT_EQ(Names(), QStringList({"a.ico", "b.ico", "c.ico", "d.ico"}));
    EXPECT_EQ(SelectedNames(), QStringList{"d.ico"});
}

TEST_F(ProjectIconsDlgTest, AddingAFileNameAlreadyInTheLibrarySelectsItsItem)
{
    // A different file with the same name as an icon already in the library.
    icontest::WriteIco(Dir() / "elsewhere" / "a.ico", 0xFF00FF00);
    picker.paths = {QPath(Dir() / "elsewhere" / "a.ico")};
    Open(L"b.ico");
    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    EXPECT_EQ(Names(), QStringList({"a.ico", "b.ico"}));
    EXPECT_EQ(SelectedNames(), QStringList{"a.ico"});
    // The existing a.ico item is selected instead of a second one being added, and the library is
    // not marked as changed.
    EXPECT_FALSE(dialog.IsLibraryChanged());
}

TEST_F(ProjectIconsDlgTest, AFileThatIsNoIconAddsNothingAndSaysSo)
{
    std::ofstream(Dir() / "broken.ico") << "not an icon";
    picker.paths = {QPath(Dir() / "broken.ico")};
    Open(L"b.ico");
    QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
    ASSERT_EQ(prompt.messages.size(), 1u);
    // The message names only the file, not its folder.
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("\"broken.ico\" is not an icon file."));
    EXPECT_EQ(Names(), QStringList({"a.ico", "b.ico"}));
    EXPECT_EQ(SelectedNames(), QStringList{"b.ico"});
    // The last folder still moves to the broken file's folder, even though nothing was added.
    EXPECT_EQ(dialog.GetLastFolder(), ToZqString(QPath(Dir())));
}

TEST_F(ProjectIconsDlgTest, RemoveTakesTheIconOutAtOnceAndDisablesRemoveAndOk)
{
    Open(L"a.ico");
    // Remove acts on the project at once, not on OK; with nothing selected afterwards, Remove and
    // OK are disabled.
    QTest::mouseClick(dialog.GetRemoveButton(), Qt::LeftButton);
    EXPECT_FALSE(HasIcon(L"a.ico"));
    EXPECT_EQ(Names(), QStringList{"b.ico"});
    EXPECT_FALSE(dialog.GetRemoveButton()->isEnabled());
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());

    Click("b.ico");
    EXPECT_TRUE(dialog.GetRemoveButton()->isEnabled());
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    // Rejecting the dialog does not bring a.ico back.
    dialog.reject();
    EXPECT_FALSE(HasIcon(L"a.ico"));
    EXPECT_TRUE(dialog.IsLibraryChanged());
}

TEST_F(ProjectIconsDlgTest, OkReturnsTheSelectedItemOrNothing)
{
    Open(L"a.ico");
    Click("b.ico");
    uitest::Grab(dialog, QStringLiteral("project-icons"));
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedIcon(), zqString(L"b.ico"));

    CProjectIconsDlg none;
    none.SetProject(&project);
    none.SetSelectedIcon(zqString(L"a.ico"));
    none.show();
    // With the selection cleared, accept returns an empty name.
    none.GetIconList()->clearSelection();
    none.accept();
    EXPECT_EQ(none.GetSelectedIcon(), zqString());
}

TEST_F(ProjectIconsDlgTest, DoubleClickPicksAndCloses)
{
    Open();
    Click("b.ico");
    // The first click selects b.ico; the double click then accepts with it and closes the dialog.
    Click("b.ico", true);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetSelectedIcon(), zqString(L"b.ico"));

    // On empty space: OK with no icon.
    CProjectIconsDlg other;
    other.SetProject(&project);
    other.SetSelectedIcon(zqString(L"a.ico"));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QWidget* empty = other.GetIconList()->viewport();
    // The click on empty space clears a.ico, and the double click there accepts with no icon.
    QTest::mouseClick(empty, Qt::LeftButton, Qt::NoModifier, QPoint(5, empty->height() - 5));
    QTest::mouseDClick(empty, Qt::LeftButton, Qt::NoModifier, QPoint(5, empty->height() - 5));
    EXPECT_EQ(other.result(), QDialog::Accepted);
    EXPECT_EQ(other.GetSelectedIcon(), zqString());
}

TEST_F(ProjectIconsDlgTest, DroppedIcoFilesAreAddedInAnyCaseWithoutMovingTheSelection)
{
    for (const char* name : {"c.ico", "D.ICO", "e.Ico"})
        icontest::WriteIco(Dir() / "drop" / name);
    std::ofstream(Dir() / "drop" / "notes.txt") << "text";
    Open(L"a.ico");

    QStringList paths;
    // The text file sits third among the paths, to show that a file which is not an icon is
    // skipped without stopping the rest.
    for (const char* name : {"c.ico", "D.ICO", "notes.txt", "e.Ico"})
        paths << QPath(Dir() / "drop" / name);
    Drop(paths);

    // Extensions match in any case, names keep their own case, and the order of the drop is kept.
    EXPECT_EQ(Names(), QStringList({"a.ico", "b.ico", "c.ico", "D.ICO", "e.Ico"}));
    EXPECT_TRUE(HasIcon(L"D.ICO"));
    EXPECT_FALSE(HasIcon(L"notes.txt"));
    EXPECT_EQ(SelectedNames(), QStringList{"a.ico"});

    // Dropping the same files again shows no icon twice.
    Drop(paths);
    // The second drop adds nothing, so the list still has five items.
    EXPECT_EQ(List()->count(), 5);
}

}  // namespace
