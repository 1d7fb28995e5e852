/*
 * Builds the type library's IDL source by filling three emitters (enumeration typedefs, interface
 * declarations and coclasses) while walking the interface classes, then joins them around a fixed
 * import header and library block. GenerateIdlFile empties those emitters and the set of declared
 * enumeration names first, so each run starts from nothing. Forward declarations go into the
 * interface emitter before any full interface, and the main dialog's interface goes in last, after
 * the root class's. Each class adds its enumeration types, its dual interface and coclass and, for
 * arrays and maps, a collection interface and coclass. The check methods walk the same classes to
 * report clashing property or generated names and shared enumeration types whose items differ.
 */
#include "generation/atl/AtlGenerationManager.h"

#include "generation/GeneratedNames.h"
#include "generation/GenerationChecks.h"
#include "generation/LiteralText.h"
#include "generation/atl/IdlKeywords.h"
#include "model/ClassCardinality.h"
#include "model/MemberValidation.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

#include <map>

namespace {

// The comment, attributes and opening lines of a dual interface, at out's
// indentation.
void WriteInterfaceHead(CCodeEmitter& out, const zqString& name, const zqString& guid)
{
    // $I$ names the interface and $Guid$ its uuid; the text stops after the opening brace, so the
    // caller writes the members and must then call WriteInterfaceEnd to close the body.
    out.Lines(LR"(
// declare interface $I$
//
[
    object,
    uuid($Guid$),
    dual,
    helpstring("$I$ Interface"),
    pointer_default(unique)
]
interface $I$ : IDispatch
{
)",
              {{L"I", name}, {L"Guid", guid}});
}

// Closes the body WriteInterfaceHead opened.
void WriteInterfaceEnd(CCodeEmitter& out)
{
    out.Line(L"};");
    // The blank line keeps the next interface apart from this one.
    out.Blank();
}

// A coclass inside the library block, with its one default interface.
void WriteCoclass(CCodeEmitter& out, const zqString& name, const zqString& guid, const zqString& help,
                  const zqString& interfaceName)
{
    // Indents the coclass one level while this call runs, so it sits inside the library braces
    // that GenerateIdlFile writes around the coclass text.
    CCodeEmitter::Indented in(out);
    out.Lines(LR"(
// declare coclass $C$
//
[
    uuid($Guid$),
    helpstring("$Help$")
]
coclass $C$
{
    [default] interface $I$;
};

)",
              {{L"C", name}, {L"Guid", guid}, {L"Help", help}, {L"I", interfaceName}});
}

} // namespace

// project\ProjectConfigAtl.idl: the enumeration types, the forward
// declarations, the interfaces of every class, collection and the main
// dialog, then the library with their coclasses. Nested classes come before
// the class that holds them, so the root class is the last of each part.
void CAtlGenerationManager::GenerateIdlFile(CXmlClassInfo* rootClass)
{
    // Each emitter is emptied before appending, so a second run does not repeat the declarations
    // of the first.
    IdlInterfaceDeclarations.TakeText();
    IdlCoclassDeclarations.TakeText();
    IdlEnumDeclarations.TakeText();
    // Clearing the set lets this run declare every enumeration type again; left over from an
    // earlier run, its names would make AppendIdlEnumTypes skip them and leave the types
    // undeclared.
    IdlEnumTypeNames.clear();

    // The forward declarations are written into the interface emitter ahead of all the full
    // interfaces, so an interface name is known before any interface that names it.
    AppendIdlForwardDeclarations(rootClass);
    AppendIdlClassDeclarations(rootClass);
    // Appended after the classes, so the main dialog interface, whose Display takes the root
    // interface, comes after the root class's interface.
    AppendIdlMainDialogDeclarations();

    CCodeEmitter out;
    out.Lines(LR"(
// ProjectConfigAtl.idl : IDL source for ProjectConfigAtl.dll
//

// This file will be processed by the MIDL tool to
// produce the type library (ProjectConfigAtl.tlb) and marshalling code.

import "oaidl.idl";
import "ocidl.idl";

)");
    // The enumeration typedefs come before the interfaces because the properties of those
    // interfaces use the types.
    out.Raw(IdlEnumDeclarations.Text());
    out.Blank();
    out.Raw(IdlInterfaceDeclarations.Text());
    // Only the opening of the library is written here; the coclasses follow and the closing brace
    // comes after them.
    out.Lines(LR"(

[
    uuid($Guid$),
    version(1.0),
    helpstring("$Name$")
]
library $Lib$
{
    importlib("stdole32.tlb");
    importlib("stdole2.tlb");
)",
              {{L"Guid", EnsureTypeLibraryGuid()},
               // A free text: quotes and backslashes would end the string.
               {L"Name", EscapeCStringLiteral(atlSettings_->GetTypeLibraryName())},
               {L"Lib", MakeLibraryName()}});
    // Every coclass, including the collections' and the main dialog's, ends up inside the library
    // block.
    out.Raw(IdlCoclassDeclarations.Text());
    out.Line(L"};");
    out.Blank();
    WriteGeneratedFile(MakeProjectFolder() + L"project\\ProjectConfigAtl.idl", out.Text(), false);
}

