/*
 * Gives dialogs and their controls the theme's colours. The dialog sets its window colour when it
 * is built and fills its whole area in paintEvent. On Polish it colours every control it owns, and
 * on ChildPolished it colours the new child. A control belongs to the nearest themed dialog above
 * it, so a nested themed page colours its own controls. Edits get this dialog as an event filter
 * so that a later read-only change reapplies their palette, and CCfgEdit applies the same rule to
 * itself.
 */
#include "ui/controls/BaseDialog.h"

#include "ui/controls/Rect.h"
#include "ui/controls/Painting.h"
#include "ui/controls/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

bool IsEdit(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// Controls that the system colours like static text.
bool IsStaticKind(const QWidget* w)
{
    // Static-kind controls are the ones whose background ThemeControl fills with the theme colour.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QGroupBox*>(w);
}

bool IsReadOnly(const QWidget* edit)
{
    // A widget that is none of the three edit kinds counts as writable.
    if (auto* line = qobject_cast<const QLineEdit*>(edit))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(edit))
        return plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(edit))
        return rich->isReadOnly();
    return false;
}

// The themed dialog a control belongs to: the nearest one above it.
const CBaseDialog* OwningThemedDialog(const QWidget* w)
{
    // The search starts at the parent, so a dialog is never its own owner; the first themed dialog
    // found wins, which leaves a nested page's controls to that page.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* dialog = qobject_cast<const CBaseDialog*>(p))
            return dialog;
    return nullptr;
}

}  // namespace

void ApplyThemeEditColors(QWidget* edit)
{
    const bool themedParent = OwningThemedDialog(edit) != nullptr;
    // The palette is rebuilt from the application's palette for this widget, so colours set by an
    // earlier call for the other read-only state do not carry over.
    QPalette pal = QApplication::palette(edit);
    // Only the active and inactive groups are changed here; the disabled group gets the theme base
    // only under a themed dialog.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        if (!IsReadOnly(edit))
            pal.setColor(group, QPalette::Text, THEME_EDIT_FORE_COLOR);
        else if (themedParent)
            pal.setColor(group, QPalette::Base, THEME_BACK_COLOR);
        else
            // Read-only outside the theme: the dialog's face, as the system
            // shows an edit that cannot be typed into.
            pal.setColor(group, QPalette::Base, pal.color(group, QPalette::Window));
    }
    if (themedParent)
        pal.setColor(QPalette::Disabled, QPalette::Base, THEME_BACK_COLOR);
    edit->setPalette(pal);
}

CBaseDialog::CBaseDialog(unsigned templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId)
{
    // The paint event fills the entire rect, so Qt may skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, THEME_BACK_COLOR);
    setPalette(pal);
}

CBaseDialog::~CBaseDialog() = default;

void CBaseDialog::DrawBackground(QPainter& dc)
{
    FillSolidRect(dc, CRect::FromQRect(rect()), THEME_BACK_COLOR);
}

void CBaseDialog::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    DrawBackground(dc);
}

void CBaseDialog::ThemeControls()
{
    // findChildren searches at any depth; the owner check skips controls that belong to a nested
    // themed dialog.
    for (QWidget* w : findChildren<QWidget*>())
        if (OwningThemedDialog(w) == this)
            ThemeControl(w);
}

void CBaseDialog::ThemeControl(QWidget* control)
{
    if (IsStaticKind(control)) {
        QPalette pal = control->palette();
        pal.setColor(QPalette::Window, THEME_BACK_COLOR);
        control->setPalette(pal);
        control->setBackgroundRole(QPalette::Window);
        // Without auto-fill the label would not paint its Window colour, and the theme colour
        // would not show behind it.
        control->setAutoFillBackground(true);
    } else if (IsEdit(control)) {
        // The filter catches ReadOnlyChange, which this dialog does not otherwise see for its
        // child edits.
        control->installEventFilter(this);
        ApplyThemeEditColors(control);
    }
}

bool CBaseDialog::event(QEvent* e)
{
    if (e->type() == QEvent::Polish) {
        ThemeControls();
    } else if (e->type() == QEvent::ChildPolished) {
        // Not every child is a widget; the cast returns null for other objects, and those are
        // skipped.
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child());
        if (child && OwningThemedDialog(child) == this)
            ThemeControl(child);
    }
    return QDialog::event(e);
}

bool CBaseDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ReadOnlyChange)
        if (auto* edit = qobject_cast<QWidget*>(watched); edit && IsEdit(edit))
            ApplyThemeEditColors(edit);
    return QDialog::eventFilter(watched, e);
}

CCfgEdit::CCfgEdit(QWidget* parent) : QLineEdit(parent)
{
    ApplyThemeEditColors(this);
}

void CCfgEdit::changeEvent(QEvent* e)
{
    // A parent change can move the edit into or out of a themed dialog, and that changes its
    // read-only colours.
    if (e->type() == QEvent::ReadOnlyChange || e->type() == QEvent::ParentChange)
        ApplyThemeEditColors(this);
    QLineEdit::changeEvent(e);
}
