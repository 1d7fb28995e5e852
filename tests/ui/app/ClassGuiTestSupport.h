// What the tests of the class Gui page and its sub-pages share: a small
// project whose class has one member of each kind, the prompt fake, and a
// way to answer a modal dialog that a command opens.
#pragma once

#include "AppTestSupport.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace classgui {

template <typename Control>
Control* Ctl(QWidget* page, int id)
{
    auto* control = page->findChild<Control*>(QStringLiteral("ctl%1").arg(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

inline void Click(QWidget* page, int id)
{
    QTest::mouseClick(Ctl<QAbstractButton>(page, id), Qt::LeftButton);
}

// Arms `answer` for the next modal dialog of type Dialog, run when the
// dialog has opened; it must close the dialog. Returns a flag telling
// whether it ran.
template <typename Dialog>
std::shared_ptr<bool> WhenModal(std::function<void(Dialog&)> answer)
{
    auto ran = std::make_shared<bool>(false);
    QTimer::singleShot(0, [answer, ran] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *ran = true;
        answer(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    return ran;
}

// A project whose class "Item" holds a Long, a Double, a String, a Boolean,
// a String without caption and a nested class; the prompt fake answers.
class ClassGuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousPrompt_ = SetUserPrompt(&prompt);
        item = static_cast<CXmlClassInfo*>(project.GetRootClass()->AppendNewElement(enDataType_Class));
        item->SetName(L"Item");
        count = AddMember(enDataType_Long, L"Count", L"Number of parts");
        ratio = AddMember(enDataType_Double, L"Ratio", L"Ratio");
        ratio->SetDigitPlaces(8);
        ratio->SetDecimalPlaces(3);
        label = AddMember(enDataType_String, L"Label", L"Label text");
        enabled = AddMember(enDataType_Boolean, L"Enabled", L"Enabled");
        uncaptioned = AddMember(enDataType_String, L"Hidden", L"");
        nested = static_cast<CXmlClassInfo*>(item->AppendNewElement(enDataType_Class));
        nested->SetName(L"Part");
    }
    void TearDown() override { SetUserPrompt(previousPrompt_); }

    CXmlMemberInfo* AddMember(int dataType, const wchar_t* name, const wchar_t* caption)
    {
        auto* member = static_cast<CXmlMemberInfo*>(item->AppendNewElement(dataType));
        member->SetName(name);
        member->SetCaption(caption);
        return member;
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto& message : prompt.messages)
            texts << message.text;
        return texts;
    }

    apptest::FakePrompt prompt;
    CXmlProject project;
    CXmlClassInfo* item = nullptr;
    CXmlMemberInfo* count = nullptr;
    CXmlMemberInfo* ratio = nullptr;
    CXmlMemberInfo* label = nullptr;
    CXmlMemberInfo* enabled = nullptr;
    CXmlMemberInfo* uncaptioned = nullptr;
    CXmlClassInfo* nested = nullptr;

private:
    IUserPrompt* previousPrompt_ = nullptr;
};

}  // namespace classgui
