// Whether closing or New asks to save: one row per page, dialog and run of
// the tool. One real edit must make New ask; no edit, or OK on an unchanged
// dialog, must not.
#include "../controls/UiTestSupport.h"
#include "AppTestSupport.h"
#include "IconTestSupport.h"
#include "MemberPageTestSupport.h"
#include "model/MainDialog.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"
#include "ui/app/CategoryEditorDlgs.h"
#include "ui/app/ClassInfoDlgGuiCatList.h"
#include "ui/app/ClassInfoDlgGuiGrid.h"
#include "ui/app/GenerationManagerFactory.h"
#include "ui/app/GenerationPrefDlg.h"
#include "ui/app/GenerationReportDlg.h"
#include "ui/app/MainDialogSettings.h"
#include "ui/app/MemberInfoDlgValidation.h"
#include "ui/app/ProjectItemView.h"
#include "ui/app/ProjectSettingsSheet.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/TabCtrl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using membertest::Ctl;

// A run's manager that does what the ATL run does to a project: it gives the
// classes without COM ids new ones; or nothing at all.
class GuidMakingManager : public IGenerationManager {
public:
    // With makeIds false, Generate changes nothing and reports success.
    explicit GuidMakingManager(bool makeIds) : makeIds_(makeIds) {}
    void SetListener(IGeneratorListener*) override {}
    bool Generate(const zqString&, CXmlProject* project) override
    {
        if (makeIds_)
            GiveIds(project->GetRootClass());
        return true;
    }
    void RunBuildScript() override {}
    void StartTestProject() override {}

private:
    // Walks the class tree through members whose data type is Class; a class that already has an
    // id keeps it, so a second run leaves the project as it was.
    static void GiveIds(CXmlClassInfo* info)
    {
        if (info->GetAtlClassGuid().IsEmpty())
            info->SetAtlClassGuid(L"8B0C2E61-4D1A-4F2B-9C3D-5E6F70812AFF");
        for (auto& entry : *info->GetMemberList())
            if (entry.second->GetDataType() == enDataType_Class)
                GiveIds(static_cast<CXmlClassInfo*>(entry.second));
    }
    bool makeIds_;
};

// Installed in SetUp; each run gets a fresh manager built with the current makeIds.
class RunFactory : public IGenerationManagerFactory {
public:
    std::unique_ptr<IGenerationManager> CreateManager(enGenerationTarget) override
    {
        return std::make_unique<GuidMakingManager>(makeIds);
    }
    bool makeIds = false;
};

class ModifiedStateTest;

struct Row {
    const char* name;
    // Whether New must ask to save after act has run.
    bool asks;
    // Makes the row's edit, or none, on the running application.
    std::function<void(ModifiedStateTest&)> act;
};

class ModifiedStateTest : public apptest::AppTest {
protected:
    // One edit (or none) per row, made as the user makes it.
    static std::vector<Row> Rows();

    void SetUp() override
    {
        const fs::path sample = fs::absolute(testsupport::SourceRoot() / "examples" / "Sample.xml");
        AppTest::SetUp();
        // The sample is copied into the test folder, so saves and reloads never touch the source
        // tree's file.
        fs::copy_file(sample, Dir() / "Sample.xml");
        ASSERT_TRUE(Start({PathOf("Sample.xml")}));
        Frame().resize(1100, 700);
        Frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
        // The previous factory is kept so TearDown can restore it before the application is torn
        // down.
        previousFactory_ = SetGenerationManagerFactory(&runs);
    }
    void TearDown() override
    {
        SetGenerationManagerFactory(previousFactory_);
        AppTest::TearDown();
    }

