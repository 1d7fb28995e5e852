/*
 * Generates the header and source of a class's ATL coclass: a COM object built on
 * CComObjectRootEx, CComCoClass, IDispatchImpl and CXmlSerializable, with a member variable and
 * property methods per class entry. Generate writes the header, then the source. Each runs its
 * steps in a fixed order on its own emitter, after SetClassVars fills in the class-wide
 * placeholders. Per-entry steps walk CollectClassEntries and call SetEntryVars before each
 * template, so $Var$, $PT$ and the other entry placeholders refer to the entry being written.
 * Nested objects are CComObject pointers created in the constructor, and the generated code tests
 * each one for NULL before using it.
 */
#include "generation/atl/AtlClassGenerator.h"

#include "generation/GenerationChecks.h"
#include "generation/atl/AtlComInterface.h"
#include "model/MemberValidation.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

namespace {

// The parameter of Copy, which no local variable of it may shadow.
const std::vector<const wchar_t*> CopyParameterNames = {L"source"};

// The class's static node name is a member variable too: an element named
// XmlNodeName keeps its variable apart from it.
zqString DistinctFromNodeName(const zqString& variable)
{
    // For example, a computed variable xmlNodeName_ becomes xmlNodeNameValue_; any other name
    // passes through unchanged.
    return variable == L"xmlNodeName_" ? zqString(L"xmlNodeNameValue_") : variable;
}

} // namespace

// ---------------------------------------------------------------------------
// Placeholders

const CXmlMemberValidation_StaticEnum::ItemList& CAtlClassGenerator::DeclaredEnumItems(const ClassEntry& e) const
{
    // The type library declares an enumeration type once, with the items of
    // the first member of that Name; a member whose own items differ (the run
    // warns of it) can only name those.
    const CXmlMemberInfo* declaring = FindAtlEnumDeclaringMember(*this, rootClass_, e.member);
    // When no declaring member is found, the entry's own items are used.
    return *(declaring ? declaring : e.member)->GetMemberValidation()->GetStaticEnum()->GetItems();
}

void CAtlClassGenerator::SetClassVars(CCodeEmitter& out) const
{
    // Without a class set, Name and NameUpper are empty strings.
    const zqString name = classElement_ ? classElement_->GetName() : zqString();
    const zqString className = MakeClassName(L"");
    out.Set({
        {L"K", className},
        {L"I", L"I" + className},
        {L"Name", name},
        {L"NameUpper", UpperCase(name)},
        {L"PU", UpperCase(GetClassPrefix())},
        {L"G", MakeIncludeGuard(className)},
    });
}

void CAtlClassGenerator::SetEntryVars(CCodeEmitter& out, const ClassEntry& e) const
{
    // A nested entry takes its names from its definition plus the cardinality suffix: definition
    // Point with a suffix X gives DS PointX, the name of the property and of the XML child
    // element. The locals p and c start from pointX.
    if (e.IsNestedClass()) {
        auto* nested = static_cast<CXmlClassInfo*>(e.element);
        const zqString definitionName = e.definition->GetName();
        const zqString suffix = MakeCardinalitySuffix(e.definition);
        const zqString lowered = LowerFirstLetter(definitionName) + suffix;
        const zqString coclass = MakeNestedClassTypeName(nested);
        out.Set({
            {L"DN", definitionName},
            {L"S", suffix},
            {L"DS", definitionName + suffix},
            {L"DC", coclass},
            // The element coclass's header, also for an array or a map.
            {L"DE", MakeClassName(definitionName)},
            {L"Var", DistinctFromNodeName(MakeNestedClassVariableName(nested))},
            {L"PT", L"I" + coclass + L"*"},
            // The parameter of the property methods and the local of Copy.
            {L"p", MakeDistinctLocalName(lowered)},
            {L"c", MakeDistinctLocalName(lowered, CopyParameterNames)},
        });
        return;
    }
    // PT is the enumeration type for an enumerated member and the COM type otherwise. This lets
    // the property methods and Copy pass an enumeration directly.
    const zqString name = e.element->GetName();
    const int dataType = e.element->GetDataType();
    const zqString comType = MakeComTypeName(dataType);
    const zqString enumType = MakeEnumTypeName(e.element);
    out.Set({
        {L"N", name},
        {L"c", MakeDistinctLocalName(LowerFirstLetter(name), CopyParameterNames)},
        {L"Var", DistinctFromNodeName(MakeMemberVariableName(e.element))},
        {L"MT", MakeMemberTypeName(dataType)},
        {L"CT", comType},
        {L"EN", enumType},
        {L"PT", e.enumerated ? enumType : comType},
        {L"d", FormatZq(L"%d", e.member->GetDecimalPlaces())},
    });
}

