// The class page "Gui".
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CClassInfoDlg_Gui : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 136 };
    explicit CClassInfoDlg_Gui(QWidget* parent = nullptr);
    ~CClassInfoDlg_Gui() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

private:
    CXmlBaseElement* element_ = nullptr;
};
