/*
 * Drives the project settings sheet through its controls and checks what reaches the project
 * settings and the document's modified flag. The fixture opens a fresh sheet in SetUp on the
 * document of a started app, with a fake folder picker installed. A test may call OpenSheet again
 * after changing settings directly, so that the pages load the new values. Controls are found by
 * the object name "ctl" plus a number. Type and Click first make their page active and then act
 * through QTest. EditEveryPage and ExpectEveryEditStored form a pair: the first types or clicks
 * the values that the second expects in the settings.
 */
#include "AppTestSupport.h"
#include "model/FileUtils.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "ui/app/ProjectSettingsSheet.h"
#include "ui/app/TargetSettingsPages.h"
#include "ui/controls/UiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <deque>
#include <memory>

namespace {

using apptest::AppTest;

// Hands out the queued folders (empty: cancelled) and records what it was asked.
class FakeFolderPicker : public IFolderPicker {
public:
    // Records every request, even a cancelled one, so tests can check how many times the picker
    // opened and with which title and start folder. Queued folders are handed out first in, first
    // out; once the queue is empty, each call returns an empty string.
    QString BrowseForFolder(QWidget*, const QString& title, const QString& start) override
    {
        titles.push_back(title);
        starts.push_back(start);
        if (folders.empty())
            return QString();
        const QString folder = folders.front();
        folders.pop_front();
        return folder;
    }
    // Filled by the test before the clicks; each click that opens the picker takes one entry.
    std::deque<QString> folders;
    std::vector<QString> titles;
    std::vector<QString> starts;
};

// Looks a control up by the object name "ctl" followed by its number, so 1009 finds "ctl1009". A
// missing control is reported as a non-fatal failure naming the id, and the null result is
// returned.
template <typename Control>
Control* Ctl(QWidget* page, int id)
{
    auto* control = page->findChild<Control*>(QStringLiteral("ctl%1").arg(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

class ProjectSettingsSheetTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The fake goes in before the sheet opens, and the previous picker is kept so TearDown can
        // put it back.
        previousFolderPicker_ = SetFolderPicker(&folderPicker);
        ASSERT_TRUE(Start());
        // Cleared after start-up so each test can tell whether the sheet itself marked the
        // document modified.
        Doc().SetModifiedFlag(false);
        OpenSheet();
    }
    void TearDown() override
    {
        // The sheet is destroyed before the picker and the dialog hook are reset.
        sheet_.reset();
        SetFolderPicker(previousFolderPicker_);
        FolderBrowser::SetDialogHook(nullptr);
        AppTest::TearDown();
    }

    void OpenSheet()
    {
        // Replaces any earlier sheet. The new one reads the settings as they are now, which is how
        // tests that set values directly get them onto the pages.
        sheet_ = CreateProjectSettingsSheet(Doc(), &Frame());
        sheet_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet_.get()));
    }
    CProjectSettingsSheet& Sheet() { return *sheet_; }
    // Index 0 is the C++ page, 1 the ATL page and 2 the C# page, the order in which the tree lists
    // them.
    CSettingsPage* Page(int index) { return Sheet().GetPages().at(static_cast<size_t>(index)); }
    CSettingsPage* CppPage() { return Page(0); }
    CSettingsPage* AtlPage() { return Page(1); }
    CSettingsPage* CSharpPage() { return Page(2); }

    CXmlProjectSettings* Settings() { return Doc().GetProject()->GetProjectSettings(); }
    CXmlProjectSettings_Cpp* Cpp() { return Settings()->GetProjectSettings_Cpp(); }
    CXmlProjectSettings_Atl* Atl() { return Settings()->GetProjectSettings_Atl(); }
    CXmlProjectSettings_CSharp* CSharp() { return Settings()->GetProjectSettings_CSharp(); }

