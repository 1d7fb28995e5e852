/*
 * Two dialogs that edit objects they do not own: one edits a category's caption, description and
 * sort flag, the other edits which class member a category field points to and its description.
 * The caller calls SetData before showing the dialog, because the controls are filled from the
 * model only on the first showEvent. Each accept override checks the input in order and, on the
 * first failure, shows a message and returns with the dialog still open. The model is written only
 * after every check passes. Controls are first placed in dialog units, and Layout then sets them
 * in pixels with 5-pixel margins on every resize.
 */
#include "ui/app/CategoryEditorDlgs.h"

#include "model/CategoryInfo.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/PropertyEditorDlg.h"
#include "ui/app/UserPrompt.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/StringConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Shows an OK-only message box with the application title. Each caller returns right after it, so
// the dialog stays open for a correction.
void Refuse(QWidget* owner, const QString& text)
{
    GetUserPrompt().MessageBox(owner, text, GetAppTitle(), PromptButtons::Ok);
}

QLabel* AddLabel(QWidget* parent, int id, const QString& text, QRect units)
{
    auto* label = new QLabel(text, parent);
    PlaceControl(label, id, units);
    return label;
}

// The multi-line box where Enter starts a new line.
QPlainTextEdit* AddDescriptionBox(QWidget* parent, QRect units)
{
    auto* box = new QPlainTextEdit(parent);
    box->setTabChangesFocus(true);
    PlaceControl(box, 1049, units);
    ApplyThemeEditColors(box);
    return box;
}

// OK and Cancel in the bottom-right corner, 5 pixels in and apart.
void PlaceButtons(QWidget* dialog, QPushButton* ok, QPushButton* cancel)
{
    // Example: in a 400×200 dialog with 75×23 buttons, Cancel goes to (320,172) and OK to
    // (240,172).
    cancel->move(dialog->width() - 5 - cancel->width(), dialog->height() - 5 - cancel->height());
    ok->move(cancel->x() - 5 - ok->width(), cancel->y());
}

CXmlMemberInfo* DirectMemberByName(const CXmlClassInfo* classInfo, const zqString& name)
{
    // Null when the name finds nothing or the element found is not a CXmlMemberInfo.
    return dynamic_cast<CXmlMemberInfo*>(classInfo->FindElementByName(name, 0, false));
}

}  // namespace

// --- the category editor -----------------------------------------------------------

CCategoryInfoEditorDlg::CCategoryInfoEditorDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Category Info"));
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    // The dialog-unit size depends on the font set above and is never allowed below
    // CategoryEditorMinSize. setMinimumSize keeps the user from shrinking it under that size as
    // well.
    resize(DialogUnitsToPixels(QSize(288, 105), font()).expandedTo(CategoryEditorMinSize));
    setMinimumSize(CategoryEditorMinSize);

    m_captionLabel = AddLabel(this, 1144, QStringLiteral("Caption:"), QRect(7, 8, 62, 12));
    m_caption = new CCfgEdit(this);
    PlaceControl(m_caption, 1048, QRect(91, 7, 188, 12));
    m_descriptionLabel = AddLabel(this, 1145, QStringLiteral("Description:"), QRect(7, 23, 62, 12));
    m_description = AddDescriptionBox(this, QRect(91, 22, 188, 44));
    m_sorted = new QCheckBox(QStringLiteral("Sort fields in this category"), this);
    PlaceControl(m_sorted, 1139, QRect(91, 71, 188, 10));
    m_ok = AddPushButton(this, 1, QStringLiteral("OK"), QRect(176, 86, 50, 14));
    m_ok->setDefault(true);
    m_cancel = AddPushButton(this, 2, QStringLiteral("Cancel"), QRect(229, 86, 50, 14));
    connect(m_ok, &QPushButton::clicked, this, &CCategoryInfoEditorDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CCategoryInfoEditorDlg::reject);
    Layout();
}

