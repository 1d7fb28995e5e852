/*
 * Numeric grid cells with their own in-place editor, and the delegate that opens it. The delegate
 * is both the grid's item delegate and its event filter. It turns a printable key on the current
 * numeric cell, or the view's own edit request, into CGridCellNumeric::BeginEdit, which places a
 * CInPlaceNumericEdit on the viewport. The editor lets a character in only if the resulting text
 * still passes IsNumberText, and the edit ends on Tab, Enter, Esc, exit keys, focus loss or
 * scrolling. Its single editEnded reaches the cell first, which stores the text, then the
 * delegate, which relays it. The editor then deletes itself, and both the cell and the delegate
 * hold it by QPointer.
 */
#include "ui/controls/GridCellNumeric.h"

#include "ui/controls/StringConvert.h"
#include "ui/controls/WindowCodes.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr unsigned WS_CHILD = 0x40000000;
constexpr char16_t kTab = 9;
constexpr char16_t kEnter = 13;
constexpr char16_t kEscape = 27;

// The virtual key of the keys that end an edit opened from the keyboard; 0 for others.
unsigned ExitKeyCode(int key)
{
    switch (key) {
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    default: return 0;
    }
}

bool IsDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// Blanks, an optional minus sign, at most `wholeDigits` digits and, when
// decimals are allowed, a separator with at most `decimals` digits.
bool IsNumberText(const QString& text, int wholeDigits, int decimals, QChar separator)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i < n && text[i] == QLatin1Char('-'))
        ++i;
    int digits = 0;
    for (; i < n && IsDigit(text[i]); ++i)
        ++digits;
    if (digits > wholeDigits)
        return false;
    if (i < n && text[i] == separator && decimals > 0) {
        ++i;
        digits = 0;
        for (; i < n && IsDigit(text[i]); ++i)
            ++digits;
        if (digits > decimals)
            return false;
    }
    // Partial input passes, so a number can be typed a key at a time. With 10 whole digits, 2
    // decimals and '.', "-" and "-12." pass and "12.345" fails on its decimals. "1-2" fails here
    // because the scan stops at the second sign; with 0 decimals, "3." fails the same way.
    return i == n;
}

}  // namespace

bool CInPlaceNumericEdit::s_ending = false;

CInPlaceNumericEdit::CInPlaceNumericEdit(QAbstractScrollArea* grid, const CRect& rect, unsigned style, unsigned id,
                                         int row, int column, double value, unsigned firstKey, int width,
                                         int decimals)
    : CFilteredEdit(grid ? grid->viewport() : nullptr), m_grid(grid), m_id(id), m_row(row), m_column(column),
      m_initialValue(value), m_exitOnArrows(firstKey != VK_LBUTTON), m_rect(rect), m_width(width),
      m_decimals(std::max(decimals, 0))
{
    // A child window needs its grid.
    if (!grid)
        return;
    // This is set only after the grid check, and BeginEdit deletes an editor whose IsWindow() is
    // false.
    m_created = true;
    setAttribute(Qt::WA_DeleteOnClose);
    setEnabled(!(style & WS_DISABLED));
    setGeometry(m_rect.ToQRect());
    setFont(grid->font());
    setText(FormatValue(value));
    show();
    raise();
    setFocus(Qt::OtherFocusReason);

    // A click or Enter only moves the caret behind the text, and Backspace does the same and is
    // then typed there. Any other key selects all the text. Tab and the codes from 32 up to
    // VK_DOWN stop at that, while the rest are typed over the selection.
    switch (firstKey) {
    case VK_LBUTTON:
    case VK_RETURN:
        end(false);
        return;
    case VK_BACK:
        end(false);
        break;
    default:
        selectAll();
        if (firstKey == VK_TAB || (firstKey >= 32 && firstKey <= VK_DOWN))
            return;
        break;
    }
    m_pendingKey = firstKey;
    // The call is queued so the key is typed after the constructor returns. If keyPressEvent or
    // EndEdit comes first, it types the key before doing its own work.
    QMetaObject::invokeMethod(this, &CInPlaceNumericEdit::TypePendingKey, Qt::QueuedConnection);
}

