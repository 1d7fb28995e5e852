#include "ui/app/ClassInfoDlgGui.h"

CClassInfoDlg_Gui::CClassInfoDlg_Gui(QWidget* parent) : CPropertyEditorDlg(IDD, parent) {}

CClassInfoDlg_Gui::~CClassInfoDlg_Gui() = default;

void CClassInfoDlg_Gui::LoadElement(CXmlBaseElement* element)
{
    element_ = element;
}

void CClassInfoDlg_Gui::StoreElement() {}

void CClassInfoDlg_Gui::RefreshElement() {}
