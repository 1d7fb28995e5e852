// The base of every property page: binds the page to a model element, writes
// its controls back and re-reads the element, and tells the views of changes.
#pragma once

#include "ui/controls/BaseDialog.h"

class CXmlBaseElement;
class CProjectDoc;

class CPropertyEditorDlg : public CBaseDialog {
    Q_OBJECT
public:
    CPropertyEditorDlg(unsigned templateId, QWidget* parent = nullptr);
    ~CPropertyEditorDlg() override;

    // Binds the page to the element and fills the controls from it.
    virtual void LoadElement(CXmlBaseElement* element) = 0;
    // Writes the controls into the bound element.
    virtual void StoreElement() = 0;
    // Re-reads the bound element after a change made elsewhere.
    virtual void RefreshElement() = 0;

    // Broadcasts the hint to every view of the document, the sender included;
    // a page not hosted by the element editor view notifies nobody.
    void NotifyViews(int hint);
    // The document of the hosting element editor view; null for a sub-page or
    // a page of a separate dialog.
    CProjectDoc* GetProjectDoc() const;
};
