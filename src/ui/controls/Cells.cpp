/*
 * Implements the table's concrete cells. The check box toggles its state when its box is clicked.
 * The text and numeric cells share a line editor that BeginEdit creates on the owner table, at
 * GetEditRect. ApplyEdit takes the editor's content into the cell, asks the listener and undoes a
 * refused change in both cell and editor. Enter ends the edit with commit and Escape ends it
 * without. GetText and GetValue apply any pending edit before they answer. The gradient cell
 * paints two colour bands under its caption.
 */
#include "ui/controls/Cells.h"

#include "ui/controls/NumericEdit.h"
#include "ui/controls/Painting.h"

#include <QPainter>

#include <algorithm>

namespace {

// Two icon resource numbers, one for each check state, then the box size and the smallest cell the
// check box takes.
constexpr unsigned kUncheckedIcon = 176;
constexpr unsigned kCheckedIcon = 177;
constexpr int kBoxSize = 16;
constexpr int kCheckBoxWidth = 28;
constexpr int kCheckBoxHeight = 20;

}  // namespace

// ---- check box ----

zqCheckBoxCell::zqCheckBoxCell() = default;

void zqCheckBoxCell::SetRect(const CRect& rect)
{
    // An invisible check box ignores the new rectangle and keeps the one it had.
    if (!IsVisible())
        return;
    CRect r = rect;
    // The cell is grown to at least 28 by 20 and the box centred vertically: (0,0,20,10) becomes
    // (0,0,28,20), with top 0+(20-16)/2=2 and the box at (6,2,22,18).
    if (r.Height() < kCheckBoxHeight)
        r.bottom = r.top + kCheckBoxHeight;
    if (r.Width() < kCheckBoxWidth)
        r.right = r.left + kCheckBoxWidth;
    const int boxTop = r.top + (r.Height() - kBoxSize) / 2;
    m_box = CRect(r.left + 6, boxTop, r.left + 6 + kBoxSize, boxTop + kBoxSize);
    zqBaseCell::SetRect(r);
}

QSize zqCheckBoxCell::GetSize()
{
    return QSize(kCheckBoxWidth, kCheckBoxHeight);
}

void zqCheckBoxCell::Draw(QPainter& dc)
{
    if (!IsVisible() || IsOutOfView())
        return;
    zqBaseCell::Draw(dc);
    DrawIconResource(dc, m_checked ? kCheckedIcon : kUncheckedIcon, m_box.TopLeft(), kBoxSize);
    // The caption starts past the 28-pixel box column and stops 6 pixels before the right edge.
    CRect caption(m_rect.left + kCheckBoxWidth, m_rect.top, m_rect.right - 6, m_rect.bottom);
    DrawTextWithFont(dc, m_checked ? m_checkedText : m_uncheckedText, &caption,
                     DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER, m_foreColor, *m_fontInfo.GetFont());
    m_fontInfo.DeleteFont();
}

bool zqCheckBoxCell::HitTest(const QPoint& point)
{
    return zqBaseCell::HitTest(point);
}

bool zqCheckBoxCell::OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point,
                               const CRect& clientRect, bool& needsRedraw)
{
    zqBaseCell::OnMessage(message, lParam, wParam, point, clientRect, needsRedraw);
    // The base handles the button-down selection, and the toggle happens on button-up inside the
    // box unless the cell is read-only. The table still handles the message.
    if (message == WM_LBUTTONUP && m_box.PtInRect(point) && !m_readOnly)
        SetChecked(!m_checked, true);
    return false;
}

void zqCheckBoxCell::EndEdit(bool commit, bool redraw)
{
    zqBaseCell::EndEdit(commit, redraw);
}

void zqCheckBoxCell::BeginEdit(bool redraw)
{
    zqBaseCell::BeginEdit(redraw);
}

void zqCheckBoxCell::SetCheckedText(const QString& text, bool redraw)
{
    m_checkedText = text;
    if (redraw)
        RedrawCell();
}

QString zqCheckBoxCell::GetCheckedText()
{
    return m_checkedText;
}

void zqCheckBoxCell::SetUncheckedText(const QString& text, bool redraw)
{
    m_uncheckedText = text;
    if (redraw)
        RedrawCell();
}

QString zqCheckBoxCell::GetUncheckedText()
{
    return m_uncheckedText;
}

void zqCheckBoxCell::SetChecked(bool value, bool redraw)
{
    // Setting the same value neither asks the listener nor repaints.
    if (value == m_checked)
        return;
    // When the listener refuses, the state stays as it was, but the cell is still repainted if
    // asked.
    if (!m_listener || m_listener->OnValueChanged(m_name, m_checked, value))
        m_checked = value;
    if (redraw)
        RedrawCell();
}

bool zqCheckBoxCell::GetChecked()
{
    return m_checked;
}

void zqCheckBoxCell::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

bool zqCheckBoxCell::IsReadOnly()
{
    return m_readOnly;
}

// ---- what the text and numeric cells share ----

void zqLineEditCell::SetRect(const CRect& rect)
{
    zqBaseCell::SetRect(rect);
    // An open editor follows the cell when the cell moves.
    if (IsEditing() && m_editor)
        PlaceEditor(LineEditor(), GetEditRect());
}

