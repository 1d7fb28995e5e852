// The pages of the "Project Settings" sheet, one per generation target. Each
// edits its part of the project's settings and writes into the model only when
// the sheet applies it; the ATL page's "Reset Guids" is the one change made at
// once.
#pragma once

#include "model/zqString.h"

#include <QString>
#include <QWidget>

#include <vector>

class CXmlProject;
class CXmlProjectSettings_Atl;
class CXmlProjectSettings_CSharp;
class CXmlProjectSettings_Cpp;
class CXmlProjectSettings_Dll;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The folders a DLL target is generated into, one line each (CR LF between
// lines, none after the last), under the generation path as typed.
zqString GetFolderLayoutText(const zqString& generationPath);

// Makes the model's folder browser ask through the folder-picker seam.
void InstallFolderBrowserDialog();

// What the sheet needs of a page: its caption ("Project Settings::..." names
// its place in the sheet's tree), a modified mark that enables the sheet's
// Apply button, and the apply notification.
class CSettingsPage : public QWidget {
    Q_OBJECT
public:
    QString GetCaption() const { return caption_; }

    bool IsModified() const { return modified_; }
    void SetModified(bool modified = true);

    // The sheet confirms (OK or Apply): the page stores its settings.
    virtual void OnApply() = 0;

signals:
    void modifiedChanged(bool modified);
    // A store or a reset changed the project.
    void projectChanged();

protected:
    // A page of the template's size in dialog units of font `family` at 8 points.
    CSettingsPage(const QString& caption, QSize templateUnits, const QString& family, QWidget* parent);

    // Controls at dialog-unit places of the template, named "ctl<id>".
    QCheckBox* AddCheckBox(int id, const QString& text, QRect units);
    QLabel* AddLabel(int id, const QString& text, QRect units);
    QLineEdit* AddEdit(int id, QRect units);
    QPushButton* AddButton(int id, const QString& text, QRect units);
    void Place(QWidget* control, int id, QRect units);

    // The shell's folder dialog titled `title`; a confirmed folder replaces
    // the edit's text. True when it did.
    bool ChooseFolder(QLineEdit* edit, const zqString& title);

    // Records whether a store changed a field.
    template <typename Owner, typename Value, typename Arg, typename Settings>
    void StoreField(Settings* settings, Value (Owner::*get)() const, void (Owner::*set)(Arg), const Value& value)
    {
        Owner* owner = settings;
        if ((owner->*get)() == value)
            return;
        (owner->*set)(value);
        storeChanged_ = true;
    }
    void BeginStore() { storeChanged_ = false; }
    // Tells the sheet when the store changed the project.
    void EndStore();

private:
    QString caption_;
    bool modified_ = false;
    bool storeChanged_ = false;
};

// The C++ and ATL pages: the same template but for the ATL page's type
// library name, post-build edit and "Reset Guids".
class CPropPage_DllSettings : public CSettingsPage {
    Q_OBJECT
public:
    void OnApply() override;
    virtual void StoreSettings();

    QLineEdit* GetGenerationPathEdit() const { return generationPath_; }
    QLineEdit* GetPostBuildPathEdit() const { return postBuildPath_; }
    QPlainTextEdit* GetFolderLayoutEdit() const { return folderLayout_; }

protected:
    struct Texts {
        QString caption;
        QString enableText;
        QString postBuildLabel;
        int dllPrefixLabelId;
        int dllPrefixEditId;
        int postBuildEditId;
    };
    CPropPage_DllSettings(const Texts& texts, QWidget* parent);

    void Bind(CXmlProjectSettings_Dll* settings);
    void LoadSettings();
    // The target's own fields, loaded after the common ones and stored
    // between the post-build path and the resources offset.
    virtual void LoadTargetFields() {}
    virtual void StoreTargetFields() {}
    // Controls enabled with the target.
    void AddTargetControl(QWidget* control) { targetControls_.push_back(control); }
    void UpdateEnabling();
    void UpdateFolderLayout();

private:
    CXmlProjectSettings_Dll* settings_ = nullptr;
    QCheckBox* enabled_;
    QLineEdit* classPrefix_;
    QLineEdit* generationPath_;
    QLineEdit* dllFileNamePrefix_;
    QPlainTextEdit* folderLayout_;
    QLineEdit* postBuildPath_;
    QCheckBox* generateTestProject_;
    QCheckBox* generateGui_;
    QLabel* resourcesOffsetLabel_;
    QLineEdit* resourcesOffset_;
    QCheckBox* deleteExistingFiles_;
    std::vector<QWidget*> targetControls_;
};

class CPropPage_CppSettings : public CPropPage_DllSettings {
    Q_OBJECT
public:
    explicit CPropPage_CppSettings(QWidget* parent = nullptr);

    void SetSettings(CXmlProjectSettings_Cpp* settings);
};

class CPropPage_AtlSettings : public CPropPage_DllSettings {
    Q_OBJECT
public:
    explicit CPropPage_AtlSettings(QWidget* parent = nullptr);

    void SetSettings(CXmlProjectSettings_Atl* settings, CXmlProject* project);
    void StoreSettings() override;
    // Empties every COM GUID of the project at once, without marking the page.
    void OnResetGuids();

protected:
    void LoadTargetFields() override;
    void StoreTargetFields() override;

private:
    CXmlProjectSettings_Atl* atlSettings_ = nullptr;
    CXmlProject* project_ = nullptr;
    QLineEdit* typeLibraryName_;
};

class CPropPage_CSharpSettings : public CSettingsPage {
    Q_OBJECT
public:
    explicit CPropPage_CSharpSettings(QWidget* parent = nullptr);

    void SetSettings(CXmlProjectSettings_CSharp* settings);
    void StoreSettings();
    void OnApply() override;

private:
    void LoadSettings();
    void UpdateEnabling();

    CXmlProjectSettings_CSharp* settings_ = nullptr;
    QCheckBox* enabled_;
    QLineEdit* classPrefix_;
    QLineEdit* generationPath_;
    std::vector<QWidget*> targetControls_;
};
