#include "ui/app/PropertyEditorDlg.h"

#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectItemView.h"

CPropertyEditorDlg::CPropertyEditorDlg(unsigned templateId, QWidget* parent)
    : CBaseDialog(templateId, parent)
{
}

CPropertyEditorDlg::~CPropertyEditorDlg() = default;

void CPropertyEditorDlg::NotifyViews(int hint)
{
    if (CProjectDoc* document = GetProjectDoc())
        document->UpdateAllViews(nullptr, hint);
}

CProjectDoc* CPropertyEditorDlg::GetProjectDoc() const
{
    if (auto* view = qobject_cast<CProjectItemView*>(parentWidget()))
        return view->GetDocument();
    return nullptr;
}
