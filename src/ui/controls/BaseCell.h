// The table's cells: what every cell has (text, place, colours, font,
// selection and editing state, an optional change listener), and the caption
// cell that the base class is on its own. Cells are plain objects that paint
// into their table's painter and put their in-place editors on the table.
#pragma once

#include "ui/controls/FontInfo.h"
#include "ui/controls/Rect.h"
#include "ui/controls/WindowCodes.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>

class QPainter;

// Told when the user's edit changes a cell's value; returns false to refuse
// the change, and the cell keeps the value it had before the edit.
class IZqCellListener {
public:
    virtual ~IZqCellListener() = default;
    // Text and combo-box cells.
    virtual bool OnValueChanged(const QString& fieldName, QString oldValue, QString newValue) = 0;
    // Check-box cells.
    virtual bool OnValueChanged(const QString& fieldName, bool oldValue, bool newValue) = 0;
    // A 32-bit integer, as the Windows long is; no cell of the table tells it.
    virtual bool OnValueChanged(const QString& fieldName, std::int32_t oldValue, std::int32_t newValue) = 0;
    // Numeric text cells.
    virtual bool OnValueChanged(const QString& fieldName, double oldValue, double newValue) = 0;
};

class zqBaseCell {
public:
    zqBaseCell();
    virtual ~zqBaseCell();
    zqBaseCell(const zqBaseCell&) = delete;
    zqBaseCell& operator=(const zqBaseCell&) = delete;

    virtual void SetRect(const CRect& rect);
    virtual QSize GetSize();
    virtual void Draw(QPainter& dc);
    virtual void DrawCaption(QPainter& dc);
    // Left and top edges inside, right and bottom edges outside.
    virtual bool HitTest(const QPoint& point);
    virtual void SetVisible(bool visible);
    virtual void SetText(const QString& text, bool redraw);
    virtual QString GetText();
    // Offered every message the table sees, before the table handles it;
    // point is in the table's client coordinates. True stops the table's
    // own handling of the message.
    virtual bool OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point,
                           const CRect& clientRect, bool& needsRedraw);
    virtual void SetFontInfo(const zqFontInfo& info);
    virtual void SetFont(const QString& faceName, int size, bool bold);
    virtual void EndEdit(bool commit, bool redraw);
    virtual void BeginEdit(bool redraw);
    virtual bool IsEditing();
    virtual void Select(bool redraw);
    // Ends an edit with commit first.
    virtual void Unselect(bool redraw);
    virtual bool IsSelected();
    // The in-place editor while one is open, so that the table can watch its
    // keys; null for cells without an editor.
    virtual QWidget* GetEditorWindow() const { return nullptr; }

    void SetOwner(QWidget* owner) { m_owner = owner; }
    QWidget* GetOwner() const { return m_owner; }
    bool IsVisible() const { return m_visible; }
    CRect GetRect() const { return m_rect; }
    void SetForeColor(QColor colour) { m_foreColor = colour; }
    QColor GetForeColor() const { return m_foreColor; }
    void SetBackColor(QColor colour) { m_backColor = colour; }
    QColor GetBackColor() const { return m_backColor; }
    const zqFontInfo& GetFontInfo() const { return m_fontInfo; }
    void SetName(const QString& name) { m_name = name; }
    QString GetName() const { return m_name; }
    void SetCellListener(IZqCellListener* listener) { m_listener = listener; }
    IZqCellListener* GetCellListener() const { return m_listener; }
    // Wholly above or wholly below the owner's client area.
    bool IsOutOfView() const;
    // Where the derived cells put their editors.
    CRect GetEditRect() const;

protected:
    // Repaints the cell's rectangle of the owner at once; nothing without an owner.
    void RedrawCell();
    // Repaints the whole owner at once; nothing without an owner.
    void RedrawOwner();

    // Puts an editor over `place`, on top of the table, and shows it.
    static void PlaceEditor(QWidget* editor, const CRect& place);
    // Takes an editor off the table and lets it go once its events are done
    // (the table may be in the middle of one of its key events). The owner
    // gets the focus the editor had.
    void DestroyEditor(QWidget* editor);

    QString m_text;
    CRect m_rect;
    bool m_visible = true;
    QPointer<QWidget> m_owner;
    zqFontInfo m_fontInfo;
    QColor m_backColor;
    QColor m_foreColor;
    bool m_editing = false;
    bool m_selected = false;
    QString m_name;
    IZqCellListener* m_listener = nullptr;
};

// A cell with an in-place editor on the table that exists exactly while the
// cell is editing.
class zqEditorCell : public zqBaseCell {
public:
    ~zqEditorCell() override;

    // Takes the editor's content first when committing, then lets the editor go.
    void EndEdit(bool commit, bool redraw) override;
    QWidget* GetEditorWindow() const override { return m_editor; }

protected:
    // Takes the editor's content into the cell; only while editing.
    virtual void ApplyEdit() = 0;

    QPointer<QWidget> m_editor;
};
