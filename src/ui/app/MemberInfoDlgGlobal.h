// The member page "Global".
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CMemberInfoDlg_Global : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 138 };
    explicit CMemberInfoDlg_Global(QWidget* parent = nullptr);
    ~CMemberInfoDlg_Global() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

private:
    CXmlBaseElement* element_ = nullptr;
};
