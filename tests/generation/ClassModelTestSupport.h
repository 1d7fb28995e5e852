// Class trees for the tests of the class generators of both families:
// elements attached under their Name, so the member map walks them
// alphabetically.
#pragma once

#include "model/ClassCardinality.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

namespace classtest {

// Creates an element of the given data type, names it and attaches it to parent. The cast to T is
// unchecked, so T must match what CreateProjectElement builds for dataType. A refused attach fails
// the test through EXPECT_TRUE, but the element is still returned.
template <typename T>
T* Attach(CXmlClassInfo* parent, int dataType, const wchar_t* name)
{
    auto* element = static_cast<T*>(CreateProjectElement(dataType));
    element->SetName(name);
    EXPECT_TRUE(parent->AttachElement(element));
    return element;
}

// The member is attached under its name first and only then gets its persistance mode.
inline CXmlMemberInfo* AttachMember(CXmlClassInfo* parent, int dataType, const wchar_t* name, int persistanceMode)
{
    auto* member = Attach<CXmlMemberInfo>(parent, dataType, name);
    member->SetPersistanceMode(persistanceMode);
    return member;
}

// By default this gives a single-instance class with a container node. Both settings go through
// the cardinality object after the class is attached.
inline CXmlClassInfo* AttachClass(CXmlClassInfo* parent, const wchar_t* name,
                                  int cardinality = enCardinality_SingleInstance, bool containerNode = true)
{
    auto* c = Attach<CXmlClassInfo>(parent, enDataType_Class, name);
    c->GetCardinality()->SetCardinality(cardinality);
    c->GetCardinality()->SetUseContainerNode(containerNode);
    return c;
}

// Items as (ItemName, ItemEnumValue, ItemValue).
inline void MakeStaticEnum(CXmlMemberInfo* member,
                           std::initializer_list<std::tuple<const wchar_t*, long, const wchar_t*>> items)
{
    // Switches the member to static-enum validation before filling the items. Each tuple becomes
    // one SetItem call, with an empty text as the fourth argument.
    CXmlMemberValidation* validation = member->GetMemberValidation();
    validation->SetValidationMode(enValidationMode_StaticEnum);
    for (const auto& [name, enumValue, value] : items)
        validation->GetStaticEnum()->SetItem(name, enumValue, value, L"");
}

} // namespace classtest
