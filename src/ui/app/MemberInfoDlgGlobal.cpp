#include "ui/app/MemberInfoDlgGlobal.h"

CMemberInfoDlg_Global::CMemberInfoDlg_Global(QWidget* parent) : CPropertyEditorDlg(IDD, parent) {}

CMemberInfoDlg_Global::~CMemberInfoDlg_Global() = default;

void CMemberInfoDlg_Global::LoadElement(CXmlBaseElement* element)
{
    element_ = element;
}

void CMemberInfoDlg_Global::StoreElement() {}

void CMemberInfoDlg_Global::RefreshElement() {}
