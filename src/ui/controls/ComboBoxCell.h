// The table cell that shows one choice out of a list of items with integer
// keys and edits it in a drop-down list over the cell.
#pragma once

#include "ui/controls/BaseCell.h"

#include <map>

class zqComboBox;

class zqComboBoxCell : public zqEditorCell {
public:
    zqComboBoxCell();
    ~zqComboBoxCell() override;

    void SetRect(const CRect& rect) override;
    // While editing, the text follows the list first; a selected cell shows
    // the arrow.
    void Draw(QPainter& dc) override;
    // Showing the cell opens its editor, hiding it ends an edit without commit.
    void SetVisible(bool visible) override;
    // Takes an open edit first.
    QString GetText() override;
    // A click selects, a second click opens the list; Ctrl+Down opens it from
    // the keyboard. While open, Up and Down move within the list, Enter
    // commits and Esc discards, and the table goes on with those two keys.
    bool OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point, const CRect& clientRect,
                   bool& needsRedraw) override;
    void BeginEdit(bool redraw) override;
    void Select(bool redraw) override;

    using zqBaseCell::SetText;
    // The text only, redrawn; the selected key stays.
    virtual void SetText(const QString& text);
    // Sets the text of the key, replacing an earlier one; an open list gets it too.
    virtual void AddItem(const QString& text, int key);
    // The item of the key, or key 0 and no text when there is none. Neither
    // redraws nor tells the listener.
    virtual void SelectItem(int key);
    // The first item in key order with exactly this text; nothing when there is none.
    virtual void SelectItemByText(const QString& text);
    virtual int GetSelectedItemKey();
    virtual QString GetSelectedItemText();
    // Empties the items and an open list; the cell is left with key 0 and no text.
    virtual void DeleteAllItems();

protected:
    void ApplyEdit() override;

private:
    zqComboBox* Editor() const;

    int m_selectedKey = 0;
    int m_editStartKey = 0;
    QString m_editStartText;
    std::map<int, QString> m_items;
};
