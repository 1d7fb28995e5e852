#include "ui/app/ClassInfoDlgCardinality.h"

CClassInfoDlg_Cardinality::CClassInfoDlg_Cardinality(QWidget* parent) : CPropertyEditorDlg(IDD, parent) {}

CClassInfoDlg_Cardinality::~CClassInfoDlg_Cardinality() = default;

void CClassInfoDlg_Cardinality::LoadElement(CXmlBaseElement* element)
{
    element_ = element;
}

void CClassInfoDlg_Cardinality::StoreElement() {}

void CClassInfoDlg_Cardinality::RefreshElement() {}
