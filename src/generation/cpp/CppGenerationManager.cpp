/*
 * Runs the MFC DLL generation for a project: checks the settings, creates the folders, then walks
 * the class tree to run one generator per class for the classes, their array or map containers
 * and, when the GUI is on, their dialogs. After resource IDs and copied templates, it can build a
 * test project whose script links the generated libraries. It also writes runVc.vbs, which opens
 * the DLL workspace, sets each configuration's link outputs and optionally builds, and it can
 * start that script and the test project. State kept between steps: pendingNotes_, filled while
 * the test project is written and reported after its done line, and the generated-file lists,
 * cleared at the start of each run.
 */
#include "generation/cpp/CppGenerationManager.h"

#include "generation/CodeEmitter.h"
#include "generation/GeneratedNames.h"
#include "generation/GenerationChecks.h"
#include "generation/ResourceIdWriter.h"
#include "generation/ProcessLauncher.h"
#include "generation/cpp/CppArrayDialogGenerator.h"
#include "generation/cpp/CppCatListDialogGenerator.h"
#include "generation/cpp/CppClassArrayGenerator.h"
#include "generation/cpp/CppClassGenerator.h"
#include "generation/cpp/CppClassMapGenerator.h"
#include "generation/cpp/CppGridDialogGenerator.h"
#include "generation/cpp/CppMainDialogGenerator.h"
#include "generation/cpp/CppMapDialogGenerator.h"
#include "generation/cpp/CppResourceGenerator.h"
#include "generation/cpp/CppTreeNodeInfoGenerator.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

#include <map>
#include <set>
#include <utility>

namespace {

// The four build configurations in the order of the build script, with the
// ConfigurationId that builds each of them alone.
struct BuildConfiguration {
    // The configuration's name as the build script looks it up in the DLL project.
    const wchar_t* name;
    // Appended to the class prefix to name the .dll, .lib and .def of that configuration.
    const wchar_t* suffix;
    // Compared with the settings' ConfigurationId to decide whether this configuration is cleaned
    // and built.
    int configurationId;
};

// The script writes one block per entry, in this order.
constexpr BuildConfiguration BuildScriptConfigurations[] = {
    {L"ProjectConfigDll - Win32 Debug", L"_D", enConfiguration_Debug},
    {L"ProjectConfigDll - Win32 Debug Unicode", L"_DU", enConfiguration_DebugUnicode},
    {L"ProjectConfigDll - Win32 Release", L"_R", enConfiguration_Release},
    {L"ProjectConfigDll - Win32 Release Unicode", L"_RU", enConfiguration_ReleaseUnicode},
};

// The suffixes match BuildScriptConfigurations, so each test configuration links the library of
// the same DLL configuration. With prefix "Cfg", "Debug Unicode" links Cfg_DU.lib, the /implib
// output of the DLL's Debug Unicode configuration.
constexpr struct {
    const wchar_t* name;
    const wchar_t* suffix;
} TestProjectConfigurations[] = {
    {L"TestProject - Win32 Debug", L"_D"},
    {L"TestProject - Win32 Debug Unicode", L"_DU"},
    {L"TestProject - Win32 Release", L"_R"},
    {L"TestProject - Win32 Release Unicode", L"_RU"},
};

} // namespace

// ---------------------------------------------------------------------------
// The run

int CCppGenerationManager::GeneratorActionId() const
{
    // Without C++ settings this gives 0.
    return cppSettings_ ? cppSettings_->GetProjectPostGen()->GetGeneratorActionId() : 0;
}

bool CCppGenerationManager::Generate(const zqString& startupDirectory, CXmlProject* project)
{
    return RunGuarded([&] { return RunGeneration(startupDirectory, project); });
}