void CInPlaceNumericEdit::SetSeparators(QChar decimal, QChar group)
{
    m_decimalSeparator = decimal;
    m_groupSeparator = group;
}

double CInPlaceNumericEdit::ReadValue() const
{
    QString number = text();
    // With equal separators the group separator is kept, or the decimal separator would go too.
    // Example: decimal ',' and group '.' turn "1.234,5" into "1234.5".
    if (m_groupSeparator != m_decimalSeparator)
        number.remove(m_groupSeparator);
    number.replace(m_decimalSeparator, QLatin1Char('.'));
    return ToZqString(number).ToDouble();
}

void CInPlaceNumericEdit::TypeCharacter(unsigned code)
{
    const QChar ch(static_cast<char16_t>(code));
    // Backspace needs its key code for the line edit to delete; other characters go by their text.
    // The event goes through this class's keyPressEvent, so it is filtered like a real key.
    QKeyEvent key(QEvent::KeyPress, code == VK_BACK ? Qt::Key_Backspace : Qt::Key_unknown, Qt::NoModifier,
                  QString(ch));
    keyPressEvent(&key);
}

void CInPlaceNumericEdit::TypePendingKey()
{
    if (m_pendingKey == 0 || m_closed)
        return;
    const unsigned code = m_pendingKey;
    // The key is cleared before typing because keyPressEvent calls TypePendingKey again, and it
    // must not be typed twice.
    m_pendingKey = 0;
    TypeCharacter(code);
}

bool CInPlaceNumericEdit::AcceptsCharacter(QChar ch) const
{
    // Backspace and the Ctrl shortcuts (select all, copy, cut, paste, undo) act as usual.
    if (ch.unicode() < 0x20)
        return true;
    if (!IsDigit(ch) && ch != QLatin1Char('-') && ch != m_decimalSeparator)
        return false;
    // This builds the text as it would be after the key, replacing the selection or inserted at
    // the caret. Example: "12.3" with 1 decimal and the caret at the end refuses '4', because
    // "12.34" has two decimals.
    QString after = text();
    if (hasSelectedText())
        after.replace(selectionStart(), selectedText().size(), ch);
    else
        after.insert(cursorPosition(), ch);
    return IsNumberText(after, MAX_WHOLE_DIGITS, m_decimals, m_decimalSeparator);
}

bool CInPlaceNumericEdit::OnChar(QChar ch)
{
    switch (ch.unicode()) {
    case kTab:
    case kEnter:
        m_lastKey = ch.unicode();
        FocusGrid();
        return false;
    case kEscape:
        // The start value is put back before the edit ends, so EndEdit reports it and not what was
        // typed.
        setText(FormatValue(m_initialValue));
        m_lastKey = kEscape;
        FocusGrid();
        return false;
    default:
        return AcceptsCharacter(ch);
    }
}

void CInPlaceNumericEdit::OnKillFocus()
{
    // Losing the focus keeps what was typed, and the last key stays as it was.
    EndEdit();
}

bool CInPlaceNumericEdit::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Alt with a key would reach the dialog's mnemonics; it does nothing while editing.
        const auto* key = static_cast<QKeyEvent*>(e);
        if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty()) {
            // Accepting the override delivers the key as a key press, which keyPressEvent then
            // drops.
            e->accept();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress) {
        // Tab ends the edit instead of moving the focus along the dialog.
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Without this, QWidget::event would use Tab to move the focus before keyPressEvent
            // sees it.
            keyPressEvent(key);
            return true;
        }
    }
    return CFilteredEdit::event(e);
}

void CInPlaceNumericEdit::keyPressEvent(QKeyEvent* e)
{
    // The opening key goes in before this one.
    TypePendingKey();
    e->accept();  // every key belongs to the editor while it is open
    if (m_closed)
        return;
    const Qt::KeyboardModifiers mods = e->modifiers();
    // Alt with a character does nothing, while Alt together with Ctrl goes on like any other key.
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !e->text().isEmpty())
        return;
    const unsigned exitKey = ExitKeyCode(e->key());
    // When the edit was opened by a click, arrows and page keys move within the text unless Ctrl
    // is held.
    if (exitKey != 0 && (m_exitOnArrows || (mods & Qt::ControlModifier))) {
        m_lastKey = exitKey;
        FocusGrid();
        return;
    }
    if (e->key() == Qt::Key_Backtab) {
        // Shift+Tab ends the edit like Tab and is reported as Tab.
        OnChar(QChar(kTab));
        return;
    }
    // This is read before the base handles the key, because only keys that bring text can widen
    // the editor.
    const bool types = !TypedCharacters(*e).isEmpty();
    CFilteredEdit::keyPressEvent(e);
    e->accept();
    if (types && !m_closed)
        FitToText();
}