    // The user replaces the text of an edit or clicks a button, on the page shown.
    void Type(CSettingsPage* page, int id, const QString& text)
    {
        Sheet().SetActivePage(page);
        auto* edit = Ctl<QLineEdit>(page, id);
        // Selecting all first makes the typed text replace what the edit held instead of being
        // added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Click(CSettingsPage* page, int id)
    {
        Sheet().SetActivePage(page);
        QTest::mouseClick(Ctl<QAbstractButton>(page, id), Qt::LeftButton);
    }

    // Changes every field the three pages show.
    void EditEveryPage()
    {
        // Each value typed here is one that ExpectEveryEditStored looks for, such as "2000" for
        // the C++ resources offset. The clicked boxes start cleared in a new project, so after one
        // click each they read as set.
        Click(CppPage(), 1009);
        Click(CppPage(), 1006);
        Click(CppPage(), 1004);
        Click(CppPage(), 1005);
        Type(CppPage(), 1003, QStringLiteral("Cfg"));
        Type(CppPage(), 1002, QStringLiteral("C:\\Gen\\Cpp"));
        Type(CppPage(), 1013, QStringLiteral("cfg"));
        Type(CppPage(), 1010, QStringLiteral("C:\\Bin"));
        Type(CppPage(), 1012, QStringLiteral("2000"));
        Click(AtlPage(), 1009);
        Type(AtlPage(), 1013, QStringLiteral("CfgLib"));
        Type(AtlPage(), 1015, QStringLiteral("atl"));
        Type(AtlPage(), 1168, QStringLiteral("C:\\Reg"));
        Click(CSharpPage(), 1009);
        Type(CSharpPage(), 1003, QStringLiteral("Cs"));
        Type(CSharpPage(), 1002, QStringLiteral("C:\\Gen\\Cs"));
    }
    void ExpectEveryEditStored()
    {
        // Read back from the model, not from the controls, so each check proves that the value was
        // stored.
        EXPECT_TRUE(Cpp()->GetEnabled());
        EXPECT_TRUE(Cpp()->GetGenerateGui());
        EXPECT_TRUE(Cpp()->GetGenerateTestProject());
        EXPECT_TRUE(Cpp()->GetDeleteExistingFiles());
        EXPECT_EQ(Cpp()->GetClassPrefix(), zqString(L"Cfg"));
        EXPECT_EQ(Cpp()->GetGenerationPath(), zqString(L"C:\\Gen\\Cpp"));
        EXPECT_EQ(Cpp()->GetDllFileNamePrefix(), zqString(L"cfg"));
        EXPECT_EQ(Cpp()->GetPostBuildPath(), zqString(L"C:\\Bin"));
        EXPECT_EQ(Cpp()->GetResourcesOffset(), 2000);
        EXPECT_TRUE(Atl()->GetEnabled());
        EXPECT_EQ(Atl()->GetTypeLibraryName(), zqString(L"CfgLib"));
        EXPECT_EQ(Atl()->GetDllFileNamePrefix(), zqString(L"atl"));
        EXPECT_EQ(Atl()->GetPostBuildPath(), zqString(L"C:\\Reg"));
        EXPECT_TRUE(CSharp()->GetEnabled());
        EXPECT_EQ(CSharp()->GetClassPrefix(), zqString(L"Cs"));
        EXPECT_EQ(CSharp()->GetGenerationPath(), zqString(L"C:\\Gen\\Cs"));
    }

    // Public so tests can queue folders and read back what the sheet asked for.
    FakeFolderPicker folderPicker;

private:
    IFolderPicker* previousFolderPicker_ = nullptr;
    std::unique_ptr<CProjectSettingsSheet> sheet_;
};

TEST_F(ProjectSettingsSheetTest, TreeOfPagesOpensOnTheCppPage)
{
    EXPECT_EQ(Sheet().windowTitle(), QStringLiteral("Project Settings"));
    QTreeWidget* tree = Sheet().GetTree();
    // At least the width it is given; wide enough to show every label whole.
    EXPECT_GE(tree->width(), 200);
    EXPECT_GE(tree->viewport()->width(), uitest::FirstColumnHint(*tree));
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* node = tree->topLevelItem(0);
    EXPECT_EQ(node->text(0), QStringLiteral("Project Settings"));
    ASSERT_EQ(node->childCount(), 3);
    EXPECT_EQ(node->child(0)->text(0), QStringLiteral("Visual C++ 6.0 Generation"));
    EXPECT_EQ(node->child(1)->text(0), QStringLiteral("ATL Generation"));
    EXPECT_EQ(node->child(2)->text(0), QStringLiteral("C# Generation"));
    EXPECT_TRUE(node->isExpanded());
    EXPECT_EQ(Sheet().GetActivePage(), Sheet().GetPages()[0]);
    EXPECT_EQ(Sheet().GetPageCaption()->text(), QStringLiteral("Visual C++ 6.0 Generation"));
    EXPECT_EQ(Ctl<QCheckBox>(CppPage(), 1009)->text(), QStringLiteral("Enable C++ code generation"));
    EXPECT_EQ(Ctl<QCheckBox>(AtlPage(), 1009)->text(), QStringLiteral("Enable ATL code generation"));
    EXPECT_EQ(Ctl<QCheckBox>(CSharpPage(), 1009)->text(), QStringLiteral("Enable C# code generation"));
    EXPECT_EQ(Ctl<QLabel>(AtlPage(), 1079)->text(),
              QStringLiteral("After build, copy and register dll into the following path:"));
    EXPECT_EQ(Ctl<QPushButton>(AtlPage(), 1014)->text(), QStringLiteral("Reset Guids"));
    // On the ATL page the focus chain goes from the edit numbered 1015 to the one numbered 1013.
    EXPECT_EQ(Ctl<QLineEdit>(AtlPage(), 1015)->nextInFocusChain(), Ctl<QLineEdit>(AtlPage(), 1013));
    EXPECT_EQ(Sheet().GetButtons()->button(QDialogButtonBox::Help), nullptr);
    // Nothing has been edited yet, so Apply starts disabled.
    EXPECT_FALSE(Sheet().GetApplyButton()->isEnabled());
    uitest::Grab(Sheet(), QStringLiteral("project-settings-cpp"));

    // Choosing the parent node shows no page, only the empty page with a hint to pick a child.
    tree->setCurrentItem(node);
    EXPECT_EQ(Sheet().GetActivePage(), nullptr);
    EXPECT_TRUE(Sheet().GetEmptyPage()->isVisible());
    EXPECT_EQ(Sheet().GetEmptyPage()->text(), QStringLiteral("Please select a child item of 'Project Settings'."));
    tree->setCurrentItem(node->child(2));
    EXPECT_EQ(Sheet().GetActivePage(), Sheet().GetPages()[2]);

    // A second opening starts on the C++ page again.
    OpenSheet();
    EXPECT_EQ(Sheet().GetActivePage(), Sheet().GetPages()[0]);
}

TEST_F(ProjectSettingsSheetTest, OkStoresEveryPage)
{
    EditEveryPage();
    // Edits alone change only the pages; the document stays unmodified until OK stores them.
    EXPECT_FALSE(Doc().IsModified());
    Sheet().GetButtons()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(Sheet().result(), QDialog::Accepted);
    ExpectEveryEditStored();
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ProjectSettingsSheetTest, ApplyStoresAndCancelKeepsWhatWasApplied)
{
    EditEveryPage();
    ASSERT_TRUE(Sheet().GetApplyButton()->isEnabled());
    Sheet().GetApplyButton()->click();
    ExpectEveryEditStored();
    EXPECT_TRUE(Doc().IsModified());
    // Applying clears the pending changes, so Apply stays disabled until the next edit.
    EXPECT_FALSE(Sheet().GetApplyButton()->isEnabled());

    Type(CppPage(), 1003, QStringLiteral("Other"));
    EXPECT_TRUE(Sheet().GetApplyButton()->isEnabled());
    Sheet().GetButtons()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(Sheet().result(), QDialog::Rejected);
    // Cancel discards "Other" but does not undo the earlier apply, so "Cfg" remains.
    EXPECT_EQ(Cpp()->GetClassPrefix(), zqString(L"Cfg"));
}

TEST_F(ProjectSettingsSheetTest, CancelStoresNothing)
{
    const zqString typeLibraryName = Atl()->GetTypeLibraryName();
    EditEveryPage();
    Sheet().reject();
    // The values of a new project are back: C++ disabled, no class prefix and a resources offset
    // of 10000. The ATL name is compared with what it was before the edits.
    EXPECT_FALSE(Cpp()->GetEnabled());
    EXPECT_TRUE(Cpp()->GetClassPrefix().IsEmpty());
    EXPECT_EQ(Cpp()->GetResourcesOffset(), 10000);
    EXPECT_EQ(Atl()->GetTypeLibraryName(), typeLibraryName);
    EXPECT_FALSE(CSharp()->GetEnabled());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(ProjectSettingsSheetTest, OkWithoutChangesLeavesTheDocumentUnmodified)
{
    // Changed straight in the model and then the flag is cleared, so the sheet opens on values
    // that are not the defaults.
    Cpp()->SetGenerationPath(L"C:\\Out");
    Cpp()->SetResourcesOffset(123);
    Atl()->SetTypeLibraryName(L"Lib");
    Doc().SetModifiedFlag(false);
    OpenSheet();
    Sheet().accept();
    // Accepting with nothing edited stores no change, so the flag stays cleared and the values set
    // above survive.
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Cpp()->GetGenerationPath(), zqString(L"C:\\Out"));
    EXPECT_EQ(Cpp()->GetResourcesOffset(), 123);
}

TEST_F(ProjectSettingsSheetTest, EnablingFollowsTheTargetAndGenerateGui)
{
    // enabled and gui are the model flags that are set; targetControls is the expected enabled
    // state of the target's controls, and offset that of controls 1080 and 1012.
    struct Case {
        bool enabled;
        bool gui;
        bool targetControls;
        bool offset;
    };
    // Target controls follow the enable flag alone. The offset controls need both flags, so only
    // the last case, {true, true}, turns them on.
    const Case cases[] = {{false, false, false, false}, {false, true, false, false},
                          {true, false, true, false},   {true, true, true, true}};
    // The C++ and ATL controls switched by the enable flag; the C# page has its own shorter list
    // below.
    const int targetIds[] = {1078, 1003, 1077, 1002, 1008, 1081, 1013, 1079, 1010, 1011, 1004, 1006, 1005, 1007};
    const int atlTargetIds[] = {1082, 1015, 1081, 1013, 1168, 1011, 1008, 1007};
    for (const Case& c : cases) {
        Cpp()->SetEnabled(c.enabled);
        Cpp()->SetGenerateGui(c.gui);
        Atl()->SetEnabled(c.enabled);
        Atl()->SetGenerateGui(c.gui);
        CSharp()->SetEnabled(c.enabled);
        // Reopened each round so the pages read the flags just set.
        OpenSheet();
        for (int id : targetIds)
            EXPECT_EQ(Ctl<QWidget>(CppPage(), id)->isEnabled(), c.targetControls) << id << " " << c.enabled;
        for (int id : atlTargetIds)
            EXPECT_EQ(Ctl<QWidget>(AtlPage(), id)->isEnabled(), c.targetControls) << id << " " << c.enabled;
        for (QWidget* page : {CppPage(), AtlPage()}) {
            EXPECT_EQ(Ctl<QWidget>(page, 1080)->isEnabled(), c.offset);
            EXPECT_EQ(Ctl<QWidget>(page, 1012)->isEnabled(), c.offset);
            // The enable box and the folder layout text stay usable in every case.
            EXPECT_TRUE(Ctl<QWidget>(page, 1009)->isEnabled());
            EXPECT_TRUE(Ctl<QWidget>(page, 1086)->isEnabled());
        }
        // Reset Guids stays enabled even with ATL generation off.
        EXPECT_TRUE(Ctl<QWidget>(AtlPage(), 1014)->isEnabled());
        for (int id : {1078, 1003, 1077, 1002, 1008})
            EXPECT_EQ(Ctl<QWidget>(CSharpPage(), id)->isEnabled(), c.enabled) << id;
    }

    // Clicking the boxes switches the same controls and marks the page.
    Click(CppPage(), 1009);
    // The loop ended on the last case, with both flags set, so this click clears enable and
    // disables the prefix edit.
    EXPECT_FALSE(Ctl<QWidget>(CppPage(), 1003)->isEnabled());
    EXPECT_TRUE(Sheet().GetPages()[0]->IsModified());
    Click(CppPage(), 1009);
    // Enable is set again. Clearing generate GUI then leaves the target controls on and turns the
    // offset edit off.
    Click(CppPage(), 1006);
    EXPECT_TRUE(Ctl<QWidget>(CppPage(), 1003)->isEnabled());
    EXPECT_FALSE(Ctl<QWidget>(CppPage(), 1012)->isEnabled());
}

TEST_F(ProjectSettingsSheetTest, ClearedGuiKeepsTheOffsetAndAnEmptyOffsetStoresZero)
{
    Cpp()->SetEnabled(true);
    Cpp()->SetGenerateGui(true);
    Atl()->SetEnabled(true);
    Atl()->SetGenerateGui(true);
    OpenSheet();
    // An offset typed before generate GUI is cleared must survive, even though its edit is then
    // disabled.
    Type(CppPage(), 1012, QStringLiteral("4321"));
    Click(CppPage(), 1006);
    EXPECT_FALSE(Ctl<QLineEdit>(CppPage(), 1012)->isEnabled());
    // Emptied; only digits can be typed.
    Sheet().SetActivePage(AtlPage());
    auto* atlOffset = Ctl<QLineEdit>(AtlPage(), 1012);
    atlOffset->selectAll();
    QTest::keyClick(atlOffset, Qt::Key_Backspace);
    QTest::keyClicks(atlOffset, QStringLiteral("-x"));
    EXPECT_EQ(atlOffset->text(), QString());
    // The ATL offset edit is empty, so 0 is stored for it on accept.
    Sheet().accept();
    EXPECT_FALSE(Cpp()->GetGenerateGui());
    EXPECT_EQ(Cpp()->GetResourcesOffset(), 4321);
    EXPECT_EQ(Atl()->GetResourcesOffset(), 0);
}

TEST_F(ProjectSettingsSheetTest, FolderLayoutText)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* text;
    };
    // The path goes into each line as plain text. An empty path leaves each line starting at the
    // backslash, and "%s 100%" comes out unchanged, so it is not treated as a format string.
    const Case cases[] = {
        {L"C:\\Out",
         L"Source files folder: C:\\Out\\src\r\nHeader files folder: C:\\Out\\include\r\n"
         L"Lib/dll files folder: C:\\Out\\lib\r\nConfiguration Dll project folder: C:\\Out\\project"},
        {L"", L"Source files folder: \\src\r\nHeader files folder: \\include\r\nLib/dll files folder: \\lib\r\n"
              L"Configuration Dll project folder: \\project"},
        {L"%s 100%", L"Source files folder: %s 100%\\src\r\nHeader files folder: %s 100%\\include\r\n"
                     L"Lib/dll files folder: %s 100%\\lib\r\nConfiguration Dll project folder: %s 100%\\project"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFolderLayoutText(c.path), zqString(c.text)) << QString::fromWCharArray(c.path).toStdString();

    Atl()->SetGenerationPath(L"D:\\Atl");
    OpenSheet();
    auto* layout = Ctl<QPlainTextEdit>(AtlPage(), 1086);
    EXPECT_TRUE(layout->isReadOnly());
    // The control shows the same lines with "\n" breaks, where GetFolderLayoutText returns "\r\n".
    EXPECT_EQ(layout->toPlainText(), QStringLiteral("Source files folder: D:\\Atl\\src\nHeader files folder: "
                                                    "D:\\Atl\\include\nLib/dll files folder: D:\\Atl\\lib\n"
                                                    "Configuration Dll project folder: D:\\Atl\\project"));
    // Typing a path by hand leaves the text as it was.
    const QString before = layout->toPlainText();
    Type(AtlPage(), 1002, QStringLiteral("E:\\Typed"));
    EXPECT_EQ(layout->toPlainText(), before);
}