bool CCppGenerationManager::RunGeneration(const zqString& startupDirectory, CXmlProject* project)
{
    SetProject(project);
    SetStartupDirectory(startupDirectory);
    // Cleared before the null check, so notes from an earlier run are never reported again.
    pendingNotes_.clear();
    if (!project)
        return false;

    // Disabled generation counts as success and writes nothing.
    if (!cppSettings_->GetEnabled() || GeneratorActionId() == enGeneratorAction_DoNotGenerate) {
        ReportDone(L"MFC dll generation disabled");
        return true;
    }

    // Cleared before the settings check, so a refused run keeps no file lists or failures from an
    // earlier run.
    GeneratedSourceFiles.clear();
    GeneratedHeaderFiles.clear();
    GeneratedFileFailures.Clear();

    if (!CheckSettings())
        return false;

    ReportBegin(L"Creating folder structure ...");
    CreateFolders();
    ReportDone(L"Folder structure created.");

    ReportBegin(L"Generating classes ...");
    CXmlClassInfo* root = project->GetRootClass();
    // Classes are generated before collections; each collection is a separate container class over
    // the same tree.
    GenerateClasses(root, {});
    GenerateCollections(root, {});
    // Dialogs, the main dialog and the tree node info are written only with the GUI option.
    if (cppSettings_->GetGenerateGui()) {
        GenerateDialogs(root, {});
        GenerateMainDialog();
        GenerateTreeNodeInfo();
    }
    GenerateResourceIds();
    WriteAllComponents();
    ReportDone(L"Classes generation complete.");

    ReportBegin(L"Copying files ...");
    CopyGuiComponents(listener_);
    WriteAllCpp();
    CopyProjectTemplates(listener_);
    WriteModuleDefinitions();
    WritePostBuildScripts();
    CopyStorageFiles(listener_);
    CopyHeaders(listener_);
    ReportDone(L"All files have been copied.");

    // Notes from WriteTestProjectScript wait until here so they follow the done line, and are then
    // cleared.
    if (TestProjectStep(*cppSettings_)) {
        ReportBegin(L"Creating Test Project ...");
        CreateTestProject();
        WriteTestProjectDialog();
        ReportDone(L"Test Project Created.");
        for (const zqString& note : pendingNotes_)
            ReportNotStarted(note);
        pendingNotes_.clear();
    }

    return FinishRun();
}

bool CCppGenerationManager::CheckSettings()
{
    // The post-build batches copy out of the generation path's lib folder.
    if (!CheckDllTargetSettings(GetClassPrefix(), GetGenerationPath(), true, cppSettings_->GetPostBuildPath(),
                                GetStartupDirectory(), project_, [this] {
                                    // Both are checked, so that every refusal gets its line.
                                    const bool offsetOk = CheckResourcesOffset();
                                    // Grid and dialog-text checks apply only with the GUI; without
                                    // it they count as passed.
                                    const bool gui = cppSettings_->GetGenerateGui();
                                    auto report = [this](const zqString& line) { ReportError(line); };
                                    const bool gridsOk = !gui || CheckGridClasses(project_, report);
                                    const bool textsOk = !gui || CheckDialogTexts(project_, report);
                                    // Collected once and shared by the name-clash and device-file
                                    // checks.
                                    const std::vector<GeneratedName> classes =
                                        CollectGeneratedClassNames(*this, project_->GetRootClass(), {gui, true});
                                    const bool namesOk = CheckGeneratedClassNameClashes(classes, report);
                                    const bool accessorsOk = CheckAccessorNames();
                                    const bool devicesOk = CheckDeviceFileNames(classes, report);
                                    const bool iconsOk = CheckIconFileNames(project_, true, report);
                                    return offsetOk && gridsOk && textsOk && namesOk && accessorsOk && devicesOk &&
                                           iconsOk;
                                }))
        return false;
    // Reached only when every check passed.
    EndSettingsCheck(project_, GetStartupDirectory());
    return true;
}

