/*
 * Edits the grid rendering of a class: the member columns, an optional number column and how it
 * counts, and a button-bar flag, all shown in a preview table. The page works on m_columns, a copy
 * of the class's column id list taken by LoadElement. UpdateGrid rebuilds the preview from that
 * copy and drops ids whose member is gone, and StoreElement writes the copy back. Grid column c
 * stands for m_columns[c - NumberColumns()], and column 0 is the number column while it is shown.
 * CGridColumnSelectorDlg appends the member the user picks to that same vector.
 */
#include "ui/app/ClassInfoDlgGuiGrid.h"

#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/PropertyEditorDlg.h"
#include "ui/controls/GridCellNumeric.h"
#include "ui/controls/StringConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

namespace {

// Sample rows drawn under the header row.
constexpr int PreviewRows = 10;

CXmlMemberInfo* DirectMember(const CXmlClassInfo* classInfo, const zqString& id)
{
    // Null when the id finds no element or finds one that is not a member info.
    return dynamic_cast<CXmlMemberInfo*>(classInfo->FindElementById(id, false));
}

// Header and number cells: shown, chosen with the column, never edited.
QTableWidgetItem* FixedCell(const QString& text, const QPalette& palette)
{
    auto* cell = new QTableWidgetItem(text);
    // Without Qt::ItemIsEditable the cell cannot be edited, but it can still be selected, which is
    // how the user picks a column for the buttons.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Uses the button colour from the grid's palette, so the fixed row and column look like
    // headers.
    cell->setBackground(palette.color(QPalette::Button));
    return cell;
}

// The cell that shows a member in the generated table, by its data type.
QTableWidgetItem* MemberCell(const CXmlMemberInfo* member)
{
    QTableWidgetItem* cell = nullptr;
    // Long cells are numeric with format (1, 0). Double cells take the member's digit and decimal
    // places and the separators '.' and ','. Boolean cells are checkable and start unchecked, and
    // other types get a plain cell.
    switch (member->GetDataType()) {
    case enDataType_Long: {
        auto* numeric = new CGridCellNumeric;
        numeric->SetFormat(1, 0);
        cell = numeric;
        break;
    }
    case enDataType_Double: {
        auto* numeric = new CGridCellNumeric;
        numeric->SetFormat(member->GetDigitPlaces(), member->GetDecimalPlaces());
        numeric->SetSeparators(L'.', L',');
        cell = numeric;
        break;
    }
    case enDataType_Boolean:
        cell = new QTableWidgetItem;
        cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
        cell->setCheckState(Qt::Unchecked);
        break;
    default: cell = new QTableWidgetItem; break;
    }
    // Every cell shows the member's name; setItem hands the new item to the table, which owns it
    // from then on.
    cell->setText(ToQString(member->GetName()));
    return cell;
}

}  // namespace

// --- the column selector ----------------------------------------------------------

CGridColumnSelectorDlg::CGridColumnSelectorDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString());
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(DialogUnitsToPixels(QSize(176, 62), font()));
    PlaceControl(new QLabel(QStringLiteral("Select field from list:"), this), 0, QRect(7, 7, 121, 12));
    m_memberList = new QComboBox(this);
    PlaceControl(m_memberList, 1075, QRect(7, 19, 162, 88));
    m_memberList->resize(m_memberList->width(), m_memberList->sizeHint().height());
    QPushButton* ok = AddPushButton(this, 1, QStringLiteral("OK"), QRect(65, 41, 50, 14));
    ok->setDefault(true);
    QPushButton* cancel = AddPushButton(this, 2, QStringLiteral("Cancel"), QRect(119, 41, 50, 14));
    connect(ok, &QPushButton::clicked, this, &CGridColumnSelectorDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CGridColumnSelectorDlg::reject);
}

// columns points at the caller's vector, which accept appends to directly. SetData must come
// before the first show, because the list is filled then.
void CGridColumnSelectorDlg::SetData(CXmlClassInfo* classInfo, std::vector<zqString>* columns)
{
    m_classInfo = classInfo;
    m_columns = columns;
}

void CGridColumnSelectorDlg::showEvent(QShowEvent* e)
{
    // The list is filled on the first show only, so a later show keeps the entries it already has.
    if (!m_filled) {
        m_filled = true;
        FillMemberList();
    }
    QDialog::showEvent(e);
}

void CGridColumnSelectorDlg::FillMemberList()
{
    if (!m_classInfo || !m_columns)
        return;
    for (const auto& entry : *m_classInfo->GetMemberList()) {
        const CXmlBaseElement* element = entry.second;
        // Class-typed members and members already among the columns are left out, so the list
        // offers each member only once.
        if (element->GetDataType() == enDataType_Class ||
            std::find(m_columns->begin(), m_columns->end(), element->GetId()) != m_columns->end())
            continue;
        AddSortedItem(m_memberList, ToQString(element->GetName()));
    }
    // The first entry is preselected; when no entry is left the index is -1 and OK does nothing.
    m_memberList->setCurrentIndex(m_memberList->count() > 0 ? 0 : -1);
}