TEST_F(ProjectSettingsSheetTest, ChosenFoldersLandInTheSettings)
{
    Cpp()->SetEnabled(true);
    CSharp()->SetEnabled(true);
    OpenSheet();
    // Taken in order by the three clicks below: C++ generation path, C++ post-build path, C#
    // generation path.
    folderPicker.folders = {QStringLiteral("/work/out"), QStringLiteral("/work/bin"), QStringLiteral("/work/cs")};
    Click(CppPage(), 1008);
    Click(CppPage(), 1011);
    Click(CSharpPage(), 1008);
    // Exactly three requests: each button opened the picker once.
    ASSERT_EQ(folderPicker.titles.size(), 3u);
    EXPECT_EQ(folderPicker.titles[0], QStringLiteral("Select generation path:"));
    EXPECT_EQ(folderPicker.titles[1], QStringLiteral("Select post build dll destination path:"));
    // The first request starts in the process's current working folder.
    EXPECT_EQ(folderPicker.starts[0], QString::fromStdString(std::filesystem::current_path().string()));
    EXPECT_EQ(Ctl<QLineEdit>(CppPage(), 1002)->text(), QStringLiteral("/work/out"));
    EXPECT_EQ(Ctl<QLineEdit>(CppPage(), 1010)->text(), QStringLiteral("/work/bin"));
    // The layout text follows a picked folder and joins it to each subfolder with a backslash,
    // even after a forward-slash path.
    EXPECT_TRUE(Ctl<QPlainTextEdit>(CppPage(), 1086)->toPlainText().startsWith(
        QStringLiteral("Source files folder: /work/out\\src\n")));
    // A folder choice does not mark the page.
    EXPECT_FALSE(Sheet().GetApplyButton()->isEnabled());
    Sheet().SetActivePage(CppPage());
    uitest::Grab(Sheet(), QStringLiteral("project-settings-cpp-enabled"));

    // Cancelling the picker changes nothing.
    Click(CppPage(), 1008);
    EXPECT_EQ(Ctl<QLineEdit>(CppPage(), 1002)->text(), QStringLiteral("/work/out"));

    // The picked folders are stored on accept and mark the document modified, even though Apply
    // never became enabled.
    Sheet().accept();
    EXPECT_EQ(Cpp()->GetGenerationPath(), zqString(L"/work/out"));
    EXPECT_EQ(Cpp()->GetPostBuildPath(), zqString(L"/work/bin"));
    EXPECT_EQ(CSharp()->GetGenerationPath(), zqString(L"/work/cs"));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ProjectSettingsSheetTest, ResetGuidsEmptiesEveryGuidAtOnce)
{
    CXmlClassInfo* root = Doc().GetProject()->GetRootClass();
    // AppendNewElement returns the base type; the cast checks that a class came back.
    auto* nested = dynamic_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
    ASSERT_NE(nested, nullptr);
    auto* deeper = dynamic_cast<CXmlClassInfo*>(nested->AppendNewElement(enDataType_Class));
    ASSERT_NE(deeper, nullptr);
    // Three levels deep, so the reset has to reach nested classes and not only the root.
    for (CXmlClassInfo* info : {root, nested, deeper}) {
        info->SetAtlClassGuid(L"{A}");
        info->SetAtlInterfaceGuid(L"{B}");
        info->GetCardinality()->SetArrayClassGuid(L"{C}");
        info->GetCardinality()->SetArrayInterfaceGuid(L"{D}");
        info->GetCardinality()->SetMapClassGuid(L"{E}");
        info->GetCardinality()->SetMapInterfaceGuid(L"{F}");
    }
    Atl()->SetTypeLibraryGuid(L"{G}");
    Atl()->SetMainDialogClassGuid(L"{H}");
    Atl()->SetMainDialogInterfaceGuid(L"{I}");
    OpenSheet();
    // An edit left unapplied, to show below that the reset does not go through the page's pending
    // changes.
    Type(CppPage(), 1003, QStringLiteral("Discarded"));

    // The reset writes to the document at once. Every GUID below is already empty before OK or
    // Cancel, the ATL page stays unmodified and the document is marked.
    Click(AtlPage(), 1014);
    for (CXmlClassInfo* info : {root, nested, deeper}) {
        EXPECT_TRUE(info->GetAtlClassGuid().IsEmpty());
        EXPECT_TRUE(info->GetAtlInterfaceGuid().IsEmpty());
        EXPECT_TRUE(info->GetCardinality()->GetArrayClassGuid().IsEmpty());
        EXPECT_TRUE(info->GetCardinality()->GetArrayInterfaceGuid().IsEmpty());
        EXPECT_TRUE(info->GetCardinality()->GetMapClassGuid().IsEmpty());
        EXPECT_TRUE(info->GetCardinality()->GetMapInterfaceGuid().IsEmpty());
    }
    EXPECT_TRUE(Atl()->GetTypeLibraryGuid().IsEmpty());
    EXPECT_TRUE(Atl()->GetMainDialogClassGuid().IsEmpty());
    EXPECT_TRUE(Atl()->GetMainDialogInterfaceGuid().IsEmpty());
    EXPECT_FALSE(Sheet().GetPages()[1]->IsModified());
    EXPECT_TRUE(Doc().IsModified());

    // Cancel keeps the reset and discards the rest.
    Sheet().reject();
    EXPECT_TRUE(root->GetAtlClassGuid().IsEmpty());
    EXPECT_TRUE(Cpp()->GetClassPrefix().IsEmpty());

    // Nothing left to reset: the document stays unmodified.
    Doc().SetModifiedFlag(false);
    OpenSheet();
    // Every GUID is already empty, so the second reset changes nothing and the flag stays cleared.
    Click(AtlPage(), 1014);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(ProjectSettingsSheetTest, OptionsCommandRunsTheSheet)
{
    Frame().UpdateCommandStates();
    ASSERT_TRUE(Frame().GetCommand(ID_OPTIONS)->isEnabled());
    QString activeCaption;
    bool found = false;
    // The sheet runs modally inside trigger(), so the checks are queued to run once its event loop
    // is going; found records whether a modal sheet was there at all.
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<CProjectSettingsSheet*>(QApplication::activeModalWidget());
        found = sheet != nullptr;
        if (!sheet)
            return;
        activeCaption = sheet->GetActivePage() ? sheet->GetActivePage()->GetCaption() : QString();
        // Setting the text directly rather than typing it still counts as an edit that accept
        // stores.
        Ctl<QLineEdit>(sheet->GetPages()[0], 1003)->setText(QStringLiteral("Menu"));
        sheet->accept();
    });
    Frame().GetCommand(ID_OPTIONS)->trigger();
    ASSERT_TRUE(found);
    // The active page's caption joins the parent node's text and the page title with "::".
    EXPECT_EQ(activeCaption, QStringLiteral("Project Settings::Visual C++ 6.0 Generation"));
    EXPECT_EQ(Cpp()->GetClassPrefix(), zqString(L"Menu"));
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace
