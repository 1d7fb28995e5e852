#include "ui/app/ClassInfoDlgTreeIcons.h"

CClassInfoDlg_TreeIcons::CClassInfoDlg_TreeIcons(QWidget* parent) : CPropertyEditorDlg(IDD, parent) {}

CClassInfoDlg_TreeIcons::~CClassInfoDlg_TreeIcons() = default;

void CClassInfoDlg_TreeIcons::LoadElement(CXmlBaseElement* element)
{
    element_ = element;
}

void CClassInfoDlg_TreeIcons::StoreElement() {}

void CClassInfoDlg_TreeIcons::RefreshElement() {}
