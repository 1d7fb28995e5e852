/*
 * Turns one class element into its C++ configuration class by walking the same element list in
 * every section. Elements classifies each direct member and nested class once. SetClassVars and
 * SetElementVars put names into the emitter's placeholders, and each Write step appends template
 * text in which those placeholders are replaced. Every loop sets the element placeholders for the
 * current element just before writing that element's lines. GenerateHeader and GenerateSource each
 * set the class placeholders on their own emitter first and hand the finished text to
 * WriteHeaderFile or WriteSourceFile last.
 */
#include "generation/cpp/CppClassGenerator.h"

#include "generation/ClassMembers.h"
#include "generation/GenerationChecks.h"
#include "generation/GeneratedFileWriter.h"
#include "model/ClassCardinality.h"
#include "model/MemberValidation.h"
#include "model/XmlBaseElement.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <cstddef>

// ---------------------------------------------------------------------------
// Element list and placeholders

std::vector<CCppClassGenerator::Element> CCppClassGenerator::Elements() const
{
    std::vector<Element> elements;
    // The kind is tested in a fixed order, so a Long validated by a static enumeration becomes
    // EnumeratedMember even in Smart mode, and a String with an enumeration is never a
    // StringMember.
    for (const ClassEntry& entry : CollectClassEntries(*this, classElement_)) {
        Element e;
        e.element = entry.element;
        e.definition = entry.definition;
        e.member = entry.member;
        if (entry.IsNestedClass())
            e.kind = ElementKind::NestedClass;
        else if (entry.enumerated)
            e.kind = ElementKind::EnumeratedMember;
        else if (IsSmartLongMember(entry.element))
            e.kind = ElementKind::SmartLongMember;
        else if (entry.element->GetDataType() == enDataType_String)
            e.kind = ElementKind::StringMember;
        else
            e.kind = ElementKind::PlainMember;
        elements.push_back(e);
    }
    return elements;
}

void CCppClassGenerator::SetClassVars(CCodeEmitter& out) const
{
    // Without a class element the Name and everything made from it are empty.
    zqString name = classElement_ ? classElement_->GetName() : zqString();
    zqString className = MakeClassName(L"");
    // p is the parameter of the copy constructor, operator= and Copy; for a class named Server it
    // starts as server, which MakeDistinctLocalName then adjusts as it needs.
    out.Set({
        {L"K", className},
        {L"p", MakeDistinctLocalName(LowerFirstLetter(name))},
        {L"G", MakeIncludeGuard(className)},
        {L"Name", name},
    });
}

void CCppClassGenerator::SetElementVars(CCodeEmitter& out, const Element& e) const
{
    if (e.kind == ElementKind::NestedClass) {
        // The cast relies on the element of a nested-class entry being a class info.
        auto* nested = static_cast<CXmlClassInfo*>(e.element);
        zqString definitionName = e.definition->GetName();
        // The accessors and the XML child-node name of a nested class end in S, the definition's
        // cardinality suffix, so an array or map nested class is spelled apart from a single one.
        out.Set({
            {L"DN", definitionName},
            {L"S", MakeCardinalitySuffix(e.definition)},
            // The setter's parameter, in the declaration and in the body.
            {L"DNS", MakeDistinctLocalName(definitionName + MakeCardinalitySuffix(e.definition))},
            {L"dnS", MakeDistinctLocalName(LowerFirstLetter(definitionName) + MakeCardinalitySuffix(e.definition))},
            {L"DT", MakeNestedClassTypeName(nested)},
            {L"DC", MakeClassName(definitionName)},
            {L"Var", MakeNestedClassVariableName(nested)},
        });
        return;
    }
    zqString name = e.element->GetName();
    // e.member is dereferenced for d, so every non-nested element needs its member info here.
    out.Set({
        {L"N", name},
        // The setter's parameter, in the declaration and in the body.
        {L"PN", MakeDistinctLocalName(name)},
        {L"n", MakeDistinctLocalName(LowerFirstLetter(name))},
        {L"T", MakeMemberTypeName(e.element->GetDataType())},
        {L"Var", MakeMemberVariableName(e.element)},
        {L"EN", MakeEnumTypeName(e.element)},
        {L"Hex", MakeHexDisplayVariableName(e.element)},
        {L"d", FormatZq(L"%d", e.member->GetDecimalPlaces())},
    });
}

