/*
 * Tests for the generation dialog. Each test opens a CGenerationReportDlg on the example project,
 * inspects its two preference panels, its Generate and Close buttons and its status text, and
 * reads the report list back as Line values of text, indent and image. Most tests install
 * FakeFactory through SetGenerationManagerFactory. Each target's manager is then a ScriptedManager
 * that replays a Script of listener steps and appends "<target> <call>" to the shared calls log,
 * so a test can check the order of creation, calls and destruction. Other tests run the real
 * generators into a scratch folder, or onto a drive folder chosen by PELLACOR_DRIVE_ROOT.
 * GenerateCommandTest drives the whole application through ID_GENERATE and handles the modal
 * dialog from a zero-delay timer.
 */
#include "AppTestSupport.h"
#include "model/ElementId.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"
#include "ui/app/GenerationManagerFactory.h"
#include "ui/app/GenerationPrefDlg.h"
#include "ui/app/GenerationReportDlg.h"
#include "ui/app/ProjectItemView.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/app/PropertyEditorDlg.h"
#include "ui/controls/BaseListCtrl.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/CoolButton.h"
#include "ui/controls/Painting.h"
#include "ui/controls/TabCtrl.h"
#include "ui/controls/Theme.h"
#include "ui/controls/UiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One report line as shown: text, indent, image.
struct Line {
    QString text;
    // Read from IndentRole. In the expected reports, headings and summary lines have 0 and lines
    // inside a target's run have 2.
    int indent = 0;
    // One of the image constants below, read from ImageRole.
    int image = 0;
    // The defaulted equality compares all three members, so EXPECT_EQ can compare whole reports at
    // once.
    bool operator==(const Line&) const = default;
};

// googletest finds this overload by name and uses it to print a Line in failure messages as
// {"text", indent, image}.
void PrintTo(const Line& line, std::ostream* os)
{
    *os << "{\"" << line.text.toStdString() << "\", " << line.indent << ", " << line.image << "}";
}

// Images of the report lines.
constexpr int Heading = 0, Running = 1, Done = 2, Error = 3, Disabled = 4;

// Walks only the top-level rows, in order, and takes column 0's text and the two custom roles.
// toInt gives 0 when a role is unset, and that reads as indent 0 with the Heading image.
std::vector<Line> Lines(const CGenerationReportDlg& dialog)
{
    std::vector<Line> lines;
    const CBaseListCtrl* list = dialog.GetReportList();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        lines.push_back({item->text(0), item->data(0, CGenerationReportDlg::IndentRole).toInt(),
                         item->data(0, CGenerationReportDlg::ImageRole).toInt()});
    }
    return lines;
}

// Collects a combo box's entries in index order, so a test can compare the whole choice list in
// one assertion.
QStringList Texts(const CCfgComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Gives the prefix that each fake manager puts on its notes. "?" covers any value outside the
// three cases.
const char* TargetName(enGenerationTarget target)
{
    switch (target) {
    case enGenerationTarget::Cpp: return "Cpp";
    case enGenerationTarget::Atl: return "Atl";
    case enGenerationTarget::CSharp: return "CSharp";
    }
    return "?";
}

// What a scripted manager tells its listener: "begin", "progress", "done",
// "error" or "skipped" with a text.
struct Step {
    // Chooses the listener callback in Replay. Any op other than "begin", "progress", "done" or
    // "error" falls through to OnStepSkipped.
    std::string op;
    // Only the pointer is held, so the text must outlive the Script. The tests pass wide string
    // literals.
    const wchar_t* text;
};

// A target's steps for Generate, the value Generate returns, and the steps for RunBuildScript.
struct Script {
    std::vector<Step> generate;
    // When false, the dialog reports the target's generation as failed (see the Atl script in
    // ErrorLinesInsideAStepSurviveItsFinalText).
    bool result = true;
    std::vector<Step> buildScript;
};

// Managers that replay their target's script and note every call.
class FakeFactory : public IGenerationManagerFactory {
public:
    // Defined after ScriptedManager, because it needs that complete type.
    std::unique_ptr<IGenerationManager> CreateManager(enGenerationTarget target) override;

    // Keyed by target. A target without an entry gets a default Script, inserted by operator[] in
    // the manager's constructor: Generate then replays nothing and returns true.
    std::map<enGenerationTarget, Script> scripts;
    // One log shared by every manager this factory makes, in the order the calls happen.
    std::vector<std::string> calls;
};

class ScriptedManager : public IGenerationManager {
public:
    // Copies the target's script when the manager is made, so changes to scripts after that point
    // do not reach this manager.
    ScriptedManager(FakeFactory& factory, enGenerationTarget target)
        : factory_(factory), name_(TargetName(target)), script_(factory.scripts[target])
    {
        Note("made");
    }
    // The "destroyed" note shows in the log when the dialog releases each manager.
    ~ScriptedManager() override { Note("destroyed"); }

    // Replay dereferences listener_ without a check, so SetListener must come before Generate or
    // RunBuildScript.
    void SetListener(IGeneratorListener* listener) override
    {
        listener_ = listener;
        Note("SetListener");
    }
    // Ignores the path and project it is given; only the script decides what the listener hears.
    bool Generate(const zqString&, CXmlProject*) override
    {
        Note("Generate");
        Replay(script_.generate);
        return script_.result;
    }
    void RunBuildScript() override
    {
        Note("RunBuildScript");
        Replay(script_.buildScript);
    }
    void StartTestProject() override { Note("StartTestProject"); }

private:
    // Builds notes such as "Cpp Generate".
    void Note(const char* what) { factory_.calls.push_back(name_ + " " + what); }
    // Converts each text to zqString and hands it to the listener callback that the step's op
    // names, in script order.
    void Replay(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            const zqString text(step.text);
            if (step.op == "begin")
                listener_->OnStepBegin(text);
            else if (step.op == "progress")
                listener_->OnStepProgress(text);
            else if (step.op == "done")
                listener_->OnStepDone(text);
            else if (step.op == "error")
                listener_->OnStepError(text);
            else
                listener_->OnStepSkipped(text);
        }
    }

    // The factory must outlive the manager, since every note is written into factory_.calls.
    FakeFactory& factory_;
    std::string name_;
    Script script_;
    IGeneratorListener* listener_ = nullptr;
};

