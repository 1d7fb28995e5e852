/*
 * Checks the about box: its fixed 500 by 375 frameless size and the place of its OK button, that
 * OK closes it as accepted, and that dragging anywhere on its picture moves the whole window.
 */
#include "ui/app/AboutDlg.h"
#include "ui/controls/CoolButton.h"
#include "ui/controls/UiTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CAboutDlg, PictureSizeAndButtonPlace)
{
    CAboutDlg about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.size(), QSize(500, 375));
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.GetOkButton()->geometry(), QRect(385, 331, 80, 29));
    EXPECT_TRUE(about.GetOkButton()->isVisible());
    const QImage grab = uitest::Grab(about, QStringLiteral("about-box"));
    EXPECT_EQ(grab.size(), QSize(500, 375));
}

TEST(CAboutDlg, OkCloses)
{
    CAboutDlg about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // (40, 14) lies inside the 80 by 29 button, so the click lands on it.
    QTest::mouseClick(about.GetOkButton(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 14));
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(CAboutDlg, DraggedByItsPicture)
{
    CAboutDlg about;
    about.move(100, 80);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QPoint start = about.pos();
    // A press at (200, 150) and a move to (230, 170) must shift the window by the same (30, 20).
    uitest::SendMouse(about, QEvent::MouseButtonPress, QPoint(200, 150), Qt::LeftButton);
    uitest::SendMouse(about, QEvent::MouseMove, QPoint(230, 170), Qt::LeftButton);
    EXPECT_EQ(about.pos(), start + QPoint(30, 20));
    // The window has already moved by (30, 20), so the cursor that was at (230, 170) now sits at
    // (200, 150) in the dialog's own coordinates.
    uitest::SendMouse(about, QEvent::MouseButtonRelease, QPoint(230, 170) - QPoint(30, 20), Qt::NoButton);
    // After the release a move must not drag, so the position stays where the drag left it.
    uitest::SendMouse(about, QEvent::MouseMove, QPoint(260, 190), Qt::NoButton);
    EXPECT_EQ(about.pos(), start + QPoint(30, 20));
}

}  // namespace
