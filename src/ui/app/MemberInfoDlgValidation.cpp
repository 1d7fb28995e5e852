#include "ui/app/MemberInfoDlgValidation.h"

CMemberInfoDlg_Validation::CMemberInfoDlg_Validation(QWidget* parent) : CPropertyEditorDlg(IDD, parent) {}

CMemberInfoDlg_Validation::~CMemberInfoDlg_Validation() = default;

void CMemberInfoDlg_Validation::LoadElement(CXmlBaseElement* element)
{
    element_ = element;
}

void CMemberInfoDlg_Validation::StoreElement() {}

void CMemberInfoDlg_Validation::RefreshElement() {}