void CGridColumnSelectorDlg::accept()
{
    if (m_memberList->currentIndex() < 0)
        return;
    if (m_classInfo && m_columns) {
        const zqString name = ToZqString(m_memberList->currentText());
        // The member is looked up again by the name in the combo box; if no element has that name,
        // the dialog still closes but adds no column.
        if (CXmlBaseElement* member = m_classInfo->FindElementByName(name, 0, false))
            m_columns->push_back(member->GetId());
    }
    QDialog::accept();
}

// --- the grid columns page ------------------------------------------------------

CClassInfoDlg_Gui_Grid::CClassInfoDlg_Gui_Grid(QWidget* parent) : CPropertyEditorDlg(IDD, parent)
{
    setWindowFlags(Qt::Widget);
    setFont(DialogFont(QStringLiteral("Tahoma"), 8));
    resize(DialogUnitsToPixels(QSize(303, 195), font()));

    PlaceControl(new QLabel(QStringLiteral("Grid preview:"), this), 0, QRect(0, 1, 71, 11));
    m_buttonBar = new QCheckBox(QStringLiteral("Display Button Bar for add and remove rows"), this);
    PlaceControl(m_buttonBar, 1074, QRect(0, 127, 161, 8));
    m_numberColumn = new QCheckBox(QStringLiteral("Display Number Column"), this);
    PlaceControl(m_numberColumn, 1072, QRect(0, 140, 92, 8));
    m_zeroAligned = new QRadioButton(QStringLiteral("Number rows starting from 0 (zero aligned count)"), this);
    PlaceControl(m_zeroAligned, 1098, QRect(19, 151, 172, 8));
    m_fromOne = new QRadioButton(QStringLiteral("Number rows starting from 1"), this);
    PlaceControl(m_fromOne, 1099, QRect(19, 162, 108, 8));
    m_addColumn = AddPushButton(this, 1044, QStringLiteral("Add Column ..."), QRect(32, 176, 64, 15));
    m_removeColumn = AddPushButton(this, 1073, QStringLiteral("Remove Column"), QRect(99, 176, 64, 15));
    m_moveLeft = AddPushButton(this, 1043, QStringLiteral("<<"), QRect(166, 176, 64, 15));
    m_moveRight = AddPushButton(this, 1045, QStringLiteral(">>"), QRect(234, 176, 64, 15));
    // Check boxes and radio buttons fit their texts in whatever font they get.
    for (QWidget* box : {static_cast<QWidget*>(m_buttonBar), static_cast<QWidget*>(m_numberColumn),
                         static_cast<QWidget*>(m_zeroAligned), static_cast<QWidget*>(m_fromOne)})
        box->resize(std::max(box->width(), box->sizeHint().width()), std::max(box->height(), box->sizeHint().height()));

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("gridPreview"));
    m_grid->setFocusPolicy(Qt::StrongFocus);
    m_grid->setFrameShape(QFrame::NoFrame);
    // The fixed row and column are cells of the grid itself.
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    new CGridNumericDelegate(m_grid);

    connect(m_addColumn, &QPushButton::clicked, this, &CClassInfoDlg_Gui_Grid::OnAddColumn);
    // clicked is emitted for user clicks, not for setChecked, so the setChecked calls in
    // LoadElement run none of these handlers.
    connect(m_numberColumn, &QCheckBox::clicked, this, &CClassInfoDlg_Gui_Grid::OnNumberColumn);
    connect(m_zeroAligned, &QRadioButton::clicked, this, &CClassInfoDlg_Gui_Grid::OnZeroAligned);
    connect(m_fromOne, &QRadioButton::clicked, this, &CClassInfoDlg_Gui_Grid::OnNumberedFromOne);
    connect(m_removeColumn, &QPushButton::clicked, this, &CClassInfoDlg_Gui_Grid::OnRemoveColumn);
    connect(m_moveLeft, &QPushButton::clicked, this, &CClassInfoDlg_Gui_Grid::OnMoveLeft);
    connect(m_moveRight, &QPushButton::clicked, this, &CClassInfoDlg_Gui_Grid::OnMoveRight);
    Layout();
}

CClassInfoDlg_Gui_Grid::~CClassInfoDlg_Gui_Grid() = default;

