/*
 * The cell keeps its items in a key-ordered map together with a selected key and text, and owns a
 * zqComboBox over the cell, 6 pixels in from the left, only while editing. BeginEdit records the
 * key and text at the start of the edit and builds the list from the map. ApplyEdit copies the
 * list's selection back and asks the listener whether the change stands, restoring the start
 * values when it is refused. The item methods update both the map and any open list, and the
 * getters read the open list when there is one.
 */
#include "ui/controls/ComboBoxCell.h"

#include "ui/controls/ComboBox.h"
#include "ui/controls/Painting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr unsigned kArrowBitmap = 171;

// The list's selected key, 0 when nothing is selected.
int SelectedKey(const zqComboBox& list)
{
    int key = 0;
    list.GetSelectedItemKey(key);
    return key;
}

// Shows `text` as the list's text: selects the entry of that text unless the
// selected one already reads so (in any case, as the list's own window text does).
void ShowText(zqComboBox& list, const QString& text)
{
    // Both tests ignore case: a text "red" leaves a selected "Red" alone, or else findText with
    // MatchFixedString selects an entry "Red".
    if (text.isEmpty() || list.GetSelectedItemText().compare(text, Qt::CaseInsensitive) == 0)
        return;
    const int index = list.findText(text, Qt::MatchFixedString);
    // No entry of that text leaves the current selection as it is.
    if (index >= 0)
        list.setCurrentIndex(index);
}

}  // namespace

zqComboBoxCell::zqComboBoxCell() = default;

zqComboBoxCell::~zqComboBoxCell()
{
    // An open edit ends without commit before the items are cleared.
    EndEdit(false, true);
    m_items.clear();
}

zqComboBox* zqComboBoxCell::Editor() const
{
    return static_cast<zqComboBox*>(m_editor.data());
}

void zqComboBoxCell::SetRect(const CRect& rect)
{
    zqBaseCell::SetRect(rect);
    if (IsEditing() && m_editor) {
        RedrawCell();
        // Moved to the new rectangle with the same 6-pixel inset BeginEdit uses.
        PlaceEditor(m_editor, CRect(m_rect.left + 6, m_rect.top, m_rect.right, m_rect.bottom));
    }
}

void zqComboBoxCell::Draw(QPainter& dc)
{
    if (!IsVisible() || IsOutOfView())
        return;
    // Taken from the list so the base draws the current choice before it is committed.
    if (IsEditing() && m_editor)
        m_text = Editor()->GetSelectedItemText();
    zqBaseCell::Draw(dc);
    if (!IsEditing() && IsSelected()) {
        const QSize bitmap = GetBitmapSize(kArrowBitmap);
        DrawBitmapAt(dc, kArrowBitmap,
                     QPoint(m_rect.right - bitmap.width() - 2, m_rect.top + (m_rect.Height() - bitmap.height()) / 2),
                     enDrawBitmap_Left);
    } else if (IsEditing() && m_editor) {
        m_editor->update();
    }
}

void zqComboBoxCell::SetVisible(bool visible)
{
    zqBaseCell::SetVisible(visible);
    if (visible)
        BeginEdit(true);
    else
        EndEdit(false, true);
}

QString zqComboBoxCell::GetText()
{
    ApplyEdit();
    return m_text;
}

bool zqComboBoxCell::OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point,
                               const CRect& clientRect, bool& needsRedraw)
{
    // The base handles the message first; its result stands unless a key below takes over.
    const bool result = zqBaseCell::OnMessage(message, lParam, wParam, point, clientRect, needsRedraw);
    if (message != WM_KEYDOWN)
        return result;
    if (IsEditing()) {
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            // Returns false so the table still handles Enter or Esc after the edit ends.
            EndEdit(wParam == VK_RETURN, false);
            needsRedraw = true;
            return false;
        }
        if (wParam == VK_UP || wParam == VK_DOWN) {
            if (m_editor) {
                QKeyEvent key(QEvent::KeyPress, wParam == VK_UP ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
                // Sent straight to the list so its selection moves; returning true keeps the table
                // from moving between cells.
                QCoreApplication::sendEvent(m_editor, &key);
            }
            needsRedraw = true;
            return true;
        }
    }
    if (IsSelected() && wParam == VK_DOWN && IsControlKeyDown()) {
        BeginEdit(true);
        needsRedraw = true;
        return true;
    }
    return result;
}

