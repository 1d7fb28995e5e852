/*
 * A read-only combo box whose entries are found by a key string; int and double keys are turned
 * into fixed-width text. The key-to-text map is the source of truth, and each add or clear
 * rebuilds the list from it in map order. So an entry's list index is its position in the map,
 * which SelectItem and GetSelectedItemKey rely on.
 */
#include "ui/controls/KeyedComboBox.h"

#include "ui/controls/StringConvert.h"
#include "ui/controls/WindowCodes.h"

#include <QSignalBlocker>

CKeyedComboBox::CKeyedComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

CKeyedComboBox::~CKeyedComboBox() = default;

QString CKeyedComboBox::KeyText(int key)
{
    // The key is zero-padded to ten digits, so key 7 becomes "0000000007".
    return ToQString(FormatZq(L"%010d", key));
}

QString CKeyedComboBox::KeyText(double key)
{
    return ToQString(FormatZq(L"%10.10f", key));
}

bool CKeyedComboBox::Create(unsigned style, const CRect& rect, QWidget* parent, unsigned id)
{
    setParent(parent);
    setObjectName(QStringLiteral("ctl%1").arg(id));
    setGeometry(rect.ToQRect());
    setEnabled((style & WS_DISABLED) == 0);
    setVisible((style & WS_VISIBLE) != 0);
    return true;
}

void CKeyedComboBox::AddItem(const QString& text, const QString& key)
{
    // An existing key keeps its place and gets the new text.
    m_keyToText[key] = text;
    RefillList();
}

void CKeyedComboBox::AddItem(const QString& text, int key)
{
    AddItem(text, KeyText(key));
}

void CKeyedComboBox::AddItem(const QString& text, double key)
{
    AddItem(text, KeyText(key));
}

void CKeyedComboBox::AddItem(const QString& text)
{
    // The key is the number of entries so far, so the first such item gets 0 and the next gets 1.
    // If that key is already taken, its text is replaced.
    AddItem(text, static_cast<int>(m_keyToText.size()));
}

void CKeyedComboBox::SelectItem(const QString& key)
{
    const auto found = m_keyToText.find(key);
    if (found == m_keyToText.end())
        return;
    // The map position equals the list index because RefillList adds the entries in map order.
    setCurrentIndex(static_cast<int>(std::distance(m_keyToText.begin(), found)));
}

void CKeyedComboBox::SelectItem(int key)
{
    SelectItem(KeyText(key));
}

void CKeyedComboBox::SelectItem(double key)
{
    SelectItem(KeyText(key));
}

bool CKeyedComboBox::GetSelectedItemKey(QString& key) const
{
    const int index = currentIndex();
    if (index < 0 || index >= static_cast<int>(m_keyToText.size()))
        return false;
    key = std::next(m_keyToText.begin(), index)->first;
    return true;
}

bool CKeyedComboBox::GetSelectedItemKey(int& key) const
{
    QString text;
    const bool found = GetSelectedItemKey(text);
    // key is assigned even when nothing is selected, and only the return value tells which case it
    // is.
    key = ToZqString(text).ToInt();
    return found;
}

bool CKeyedComboBox::GetSelectedItemKey(double& key) const
{
    QString text;
    const bool found = GetSelectedItemKey(text);
    key = ToZqString(text).ToDouble();
    return found;
}

QString CKeyedComboBox::GetSelectedItemText() const
{
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

void CKeyedComboBox::DeleteAllItems()
{
    m_keyToText.clear();
    RefillList();
}

void CKeyedComboBox::RefillList()
{
    // Blocked signals keep the clear, the adds and the reset from reporting selection changes.
    const QSignalBlocker quiet(this);
    clear();
    for (const auto& [key, text] : m_keyToText)
        addItem(text);
    // Qt selects the first entry by itself; the list starts with nothing selected.
    setCurrentIndex(-1);
    update();
}