void CClassInfoDlg_Gui_Grid::LoadElement(CXmlBaseElement* element)
{
    m_classInfo = dynamic_cast<CXmlClassInfo*>(element);
    if (!m_classInfo)
        return;
    const CXmlGuiGridInfo* grid = m_classInfo->GetGuiGridInfo();
    // Taking a copy means the page changes only its own list until StoreElement.
    m_columns = *grid->GetColumnList();
    m_zeroAlignedCount = grid->GetZeroAlignedCount();
    m_buttonBar->setChecked(grid->GetButtonBarEnabled());
    m_numberColumn->setChecked(grid->GetColumnCountEnabled());
    SetRadioButtons();
    EnableRadioButtons(m_numberColumn->isChecked());
    // UpdateGrid also drops from the copy any id whose member no longer exists.
    UpdateGrid();
}

void CClassInfoDlg_Gui_Grid::StoreElement()
{
    if (!m_classInfo)
        return;
    CXmlGuiGridInfo* grid = m_classInfo->GetGuiGridInfo();
    grid->SetButtonBarEnabled(m_buttonBar->isChecked());
    grid->SetColumnCountEnabled(m_numberColumn->isChecked());
    grid->SetZeroAlignedCount(m_zeroAlignedCount);
    // The preview leaves out the columns of members that are gone; they stay
    // in the class until the user changes the columns.
    std::vector<zqString>* stored = grid->GetColumnList();
    // Example: stored {a, b, c} with b removed gives shown {a, c}. If m_columns is still {a, c},
    // nothing is written and b stays. After a move to {c, a} the lists differ, so the stored list
    // is replaced and b is dropped.
    std::vector<zqString> shown;
    for (const zqString& id : *stored)
        if (DirectMember(m_classInfo, id))
            shown.push_back(id);
    if (shown != m_columns)
        *stored = m_columns;
}

void CClassInfoDlg_Gui_Grid::RefreshElement()
{
    // A change elsewhere (a rename, a removed member) shows in the preview;
    // the columns not yet stored stay.
    if (m_classInfo)
        UpdateGrid();
}

void CClassInfoDlg_Gui_Grid::OnAddColumn()
{
    if (!m_classInfo)
        return;
    // The selector appends to m_columns itself; Cancel adds nothing, and only OK rebuilds the
    // preview.
    CGridColumnSelectorDlg selector(this);
    selector.SetData(m_classInfo, &m_columns);
    if (selector.exec() == QDialog::Accepted)
        UpdateGrid();
}

void CClassInfoDlg_Gui_Grid::OnNumberColumn()
{
    UpdateGrid();
    EnableRadioButtons(m_numberColumn->isChecked());
}

void CClassInfoDlg_Gui_Grid::OnZeroAligned()
{
    // Zero-aligned numbering counts the rows 0 to 9, the other setting 1 to 10; the model gets the
    // value at StoreElement.
    m_zeroAlignedCount = true;
    SetRadioButtons();
    UpdateGrid();
}

void CClassInfoDlg_Gui_Grid::OnNumberedFromOne()
{
    m_zeroAlignedCount = false;
    SetRadioButtons();
    UpdateGrid();
}

void CClassInfoDlg_Gui_Grid::OnRemoveColumn()
{
    const int column = SelectedColumn();
    if (column < 0)
        return;
    const int numbers = NumberColumns();
    // Removing column 0 while the number column is shown unchecks the number column instead of
    // removing a member column.
    if (column == 0 && numbers == 1) {
        m_numberColumn->setChecked(false);
        UpdateGrid();
        EnableRadioButtons(false);
        return;
    }
    // Example: with the number column shown and column 3 selected, m_columns[2] is erased.
    const int index = column - numbers;
    if (index < 0 || index >= static_cast<int>(m_columns.size()))
        return;
    m_columns.erase(m_columns.begin() + index);
    UpdateGrid();
}

void CClassInfoDlg_Gui_Grid::OnMoveLeft()
{
    const int column = SelectedColumn();
    const int numbers = NumberColumns();
    // Column 0 cannot move left, and neither can the first member column when the number column
    // sits before it.
    if (column <= 0 || (column == 1 && numbers == 1))
        return;
    const int index = column - numbers;
    // Example: with the number column shown, column 3 gives index 2, which is swapped with index
    // 1, and the selection follows to column 2.
    if (index < 1 || index >= static_cast<int>(m_columns.size()))
        return;
    std::swap(m_columns[index], m_columns[index - 1]);
    UpdateGrid();
    // UpdateGrid clears the table, so the moved column's header cell has to be selected again.
    SelectHeaderCell(column - 1);
}

void CClassInfoDlg_Gui_Grid::OnMoveRight()
{
    const int column = SelectedColumn();
    const int numbers = NumberColumns();
    // Neither the last column nor the number column moves right.
    if (column < 0 || column == m_grid->columnCount() - 1 || (column == 0 && numbers == 1))
        return;
    const int index = column - numbers;
    if (index < 0 || index + 1 >= static_cast<int>(m_columns.size()))
        return;
    std::swap(m_columns[index], m_columns[index + 1]);
    UpdateGrid();
    SelectHeaderCell(column + 1);
}

