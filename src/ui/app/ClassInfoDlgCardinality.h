// The class page "Cardinality".
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CClassInfoDlg_Cardinality : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 146 };
    explicit CClassInfoDlg_Cardinality(QWidget* parent = nullptr);
    ~CClassInfoDlg_Cardinality() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

private:
    CXmlBaseElement* element_ = nullptr;
};
