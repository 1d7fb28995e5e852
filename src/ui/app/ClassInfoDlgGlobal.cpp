#include "ui/app/ClassInfoDlgGlobal.h"

CClassInfoDlg_Global::CClassInfoDlg_Global(QWidget* parent) : CPropertyEditorDlg(IDD, parent) {}

CClassInfoDlg_Global::~CClassInfoDlg_Global() = default;

void CClassInfoDlg_Global::LoadElement(CXmlBaseElement* element)
{
    element_ = element;
}

void CClassInfoDlg_Global::StoreElement() {}

void CClassInfoDlg_Global::RefreshElement() {}
