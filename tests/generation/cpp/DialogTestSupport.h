// What the tests of the grid and category-list dialog generators share:
// members shown with a display mode, a static enumeration whose item texts
// need escaping, and counting parts of a generated text.
#pragma once

#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace dialog_test {

// A member of owner whose GUI element of every data type has displayMode.
inline CXmlMemberInfo* AddMember(CXmlClassInfo* owner, int dataType, const wchar_t* name, const wchar_t* caption,
                                 int displayMode = 1)
{
    auto* member = static_cast<CXmlMemberInfo*>(CreateProjectElement(dataType));
    member->SetName(name);
    member->SetCaption(caption);
    member->GetMemberGui_Long()->SetDisplayMode(displayMode);
    member->GetMemberGui_Double()->SetDisplayMode(displayMode);
    member->GetMemberGui_String()->SetDisplayMode(displayMode);
    member->GetMemberGui_Boolean()->SetDisplayMode(displayMode);
    EXPECT_TRUE(owner->AttachElement(member));
    return member;
}

// Items Fast ("Fast \"mode\" 100%") and "Very slow" ("C:\slow"), whose
// enumerators are en<m>_Fast and en<m>_Veryslow.
inline void MakeStaticEnum(CXmlMemberInfo* member)
{
    member->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    auto* items = member->GetMemberValidation()->GetStaticEnum();
    items->SetItem(L"Fast", 1, L"", L"Fast \"mode\" 100%");
    items->SetItem(L"Very slow", 2, L"", L"C:\\slow");
}

inline size_t Count(const std::wstring& text, const std::wstring& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace dialog_test