// Passes *this so that every manager logs into this factory's calls and reads from its scripts.
std::unique_ptr<IGenerationManager> FakeFactory::CreateManager(enGenerationTarget target)
{
    return std::make_unique<ScriptedManager>(*this, target);
}

// The example project, its start-up directory in a scratch folder (with the
// source tree's templates) and the dialog shown on it.
class GenerationReportDlgTest : public ::testing::Test {
protected:
    // Real generators read templates from the startup directory, so the source tree's templates
    // are linked in there. Redirecting the three generation paths keeps every written file inside
    // the scratch folder.
    void SetUp() override
    {
        // An empty root would make every path below relative.
        ASSERT_FALSE(Root().empty());
        fs::create_directories(Startup());
        fs::create_directory_symlink(testsupport::SourceRoot() / "templates", Startup() / "templates");
        ResetElementCounter();
        ASSERT_TRUE(project_.LoadFromXmlFile(Text(testsupport::SourceRoot() / "examples" / "Sample.xml")));
        Cpp()->SetGenerationPath(Text(Root() / "cpp"));
        Atl()->SetGenerationPath(Text(Root() / "atl"));
        CSharp()->SetGenerationPath(Text(Root() / "cs"));
    }
    // The dialog goes first, while the fake factory is still installed, so the managers it holds
    // are released cleanly. The global factory is then cleared so that later tests use the real
    // one.
    void TearDown() override
    {
        dialog_.reset();
        SetGenerationManagerFactory(nullptr);
    }

    // Converts through UTF-8 to the project's string type.
    static zqString Text(const fs::path& path) { return CString::FromUtf8(path.string()); }
    const fs::path& Root() const { return temp_.Path(); }
    fs::path Startup() const { return Root() / "startup"; }

    // Installs fakes_ for the whole process. TearDown clears it again.
    void UseFakes() { SetGenerationManagerFactory(&fakes_); }
    CGenerationReportDlg& Open() { return Open(project_); }
    // Replaces any earlier dialog. Waiting until the window is exposed makes the geometry checks
    // and grabs see the laid-out dialog.
    CGenerationReportDlg& Open(CXmlProject& project)
    {
        dialog_ = std::make_unique<CGenerationReportDlg>();
        dialog_->SetProject(&project, Text(Startup()));
        dialog_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
        return *dialog_;
    }
    CGenerationReportDlg& Dialog() { return *dialog_; }
    // Tests check the report right after the click returns, so the run happens inside the button's
    // click handling.
    void Generate() { QTest::mouseClick(Dialog().GetGenerateButton(), Qt::LeftButton); }

    CXmlProjectSettings_Cpp* Cpp() { return project_.GetProjectSettings()->GetProjectSettings_Cpp(); }
    CXmlProjectSettings_Atl* Atl() { return project_.GetProjectSettings()->GetProjectSettings_Atl(); }
    CXmlProjectSettings_CSharp* CSharp() { return project_.GetProjectSettings()->GetProjectSettings_CSharp(); }

    // Protected, so tests can set scripts and read the call log directly.
    FakeFactory fakes_;

private:
    testsupport::TempFolder temp_{"pellacor-generation"};
    CXmlProject project_;
    std::unique_ptr<CGenerationReportDlg> dialog_;
};