void CInPlaceNumericEdit::FitToText()
{
    const int needed = fontMetrics().horizontalAdvance(text() + QStringLiteral("  "));
    // The editor only grows. Example: with left 200, a viewport 300 wide and text needing 150,
    // right becomes 300, not 350.
    if (needed <= m_rect.Width())
        return;
    m_rect.right = std::min(m_rect.left + needed, m_grid->viewport()->width());
    setGeometry(m_rect.ToQRect());
    repaint();
}

void CInPlaceNumericEdit::FocusGrid()
{
    m_grid->setFocus(Qt::OtherFocusReason);
    // In a window without the keyboard focus the focus cannot move; the edit ends all the same.
    if (!m_closed)
        EndEdit();
}

void CInPlaceNumericEdit::EndEdit()
{
    // s_ending stops the nested ends that the receivers' focus changes cause, even in another
    // editor.
    if (s_ending || !IsOpen())
        return;
    TypePendingKey();
    s_ending = true;
    // The text is read and reformatted, so the cell gets it in the editor's format whatever was
    // typed.
    const QString text = FormatValue(ReadValue());
    // A receiver may delete the editor. Then self is null, and no member is touched after the
    // signal.
    const QPointer<CInPlaceNumericEdit> self(this);
    emit editEnded(m_row, m_column, text, m_lastKey);
    if (self && !m_closed)
        CloseWindow();
    s_ending = false;
}

void CInPlaceNumericEdit::Discard()
{
    if (IsOpen())
        CloseWindow();
}

void CInPlaceNumericEdit::CloseWindow()
{
    // This is set before close() so the focus loss it causes finds the editor no longer open.
    m_closed = true;
    close();  // deletes the editor once control is back in the event loop
}

CGridCellNumeric::CGridCellNumeric() : QTableWidgetItem(CellType) {}

CGridCellNumeric::CGridCellNumeric(const CGridCellNumeric& other)
    : QTableWidgetItem(CellType), m_decimals(other.m_decimals), m_width(other.m_width),
      m_decimalSeparator(other.m_decimalSeparator), m_groupSeparator(other.m_groupSeparator)
{
    // The base's copy would make a plain cell type; an open edit stays with the original.
    QTableWidgetItem::operator=(other);
}

CGridCellNumeric::~CGridCellNumeric()
{
    // The connection goes first, so the lambda holding this can no longer run. Discard then closes
    // the editor without editEnded.
    QObject::disconnect(m_endConnection);
    if (m_editWnd)
        m_editWnd->Discard();
}

QTableWidgetItem* CGridCellNumeric::clone() const
{
    return new CGridCellNumeric(*this);
}

void CGridCellNumeric::SetFormat(int width, int decimals)
{
    m_width = width;
    m_decimals = decimals;
}

void CGridCellNumeric::SetSeparators(wchar_t decimal, wchar_t group)
{
    m_decimalSeparator = QChar(static_cast<char16_t>(decimal));
    m_groupSeparator = QChar(static_cast<char16_t>(group));
}