// ---------------------------------------------------------------------------
// Files

void CAtlClassGenerator::Generate()
{
    // Each half sets the class placeholders on its own emitter, so the source does not rely on
    // anything the header step left set.
    GenerateHeader();
    GenerateSource();
}

void CAtlClassGenerator::GenerateHeader()
{
    SetClassVars(header_);
    WriteHeaderComment();
    WriteIncludeGuard();
    WriteIncludes();
    WriteForwardDeclarations();
    WriteClassHead();
    WriteConstructorDeclaration();
    WriteDestructorDeclaration();
    WriteUtilityDeclarations();
    WriteSerializationDeclarations();
    WritePropertyDeclarations();
    WriteMemberDeclarations();
    WriteClassEnd();
    WriteIncludeGuardEnd();

    // The header is named after the coclass; the source file below takes the same name.
    WriteHeaderFile(MakeClassName(L""), header_.Text());
}

void CAtlClassGenerator::GenerateSource()
{
    SetClassVars(source_);
    WriteSourceComment();
    WriteSourceIncludes();
    WriteConstructorDefinition();
    WriteDestructorDefinition();
    WriteInterfaceDefinitions();
    WritePropertyDefinitions();
    WriteSerializationDefinitions();

    WriteSourceFile(MakeClassName(L""), source_.Text());
}

// ---------------------------------------------------------------------------
// Header

void CAtlClassGenerator::WriteHeaderComment()
{
    WriteFileHead(header_, MakeClassName(L"") + L".h");
}

void CAtlClassGenerator::WriteIncludeGuard()
{
    WriteIncludeGuardBegin(header_, MakeIncludeGuard(MakeClassName(L"")));
}

void CAtlClassGenerator::WriteIncludes()
{
    header_.Lines(LR"(
#include "XmlSerializable.h"
#include "ProjectConfigAtl.h"
#include "resource.h"
#include "zqString.h"
)");
    // The coclass a nested object is made of: the class's own, or its
    // array's or map's.
    for (const ClassEntry& e : CollectClassEntries(*this, classElement_)) {
        // Only nested entries need a header here; plain members use types from the fixed includes
        // above.
        if (!e.IsNestedClass())
            continue;
        SetEntryVars(header_, e);
        header_.Line(LR"(#include "$DC$.h")");
    }
    header_.Blank();
}

void CAtlClassGenerator::WriteForwardDeclarations()
{
}

