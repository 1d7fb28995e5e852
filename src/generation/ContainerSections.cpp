/*
 * Writes the sections shared by container classes, named after a class plus its cardinality
 * suffix: include guard, includes, serialization declarations, placeholder variables, and the
 * BuildFromXml and AppendToDOMDocument bodies. SetContainerVars must run first, since the later
 * templates use $Container$, $Name$, $item$ and the other names it sets. WriteContainerXmlBodies
 * takes the family's pieces from ContainerXmlTexts and places them in one fixed frame. It picks
 * the writer pieces by whether the container has its own node.
 */
#include "generation/ContainerSections.h"

#include "generation/DllBaseGenerator.h"
#include "generation/GeneratedFileWriter.h"
#include "generation/GenerationChecks.h"
#include "generation/MapKey.h"
#include "model/ClassCardinality.h"
#include "model/XmlBaseElement.h"
#include "model/XmlClassInfo.h"

void WriteNotANumberKeyGuard(CCodeEmitter& out, const CDllBaseGenerator& generator, CXmlClassInfo* mapClass,
                             const zqString& key, const std::vector<const wchar_t*>& refusal)
{
    const zqString isNaN = CMapKey(generator, mapClass).NotANumberCondition(key);
    // Nothing is written when the key has no NaN condition or when there is no refusal statement.
    if (isNaN.IsEmpty() || refusal.empty())
        return;
    // One statement goes under an unbraced if. Two or more are wrapped in a braced block, one
    // statement per line, followed by a closing brace.
    const bool block = refusal.size() > 1;
    out.Line(block ? L"    if ($IsNaN$) {" : L"    if ($IsNaN$)", {{L"IsNaN", isNaN}});
    for (const wchar_t* statement : refusal)
        out.Line(L"        $Statement$", {{L"Statement", statement}});
    if (block)
        out.Line(L"    }");
    out.Blank();
}

void SetContainerVars(CCodeEmitter& out, const CDllBaseGenerator& generator, CXmlClassInfo* classElement,
                      const std::vector<const wchar_t*>& itemClashes)
{
    zqString name = classElement ? classElement->GetName() : zqString();
    zqString suffix = generator.MakeCardinalitySuffix(classElement);
    zqString element = generator.MakeClassName(L"");
    // Element is the class name alone, and Container adds the cardinality suffix. NodeName and
    // member add it too. The item name is the lower-cased name made distinct from itemClashes, for
    // the generated loop variable.
    out.Set({
        {L"Element", element},
        {L"Container", element + suffix},
        {L"Name", name},
        {L"NodeName", name + suffix},
        {L"member", generator.LowerFirstLetter(name) + suffix},
        {L"item", MakeDistinctLocalName(generator.LowerFirstLetter(name), itemClashes)},
    });
}

void WriteContainerIncludeGuard(CCodeEmitter& out, const CDllBaseGenerator& generator, CXmlClassInfo* classElement)
{
    WriteIncludeGuardBegin(out, generator.MakeIncludeGuard(generator.MakeClassName(L"")) +
                                    generator.MakeCardinalitySuffix(classElement));
}

void WriteContainerIncludeGuardEnd(CCodeEmitter& out, const CDllBaseGenerator& generator,
                                   CXmlClassInfo* classElement)
{
    WriteIncludeGuardEnd(out, generator.MakeIncludeGuard(generator.MakeClassName(L"") +
                                                         generator.MakeCardinalitySuffix(classElement)));
}

void WriteContainerSerializationDeclarations(CCodeEmitter& out)
{
    out.Lines(LR"(
    // serialization
    //
    public:
    virtual bool BuildFromXml(IXMLDOMNode* node);
    virtual bool AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement);
)");
}

void WriteContainerClassEnd(CCodeEmitter& out)
{
    out.Raw(CCodeEmitter::LineEnd);
    out.Lines(LR"(
};

)");
}

