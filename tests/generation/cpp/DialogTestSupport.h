// What the tests of the grid and category-list dialog generators share:
// members shown with a display mode, a static enumeration whose item texts
// need escaping, and counting parts of a generated text.
#pragma once

#include "generation/cpp/AssemblyTestSupport.h"
#include "generation/cpp/CppHeaderSourceGenerator.h"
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

// The generator wrote the header and the source of dialog, as its texts
// hold them, into the project folder C:\Out\Demo and registered both, and
// nothing else.
inline void ExpectWrittenAndRegistered(const CCppHeaderSourceGenerator& generator, const zqString& dialog)
{
    const zqString header = L"C:\\Out\\Demo\\include\\" + dialog + L".h";
    const zqString source = L"C:\\Out\\Demo\\src\\" + dialog + L".cpp";
    EXPECT_EQ(assembly_test::ReadText(header), generator.GetHeaderText().str());
    EXPECT_EQ(assembly_test::ReadText(source), generator.GetSourceText().str());
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles, (GeneratedFileMap{{dialog + L".h", header}}));
    EXPECT_EQ(CCppBaseGenerator::GeneratedSourceFiles, (GeneratedFileMap{{dialog + L".cpp", source}}));
}

} // namespace dialog_test
