/*
 * Derives the ATL interface layout from the class model. CollectAtlProperties assigns dispatch ids
 * by walking one class's member map, and WalkAtlInterfaceClasses gives the post-order walk over
 * classes. The enumeration and name collectors are built on these two, so every call rebuilds its
 * result from the model and no state is kept between calls.
 */
#include "generation/atl/AtlComInterface.h"

#include "generation/GenerationChecks.h"
#include "generation/atl/AtlBaseGenerator.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <map>

namespace {

bool IsEnumerated(const CXmlMemberInfo* member)
{
    // Null means the element is not a member, because the dynamic_cast in the caller failed, and
    // it counts as not enumerated.
    return member && member->GetMemberValidation()->GetValidationMode() == enValidationMode_StaticEnum;
}

} // namespace

zqString MakeAtlInterfaceName(const CAtlBaseGenerator& names, CXmlClassInfo* classElement)
{
    return classElement ? L"I" + names.MakeClassName(classElement->GetName()) : zqString();
}

zqString MakeAtlCollectionInterfaceName(const CAtlBaseGenerator& names, CXmlClassInfo* classElement)
{
    return classElement ? MakeAtlInterfaceName(names, classElement) + names.MakeCardinalitySuffix(classElement)
                        : zqString();
}

zqString MakeAtlCollectionCoclassName(const CAtlBaseGenerator& names, CXmlClassInfo* classElement)
{
    return classElement ? classElement->GetName() + names.MakeCardinalitySuffix(classElement) : zqString();
}

zqString MakeAtlMainDialogInterfaceName(const CAtlBaseGenerator& names)
{
    return L"I" + names.MakeMainDialogWrapperClassName();
}

std::vector<AtlProperty> CollectAtlProperties(const CAtlBaseGenerator& names, CXmlClassInfo* classElement)
{
    std::vector<AtlProperty> properties;
    if (!classElement)
        return properties;
    int next = enAtlClassDispId_FirstProperty;
    for (const auto& [key, element] : *classElement->GetMemberList()) {
        // A null entry is skipped before any id is taken.
        if (!element)
            continue;
        AtlProperty property;
        property.element = element;
        if (CXmlClassInfo* nested = CAtlBaseGenerator::AsClassElement(element)) {
            // The id is taken before the definition check, so a missing definition still uses up
            // its id.
            property.dispId = next++;
            property.kind = AtlProperty::Kind::NestedClass;
            property.definition = names.GetDefinitionClass(nested);
            if (!property.definition)
                continue;
            property.name = property.definition->GetName() + names.MakeCardinalitySuffix(property.definition);
            property.type = MakeAtlCollectionInterfaceName(names, property.definition);
            properties.push_back(property);
            continue;
        }
        auto* member = dynamic_cast<CXmlMemberInfo*>(element);
        if (IsEnumerated(member)) {
            // The _Value property comes first. For example, with next at 6, valueDispId becomes 6,
            // dispId 7, and next moves to 8.
            property.valueDispId = next++;
            property.dispId = next++;
            property.kind = AtlProperty::Kind::Enumerated;
            property.type = names.MakeEnumTypeName(member);
            property.valueType = names.MakeIdlTypeName(element->GetDataType());
        } else {
            property.dispId = next++;
            property.type = names.MakeIdlTypeName(element->GetDataType());
        }
        // Ids are already taken when an element is dropped here. For example, a Date member at id
        // 6 leaves the next member at 7.
        if (!member || !HasStorageType(element->GetDataType()))
            continue;
        property.name = element->GetName();
        properties.push_back(property);
    }
    return properties;
}

void WalkAtlInterfaceClasses(CXmlClassInfo* root, const std::function<void(CXmlClassInfo*)>& visit)
{
    // A class that inherits a definition stops the walk for its whole subtree.
    if (!root || root->GetDefinitionInheritance())
        return;
    // AsClassElement gives null for a member, and the recursive call returns at once on null.
    for (const auto& [key, element] : *root->GetMemberList())
        WalkAtlInterfaceClasses(CAtlBaseGenerator::AsClassElement(element), visit);
    // The class is visited after its children, which gives the post-order.
    visit(root);
}

