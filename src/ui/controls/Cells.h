// The check-box, text, numeric and gradient cells of the table.
#pragma once

#include "ui/controls/BaseCell.h"

#include <QColor>
#include <QLineEdit>

class zqNumericEdit;

// A 16 x 16 box with a caption for each state; a click into the box toggles it.
class zqCheckBoxCell : public zqBaseCell {
public:
    zqCheckBoxCell();

    // An invisible cell keeps its rectangle. Otherwise the rectangle is made
    // at least 28 x 20 and the box centred vertically 6 pixels from the left.
    void SetRect(const CRect& rect) override;
    // Always 28 x 20.
    QSize GetSize() override;
    void Draw(QPainter& dc) override;
    bool HitTest(const QPoint& point) override;
    bool OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point, const CRect& clientRect,
                   bool& needsRedraw) override;
    // No editor: only the flag changes.
    void EndEdit(bool commit, bool redraw) override;
    void BeginEdit(bool redraw) override;

    virtual void SetCheckedText(const QString& text, bool redraw);
    virtual QString GetCheckedText();
    virtual void SetUncheckedText(const QString& text, bool redraw);
    virtual QString GetUncheckedText();
    // Asks the listener when the value changes; redraws when asked, whether
    // the change was taken or not.
    virtual void SetChecked(bool value, bool redraw);
    virtual bool GetChecked();
    // Stops the mouse only.
    virtual void SetReadOnly(bool readOnly);
    virtual bool IsReadOnly();

    CRect GetBoxRect() const { return m_box; }

private:
    QString m_checkedText;
    QString m_uncheckedText;
    CRect m_box;
    bool m_checked = false;
    bool m_readOnly = false;
};

// What the text and numeric cells share: a one-line editor over the edit
// rectangle that exists exactly while the cell is editing, and Enter and Esc
// ending the edit.
class zqLineEditCell : public zqEditorCell {
public:
    void SetRect(const CRect& rect) override;
    // Nothing out of view; while editing, the editor is painted again over the cell.
    void Draw(QPainter& dc) override;

protected:
    QLineEdit* LineEditor() const { return static_cast<QLineEdit*>(m_editor.data()); }
    // Puts a new editor over the edit rectangle with the cell's font and the
    // focus; null without an owner.
    template <typename Editor>
    Editor* CreateEditor();
    // Enter ends the edit with commit, Esc without; both stop the table's
    // handling of the key.
    bool OnEditKey(unsigned message, WPARAM wParam, bool& needsRedraw);
};

// Free text edited in place; a click both selects the cell and opens its editor.
class zqGenericTextCell : public zqLineEditCell {
public:
    zqGenericTextCell();
    ~zqGenericTextCell() override;

    void SetVisible(bool visible) override;
    void SetText(const QString& text, bool redraw) override;
    // Takes an open edit first.
    QString GetText() override;
    bool OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point, const CRect& clientRect,
                   bool& needsRedraw) override;
    void SetFontInfo(const zqFontInfo& info) override;
    void BeginEdit(bool redraw) override;

protected:
    void ApplyEdit() override;
};

// A decimal number with a number of decimal places, edited in place in a
// numeric edit.
class zqNumericTextCell : public zqLineEditCell {
public:
    zqNumericTextCell();
    ~zqNumericTextCell() override;

    // Showing the cell opens its editor, hiding it ends an edit without commit.
    void SetVisible(bool visible) override;
    bool OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point, const CRect& clientRect,
                   bool& needsRedraw) override;
    void BeginEdit(bool redraw) override;
    using zqBaseCell::SetText;
    // The text only; the value stays.
    virtual void SetText(const QString& text);

    // Below 0 becomes 0; an open editor follows; the text is not reformatted.
    void SetPrecision(int decimals);
    int GetPrecision() const { return m_precision; }
    void SetMinValue(double value) { m_minValue = value; }
    void SetMaxValue(double value) { m_maxValue = value; }
    void EnableRange(bool enable) { m_range = enable; }
    // What the value can hold (zqNumericEdit::SetValueLimits), for the editor
    // and for SetValue.
    void SetValueLimits(double lowest, double highest);
    // Held in the range when it is on and in the value limits when set; the
    // text becomes the formatted value.
    void SetValue(double value, bool redraw);
    // Takes an open edit first.
    double GetValue();
    // Keys reached the cell's editor since its value was last set: the value
    // is the number the user typed.
    bool IsTyped() const { return m_typed; }
    // Takes an open edit in the places it was typed with, then shows the
    // value with `decimals` places. The value itself stays, so that places
    // taken back show it as it was.
    void ShowWithPrecision(int decimals, bool redraw);
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }

protected:
    void ApplyEdit() override;

private:
    zqNumericEdit* Editor() const;

    double m_minValue = 0.0;
    double m_maxValue = 0.0;
    int m_precision = 1;
    bool m_range = false;
    bool m_limited = false;
    double m_lowest = 0.0;
    double m_highest = 0.0;
    double m_value = 0.0;
    bool m_typed = false;
    bool m_readOnly = false;
};

// A header cell: two vertical gradient bands under its caption. It draws
// whatever its visible flag says.
class zqGradientCell : public zqBaseCell {
public:
    zqGradientCell();

    void Draw(QPainter& dc) override;

private:
    QColor m_upperStart{253, 253, 253};
    QColor m_upperEnd{239, 239, 239};
    QColor m_lowerStart{223, 223, 223};
    QColor m_lowerEnd{255, 255, 255};
};
