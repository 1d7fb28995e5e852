// The member page "Gui".
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CMemberInfoDlg_Gui : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 183 };
    explicit CMemberInfoDlg_Gui(QWidget* parent = nullptr);
    ~CMemberInfoDlg_Gui() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

private:
    CXmlBaseElement* element_ = nullptr;
};