std::vector<AtlEnumType> CollectAtlEnumTypes(const CAtlBaseGenerator& names, CXmlClassInfo* root)
{
    std::vector<AtlEnumType> types;
    std::map<zqString, size_t> byName;
    WalkAtlInterfaceClasses(root, [&](CXmlClassInfo* classElement) {
        for (const AtlProperty& property : CollectAtlProperties(names, classElement)) {
            if (property.kind != AtlProperty::Kind::Enumerated)
                continue;
            // emplace keeps the index of the first use, so later members with the same type name
            // only add a user.
            auto [it, added] = byName.emplace(property.type, types.size());
            if (added)
                types.push_back({property.type, {}});
            // Users are kept in walk order; the front one declares the type.
            types[it->second].users.push_back({dynamic_cast<CXmlMemberInfo*>(property.element), classElement});
        }
    });
    return types;
}

CXmlMemberInfo* FindAtlEnumDeclaringMember(const CAtlBaseGenerator& names, CXmlClassInfo* root,
                                           const CXmlMemberInfo* member)
{
    // The enumeration types are rebuilt on every call.
    for (const AtlEnumType& type : CollectAtlEnumTypes(names, root)) {
        for (const AtlEnumType::User& user : type.users) {
            if (user.member == member)
                return type.users.front().member;
        }
    }
    return nullptr;
}

bool HaveSameAtlEnumItems(const CXmlMemberInfo* first, const CXmlMemberInfo* second)
{
    if (!first || !second)
        return false;
    const auto& a = *first->GetMemberValidation()->GetStaticEnum()->GetItems();
    const auto& b = *second->GetMemberValidation()->GetStaticEnum()->GetItems();
    std::vector<std::pair<zqString, long>> left;
    std::vector<std::pair<zqString, long>> right;
    // Null items are skipped on both sides. The lists then compare identifier and value in order,
    // so {A=0, B=1} and {B=1, A=0} differ.
    for (const auto* item : a) {
        if (item)
            left.emplace_back(item->GetEnumIdentifier(), item->GetItemEnumValue());
    }
    for (const auto* item : b) {
        if (item)
            right.emplace_back(item->GetEnumIdentifier(), item->GetItemEnumValue());
    }
    return left == right;
}

std::vector<GeneratedName> CollectAtlTypeLibraryNames(const CAtlBaseGenerator& names, CXmlClassInfo* root)
{
    std::vector<GeneratedName> out;
    WalkAtlInterfaceClasses(root, [&](CXmlClassInfo* c) {
        out.push_back({MakeAtlInterfaceName(names, c), DescribeClassOrigin(c, L"the interface"), c});
        out.push_back({c->GetName(), DescribeClassOrigin(c, L"the coclass"), c});
        // Only an array or map has a suffix, and so a collection interface and coclass.
        if (!names.MakeCardinalitySuffix(c).IsEmpty()) {
            out.push_back({MakeAtlCollectionInterfaceName(names, c), DescribeClassOrigin(c, L"the collection interface"), c});
            out.push_back({MakeAtlCollectionCoclassName(names, c), DescribeClassOrigin(c, L"the collection coclass"), c});
        }
    });
    // The main dialog's names and the library name come after all classes and have no owning
    // element.
    out.push_back({MakeAtlMainDialogInterfaceName(names), L"the main dialog's interface", nullptr});
    out.push_back({CAtlBaseGenerator::MainDialogCoclassName, L"the main dialog's coclass", nullptr});
    out.push_back({names.MakeLibraryName(), L"the type library", nullptr});
    return out;
}

std::vector<GeneratedName> CollectAtlIdlNames(const CAtlBaseGenerator& names, CXmlClassInfo* root)
{
    std::vector<GeneratedName> out = CollectAtlTypeLibraryNames(names, root);
    WalkAtlInterfaceClasses(root, [&](CXmlClassInfo* c) {
        for (const AtlProperty& property : CollectAtlProperties(names, c)) {
            // The origin names the element kind, name, id and owning class, for reporting where a
            // generated name comes from.
            const zqString origin = FormatZq(
                L"%s %s (element %s) of class %s",
                property.kind == AtlProperty::Kind::NestedClass ? L"nested class" : L"member",
                property.element->GetName(), property.element->GetId(), c->GetName());
            out.push_back({property.name, origin, property.element});
            if (property.kind == AtlProperty::Kind::Enumerated) {
                // An enumerated member adds its _Value property and its enumeration type. A type
                // shared by several members is therefore listed once per user.
                out.push_back({property.name + L"_Value", origin, property.element});
                out.push_back({property.type, origin, property.element});
            }
        }
    });
    return out;
}
