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

#include <string>

namespace gentest {

// A new element of that data type and Name under owner.
inline CXmlBaseElement* AddStoreElement(CXmlClassInfo* owner, int dataType, const wchar_t* name)
{
    CXmlBaseElement* element = owner->AppendNewElement(dataType);
    element->SetName(name);
    return element;
}

// Root { Pt (array without container node: X, Label), pt (String
// attribute), Lim (map by the Double Key, no decimals, without container
// node), Att, Txt, Cd (maps by the Double Key as attribute, text node and
// CDATA section), Mode (enumerated Long), ModeValue (Long) }.
inline void BuildStoreModels(CXmlProject& project)
{
    CXmlClassInfo* root = project.GetRootClass();
    root->SetRenderingMode(enRenderingMode_FlatList);
    auto add = AddStoreElement;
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

// Classes that files edited by hand fill, each a document of its own in the
// run (prefix He). Lg, Db: a member of that type in every persistence mode
// (E element, A attribute, T text, C CDATA); EnL, EnS, EnD the same,
// enumerated, named apart for the type library (LE, LA, LT, LC; SE ...;
// DE ...), listing 1 and 2 (Long "1", "2"; String "one", "two"; Double
// "1.5", "2.5"). Hx: smart longs E and A. Tx: Strings C (CDATA) and E.
// KdMap: the map of Kd by the Double attribute Kd, with a Long V.
inline void BuildHandEditModels(CXmlProject& project)
{
    CXmlClassInfo* root = project.GetRootClass();
    root->SetRenderingMode(enRenderingMode_FlatList);
    auto add = AddStoreElement;
    auto owner = [&](const wchar_t* name, int cardinality = enCardinality_SingleInstance) {
        auto* c = static_cast<CXmlClassInfo*>(add(root, enDataType_Class, name));
        c->GetCardinality()->SetCardinality(cardinality);
        c->GetCardinality()->SetUseContainerNode(true);
        c->SetRenderingMode(enRenderingMode_FlatList);
        return c;
    };
    auto member = [&](CXmlClassInfo* c, int dataType, const wchar_t* name, int mode) {
        auto* m = static_cast<CXmlMemberInfo*>(add(c, dataType, name));
        m->SetPersistanceMode(mode);
        m->SetDecimalPlaces(1);
        return m;
    };
    const struct {
        const wchar_t* name;
        int mode;
    } modes[] = {
        {L"E", enPersistanceMode_ChildNode},
        {L"A", enPersistanceMode_Attribute},
        {L"T", enPersistanceMode_TextNode},
        {L"C", enPersistanceMode_CData},
    };
    const struct {
        const wchar_t* name;
        int dataType;
        const wchar_t* prefix;
        const wchar_t* values[2];
    } kinds[] = {
        {L"Lg", enDataType_Long, L"", {}},
        {L"Db", enDataType_Double, L"", {}},
        {L"EnL", enDataType_Long, L"L", {L"1", L"2"}},
        {L"EnS", enDataType_String, L"S", {L"one", L"two"}},
        {L"EnD", enDataType_Double, L"D", {L"1.5", L"2.5"}},
    };
    for (const auto& kind : kinds) {
        CXmlClassInfo* c = owner(kind.name);
        for (const auto& mode : modes) {
            const std::wstring name = std::wstring(kind.prefix) + mode.name;
            CXmlMemberInfo* m = member(c, kind.dataType, name.c_str(), mode.mode);
            if (!kind.values[0])
                continue;
            m->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
            m->GetMemberValidation()->GetStaticEnum()->SetItem(L"One", 1, kind.values[0], L"");
            m->GetMemberValidation()->GetStaticEnum()->SetItem(L"Two", 2, kind.values[1], L"");
        }
    }
    CXmlClassInfo* hx = owner(L"Hx");
    for (int i = 0; i < 2; i++)
        member(hx, enDataType_Long, modes[i].name, modes[i].mode)->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Smart);
    CXmlClassInfo* tx = owner(L"Tx");
    member(tx, enDataType_String, L"C", enPersistanceMode_CData);
    member(tx, enDataType_String, L"E", enPersistanceMode_ChildNode);
    CXmlClassInfo* kd = owner(L"Kd", enCardinality_Map);
    member(kd, enDataType_Double, L"Kd", enPersistanceMode_Attribute);
    member(kd, enDataType_Long, L"V", enPersistanceMode_ChildNode);
    kd->GetCardinality()->SetMapSortKey(L"Kd");
}

} // namespace gentest
