// The class page "Global".
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CClassInfoDlg_Global : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 135 };
    explicit CClassInfoDlg_Global(QWidget* parent = nullptr);
    ~CClassInfoDlg_Global() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

private:
    CXmlBaseElement* element_ = nullptr;
};