// ---------------------------------------------------------------------------
// Files, frame and class shape

void CCppClassGenerator::GenerateHeader()
{
    // The class placeholders must be set before any section, since the templates below use $K$ and
    // $Name$.
    SetClassVars(header_);
    WriteHeaderComment();
    WriteIncludeGuard();
    WriteHeaderIncludes();
    WriteForwardDeclarations();
    WriteClassHead();
    WriteConstructorDeclarations();
    WriteDestructorDeclaration();
    // The enumeration typedefs come before the accessor and member declarations, which use their
    // $EN$ type names.
    WriteEnumTypedefs();
    WriteUtilityDeclarations();
    WriteSerializationDeclarations();
    WriteAccessorDeclarations();
    WriteMemberDeclarations();
    WriteClassEnd();
    WriteIncludeGuardEnd();

    WriteHeaderFile(MakeClassName(L""), header_.Text());
}

void CCppClassGenerator::GenerateSource()
{
    // The source has its own emitter, so the class placeholders are set on it again.
    SetClassVars(source_);
    WriteSourceComment();
    WriteSourceIncludes();
    WriteConstructorBodies();
    WriteDestructorBody();
    WriteUtilityBodies();
    WriteAccessorBodies();
    WriteSerializationBodies();

    WriteSourceFile(MakeClassName(L""), source_.Text());
}

void CCppClassGenerator::WriteHeaderComment()
{
    WriteFileHead(header_, MakeClassName(L"") + L".h");
}

void CCppClassGenerator::WriteIncludeGuard()
{
    WriteIncludeGuardBegin(header_, MakeIncludeGuard(MakeClassName(L"")));
}

void CCppClassGenerator::WriteHeaderIncludes()
{
    header_.Lines(LR"(
#include <string>
#include "XmlSerializable.h"
#include "zqString.h"
)");
    // The element class's header for a single instance, the container's for
    // an array or a map.
    for (const Element& e : Elements()) {
        if (e.kind != ElementKind::NestedClass)
            continue;
        SetElementVars(header_, e);
        // $DT$ is the nested type, the container for an array or a map, so this includes that
        // type's header.
        header_.Line(LR"(#include "$DT$.h")");
    }
    header_.Lines(LR"(

using namespace std;

)");
}

void CCppClassGenerator::WriteForwardDeclarations()
{
    for (const Element& e : Elements()) {
        if (e.kind != ElementKind::NestedClass)
            continue;
        SetElementVars(header_, e);
        // Forward-declares the element class of the definition by $DC$, even when the member's
        // type is its container.
        header_.Line(L"class $DC$;");
    }
    header_.Blank();
}

void CCppClassGenerator::WriteClassHead()
{
    // Every generated class derives from CXmlSerializable and is exported from the extension DLL
    // with AFX_EXT_CLASS.
    header_.Lines(LR"(
class AFX_EXT_CLASS $K$: public CXmlSerializable
{
)");
}

void CCppClassGenerator::WriteConstructorDeclarations()
{
    header_.Lines(LR"(
public:
    $K$();
    $K$(const $K$& copy);
)");
}

void CCppClassGenerator::WriteDestructorDeclaration()
{
    header_.Lines(LR"(
    virtual ~$K$();

)");
}

void CCppClassGenerator::WriteUtilityDeclarations()
{
    // The node name is the class's Name without the prefix: the element name
    // in the documents the generated code reads and writes.
    header_.Lines(LR"(
    // utils
    //
public:
    void operator=(const $K$& copy);

    void SetDefaults();
    void Clear();
    virtual zqString GetXmlNodeName(){return _T("$Name$");}

protected:
    void Copy(const $K$& copy);

)");
}

void CCppClassGenerator::WriteClassEnd()
{
    header_.Lines(LR"(

};

)");
}

void CCppClassGenerator::WriteIncludeGuardEnd()
{
    ::WriteIncludeGuardEnd(header_, MakeIncludeGuard(MakeClassName(L"")));
}

void CCppClassGenerator::WriteSourceComment()
{
    WriteFileHead(source_, MakeClassName(L"") + L".cpp");
}

