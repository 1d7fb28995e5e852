/*
 * Tests for CBaseDialog and CCfgEdit. The dialog paints its face in THEME_BACK_COLOR and recolours
 * its child controls through their palettes; the tests read those palettes, or grab the shown
 * window and sample pixels. Page holds one control of each kind, and small helpers read a widget's
 * base and text colours and the application's base colour for comparison. The cases cover writable
 * and read-only edits, statics, lists, controls added after showing, a derived background, the
 * dialog used as a child page, and a CCfgEdit whose parent has no theme.
 */
#include "ui/controls/BaseDialog.h"
#include "ui/controls/Painting.h"
#include "ui/controls/Theme.h"

#include "UiTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A dialog with one of each kind of control the theme colours.
struct Page : CBaseDialog {
    // The number passed to the base constructor comes back from GetTemplateId, as the first test
    // checks.
    Page() : CBaseDialog(180)
    {
        resize(240, 160);
        label = new QLabel(QStringLiteral("Caption:"), this);
        label->setGeometry(10, 10, 80, 20);
        check = new QCheckBox(QStringLiteral("Multiline"), this);
        check->setGeometry(10, 35, 100, 20);
        writable = new QLineEdit(QStringLiteral("abc"), this);
        writable->setGeometry(10, 60, 100, 22);
        readOnly = new QLineEdit(this);
        readOnly->setReadOnly(true);
        readOnly->setGeometry(10, 90, 100, 22);
        cfgEdit = new CCfgEdit(this);
        cfgEdit->setGeometry(120, 60, 100, 22);
        list = new QListWidget(this);
        list->setGeometry(120, 90, 100, 60);
    }
    QLabel* label;
    QCheckBox* check;
    QLineEdit* writable;
    QLineEdit* readOnly;
    CCfgEdit* cfgEdit;
    QListWidget* list;
};

// Base is the colour an edit fills its text area with; group selects Active or Disabled.
QColor BaseColour(const QWidget& w, QPalette::ColorGroup group = QPalette::Active)
{
    return w.palette().color(group, QPalette::Base);
}

QColor TextColour(const QWidget& w)
{
    return w.palette().color(QPalette::Active, QPalette::Text);
}

// The application palette's base colour stands for the system default that writable edits keep.
QColor SystemWindow()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