bool CCppGenerationManager::CheckResourcesOffset()
{
    const zqString error = CResourceIdWriter::CheckIconIdRange(project_, cppSettings_->GetResourcesOffset());
    // An empty text means the offset is accepted; any other text is reported as the error.
    if (error.IsEmpty())
        return true;
    ReportError(error);
    return false;
}

bool CCppGenerationManager::CheckAccessorNames()
{
    // No project means nothing to check, which counts as passed.
    if (!project_)
        return true;
    bool ok = true;
    // Each class gets a fresh generator, so the names are compared only within one class.
    WalkGeneratedClasses(project_->GetRootClass(), {}, [&](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>& parents) {
        CCppClassGenerator generator;
        generator.SetClass(c, parents);
        generator.SetProject(project_);
        // Maps each accessor name to the first accessor that produced it; the pointers stay valid
        // because accessors is const and outlives the loop.
        std::map<zqString, const CCppClassGenerator::AccessorName*> owners;
        std::set<std::pair<CXmlBaseElement*, CXmlBaseElement*>> reported;
        const std::vector<CCppClassGenerator::AccessorName> accessors = generator.AccessorNames();
        for (const CCppClassGenerator::AccessorName& accessor : accessors) {
            auto [it, added] = owners.emplace(accessor.name, &accessor);
            if (added)
                continue;
            // Reaching here means the name was already taken. For elements A and B that both yield
            // GetX and SetX, GetX reports the pair (A, B), and SetX finds it in reported and stays
            // silent.
            const CCppClassGenerator::AccessorName& first = *it->second;
            // Two elements held in one variable are refused by the class tree
            // check; one line for each other pair, however many names the two
            // share.
            if (first.variable == accessor.variable || !reported.emplace(first.element, accessor.element).second)
                continue;
            ReportError(FormatZq(L"Class %s: members %s and %s would both declare the method %s.", c->GetName(),
                                 first.element->GetName(), accessor.element->GetName(), accessor.name));
            ok = false;
        }
    });
    return ok;
}

void CCppGenerationManager::CreateFolders()
{
    std::vector<zqString> folders = MakeProjectFolderList();
    // The test-project folders are added only when a test project will be written.
    if (WritesTestProject(*cppSettings_)) {
        const zqString f = GetGenerationPath() + L"\\" + GetClassPrefix();
        folders.push_back(f + L"\\testProject\\");
        folders.push_back(f + L"\\testProject\\res");
    }
    // Failures add up with any already recorded.
    failedFolders_ += CreateFolderList(folders);
}

// ---------------------------------------------------------------------------
// Walks

void CCppGenerationManager::GenerateClasses(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain)
{
    WalkGeneratedClasses(classElement, std::move(chain),
                         [this](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>& parents) {
                             RunGenerator<CCppClassGenerator>(c, parents, project_);
                         });
}

void CCppGenerationManager::GenerateCollections(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain)
{
    WalkGeneratedClasses(classElement, std::move(chain),
                         [this](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>& parents) {
                             // A class whose cardinality is neither Array nor Map gets no
                             // container class.
                             const int cardinality = c->GetCardinality()->GetCardinality();
                             if (cardinality == enCardinality_Array)
                                 RunGenerator<CCppClassArrayGenerator>(c, parents, project_);
                             else if (cardinality == enCardinality_Map)
                                 RunGenerator<CCppClassMapGenerator>(c, parents, project_);
                         });
}