void zqLineEditCell::Draw(QPainter& dc)
{
    if (!IsVisible() || IsOutOfView())
        return;
    zqBaseCell::Draw(dc);
    // Qt paints children after their parent: asking is enough to keep the
    // editor on top of the freshly painted table.
    if (IsEditing() && m_editor)
        m_editor->update();
}

template <typename Editor>
Editor* zqLineEditCell::CreateEditor()
{
    if (!m_owner)
        return nullptr;
    // The editor is a child of the owner table, which is how it comes to lie over the cell.
    auto* editor = new Editor(m_owner);
    editor->setFrame(false);
    editor->setFont(m_fontInfo.MakeFont());
    m_editor = editor;
    return editor;
}

bool zqLineEditCell::OnEditKey(unsigned message, WPARAM wParam, bool& needsRedraw)
{
    // Only Enter and Escape during an edit are taken; returning true keeps the table from handling
    // those keys.
    if (message != WM_KEYDOWN || !IsEditing() || (wParam != VK_RETURN && wParam != VK_ESCAPE))
        return false;
    EndEdit(wParam == VK_RETURN, false);
    needsRedraw = true;
    return true;
}

// ---- text ----

zqGenericTextCell::zqGenericTextCell()
{
    m_fontInfo.SetFaceName(QStringLiteral("courier"));
    m_fontInfo.SetSize(10);
    m_fontInfo.SetBold(false);
}

zqGenericTextCell::~zqGenericTextCell()
{
    // The edit ends without commit, so the editor is released and typed text is dropped.
    EndEdit(false, false);
}

void zqGenericTextCell::SetVisible(bool visible)
{
    zqBaseCell::SetVisible(visible);
    // The edit stays open, so the editor's text can still be taken later.
    if (IsEditing() && !visible && m_editor)
        m_editor->hide();
}

void zqGenericTextCell::SetText(const QString& text, bool redraw)
{
    // The whole owner is repainted, not just the cell.
    zqBaseCell::SetText(text, false);
    if (m_editor)
        LineEditor()->setText(text);
    if (redraw)
        RedrawOwner();
}

QString zqGenericTextCell::GetText()
{
    // Pending editor text is taken first, which can also ask the listener.
    ApplyEdit();
    return m_text;
}

bool zqGenericTextCell::OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point,
                                  const CRect& clientRect, bool& needsRedraw)
{
    const bool wasSelected = IsSelected();
    zqBaseCell::OnMessage(message, lParam, wParam, point, clientRect, needsRedraw);
    // One click both selects and starts editing, whereas the base needs a second click on a
    // selected cell.
    if (!wasSelected && IsSelected())
        BeginEdit(false);
    return OnEditKey(message, wParam, needsRedraw);
}

void zqGenericTextCell::SetFontInfo(const zqFontInfo& info)
{
    zqBaseCell::SetFontInfo(info);
    if (IsEditing() && m_editor)
        LineEditor()->setFont(*m_fontInfo.GetFont());
}

void zqGenericTextCell::BeginEdit(bool redraw)
{
    if (IsEditing())
        return;
    // The cell counts as editing even if no editor can be made because it has no owner; ApplyEdit
    // then does nothing.
    zqBaseCell::BeginEdit(false);
    if (auto* editor = CreateEditor<QLineEdit>()) {
        editor->setText(m_text);
        PlaceEditor(editor, GetEditRect());
        editor->setFocus(Qt::OtherFocusReason);
        editor->setCursorPosition(static_cast<int>(m_text.size()));
    }
    if (redraw)
        RedrawCell();
}

void zqGenericTextCell::ApplyEdit()
{
    if (!IsEditing() || !m_editor)
        return;
    const QString old = m_text;
    m_text = LineEditor()->text();
    // A refused change puts the old text back in both the cell and the editor.
    if (m_text != old && m_listener && !m_listener->OnValueChanged(m_name, old, m_text)) {
        LineEditor()->setText(old);
        m_text = old;
    }
}

// ---- numeric ----

zqNumericTextCell::zqNumericTextCell() = default;

zqNumericTextCell::~zqNumericTextCell()
{
    EndEdit(false, false);
}

zqNumericEdit* zqNumericTextCell::Editor() const
{
    // The only editor this cell creates is a zqNumericEdit, made in BeginEdit.
    return static_cast<zqNumericEdit*>(m_editor.data());
}

void zqNumericTextCell::SetVisible(bool visible)
{
    zqBaseCell::SetVisible(visible);
    // Visibility drives editing: showing the cell opens its editor, and hiding it ends the edit
    // without commit.
    if (visible)
        BeginEdit(true);
    else
        EndEdit(false, true);
}