void zqComboBoxCell::BeginEdit(bool redraw)
{
    // A second call keeps the start values of the first.
    if (IsEditing())
        return;
    // No redraw here; the cell redraws once at the end when asked.
    zqBaseCell::BeginEdit(false);
    m_editStartKey = m_selectedKey;
    m_editStartText = m_text;
    // Without an owner the cell is editing but has no list; the other methods check m_editor for
    // that.
    if (m_owner) {
        auto* editor = new zqComboBox;
        editor->Create(WS_VISIBLE, CRect(m_rect.left + 6, m_rect.top, m_rect.right, m_rect.bottom), m_owner,
                       static_cast<unsigned>(-1));
        editor->setFont(m_fontInfo.MakeFont());
        editor->DeleteAllItems();
        for (const auto& [key, text] : m_items)
            editor->AddItem(text, key);
        editor->SelectItem(m_selectedKey);
        // The text may differ from the key's item text after SetText, so the list is matched to
        // the text as well.
        ShowText(*editor, m_text);
        editor->raise();
        editor->setFocus(Qt::OtherFocusReason);
        m_editor = editor;
        // Dropped last, after the list is filled, focused and held in m_editor.
        editor->showPopup();
    }
    if (redraw)
        RedrawCell();
}

void zqComboBoxCell::ApplyEdit()
{
    if (!IsEditing() || !m_editor)
        return;
    m_text = Editor()->GetSelectedItemText();
    m_selectedKey = SelectedKey(*Editor());
    // Only a changed key asks the listener. Example: start key 2 "Blue", user picks key 5 "Red":
    // OnValueChanged(name, "Blue", "Red"); false restores key 2, "Blue" and the list's selection.
    if (m_selectedKey != m_editStartKey && m_listener &&
        !m_listener->OnValueChanged(m_name, m_editStartText, m_text)) {
        m_selectedKey = m_editStartKey;
        m_text = m_editStartText;
        Editor()->SelectItem(m_editStartKey);
        ShowText(*Editor(), m_editStartText);
    }
}

void zqComboBoxCell::Select(bool redraw)
{
    zqBaseCell::Select(redraw);
}

void zqComboBoxCell::SetText(const QString& text)
{
    zqBaseCell::SetText(text, true);
}

void zqComboBoxCell::AddItem(const QString& text, int key)
{
    if (m_editor)
        Editor()->AddItem(text, key);
    m_items[key] = text;
}

void zqComboBoxCell::SelectItem(int key)
{
    if (m_editor)
        Editor()->SelectItem(key);
    const auto found = m_items.find(key);
    if (found != m_items.end()) {
        m_selectedKey = key;
        m_text = found->second;
    } else {
        m_selectedKey = 0;
        m_text.clear();
    }
}

void zqComboBoxCell::SelectItemByText(const QString& text)
{
    for (const auto& [key, itemText] : m_items) {
        if (itemText == text) {
            SelectItem(key);
            return;
        }
    }
}

int zqComboBoxCell::GetSelectedItemKey()
{
    // While open, the list's live selection, which may differ from m_selectedKey until ApplyEdit.
    return m_editor ? SelectedKey(*Editor()) : m_selectedKey;
}

QString zqComboBoxCell::GetSelectedItemText()
{
    return m_editor ? Editor()->GetSelectedItemText() : m_text;
}

void zqComboBoxCell::DeleteAllItems()
{
    m_items.clear();
    if (m_editor)
        Editor()->DeleteAllItems();
    m_selectedKey = 0;
    m_text.clear();
}
