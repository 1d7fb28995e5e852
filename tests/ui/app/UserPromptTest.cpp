#include "ui/app/UserPrompt.h"
#include "ui/controls/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

// A refusal with a short text, such as "Invalid caption", still shows the
// application's title whole in the box's title bar.
TEST(UserPrompt, AShortMessageLeavesRoomForTheWholeCaption)
{
    QString caption;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        caption = box->windowTitle();
        width = box->width();
        uitest::Grab(*box, QStringLiteral("message-box-short-text"));
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(GetUserPrompt().MessageBox(nullptr, QStringLiteral("Invalid caption"), QString(), PromptButtons::Ok),
              PromptAnswer::Ok);
    EXPECT_EQ(caption, GetAppTitle());
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_GE(width, titleFont.horizontalAdvance(caption) + CaptionBarRoom);
}
