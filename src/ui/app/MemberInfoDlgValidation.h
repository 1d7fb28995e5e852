// The member page "Validation".
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CMemberInfoDlg_Validation : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 140 };
    explicit CMemberInfoDlg_Validation(QWidget* parent = nullptr);
    ~CMemberInfoDlg_Validation() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

private:
    CXmlBaseElement* element_ = nullptr;
};
