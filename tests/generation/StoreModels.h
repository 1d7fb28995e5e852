// Models whose containers and keys must survive a save and a reload, for the
// compile checks of both families: containers without their own element
// (saved on their own they write one all the same), maps keyed by a Double
// with no decimals in every persistence mode, and neighbours whose names come
// close to a clash but are accepted (an attribute named like a container's
// items, an enumerated member beside a member named like its value getter
// but for the underscore).
#pragma once

#include "model/ClassCardinality.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

namespace gentest {

// Root { Pt (array without container node: X, Label), pt (String
// attribute), Lim (map by the Double Key, no decimals, without container
// node), Att, Txt, Cd (maps by the Double Key as attribute, text node and
// CDATA section), Mode (enumerated Long), ModeValue (Long) }.
inline void BuildStoreModels(CXmlProject& project)
{
    CXmlClassInfo* root = project.GetRootClass();
    root->SetRenderingMode(enRenderingMode_FlatList);
    auto add = [](CXmlClassInfo* owner, int dataType, const wchar_t* name) {
        CXmlBaseElement* element = owner->AppendNewElement(dataType);
        element->SetName(name);
        return element;
    };
    auto member = [&](CXmlClassInfo* owner, int dataType, const wchar_t* name, int mode) {
        auto* m = static_cast<CXmlMemberInfo*>(add(owner, dataType, name));
        m->SetPersistanceMode(mode);
        m->SetDecimalPlaces(0);
        return m;
    };
    auto container = [&](const wchar_t* name, int cardinality, bool containerNode) {
        auto* c = static_cast<CXmlClassInfo*>(add(root, enDataType_Class, name));
        c->GetCardinality()->SetCardinality(cardinality);
        c->GetCardinality()->SetUseContainerNode(containerNode);
        c->SetRenderingMode(enRenderingMode_FlatList);
        return c;
    };
    CXmlClassInfo* pt = container(L"Pt", enCardinality_Array, false);
    member(pt, enDataType_Long, L"X", enPersistanceMode_ChildNode);
    member(pt, enDataType_String, L"Label", enPersistanceMode_Attribute);
    member(root, enDataType_String, L"pt", enPersistanceMode_Attribute);
    const struct {
        const wchar_t* name;
        int keyMode;
        bool containerNode;
    } maps[] = {
        {L"Lim", enPersistanceMode_ChildNode, false},
        {L"Att", enPersistanceMode_Attribute, true},
        {L"Txt", enPersistanceMode_TextNode, true},
        {L"Cd", enPersistanceMode_CData, true},
    };
    for (const auto& m : maps) {
        CXmlClassInfo* c = container(m.name, enCardinality_Map, m.containerNode);
        member(c, enDataType_Double, L"Key", m.keyMode);
        member(c, enDataType_Double, L"Other", enPersistanceMode_ChildNode);
        c->GetCardinality()->SetMapSortKey(L"Key");
    }
    CXmlMemberInfo* mode = member(root, enDataType_Long, L"Mode", enPersistanceMode_ChildNode);
    mode->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    mode->GetMemberValidation()->GetStaticEnum()->SetItem(L"Off", 0, L"0", L"");
    mode->GetMemberValidation()->GetStaticEnum()->SetItem(L"On", 1, L"1", L"");
    member(root, enDataType_Long, L"ModeValue", enPersistanceMode_ChildNode);
}

} // namespace gentest
