/*
 * Helpers shared by the member pages: page setup from dialog units, edit and range conversions, a
 * keyed combo box that shows its entries sorted by text, and up-down arrows for a number edit. The
 * sorted list keeps a key-to-text map and rebuilds the widget from it on every add. The arrows'
 * buttons and the buddy's Up and Down keys all go through Step.
 */
#include "ui/app/MemberPageSupport.h"

#include "model/XmlBaseElement.h"
#include "ui/app/DialogUnits.h"
#include "ui/controls/StringConvert.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <vector>

void SetUpPage(QWidget* page, const QString& family, QSize templateUnits)
{
    page->setFont(DialogFont(family, 8));
    // The font is set first because the dialog units are converted with the page's font.
    page->resize(DialogUnitsToPixels(templateUnits, page->font()));
}

QLabel* AddPageLabel(QWidget* page, int id, const QString& text, QRect units)
{
    auto* label = new QLabel(text, page);
    PlaceControl(label, id, units);
    return label;
}

void MakeSubPage(QWidget* subPage, QWidget* host)
{
    subPage->setParent(host);
    subPage->setWindowFlags(Qt::Widget);
    subPage->hide();
}

int ReadEditNumber(const QString& text)
{
    return ToZqString(text).ToInt();
}

ValueLimits ValueLimitsOf(int dataType)
{
    // Double gets the full finite double range; every other type gets the 32-bit range,
    // -2147483648 to 2147483647.
    if (dataType == enDataType_Double)
        return {-DBL_MAX, DBL_MAX};
    return {double(INT32_MIN), double(INT32_MAX)};
}

// --- the sorted keyed list ---------------------------------------------------

CSortedCfgComboBox::CSortedCfgComboBox(QWidget* parent) : CCfgComboBox(parent) {}

void CSortedCfgComboBox::AddItem(const QString& text, const QString& key)
{
    CCfgComboBox::AddItem(text, key);
    // Keyed by key, so adding an existing key replaces its text and the rebuilt list still holds
    // one entry per key.
    keyToText_[key] = text;
    RefillSorted();
}

void CSortedCfgComboBox::SelectItem(const QString& key)
{
    const auto found = keyToText_.find(key);
    if (found == keyToText_.end())
        return;
    setCurrentIndex(findData(key));
}

bool CSortedCfgComboBox::GetSelectedItemKey(QString& key) const
{
    if (currentIndex() < 0)
        return false;
    key = currentData().toString();
    return true;
}

void CSortedCfgComboBox::DeleteAllItems()
{
    keyToText_.clear();
    CCfgComboBox::DeleteAllItems();
}

void CSortedCfgComboBox::SelectNone()
{
    setCurrentIndex(-1);
}

void CSortedCfgComboBox::RefillSorted()
{
    std::vector<std::pair<QString, QString>> entries(keyToText_.begin(), keyToText_.end());
    // Case-insensitive order by text, with ties broken by the case-sensitive compare: "Apple"
    // comes before "apple"; identical texts keep the map's key order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const int order = QString::compare(a.second, b.second, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    // Signals are blocked so that clearing and refilling does not report selection changes.
    const QSignalBlocker quiet(this);
    clear();
    for (const auto& [key, text] : entries)
        addItem(text, key);
    setCurrentIndex(-1);
    update();
}

// --- the up-down arrows --------------------------------------------------------

CUpDownCtrl::CUpDownCtrl(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setArrowType(button == up_ ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->addWidget(button);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void CUpDownCtrl::SetBuddy(QLineEdit* buddy)
{
    buddy_ = buddy;
    buddy_->installEventFilter(this);
    const QRect edit = buddy_->geometry();
    const int width = std::min(geometry().width(), edit.width());
    // Example: an edit at x 10, width 100, and arrows 16 wide: the edit shrinks to width 84 and
    // the arrows sit at x 94 to 109.
    buddy_->setGeometry(edit.adjusted(0, 0, -width, 0));
    setGeometry(edit.right() + 1 - width, edit.top(), width, edit.height());
}

void CUpDownCtrl::SetRange(int lower, int upper)
{
    lower_ = lower;
    upper_ = upper;
}

void CUpDownCtrl::Step(int delta)
{
    if (!buddy_)
        return;
    const int low = std::min(lower_, upper_);
    const int high = std::max(lower_, upper_);
    // The current text is clamped before stepping, so with range 0 to 10 a typed 15 steps up to
    // 10, and unreadable text counts as 0.
    const int position = std::clamp(ReadEditNumber(buddy_->text()), low, high);
    buddy_->setText(QString::number(std::clamp(position + delta, low, high)));
}

bool CUpDownCtrl::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == buddy_ && e->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Consumed, so the edit does not receive the key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}
