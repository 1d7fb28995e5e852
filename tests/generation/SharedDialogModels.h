// A project whose generated dialogs route by container and key by exact
// texts, for the compile checks of both families: classes taking another's
// definition below a map and below a single class, and maps keyed by a
// Double shown with and without decimals.
#pragma once

#include "model/CategoryInfo.h"
#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

namespace gentest {

// Root { Srv (array), Grp (map by Name) { Mirror takes Srv's definition },
// Usr (map by Name), Site { Alias takes Usr's definition }, Whole (map by
// the Double Value, no decimals), Rate (map by the Double Value, 2
// decimals) }, every class a category list showing its members.
inline void BuildSharedDialogModels(CXmlProject& project)
{
    CXmlClassInfo* root = project.GetRootClass();
    root->SetRenderingMode(enRenderingMode_CategoryList);
    auto add = [](CXmlClassInfo* owner, int dataType, const wchar_t* name) {
        CXmlBaseElement* element = owner->AppendNewElement(dataType);
        element->SetName(name);
        return element;
    };
    auto shown = [&](CXmlClassInfo* owner, const wchar_t* name, int cardinality, int keyType, int decimals) {
        auto* c = static_cast<CXmlClassInfo*>(add(owner, enDataType_Class, name));
        c->GetCardinality()->SetCardinality(cardinality);
        c->SetRenderingMode(enRenderingMode_CategoryList);
        CXmlGuiCategoryInfoList* list = c->GetGuiCategoryList();
        list->SetClassInfo(c);
        CXmlGuiCategoryInfo* category = list->InsertNewCategory(0);
        category->SetCaption(L"Main");
        const wchar_t* key = keyType == enDataType_String ? L"Name" : L"Value";
        auto* member = static_cast<CXmlMemberInfo*>(add(c, keyType, key));
        member->SetDecimalPlaces(decimals);
        category->InsertNewField(0)->SetMemberId(member->GetId());
        if (cardinality == enCardinality_Map)
            c->GetCardinality()->SetMapSortKey(key);
        return c;
    };
    auto inheriting = [&](CXmlClassInfo* owner, const wchar_t* name, CXmlClassInfo* definition) {
        auto* c = static_cast<CXmlClassInfo*>(add(owner, enDataType_Class, name));
        c->SetDefinitionInheritance(true);
        c->SetInheritClassId(definition->GetId());
        definition->SetLockedByInheritance(true);
    };
    CXmlClassInfo* srv = shown(root, L"Srv", enCardinality_Array, enDataType_String, 0);
    inheriting(shown(root, L"Grp", enCardinality_Map, enDataType_String, 0), L"Mirror", srv);
    CXmlClassInfo* usr = shown(root, L"Usr", enCardinality_Map, enDataType_String, 0);
    inheriting(shown(root, L"Site", enCardinality_SingleInstance, enDataType_String, 0), L"Alias", usr);
    shown(root, L"Whole", enCardinality_Map, enDataType_Double, 0);
    shown(root, L"Rate", enCardinality_Map, enDataType_Double, 2);
}

} // namespace gentest