// The order of the result is the order the dialog generators run. CategoryList with Map gives
// {CategoryList, Map}; Grid gives {Grid} for any cardinality; None without inheritance, or an
// unlisted mode, gives an empty list.
std::vector<CCppGenerationManager::DialogKind> CCppGenerationManager::SelectDialogs(int renderingMode,
                                                                                      int cardinality,
                                                                                      bool lockedByInheritance)
{
    std::vector<DialogKind> dialogs;
    auto addContainer = [&] {
        if (cardinality == enCardinality_Array)
            dialogs.push_back(DialogKind::Array);
        else if (cardinality == enCardinality_Map)
            dialogs.push_back(DialogKind::Map);
    };
    switch (renderingMode) {
    case enRenderingMode_None:
        // A class that others inherit from needs its container dialog for them.
        if (lockedByInheritance)
            addContainer();
        break;
    case enRenderingMode_FlatList:
    case enRenderingMode_CustomDialog:
        addContainer();
        break;
    case enRenderingMode_CategoryList:
        dialogs.push_back(DialogKind::CategoryList);
        addContainer();
        break;
    case enRenderingMode_Grid:
        // The grid edits the whole array itself.
        dialogs.push_back(DialogKind::Grid);
        break;
    default:
        break;
    }
    return dialogs;
}

void CCppGenerationManager::GenerateDialogs(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain)
{
    // A class that inherits a definition, and everything nested in it, has no
    // configuration class of its own for a dialog to edit: the main dialog
    // shows it with the dialogs of the class it inherits from.
    WalkGeneratedClasses(classElement, std::move(chain),
                         [this](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>& parents) {
                             for (DialogKind kind : SelectDialogs(c->GetRenderingMode(),
                                                                  c->GetCardinality()->GetCardinality(),
                                                                  c->GetLockedByInheritance()))
                                 RunDialogGenerator(kind, c, parents);
                         });
}

// One generator per kind; Main is requested only by GenerateMainDialog, for the root class.
void CCppGenerationManager::RunDialogGenerator(DialogKind kind, CXmlClassInfo* classElement,
                                               const std::vector<CXmlClassInfo*>& chain)
{
    switch (kind) {
    case DialogKind::CategoryList:
        RunGenerator<CCppCatListDialogGenerator>(classElement, chain, project_);
        break;
    case DialogKind::Grid:
        RunGenerator<CCppGridDialogGenerator>(classElement, chain, project_);
        break;
    case DialogKind::Array:
        RunGenerator<CCppArrayDialogGenerator>(classElement, chain, project_);
        break;
    case DialogKind::Map:
        RunGenerator<CCppMapDialogGenerator>(classElement, chain, project_);
        break;
    case DialogKind::Main:
        RunGenerator<CCppMainDialogGenerator>(classElement, chain, project_);
        break;
    }
}

void CCppGenerationManager::GenerateMainDialog()
{
    RunDialogGenerator(DialogKind::Main, project_->GetRootClass(), {});
}

// Tree node info is generated once for the whole project, not per class.
void CCppGenerationManager::GenerateTreeNodeInfo()
{
    CCppTreeNodeInfoGenerator generator;
    generator.SetProject(project_);
    generator.Generate();
}

void CCppGenerationManager::GenerateResourceIds()
{
    RunGenerator<CCppResourceGenerator>(project_->GetRootClass(), {}, project_);
}

// ---------------------------------------------------------------------------
// Build script and test-project start

zqString CCppGenerationManager::BuildScriptPath() const
{
    return GetGenerationPath() + L"\\" + GetClassPrefix() + L"\\project\\runVc.vbs";
}

void CCppGenerationManager::WriteBuildScriptHead(CCodeEmitter& out) const
{
    const int action = GeneratorActionId();
    // Visual C++ is shown for the open and compile actions and hidden for the others.
    const bool visible = action == enGeneratorAction_GenerateAndOpen || action == enGeneratorAction_GenerateAndCompile;
    out.Lines(LR"(
dim app
dim prj
dim cfg

on error resume next

set app = createobject("msdev.application")

app.documents.open("$F$\project\ProjectConfigDll.dsw")
app.visible = $Visible$
Set prj = app.ActiveProject

)",
              {{L"F", GetGenerationPath() + L"\\" + GetClassPrefix()}, {L"Visible", visible ? L"true" : L"false"}});
}

