// Drop-down lists whose items carry a key besides their text, so that a
// caller fills them with codes and reads the chosen code back without caring
// about list positions. Keys are texts; integer and real keys become
// fixed-format texts, so one list serves all three kinds. The list shows the
// items in the order of their key texts (ordinal comparison).
#pragma once

#include "ui/controls/Rect.h"

#include <QComboBox>
#include <QString>

#include <map>

class CKeyedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CKeyedComboBox(QWidget* parent = nullptr);
    ~CKeyedComboBox() override;

    // "%010d": ten digits with leading zeros, a minus sign first.
    static QString KeyText(int key);
    // "%10.10f": ten decimals, at least ten characters.
    static QString KeyText(double key);

    // Places the list in `parent` at `rect`, named after `id`; WS_VISIBLE
    // shows it and WS_DISABLED disables it.
    virtual bool Create(unsigned style, const CRect& rect, QWidget* parent, unsigned id);

    // Sets the text of the key, replacing an earlier text of that key, and
    // refills the list, which leaves nothing selected.
    virtual void AddItem(const QString& text, const QString& key);
    virtual void AddItem(const QString& text, int key);
    virtual void AddItem(const QString& text, double key);
    // Keyed with the number of items.
    virtual void AddItem(const QString& text);
    // Selects the entry of exactly this key; an absent key changes nothing.
    virtual void SelectItem(const QString& key);
    virtual void SelectItem(int key);
    virtual void SelectItem(double key);
    // The key of the selected entry; false (and 0 for the numbers) when
    // nothing is selected.
    virtual bool GetSelectedItemKey(QString& key) const;
    virtual bool GetSelectedItemKey(int& key) const;
    virtual bool GetSelectedItemKey(double& key) const;
    // The selected entry's text, empty when nothing is selected.
    virtual QString GetSelectedItemText() const;

    // Empties the items and the list.
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_keyToText.size()); }

protected:
    // Fills the list again from the items in key order. It sends no signal,
    // as filling the list from code tells the parent nothing.
    void RefillList();

private:
    std::map<QString, QString> m_keyToText;
};