void CAtlGenerationManager::AppendIdlForwardDeclarations(CXmlClassInfo* classElement)
{
    // Each class gets its interface forward-declared; any class that is not a single instance also
    // gets its collection interface forward-declared.
    WalkAtlInterfaceClasses(classElement, [this](CXmlClassInfo* c) {
        IdlInterfaceDeclarations.Line(L"interface $I$;", {{L"I", MakeAtlInterfaceName(*this, c)}});
        if (c->GetCardinality()->GetCardinality() != enCardinality_SingleInstance)
            IdlInterfaceDeclarations.Line(L"interface $I$;", {{L"I", MakeAtlCollectionInterfaceName(*this, c)}});
    });
}

void CAtlGenerationManager::AppendIdlClassDeclarations(CXmlClassInfo* classElement)
{
    WalkAtlInterfaceClasses(classElement, [this](CXmlClassInfo* c) {
        // The properties are collected once and shared by the enumeration types and the interface,
        // so both use the same types, names and dispatch ids.
        const std::vector<AtlProperty> properties = CollectAtlProperties(*this, c);
        AppendIdlEnumTypes(c, properties);
        AppendIdlClassInterface(c, properties);
        AppendIdlClassCoclass(c);
        const int cardinality = c->GetCardinality()->GetCardinality();
        // Only arrays and maps get a collection interface and coclass.
        if (cardinality == enCardinality_Array || cardinality == enCardinality_Map)
            AppendIdlCollection(c);
    });
}

// ---------------------------------------------------------------------------
// One class

void CAtlGenerationManager::AppendIdlEnumTypes(CXmlClassInfo*, const std::vector<AtlProperty>& properties)
{
    // The types are global in the type library: the first member of a Name
    // declares it for all (ReportSharedEnumTypes warns when the items differ).
    CCodeEmitter& out = IdlEnumDeclarations;
    for (const AtlProperty& property : properties) {
        // insert returns false in its second field when the type name is already in the set, so a
        // type used by several members is declared once, from the first member met in walk order;
        // non-enumerated properties are skipped.
        if (property.kind != AtlProperty::Kind::Enumerated || !IdlEnumTypeNames.insert(property.type).second)
            continue;
        // An enumerated property's element is read as a member here, whose static enumeration
        // supplies the enumerators.
        auto* member = dynamic_cast<CXmlMemberInfo*>(property.element);
        // $E$ stays set on the emitter, so the closing line after the enumerators names the same
        // type.
        out.Set(L"E", property.type);
        out.Lines(LR"(
    // enum for member "$M$"
    //
    typedef enum $E$ {
)",
                  {{L"M", member->GetName()}});
        // Null items are left out here so that the comma logic below counts only the enumerators
        // actually written.
        std::vector<const CXmlMemberValidation_StaticEnumItem*> items;
        for (const CXmlMemberValidation_StaticEnumItem* item : *member->GetMemberValidation()->GetStaticEnum()->GetItems()) {
            if (item)
                items.push_back(item);
        }
        // A type with no items is still declared, with a blank line between its braces.
        if (items.empty())
            out.Blank();
        for (size_t i = 0; i < items.size(); ++i) {
            // Each enumerator gets a comma except the last: with three items, i = 0 and i = 1 get
            // one and i = 2 does not, as i + 1 < 3 fails.
            out.Line(L"        $Enumerator$ = $Value$$Comma$",
                     {{L"Enumerator", MakeEnumeratorName(member, items[i])},
                      {L"Value", FormatZq(L"%ld", items[i]->GetItemEnumValue())},
                      {L"Comma", i + 1 < items.size() ? L"," : L""}});
        }
        out.Line(L"    } $E$;");
    }
}