void CCppGenerationManager::WriteBuildScriptConfigurations(CCodeEmitter& out) const
{
    const bool compile = GeneratorActionId() == enGeneratorAction_GenerateAndCompile;
    const int configurationId = cppSettings_->GetProjectPostGen()->GetConfigurationId();
    // Set replaces the placeholders on each pass, so each block names its own configuration and
    // outputs.
    for (const BuildConfiguration& c : BuildScriptConfigurations) {
        out.Set({{L"Name", c.name}, {L"PS", GetClassPrefix() + c.suffix}});
        out.Lines(LR"(
set cfg = prj.configurations.item("$Name$")
cfg.AddToolSettings "link.exe", "/out:""..\lib\$PS$.dll"""
cfg.AddToolSettings "link.exe", "/implib:""..\lib\$PS$.lib"""
cfg.AddToolSettings "link.exe", "/def:""$PS$.def"""
)");
        // With ConfigurationId Release, only the Release block gets clean and build; with All, all
        // four do.
        if (compile && (configurationId == enConfiguration_All || configurationId == c.configurationId)) {
            out.Lines(LR"(
app.clean cfg
app.build cfg
)");
        }
        out.Blank();
    }
}

void CCppGenerationManager::WriteBuildScriptEnd(CCodeEmitter& out) const
{
    out.Line(L"app.documents.saveall");
    const int action = GeneratorActionId();
    // With "open project" the environment stays open with the workspace.
    if (action == enGeneratorAction_GenerateAndCompile || action == enGeneratorAction_GenerateOnly) {
        out.Lines(LR"(
app.quit
set app = nothing
)");
    }
}

zqString CCppGenerationManager::MakeBuildScriptText() const
{
    // No settings gives an empty script text.
    if (!cppSettings_)
        return zqString();
    CCodeEmitter out;
    WriteBuildScriptHead(out);
    WriteBuildScriptConfigurations(out);
    WriteBuildScriptEnd(out);
    return out.TakeText();
}

void CCppGenerationManager::RunBuildScript()
{
    // Runs only with settings and an action other than DoNotGenerate.
    if (!cppSettings_ || GeneratorActionId() == enGeneratorAction_DoNotGenerate)
        return;
    ReportBegin(L"Running Visual C++");
    const zqString path = BuildScriptPath();
    // The script is written anew, then its write result and path go to StartBuildScript.
    StartBuildScript(WriteGeneratedFile(path, MakeBuildScriptText(), false), path, L"runVc.vbs");
}

void CCppGenerationManager::StartTestProject()
{
    if (!cppSettings_)
        return;
    const int action = cppSettings_->GetProjectPostGen()->GetTestProjectActionId();
    // The test project is opened only when it was written and the action asks for more than
    // generating it.
    if (action == enTestProjectAction_DoNotGenerate || action == enTestProjectAction_GenerateOnly ||
        !WritesTestProject(*cppSettings_))
        return;
    ReportBegin(L"Starting test project ...");
    // Quoted so a folder containing spaces reaches msdev.exe as one argument.
    const zqString workspace = L"\"" + TestProjectFolder() + L"\\testProject.dsw\"";
    // A failed launch is reported as skipped, not as an error.
    if (Launch(L"open", L"msdev.exe", workspace, enLaunchShow_Normal))
        ReportDone(L"Visual C++ (test project) started.");
    else
        ReportSkipped(L"Visual C++ 6 cannot run on this platform: the test project was not opened.");
}

// ---------------------------------------------------------------------------
// Test project

zqString CCppGenerationManager::TestProjectFolder() const
{
    return GetGenerationPath() + L"\\" + GetClassPrefix() + L"\\testProject";
}

void CCppGenerationManager::CreateTestProject()
{
    // Templates come from the startup directory; the script is written only after both folders are
    // copied.
    const zqString templates = GetStartupDirectory() + L"\\templates\\testProject";
    CopyFolderFiles(templates, TestProjectFolder(), listener_);
    CopyFolderFiles(templates + L"\\res", TestProjectFolder() + L"\\res", listener_);
    WriteTestProjectScript();
}

