// The class page "Global": the class's name, captions and description, and
// the class whose definition it uses instead of its own.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CCfgEdit;
class CCfgItemName;
class CXmlClassInfo;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;

// Holds the class being edited. When LoadElement got something other than a class, every store and
// refresh does nothing.
class CClassInfoDlg_Global : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 135 };
    explicit CClassInfoDlg_Global(QWidget* parent = nullptr);
    ~CClassInfoDlg_Global() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    CXmlClassInfo* GetClassInfo() const { return classInfo_; }

protected:
    // Watches name_ for loss of focus, which renames the class at once.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void OnKillFocusName();
    void OnSelchangeInheritList();
    void OnInheritClicked();
    void RebuildInheritanceList();
    void UpdateEnabling();
    // Only sets changed to true, never to false, so the caller's earlier result survives.
    void StoreInheritance(bool& changed);
    CXmlClassInfo* GetRootClass() const;

    QCheckBox* inherit_;
    // Each entry's data holds a class Id, because names need not be unique.
    QComboBox* inheritList_;
    QPlainTextEdit* description_;
    CCfgEdit* caption_;
    CCfgItemName* name_;
    CCfgEdit* containerCaption_;
    CXmlClassInfo* classInfo_ = nullptr;
};