void CAtlGenerationManager::AppendIdlClassInterface(CXmlClassInfo* classElement,
                                                    const std::vector<AtlProperty>& properties)
{
    CCodeEmitter& out = IdlInterfaceDeclarations;
    // Unlike the main dialog's, a class interface is indented one level for as long as this method
    // runs.
    CCodeEmitter::Indented in(out);
    const zqString name = MakeAtlInterfaceName(*this, classElement);
    WriteInterfaceHead(out, name, EnsureInterfaceGuid(classElement));
    // The fixed methods take dispatch ids 1 to 5; Copy takes this same interface as its source.
    out.Lines(LR"(
    [id(1), helpstring("method Save")] HRESULT Save([in] BSTR fileName, [out, retval] VARIANT_BOOL* retval);
    [id(2), helpstring("method Load")] HRESULT Load([in] BSTR fileName, [out, retval] VARIANT_BOOL* retval);
    [id(3), helpstring("method CleanUp")] HRESULT CleanUp();
    [id(4), helpstring("method RestoreDefaults")] HRESULT RestoreDefaults();
    [id(5), helpstring("method Copy")] HRESULT Copy([in] $I$* source);
)",
              {{L"I", name}});
    for (const AtlProperty& property : properties) {
        // P, N and T are set on the emitter so that the shared templates below pick them up
        // without their own maps.
        out.Set(L"P", property.name);
        out.Set(L"N", FormatZq(L"%d", property.dispId));
        out.Set(L"T", property.type);
        switch (property.kind) {
        // An enumerated member gets an extra read-only P_Value property with its own dispatch id
        // and value type, then falls through to get the same get and put pair as a plain property.
        case AtlProperty::Kind::Enumerated:
            out.Lines(LR"(
    [propget, id($V$), helpstring("property $P$_Value")]
        HRESULT $P$_Value ([out, retval] $VT$ *pVal);

)",
                      {{L"V", FormatZq(L"%d", property.valueDispId)}, {L"VT", property.valueType}});
            [[fallthrough]];
        case AtlProperty::Kind::Plain:
            out.Lines(LR"(
    [propget, id($N$), helpstring("property $P$")]
        HRESULT $P$ ([out, retval] $T$ *pVal);

    [propput, id($N$), helpstring("property $P$")]
        HRESULT $P$ ([in] $T$ newVal);

)");
            break;
        // A nested class is passed as an interface pointer: the getter hands it back through a
        // pointer to a pointer.
        case AtlProperty::Kind::NestedClass:
            out.Lines(LR"(
    [propget, id($N$), helpstring("property $P$")]
        HRESULT $P$ ([out, retval] $T$ **pVal);

    [propput, id($N$), helpstring("property $P$")]
        HRESULT $P$ ([in] $T$* newVal);

)");
            break;
        }
    }
    WriteInterfaceEnd(out);
}

void CAtlGenerationManager::AppendIdlClassCoclass(CXmlClassInfo* classElement)
{
    // The coclass carries the bare Name, so its id is CLSID_<Name>.
    const zqString name = classElement->GetName();
    // The help string is the Name followed by " Class", and the default interface is the class's
    // interface.
    WriteCoclass(IdlCoclassDeclarations, name, EnsureClassGuid(classElement), name + L" Class",
                 MakeAtlInterfaceName(*this, classElement));
}