void CAtlClassGenerator::WriteClassHead()
{
    // The COM map lists only the class interface and IDispatch, so QueryInterface for any other
    // interface fails.
    header_.Lines(LR"(
/////////////////////////////////////////////////////////////////////////////
// $K$
class ATL_NO_VTABLE $K$:
public CComObjectRootEx<CComSingleThreadModel>,
public CComCoClass<$K$, &CLSID_$Name$>,
public IDispatchImpl<$I$, &IID_$I$, &LIBID_$PU$Lib>,
public CXmlSerializable
{

public:
    DECLARE_REGISTRY_RESOURCEID(IDR_$NameUpper$)
    DECLARE_NOT_AGGREGATABLE($K$)

    DECLARE_PROTECT_FINAL_CONSTRUCT()

    BEGIN_COM_MAP($K$)
        COM_INTERFACE_ENTRY($I$)
        COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

)");
}

void CAtlClassGenerator::WriteConstructorDeclaration()
{
    header_.Lines(LR"(
public:
    $K$();
)");
}

void CAtlClassGenerator::WriteDestructorDeclaration()
{
    header_.Lines(LR"(
    virtual ~$K$();

)");
}

void CAtlClassGenerator::WriteUtilityDeclarations()
{
    // GetXmlNodeName returns the static xmlNodeName_, which the source defines from $Name$.
    header_.Lines(LR"(
    // utils
    //
public:
    void SetDefaults();
    void Clear();
    virtual zqString GetXmlNodeName(){return xmlNodeName_;}
    static zqString xmlNodeName_;

)");
}

void CAtlClassGenerator::WriteSerializationDeclarations()
{
    WriteSerializationDeclarationLines(header_);
    header_.Lines(LR"(
    // $I$
    //
    public:
    STDMETHOD(CleanUp)();
    STDMETHOD(RestoreDefaults)();
    STDMETHOD(Save)(/*[in]*/ BSTR fileName, /*[out, retval]*/ VARIANT_BOOL* retval);
    STDMETHOD(Load)(/*[in]*/ BSTR fileName, /*[out, retval]*/ VARIANT_BOOL* retval);
    STDMETHOD(Copy)(/*[in]*/ $I$* source);

)");
}

void CAtlClassGenerator::WritePropertyDeclarations()
{
    // The interface's properties as the IDL declares them, in dispatch order.
    for (const AtlProperty& property : CollectAtlProperties(*this, classElement_)) {
        // A nested property passes an interface pointer, so its type gets a star. Other types pass
        // by value.
        const bool nested = property.kind == AtlProperty::Kind::NestedClass;
        header_.Set({
            {L"Prop", property.name},
            {L"PT", nested ? property.type + L"*" : property.type},
            {L"VT", property.valueType},
        });
        // An enumerated property also gets get_$Prop$_Value, which returns the item value of type
        // VT behind the current enumerator.
        if (property.kind == AtlProperty::Kind::Enumerated)
            header_.Line(L"    STDMETHOD(get_$Prop$_Value)(/*[out, retval]*/ $VT$* pVal);");
        header_.Lines(LR"(
    STDMETHOD(get_$Prop$)(/*[out, retval]*/ $PT$* pVal);
    STDMETHOD(put_$Prop$)(/*[in]*/ $PT$ newVal);

)");
    }
}

void CAtlClassGenerator::WriteMemberDeclarations()
{
    header_.Lines(LR"(
    // inner members
    //
protected:
)");
    // A nested object is held as a CComObject pointer, an enumerated member as its enumeration
    // type, and any other member as its member type.
    for (const ClassEntry& e : CollectClassEntries(*this, classElement_)) {
        SetEntryVars(header_, e);
        if (e.IsNestedClass())
            header_.Line(L"    CComObject<$DC$>* $Var$;");
        else if (e.enumerated)
            header_.Line(L"    $EN$ $Var$;");
        else
            header_.Line(L"    $MT$ $Var$;");
    }
}

void CAtlClassGenerator::WriteClassEnd()
{
    header_.Lines(LR"(

};

)");
}

void CAtlClassGenerator::WriteIncludeGuardEnd()
{
    ::WriteIncludeGuardEnd(header_, MakeIncludeGuard(MakeClassName(L"")));
}

// ---------------------------------------------------------------------------
// Source: head, life and interface methods

void CAtlClassGenerator::WriteSourceComment()
{
    WriteFileHead(source_, MakeClassName(L"") + L".cpp");
}

void CAtlClassGenerator::WriteSourceIncludes()
{
    source_.Lines(LR"(
#include "stdafx.h"
#include "$K$.h"
)");
    // A nested class that inherits a definition uses a class generated
    // elsewhere in the tree; its header comes in through the class header.
    for (const ClassEntry& e : CollectClassEntries(*this, classElement_)) {
        // Here the element coclass's header DE is included, while the class header has already
        // brought in DC.
        if (!e.IsNestedClass() || static_cast<CXmlClassInfo*>(e.element)->GetDefinitionInheritance())
            continue;
        SetEntryVars(source_, e);
        source_.Line(LR"(#include "$DE$.h")");
    }
    source_.Blank();
}

void CAtlClassGenerator::WriteConstructorDefinition()
{
    // The nested entries are gathered first so that the HRESULT local is declared only when at
    // least one exists.
    std::vector<ClassEntry> nested;
    for (const ClassEntry& e : CollectClassEntries(*this, classElement_)) {
        if (e.IsNestedClass())
            nested.push_back(e);
    }
    source_.Lines(LR"(
zqString $K$::xmlNodeName_ = _T("$Name$");

$K$::$K$()
{
)");
    if (!nested.empty())
        source_.Lines(LR"(
    HRESULT hRes;

)");
    // A nested object that could not be made stays NULL, and every use of
    // it below tests for that.
    for (const ClassEntry& e : nested) {
        SetEntryVars(source_, e);
        source_.Lines(LR"(
    hRes = CComObject<$DC$>::CreateInstance(&$Var$);
    if (SUCCEEDED(hRes))
        $Var$->AddRef();

)");
    }
    // SetDefaults runs after the nested objects are made, so the RestoreDefaults calls it writes
    // reach the objects that exist.
    source_.Lines(LR"(
    SetDefaults();

}

)");
}

