// The class page "Tree View".
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CClassInfoDlg_TreeIcons : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 156 };
    explicit CClassInfoDlg_TreeIcons(QWidget* parent = nullptr);
    ~CClassInfoDlg_TreeIcons() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

private:
    CXmlBaseElement* element_ = nullptr;
};
