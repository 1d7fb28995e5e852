/*
 * Builds the settings pages of the project-settings sheet from dialog-unit rectangles and moves
 * values between their controls and the model's target settings. SetSettings binds a page and
 * loads its controls. Clicks and some edits set the page's modified mark. The sheet's apply calls
 * OnApply, which stores each differing field between BeginStore and EndStore and emits
 * projectChanged once if any field changed. The C++ and ATL pages share one class whose virtual
 * target-field hooks let the ATL page add its type library name, while its GUID reset writes to
 * the model at once.
 */
#include "ui/app/TargetSettingsPages.h"

#include "model/FileUtils.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/UserPrompt.h"
#include "ui/controls/NumericEdit.h"
#include "ui/controls/StringConvert.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The shell's folder dialog in its resizable style with an edit box.
constexpr unsigned NewDialogStyle = 0x0040;

void SetEnabled(const std::vector<QWidget*>& controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

// True when any of the six GUIDs a class carries is non-empty: its own two, or the array and map
// ones of its cardinality. GetCardinality is expected to return an object.
bool HasClassGuids(CXmlClassInfo* info)
{
    CXmlClassCardinality* cardinality = info->GetCardinality();
    return !info->GetAtlClassGuid().IsEmpty() || !info->GetAtlInterfaceGuid().IsEmpty() ||
           !cardinality->GetArrayClassGuid().IsEmpty() || !cardinality->GetArrayInterfaceGuid().IsEmpty() ||
           !cardinality->GetMapClassGuid().IsEmpty() || !cardinality->GetMapInterfaceGuid().IsEmpty();
}

// Whether a reset of the COM GUIDs would change anything.
bool HasComGuids(CXmlClassInfo* root, CXmlProjectSettings_Atl* settings)
{
    // The settings' own three GUIDs are checked first, so a project without a root class can still
    // report a change.
    if (settings && (!settings->GetTypeLibraryGuid().IsEmpty() || !settings->GetMainDialogClassGuid().IsEmpty() ||
                     !settings->GetMainDialogInterfaceGuid().IsEmpty()))
        return true;
    if (!root)
        return false;
    if (HasClassGuids(root))
        return true;
    // The root is checked directly; its nested classes come from CollectElements, and entries that
    // are not class infos are passed over.
    CXmlElementMap classes;
    root->CollectElements(classes, enDataType_Class, true);
    for (const auto& entry : classes) {
        if (auto* nested = dynamic_cast<CXmlClassInfo*>(entry.second); nested && HasClassGuids(nested))
            return true;
    }
    return false;
}

}  // namespace

// Example: the path C:\gen gives four lines, from "Source files folder: C:\gen\src" to
// "Configuration Dll project folder: C:\gen\project". An empty path makes each folder start at a
// backslash.
zqString GetFolderLayoutText(const zqString& generationPath)
{
    zqString text;
    text += FormatZq(L"Source files folder: %s\\src", generationPath.GetString());
    text += L"\r\n";
    text += FormatZq(L"Header files folder: %s\\include", generationPath.GetString());
    text += L"\r\n";
    text += FormatZq(L"Lib/dll files folder: %s\\lib", generationPath.GetString());
    text += L"\r\n";
    text += FormatZq(L"Configuration Dll project folder: %s\\project", generationPath.GetString());
    return text;
}

void InstallFolderBrowserDialog()
{
    // The hook answers a browse through the current folder picker, starting in startFolder. An
    // empty answer, as from a cancelled dialog, returns false and leaves chosen untouched.
    FolderBrowser::SetDialogHook(
        [](void* owner, const FolderBrowser& browser, const CString& startFolder, CString& chosen) {
            const QString folder = GetFolderPicker().BrowseForFolder(
                static_cast<QWidget*>(owner), QString::fromWCharArray(browser.Title), ToQString(startFolder));
            if (folder.isEmpty())
                return false;
            chosen = ToZqString(folder);
            return true;
        });
}

// --- the page protocol -------------------------------------------------------

CSettingsPage::CSettingsPage(const QString& caption, QSize templateUnits, const QString& family, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    // The font is set before the size is converted, because dialog units are measured in the
    // page's font; every later Place call relies on the same font.
    setFont(DialogFont(family, 8));
    setFixedSize(DialogUnitsToPixels(templateUnits, font()));
}