void CAtlGenerationManager::AppendIdlCollection(CXmlClassInfo* classElement)
{
    CCodeEmitter& out = IdlInterfaceDeclarations;
    CCodeEmitter::Indented in(out);
    const zqString name = MakeAtlCollectionInterfaceName(*this, classElement);
    WriteInterfaceHead(out, name, EnsureCollectionInterfaceGuid(classElement));
    out.Set(L"I", MakeAtlInterfaceName(*this, classElement));
    out.Set(L"IC", name);
    // An array is reached by index; otherwise the collection is a map, keyed by BSTR and walked
    // with MoveFirst, MoveNext and GetPair. In both, Copy takes the collection interface ($IC$),
    // while the item methods take the element interface ($I$).
    if (classElement->GetCardinality()->GetCardinality() == enCardinality_Array) {
        out.Lines(LR"(
    [id(1), helpstring("method CleanUp")] HRESULT CleanUp();
    [id(2), helpstring("method RestoreDefaults")] HRESULT RestoreDefaults();
    [id(3), helpstring("method GetSize")] HRESULT GetSize([out, retval] long* retval);
    [id(4), helpstring("method GetItem")] HRESULT GetItem([in] long index, [out, retval] $I$** retval);
    [id(5), helpstring("method Insert")] HRESULT Insert([in] long index, [in] $I$* item);
    [id(6), helpstring("method Delete")] HRESULT Delete([in] long index);
    [id(7), helpstring("method Append")] HRESULT Append([in] $I$* item);
    [id(8), helpstring("method Save")] HRESULT Save([in] BSTR fileName, [out, retval] VARIANT_BOOL* retval);
    [id(9), helpstring("method Load")] HRESULT Load([in] BSTR fileName, [out, retval] VARIANT_BOOL* retval);
    [id(10), helpstring("method Copy")] HRESULT Copy([in] $IC$* source);
)");
    } else {
        out.Lines(LR"(
    [id(1), helpstring("method CleanUp")] HRESULT CleanUp();
    [id(2), helpstring("method RestoreDefaults")] HRESULT RestoreDefaults();
    [id(3), helpstring("method MoveFirst")] HRESULT MoveFirst([out, retval] VARIANT_BOOL* retval);
    [id(4), helpstring("method MoveNext")] HRESULT MoveNext([out, retval] VARIANT_BOOL* retval);
    [id(5), helpstring("method GetPair")] HRESULT GetPair([out] BSTR* key, [out] $I$** item, [out, retval] VARIANT_BOOL* retval);
    [id(6), helpstring("method GetSize")] HRESULT GetSize([out, retval] long* retval);
    [id(7), helpstring("method FindItem")] HRESULT FindItem([in] BSTR key, [out, retval] $I$** retval);
    [id(8), helpstring("method Insert")] HRESULT Insert([in] $I$* item);
    [id(9), helpstring("method Delete")] HRESULT Delete([in] BSTR key);
    [id(10), helpstring("method Save")] HRESULT Save([in] BSTR fileName, [out, retval] VARIANT_BOOL* retval);
    [id(11), helpstring("method Load")] HRESULT Load([in] BSTR fileName, [out, retval] VARIANT_BOOL* retval);
    [id(12), helpstring("method Copy")] HRESULT Copy([in] $IC$* source);
    [id(13), helpstring("method ReplaceKey")] HRESULT ReplaceKey([in] BSTR currentKey, [in] BSTR newKey);
)");
    }
    WriteInterfaceEnd(out);

    // The collection's coclass has the collection interface as its default.
    const zqString coclass = MakeAtlCollectionCoclassName(*this, classElement);
    WriteCoclass(IdlCoclassDeclarations, coclass, EnsureCollectionClassGuid(classElement), coclass + L" Class", name);
}

// ---------------------------------------------------------------------------
// The main dialog

void CAtlGenerationManager::AppendIdlMainDialogDeclarations()
{
    // Declared in every run, with or without the user interface; its
    // interface, unlike the classes', at the left margin.
    const zqString name = MakeAtlMainDialogInterfaceName(*this);
    CCodeEmitter& out = IdlInterfaceDeclarations;
    WriteInterfaceHead(out, name, EnsureMainDialogInterfaceGuid());
    // Display takes the root class's interface, named from rootClass_ and not from any argument.
    out.Line(LR"(    [id(1), helpstring("method Display")] HRESULT Display([in] $Root$* data, [out, retval] VARIANT_BOOL* retval);)",
             {{L"Root", MakeAtlInterfaceName(*this, rootClass_)}});
    WriteInterfaceEnd(out);
    WriteCoclass(IdlCoclassDeclarations, MainDialogCoclassName, EnsureMainDialogClassGuid(), L"Main Dialog MainDialog Class",
                 name);
}