void CCppClassGenerator::WriteSourceIncludes()
{
    source_.Lines(LR"(
#include "stdafx.h"
#include "$K$.h"
)");
    // A nested class that inherits a definition uses a class generated
    // elsewhere in the tree and gets no include here.
    for (const Element& e : Elements()) {
        if (e.kind != ElementKind::NestedClass || static_cast<CXmlClassInfo*>(e.element)->GetDefinitionInheritance())
            continue;
        SetElementVars(source_, e);
        // The source includes the element class's header by $DC$, while the header included the
        // $DT$ type.
        source_.Line(LR"(#include "$DC$.h")");
    }
    source_.Blank();
}

void CCppClassGenerator::WriteConstructorBodies()
{
    // The default constructor runs SetDefaults and the copy constructor runs Copy, so initial
    // values and copying are defined only by WriteDefaultLines and WriteCopyLines.
    source_.Lines(LR"(
$K$::$K$()
{
    SetDefaults();
}

$K$::$K$(const $K$& $p$)
{
    Copy($p$);
}

)");
}

void CCppClassGenerator::WriteDestructorBody()
{
    // The destructor clears only nested objects and containers, because Clear touches nothing
    // else.
    source_.Lines(LR"(
$K$::~$K$()
{
    Clear();
}

)");
}

void CCppClassGenerator::WriteUtilityBodies()
{
    // Built once here because three loops below use the same list.
    std::vector<Element> elements = Elements();

    // Copy returns early on self-assignment, since its Clear would otherwise empty the nested
    // containers it is about to copy from.
    source_.Lines(LR"(
void $K$::operator=(const $K$& $p$)
{
    Copy($p$);
}

void $K$::Copy(const $K$& $p$)
{
    if (&$p$ == this)
        return;
    Clear();
)");
    // Each element is copied by assignment; nested objects and containers are copied by their own
    // operator=.
    for (const Element& e : elements)
        WriteCopyLines(e);
    source_.Lines(LR"(
}

void $K$::SetDefaults()
{
    Clear();
)");
    // SetDefaults clears first so that nested containers start empty, then sets each element's
    // default.
    for (const Element& e : elements)
        WriteDefaultLines(e);
    source_.Lines(LR"(
}

void $K$::Clear()
{
)");
    // Only nested objects have a Clear; plain members keep their values until SetDefaults resets
    // them.
    for (const Element& e : elements) {
        if (e.kind != ElementKind::NestedClass)
            continue;
        SetElementVars(source_, e);
        source_.Line(L"    $Var$.Clear();");
    }
    source_.Lines(LR"(
}

)");
}

void CCppClassGenerator::WriteCopyLines(const Element& e)
{
    SetElementVars(source_, e);
    // The hex flag is copied with the value, so the copy shows the number in the same base.
    if (e.kind == ElementKind::SmartLongMember)
        source_.Line(L"    $Hex$ = $p$.$Hex$;");
    source_.Line(L"    $Var$ = $p$.$Var$;");
}

void CCppClassGenerator::WriteDefaultLines(const Element& e)
{
    SetElementVars(source_, e);
    // The first switch settles every kind except PlainMember, which falls through to the second
    // switch and is chosen by data type; for example, a plain Boolean member gets $Var$ = false.
    switch (e.kind) {
    case ElementKind::NestedClass:
        source_.Line(L"    $Var$.SetDefaults();");
        return;
    case ElementKind::EnumeratedMember:
        // Zero cast to the enumeration type, the same for every enumeration whatever values its
        // items have.
        source_.Line(L"    $Var$ = ($EN$)0;");
        return;
    case ElementKind::SmartLongMember:
        // A smart long starts at 0, shown in decimal.
        source_.Lines(LR"(
    $Hex$ = false;
    $Var$ = 0;
)");
        return;
    case ElementKind::StringMember:
        source_.Line(LR"(    $Var$ = _T("");)");
        return;
    case ElementKind::PlainMember:
        break;
    }
    switch (e.element->GetDataType()) {
    case enDataType_Long:
    case enDataType_Double:
        source_.Line(L"    $Var$ = 0;");
        break;
    case enDataType_Boolean:
        source_.Line(L"    $Var$ = false;");
        break;
    default:
        // A Date (or unknown) member keeps whatever it holds.
        break;
    }
}

// ---------------------------------------------------------------------------
// Members, enumerations and accessors