int CClassInfoDlg_Gui_Grid::NumberColumns() const
{
    // While the number column is shown it is grid column 0, so member columns start at this
    // offset.
    return m_numberColumn->isChecked() ? 1 : 0;
}

void CClassInfoDlg_Gui_Grid::UpdateGrid()
{
    m_grid->clear();
    // clear() removes only the items, so the row and column counts are reset to zero separately.
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    const int numbers = NumberColumns();

    // Columns whose member has gone leave the working list before the grid
    // is sized, so that every grid column stands for a working column.
    std::vector<CXmlMemberInfo*> members;
    // erase returns the next element, so the iterator is advanced only when a member is kept.
    for (auto it = m_columns.begin(); it != m_columns.end();) {
        CXmlMemberInfo* member = m_classInfo ? DirectMember(m_classInfo, *it) : nullptr;
        if (!member) {
            it = m_columns.erase(it);
            continue;
        }
        members.push_back(member);
        ++it;
    }

    const QPalette& colours = m_grid->palette();
    m_grid->setColumnCount(numbers + static_cast<int>(members.size()));
    m_grid->setRowCount(1);
    // Row 0 is the header row: blank above the number column, and each member's caption above its
    // column.
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        const QString caption =
            column < numbers ? QString() : ToQString(members[static_cast<size_t>(column - numbers)]->GetCaption());
        m_grid->setItem(0, column, FixedCell(caption, colours));
    }
    if (members.empty() && numbers == 0)
        return;
    // Example: the number column plus two members give 3 columns and 11 rows; with zero-aligned
    // numbering the number cells read 0 to 9.
    m_grid->setRowCount(1 + PreviewRows);
    for (int row = 1; row <= PreviewRows; ++row) {
        if (numbers == 1)
            m_grid->setItem(row, 0, FixedCell(QString::number(m_zeroAlignedCount ? row - 1 : row), colours));
        for (size_t i = 0; i < members.size(); ++i)
            m_grid->setItem(row, numbers + static_cast<int>(i), MemberCell(members[i]));
    }
}

void CClassInfoDlg_Gui_Grid::SetRadioButtons()
{
    m_zeroAligned->setChecked(m_zeroAlignedCount);
    m_fromOne->setChecked(!m_zeroAlignedCount);
}

void CClassInfoDlg_Gui_Grid::EnableRadioButtons(bool enable)
{
    m_zeroAligned->setEnabled(enable);
    m_fromOne->setEnabled(enable);
}

// The rightmost column of any selected range, or -1 when nothing is selected.
int CClassInfoDlg_Gui_Grid::SelectedColumn() const
{
    int column = -1;
    for (const QTableWidgetSelectionRange& range : m_grid->selectedRanges())
        column = std::max(column, range.rightColumn());
    return column;
}

void CClassInfoDlg_Gui_Grid::SelectHeaderCell(int column)
{
    // Selects only that header cell, clearing the old selection, and repaints at once.
    m_grid->setCurrentCell(0, column, QItemSelectionModel::ClearAndSelect);
    m_grid->viewport()->repaint();
}

void CClassInfoDlg_Gui_Grid::Layout()
{
    const QSize button = m_addColumn->size();
    const int buttonsTop = height() - button.height();
    int x = width();
    // Placed right to left from the right edge. With 96-pixel buttons on a 600-pixel page, Move
    // Right starts at 504, Move Left at 408, Remove at 312 and Add at 216.
    for (QPushButton* b : {m_moveRight, m_moveLeft, m_removeColumn, m_addColumn}) {
        x -= button.width();
        b->setGeometry(x, buttonsTop, button.width(), button.height());
    }
    // The radio buttons and the number box stack upward from the buttons 5 pixels apart, with the
    // radio buttons at x 30. The button-bar box sits one button height above the number box.
    m_fromOne->move(30, buttonsTop - button.height());
    m_zeroAligned->move(30, m_fromOne->y() - 5 - m_zeroAligned->height());
    m_numberColumn->move(0, m_zeroAligned->y() - 5 - m_numberColumn->height());
    m_buttonBar->move(0, m_numberColumn->y() - button.height());
    const int gridTop = 20;
    // The preview runs from y 20 down to 5 pixels above the button-bar box, and gets no size when
    // there is no room.
    const int gridBottom = m_buttonBar->y() - 5;
    if (gridBottom > gridTop)
        m_grid->setGeometry(0, gridTop, width(), gridBottom - gridTop);
    else
        m_grid->setGeometry(0, gridTop, 0, 0);
}

void CClassInfoDlg_Gui_Grid::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    Layout();
}