// Fixture state only, with no fakes; nothing is generated.
TEST_F(GenerationReportDlgTest, OpensWithTwoCollapsedPanelsOfferingTheTargetsCodes)
{
    Open();
    EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("Generation"));
    ASSERT_EQ(Dialog().GetPanels().size(), 2u);
    CGenerationPrefDlg* cpp = Dialog().GetCppPanel();
    CGenerationPrefDlg* atl = Dialog().GetAtlPanel();
    EXPECT_EQ(Dialog().GetPanels(), (std::vector{cpp, atl}));
    EXPECT_EQ(cpp->GetTitle(), zqString(L"Cpp Generation"));
    EXPECT_EQ(atl->GetTitle(), zqString(L"Atl Generation"));
    // At least 300 pixels wide, wider when a list needs it; the report
    // beside them.
    const int panelWidth = cpp->width();
    EXPECT_GE(panelWidth, 300);
    // A collapsed panel is 20 pixels high with a 5-pixel margin, so the second panel sits at y = 5
    // + 20 + 5 = 30.
    EXPECT_EQ(cpp->geometry(), QRect(5, 5, panelWidth, 20));
    EXPECT_EQ(atl->geometry(), QRect(5, 30, panelWidth, 20));
    // One 5-pixel margin on each side of the panel column.
    EXPECT_EQ(Dialog().GetReportList()->x(), 5 + panelWidth + 5);
    EXPECT_FALSE(cpp->IsExpanded());

    const QStringList actions{"Do not generate", "Generate only", "Generate code and open project",
                              "Generate and compile project"};
    const QStringList testProject{"Do not generate", "Generate only",
                                  "Generate and open project (Only debug is currently supported)"};
    for (CGenerationPrefDlg* panel : {cpp, atl}) {
        EXPECT_EQ(Texts(panel->GetActionList()), actions);
        EXPECT_EQ(Texts(panel->GetTestProjectList()), testProject);
        EXPECT_EQ(panel->GetActionList()->geometry().left(), 120);
        EXPECT_EQ(panel->GetActionList()->width(), panelWidth - 125);
        // Every entry shows whole on a list's face: from 4 pixels in to 2
        // before the arrow, which stands 2 pixels in from the right.
        for (const CCfgComboBox* list :
             {panel->GetActionList(), panel->GetConfigurationList(), panel->GetTestProjectList()}) {
            // Room for text is the width minus the 4-pixel left inset, the 2-pixel gap, bitmap
            // 171's width and the 2-pixel right inset. For example, a 200-pixel list with a
            // 16-pixel arrow leaves 200 - 4 - 2 - 16 - 2 = 176 pixels.
            const int textRoom = list->width() - 4 - 2 - GetBitmapSize(171).width() - 2;
            for (const QString& text : Texts(list))
                EXPECT_GE(textRoom, list->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
    }
    EXPECT_EQ(Texts(cpp->GetConfigurationList()),
              (QStringList{"All", "Debug", "Release", "Debug Unicode", "Release Unicode"}));
    EXPECT_EQ(Texts(atl->GetConfigurationList()),
              (QStringList{"All", "Debug", "Release Min Dependency", "Release Min Size", "Debug Unicode",
                           "Release Unicode Min Dependency", "Release Unicode Min Size"}));

    // The stored choices are preselected; the ATL panel does not offer the
    // stored "Release Unicode" and shows no configuration.
    EXPECT_EQ(cpp->GetActionList()->GetSelectedItemText(), QStringLiteral("Generate and compile project"));
    EXPECT_EQ(cpp->GetConfigurationList()->GetSelectedItemText(), QStringLiteral("Debug"));
    EXPECT_EQ(cpp->GetTestProjectList()->GetSelectedItemText(), QStringLiteral("Generate only"));
    EXPECT_EQ(atl->GetActionList()->GetSelectedItemText(), QStringLiteral("Generate only"));
    // -1 means no entry is selected.
    EXPECT_EQ(atl->GetConfigurationList()->currentIndex(), -1);

    EXPECT_TRUE(Dialog().GetGenerateButton()->isEnabled());
    EXPECT_EQ(Dialog().GetGenerateButton()->text(), QStringLiteral("Generate"));
    EXPECT_EQ(Dialog().GetCloseButton()->text(), QStringLiteral("Close"));
    EXPECT_TRUE(Dialog().GetCloseButton()->isDefault());
    EXPECT_EQ(Dialog().GetReportList()->topLevelItemCount(), 0);
}

// Panel layout follows each panel's expanded state.
TEST_F(GenerationReportDlgTest, HeaderClickExpandsAndTheOtherPanelMovesDown)
{
    Open();
    CGenerationPrefDlg* cpp = Dialog().GetCppPanel();
    // (40, 10) lies inside the 20-pixel header strip.
    QTest::mouseClick(cpp, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    ASSERT_TRUE(cpp->IsExpanded());
    const QRect lastList = cpp->GetTestProjectList()->geometry();
    // An expanded panel ends 5 pixels below its last list.
    EXPECT_EQ(cpp->height(), lastList.y() + lastList.height() + 5);
    EXPECT_EQ(Dialog().GetAtlPanel()->y(), 5 + cpp->height() + 5);
    const QImage expanded = uitest::Grab(*cpp, QStringLiteral("GenerationPrefDlg-expanded"));
    // The outline runs along the edges of the panel.
    EXPECT_EQ(expanded.pixelColor(0, 0), uitest::Rgb(86, 109, 217));
    EXPECT_EQ(expanded.pixelColor(cpp->width() - 1, cpp->height() - 1), uitest::Rgb(86, 109, 217));
    // The outline is one pixel wide: one pixel further in is already background.
    EXPECT_EQ(expanded.pixelColor(cpp->width() - 2, cpp->height() - 2), THEME_BACK_COLOR);
    // Below the header a click is no toggle; the details button is.
    QTest::mouseClick(cpp, Qt::LeftButton, Qt::NoModifier, QPoint(40, cpp->height() - 2));
    EXPECT_TRUE(cpp->IsExpanded());
    QTest::mouseClick(cpp->GetDetailsButton(), Qt::LeftButton);
    EXPECT_FALSE(cpp->IsExpanded());
    // Collapsing returns the panel to header height, and the Atl panel moves back to y = 30.
    EXPECT_EQ(cpp->height(), 20);
    EXPECT_EQ(Dialog().GetAtlPanel()->y(), 30);
}

// The button and status text follow the panels' action choices.
TEST_F(GenerationReportDlgTest, GenerateIsEnabledWhileAPanelHasAnAction)
{
    Open();
    const QString press = QStringLiteral("Press \"Generate\" to get your settings !!!");
    const QString select =
        QStringLiteral("To generate your settings you have to select \"Debug\" and/or \"Release\" build!");
    EXPECT_EQ(Dialog().GetStatusText()->text(), press);
    // The Atl panel still holds its stored "Generate only", so Generate stays enabled.
    Dialog().GetCppPanel()->GetActionList()->SelectItem(enGeneratorAction_DoNotGenerate);
    EXPECT_TRUE(Dialog().GetGenerateButton()->isEnabled());
    // The C# target, enabled with an action, has no panel and does not count.
    Dialog().GetAtlPanel()->GetActionList()->SelectItem(enGeneratorAction_DoNotGenerate);
    // Both panels now have no action, so Generate is disabled even though the C# target keeps an
    // action.
    EXPECT_FALSE(Dialog().GetGenerateButton()->isEnabled());
    EXPECT_EQ(Dialog().GetStatusText()->text(), select);
    Dialog().GetAtlPanel()->GetActionList()->SelectItem(enGeneratorAction_GenerateAndOpen);
    EXPECT_TRUE(Dialog().GetGenerateButton()->isEnabled());
    EXPECT_EQ(Dialog().GetStatusText()->text(), press);
}

// Checks both the stored records and the full call order of the fake managers.
TEST_F(GenerationReportDlgTest, GenerateStoresThePanelsAndRunsTheTargetsInOrder)
{
    UseFakes();
    Open();
    CGenerationPrefDlg* cpp = Dialog().GetCppPanel();
    cpp->GetConfigurationList()->SelectItem(enConfiguration_ReleaseUnicode);
    cpp->GetTestProjectList()->SelectItem(enTestProjectAction_GenerateAndOpen);
    Dialog().GetAtlPanel()->GetActionList()->SelectItem(enGeneratorAction_GenerateAndCompile);
    Generate();

    // Pressing Generate writes each panel's choices into its target's post-generation record.
    const CXmlProjectPostGen* cppRecord = Cpp()->GetProjectPostGen();
    EXPECT_EQ(cppRecord->GetGeneratorActionId(), enGeneratorAction_GenerateAndCompile);
    EXPECT_EQ(cppRecord->GetConfigurationId(), enConfiguration_ReleaseUnicode);
    EXPECT_EQ(cppRecord->GetTestProjectActionId(), enTestProjectAction_GenerateAndOpen);
    const CXmlProjectPostGen* atlRecord = Atl()->GetProjectPostGen();
    EXPECT_EQ(atlRecord->GetGeneratorActionId(), enGeneratorAction_GenerateAndCompile);
    // The stored configuration that the panel does not offer stays.
    EXPECT_EQ(atlRecord->GetConfigurationId(), enConfiguration_ReleaseUnicode);
    EXPECT_EQ(atlRecord->GetTestProjectActionId(), enTestProjectAction_DoNotGenerate);
    const CXmlProjectPostGen* cSharpRecord = CSharp()->GetProjectPostGen();
    // C# has no panel, so its stored record is unchanged.
    EXPECT_EQ(cSharpRecord->GetGeneratorActionId(), enGeneratorAction_GenerateAndOpen);
    EXPECT_EQ(cSharpRecord->GetConfigurationId(), enConfiguration_All);

    // Each target's manager is made, used and destroyed before the next one is made, in the order
    // Cpp, Atl, CSharp. CSharp gets no StartTestProject call.
    EXPECT_EQ(fakes_.calls,
              (std::vector<std::string>{"Cpp made", "Cpp SetListener", "Cpp Generate", "Cpp RunBuildScript",
                                        "Cpp StartTestProject", "Cpp destroyed", "Atl made", "Atl SetListener",
                                        "Atl Generate", "Atl RunBuildScript", "Atl StartTestProject",
                                        "Atl destroyed", "CSharp made", "CSharp SetListener", "CSharp Generate",
                                        "CSharp RunBuildScript", "CSharp destroyed"}));
    // The fake scripts are empty, so only the three headings and the closing line appear.
    EXPECT_EQ(Lines(Dialog()), (std::vector<Line>{{"Visual C++ 6.0 Dll generation", 0, Heading},
                                                  {"Atl Dll generation", 0, Heading},
                                                  {"C# Dll generation", 0, Heading},
                                                  {"Code generation complete.", 0, Done}}));
}

// Both runs leave the call log empty, so no manager is created for any of the six cases.
TEST_F(GenerationReportDlgTest, DisabledTargetsAndTargetsWithNothingToDoRunNoManager)
{
    UseFakes();
    Cpp()->SetEnabled(false);
    CSharp()->SetEnabled(false);
    Open();
    Dialog().GetAtlPanel()->GetActionList()->SelectItem(enGeneratorAction_DoNotGenerate);
    Generate();
    // The expected texts copy the dialog exactly, including which lines end in a period.
    EXPECT_EQ(Lines(Dialog()), (std::vector<Line>{{"Visual C++ 6.0 Dll : generation is disabled.", 0, Disabled},
                                                  {"Atl Dll : nothing to do", 0, Disabled},
                                                  {"C# Dll : generation is disabled", 0, Disabled},
                                                  {"Code generation complete.", 0, Done}}));

    // A second run starts a new report.
    Cpp()->SetEnabled(true);
    Atl()->SetEnabled(false);
    CSharp()->SetEnabled(true);
    // C# has no panel, so its action can only be changed in the stored record.
    CSharp()->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_DoNotGenerate);
    Dialog().GetCppPanel()->GetActionList()->SelectItem(enGeneratorAction_DoNotGenerate);
    Dialog().GetAtlPanel()->GetActionList()->SelectItem(enGeneratorAction_GenerateOnly);
    Generate();
    EXPECT_EQ(Lines(Dialog()), (std::vector<Line>{{"Visual C++ 6.0 Dll : nothing to do.", 0, Disabled},
                                                  {"Atl Dll : generation is disabled", 0, Disabled},
                                                  {"C# Dll : nothing to do", 0, Disabled},
                                                  {"Code generation complete.", 0, Done}}));
    EXPECT_TRUE(fakes_.calls.empty());
}

// No fakes are installed here: the real Atl generator runs and fails its settings check because
// the class prefix is empty.
TEST_F(GenerationReportDlgTest, AtlSettingsFailureIsReportedAndTheRunGoesOn)
{
    Cpp()->SetEnabled(false);
    Atl()->SetClassPrefix(L"");
    CSharp()->SetEnabled(false);
    Open();
    const int columnWidth = Dialog().GetReportList()->columnWidth(0);
    // Before the run the column is narrower than 2000 pixels.
    EXPECT_LT(columnWidth, 2000);
    Generate();
    EXPECT_EQ(Lines(Dialog()), (std::vector<Line>{{"Visual C++ 6.0 Dll : generation is disabled.", 0, Disabled},
                                                  {"Atl Dll generation", 0, Heading},
                                                  {"Checking settings ...", 2, Running},
                                                  {"Class prefix is empty.", 2, Error},
                                                  {"Atl Dll : generation failed.", 0, Error},
                                                  {"C# Dll : generation is disabled", 0, Disabled},
                                                  {"Code generation complete.", 0, Done}}));
    // After this run the first column is 2000 pixels wide.
    EXPECT_EQ(Dialog().GetReportList()->columnWidth(0), 2000);
}

// The expected report shows how step texts are merged. A step's closing text ("done" or "skipped")
// takes over its "begin" line, the "progress" text leaves no line, and errors raised during the
// step follow it. A step that is begun but never closed, as in Atl's script, stays as a Running
// line.
TEST_F(GenerationReportDlgTest, ErrorLinesInsideAStepSurviveItsFinalText)
{
    UseFakes();
    fakes_.scripts[enGenerationTarget::Cpp] = {
        {{"begin", L"Copying files ..."},
         {"progress", L"Copying templates ..."},
         {"error", L"Unable to copy file S\\templates\\a.h to G\\include\\a.h (errCode=0x00000002)"},
         {"done", L"All files have been copied."}},
        true,
        {{"begin", L"Running Visual C++"},
         {"error", L"Unable to write file G\\project\\runVc.vbs"},
         {"skipped", L"Visual C++ was not started: runVc.vbs could not be written."}}};
    // Generate returns false after an unfinished step, so Atl's summary reads "generation failed."
    fakes_.scripts[enGenerationTarget::Atl] = {{{"begin", L"Checking settings ..."}}, false, {}};
    CSharp()->SetEnabled(false);
    Open();
    Generate();
    EXPECT_EQ(Lines(Dialog()),
              (std::vector<Line>{
                  {"Visual C++ 6.0 Dll generation", 0, Heading},
                  {"All files have been copied.", 2, Done},
                  {"Unable to copy file S\\templates\\a.h to G\\include\\a.h (errCode=0x00000002)", 2, Error},
                  {"Visual C++ was not started: runVc.vbs could not be written.", 2, Disabled},
                  {"Unable to write file G\\project\\runVc.vbs", 2, Error},
                  {"Atl Dll generation", 0, Heading},
                  {"Checking settings ...", 2, Running},
                  {"Atl Dll : generation failed.", 0, Error},
                  {"C# Dll : generation is disabled", 0, Disabled},
                  {"Code generation complete.", 0, Done}}));
}

// Escape rejects the dialog before anything runs.
TEST_F(GenerationReportDlgTest, EscapeClosesWithoutGenerating)
{
    UseFakes();
    Open();
    Dialog().GetCppPanel()->GetActionList()->SelectItem(enGeneratorAction_GenerateOnly);
    QTest::keyClick(&Dialog(), Qt::Key_Escape);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(Dialog().result(), QDialog::Rejected);
    EXPECT_TRUE(fakes_.calls.empty());
    EXPECT_EQ(Dialog().GetReportList()->topLevelItemCount(), 0);
    // The panel's "Generate only" is not stored; the record keeps "Generate and compile project".
    EXPECT_EQ(Cpp()->GetProjectPostGen()->GetGeneratorActionId(), enGeneratorAction_GenerateAndCompile);
}

// A copy that fails only because the ATL project's templates are not in the
// templates folder yet: the skeleton's files and the ATL storage files (and
// the listener header the skeleton brings).
bool IsMissingAtlTemplateCopy(const Line& line)
{
    // Matches only error lines about copying, from the two ATL template folders or the listener
    // header's copy into the project folder.
    return line.image == Error && line.text.startsWith(QStringLiteral("Unable to copy file ")) &&
           (line.text.contains(QStringLiteral("\\templates\\ProjectConfigAtl\\")) ||
            line.text.contains(QStringLiteral("\\templates\\projectStorageAtl\\")) ||
            line.text.contains(QStringLiteral("\\project\\IMainTreeCtrlListener.h to ")));
}

// The report of a run on the example project with every target it enables.
std::vector<Line> ExampleRunLines()
{
    // The same warning appears in the Cpp and the Atl run, as the two targets share the example's
    // classes.
    const Line noStorage{"Member Created of class Root has no storage type (DataType 4) and is left out of the "
                         "generated code.",
                         2, Disabled};
    return {{"Visual C++ 6.0 Dll generation", 0, Heading},
            {"Settings checked.", 2, Done},
            noStorage,
            {"Folder structure created.", 2, Done},
            {"Classes generation complete.", 2, Done},
            {"All files have been copied.", 2, Done},
            {"Test Project Created.", 2, Done},
            {"The Windows script host cannot run on this platform: testProjectVc.vbs was written but not started.", 2,
             Disabled},
            {"Visual C++ 6 cannot run on this platform: runVc.vbs was written but not started.", 2, Disabled},
            {"Atl Dll generation", 0, Heading},
            {"Settings checked.", 2, Done},
            noStorage,
            {"Folder structure created.", 2, Done},
            {"IDL & rgs Generation complete", 2, Done},
            {"Class generation complete", 2, Done},
            {"Visual C++ 6 cannot run on this platform: runAtl.vbs was written but not started.", 2, Disabled},
            {"C# Dll generation", 0, Heading},
            {"Settings checked.", 2, Done},
            {"Folder structure created.", 2, Done},
            {"Classes generation complete.", 2, Done},
            {"All files have been copied.", 2, Done},
            {"Project created.", 2, Done},
            {"Visual Studio .NET cannot run on this platform: init_dotnet.vbs was written but not started.", 2,
             Disabled},
            {"Code generation complete.", 0, Done}};
}

// Real generators with the fixture's redirected paths; the ATL template copy errors are removed
// before the comparison.
TEST_F(GenerationReportDlgTest, ExampleProjectGeneratesIntoTheTemporaryFolder)
{
    Open();
    Generate();
    std::vector<Line> lines = Lines(Dialog());
    std::erase_if(lines, IsMissingAtlTemplateCopy);
    EXPECT_EQ(lines, ExampleRunLines());
    // The .NET script is written to the startup directory rather than a generation path.
    EXPECT_TRUE(fs::exists(Startup() / "init_dotnet.vbs"));
    EXPECT_TRUE(fs::exists(Root() / "cpp" / "Smp" / "project" / "runVc.vbs"));
    EXPECT_TRUE(fs::exists(Root() / "atl" / "SmpAtl" / "project" / "runAtl.vbs"));

    const QImage grab = uitest::Grab(Dialog(), QStringLiteral("GenerationReportDlg"));
    EXPECT_EQ(grab.pixelColor(2, 2), THEME_BACK_COLOR);
    // At (5, 5) a grab of the dialog shows the outline colour of the first panel's top-left
    // corner.
    EXPECT_EQ(grab.pixelColor(5, 5), uitest::Rgb(86, 109, 217));
    const QRect status = Dialog().GetStatusText()->geometry();
    // Checks a pixel 2 pixels in from the status text's right edge, at its vertical centre.
    EXPECT_EQ(grab.pixelColor(status.right() - 2, status.center().y()), uitest::Rgb(255, 181, 92));
}

TEST_F(GenerationReportDlgTest, UntouchedExampleGeneratesOnAFreshDriveWithoutAnErrorLine)
{
    // The example's generation paths lie on drive C:, which has no folder yet.
    const fs::path drives = Root() / "drives";
    // Within this test, files for drive C: land under drives/drive_c.
    testsupport::ScopedEnv root("PELLACOR_DRIVE_ROOT", drives.string());
    ResetElementCounter();
    // A separate copy of the example with its own generation paths, unlike the fixture's
    // redirected project.
    CXmlProject example;
    ASSERT_TRUE(example.LoadFromXmlFile(Text(testsupport::SourceRoot() / "examples" / "Sample.xml")));
    Open(example);
    Generate();
    EXPECT_EQ(Lines(Dialog()), ExampleRunLines());
    const fs::path c = drives / "drive_c";
    CXmlProjectSettings* settings = example.GetProjectSettings();
    // Each path must be directly under C:. For example, "C:\GeneratedCpp" passes: it starts with
    // "C:\" and has no backslash from index 3 on.
    for (const zqString& path : {settings->GetProjectSettings_Cpp()->GetGenerationPath(),
                                 settings->GetProjectSettings_Atl()->GetGenerationPath(),
                                 settings->GetProjectSettings_CSharp()->GetGenerationPath()})
        EXPECT_TRUE(path.Left(3) == CString(L"C:\\") && path.Find(L'\\', 3) < 0) << path.ToUtf8();
    EXPECT_TRUE(fs::exists(c / "GeneratedCpp" / "Smp" / "project" / "runVc.vbs"));
    EXPECT_TRUE(fs::exists(c / "GeneratedAtl" / "SmpAtl" / "project" / "runAtl.vbs"));
    // The C# target's folder exists even though no file inside it is checked.
    EXPECT_TRUE(fs::is_directory(c / "GeneratedCSharp"));
}

// A line wider than the report: a member's name makes its warning as long as
// it likes.
constexpr const wchar_t* kLongWarning =
    L"Member ARatherLongMemberNameThatMakesTheWarningLineWiderThanTheReportColumnOfTheDialog of class "
    L"Root has no storage type (DataType 4) and is left out of the generated code.";

// Uses the fake Cpp script with one overlong line to test the column's sizing.
TEST_F(GenerationReportDlgTest, EveryLineIsReadWholeAtAnyDialogWidth)
{
    UseFakes();
    fakes_.scripts[enGenerationTarget::Cpp] = {
        {{"begin", L"Checking settings ..."}, {"done", L"Settings checked."}, {"begin", kLongWarning},
         {"skipped", kLongWarning}},
        true,
        {}};
    Open();
    Generate();
    CBaseListCtrl* list = Dialog().GetReportList();
    // Row 0 is the heading, row 1 "Settings checked.", row 2 the warning, whose "skipped" text
    // replaced its "begin" line.
    const int row = 2;
    ASSERT_EQ(list->topLevelItem(row)->text(0), QString::fromWCharArray(kLongWarning));
    const int lineWidth = list->sizeHintForIndex(list->model()->index(row, 0)).width();
    // The indent and the image come before the text.
    EXPECT_GT(lineWidth, list->fontMetrics().horizontalAdvance(list->topLevelItem(row)->text(0)) + 2 * 16);

    // Wider than the list at the default size: the column holds the whole
    // line and the list scrolls sideways to it.
    ASSERT_GT(lineWidth, list->viewport()->width());
    EXPECT_GE(list->columnWidth(0), lineWidth);
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
    uitest::Grab(Dialog(), QStringLiteral("GenerationReportDlg-long-line"));

    // Grown wider than the line: the column follows the list, no scrolling.
    Dialog().resize(list->x() + lineWidth + 200, Dialog().height());
    QApplication::processEvents();
    EXPECT_GT(list->viewport()->width(), lineWidth);
    // When the line fits, the column fills the viewport exactly.
    EXPECT_EQ(list->columnWidth(0), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    uitest::Grab(Dialog(), QStringLiteral("GenerationReportDlg-grown"));

    // Narrowed again: back to the line's width.
    Dialog().resize(760, Dialog().height());
    QApplication::processEvents();
    EXPECT_EQ(list->columnWidth(0), lineWidth);
}

// Starts the full application through apptest::AppTest.
class GenerateCommandTest : public apptest::AppTest {};

TEST_F(GenerateCommandTest, GoOpensTheGenerationDialogOnTheProject)
{
    ASSERT_TRUE(Start({SamplePath()}));
    ASSERT_TRUE(Frame().GetCommand(ID_GENERATE)->isEnabled());
    QString title;
    size_t panels = 0;
    // The zero-delay timer fires inside the modal dialog's own event loop, after Trigger has
    // opened it. It reads the dialog and rejects it, which lets Trigger return.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CGenerationReportDlg*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            panels = dialog->GetPanels().size();
            dialog->reject();
        }
    });
    Trigger(ID_GENERATE);
    EXPECT_EQ(title, QStringLiteral("Generation"));
    EXPECT_EQ(panels, 2u);
}

