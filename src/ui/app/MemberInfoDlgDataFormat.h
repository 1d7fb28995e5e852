// The member page "Data Format".
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CMemberInfoDlg_DataFormat : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 139 };
    explicit CMemberInfoDlg_DataFormat(QWidget* parent = nullptr);
    ~CMemberInfoDlg_DataFormat() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

private:
    CXmlBaseElement* element_ = nullptr;
};
