// The COM face of the generated ATL DLL: what the IDL declares and what the
// generated coclasses, collections, dialogs and test project implement or
// call. Every generator of the ATL family takes these names, dispatch ids and
// enumeration types from here, so that the IDL and the C++ code always agree.
//
// For a class element C of the prefix P: the interface I + P + C, the coclass
// C (CLSID_C); for its array or map the interface I + P + C + Array/Map and
// the coclass C + Array/Map. The class interface has the fixed methods Save 1,
// Load 2, CleanUp 3, RestoreDefaults 4, Copy 5, then one property per member
// map entry from 6 on, in key order; a member with a static enumeration takes
// two ids (its read-only "_Value" property first). Enumeration types are
// global in the type library: "en" + the member's Name, declared once, by the
// first such member the IDL's class walk meets.
#pragma once

#include "generation/GeneratedNames.h"
#include "model/zqString.h"

#include <functional>
#include <vector>

class CAtlBaseGenerator;
class CXmlBaseElement;
class CXmlClassInfo;
class CXmlMemberInfo;

// Dispatch ids of the fixed methods of a class interface.
enum enAtlClassDispId {
    enAtlClassDispId_Save = 1,
    enAtlClassDispId_Load = 2,
    enAtlClassDispId_CleanUp = 3,
    enAtlClassDispId_RestoreDefaults = 4,
    enAtlClassDispId_Copy = 5,
    enAtlClassDispId_FirstProperty = 6,
};

// One property of a class interface, in dispatch order.
struct AtlProperty {
    enum class Kind {
        // get_ and put_ of the member's COM type.
        Plain,
        // get_<Member>_Value of the member's COM type (read only), then get_
        // and put_ of the enumeration type.
        Enumerated,
        // get_ gives and put_ takes an interface pointer of the nested
        // class's definition (its collection interface for an array or map).
        NestedClass,
    };

    Kind kind = Kind::Plain;
    // The member element, or the nested class element as it stands in the class.
    CXmlBaseElement* element = nullptr;
    // NestedClass: the class whose definition the element uses.
    CXmlClassInfo* definition = nullptr;
    // <Member>, or <Def><Suffix> for a nested class: the name after get_ and put_.
    zqString name;
    // The id of get_ and put_.
    int dispId = 0;
    // Enumerated: the id of the "_Value" property (dispId - 1); else 0.
    int valueDispId = 0;
    // Plain: the COM type (long, double, BSTR, VARIANT_BOOL); Enumerated: the
    // enumeration type en<Member>; NestedClass: the interface name, which get_
    // and put_ use as a pointer.
    zqString type;
    // Enumerated: the COM type of the "_Value" property; else empty.
    zqString valueType;
};

// I + P + Name of the class.
zqString MakeAtlInterfaceName(const CAtlBaseGenerator& names, CXmlClassInfo* classElement);
// I + P + Name + Array or Map: the collection interface of an array or map class.
zqString MakeAtlCollectionInterfaceName(const CAtlBaseGenerator& names, CXmlClassInfo* classElement);
// Name + Array or Map: the collection's coclass (the class's own is its Name).
zqString MakeAtlCollectionCoclassName(const CAtlBaseGenerator& names, CXmlClassInfo* classElement);
// I + P + "MainDialog". (The library's name is CAtlBaseGenerator::MakeLibraryName.)
zqString MakeAtlMainDialogInterfaceName(const CAtlBaseGenerator& names);

// The names the type library declares at its top level, in the IDL's class
// walk: each class's interface and coclass, then its collection's, then the
// main dialog's interface and coclass and the library itself. A coclass also
// names its registry script, project\<coclass>.rgs.
std::vector<GeneratedName> CollectAtlTypeLibraryNames(const CAtlBaseGenerator& names, CXmlClassInfo* root);
// Every name the IDL declares: those of the type library, then, class by
// class, the properties and enumeration types of each interface.
std::vector<GeneratedName> CollectAtlIdlNames(const CAtlBaseGenerator& names, CXmlClassInfo* root);

// The properties of the class's interface in dispatch order. A member
// without a storage type (Date, unknown types) has no property but keeps
// the ids it would take, so the ids of the other properties do not depend
// on it; so does a nested class whose definition is missing.
std::vector<AtlProperty> CollectAtlProperties(const CAtlBaseGenerator& names, CXmlClassInfo* classElement);

// The classes that have an interface of their own, nested classes before the
// class holding them (member-map key order), the root class last. A class that
// inherits a definition, and everything nested in it, is left out.
void WalkAtlInterfaceClasses(CXmlClassInfo* root, const std::function<void(CXmlClassInfo*)>& visit);

// One enumeration type of the type library and the members that use it.
struct AtlEnumType {
    struct User {
        CXmlMemberInfo* member = nullptr;
        CXmlClassInfo* owner = nullptr;
    };
    zqString name;
    // The first user in the IDL's walk declares the type with its items.
    std::vector<User> users;
};

// The enumeration types in the order the IDL declares them.
std::vector<AtlEnumType> CollectAtlEnumTypes(const CAtlBaseGenerator& names, CXmlClassInfo* root);
// The member whose items declare member's enumeration type: the member
// itself, or the one met first by the IDL's walk; null when member is not an
// enumerated member of a generated class.
CXmlMemberInfo* FindAtlEnumDeclaringMember(const CAtlBaseGenerator& names, CXmlClassInfo* root,
                                           const CXmlMemberInfo* member);
// Whether two enumerated members would declare the same type: the same
// enumerators with the same values, in the same order.
bool HaveSameAtlEnumItems(const CXmlMemberInfo* first, const CXmlMemberInfo* second);