// The generated files below `folder` that hold `text`.
std::vector<fs::path> FilesHolding(const fs::path& folder, const std::string& text)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.find(text) != std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

// A caption edit still has focus when Go is chosen, and the generated code must contain the
// retyped text.
TEST_F(GenerateCommandTest, GoGeneratesAnEditStillInAPagesBox)
{
    const fs::path drives = Dir() / "drives";
    testsupport::ScopedEnv root("PELLACOR_DRIVE_ROOT", drives.string());
    // The application opens a copy in its test directory, not the source tree's example.
    fs::copy_file(testsupport::SourceRoot() / "examples" / "Sample.xml", Dir() / "Sample.xml");
    ASSERT_TRUE(Start({PathOf("Sample.xml")}));
    Frame().resize(1100, 700);
    Frame().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));

    // The caption of a member of a category list retyped; the box is not left.
    const CXmlBaseElement* note = Doc().GetProject()->GetRootClass()->FindElementByName(L"Note", 0, true);
    ASSERT_NE(note, nullptr);
    Frame().GetTreeView()->setCurrentItem(Frame().GetTreeView()->FindItemById(note->GetId()));
    Frame().GetItemView()->GetTabCtrl()->setCurrentIndex(0);
    QApplication::processEvents();
    QWidget* page = Frame().GetItemView()->GetShownPage();
    ASSERT_NE(page, nullptr);
    // The caption's line edit is found by its object name.
    auto* caption = page->findChild<QLineEdit*>(QStringLiteral("ctl1076"));
    ASSERT_NE(caption, nullptr);
    ASSERT_EQ(caption->text(), QStringLiteral("Note"));
    QTest::mouseClick(caption, Qt::LeftButton);
    QTest::keyClick(caption, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects the old caption so the typed text replaces it.
    QTest::keyClicks(caption, QStringLiteral("Verbosity retyped"));
    uitest::Grab(Frame(), QStringLiteral("go-with-pending-caption"));

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<CGenerationReportDlg*>(QApplication::activeModalWidget())) {
            // Generates from inside the modal loop, then accepts so that Trigger returns.
            QTest::mouseClick(dialog->GetGenerateButton(), Qt::LeftButton);
            dialog->accept();
        }
    });
    Trigger(ID_GENERATE);

    const fs::path cpp = drives / "drive_c" / "GeneratedCpp";
    ASSERT_TRUE(fs::is_directory(cpp));
    // The retyped caption shows up as a _T literal in the generated C++ files, so the pending edit
    // reached the project before generation.
    EXPECT_FALSE(FilesHolding(cpp, "_T(\"Verbosity retyped\")").empty());
    // Generating does not undo or reset the text still in the edit.
    EXPECT_EQ(caption->text(), QStringLiteral("Verbosity retyped"));
}

}  // namespace