void CCppGenerationManager::WriteTestScriptHead(CCodeEmitter& out) const
{
    // AddLibFiles is defined after this call, which VBScript allows because a script's procedures
    // can be called from anywhere in it.
    out.Lines(LR"(
dim app

on error resume next
set app = createobject("msdev.application")

app.documents.open("$T$\testProject.dsw")
app.visible = false
AddLibFiles()
app.documents.SaveAll
app.quit

)",
              {{L"T", TestProjectFolder()}});
}

void CCppGenerationManager::WriteTestScriptLibraries(CCodeEmitter& out) const
{
    out.Line(L"Sub AddLibFiles");
    out.Line(L"\tDim buildPrj");
    out.Line(L"\tDim config");
    out.Blank();
    out.Line(L"\t' get first (and unique) project");
    out.Line(L"\tset buildPrj = app.Projects.item(1)");
    // Each configuration gets the lib folder as its library path and the library with its own
    // suffix.
    for (const auto& c : TestProjectConfigurations) {
        out.Line(L"\tset config = buildPrj.Configurations.item(\"$Name$\")", {{L"Name", c.name}});
        out.Line(L"\tconfig.AddToolSettings \"link.exe\", \"/libpath:\"\"..\\lib\"\"\"");
        out.Line(L"\tconfig.AddToolSettings \"link.exe\", \"$Lib$\"",
                 {{L"Lib", GetClassPrefix() + c.suffix + L".lib"}});
        out.Blank();
    }
    out.Line(L"End Sub");
    out.Blank();
}

zqString CCppGenerationManager::MakeTestProjectScriptText() const
{
    CCodeEmitter out;
    WriteTestScriptHead(out);
    WriteTestScriptLibraries(out);
    return out.TakeText();
}

void CCppGenerationManager::WriteTestProjectScript()
{
    const zqString path = TestProjectFolder() + L"\\testProjectVc.vbs";
    // A failed write has been reported; an old script must not run instead,
    // nor this one on a tree that is not whole.
    if (!WriteGeneratedFile(path, MakeTestProjectScriptText(), false) || RunHasFailed())
        return;
    // A failed launch leaves a note that RunGeneration reports after the test project's done line.
    if (!Launch(L"open", path, zqString(), enLaunchShow_Hidden)) {
        pendingNotes_.push_back(
            L"The Windows script host cannot run on this platform: testProjectVc.vbs was written but not started.");
    }
}

void CCppGenerationManager::WriteTestDialogHead(CCodeEmitter& out) const
{
    // Includes the main dialog's header by its generated class name, because OnCmdRuntest uses
    // that class.
    out.Lines(LR"(
// TestProjectDlg.cpp : implementation file
//

#include "stdafx.h"
#include "TestProject.h"
#include "TestProjectDlg.h"
#include "$MainDialog$.h"

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

)",
              {{L"MainDialog", MakeMainDialogClassName()}});
}

void CCppGenerationManager::WriteTestDialogAboutBox(CCodeEmitter& out) const
{
    out.Lines(LR"(
/////////////////////////////////////////////////////////////////////////////
// CAboutDlg dialog used for App About

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();

// Dialog Data
    //{{AFX_DATA(CAboutDlg)
    enum { IDD = IDD_ABOUTBOX };
    //}}AFX_DATA

    //{{AFX_VIRTUAL(CAboutDlg)
    protected:
    virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support
    //}}AFX_VIRTUAL

// Implementation
protected:
    //{{AFX_MSG(CAboutDlg)
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()
};

CAboutDlg::CAboutDlg() : CDialog(CAboutDlg::IDD)
{
    //{{AFX_DATA_INIT(CAboutDlg)
    //}}AFX_DATA_INIT
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    //{{AFX_DATA_MAP(CAboutDlg)
    //}}AFX_DATA_MAP
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    //{{AFX_MSG_MAP(CAboutDlg)
        // No message handlers
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

)");
}

