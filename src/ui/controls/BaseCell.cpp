/*
 * Implements the shared cell behaviour: each cell keeps its rectangle, text, colours and font,
 * paints a background fill and a single-line caption, and moves through unselected, selected and
 * editing states on left clicks passed on by the table. State changes write flags only; repainting
 * comes through the `needsRedraw` out-parameter or an explicit redraw flag. The editor helpers put
 * an in-place widget on the owner table and later remove it. zqEditorCell ties the end of an edit
 * to taking the editor's content and then releasing the editor.
 */
#include "ui/controls/BaseCell.h"

#include "ui/controls/Painting.h"
#include "ui/controls/Theme.h"

#include <QPainter>

zqBaseCell::zqBaseCell()
    : m_backColor(GetSysColor(SysColor::Window)), m_foreColor(GetSysColor(SysColor::BtnText))
{
}

zqBaseCell::~zqBaseCell() = default;

void zqBaseCell::SetRect(const CRect& rect)
{
    m_rect = rect;
}

QSize zqBaseCell::GetSize()
{
    return QSize(m_rect.right - m_rect.left, m_rect.bottom - m_rect.top);
}

void zqBaseCell::Draw(QPainter& dc)
{
    if (!m_visible)
        return;
    FillSolidRect(dc, m_rect, m_backColor);
    DrawCaption(dc);
}

void zqBaseCell::DrawCaption(QPainter& dc)
{
    if (m_text.isEmpty())
        return;
    // The caption keeps a margin of 10 pixels on the left, 5 on the right and 2 at the top and
    // bottom: a cell at (0,0,100,20) draws its text in (10,2,95,18).
    CRect area(m_rect.left + 10, m_rect.top + 2, m_rect.right - 5, m_rect.bottom - 2);
    DrawTextWithFont(dc, m_text, &area, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER, m_foreColor,
                     *m_fontInfo.GetFont());
    // The font lives for this drawing only.
    m_fontInfo.DeleteFont();
}

bool zqBaseCell::HitTest(const QPoint& point)
{
    return m_rect.PtInRect(point);
}

void zqBaseCell::SetVisible(bool visible)
{
    m_visible = visible;
}

void zqBaseCell::SetText(const QString& text, bool redraw)
{
    m_text = text;
    if (redraw)
        RedrawCell();
}

QString zqBaseCell::GetText()
{
    return m_text;
}

// Only WM_LBUTTONDOWN is handled. A click inside an unselected cell selects it, and a click inside
// a selected cell starts the edit. A click outside unselects the cell, or ends an edit with
// commit. The return is false in every case, so the table still handles the click.
bool zqBaseCell::OnMessage(unsigned message, LPARAM, WPARAM, const QPoint& point, const CRect&, bool& needsRedraw)
{
    if (message != WM_LBUTTONDOWN)
        return false;
    if (m_rect.PtInRect(point)) {
        if (!IsSelected()) {
            // No redraw here; the caller repaints when needsRedraw is set, and it is not set for a
            // cell scrolled out of view.
            Select(false);
            needsRedraw = true;
        } else if (!IsEditing()) {
            BeginEdit(false);
            needsRedraw = true;
        }
    } else if (IsSelected()) {
        Unselect(false);
        if (!IsOutOfView())
            needsRedraw = true;
    } else if (IsEditing()) {
        EndEdit(false, true);
        if (!IsOutOfView())
            needsRedraw = true;
    }
    return false;
}

void zqBaseCell::SetFontInfo(const zqFontInfo& info)
{
    m_fontInfo = info;
}

void zqBaseCell::SetFont(const QString& faceName, int size, bool bold)
{
    zqFontInfo info;
    info.SetFaceName(faceName);
    info.SetSize(size);
    info.SetBold(bold);
    SetFontInfo(info);
}

void zqBaseCell::EndEdit(bool, bool redraw)
{
    m_editing = false;
    if (redraw)
        RedrawCell();
}

void zqBaseCell::BeginEdit(bool redraw)
{
    m_editing = true;
    if (redraw)
        RedrawCell();
}

bool zqBaseCell::IsEditing()
{
    return m_editing;
}

void zqBaseCell::Select(bool redraw)
{
    m_selected = true;
    if (redraw)
        RedrawCell();
}

void zqBaseCell::Unselect(bool redraw)
{
    EndEdit(true, redraw);
    m_selected = false;
    if (redraw)
        RedrawCell();
}

bool zqBaseCell::IsSelected()
{
    return m_selected;
}

bool zqBaseCell::IsOutOfView() const
{
    if (!m_owner)
        return false;
    const CRect client = CRect::FromQRect(m_owner->rect());
    // Only the vertical position is tested: with a client area of 0..200, a cell spanning -30..-5
    // is out of view because -5 < 0.
    return m_rect.bottom < client.top || client.bottom < m_rect.top;
}

CRect zqBaseCell::GetEditRect() const
{
    // The editor inset is 7 on the left, 4 at the top, 5 on the right and 1 at the bottom:
    // (0,0,100,20) gives (7,4,95,19).
    return CRect(m_rect.left + 7, m_rect.top + 4, m_rect.right - 5, m_rect.bottom - 1);
}

void zqBaseCell::RedrawCell()
{
    // repaint() paints at once, not at a later update, so the cell shows its new state before this
    // returns.
    if (m_owner)
        m_owner->repaint(m_rect.ToQRect());
}

void zqBaseCell::RedrawOwner()
{
    if (m_owner)
        m_owner->repaint();
}

void zqBaseCell::PlaceEditor(QWidget* editor, const CRect& place)
{
    editor->setGeometry(place.ToQRect());
    editor->raise();
    editor->show();
}

void zqBaseCell::DestroyEditor(QWidget* editor)
{
    if (!editor)
        return;
    // The owner takes the focus before the editor is hidden, so hiding the focused editor does not
    // hand the focus to some other widget.
    const bool hadFocus = editor->hasFocus();
    if (hadFocus && m_owner)
        m_owner->setFocus(Qt::OtherFocusReason);
    editor->hide();
    // Detaching from the parent takes the editor off the table at once, while deleteLater waits
    // until any event the editor is handling has finished.
    editor->setParent(nullptr);
    editor->deleteLater();
}

zqEditorCell::~zqEditorCell()
{
    DestroyEditor(m_editor);
}

void zqEditorCell::EndEdit(bool commit, bool redraw)
{
    // The commit must come before the base clears the editing flag, because ApplyEdit does nothing
    // once the cell is no longer editing.
    if (!IsEditing())
        return;
    if (commit)
        ApplyEdit();
    // The base is called without a redraw, so there is a single repaint at the end, after the
    // editor is gone.
    zqBaseCell::EndEdit(commit, false);
    DestroyEditor(m_editor);
    m_editor = nullptr;
    if (redraw)
        RedrawCell();
}
