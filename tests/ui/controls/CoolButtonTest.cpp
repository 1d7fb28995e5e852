/*
 * Drives a bitmap button with raw mouse events and checks its click count and its normal, hover
 * and pressed states.
 */
#include "ui/controls/CoolButton.h"

#include "UiTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CCoolButton, StatesAndDoubleClick)
{
    QWidget host;
    auto* button = new CCoolButton(171, 171, 171, &host);
    // Its size comes from the bitmap, 16×17.
    button->SizeToBitmap();
    EXPECT_EQ(button->size(), QSize(16, 17));
    host.resize(200, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
    // A double click as the window system delivers it.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        uitest::SendMouse(*button, type, QPoint(8, 8), type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    // The five events of a double click give two clicks, not three.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->GetState(), enCoolButtonState_Normal);

    uitest::SendMouse(*button, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton);
    EXPECT_EQ(button->GetState(), enCoolButtonState_Hover);
    uitest::SendMouse(*button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(button->GetState(), enCoolButtonState_Pressed);
    // Held and moved outside: hover, then pressed again, and so on.
    uitest::SendMouse(*button, QEvent::MouseMove, QPoint(120, 5), Qt::LeftButton);
    EXPECT_EQ(button->GetState(), enCoolButtonState_Hover);
    uitest::SendMouse(*button, QEvent::MouseMove, QPoint(121, 5), Qt::LeftButton);
    EXPECT_EQ(button->GetState(), enCoolButtonState_Pressed);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    // Leave returns the button to normal.
    EXPECT_EQ(button->GetState(), enCoolButtonState_Normal);
}

}  // namespace
