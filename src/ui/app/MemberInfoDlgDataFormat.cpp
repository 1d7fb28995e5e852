#include "ui/app/MemberInfoDlgDataFormat.h"

CMemberInfoDlg_DataFormat::CMemberInfoDlg_DataFormat(QWidget* parent) : CPropertyEditorDlg(IDD, parent) {}

CMemberInfoDlg_DataFormat::~CMemberInfoDlg_DataFormat() = default;

void CMemberInfoDlg_DataFormat::LoadElement(CXmlBaseElement* element)
{
    element_ = element;
}

void CMemberInfoDlg_DataFormat::StoreElement() {}

void CMemberInfoDlg_DataFormat::RefreshElement() {}
