/*
 * Writes one collection coclass as a header and then a source, each through its own emitter. Each
 * Generate step first sets the placeholders on its emitter, then appends the sections in a fixed
 * order, then hands the whole text to the file writer under ContainerClassName. The frame sections
 * are written here. Subclasses write the includes, the interface, the serialization, the members
 * and the constructor definition. SetVars is the state the two passes share, and it is set again
 * for each emitter.
 */
#include "generation/atl/AtlContainerGenerator.h"

#include "model/XmlClassInfo.h"

zqString CAtlContainerGenerator::ContainerClassName() const
{
    return MakeClassName(L"") + MakeCardinalitySuffix(classElement_);
}

void CAtlContainerGenerator::SetVars(CCodeEmitter& out) const
{
    SetContainerVars(out, *this, classElement_, ItemParameterClashes());
    // With no class element the name is empty, so ClassSuffixUpper is the upper-cased cardinality
    // suffix alone.
    zqString name = classElement_ ? classElement_->GetName() : zqString();
    // These two placeholders feed the LIBID_...Lib and IDR_... names in WriteClassHead.
    out.Set({
        {L"ClassPrefixUpper", UpperCase(GetClassPrefix())},
        {L"ClassSuffixUpper", UpperCase(name + MakeCardinalitySuffix(classElement_))},
    });
}

void CAtlContainerGenerator::Generate()
{
    // The header comes before the source, and each pass sets its own emitter's variables first.
    GenerateHeader();
    GenerateSource();
}

// ---------------------------------------------------------------------------
// Header

void CAtlContainerGenerator::GenerateHeader()
{
    // The placeholders are set on this emitter before any section is appended to it.
    SetVars(header_);
    WriteHeaderComment();
    WriteIncludeGuard();
    WriteIncludes();
    WriteForwardDeclarations();
    WriteClassHead();
    WriteConstructorDeclaration();
    WriteDestructorDeclaration();
    WriteInterfaceDeclarations();
    WriteSerializationDeclarations();
    WriteMemberDeclarations();
    WriteClassEnd();
    WriteIncludeGuardEnd();

    // The file is written only once every section has been appended, as one text.
    WriteHeaderFile(ContainerClassName(), header_.Text());
}

void CAtlContainerGenerator::WriteHeaderComment()
{
    WriteFileHead(header_, ContainerClassName() + L".h");
}

void CAtlContainerGenerator::WriteIncludeGuard()
{
    WriteContainerIncludeGuard(header_, *this, classElement_);
}

void CAtlContainerGenerator::WriteForwardDeclarations()
{
}

void CAtlContainerGenerator::WriteClassHead()
{
    // Opens a single-threaded, creatable coclass bound to CLSID_$NodeName$ with a dispatch
    // interface from the type library. The class stays open here, and WriteClassEnd closes it.
    header_.Lines(LR"(
/////////////////////////////////////////////////////////////////////////////
// $Container$
class ATL_NO_VTABLE $Container$:
public CComObjectRootEx<CComSingleThreadModel>,
public CComCoClass<$Container$, &CLSID_$NodeName$>,
public IDispatchImpl<I$Container$, &IID_I$Container$, &LIBID_$ClassPrefixUpper$Lib>,
public CXmlSerializable
{

public:
    DECLARE_REGISTRY_RESOURCEID(IDR_$ClassSuffixUpper$)
    DECLARE_NOT_AGGREGATABLE($Container$)

    DECLARE_PROTECT_FINAL_CONSTRUCT()

    BEGIN_COM_MAP($Container$)
        COM_INTERFACE_ENTRY(I$Container$)
        COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

)");
}

void CAtlContainerGenerator::WriteConstructorDeclaration()
{
    header_.Lines(LR"(
public:
    $Container$();
)");
}

void CAtlContainerGenerator::WriteDestructorDeclaration()
{
    header_.Lines(LR"(
    virtual ~$Container$();

)");
}

void CAtlContainerGenerator::WriteClassEnd()
{
    WriteContainerClassEnd(header_);
}

void CAtlContainerGenerator::WriteIncludeGuardEnd()
{
    WriteContainerIncludeGuardEnd(header_, *this, classElement_);
}

// ---------------------------------------------------------------------------
// Source

void CAtlContainerGenerator::GenerateSource()
{
    SetVars(source_);
    WriteSourceComment();
    WriteSourceIncludes();
    WriteConstructorDefinition();
    WriteDestructorDefinition();
    WriteInterfaceDefinitions();
    WriteSerializationDefinitions();

    WriteSourceFile(ContainerClassName(), source_.Text());
}

void CAtlContainerGenerator::WriteSourceComment()
{
    WriteFileHead(source_, ContainerClassName() + L".cpp");
}

void CAtlContainerGenerator::WriteSourceIncludes()
{
    WriteContainerSourceIncludes(source_, *this, classElement_);
}

void CAtlContainerGenerator::WriteDestructorDefinition()
{
    // The generated destructor frees the held items through CleanUp.
    source_.Lines(LR"(
$Container$::~$Container$()
{
    CleanUp();
}

)");
}

void CAtlContainerGenerator::WriteSerializableForwarders()
{
    // The XML base's SetDefaults and Clear forward to the COM methods RestoreDefaults and CleanUp.
    source_.Lines(LR"(
void $Container$::SetDefaults()
{
    RestoreDefaults();
}

void $Container$::Clear()
{
    CleanUp();
}

)");
}

void CAtlContainerGenerator::WriteLoadAndSave()
{
    // The generated methods always return S_OK and report success only through *retval. W2T turns
    // the BSTR into the TCHAR text the XML base takes.
    source_.Lines(LR"(
STDMETHODIMP $Container$::Load(BSTR fileName, VARIANT_BOOL* retval)
{
    USES_CONVERSION;

    bool ret;

    ret = LoadFromXmlFile(W2T(fileName));
    *retval = ret ? VARIANT_TRUE : VARIANT_FALSE;

    return S_OK;
}

STDMETHODIMP $Container$::Save(BSTR fileName, VARIANT_BOOL* retval)
{
    USES_CONVERSION;

    bool ret;

    ret = SaveToXmlFile(W2T(fileName));
    *retval = ret ? VARIANT_TRUE : VARIANT_FALSE;

    return S_OK;
}

)");
}