void CCppGenerationManager::WriteTestDialogImplementation(CCodeEmitter& out) const
{
    out.Lines(LR"(
/////////////////////////////////////////////////////////////////////////////
// CTestProjectDlg dialog

CTestProjectDlg::CTestProjectDlg(CWnd* pParent /*=NULL*/)
    : CDialog(CTestProjectDlg::IDD, pParent)
{
    //{{AFX_DATA_INIT(CTestProjectDlg)
    //}}AFX_DATA_INIT
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

void CTestProjectDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    //{{AFX_DATA_MAP(CTestProjectDlg)
    //}}AFX_DATA_MAP
}

BEGIN_MESSAGE_MAP(CTestProjectDlg, CDialog)
    //{{AFX_MSG_MAP(CTestProjectDlg)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_CMD_RUNTEST, OnCmdRuntest)
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

/////////////////////////////////////////////////////////////////////////////
// CTestProjectDlg message handlers

BOOL CTestProjectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The About item goes into the system menu.
    ASSERT((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX);
    ASSERT(IDM_ABOUTBOX < 0xF000);

    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != NULL)
    {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty())
        {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    return TRUE;
}

void CTestProjectDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
    {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    }
    else
    {
        CDialog::OnSysCommand(nID, lParam);
    }
}

)");
    // The wizard's signature keeps its trailing blank.
    out.Line(L"void CTestProjectDlg::OnPaint() ");
    out.Lines(LR"(
{
    if (IsIconic())
    {
        CPaintDC dc(this);

        SendMessage(WM_ICONERASEBKGND, (WPARAM) dc.GetSafeHdc(), 0);

        // The icon is drawn in the middle of the client area.
        int cxIcon = GetSystemMetrics(SM_CXICON);
        int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        int x = (rect.Width() - cxIcon + 1) / 2;
        int y = (rect.Height() - cyIcon + 1) / 2;

        dc.DrawIcon(x, y, m_hIcon);
    }
    else
    {
        CDialog::OnPaint();
    }
}

HCURSOR CTestProjectDlg::OnQueryDragIcon()
{
    return (HCURSOR) m_hIcon;
}

)");
}

void CCppGenerationManager::WriteTestDialogRunTest(CCodeEmitter& out) const
{
    // Without a project or root class, MakeClassName gets an empty name.
    const zqString rootName = project_ && project_->GetRootClass() ? project_->GetRootClass()->GetName() : zqString();
    out.Line(L"void CTestProjectDlg::OnCmdRuntest() ");
    // The generated handler loads test.xml into the root class, shows the main dialog and saves
    // the data back only when the dialog ends with OK.
    out.Lines(LR"(
{
    $MainDialog$ dlg;
    $Root$ t;

    t.LoadFromXmlFile(_T("test.xml"));
    dlg.SetData(t);
    if (dlg.DoModal() == IDOK) {
        t = dlg.GetData();
        t.SaveToXmlFile(_T("test.xml"));
    }
}

)",
              {{L"MainDialog", MakeMainDialogClassName()}, {L"Root", MakeClassName(rootName)}});
}

// The sections are appended in file order: includes, about box, dialog implementation, then the
// test handler.
zqString CCppGenerationManager::MakeTestProjectDialogText() const
{
    CCodeEmitter out;
    WriteTestDialogHead(out);
    WriteTestDialogAboutBox(out);
    WriteTestDialogImplementation(out);
    WriteTestDialogRunTest(out);
    return out.TakeText();
}

void CCppGenerationManager::WriteTestProjectDialog()
{
    WriteGeneratedFile(TestProjectFolder() + L"\\TestProjectDlg.cpp", MakeTestProjectDialogText(), false);
}
