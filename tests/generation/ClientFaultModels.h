// A project whose generated classes and dialogs a client drives where the
// generated code once failed it, for the compile checks of both families:
// maps walked while they change, nested objects and items that may be passed
// in as NULL, flags shown in a category list and in a grid, and map keys
// shown in a numeric cell without decimals.
#pragma once

#include "model/CategoryInfo.h"
#include "model/ClassCardinality.h"
#include "model/GridInfo.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

namespace gentest {

// Root { Detail (single) { Ready (flag) }, Point (map by the String Label)
// { Shown (flag) }, Spot (array in a grid) { X, Lit (flag) }, Whole (map by
// the Double Value, no decimals), Tally (map by the Long Number) }; every
// class but Spot a category list showing its members.
inline void BuildClientFaultModels(CXmlProject& project)
{
    CXmlClassInfo* root = project.GetRootClass();
    root->SetRenderingMode(enRenderingMode_CategoryList);
    auto add = [](CXmlClassInfo* owner, int dataType, const wchar_t* name) {
        CXmlBaseElement* element = owner->AppendNewElement(dataType);
        element->SetName(name);
        return element;
    };
    auto member = [&](CXmlClassInfo* owner, int dataType, const wchar_t* name) {
        auto* m = static_cast<CXmlMemberInfo*>(add(owner, dataType, name));
        m->SetPersistanceMode(enPersistanceMode_ChildNode);
        m->SetCaption(name);
        return m;
    };
    auto shown = [&](CXmlClassInfo* owner, const wchar_t* name, int cardinality) {
        auto* c = static_cast<CXmlClassInfo*>(add(owner, enDataType_Class, name));
        c->GetCardinality()->SetCardinality(cardinality);
        c->SetRenderingMode(enRenderingMode_CategoryList);
        c->SetCaption(name);
        c->GetGuiCategoryList()->SetClassInfo(c);
        c->GetGuiCategoryList()->InsertNewCategory(0)->SetCaption(L"Main");
        return c;
    };
    auto field = [](CXmlClassInfo* owner, CXmlMemberInfo* m) {
        CXmlGuiCategoryInfo* category = owner->GetGuiCategoryList()->GetCategory(0);
        category->InsertNewField(category->GetFieldCount())->SetMemberId(m->GetId());
    };
    auto keyed = [&](CXmlClassInfo* c, int keyType, const wchar_t* key) {
        CXmlMemberInfo* m = member(c, keyType, key);
        m->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Decimal);
        m->GetMemberGui_Double()->SetDisplayMode(enDoubleDisplayMode_GenericNumber);
        m->GetMemberGui_String()->SetDisplayMode(enStringDisplayMode_GenericString);
        m->SetDecimalPlaces(0);
        c->GetCardinality()->SetMapSortKey(key);
        field(c, m);
        return m;
    };
    auto flag = [&](CXmlClassInfo* owner, const wchar_t* name) {
        CXmlMemberInfo* m = member(owner, enDataType_Boolean, name);
        m->GetMemberGui_Boolean()->SetDisplayMode(enBooleanDisplayMode_Checkbox);
        return m;
    };

    CXmlClassInfo* detail = shown(root, L"Detail", enCardinality_SingleInstance);
    field(detail, flag(detail, L"Ready"));
    CXmlClassInfo* point = shown(root, L"Point", enCardinality_Map);
    keyed(point, enDataType_String, L"Label");
    field(point, flag(point, L"Shown"));
    auto* spot = static_cast<CXmlClassInfo*>(add(root, enDataType_Class, L"Spot"));
    spot->GetCardinality()->SetCardinality(enCardinality_Array);
    spot->SetRenderingMode(enRenderingMode_Grid);
    spot->SetCaption(L"Spot");
    CXmlMemberInfo* x = member(spot, enDataType_Long, L"X");
    x->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Decimal);
    *spot->GetGuiGridInfo()->GetColumnList() = {x->GetId(), flag(spot, L"Lit")->GetId()};
    keyed(shown(root, L"Whole", enCardinality_Map), enDataType_Double, L"Value");
    keyed(shown(root, L"Tally", enCardinality_Map), enDataType_Long, L"Number");
}

} // namespace gentest
