// The numeric cell of the grid (a QTableWidget with CGridNumericDelegate as
// its item delegate) and the in-place editor it opens. The editor is the
// cell's own window on the grid's viewport, not one of the view's managed
// editors: it decides itself how the opening key is typed and when the edit
// ends, and tells the grid through editEnded.
#pragma once

#include "ui/controls/FilteredEdit.h"
#include "ui/controls/NumericEdit.h"
#include "ui/controls/Rect.h"

#include <QMetaObject>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>

class QAbstractScrollArea;
class QTableWidget;

// Code of the left mouse button, the "first key" of an edit opened by the mouse.
inline constexpr unsigned VK_LBUTTON = 0x01;

// An edit of a number over one grid cell. It takes digits, one leading minus
// sign and the decimal separator, with at most 10 whole digits and the
// given number of decimals. Tab, Enter and Esc end the edit, as do the arrow
// and page keys when the edit was opened from the keyboard (or Ctrl is held).
class CInPlaceNumericEdit : public CFilteredEdit {
    Q_OBJECT
public:
    static constexpr int MAX_WHOLE_DIGITS = 10;

    // Creates the editor over rect (in the grid's viewport), in the grid's
    // font, showing FormatValue(value), with the focus, and places the caret
    // as the opening key `firstKey` asks: after the text for a click (1),
    // Enter and Backspace, else over the whole text. A character key is then
    // typed into it, as a posted message would be. Without a grid there is
    // no window to create: IsWindow() is false and nothing else happens.
    CInPlaceNumericEdit(QAbstractScrollArea* grid, const CRect& rect, unsigned style, unsigned id, int row,
                        int column, double value, unsigned firstKey, int width, int decimals);

    bool IsWindow() const { return m_created; }
    // Created and not yet closed.
    bool IsOpen() const { return m_created && !m_closed; }
    unsigned GetDlgCtrlID() const { return m_id; }
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }
    unsigned GetLastKey() const { return m_lastKey; }
    bool ExitsOnArrows() const { return m_exitOnArrows; }
    CRect GetRect() const { return m_rect; }

    // The group separator is kept but never inserted; typed, it is refused.
    void SetSeparators(QChar decimal, QChar group);

    QString FormatValue(double value) const { return FormatFixed(value, m_width, m_decimals); }
    // The text read as a number, group separators left out and the decimal
    // separator read as '.': its longest numeric start, 0 when there is none.
    double ReadValue() const;

    // Sends editEnded with the reformatted text and the last key, then closes
    // the editor (which deletes itself). Once only; an end of edit started
    // while another is being sent is ignored.
    void EndEdit();
    // Closes the editor without a notification, for a cell that goes away.
    void Discard();

signals:
    void editEnded(int row, int column, const QString& text, unsigned lastKey);

protected:
    bool OnChar(QChar ch) override;
    void OnKillFocus() override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Whether the number's rules let the character in where it lands.
    bool AcceptsCharacter(QChar ch) const;
    void TypeCharacter(unsigned code);
    // Types the opening key, which waits like a posted message: it comes
    // before any later key and before the end of the edit.
    void TypePendingKey();
    // Widens the editor to the text and two blanks, up to the grid's right edge.
    void FitToText();
    void FocusGrid();
    void CloseWindow();

    QAbstractScrollArea* m_grid = nullptr;
    unsigned m_id = 0;
    int m_row = 0;
    int m_column = 0;
    double m_initialValue = 0.0;
    unsigned m_lastKey = 0;
    unsigned m_pendingKey = 0;
    bool m_exitOnArrows = false;
    CRect m_rect;
    int m_width = 1;
    int m_decimals = 1;
    QChar m_decimalSeparator = QLatin1Char('.');
    QChar m_groupSeparator = QLatin1Char(',');
    bool m_created = false;
    bool m_closed = false;

    // Set while an end of edit is being sent, for all editors at once: the
    // notification's receivers may move the focus and end an edit again.
    static bool s_ending;
};

// A grid cell holding a number, edited with CInPlaceNumericEdit.
class CGridCellNumeric : public QTableWidgetItem {
public:
    static constexpr int CellType = QTableWidgetItem::UserType + 1;

    CGridCellNumeric();
    CGridCellNumeric(const CGridCellNumeric& other);
    CGridCellNumeric& operator=(const CGridCellNumeric&) = delete;
    ~CGridCellNumeric() override;

    // A grid with this cell as its item prototype creates numeric cells.
    QTableWidgetItem* clone() const override;

    // For the next edit: the minimum field width and the decimal places of
    // the editor's text, and the separators it is given.
    void SetFormat(int width, int decimals);
    void SetSeparators(wchar_t decimal, wchar_t group);
    int GetWidth() const { return m_width; }
    int GetDecimals() const { return m_decimals; }
    QChar GetDecimalSeparator() const { return m_decimalSeparator; }
    QChar GetGroupSeparator() const { return m_groupSeparator; }

    // Opens an editor over rect (the cell's place in the grid's viewport) on
    // the cell's text read as a number. An editor still open is ended first.
    // False, with no editor left, when the cell is in no grid.
    bool BeginEdit(int row, int column, const CRect& rect, QPoint point, unsigned id, unsigned firstKey);
    // Ends the open edit, if any.
    void EndEdit();
    bool IsEditing() const { return m_editing && m_editWnd && m_editWnd->IsOpen(); }
    CInPlaceNumericEdit* GetEditWnd() const { return m_editWnd; }

private:
    int m_decimals = 1;
    int m_width = 1;
    QChar m_decimalSeparator = QLatin1Char('.');
    QChar m_groupSeparator = QLatin1Char(',');
    bool m_editing = false;
    QPointer<CInPlaceNumericEdit> m_editWnd;
    QMetaObject::Connection m_endConnection;
};

// The item delegate of a grid with numeric cells. Numeric cells open their
// own editor: a typed character opens it with that character (select all,
// then typed), a double click or F2 with the caret after the text. Other
// cells edit as with any styled delegate. editEnded reports every end of a
// numeric edit after the cell has taken the new text.
class CGridNumericDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Becomes the grid's item delegate.
    explicit CGridNumericDelegate(QTableWidget* grid);

    // A numeric cell opens its own editor here and hands the view none.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // The numeric editor open now, or null.
    CInPlaceNumericEdit* GetOpenEditor() const { return m_editor && m_editor->IsOpen() ? m_editor.data() : nullptr; }

signals:
    void editEnded(int row, int column, const QString& text, unsigned lastKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CGridCellNumeric;
    // Relays the end of this editor's edit; the grid's cells open no other.
    void Watch(CInPlaceNumericEdit* editor);
    CGridCellNumeric* NumericCell(const QModelIndex& index) const;
    bool OpenEditor(const QModelIndex& index, unsigned firstKey) const;
    void EndOpenEdit();

    QTableWidget* m_grid;
    QPointer<CInPlaceNumericEdit> m_editor;
};