void CCppClassGenerator::WriteEnumTypedefs()
{
    // Every element passes through this loop and each adds one blank line, whether or not it wrote
    // a typedef.
    for (const Element& e : Elements()) {
        if (e.kind == ElementKind::EnumeratedMember) {
            SetElementVars(header_, e);
            header_.Lines(LR"(
    // enum for member "$N$"
    //
    typedef enum $EN$ {
)");
            // Each enumerator gets its item's numeric value explicitly, formatted with %ld.
            const auto* items = e.member->GetMemberValidation()->GetStaticEnum()->GetItems();
            for (std::size_t i = 0; i < items->size(); ++i) {
                const CXmlMemberValidation_StaticEnumItem* item = (*items)[i];
                // The comma is left off only after the last item: with three items, items 0 and 1
                // end in "," and item 2 does not.
                header_.Line(L"        $Enumerator$ = $EnumValue$$Comma$",
                             {{L"Enumerator", MakeEnumeratorName(e.element, item)},
                              {L"EnumValue", FormatZq(L"%ld", item->GetItemEnumValue())},
                              {L"Comma", i + 1 < items->size() ? L"," : L""}});
            }
            // An enumeration with no items gets a blank line between its opening and closing
            // braces.
            if (items->empty())
                header_.Blank();
            header_.Line(L"    };");
        }
        header_.Blank();
    }
}

void CCppClassGenerator::WriteAccessorDeclarations()
{
    header_.Lines(LR"(
    // Get/Set methods
    //
public:

)");
    for (const Element& e : Elements()) {
        SetElementVars(header_, e);
        // Each kind declares exactly the names that AccessorNames lists for it, in the same order.
        switch (e.kind) {
        case ElementKind::NestedClass:
            header_.Lines(LR"(
    $DT$& Get$DN$$S$();
    void Set$DN$$S$($DT$& $DNS$);
)");
            break;
        case ElementKind::EnumeratedMember:
            // The enum getter returns the enumerator; Get$N$_Value returns the member's own data
            // type mapped from it.
            header_.Lines(LR"(
    $EN$ Get$N$() const;
    $T$ Get$N$_Value() const;
    void Set$N$($EN$ $PN$);
)");
            break;
        case ElementKind::StringMember:
            // A String is taken by const reference, while the other plain types are taken by
            // value.
            header_.Lines(LR"(
    $T$ Get$N$() const;
    void Set$N$(const $T$& $PN$);
)");
            break;
        case ElementKind::PlainMember:
            header_.Lines(LR"(
    $T$ Get$N$() const;
    void Set$N$($T$ $PN$);
)");
            break;
        case ElementKind::SmartLongMember:
            header_.Lines(LR"(
    $T$ Get$N$() const;
    void Set$N$($T$ $PN$);
    void __SetHexDisplay_$N$(bool hexDisplay);
    bool __GetHexDisplay_$N$() const;
)");
            break;
        }
        header_.Blank();
    }
}

std::vector<CCppClassGenerator::AccessorName> CCppClassGenerator::AccessorNames() const
{
    // The names WriteAccessorDeclarations declares.
    std::vector<AccessorName> names;
    for (const Element& e : Elements()) {
        if (e.kind == ElementKind::NestedClass) {
            // The same spelling that the nested accessors use: for a definition Port, GetPort
            // followed by whatever MakeCardinalitySuffix returns.
            const zqString name = e.definition->GetName() + MakeCardinalitySuffix(e.definition);
            const zqString variable = MakeNestedClassVariableName(static_cast<CXmlClassInfo*>(e.element));
            names.push_back({L"Get" + name, e.element, variable});
            names.push_back({L"Set" + name, e.element, variable});
            continue;
        }
        const zqString name = e.element->GetName();
        const zqString variable = MakeMemberVariableName(e.element);
        names.push_back({L"Get" + name, e.element, variable});
        if (e.kind == ElementKind::EnumeratedMember)
            names.push_back({L"Get" + name + L"_Value", e.element, variable});
        names.push_back({L"Set" + name, e.element, variable});
        if (e.kind == ElementKind::SmartLongMember) {
            names.push_back({L"__SetHexDisplay_" + name, e.element, variable});
            names.push_back({L"__GetHexDisplay_" + name, e.element, variable});
        }
    }
    return names;
}

void CCppClassGenerator::WriteMemberDeclarations()
{
    header_.Lines(LR"(
    // inner members
    //
protected:
)");
    // Members keep member-map order; each smart long adds the bool named by $Hex$ right after its
    // value.
    for (const Element& e : Elements()) {
        SetElementVars(header_, e);
        switch (e.kind) {
        case ElementKind::NestedClass:
            header_.Line(L"    $DT$ $Var$;");
            break;
        case ElementKind::EnumeratedMember:
            header_.Line(L"    $EN$ $Var$;");
            break;
        case ElementKind::StringMember:
        case ElementKind::PlainMember:
            header_.Line(L"    $T$ $Var$;");
            break;
        case ElementKind::SmartLongMember:
            header_.Lines(LR"(
    $T$ $Var$;
    bool $Hex$;
)");
            break;
        }
    }
}

void CCppClassGenerator::WriteAccessorBodies()
{
    for (const Element& e : Elements()) {
        SetElementVars(source_, e);
        switch (e.kind) {
        case ElementKind::NestedClass:
            // The nested setter takes a non-const reference and assigns through the nested type's
            // operator=.
            source_.Lines(LR"(
$DT$& $K$::Get$DN$$S$()
{
    return $Var$;
}

void $K$::Set$DN$$S$($DT$& $dnS$)
{
    $Var$ = $dnS$;
}

)");
            break;
        case ElementKind::EnumeratedMember:
            WriteEnumeratedAccessorBodies(e);
            break;
        case ElementKind::StringMember:
            source_.Lines(LR"(
$T$ $K$::Get$N$() const
{
    return $Var$;
}

void $K$::Set$N$(const $T$& $n$)
{
    $Var$ = $n$;
}

)");
            break;
        case ElementKind::PlainMember:
        // Plain and smart long members share the get and set bodies; a smart long then adds its
        // two hex-flag methods.
        case ElementKind::SmartLongMember:
            source_.Lines(LR"(
$T$ $K$::Get$N$() const
{
    return $Var$;
}

void $K$::Set$N$($T$ $n$)
{
    $Var$ = $n$;
}

)");
            if (e.kind == ElementKind::SmartLongMember) {
                source_.Lines(LR"(
void $K$::__SetHexDisplay_$N$(bool hexDisplay)
{
    $Hex$ = hexDisplay;
}

bool $K$::__GetHexDisplay_$N$() const
{
    return $Hex$;
}

)");
            }
            break;
        }
    }
}

void CCppClassGenerator::WriteEnumeratedAccessorBodies(const Element& e)
{
    // ret has a defined value even when the variable holds no item's
    // enumerator; a zqString starts empty by itself.
    switch (e.element->GetDataType()) {
    case enDataType_Long:
    case enDataType_Double:
        source_.Set(L"Init", L" = 0");
        break;
    case enDataType_Boolean:
        source_.Set(L"Init", L" = false");
        break;
    default:
        source_.Set(L"Init", L"");
        break;
    }
    // Both the return type and the parameter are qualified with $K$:: because the enumeration is
    // declared inside the class.
    source_.Lines(LR"(
$K$::$EN$ $K$::Get$N$() const
{
    return $Var$;
}

void $K$::Set$N$($K$::$EN$ $n$)
{
    $Var$ = $n$;
}

$T$ $K$::Get$N$_Value() const
{
    $T$ ret$Init$;

    switch($Var$) {
)");
    // The case labels name the enumerators exactly as the typedef declares
    // them. A String value becomes the inside of a literal; any other value
    // is an expression of the generated code and goes in as written.
    bool isString = e.element->GetDataType() == enDataType_String;
    // One case per item; a variable that holds no listed enumerator skips every case and returns
    // ret's starting value.
    for (const CXmlMemberValidation_StaticEnumItem* item : *e.member->GetMemberValidation()->GetStaticEnum()->GetItems()) {
        zqString value = item->GetItemValue();
        // For example, a Long item whose value text is 5 gives ret = 5;, while a String item's
        // text goes through EscapeCString into _T("...").
        source_.Lines(isString ? LR"(
        case $Enumerator$:
            ret = _T("$Value$");
            break;

)"
                               : LR"(
        case $Enumerator$:
            ret = $Value$;
            break;

)",
                      {{L"Enumerator", MakeEnumeratorName(e.element, item)},
                       {L"Value", isString ? EscapeCString(value) : value}});
    }
    source_.Lines(LR"(
    }
    return ret;
}

)");
}