void CSettingsPage::SetModified(bool modified)
{
    // The signal goes out only when the mark actually flips, so repeated SetModified calls from
    // clicks emit once.
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void CSettingsPage::Place(QWidget* control, int id, QRect units)
{
    // An id of zero leaves the object name unset. Other ids name the control "ctl<id>", which lets
    // the ATL page find the DLL prefix edit by name.
    if (id)
        control->setObjectName(QStringLiteral("ctl%1").arg(id));
    control->setGeometry(DialogUnitsToPixels(units, font()));
}

QCheckBox* CSettingsPage::AddCheckBox(int id, const QString& text, QRect units)
{
    auto* box = new QCheckBox(text, this);
    Place(box, id, units);
    return box;
}

QLabel* CSettingsPage::AddLabel(int id, const QString& text, QRect units)
{
    auto* label = new QLabel(text, this);
    Place(label, id, units);
    return label;
}

QLineEdit* CSettingsPage::AddEdit(int id, QRect units)
{
    auto* edit = new QLineEdit(this);
    Place(edit, id, units);
    return edit;
}

QPushButton* CSettingsPage::AddButton(int id, const QString& text, QRect units)
{
    auto* button = new QPushButton(text, this);
    // A button that is not auto-default does not become the default button that Enter presses
    // while it has focus.
    button->setAutoDefault(false);
    Place(button, id, units);
    return button;
}

bool CSettingsPage::ChooseFolder(QLineEdit* edit, const zqString& title)
{
    FolderBrowser browser;
    browser.ModifyFlags(NewDialogStyle, 0);
    browser.SetTitle(title);
    // The browser fills this fixed-length buffer. On any result other than OK, the edit keeps its
    // text and false is returned.
    wchar_t path[FolderBrowser::PathBufferLength] = {};
    if (browser.Browse(static_cast<QWidget*>(this), path) != enBrowseResult_Ok)
        return false;
    edit->setText(QString::fromWCharArray(path));
    return true;
}

void CSettingsPage::EndStore()
{
    // There is at most one projectChanged per store, and only when some StoreField call changed a
    // value. The flag is cleared either way.
    if (storeChanged_)
        emit projectChanged();
    storeChanged_ = false;
}

// --- the C++ and ATL pages ---------------------------------------------------

CPropPage_DllSettings::CPropPage_DllSettings(const Texts& texts, QWidget* parent)
    : CSettingsPage(texts.caption, QSize(306, 278), QStringLiteral("Tahoma"), parent)
{
    // Controls are created in template order. The DLL prefix label and edit ids and the post-build
    // edit id come from Texts, because the C++ and ATL templates number them differently.
    enabled_ = AddCheckBox(1009, texts.enableText, {7, 7, 148, 11});
    AddTargetControl(AddLabel(1078, QStringLiteral("Class Prefix:"), {7, 27, 69, 9}));
    classPrefix_ = AddEdit(1003, {80, 25, 197, 12});
    AddTargetControl(AddLabel(1077, QStringLiteral("Generation Path:"), {7, 41, 69, 9}));
    generationPath_ = AddEdit(1002, {80, 40, 197, 12});
    QPushButton* browseGeneration = AddButton(1008, QStringLiteral("..."), {279, 40, 20, 12});
    AddTargetControl(
        AddLabel(texts.dllPrefixLabelId, QStringLiteral("Dll file name prefix:"), {7, 55, 69, 9}));
    dllFileNamePrefix_ = AddEdit(texts.dllPrefixEditId, {80, 55, 197, 12});

    // The read-only folder layout box is never put in targetControls_, so it stays enabled while
    // the target is off.
    folderLayout_ = new QPlainTextEdit(this);
    folderLayout_->setReadOnly(true);
    folderLayout_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Place(folderLayout_, 1086, {7, 89, 292, 58});

    AddTargetControl(AddLabel(1079, texts.postBuildLabel, {7, 155, 226, 9}));
    postBuildPath_ = AddEdit(texts.postBuildEditId, {7, 165, 272, 12});
    QPushButton* browsePostBuild = AddButton(1011, QStringLiteral("..."), {279, 165, 20, 12});
    generateTestProject_ = AddCheckBox(1004, QStringLiteral("Generate Test Project"), {7, 185, 148, 11});
    generateGui_ = AddCheckBox(1006, QStringLiteral("Generate GUI"), {7, 198, 74, 11});
    resourcesOffsetLabel_ = AddLabel(1080, QStringLiteral("Resources offset:"), {7, 215, 69, 9});
    resourcesOffset_ = AddEdit(1012, {91, 213, 197, 12});
    // Typing takes digits only; a pasted text is read as far as it is a number.
    LimitToInt32(resourcesOffset_, true);
    deleteExistingFiles_ = AddCheckBox(1005, QStringLiteral("Delete previously generated files"), {7, 237, 148, 11});
    // What this button should reset is not settled: it does nothing.
    QPushButton* reset = AddButton(1007, QStringLiteral("Reset"), {246, 255, 53, 16});

    // These join the labels already registered. The enable box, folder layout box and resources
    // offset pair stay out of the list; UpdateEnabling drives the offset pair on its own.
    for (QWidget* control : std::initializer_list<QWidget*>{
             classPrefix_, generationPath_, browseGeneration, dllFileNamePrefix_, postBuildPath_, browsePostBuild,
             generateTestProject_, generateGui_, deleteExistingFiles_, reset})
        AddTargetControl(control);

    // The enable box marks the page and then re-enables controls, while the GUI box does the
    // reverse. Neither step reads what the other sets, so both orders end alike.
    connect(enabled_, &QCheckBox::clicked, this, [this] {
        SetModified();
        UpdateEnabling();
    });
    connect(generateGui_, &QCheckBox::clicked, this, [this] {
        UpdateEnabling();
        SetModified();
    });
    for (QCheckBox* box : {generateTestProject_, deleteExistingFiles_})
        connect(box, &QCheckBox::clicked, this, [this] { SetModified(); });
    for (QLineEdit* edit : {generationPath_, classPrefix_})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    // A confirmed folder refreshes the layout box. A cancelled browse leaves the edit and the box
    // unchanged, and choosing does not set the modified mark.
    connect(browseGeneration, &QPushButton::clicked, this, [this] {
        if (ChooseFolder(generationPath_, L"Select generation path:"))
            UpdateFolderLayout();
    });
    connect(browsePostBuild, &QPushButton::clicked, this, [this] {
        if (ChooseFolder(postBuildPath_, L"Select post build dll destination path:"))
            UpdateFolderLayout();
    });
}

void CPropPage_DllSettings::Bind(CXmlProjectSettings_Dll* settings)
{
    // The pointer is kept for later stores. A null pointer makes LoadSettings and StoreSettings
    // return without touching controls or model.
    settings_ = settings;
    LoadSettings();
}

void CPropPage_DllSettings::LoadSettings()
{
    if (!settings_)
        return;
    // States and texts are set before UpdateEnabling and UpdateFolderLayout, which read them.
    // setChecked and setText do not emit clicked or textEdited, so loading does not mark the page.
    enabled_->setChecked(settings_->GetEnabled());
    deleteExistingFiles_->setChecked(settings_->GetDeleteExistingFiles());
    generateGui_->setChecked(settings_->GetGenerateGui());
    generateTestProject_->setChecked(settings_->GetGenerateTestProject());
    generationPath_->setText(ToQString(settings_->GetGenerationPath()));
    classPrefix_->setText(ToQString(settings_->GetClassPrefix()));
    postBuildPath_->setText(ToQString(settings_->GetPostBuildPath()));
    dllFileNamePrefix_->setText(ToQString(settings_->GetDllFileNamePrefix()));
    LoadTargetFields();
    resourcesOffset_->setText(QString::number(settings_->GetResourcesOffset()));
    UpdateEnabling();
    UpdateFolderLayout();
}

void CPropPage_DllSettings::StoreSettings()
{
    if (!settings_)
        return;
    using Dll = CXmlProjectSettings_Dll;
    // BeginStore clears the change flag, so EndStore reports only what this store changed.
    BeginStore();
    StoreField(settings_, &Dll::GetEnabled, &Dll::SetEnabled, enabled_->isChecked());
    StoreField(settings_, &Dll::GetDeleteExistingFiles, &Dll::SetDeleteExistingFiles,
               deleteExistingFiles_->isChecked());
    StoreField(settings_, &Dll::GetGenerateGui, &Dll::SetGenerateGui, generateGui_->isChecked());
    StoreField(settings_, &Dll::GetGenerateTestProject, &Dll::SetGenerateTestProject,
               generateTestProject_->isChecked());
    StoreField(settings_, &Dll::GetGenerationPath, &Dll::SetGenerationPath, ToZqString(generationPath_->text()));
    StoreField(settings_, &Dll::GetClassPrefix, &Dll::SetClassPrefix, ToZqString(classPrefix_->text()));
    StoreField(settings_, &Dll::GetPostBuildPath, &Dll::SetPostBuildPath, ToZqString(postBuildPath_->text()));
    StoreTargetFields();
    // The offset is compared and stored as the integer ToInt reads from the edit's text.
    StoreField(settings_, &Dll::GetResourcesOffset, &Dll::SetResourcesOffset,
               ToZqString(resourcesOffset_->text()).ToInt());
    StoreField(settings_, &Dll::GetDllFileNamePrefix, &Dll::SetDllFileNamePrefix,
               ToZqString(dllFileNamePrefix_->text()));
    EndStore();
}

void CPropPage_DllSettings::OnApply() { StoreSettings(); }

void CPropPage_DllSettings::UpdateEnabling()
{
    // Example: with the target on and GUI off, every target control is enabled but the offset
    // label and edit are not. With the target off, both groups are disabled whatever the GUI box
    // shows.
    const bool target = enabled_->isChecked();
    SetEnabled(targetControls_, target);
    const bool offset = target && generateGui_->isChecked();
    resourcesOffsetLabel_->setEnabled(offset);
    resourcesOffset_->setEnabled(offset);
}

void CPropPage_DllSettings::UpdateFolderLayout()
{
    // The edit breaks lines at line feeds only.
    folderLayout_->setPlainText(
        ToQString(GetFolderLayoutText(ToZqString(generationPath_->text()))).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The three numbers are the C++ template's ids for the DLL prefix label, the DLL prefix edit and
// the post-build edit.
CPropPage_CppSettings::CPropPage_CppSettings(QWidget* parent)
    : CPropPage_DllSettings({QStringLiteral("Project Settings::Visual C++ 6.0 Generation"),
                             QStringLiteral("Enable C++ code generation"),
                             QStringLiteral("After build, copy dll into the following path:"), 1081, 1013, 1010},
                            parent)
{
}

void CPropPage_CppSettings::SetSettings(CXmlProjectSettings_Cpp* settings) { Bind(settings); }

// Here the DLL prefix takes 1082 and 1015. The type library controls below take 1081 and 1013, the
// ids the C++ page gives its DLL prefix.
CPropPage_AtlSettings::CPropPage_AtlSettings(QWidget* parent)
    : CPropPage_DllSettings({QStringLiteral("Project Settings::ATL Generation"),
                             QStringLiteral("Enable ATL code generation"),
                             QStringLiteral("After build, copy and register dll into the following path:"), 1082,
                             1015, 1168},
                            parent)
{
    AddTargetControl(AddLabel(1081, QStringLiteral("Type Library Name:"), {7, 71, 69, 9}));
    typeLibraryName_ = AddEdit(1013, {80, 70, 197, 12});
    AddTargetControl(typeLibraryName_);
    // Tab moves down the page: the type library name follows the DLL prefix.
    setTabOrder(findChild<QWidget*>(QStringLiteral("ctl1015")), typeLibraryName_);
    // Reset Guids sits left of Reset on the bottom row, and only this page has it.
    QPushButton* resetGuids = AddButton(1014, QStringLiteral("Reset Guids"), {187, 255, 53, 16});
    connect(resetGuids, &QPushButton::clicked, this, &CPropPage_AtlSettings::OnResetGuids);
}

void CPropPage_AtlSettings::SetSettings(CXmlProjectSettings_Atl* settings, CXmlProject* project)
{
    // Both pointers are set before Bind, because Bind loads the page, and loading calls
    // LoadTargetFields, which reads atlSettings_.
    atlSettings_ = settings;
    project_ = project;
    Bind(settings);
}

// Reached only through LoadSettings after its null check, where atlSettings_ is the same object as
// settings_.
void CPropPage_AtlSettings::LoadTargetFields() { typeLibraryName_->setText(ToQString(atlSettings_->GetTypeLibraryName())); }

void CPropPage_AtlSettings::StoreTargetFields()
{
    StoreField(atlSettings_, &CXmlProjectSettings_Atl::GetTypeLibraryName,
               &CXmlProjectSettings_Atl::SetTypeLibraryName, ToZqString(typeLibraryName_->text()));
}

void CPropPage_AtlSettings::StoreSettings()
{
    CPropPage_DllSettings::StoreSettings();
    // After the base store, a bound ATL page clears its own modified mark.
    if (atlSettings_)
        SetModified(false);
}

void CPropPage_AtlSettings::OnResetGuids()
{
    // Both the settings and the project are needed; without either, nothing is reset and no signal
    // goes out.
    if (!atlSettings_ || !project_)
        return;
    CXmlClassInfo* root = project_->GetRootClass();
    // The check runs before the reset, because afterwards every GUID is empty and no change could
    // be seen.
    const bool changes = HasComGuids(root, atlSettings_);
    // A project without a root class still has its three settings GUIDs emptied.
    if (root)
        root->ResetGuids(true);
    atlSettings_->SetTypeLibraryGuid(L"");
    atlSettings_->SetMainDialogClassGuid(L"");
    atlSettings_->SetMainDialogInterfaceGuid(L"");
    if (changes)
        emit projectChanged();
}

// --- the C# page -------------------------------------------------------------

CPropPage_CSharpSettings::CPropPage_CSharpSettings(QWidget* parent)
    : CSettingsPage(QStringLiteral("Project Settings::C# Generation"), QSize(384, 315),
                    QStringLiteral("MS Sans Serif"), parent)
{
    // The C# page fills its own list of controls enabled with the target, labels included,
    // straight into targetControls_.
    enabled_ = AddCheckBox(1009, QStringLiteral("Enable C# code generation"), {7, 7, 148, 11});
    targetControls_.push_back(AddLabel(1078, QStringLiteral("Class Prefix:"), {7, 27, 69, 9}));
    classPrefix_ = AddEdit(1003, {80, 25, 197, 12});
    targetControls_.push_back(AddLabel(1077, QStringLiteral("Generation Path:"), {7, 41, 69, 9}));
    generationPath_ = AddEdit(1002, {80, 40, 197, 12});
    QPushButton* browse = AddButton(1008, QStringLiteral("..."), {279, 40, 20, 12});
    targetControls_.insert(targetControls_.end(), {classPrefix_, generationPath_, browse});

    connect(enabled_, &QCheckBox::clicked, this, [this] {
        SetModified();
        UpdateEnabling();
    });
    // The browse result is not used, since no other control on this page depends on the path.
    connect(browse, &QPushButton::clicked, this,
            [this] { ChooseFolder(generationPath_, L"Select generation path:"); });
}

void CPropPage_CSharpSettings::SetSettings(CXmlProjectSettings_CSharp* settings)
{
    settings_ = settings;
    LoadSettings();
}

// Same order as the DLL pages: controls first, then enabling from the loaded check state. Null
// settings leave the controls as they are.
void CPropPage_CSharpSettings::LoadSettings()
{
    if (!settings_)
        return;
    enabled_->setChecked(settings_->GetEnabled());
    generationPath_->setText(ToQString(settings_->GetGenerationPath()));
    classPrefix_->setText(ToQString(settings_->GetClassPrefix()));
    UpdateEnabling();
}

void CPropPage_CSharpSettings::StoreSettings()
{
    if (!settings_)
        return;
    using CSharp = CXmlProjectSettings_CSharp;
    // Same store pattern as the DLL pages: only differing fields are written, and at most one
    // projectChanged follows.
    BeginStore();
    StoreField(settings_, &CSharp::GetEnabled, &CSharp::SetEnabled, enabled_->isChecked());
    StoreField(settings_, &CSharp::GetGenerationPath, &CSharp::SetGenerationPath, ToZqString(generationPath_->text()));
    StoreField(settings_, &CSharp::GetClassPrefix, &CSharp::SetClassPrefix, ToZqString(classPrefix_->text()));
    EndStore();
}

void CPropPage_CSharpSettings::OnApply() { StoreSettings(); }

void CPropPage_CSharpSettings::UpdateEnabling() { SetEnabled(targetControls_, enabled_->isChecked()); }