void CAtlClassGenerator::WriteDestructorDefinition()
{
    // CleanUp runs while the nested objects still exist. Each Release then pairs with the AddRef
    // done in the constructor.
    source_.Lines(LR"(
$K$::~$K$()
{
    CleanUp();

)");
    for (const ClassEntry& e : CollectClassEntries(*this, classElement_)) {
        if (!e.IsNestedClass())
            continue;
        SetEntryVars(source_, e);
        source_.Lines(LR"(
    if ($Var$ != NULL)
        $Var$->Release();
)");
    }
    source_.Lines(LR"(
}

)");
}

void CAtlClassGenerator::WriteInterfaceDefinitions()
{
    const std::vector<ClassEntry> entries = CollectClassEntries(*this, classElement_);

    source_.Lines(LR"(
STDMETHODIMP $K$::Copy($I$* source)
{
    USES_CONVERSION;

)");
    source_.Lines(NullPointerGuard(L"source"));
    // Copying onto itself returns at once. Otherwise CleanUp empties the nested objects, and then
    // every entry is copied over in entry order.
    source_.Lines(LR"(
    if (source == this)
        return S_OK;
    CleanUp();

)");
    for (const ClassEntry& e : entries)
        WriteCopyLines(e);
    source_.Lines(LR"(
    return S_OK;
}

STDMETHODIMP $K$::RestoreDefaults()
{
    CleanUp();
    SetDefaults();

    return S_OK;
}

STDMETHODIMP $K$::CleanUp()
{
)");
    // CleanUp reaches only nested objects. Plain members keep their values until SetDefaults or a
    // copy overwrites them.
    for (const ClassEntry& e : entries) {
        if (!e.IsNestedClass())
            continue;
        SetEntryVars(source_, e);
        source_.Lines(LR"(
    if ($Var$ != NULL)
        $Var$->CleanUp();
)");
    }
    source_.Lines(LR"(

    return S_OK;
}


void $K$::SetDefaults()
{
)");
    for (const ClassEntry& e : entries)
        WriteDefaultLine(e);
    source_.Lines(LR"(
}

void $K$::Clear()
{
    CleanUp();
}

)");
}

void CAtlClassGenerator::WriteCopyLines(const ClassEntry& e)
{
    SetEntryVars(source_, e);
    // When the nested object is NULL or the source's get fails, this entry keeps its current
    // content.
    if (e.IsNestedClass()) {
        // The reference the source's get method hands out is given back.
        source_.Lines(LR"(
    $PT$ $c$;
    if ($Var$ != NULL && SUCCEEDED(source->get_$DS$(&$c$))) {
        $Var$->Copy($c$);
        $c$->Release();
    }

)");
    } else if (e.enumerated) {
        source_.Lines(LR"(
    $EN$ $c$;
    source->get_$N$(&$c$);
    $Var$ = $c$;

)");
    } else if (e.element->GetDataType() == enDataType_String) {
        // The CComBSTR frees the string it receives. W2T converts it to the member's text type and
        // relies on the USES_CONVERSION at the top of Copy.
        source_.Lines(LR"(
    CComBSTR $c$;
    source->get_$N$(&$c$);
    $Var$ = W2T($c$);

)");
    } else {
        // Every other plain member is read into a local of its COM type and assigned as it is.
        source_.Lines(LR"(
    $CT$ $c$;
    source->get_$N$(&$c$);
    $Var$ = $c$;

)");
    }
}

