#include "ui/app/PropertyEditorDlg.h"

#include "model/XmlClassInfo.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectItemView.h"
#include "ui/controls/StringConvert.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>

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

bool CPropertyEditorDlg::RenameElement(CXmlBaseElement* element, const zqString& name)
{
    if (!element || element->GetName() == name)
        return false;
    CProjectDoc* document = GetProjectDoc();
    CXmlProject* project = document ? document->GetProject() : nullptr;
    if (project)
        ::RenameElement(project->GetRootClass(), element, name);
    else
        element->SetName(name);
    return true;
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

namespace {

// The text a box holds, each of its line breaks a "\n". Unlike toPlainText
// it keeps a no-break space, which the project's code page holds as well.
QString BoxText(const QTextDocument& document)
{
    QString text = document.toRawText();
    for (QChar& ch : text) {
        switch (ch.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0:  // the beginning and the end of a frame
        case 0xfdd1:
            ch = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return text;
}

}  // namespace

zqString GetMultiLineText(const QPlainTextEdit* edit, const zqString& stored)
{
    const QString shown = BoxText(*edit->document());
    // The box makes a line break of every bare carriage return, line feed or
    // separator it is given: what it would show of the stored text counts as
    // unchanged.
    QTextDocument storedShown;
    storedShown.setPlainText(ToEditText(stored));
    if (shown == BoxText(storedShown))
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