    CProjectItemView* View() { return Frame().GetItemView(); }
    // Selects the element of this name in the tree and shows its tab.
    void Show(const wchar_t* name, int tab)
    {
        CXmlClassInfo* root = Doc().GetProject()->GetRootClass();
        const CXmlBaseElement* element =
            zqString(name) == root->GetName() ? root : root->FindElementByName(name, 0, true);
        ASSERT_NE(element, nullptr);
        Frame().GetTreeView()->setCurrentItem(Frame().GetTreeView()->FindItemById(element->GetId()));
        View()->GetTabCtrl()->setCurrentIndex(tab);
        // Lets the tree selection and tab change take effect before the test reads the shown page.
        QApplication::processEvents();
    }
    QWidget* Page() { return View()->GetShownPage(); }
    template <typename SubPage>
    SubPage* Sub()
    {
        // Finds the first sub-page of this type anywhere under the view; the test fails if there
        // is none.
        auto* page = View()->findChild<SubPage*>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The user picks another entry than the one shown.
    static void ChooseAnother(QComboBox* list)
    {
        // Wraps to the first entry: with 3 entries and index 2 shown, entry 0 is chosen.
        const int index = (list->currentIndex() + 1) % list->count();
        list->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice,
        // so it is emitted here as the user's pick would.
        emit list->activated(index);
    }
    // New, as the menu gives it; true when it asked whether to save.
    bool NewAsks()
    {
        // Cleared so that only prompts raised by this New are examined.
        prompt.messages.clear();
        Trigger(ID_FILE_NEW);
        for (const auto& message : prompt.messages)
            if (message.text.startsWith(QStringLiteral("Save changes to")))
                return true;
        return false;
    }
    void RunGeneration(std::function<void(CGenerationReportDlg&)> choose)
    {
        // The handler is registered before Trigger opens the report dialog; it applies the row's
        // choice, clicks Generate, then accepts.
        icontest::AnswerModal<CGenerationReportDlg>([choose](CGenerationReportDlg& dialog) {
            choose(dialog);
            QTest::mouseClick(dialog.GetGenerateButton(), Qt::LeftButton);
            dialog.accept();
        });
        Trigger(ID_GENERATE);
    }

    RunFactory runs;

private:
    IGenerationManagerFactory* previousFactory_ = nullptr;
};

// Tabs: class Global 0, Gui 1, Cardinality 2, Tree View 3; member Global 0,
// Data Format 1, Validation 2, Gui 3.
std::vector<Row> ModifiedStateTest::Rows()
{
    return {
    {"nothing", false,
     [](ModifiedStateTest& t) {
         // Visiting every tab of a class and a member loads and stores each page, which must not
         // count as a change.
         for (int tab = 0; tab < 4; ++tab) {
             t.Show(L"Profile", tab);
             t.Show(L"Level", tab);
         }
     }},
    {"class-caption", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Profile", 0);
         Ctl<QLineEdit>(t.Page(), 1010)->setText(QStringLiteral("Another caption"));
     }},
    {"class-description", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Profile", 0);
         Ctl<QPlainTextEdit>(t.Page(), 1011)->appendPlainText(QStringLiteral("more"));
     }},
    {"class-rendering-mode", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Backup", 1);
         ModifiedStateTest::ChooseAnother(Ctl<QComboBox>(t.Page(), 1013));
     }},
    {"category-inserted", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Profile", 1);
         icontest::AnswerModal<CCategoryInfoEditorDlg>([](CCategoryInfoEditorDlg& editor) {
             editor.GetCaptionEdit()->setText(QStringLiteral("Inserted category"));
             editor.accept();
             // A still visible editor refused the caption; rejecting it closes the modal so the
             // row can go on.
             if (editor.isVisible()) {
                 ADD_FAILURE() << "the editor refused the caption";
                 editor.reject();
             }
         });
         // 1038 is the button that opens the category editor on the Gui tab's category list.
         Ctl<QPushButton>(t.Sub<CClassInfoDlg_Gui_CatList>(), 1038)->click();
     }},
    {"category-insert-cancelled", false,
     [](ModifiedStateTest& t) {
         t.Show(L"Profile", 1);
         icontest::AnswerModal<CCategoryInfoEditorDlg>([](CCategoryInfoEditorDlg& editor) { editor.reject(); });
         Ctl<QPushButton>(t.Sub<CClassInfoDlg_Gui_CatList>(), 1038)->click();
     }},
    {"grid-number-column", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Server", 1);
         Ctl<QCheckBox>(t.Sub<CClassInfoDlg_Gui_Grid>(), 1072)->click();
     }},
    {"tree-expanded-at-startup", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Profile", 3);
         Ctl<QCheckBox>(t.Page(), 1142)->click();
     }},
    {"member-caption", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Level", 0);
         Ctl<QLineEdit>(t.Page(), 1076)->setText(QStringLiteral("Another caption"));
     }},
    {"member-description", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Level", 0);
         Ctl<QPlainTextEdit>(t.Page(), 1015)->appendPlainText(QStringLiteral("more"));
     }},
    {"member-persistence", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Level", 0);
         ModifiedStateTest::ChooseAnother(Ctl<QComboBox>(t.Page(), 1124));
     }},
    {"data-format-digits", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Level", 1);
         QLineEdit* digits = Ctl<QLineEdit>(t.Page(), 1017);
         // One more digit than shown, so the value surely differs from the stored one.
         digits->setText(QString::number(digits->text().toInt() + 1));
     }},
    {"data-format-places-typed", true,
     [](ModifiedStateTest& t) {
         // Typed, not yet stored: closing stores the page first.
         t.Show(L"Ratio", 1);
         membertest::TypeInto(Ctl<QLineEdit>(t.Page(), 1020), QStringLiteral("5"));
     }},
    {"member-gui-display-mode", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Level", 3);
         ModifiedStateTest::ChooseAnother(Ctl<QComboBox>(t.Page(), 1114));
     }},
    {"validation-mode", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Level", 2);
         membertest::Choose(Ctl<QComboBox>(t.Page(), 1103), QStringLiteral("No validation"));
     }},
    {"interval-maximum", true,
     [](ModifiedStateTest& t) {
         t.Show(L"Level", 2);
         membertest::Choose(Ctl<QComboBox>(t.Page(), 1103), QStringLiteral("Numeric interval"));
         // The mode change is itself an edit; storing the pages and then clearing the flag leaves
         // the typed maximum as the only change.
         t.Doc().UpdateAllViews(nullptr, enViewHint_StorePages);
         t.Doc().SetModifiedFlag(false);
         membertest::TypeInto(Ctl<QLineEdit>(t.Sub<CMemberInfoDlg_ValidationInterval>(), 1033),
                              QStringLiteral("77"));
     }},
    {"static-enumeration-row", true,
     [](ModifiedStateTest& t) {
         // Level validates by a static enumeration.
         t.Show(L"Level", 2);
         QPushButton* append = nullptr;
         // The visible Append button is taken, since the page may hold others with the same text.
         for (QPushButton* button : t.Page()->findChildren<QPushButton*>())
             if (button->text() == QStringLiteral("Append") && button->isVisible())
                 append = button;
         ASSERT_NE(append, nullptr);
         append->click();
     }},
    {"main-dialog-caption", true,
     [](ModifiedStateTest& t) {
         icontest::AnswerModal<CMainDialogSettings>([](CMainDialogSettings& dialog) {
             dialog.GetGeneralPage()->GetCaptionEdit()->setText(QStringLiteral("Another"));
             dialog.accept();
         });
         t.Trigger(ID_MAIN_DIALOG_PROPERTIES);
     }},
    {"main-dialog-ok-unchanged", false,
     [](ModifiedStateTest& t) {
         // OK on an unchanged dialog must not mark the project modified.
         icontest::AnswerModal<CMainDialogSettings>([](CMainDialogSettings& dialog) { dialog.accept(); });
         t.Trigger(ID_MAIN_DIALOG_PROPERTIES);
     }},
    {"generation-makes-ids", true,
     [](ModifiedStateTest& t) {
         // The manager gives the sample's classes that have no id a new one, which changes the
         // project.
         t.runs.makeIds = true;
         t.RunGeneration([](CGenerationReportDlg&) {});
     }},
    {"generation-panel-choice", true,
     [](ModifiedStateTest& t) {
         t.RunGeneration([](CGenerationReportDlg& dialog) {
             // The action chosen in the C++ panel is a change New must ask about.
             dialog.GetCppPanel()->GetActionList()->SelectItem(enGeneratorAction_GenerateOnly);
         });
     }},
    {"generation-unchanged", false,
     [](ModifiedStateTest& t) {
         // The first run may store the choices the panels offer; the second
         // stores the same again.
         t.RunGeneration([](CGenerationReportDlg&) {});
         // Whatever the first run stored is forgotten, so only the second run's effect counts.
         t.Doc().SetModifiedFlag(false);
         t.RunGeneration([](CGenerationReportDlg&) {});
     }},
    };
}

