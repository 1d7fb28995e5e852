// The member page "Global": name, caption, description and persistence.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CCfgEdit;
class CCfgItemName;
class CSortedCfgComboBox;
class CXmlMemberInfo;
class QPlainTextEdit;

class CMemberInfoDlg_Global : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 138 };
    explicit CMemberInfoDlg_Global(QWidget* parent = nullptr);
    ~CMemberInfoDlg_Global() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    CXmlMemberInfo* GetMember() const { return member_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The name is written as soon as the user leaves its box.
    void OnKillFocusName();
    void Layout();

    CXmlMemberInfo* member_ = nullptr;
    CCfgItemName* name_;
    CCfgEdit* caption_;
    QPlainTextEdit* description_;
    CSortedCfgComboBox* persistence_;
    bool initialised_ = false;
};
