// What the member page tests share: members made by the element factory, the
// user's choice in a list, and the controls found by their ids.
#pragma once

#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "ui/app/ProjectDoc.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace membertest {

struct MemberDeleter {
    void operator()(CXmlMemberInfo* member) const { DeleteProjectElement(member); }
};
using MemberPtr = std::unique_ptr<CXmlMemberInfo, MemberDeleter>;

inline MemberPtr NewMember(int dataType, const wchar_t* name = L"Speed")
{
    // The tree's append makes String members; the type is changed afterwards.
    MemberPtr member(static_cast<CXmlMemberInfo*>(CreateProjectElement(enDataType_String)));
    member->SetName(name);
    member->SetDataType(dataType);
    return member;
}

template <typename Control>
Control* Ctl(QWidget* page, int id)
{
    auto* control = page->findChild<Control*>(QStringLiteral("ctl%1").arg(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

inline QStringList ItemTexts(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// The user picks the entry with this text.
inline void Choose(QComboBox* list, const QString& text)
{
    const int index = list->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The user replaces the edit's text by typing.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Records the hints the document sends, with what a probe read at the time.
class HintSpy : public IProjectView {
public:
    template <typename Probe>
    explicit HintSpy(Probe probe) : probe_(std::move(probe))
    {
    }
    void OnUpdate(IProjectView*, int hint) override { hints.push_back({hint, probe_()}); }
    std::vector<std::pair<int, int>> hints;

private:
    std::function<int()> probe_;
};

}  // namespace membertest