void CAtlClassGenerator::WriteDefaultLine(const ClassEntry& e)
{
    SetEntryVars(source_, e);
    if (e.IsNestedClass()) {
        source_.Lines(LR"(
    if ($Var$ != NULL)
        $Var$->RestoreDefaults();
)");
        return;
    }
    const int dataType = e.element->GetDataType();
    // An enumerated string member starts as the enumerator of its first declared item. With no
    // items, no default line is written.
    if (e.enumerated && dataType == enDataType_String) {
        const auto& items = DeclaredEnumItems(e);
        if (!items.empty())
            source_.Line(L"    $Var$ = $Enumerator$;", {{L"Enumerator", MakeEnumeratorName(e.element, items.front())}});
        return;
    }
    // An enumerated member of any other type holds the enumeration, which
    // takes the cast of 0 (VARIANT_FALSE would not convert to it).
    if (e.enumerated) {
        source_.Line(L"    $Var$ = ($EN$)0;");
        return;
    }
    // Long and double start at 0, strings empty and booleans VARIANT_FALSE. Any other data type
    // gets no default line.
    switch (dataType) {
    case enDataType_Long:
    case enDataType_Double:
        source_.Line(L"    $Var$ = 0;");
        break;
    case enDataType_String:
        source_.Line(LR"(    $Var$ = _T("");)");
        break;
    case enDataType_Boolean:
        source_.Line(L"    $Var$ = VARIANT_FALSE;");
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Source: properties

void CAtlClassGenerator::WritePropertyDefinitions()
{
    for (const ClassEntry& e : CollectClassEntries(*this, classElement_)) {
        SetEntryVars(source_, e);
        if (e.IsNestedClass()) {
            // get hands out a new reference through QueryInterface and returns E_OUTOFMEMORY with
            // a NULL out pointer when the nested object is missing. put copies the caller's object
            // into the owned one and keeps the pointer it already holds.
            source_.Lines(LR"(
STDMETHODIMP $K$::get_$DS$($PT$* $p$)
{
    if ($Var$ == NULL) {
        *$p$ = NULL;
        return E_OUTOFMEMORY;
    }
    return $Var$->QueryInterface(IID_I$DC$, (void**)$p$);
}

STDMETHODIMP $K$::put_$DS$($PT$ $p$)
{
)");
            source_.Lines(NullPointerGuard(L"$p$"));
            source_.Lines(LR"(
    if ($Var$ == NULL)
        return E_OUTOFMEMORY;
    $Var$->Copy($p$);
    return S_OK;
}

)");
            continue;
        }
        // An enumerated member gets its _Value getter written just before its get and put.
        if (e.enumerated)
            WriteValueGetter(e);
        const bool isString = e.element->GetDataType() == enDataType_String;
        source_.Lines(LR"(
STDMETHODIMP $K$::get_$N$($PT$* value)
{
)");
        if (isString)
            source_.Lines(LR"(
    USES_CONVERSION;

)");
        // Only a plain string needs AllocSysString. An enumerated string member holds the
        // enumeration and is returned as it is, like every other type.
        source_.Line(isString && !e.enumerated ? L"    *value = $Var$.AllocSysString();" : L"    *value = $Var$;");
        source_.Lines(LR"(

    return S_OK;
}

STDMETHODIMP $K$::put_$N$($PT$ value)
{
    $Var$ = value;

    return S_OK;
}

)");
    }
}

void CAtlClassGenerator::WriteValueGetter(const ClassEntry& e)
{
    source_.Lines(LR"(
STDMETHODIMP $K$::get_$N$_Value($CT$* value)
{
    USES_CONVERSION;

    switch ($Var$) {
)");
    // The case labels name the enumerators exactly as the IDL declares them.
    const bool isString = e.element->GetDataType() == enDataType_String;
    // There is one case per declared item, in declaration order. A string item returns a new BSTR
    // of its escaped text, the caller's to free; other types return the literal from
    // MakeItemValueLiteral.
    for (const CXmlMemberValidation_StaticEnumItem* item : DeclaredEnumItems(e)) {
        const zqString value = item->GetItemValue();
        source_.Lines(isString ? LR"(
        case $Enumerator$:
            *value = ::SysAllocString(T2W(_T("$Value$")));
            break;
)"
                               : LR"(
        case $Enumerator$:
            *value = $Value$;
            break;
)",
                      {{L"Enumerator", MakeEnumeratorName(e.element, item)},
                       {L"Value", isString ? EscapeCString(value) : MakeItemValueLiteral(e, value)}});
    }
    // A value that names no item (the cast of 0 where no item has the
    // number 0, or any number a client puts) still gives the caller a value.
    source_.Lines(LR"(
        default:
            *value = $None$;
            break;
    }

    return S_OK;
}

)",
                  {{L"None", isString ? L"NULL" : e.element->GetDataType() == enDataType_Boolean ? L"VARIANT_FALSE" : L"0"}});
}

zqString CAtlClassGenerator::MakeItemValueLiteral(const ClassEntry& e, const zqString& itemValue) const
{
    const int dataType = e.element->GetDataType();
    // A COM boolean is true as VARIANT_TRUE (all bits set), never as 1.
    if (dataType == enDataType_Boolean) {
        const std::wstring& text = itemValue.str();
        // "true" gives VARIANT_TRUE and "false" gives VARIANT_FALSE. Any other text is true just
        // when ToLong reads it as nonzero, so both "1" and "-1" give VARIANT_TRUE.
        const bool isTrue = text == L"true" || (text != L"false" && itemValue.ToLong() != 0);
        return isTrue ? L"VARIANT_TRUE" : L"VARIANT_FALSE";
    }
    // Any other value is written as it stands when it is a literal of the
    // member's type, else as the number it starts with (0 for none), so
    // that no text from the model becomes code.
    if (IsEnumValueOfType(dataType, itemValue))
        return itemValue;
    if (dataType == enDataType_Double)
        return FormatZq(L"%.17g", itemValue.ToDouble());
    // Long and every other type take the integer form.
    return FormatZq(L"%ld", itemValue.ToLong());
}

