#include "ui/app/PropertyEditorDlg.h"

#include "ui/app/DialogUnits.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectItemView.h"
#include "ui/controls/StringConvert.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

}  // namespace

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

void CPropertyEditorDlg::MarkModified()
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* view = qobject_cast<CProjectItemView*>(up)) {
            if (CProjectDoc* document = view->GetDocument())
                document->SetModifiedFlag(true);
            return;
        }
    }
}

QRect CPropertyEditorDlg::DialogRect(const QRect& units) const
{
    return DialogUnitsToPixels(units, font());
}

QString ToEditText(const zqString& modelText)
{
    return ToQString(modelText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

zqString FromEditText(const QString& editText)
{
    QString text = editText;
    return ToZqString(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

void SetMultiLineText(QPlainTextEdit* edit, const zqString& text)
{
    edit->setPlainText(ToEditText(text));
}

zqString GetMultiLineText(const QPlainTextEdit* edit, const zqString& stored)
{
    QString shown = edit->toPlainText();
    if (shown == ToEditText(stored))
        return stored;
    return FromEditText(shown);
}

void AddSortedItem(QComboBox* list, const QString& text, const QVariant& data)
{
    const QSignalBlocker quiet(list);
    const int selected = list->count() == 0 ? -1 : list->currentIndex();
    int at = list->count();
    for (int i = 0; i < list->count(); ++i) {
        if (QString::compare(text, list->itemText(i), Qt::CaseInsensitive) < 0) {
            at = i;
            break;
        }
    }
    list->insertItem(at, text, data);
    // Qt selects the first entry of a list by itself.
    list->setCurrentIndex(selected < 0 ? -1 : (selected >= at ? selected + 1 : selected));
}

void SelectExactItem(QComboBox* list, const QString& text)
{
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}