// Only stores the pointers; nothing is read until the first show. A null list skips the caption
// uniqueness check in accept.
void CCategoryInfoEditorDlg::SetData(CXmlGuiCategoryInfo* category, CXmlGuiCategoryInfoList* list)
{
    m_category = category;
    m_list = list;
}

void CCategoryInfoEditorDlg::showEvent(QShowEvent* e)
{
    // The controls are filled once, so showing the dialog again does not overwrite the user's
    // edits. A first show without a category leaves the flag unset, so a later show after SetData
    // still fills them.
    if (!m_initialized && m_category) {
        m_caption->setText(ToQString(m_category->GetCaption()));
        SetMultiLineText(m_description, m_category->GetDescription());
        m_sorted->setChecked(m_category->GetSorted());
        m_caption->setFocus();
        m_initialized = true;
    }
    QDialog::showEvent(e);
}

void CCategoryInfoEditorDlg::accept()
{
    // Without a category the dialog closes as cancelled.
    if (!m_category) {
        QDialog::reject();
        return;
    }
    const QString caption = m_caption->text();
    if (caption.isEmpty()) {
        Refuse(this, QStringLiteral("Invalid caption"));
        return;
    }
    const zqString modelCaption = ToZqString(caption);
    if (m_list) {
        for (int i = 0; i < m_list->GetCategoryCount(); ++i) {
            const CXmlGuiCategoryInfo* other = m_list->GetCategory(i);
            // The list holds the edited category too, so it is skipped by pointer and keeping its
            // own caption is not a duplicate.
            if (other != m_category && other->GetCaption() == modelCaption) {
                Refuse(this, QStringLiteral("Caption \"%1\" already in use").arg(caption));
                return;
            }
        }
    }
    m_category->SetCaption(modelCaption);
    m_category->SetSorted(m_sorted->isChecked());
    // A description shown unchanged keeps the line breaks it came with.
    m_category->SetDescription(GetMultiLineText(m_description, m_category->GetDescription()));
    QDialog::accept();
}

void CCategoryInfoEditorDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Layout();
}

void CCategoryInfoEditorDlg::Layout()
{
    m_captionLabel->move(5, 5);
    // QRect::right() is left + width − 1, so the +1 gives the first column past the label.
    // Example: a label at x 5 that is 62 wide ends at 66, which puts the boxes at x 72.
    const int boxLeft = m_captionLabel->geometry().right() + 1 + 5;
    const int boxWidth = std::max(0, width() - 5 - boxLeft);
    m_caption->setGeometry(boxLeft, 5, boxWidth, m_caption->height());
    m_descriptionLabel->move(5, m_captionLabel->geometry().bottom() + 1 + 5);
    PlaceButtons(this, m_ok, m_cancel);
    // Room below the description for the check box and the buttons.
    const int descriptionBottom = m_ok->y() - 5 - m_sorted->height() - 5;
    const int descriptionTop = m_descriptionLabel->y();
    // max(0) keeps the height from going negative when the dialog is too short for the buttons and
    // the check box.
    m_description->setGeometry(boxLeft, descriptionTop, boxWidth, std::max(0, descriptionBottom - descriptionTop));
    m_sorted->setGeometry(boxLeft, m_description->geometry().bottom() + 1 + 5, boxWidth, m_sorted->height());
}

// --- the field editor ----------------------------------------------------------------