// ---------------------------------------------------------------------------
// XML persistence

void CCppClassGenerator::WriteSerializationDeclarations()
{
    WriteSerializationDeclarationLines(header_);
}

void CCppClassGenerator::WriteSerializationBodies()
{
    std::vector<Element> elements = Elements();

    // Reading starts from SetDefaults, so any element missing from the XML keeps its default, and
    // the generated method returns true whatever it found.
    source_.Lines(LR"(
bool $K$::BuildFromXml(IXMLDOMNode* node)
{
    zqString tmp;

    SetDefaults();

)");
    for (const Element& e : elements)
        WriteReadingLines(e);
    source_.Lines(LR"(

    return true;
}

bool $K$::AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement)
{
    IXMLDOMElement* newElement;
    HRESULT hr;
    zqString tmp;

)");
    // The element creation lines come before the member lines, which write into newElement, and
    // the appending lines come after them.
    WriteElementCreationLines(source_);
    for (const Element& e : elements)
        WriteWritingLines(e);
    source_.Blank();
    WriteElementAppendingLines(source_);
}

void CCppClassGenerator::WriteReadingLines(const Element& e)
{
    SetElementVars(source_, e);
    if (e.kind == ElementKind::NestedClass) {
        // A definition that ReadsFromOwnerElement is read from this class's own node; any other is
        // read from a child node named by its definition Name plus its cardinality suffix.
        if (ReadsFromOwnerElement(e.definition))
            source_.Line(L"    $Var$.BuildFromXml(node);");
        else
            source_.Line(LR"(    ExtractMemberNode(node, _T("$DN$$S$"), $Var$);)");
        return;
    }

    // A smart long's text decides both its value and its hex-display flag;
    // a text that reads as no long leaves both at their defaults.
    const wchar_t* hexBlock = LR"(
    if ($Extract$(node, _T("$N$"), tmp) && ParseValue(tmp, $Var$))
        $Hex$ = tmp.IsHexadecimalNumber();
)";
    const int mode = e.member->GetPersistanceMode();
    // The enumerator names are made by the same MakeEnumeratorName as the typedef, in item order,
    // so the generated reading code names them exactly as declared.
    if (e.kind == ElementKind::EnumeratedMember) {
        std::vector<zqString> enumerators;
        for (const CXmlMemberValidation_StaticEnumItem* item : *e.member->GetMemberValidation()->GetStaticEnum()->GetItems())
            enumerators.push_back(MakeEnumeratorName(e.element, item));
        WriteEnumeratedReadingLines(source_, mode, enumerators);
    } else if (e.kind == ElementKind::SmartLongMember && mode == enPersistanceMode_ChildNode) {
        source_.Lines(hexBlock, {{L"Extract", L"ExtractMemberNode"}});
    } else if (e.kind == ElementKind::SmartLongMember && mode == enPersistanceMode_Attribute) {
        source_.Lines(hexBlock, {{L"Extract", L"ExtractAttributeNode"}});
    } else {
        // Every other member is read by the shared single-line reader, and so is a smart long
        // whose mode is neither child node nor attribute.
        WriteMemberReadingLine(source_, mode);
    }
}

