/*
 * Edits the class's GUI categories as a flat list: a tree widget holds only top-level rows, each
 * category followed by its field rows unless it is contracted. m_rows runs parallel to those rows,
 * so the selected row index maps straight to a category and, on a field row, to a field. Each
 * button command changes the model and then calls UpdateList, which rebuilds every row and tries
 * to keep the selection by the text of its first column.
 */
#include "ui/app/ClassInfoDlgGuiCatList.h"

#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "ui/app/CategoryEditorDlgs.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/UserPrompt.h"
#include "ui/controls/BaseListCtrl.h"
#include "ui/controls/Bitmaps.h"
#include "ui/controls/StringConvert.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Resource ids handed to LoadIconResource for category rows and field rows.
constexpr unsigned CategoryIcon = 130;
constexpr unsigned FieldIcon = 131;
constexpr int ImageSize = 16;
// Starting width in pixels of each of the three columns.
constexpr int ColumnWidth = 150;
// How far a field row's first column is indented, in images.
constexpr int FieldIndent = 2;
// The first role after Qt::UserRole. It holds each row's indent count on column 0, which
// IndentDelegate reads.
constexpr int IndentRole = Qt::UserRole + 1;

// Indents the first column of a row by its indent, in image widths, as a
// report list does.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only this copy of the option is moved. A field row with indent 2 starts its column-0
        // icon and text 2 × 16 = 32 pixels to the right.
        QStyleOptionViewItem shifted(option);
        if (index.column() == 0)
            shifted.rect.setLeft(shifted.rect.left() + index.data(IndentRole).toInt() * ImageSize);
        QStyledItemDelegate::paint(painter, shifted, index);
    }
};

}  // namespace

CClassInfoDlg_Gui_CatList::CClassInfoDlg_Gui_CatList(QWidget* parent) : CPropertyEditorDlg(IDD, parent)
{
    setWindowFlags(Qt::Widget);
    setFont(DialogFont(QStringLiteral("Tahoma"), 8));
    resize(DialogUnitsToPixels(QSize(361, 225), font()));

    m_list = new CBaseListCtrl(this);
    PlaceControl(m_list, 1037, QRect(0, 0, 361, 152));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setIconSize(QSize(ImageSize, ImageSize));
    // Parented to the list, so Qt deletes the delegate together with the list.
    m_list->setItemDelegate(new IndentDelegate(m_list));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels(
        {QStringLiteral("Category/Field"), QStringLiteral("Class Member"), QStringLiteral("Description")});
    // The last column does not stretch, so all three keep the 150-pixel width set below.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionsMovable(false);
    for (int column = 0; column < 3; ++column)
        m_list->setColumnWidth(column, ColumnWidth);

    m_insertCategory = AddPushButton(this, 1038, QStringLiteral("Insert Category"), QRect(0, 162, 64, 15));
    m_deleteCategory = AddPushButton(this, 1039, QStringLiteral("Delete Category"), QRect(59, 162, 64, 15));
    m_editCategory = AddPushButton(this, 1045, QStringLiteral("Edit Category ..."), QRect(118, 162, 64, 15));
    m_moveUp = AddPushButton(this, 1043, QStringLiteral("Move Up"), QRect(297, 162, 64, 15));
    m_addField = AddPushButton(this, 1040, QStringLiteral("Add Field"), QRect(0, 180, 64, 15));
    m_deleteField = AddPushButton(this, 1041, QStringLiteral("Delete Field"), QRect(60, 180, 64, 15));
    m_editField = AddPushButton(this, 1044, QStringLiteral("Edit Field ..."), QRect(118, 180, 64, 15));
    m_moveDown = AddPushButton(this, 1042, QStringLiteral("Move Down"), QRect(297, 180, 64, 15));
    m_sortGroups = new QCheckBox(QStringLiteral("Sort groups"), this);
    PlaceControl(m_sortGroups, 1139, QRect(1, 203, 60, 10));
    // Grown to at least the size hint so that the text is not clipped, but never made smaller than
    // the template's rectangle.
    m_sortGroups->resize(std::max(m_sortGroups->width(), m_sortGroups->sizeHint().width()),
                         std::max(m_sortGroups->height(), m_sortGroups->sizeHint().height()));

    connect(m_insertCategory, &QPushButton::clicked, this, &CClassInfoDlg_Gui_CatList::OnInsertCategory);
    connect(m_deleteCategory, &QPushButton::clicked, this, &CClassInfoDlg_Gui_CatList::OnDeleteCategory);
    connect(m_editCategory, &QPushButton::clicked, this, &CClassInfoDlg_Gui_CatList::OnEditCategory);
    connect(m_addField, &QPushButton::clicked, this, &CClassInfoDlg_Gui_CatList::OnAddField);
    connect(m_deleteField, &QPushButton::clicked, this, &CClassInfoDlg_Gui_CatList::OnDeleteField);
    connect(m_editField, &QPushButton::clicked, this, &CClassInfoDlg_Gui_CatList::OnEditField);
    connect(m_moveUp, &QPushButton::clicked, this, &CClassInfoDlg_Gui_CatList::OnMoveUp);
    connect(m_moveDown, &QPushButton::clicked, this, &CClassInfoDlg_Gui_CatList::OnMoveDown);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CClassInfoDlg_Gui_CatList::OnDblclkList);

    // The template gives the first positions; Layout then moves the controls to the page's edges.
    Layout();
    m_initialized = true;
}