CCategoryFieldEditorDlg::CCategoryFieldEditorDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Edit category field"));
    setFont(DialogFont(QStringLiteral("Tahoma"), 8));
    resize(DialogUnitsToPixels(QSize(286, 146), font()).expandedTo(CategoryEditorMinSize));
    setMinimumSize(CategoryEditorMinSize);

    m_descriptionLabel = AddLabel(this, 1145, QStringLiteral("Description:"), QRect(7, 52, 62, 12));
    m_category = new CCfgEdit(this);
    m_category->setReadOnly(true);
    PlaceControl(m_category, 1148, QRect(91, 6, 186, 10));
    m_memberLabel = AddLabel(this, 1147, QStringLiteral("Related class member:"), QRect(7, 21, 79, 13));
    m_captionLabel = AddLabel(this, 1144, QStringLiteral("Caption:"), QRect(7, 37, 62, 12));
    m_ok = AddPushButton(this, 1, QStringLiteral("OK"), QRect(175, 127, 50, 14));
    m_ok->setDefault(true);
    m_cancel = AddPushButton(this, 2, QStringLiteral("Cancel"), QRect(229, 127, 50, 14));
    m_description = AddDescriptionBox(this, QRect(91, 51, 188, 44));
    m_caption = new CCfgEdit(this);
    m_caption->setReadOnly(true);
    PlaceControl(m_caption, 1048, QRect(91, 36, 188, 12));
    m_categoryLabel = AddLabel(this, 1013, QStringLiteral("Category:"), QRect(7, 5, 79, 13));
    m_memberList = new QComboBox(this);
    PlaceControl(m_memberList, 1046, QRect(91, 20, 188, 152));
    // The dialog-unit rectangle includes the drop-down's height, so the combo box is cut to its
    // hint height. Layout stacks the next box right below whatever height this box has.
    m_memberList->resize(m_memberList->width(), m_memberList->sizeHint().height());
    // The read-only boxes need their text's height.
    for (QLineEdit* box : {m_category, static_cast<QLineEdit*>(m_caption)})
        box->resize(box->width(), std::max(box->height(), box->sizeHint().height()));

    connect(m_ok, &QPushButton::clicked, this, &CCategoryFieldEditorDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CCategoryFieldEditorDlg::reject);
    connect(m_memberList, &QComboBox::currentIndexChanged, this, &CCategoryFieldEditorDlg::OnSelchangeMember);
    Layout();
}

void CCategoryFieldEditorDlg::SetData(CXmlClassInfo* classInfo, CXmlGuiCategoryField* field,
                                      CXmlGuiCategoryInfoList* list, const zqString& categoryCaption)
{
    m_classInfo = classInfo;
    m_field = field;
    m_list = list;
    m_categoryCaption = categoryCaption;
    // The field is handed the class as soon as it is known, before any of its members are looked
    // up.
    if (m_field)
        m_field->SetClassInfo(classInfo);
}

void CCategoryFieldEditorDlg::showEvent(QShowEvent* e)
{
    // The flag is set before OnInitDialog, so the controls are filled at most once, even if the
    // data were missing at the first show.
    if (!m_initialized) {
        m_initialized = true;
        OnInitDialog();
    }
    QDialog::showEvent(e);
}

void CCategoryFieldEditorDlg::OnInitDialog()
{
    if (!m_classInfo || !m_field)
        return;
    for (const auto& entry : *m_classInfo->GetMemberList()) {
        // Members whose data type is enDataType_Class are never offered.
        if (entry.second->GetDataType() != enDataType_Class)
            AddSortedItem(m_memberList, ToQString(entry.second->GetName()));
    }
    // Adding items selects the first one, so the selection is cleared here. A new field starts
    // with no member chosen, and accept refuses it until the user picks one.
    m_memberList->setCurrentIndex(-1);
    m_category->setText(ToQString(m_categoryCaption));
    // An empty member id marks a new field: no member is preselected and no description is loaded.
    if (m_field->GetMemberId().IsEmpty()) {
        setWindowTitle(QStringLiteral("Add Category Field"));
        return;
    }
    setWindowTitle(QStringLiteral("Edit Category Field"));
    if (CXmlBaseElement* member = m_classInfo->FindElementById(m_field->GetMemberId(), false)) {
        // findText gives -1 when the member's name is not in the list, which leaves nothing
        // selected.
        m_memberList->setCurrentIndex(m_memberList->findText(ToQString(member->GetName()), Qt::MatchExactly));
        OnSelchangeMember();
    }
    SetMultiLineText(m_description, m_field->GetDescription());
}