// ---------------------------------------------------------------------------
// Source: XML persistence

void CAtlClassGenerator::WriteSerializationDefinitions()
{
    const std::vector<ClassEntry> entries = CollectClassEntries(*this, classElement_);

    // SetDefaults runs before any reading line, so each read starts from the defaults. The
    // generated BuildFromXml returns true whatever it finds.
    source_.Lines(LR"(
bool $K$::BuildFromXml(IXMLDOMNode* node)
{
    USES_CONVERSION;

    IXMLDOMNode* childNode = NULL;
    zqString nodeValue;

    SetDefaults();
    
)");
    for (const ClassEntry& e : entries)
        WriteReadingLines(e);
    source_.Lines(LR"(

    return true;
}

bool $K$::AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement)
{
    USES_CONVERSION;

    IXMLDOMElement* newElement;
    HRESULT hr;
)");
    // The entries are written between the shared element-creation and element-appending lines.
    // Nested writers use newElement as their parent.
    WriteElementCreationLines(source_);
    for (const ClassEntry& e : entries)
        WriteWritingLine(e);
    source_.Blank();
    source_.Blank();
    WriteElementAppendingLines(source_);
    // Load and Save map the file helper's bool to VARIANT_TRUE or VARIANT_FALSE and return S_OK
    // either way, so a failure shows only in retval.
    source_.Lines(LR"(
STDMETHODIMP $K$::Load(BSTR fileName, VARIANT_BOOL* retval)
{
    USES_CONVERSION;
    bool ret;

    ret = LoadFromXmlFile(W2T(fileName));
    *retval = ret ? VARIANT_TRUE : VARIANT_FALSE;

    return S_OK;
}

STDMETHODIMP $K$::Save(BSTR fileName, VARIANT_BOOL* retval)
{
    USES_CONVERSION;
    bool ret;

    ret = SaveToXmlFile(W2T(fileName));
    *retval = ret ? VARIANT_TRUE : VARIANT_FALSE;

    return S_OK;
}

)");
}

void CAtlClassGenerator::WriteReadingLines(const ClassEntry& e)
{
    SetEntryVars(source_, e);
    // The shared enumerated reader gets the enumerator names in the order of the declared items.
    if (e.enumerated) {
        std::vector<zqString> enumerators;
        for (const CXmlMemberValidation_StaticEnumItem* item : DeclaredEnumItems(e))
            enumerators.push_back(MakeEnumeratorName(e.element, item));
        WriteEnumeratedReadingLines(source_, e.member->GetPersistanceMode(), enumerators);
        return;
    }
    if (!e.IsNestedClass()) {
        WriteMemberReadingLine(source_, e.member->GetPersistanceMode());
        return;
    }
    // A definition read from the owner element builds its nested object from this class's own
    // node. Any other reads the child element named $DS$ and releases that node afterwards.
    if (ReadsFromOwnerElement(e.definition)) {
        source_.Lines(LR"(
    if ($Var$ != NULL)
        $Var$->BuildFromXml(node);
)");
        return;
    }
    source_.Lines(LR"(
    childNode = GetChildNode(node, _T("$DS$"), nodeValue);
    if (childNode){
        if ($Var$ != NULL)
            $Var$->BuildFromXml(childNode);
        childNode->Release();
    }
)");
}

void CAtlClassGenerator::WriteWritingLine(const ClassEntry& e)
{
    SetEntryVars(source_, e);
    if (e.IsNestedClass()) {
        // The nested object (or its collection) makes its own element under ours.
        source_.Lines(LR"(
    if ($Var$ != NULL)
        $Var$->AppendToDOMDocument(xmlDoc, newElement);
)");
        return;
    }
    // Plain members go to the shared member writer with the same variable name SetEntryVars gave
    // $Var$, kept apart from xmlNodeName_.
    WriteMemberWritingLine(source_, *this, classElement_, e.member,
                           DistinctFromNodeName(MakeMemberVariableName(e.element)));
}