CClassInfoDlg_Gui_CatList::~CClassInfoDlg_Gui_CatList() = default;

// --- the page protocol -------------------------------------------------------------

void CClassInfoDlg_Gui_CatList::LoadElement(CXmlBaseElement* element)
{
    // A non-class element clears the category list, which the category commands check before they
    // act.
    m_classInfo = dynamic_cast<CXmlClassInfo*>(element);
    if (!m_classInfo) {
        m_categoryList = nullptr;
        return;
    }
    m_categoryList = m_classInfo->GetGuiCategoryList();
    m_sortGroups->setChecked(m_categoryList->GetSorted());
    UpdateList(false);
}

void CClassInfoDlg_Gui_CatList::StoreElement()
{
    // Only the sort flag is written here; the rows were changed in the model as each command ran.
    if (m_categoryList)
        m_categoryList->SetSorted(m_sortGroups->isChecked());
}

void CClassInfoDlg_Gui_CatList::RefreshElement()
{
    UpdateList(false);
}

// --- the commands ------------------------------------------------------------------

void CClassInfoDlg_Gui_CatList::OnInsertCategory()
{
    if (!m_categoryList)
        return;
    RowRef row;
    // The new category goes at the index of the selected row's category, or at 0 with no
    // selection; a selected field row uses its own category.
    const int index = GetSelection(row) ? CategoryIndex(row.category) : 0;
    CXmlGuiCategoryInfo* category = m_categoryList->InsertNewCategory(index);
    if (!category)
        return;
    CCategoryInfoEditorDlg editor(this);
    editor.SetData(category, m_categoryList);
    // Cancel deletes the category that was just inserted, so a cancelled insert adds nothing; OK
    // rebuilds the rows to show it.
    if (editor.exec() == QDialog::Accepted)
        UpdateList();
    else
        m_categoryList->DeleteCategory(category);
}

void CClassInfoDlg_Gui_CatList::OnDeleteCategory()
{
    RowRef row;
    // On a field row this deletes the field's whole category, since row.category is set on every
    // row.
    if (!m_categoryList || !GetSelection(row))
        return;
    m_categoryList->DeleteCategory(row.category);
    UpdateList();
}

void CClassInfoDlg_Gui_CatList::OnEditCategory()
{
    RowRef row;
    if (!m_categoryList || !GetSelection(row))
        return;
    CCategoryInfoEditorDlg editor(this);
    editor.SetData(row.category, m_categoryList);
    if (editor.exec() == QDialog::Accepted)
        UpdateList();
}

void CClassInfoDlg_Gui_CatList::OnAddField()
{
    if (!m_classInfo || !m_categoryList)
        return;
    // When the count for enDataType_Class equals the count for 0, the user gets the "no members"
    // message and no field is added.
    if (m_classInfo->GetElementCount(enDataType_Class) == m_classInfo->GetElementCount(0)) {
        GetUserPrompt().MessageBox(this, QStringLiteral("Selected class has no members !"), GetAppTitle(),
                                   PromptButtons::Ok);
        return;
    }
    RowRef row;
    // With no row selected nothing is added, and no message is shown either.
    if (!GetSelection(row))
        return;
    // Before the selected field, or first when its category is selected.
    const int index = row.field ? FieldIndex(row.category, row.field) : 0;
    CXmlGuiCategoryField* field = row.category->InsertNewField(index);
    // The field is tied to the class before the editor opens; if the edit is cancelled, the field
    // is deleted again.
    field->SetClassInfo(m_classInfo);
    if (EditField(row.category, field))
        UpdateList();
    else
        row.category->DeleteField(field);
}