TEST(CBaseDialog, BackgroundAndControlsTakeTheTheme)
{
    Page page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QImage grab = uitest::Grab(page, "base-dialog");

    // Both points lie outside every control, so they show the dialog's own fill.
    EXPECT_EQ(grab.pixelColor(0, 0), THEME_BACK_COLOR);
    EXPECT_EQ(grab.pixelColor(230, 5), THEME_BACK_COLOR);
    EXPECT_EQ(TextColour(*page.writable), THEME_EDIT_FORE_COLOR);
    // A writable edit keeps the system base colour; only its text takes the theme.
    EXPECT_EQ(BaseColour(*page.writable), SystemWindow());
    EXPECT_EQ(TextColour(*page.cfgEdit), THEME_EDIT_FORE_COLOR);
    // A read-only edit stands on the theme colour, inside its frame too.
    EXPECT_EQ(BaseColour(*page.readOnly), THEME_BACK_COLOR);
    EXPECT_EQ(grab.pixelColor(page.readOnly->geometry().center()), THEME_BACK_COLOR);
    // The sample is 4 pixels inside the writable edit's right edge, on its middle row, so it hits
    // the text area rather than the frame.
    EXPECT_EQ(grab.pixelColor(page.writable->geometry().right() - 4, page.writable->geometry().center().y()),
              SystemWindow());
    // Statics are opaque on the theme colour; lists keep the system colours.
    EXPECT_TRUE(page.label->autoFillBackground());
    EXPECT_EQ(page.check->palette().color(QPalette::Window), THEME_BACK_COLOR);
    // The comparison uses the palette the application gives a list widget, so it holds whatever
    // the platform's list colours are.
    EXPECT_EQ(TextColour(*page.list), QApplication::palette(page.list).color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(page.GetTemplateId(), 180u);
}

TEST(CBaseDialog, EditsFollowReadOnlyAndEnabledState)
{
    Page page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    // Changing read-only after showing recolours an edit at once: it moves onto the theme face and
    // its text leaves the theme text colour, and the reverse happens for readOnly.
    page.writable->setReadOnly(true);
    EXPECT_EQ(BaseColour(*page.writable), THEME_BACK_COLOR);
    EXPECT_NE(TextColour(*page.writable), THEME_EDIT_FORE_COLOR);
    page.readOnly->setReadOnly(false);
    EXPECT_EQ(BaseColour(*page.readOnly), SystemWindow());
    EXPECT_EQ(TextColour(*page.readOnly), THEME_EDIT_FORE_COLOR);

    page.cfgEdit->setReadOnly(true);
    EXPECT_EQ(BaseColour(*page.cfgEdit), THEME_BACK_COLOR);
    page.cfgEdit->setReadOnly(false);
    // A disabled CCfgEdit takes the theme base colour in the Disabled group, and the grab confirms
    // it is painted that way.
    page.cfgEdit->setEnabled(false);
    EXPECT_EQ(BaseColour(*page.cfgEdit, QPalette::Disabled), THEME_BACK_COLOR);
    const QImage grab = uitest::Grab(page, "base-dialog-disabled-edit");
    EXPECT_EQ(grab.pixelColor(page.cfgEdit->geometry().center()), THEME_BACK_COLOR);
}

TEST(CBaseDialog, ControlsAddedLaterAreColouredToo)
{
    Page page;
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Created and shown after the dialog is already up, the edit still receives the theme text
    // colour.
    auto* multi = new QPlainTextEdit(&page);
    multi->show();
    EXPECT_EQ(TextColour(*multi), THEME_EDIT_FORE_COLOR);
}

TEST(CBaseDialog, DerivedPagesDrawTheirOwnBackground)
{
    struct HeaderPage : CBaseDialog {
        // The override calls the base fill first and then paints a 20-pixel band across the top.
        void DrawBackground(QPainter& dc) override
        {
            CBaseDialog::DrawBackground(dc);
            FillSolidRect(dc, CRect(0, 0, width(), 20), QColor(28, 50, 157));
        }
    } page;
    page.resize(100, 60);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QImage grab = uitest::Grab(page, "base-dialog-header");
    // Row 10 lies inside the band and row 40 below it, on the base fill.
    EXPECT_EQ(grab.pixelColor(50, 10), QColor(28, 50, 157));
    EXPECT_EQ(grab.pixelColor(50, 40), THEME_BACK_COLOR);
}

TEST(CBaseDialog, WorksAsAChildPage)
{
    QWidget host;
    host.resize(200, 120);
    auto* page = new CBaseDialog(0, &host);
    // Qt::Widget makes the dialog an embedded child rather than a top-level window.
    page->setWindowFlags(Qt::Widget);
    page->setGeometry(50, 30, 100, 60);
    auto* edit = new QLineEdit(page);
    edit->setReadOnly(true);
    edit->setGeometry(10, 10, 80, 22);
    page->show();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage grab = uitest::Grab(host, "base-dialog-page");
    EXPECT_FALSE(page->isWindow());
    // (55,85) is 5 pixels in from the page's left edge and 5 above its bottom at 30+60, a spot no
    // control covers.
    EXPECT_EQ(grab.pixelColor(55, 85), THEME_BACK_COLOR);
    // The read-only edit spans x 60..140 and y 40..62 in host coordinates, so (100,51) is near its
    // centre and must show the theme colour.
    EXPECT_EQ(grab.pixelColor(50 + 50, 30 + 21), THEME_BACK_COLOR);
    // (10,10) lies on the host, outside the page, and the host has no theme.
    EXPECT_NE(grab.pixelColor(10, 10), THEME_BACK_COLOR);
}

TEST(CCfgEdit, ColoursItselfAwayFromAThemedDialog)
{
    QWidget plain;
    plain.resize(120, 40);
    auto* edit = new CCfgEdit(&plain);
    edit->setGeometry(5, 5, 100, 22);
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    // Without a themed dialog around it, the CCfgEdit still sets its own text colour and keeps the
    // system base.
    EXPECT_EQ(TextColour(*edit), THEME_EDIT_FORE_COLOR);
    EXPECT_EQ(BaseColour(*edit), SystemWindow());
    // Read-only, it stands on its parent's face, which has no theme, and so
    // looks as a box that cannot be typed into.
    edit->setReadOnly(true);
    EXPECT_EQ(BaseColour(*edit), plain.palette().color(QPalette::Active, QPalette::Window));
    EXPECT_NE(BaseColour(*edit), SystemWindow());
    EXPECT_NE(TextColour(*edit), THEME_EDIT_FORE_COLOR);
}

}  // namespace