void CCppClassGenerator::WriteWritingLines(const Element& e)
{
    SetElementVars(source_, e);
    if (e.kind == ElementKind::NestedClass) {
        // The nested object (or its container) makes its own element under ours.
        source_.Line(L"    $Var$.AppendToDOMDocument(xmlDoc, newElement);");
        return;
    }

    // With the flag set, 255 is written as 0xFF and without it as 255; reading sets the flag back
    // from IsHexadecimalNumber, so the number keeps its form across a save and a load.
    const wchar_t* hexBlock = LR"(
    if ($Hex$)
        tmp.Format(_T("0x%X"), $Var$);
    else
        tmp.Format(_T("%d"), $Var$);
)";
    const int mode = e.member->GetPersistanceMode();
    if (e.kind == ElementKind::SmartLongMember && mode == enPersistanceMode_ChildNode) {
        source_.Lines(hexBlock);
        source_.Line(LR"(    AppendMemberNode(_T("$N$"), tmp, newElement, xmlDoc);)");
    } else if (e.kind == ElementKind::SmartLongMember && mode == enPersistanceMode_Attribute) {
        source_.Lines(hexBlock);
        source_.Line(LR"(    AppendAttributeNode(_T("$N$"), tmp, newElement, xmlDoc);)");
    } else {
        // Every other member is written by the shared single-line writer under its variable name,
        // and so is a smart long in any other mode.
        WriteMemberWritingLine(source_, *this, classElement_, e.member, MakeMemberVariableName(e.element));
    }
}