void CClassInfoDlg_Gui_CatList::OnDeleteField()
{
    RowRef row;
    // Only a field row deletes anything; with a category row selected the command does nothing.
    if (!GetSelection(row) || !row.field)
        return;
    row.category->DeleteField(row.field);
    UpdateList();
}

void CClassInfoDlg_Gui_CatList::OnEditField()
{
    RowRef row;
    if (!GetSelection(row) || !row.field)
        return;
    if (EditField(row.category, row.field))
        UpdateList();
}

void CClassInfoDlg_Gui_CatList::OnMoveUp()
{
    RowRef row;
    // The top row cannot move up. A field row moves within its category, and a category row moves
    // its category in the list.
    if (!m_categoryList || SelectedRow() <= 0 || !GetSelection(row))
        return;
    if (row.field)
        row.category->MoveFieldUp(FieldIndex(row.category, row.field));
    else
        m_categoryList->MoveCategoryUp(CategoryIndex(row.category));
    UpdateList();
}

void CClassInfoDlg_Gui_CatList::OnMoveDown()
{
    RowRef row;
    if (!m_categoryList || !GetSelection(row))
        return;
    if (row.field)
        row.category->MoveFieldDown(FieldIndex(row.category, row.field));
    else
        m_categoryList->MoveCategoryDown(CategoryIndex(row.category));
    UpdateList();
}

void CClassInfoDlg_Gui_CatList::OnDblclkList()
{
    RowRef row;
    // Acts on the selected row, not on the item the signal passes.
    if (!GetSelection(row))
        return;
    if (row.field) {
        OnEditField();
        return;
    }
    // A category row toggles its contracted flag in the model. The rebuild then hides or shows
    // that category's field rows.
    row.category->SetContracted(!row.category->GetContracted());
    UpdateList();
}

bool CClassInfoDlg_Gui_CatList::EditField(CXmlGuiCategoryInfo* category, CXmlGuiCategoryField* field)
{
    CCategoryFieldEditorDlg editor(this);
    editor.SetData(m_classInfo, field, m_categoryList, category->GetCaption());
    return editor.exec() == QDialog::Accepted;
}

// --- rows and selection ------------------------------------------------------------

int CClassInfoDlg_Gui_CatList::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    // Single selection leaves at most one selected item, and its top-level index is its row, the
    // same index m_rows uses.
    return selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.front());
}

bool CClassInfoDlg_Gui_CatList::GetSelection(RowRef& row) const
{
    const int index = SelectedRow();
    // The bound check keeps an index that m_rows does not cover from being used.
    if (index < 0 || index >= static_cast<int>(m_rows.size()))
        return false;
    row = m_rows[static_cast<size_t>(index)];
    return true;
}

int CClassInfoDlg_Gui_CatList::CategoryIndex(const CXmlGuiCategoryInfo* category) const
{
    // A linear search by pointer that returns -1 when the category is not in the list; FieldIndex
    // below does the same for fields.
    for (int i = 0; i < m_categoryList->GetCategoryCount(); ++i) {
        if (m_categoryList->GetCategory(i) == category)
            return i;
    }
    return -1;
}

int CClassInfoDlg_Gui_CatList::FieldIndex(const CXmlGuiCategoryInfo* category, const CXmlGuiCategoryField* field)
{
    for (int i = 0; i < category->GetFieldCount(); ++i) {
        if (category->GetField(i) == field)
            return i;
    }
    return -1;
}

void CClassInfoDlg_Gui_CatList::AppendRow(const RowRef& ref, const QString& caption, const QString& member,
                                          const QString& description)
{
    // Built with the list as parent, the item becomes the next top-level row, so pushing ref in
    // the same call keeps m_rows index-for-index with the rows.
    auto* item = new QTreeWidgetItem(m_list, {caption, member, description});
    item->setIcon(0, LoadIconResource(ref.field ? FieldIcon : CategoryIcon));
    item->setData(0, IndentRole, ref.field ? FieldIndent : 0);
    m_rows.push_back(ref);
}

