#include "ui/app/MemberInfoDlgGui.h"

CMemberInfoDlg_Gui::CMemberInfoDlg_Gui(QWidget* parent) : CPropertyEditorDlg(IDD, parent) {}

CMemberInfoDlg_Gui::~CMemberInfoDlg_Gui() = default;

void CMemberInfoDlg_Gui::LoadElement(CXmlBaseElement* element)
{
    element_ = element;
}

void CMemberInfoDlg_Gui::StoreElement() {}

void CMemberInfoDlg_Gui::RefreshElement() {}
