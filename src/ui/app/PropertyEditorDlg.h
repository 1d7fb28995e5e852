// The base of every property page: binds the page to a model element, writes
// its controls back and re-reads the element, and tells the views of changes.
#pragma once

#include "model/zqString.h"
#include "ui/app/DialogUnits.h"
#include "ui/controls/BaseDialog.h"

#include <QRect>
#include <QString>

class CXmlBaseElement;
class CProjectDoc;
class QComboBox;
class QPlainTextEdit;
class QVariant;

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

    // A page never closes itself: Enter and Escape typed into it do nothing.
    void accept() override {}
    void reject() override {}

protected:
    // Gives the element its new name through its project, so that whatever
    // names it by name (a map's key) follows; false when the name was the
    // element's already. A page without a document renames the element
    // alone.
    bool RenameElement(CXmlBaseElement* element, const zqString& name);
    // Marks the project being edited as changed: the document of the element
    // editor view the page stands in, directly or inside another page.
    void MarkModified();

    // A rectangle of the page's template, in dialog units of the page's font,
    // in pixels.
    QRect DialogRect(const QRect& units) const;
};

// Multi-line edits show "\n"; the model keeps a Windows edit's "\r\n".
QString ToEditText(const zqString& modelText);
zqString FromEditText(const QString& editText);

// A multi-line box shows the model's CR LF line breaks as its own lines.
void SetMultiLineText(QPlainTextEdit* edit, const zqString& text);
// The box's text with CR LF line breaks; `stored` itself while the box still
// shows it unchanged, so that line breaks of another kind survive a store.
zqString GetMultiLineText(const QPlainTextEdit* edit, const zqString& stored);

// Adds an entry to a list that keeps its entries sorted as the system's
// sorted lists do (ignoring case; an entry equal to others goes after them).
// Nothing is selected by it, and the list sends no signal.
void AddSortedItem(QComboBox* list, const QString& text, const QVariant& data = QVariant());
// Selects the first entry whose text is exactly `text` (case-sensitive), or
// nothing when there is none. The list sends no signal.
void SelectExactItem(QComboBox* list, const QString& text);