// ---------------------------------------------------------------------------
// Settings check

bool CAtlGenerationManager::CheckPropertyNames()
{
    // With no project there is nothing to check, which counts as passing.
    if (!project_)
        return true;
    bool ok = true;
    WalkAtlInterfaceClasses(project_->GetRootClass(), [&](CXmlClassInfo* classElement) {
        // The map is made anew for each class, so equal property names in different classes do not
        // clash.
        std::map<zqString, CXmlBaseElement*> owners;
        // The first element to claim a name keeps it; each later one is reported against it and
        // clears ok, and the walk goes on so every clash is reported in one pass.
        auto claim = [&](const zqString& name, CXmlBaseElement* element) {
            auto [it, added] = owners.emplace(name, element);
            if (added)
                return;
            ReportError(FormatZq(L"Class %s: members %s and %s would both give the interface the property %s.",
                                 classElement->GetName(), it->second->GetName(), element->GetName(), name));
            ok = false;
        };
        for (const AtlProperty& property : CollectAtlProperties(*this, classElement)) {
            // An enumerated property claims both P_Value and P, so a property named like an
            // enumerated one plus "_Value" clashes with that enumerated property's extra getter.
            if (property.kind == AtlProperty::Kind::Enumerated)
                claim(property.name + L"_Value", property.element);
            claim(property.name, property.element);
        }
    });
    return ok;
}

bool CAtlGenerationManager::CheckGeneratedNames()
{
    if (!project_)
        return true;
    CXmlClassInfo* root = project_->GetRootClass();
    const bool gui = atlSettings_->GetGenerateGui();
    auto report = [this](const zqString& line) { ReportError(line); };
    std::vector<GeneratedName> classes = CollectGeneratedClassNames(*this, root, {gui, gui});
    // The main dialog's COM wrapper class exists only when the user interface is generated, so
    // only then can its name clash.
    if (gui)
        classes.push_back({MakeMainDialogWrapperClassName(), L"the main dialog's COM wrapper", nullptr});
    // The clash check runs before the registry names are added below, so those names only take
    // part in the device file name check.
    bool ok = CheckGeneratedClassNameClashes(classes, report);
    // The registry scripts take the class's Name (and its collection's) alone.
    WalkGeneratedClasses(root, {}, [&](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>&) {
        classes.push_back({c->GetName(), DescribeClassOrigin(c, L"the registry script"), c});
        // A class whose cardinality suffix is not empty also gives its collection's registry
        // script the Name plus that suffix.
        if (const zqString suffix = MakeCardinalitySuffix(c); !suffix.IsEmpty())
            classes.push_back({c->GetName() + suffix, DescribeClassOrigin(c, L"the registry script"), c});
    });
    // Each check runs even after an earlier one failed, so one run reports every problem.
    if (!CheckDeviceFileNames(classes, report))
        ok = false;
    if (!CheckIconFileNames(project_, false, report))
        ok = false;
    if (!CheckGeneratedNameClashes(CollectAtlTypeLibraryNames(*this, root), L": the type library would declare it twice.",
                                   report))
        ok = false;
    if (!CheckGeneratedNameKeywords(CollectAtlIdlNames(*this, root), IsIdlKeyword, L"the IDL", report))
        ok = false;
    return ok;
}

void CAtlGenerationManager::ReportSharedEnumTypes()
{
    if (!project_)
        return;
    // Each type's later users are compared with its first, whose items the type library declares;
    // a difference is only a warning and does not stop generation.
    for (const AtlEnumType& type : CollectAtlEnumTypes(*this, project_->GetRootClass())) {
        const AtlEnumType::User& first = type.users.front();
        for (size_t i = 1; i < type.users.size(); ++i) {
            const AtlEnumType::User& user = type.users[i];
            if (HaveSameAtlEnumItems(first.member, user.member))
                continue;
            ReportWarning(FormatZq(L"Member %s of class %s gets the enumeration type %s of member %s of class %s, "
                                   L"whose items differ: the type library declares the items of %s only.",
                                   user.member->GetName(), user.owner->GetName(), type.name, first.member->GetName(),
                                   first.owner->GetName(), first.owner->GetName()));
        }
    }
}
