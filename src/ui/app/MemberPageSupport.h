// What the member pages share: controls placed from their templates' dialog
// units, the keyed list that shows its entries sorted by text, the up-down
// arrows of a number edit, and the small conversions between edits and model.
#pragma once

#include "ui/controls/ComboBox.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>

class QLabel;
class QLineEdit;
class QToolButton;

// The page's font in points, and its template size as the page's size.
void SetUpPage(QWidget* page, const QString& family, QSize templateUnits);
QLabel* AddPageLabel(QWidget* page, int id, const QString& text, QRect units);
// A page made a child window of its host page, hidden until placed.
void MakeSubPage(QWidget* subPage, QWidget* host);

// A number typed into a page's edit: a decimal integer read from the start
// of the text, 0 when the text does not start with one.
int ReadEditNumber(const QString& text);

// What a member's number can hold: a Long a 32-bit whole number, a Double any
// finite double.
struct ValueLimits {
    double lowest;
    double highest;
};
ValueLimits ValueLimitsOf(int dataType);


// A keyed list whose entries appear in the order of their texts, as a sorted
// drop-down list shows them; selection and keys work as in any keyed list.
class CSortedCfgComboBox : public CCfgComboBox {
    Q_OBJECT
public:
    explicit CSortedCfgComboBox(QWidget* parent = nullptr);

    using CCfgComboBox::AddItem;
    using CCfgComboBox::SelectItem;
    using CCfgComboBox::GetSelectedItemKey;
    void AddItem(const QString& text, const QString& key) override;
    void SelectItem(const QString& key) override;
    bool GetSelectedItemKey(QString& key) const override;
    void DeleteAllItems();

    // Selects nothing, as a list shows a code it has no entry for.
    void SelectNone();

private:
    void RefillSorted();

    std::map<QString, QString> keyToText_;
};

// Up and down arrows beside a number edit: each step reads the edit, moves
// the number by one within the range and writes it back without thousands
// separators. The Up and Down keys in the edit step as well. Placed at the
// edit's right side, inside its former width.
class CUpDownCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CUpDownCtrl(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy);
    QLineEdit* GetBuddy() const { return buddy_; }
    void SetRange(int lower, int upper);
    int GetLower() const { return lower_; }
    int GetUpper() const { return upper_; }
    // One step up (+1) or down (-1).
    void Step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* buddy_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
    int lower_ = 0;
    int upper_ = 100;
};