void WriteContainerSourceIncludes(CCodeEmitter& out, const CDllBaseGenerator& generator,
                                  CXmlClassInfo* classElement)
{
    out.Lines(LR"(
#include "stdafx.h"
#include "$Container$.h"
)");
    if (classElement) {
        // Each nested class with a definition gets its definition's header, so a nested class that
        // inherits includes the inherited class's header.
        for (const auto& [key, element] : *classElement->GetMemberList()) {
            CXmlClassInfo* nested = CDllBaseGenerator::AsClassElement(element);
            CXmlClassInfo* definition = nested ? generator.GetDefinitionClass(nested) : nullptr;
            if (definition)
                out.Line(LR"(#include "$Nested$.h")", {{L"Nested", generator.MakeClassName(definition->GetName())}});
        }
    }
    out.Blank();
}

namespace {

std::wstring ItemLoop(const wchar_t* indent, const wchar_t* loopHead, const wchar_t* itemCall, const wchar_t* target)
{
    // itemCall is the prefix glued to AppendToDOMDocument, one level under the loop head. For
    // example, "item." gives "item.AppendToDOMDocument(xmlDoc, target);".
    return std::wstring(indent) + loopHead + L"\n" + indent + L"    " + itemCall + L"AppendToDOMDocument(xmlDoc, " +
           target + L");\n";
}

} // namespace

std::wstring ContainerItemsInto(const wchar_t* loopHead, const wchar_t* itemCall, const wchar_t* target)
{
    return ItemLoop(L"    ", loopHead, itemCall, target);
}

std::wstring ContainerItemsIntoParent(const wchar_t* loopHead, const wchar_t* itemCall)
{
    // Without a parent, the container makes its own element, writes the items into it and appends
    // it to the document. With a parent, the items go straight into the parent and no container
    // element is made.
    return LR"(
    if (parentElement == NULL) {
        hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
        if (FAILED(hr))
            return false;
)" + ItemLoop(L"        ", loopHead, itemCall, L"newElement") +
           LR"(        hr = xmlDoc->appendChild(newElement, NULL);
        newElement->Release();
        return true;
    }

)" + ContainerItemsInto(loopHead, itemCall, L"parentElement");
}

void WriteContainerXmlBodies(CCodeEmitter& out, const ContainerXmlTexts& texts, bool withContainerNode)
{
    // $Item$ stays set after the call; a null readerItem sets it to empty text.
    out.Set(L"Item", texts.readerItem ? texts.readerItem : L"");

    out.Line(L"bool $Container$::BuildFromXml($Parameter$)", {{L"Parameter", texts.readerParameter}});
    out.Lines(LR"(
{
    USES_CONVERSION;

)");
    out.Lines(texts.readerLocals);
    out.Lines(LR"(

    SetDefaults();
)");
    // readerGap is written as one line, possibly empty, between SetDefaults and the child walk.
    out.Line(texts.readerGap);
    // Every interface the walk obtains is released, and the name is
    // emptied before it is read again.
    out.Lines(LR"(
    hr = node->get_childNodes(&children);
    hr = children->get_length(&size);
    for (long i = 0; i < size; i++) {
        hr = children->get_item(i, &childNode);
        nodeName.Empty();
        hr = childNode->get_nodeName(&nodeName);
)");
    out.Lines(texts.readerMatch);
    out.Lines(texts.readerStore);
    out.Lines(LR"(
        }
        childNode->Release();
    }
    children->Release();

    return true;
}

)");

    out.Lines(LR"(
bool $Container$::AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement)
{
)");
    // writerLocals and writerLoop are indexed by the flag: 0 without a container node, 1 with one.
    out.Lines(texts.writerLocals[withContainerNode]);
    if (withContainerNode) {
        out.Lines(LR"(

    hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
    if (FAILED(hr))
        return false;

)");
    } else {
        out.Blank();
    }
    // A null loop writes nothing, and no extra blank line.
    if (texts.writerLoop[withContainerNode]) {
        out.Lines(texts.writerLoop[withContainerNode]);
        out.Blank();
    }
    if (withContainerNode) {
        // The items go into the container element before it is attached.
        out.Lines(LR"(
    if (parentElement)
        hr = parentElement->appendChild(newElement, NULL);
    else
        hr = xmlDoc->appendChild(newElement, NULL);
    newElement->Release();

)");
    }
    out.Lines(LR"(
    return true;
}

)");
}