bool CGridCellNumeric::BeginEdit(int row, int column, const CRect& rect, QPoint /*point*/, unsigned id,
                                 unsigned firstKey)
{
    // One editor per cell: the open one ends (keeping what was typed) before the next opens.
    if (m_editWnd) {
        m_editWnd->EndEdit();
        // EndEdit leaves the editor open while another end is being sent, and then it is closed
        // without a notice.
        if (m_editWnd)
            m_editWnd->Discard();
    }
    // The old editor's text no longer reaches this cell.
    QObject::disconnect(m_endConnection);

    m_editing = true;
    auto* editor = new CInPlaceNumericEdit(tableWidget(), rect, WS_CHILD | WS_VISIBLE, id, row, column,
                                           ToZqString(text()).ToDouble(), firstKey, m_width, m_decimals);
    // A cell in no grid has no tableWidget(), so the editor has no window.
    if (!editor->IsWindow()) {
        delete editor;
        m_editing = false;
        return false;
    }
    editor->SetSeparators(m_decimalSeparator, m_groupSeparator);
    m_editWnd = editor;
    // The grid takes the edited text into the cell before anyone else hears of it.
    m_endConnection = QObject::connect(editor, &CInPlaceNumericEdit::editEnded, editor,
                                       [this](int, int, const QString& newText, unsigned) {
                                           // This runs inside the editor's EndEdit; the editor is
                                           // the connection's context, so the connection goes away
                                           // with it.
                                           setText(newText);
                                           m_editing = false;
                                       });
    if (auto* relay = qobject_cast<CGridNumericDelegate*>(tableWidget()->itemDelegate()))
        relay->Watch(editor);
    return true;
}

void CGridCellNumeric::EndEdit()
{
    if (m_editWnd)
        m_editWnd->EndEdit();
}

CGridNumericDelegate::CGridNumericDelegate(QTableWidget* grid) : QStyledItemDelegate(grid), m_grid(grid)
{
    // As event filter, it sees the grid's key presses before the grid handles them.
    grid->setItemDelegate(this);
    grid->installEventFilter(this);
    // The editor stays where it was opened: scrolling ends the edit, as a click elsewhere does.
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CGridNumericDelegate::EndOpenEdit);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &CGridNumericDelegate::EndOpenEdit);
}

CGridCellNumeric* CGridNumericDelegate::NumericCell(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    // The result is null for an empty cell or a cell of another type.
    return dynamic_cast<CGridCellNumeric*>(m_grid->item(index.row(), index.column()));
}

bool CGridNumericDelegate::OpenEditor(const QModelIndex& index, unsigned firstKey) const
{
    CGridCellNumeric* cell = NumericCell(index);
    const CRect rect = CRect::FromQRect(m_grid->visualRect(index));
    return cell && cell->BeginEdit(index.row(), index.column(), rect, rect.TopLeft(), 0, firstKey);
}

void CGridNumericDelegate::Watch(CInPlaceNumericEdit* editor)
{
    m_editor = editor;
    connect(editor, &CInPlaceNumericEdit::editEnded, this, &CGridNumericDelegate::editEnded);
}

QWidget* CGridNumericDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!NumericCell(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    // A double click, F2 or a call to edit the cell: opened as by the mouse.
    OpenEditor(index, VK_LBUTTON);
    // Returning null keeps the view from managing an editor of its own.
    return nullptr;
}

bool CGridNumericDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid)
        return QStyledItemDelegate::eventFilter(watched, event);
    // The grid itself is no editor: nothing of the base's editor handling applies.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = TypedCharacters(*key);
    // Keys with Ctrl, Alt or Meta stay grid shortcuts, and only the first typed character is used.
    if (typed.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const unsigned first = typed.front().unicode();
    if (first < 0x20 && first != VK_BACK)
        return false;  // Tab, Enter and Esc stay the grid's
    // No second editor opens while one is open, and none opens when the grid does not allow
    // editing on any key.
    if ((m_editor && m_editor->IsOpen()) || !(m_grid->editTriggers() & QAbstractItemView::AnyKeyPressed))
        return false;
    const QModelIndex current = m_grid->currentIndex();
    const CGridCellNumeric* cell = NumericCell(current);
    if (!cell || !(cell->flags() & Qt::ItemIsEditable))
        return false;
    // True swallows the key, because the editor types it itself through its queue.
    return OpenEditor(current, first);
}

void CGridNumericDelegate::EndOpenEdit()
{
    if (!m_editor || !m_editor->IsOpen())
        return;
    // Moving the focus normally ends the edit through the editor's focus loss. The second check
    // ends it when the focus could not move.
    m_grid->setFocus(Qt::OtherFocusReason);
    if (m_editor && m_editor->IsOpen())
        m_editor->EndEdit();
}