TEST_F(ModifiedStateTest, NewAsksExactlyAfterARealChange)
{
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        // The previous row's edit is dropped without a question.
        Doc().SetModifiedFlag(false);
        // Reopening restores the unmodified sample before each row.
        ASSERT_TRUE(App().OpenDocumentFile(PathOf("Sample.xml")));
        ASSERT_FALSE(Doc().IsModified());
        row.act(*this);
        uitest::Grab(Frame(), QStringLiteral("modified-%1").arg(QString::fromLatin1(row.name)));
        EXPECT_EQ(NewAsks(), row.asks);
        // Asked and cancelled: the project and its edit are still there.
        EXPECT_EQ(Doc().GetPathName(), row.asks ? PathOf("Sample.xml") : QString());
    }
}

TEST_F(ModifiedStateTest, ClosingAsksAfterAnEditStillInAPage)
{
    Show(L"Level", 0);
    // The text is only in the edit; closing must store the page before deciding whether to ask.
    Ctl<QLineEdit>(Page(), 1076)->setText(QStringLiteral("Typed, not yet stored"));
    prompt.answers = {PromptAnswer::Cancel};
    // Cancel at the prompt keeps the window open.
    EXPECT_FALSE(Frame().close());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Save changes to Sample.xml?"));

    // Saved, the same state no longer asks.
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_TRUE(Frame().close());
    // Yes saved the page's text into the copied sample before the window closed.
    EXPECT_NE(testsupport::ReadBytes(Dir() / "Sample.xml").find("Typed, not yet stored"), std::string::npos);
}

}  // namespace