void CCategoryFieldEditorDlg::OnSelchangeMember()
{
    // Shows the selected member's caption. The box is empty when nothing is selected or the name
    // does not resolve to a member.
    const CXmlMemberInfo* member =
        m_classInfo && m_memberList->currentIndex() >= 0
            ? DirectMemberByName(m_classInfo, ToZqString(m_memberList->currentText()))
            : nullptr;
    m_caption->setText(member ? ToQString(member->GetCaption()) : QString());
}

void CCategoryFieldEditorDlg::accept()
{
    if (!m_classInfo || !m_field) {
        QDialog::reject();
        return;
    }
    if (m_memberList->currentIndex() < 0) {
        Refuse(this, QStringLiteral("No member selected"));
        return;
    }
    const QString name = m_memberList->currentText();
    const zqString modelName = ToZqString(name);
    if (m_list) {
        m_list->SetClassInfo(m_classInfo);
        for (int c = 0; c < m_list->GetCategoryCount(); ++c) {
            const CXmlGuiCategoryInfo* category = m_list->GetCategory(c);
            for (int f = 0; f < category->GetFieldCount(); ++f) {
                const CXmlGuiCategoryField* other = category->GetField(f);
                const CXmlBaseElement* member = m_classInfo->FindElementById(other->GetMemberId(), true);
                // A member already used by any other field in any category is refused. The edited
                // field itself is skipped by pointer.
                if (other != m_field && member && dynamic_cast<const CXmlMemberInfo*>(member) &&
                    member->GetName() == modelName) {
                    Refuse(this, QStringLiteral("Member \"%1\" already in use").arg(name));
                    return;
                }
            }
        }
    }
    // The caption box is read-only and filled from the member, so an empty box means the chosen
    // member has no caption.
    if (m_caption->text().isEmpty()) {
        Refuse(this, QStringLiteral("Invalid caption"));
        return;
    }
    // The name is resolved again here because the uniqueness loop only compared names. A failed
    // lookup is refused with the same message as no selection.
    CXmlMemberInfo* member = DirectMemberByName(m_classInfo, modelName);
    if (!member) {
        Refuse(this, QStringLiteral("No member selected"));
        return;
    }
    // The field keeps the member's id, not its name.
    m_field->SetMemberId(member->GetId());
    m_field->SetDescription(GetMultiLineText(m_description, m_field->GetDescription()));
    QDialog::accept();
}

void CCategoryFieldEditorDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Layout();
}

void CCategoryFieldEditorDlg::Layout()
{
    int y = 5;
    // Labels are stacked 5 pixels apart. Example: four labels 13 high land at y 5, 23, 41 and 59.
    for (QLabel* label : {m_categoryLabel, m_memberLabel, m_captionLabel, m_descriptionLabel}) {
        label->move(5, y);
        y += label->height() + 5;
    }
    const int boxLeft = m_categoryLabel->width() + 10;
    const int boxWidth = std::max(0, width() - 5 - boxLeft);
    // The boxes are stacked separately from the labels, using their own heights, so a box lines up
    // with its label only when the heights match.
    y = 5;
    for (QWidget* box : {static_cast<QWidget*>(m_category), static_cast<QWidget*>(m_memberList),
                         static_cast<QWidget*>(m_caption)}) {
        box->setGeometry(boxLeft, y, boxWidth, box->height());
        y += box->height() + 5;
    }
    PlaceButtons(this, m_ok, m_cancel);
    // The description takes whatever space is left between the caption box and a point 10 pixels
    // above the buttons. Example: with the boxes ending at y 60 and OK at y 170, it gets 100
    // pixels.
    m_description->setGeometry(boxLeft, y, boxWidth, std::max(0, m_ok->y() - 10 - y));
}