bool zqNumericTextCell::OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point,
                                  const CRect& clientRect, bool& needsRedraw)
{
    zqBaseCell::OnMessage(message, lParam, wParam, point, clientRect, needsRedraw);
    if (OnEditKey(message, wParam, needsRedraw))
        return true;
    if (message == WM_LBUTTONDOWN) {
        // The click starts an edit only when the cell's top-left corner lies in the client area
        // and the point is in the cell; any other click commits. A cell scrolled partly above the
        // top therefore ends its edit on the click.
        if (clientRect.PtInRect(m_rect.TopLeft()) && m_rect.PtInRect(point))
            BeginEdit(true);
        else
            EndEdit(true, true);
    }
    return false;
}

void zqNumericTextCell::BeginEdit(bool redraw)
{
    // A read-only numeric cell never opens an editor.
    if (IsEditing() || m_readOnly)
        return;
    zqBaseCell::BeginEdit(false);
    if (auto* editor = CreateEditor<zqNumericEdit>()) {
        editor->SetMinValue(m_minValue);
        editor->SetMaxValue(m_maxValue);
        editor->SetPrecision(m_precision);
        editor->EnableRange(m_range);
        // Value limits are passed on only once SetValueLimits has been called; range bounds are
        // always passed.
        if (m_limited)
            editor->SetValueLimits(m_lowest, m_highest);
        editor->setText(m_text);
        PlaceEditor(editor, GetEditRect());
        editor->setFocus(Qt::OtherFocusReason);
        editor->SetValue(m_value);
        // A blank cell's editor shows the value it holds (0) selected, so
        // that what is typed replaces it; a cell showing a number gets the
        // caret after it.
        if (m_text.isEmpty())
            editor->selectAll();
        else
            editor->setCursorPosition(static_cast<int>(editor->text().size()));
    }
    if (redraw)
        RedrawCell();
}

void zqNumericTextCell::SetText(const QString& text)
{
    zqBaseCell::SetText(text, true);
    if (m_editor)
        LineEditor()->setText(text);
}

void zqNumericTextCell::SetPrecision(int decimals)
{
    // A negative precision counts as 0 decimals.
    m_precision = decimals < 0 ? 0 : decimals;
    if (m_editor)
        Editor()->SetPrecision(m_precision);
}

void zqNumericTextCell::SetValueLimits(double lowest, double highest)
{
    m_limited = true;
    m_lowest = lowest;
    m_highest = highest;
    if (m_editor)
        Editor()->SetValueLimits(lowest, highest);
}

void zqNumericTextCell::SetValue(double value, bool redraw)
{
    // The range clamp comes first and the limits second: with range 0..100 and limits 10..50, 120
    // becomes 100 and then 50.
    if (m_range) {
        if (value > m_maxValue)
            value = m_maxValue;
        if (value < m_minValue)
            value = m_minValue;
    }
    if (m_limited)
        value = std::clamp(value, m_lowest, m_highest);
    m_value = value;
    // The value now comes from code, not from typing.
    m_typed = false;
    if (m_editor)
        Editor()->SetValue(value);
    const QString text = FormatDecimal(value, m_precision);
    // The owner is repainted only when the formatted text actually changes.
    if (text != m_text) {
        m_text = text;
        if (redraw)
            RedrawOwner();
    }
}

double zqNumericTextCell::GetValue()
{
    // A pending edit is taken first, so the value includes what was typed.
    ApplyEdit();
    return m_value;
}

void zqNumericTextCell::ShowWithPrecision(int decimals, bool redraw)
{
    // The typed number is taken before the precision changes, and only then is the text formatted
    // again.
    ApplyEdit();
    SetPrecision(decimals);
    m_text = FormatDecimal(m_value, m_precision);
    // The editor shows it too, and counts as unedited until keys reach it.
    if (m_editor)
        Editor()->SetValue(m_value);
    if (redraw)
        RedrawOwner();
}

void zqNumericTextCell::ApplyEdit()
{
    if (!IsEditing() || !m_editor)
        return;
    zqNumericEdit* editor = Editor();
    const double old = m_value;
    const bool wasTyped = m_typed;
    // A number typed before the precision changed is taken as typed.
    const double typed = editor->GetValueAsTyped();
    // An edit nothing was typed into changes nothing: the value stays
    // unrounded, the cell keeps the text it showed (blank, or a stored form
    // such as 0x10) and nobody is told. Whatever was typed is taken, even
    // the very text the editor began with.
    if (!editor->IsEdited())
        return;
    m_text = editor->text();
    m_value = typed;
    m_typed = true;
    // A refused change restores the old value and typed flag, and shows the old value formatted at
    // the current precision in the cell and the editor.
    if (m_value != old && m_listener && !m_listener->OnValueChanged(m_name, old, m_value)) {
        m_value = old;
        m_typed = wasTyped;
        m_text = FormatDecimal(old, m_precision);
        editor->setText(m_text);
    }
}

// ---- gradient ----

zqGradientCell::zqGradientCell()
{
    m_fontInfo.SetBold(true);
    m_fontInfo.SetSize(11);
}

void zqGradientCell::Draw(QPainter& dc)
{
    // The bands cover the whole rectangle and stand in for the base background fill;
    // zqBaseCell::Draw is not called here.
    DrawTwoBandGradient(dc, m_rect, m_upperStart, m_upperEnd, m_lowerStart, m_lowerEnd);
    DrawCaption(dc);
}
