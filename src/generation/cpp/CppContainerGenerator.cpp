#include "generation/cpp/CppContainerGenerator.h"

#include "generation/GenerationChecks.h"
#include "generation/GeneratedFileWriter.h"
#include "model/ClassCardinality.h"
#include "model/XmlBaseElement.h"
#include "model/XmlClassInfo.h"

zqString CCppContainerGenerator::ContainerSuffix() const
{
    return MakeCardinalitySuffix(classElement_);
}

zqString CCppContainerGenerator::ContainerClassName() const
{
    return MakeClassName(L"") + ContainerSuffix();
}

void CCppContainerGenerator::SetContainerVars(CCodeEmitter& out) const
{
    zqString name = classElement_ ? classElement_->GetName() : zqString();
    zqString suffix = ContainerSuffix();
    out.Set({
        {L"Element", MakeClassName(L"")},
        {L"Container", ContainerClassName()},
        {L"Name", name},
        {L"NodeName", name + suffix},
        {L"member", LowerFirstLetter(name) + suffix},
        {L"item", MakeDistinctLocalName(LowerFirstLetter(name), ItemParameterClashes())},
    });
}

// ---------------------------------------------------------------------------
// Files

void CCppContainerGenerator::GenerateHeader()
{
    SetContainerVars(header_);
    WriteHeaderComment();
    WriteIncludeGuard();
    WriteHeaderIncludes();
    WriteForwardDeclarations();
    WriteClassHead();
    WriteConstructorDeclarations();
    WriteDestructorDeclaration();
    WriteMethodDeclarations();
    WriteSerializationDeclarations();
    WriteMemberDeclarations();
    WriteClassEnd();
    WriteIncludeGuardEnd();

    WriteHeaderFile(ContainerClassName(), header_.Text());
}

void CCppContainerGenerator::GenerateSource()
{
    SetContainerVars(source_);
    WriteSourceComment();
    WriteSourceIncludes();
    WriteConstructors();
    WriteDestructor();
    WriteMethods();
    WriteSerialization();

    WriteSourceFile(ContainerClassName(), source_.Text());
}

// ---------------------------------------------------------------------------
// Header

void CCppContainerGenerator::WriteHeaderComment()
{
    WriteFileHead(header_, ContainerClassName() + L".h");
}

void CCppContainerGenerator::WriteIncludeGuard()
{
    // The guard carries the suffix behind "_H_"; the closing comment names
    // the guard of the container's whole name. Both are kept as they always
    // were written.
    WriteIncludeGuardBegin(header_, MakeIncludeGuard(MakeClassName(L"")) + ContainerSuffix());
}

void CCppContainerGenerator::WriteForwardDeclarations()
{
}

void CCppContainerGenerator::WriteClassHead()
{
    header_.Lines(LR"(
class AFX_EXT_CLASS $Container$: public CXmlSerializable
{
)");
}

void CCppContainerGenerator::WriteConstructorDeclarations()
{
    header_.Lines(LR"(
public:
    $Container$();
    $Container$(const $Container$& copy);
)");
}

void CCppContainerGenerator::WriteDestructorDeclaration()
{
    header_.Lines(LR"(
    virtual ~$Container$();

)");
}

void CCppContainerGenerator::WriteSerializationDeclarations()
{
    header_.Lines(LR"(
    // serialization
    //
    public:
    virtual bool BuildFromXml(IXMLDOMNode* node);
    virtual bool AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement);

)");
}

void CCppContainerGenerator::WriteClassEnd()
{
    // Starts with a bare line end: it ends the member line where the member
    // section leaves it open, and is an empty line where it does not.
    header_.Raw(CCodeEmitter::LineEnd);
    header_.Lines(LR"(
};

)");
}

void CCppContainerGenerator::WriteIncludeGuardEnd()
{
    ::WriteIncludeGuardEnd(header_, MakeIncludeGuard(ContainerClassName()));
}

// ---------------------------------------------------------------------------
// Source

void CCppContainerGenerator::WriteSourceComment()
{
    WriteFileHead(source_, ContainerClassName() + L".cpp");
}

void CCppContainerGenerator::WriteSourceIncludes()
{
    source_.Lines(LR"(
#include "stdafx.h"
#include "$Container$.h"
)");
    // The element class's nested classes, by the class whose definition each
    // uses and without a cardinality suffix. A nested class whose inherited
    // definition does not exist has no class to name and gets no line.
    if (classElement_) {
        for (const auto& [key, element] : *classElement_->GetMemberList()) {
            if (!element || element->GetDataType() != enDataType_Class)
                continue;
            CXmlClassInfo* definition = GetDefinitionClass(dynamic_cast<CXmlClassInfo*>(element));
            if (!definition)
                continue;
            source_.Line(LR"(#include "$Nested$.h")", {{L"Nested", MakeClassName(definition->GetName())}});
        }
    }
    source_.Blank();
}

void CCppContainerGenerator::WriteConstructors()
{
    source_.Lines(LR"(
$Container$::$Container$()
{
    SetDefaults();
}

$Container$::$Container$(const $Container$& $member$)
{
    Copy($member$);
}

)");
}

void CCppContainerGenerator::WriteDestructor()
{
    source_.Lines(LR"(
$Container$::~$Container$()
{
    Clear();
}

)");
}

void CCppContainerGenerator::WriteXmlBodies(const XmlBodyTexts& texts)
{
    source_.Set(L"Item", texts.readerItem ? texts.readerItem : L"");

    source_.Lines(LR"(
bool $Container$::BuildFromXml(IXMLDOMNode* node)
{
    USES_CONVERSION;

)");
    source_.Lines(texts.readerLocals);
    source_.Lines(LR"(

    SetDefaults();
)");
    source_.Line(texts.readerGap);
    // Every interface the walk obtains is released, and the name is
    // emptied before it is read again.
    source_.Lines(LR"(
    hr = node->get_childNodes(&children);
    hr = children->get_length(&size);
    for (long i = 0; i < size; i++) {
        hr = children->get_item(i, &childNode);
        nodeName.Empty();
        hr = childNode->get_nodeName(&nodeName);
        if ($Item$.GetXmlNodeName().CompareNoCase(W2T((BSTR)nodeName)) == 0) {
            $Item$.BuildFromXml(childNode);
)");
    source_.Lines(texts.readerStore);
    source_.Lines(LR"(
        }
        childNode->Release();
    }
    children->Release();

    return true;
}

)");

    bool withContainerNode = classElement_ && classElement_->GetCardinality()->GetUseContainerNode();
    source_.Lines(LR"(
bool $Container$::AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement)
{
)");
    source_.Lines(texts.writerLocals[withContainerNode]);
    if (withContainerNode) {
        source_.Lines(LR"(

    hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
    if (FAILED(hr))
        return false;

)");
    } else {
        source_.Blank();
    }
    if (texts.writerLoop[withContainerNode]) {
        source_.Lines(texts.writerLoop[withContainerNode]);
        source_.Blank();
    }
    if (withContainerNode) {
        // The items go into the container element before it is attached.
        source_.Lines(LR"(
    if (parentElement)
        hr = parentElement->appendChild(newElement, NULL);
    else
        hr = xmlDoc->appendChild(newElement, NULL);
    newElement->Release();

)");
    }
    source_.Lines(LR"(
    return true;
}

)");
}