void CClassInfoDlg_Gui_CatList::UpdateList(bool takeFocus)
{
    // Only a command of the page itself moves the focus: a hidden list would
    // otherwise take the keys typed into another page or the project tree.
    if (takeFocus && isVisible())
        m_list->setFocus();
    // The selection is read before the clear, both as a row index and as first-column text.
    const int selectedIndex = SelectedRow();
    const QString selectedText = selectedIndex >= 0 ? m_list->topLevelItem(selectedIndex)->text(0) : QString();

    m_list->clear();
    m_rows.clear();
    // The list is cleared before this check, so without a class it is left empty.
    if (!m_categoryList || !m_classInfo)
        return;

    int found = -1;
    for (int c = 0; c < m_categoryList->GetCategoryCount(); ++c) {
        CXmlGuiCategoryInfo* category = m_categoryList->GetCategory(c);
        const QString caption = ToQString(category->GetCaption());
        // When several rows carry the selected text, the last match wins because found is
        // overwritten; category captions and member captions are compared alike.
        if (selectedIndex >= 0 && caption == selectedText)
            found = static_cast<int>(m_rows.size());
        AppendRow({category, nullptr}, caption, QString(), ToEditText(category->GetDescription()));
        if (category->GetContracted())
            continue;
        for (int f = 0; f < category->GetFieldCount(); ++f) {
            CXmlGuiCategoryField* field = category->GetField(f);
            // A field whose member id finds no member info gets no row and no entry in m_rows.
            auto* member = dynamic_cast<CXmlMemberInfo*>(m_classInfo->FindElementById(field->GetMemberId(), true));
            if (!member)
                continue;
            const QString memberCaption = ToQString(member->GetCaption());
            if (selectedIndex >= 0 && memberCaption == selectedText)
                found = static_cast<int>(m_rows.size());
            AppendRow({category, field}, memberCaption, ToQString(member->GetName()),
                      ToEditText(field->GetDescription()));
        }
    }

    // Example: "Size" is selected at row 3 and moved up; the rebuild finds "Size" at row 2 and
    // selects it. With no match the old index is used, and an index past the new row count selects
    // nothing, because topLevelItem then gives null.
    const int select = found >= 0 ? found : selectedIndex;
    if (QTreeWidgetItem* item = select >= 0 ? m_list->topLevelItem(select) : nullptr)
        m_list->setCurrentItem(item);
}

void CClassInfoDlg_Gui_CatList::Layout()
{
    // All eight buttons take the size of Insert Category.
    const QSize button = m_insertCategory->size();
    // Two rows of buttons run along the bottom edge, with field commands in the lower row and
    // category commands above. With 24-pixel buttons on a page 400 high, the rows start at 376 and
    // 352.
    const int lowerTop = height() - button.height();
    const int upperTop = lowerTop - button.height();
    const int right = width() - button.width();
    m_addField->setGeometry(0, lowerTop, button.width(), button.height());
    m_deleteField->setGeometry(button.width(), lowerTop, button.width(), button.height());
    m_editField->setGeometry(2 * button.width(), lowerTop, button.width(), button.height());
    // The check box sits 5 pixels right of the third lower button, centred on the row's height.
    m_sortGroups->move(3 * button.width() + 5, lowerTop + (button.height() - m_sortGroups->height()) / 2);
    m_moveDown->setGeometry(right, lowerTop, button.width(), button.height());
    m_insertCategory->setGeometry(0, upperTop, button.width(), button.height());
    m_deleteCategory->setGeometry(button.width(), upperTop, button.width(), button.height());
    m_editCategory->setGeometry(2 * button.width(), upperTop, button.width(), button.height());
    m_moveUp->setGeometry(right, upperTop, button.width(), button.height());
    // The list fills the width above the upper row, ending one pixel short of it, and its height
    // never goes below 0.
    m_list->setGeometry(0, 0, width(), std::max(0, upperTop - 1));
}

void CClassInfoDlg_Gui_CatList::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    if (m_initialized)
        Layout();
}
