// The table's drop-down list, and the tool's own themed one.
#pragma once

#include "ui/controls/KeyedComboBox.h"

#include <QColor>

// The drop-down list of the table's combo-box cells: a plain face with the
// selected text and an arrow picture, and a list of at most ten rows.
class zqComboBox : public CKeyedComboBox {
    Q_OBJECT
public:
    explicit zqComboBox(QWidget* parent = nullptr);

    // Also a stop of the Tab key.
    bool Create(unsigned style, const CRect& rect, QWidget* parent, unsigned id) override;

    // Height of the dropped list: one pixel more than an item per row, for
    // at most ten rows; 100 pixels for an empty list.
    static int DropDownHeight(int entries, int itemHeight);
    // The height of one entry of the list.
    int GetItemHeight() const;

    // The list gets the control's width and DropDownHeight; an empty list
    // does not drop down.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    // A focus that goes to no window at all is not a loss for the list.
    void focusOutEvent(QFocusEvent* e) override;
};

// The combo box of the tool's pages and dialogs: a flat outlined face in the
// theme, a bitmap arrow, the selected text in the theme's edit colour (the
// shadow colour when disabled) and list texts in the edit colour.
class CCfgComboBox : public CKeyedComboBox {
    Q_OBJECT
public:
    static constexpr QColor OUTLINE_COLOR{107, 161, 184};

    explicit CCfgComboBox(QWidget* parent = nullptr);
    ~CCfgComboBox() override;

    // Wide enough for the face to show every entry whole.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void DrawFace(QPainter& dc, const CRect& client);
    void DrawArrowAndText(QPainter& dc, const CRect& client);
};
