/*
 * Sorts a class element's direct elements into nested classes and stored members, and writes the
 * generated lines that read and write them by persistence mode. CollectClassEntries is the filter
 * every section shares. The reading and writing functions leave $N$, $Var$, $d$ and $EN$ as
 * placeholders, so the caller must Set them on the emitter first. A Double key member of a map
 * goes through CMapKey, which swaps $Var$ for a text expression during one write. The remaining
 * functions write the fixed framing of BuildFromXml and AppendToDOMDocument around the member
 * lines.
 */
#include "generation/ClassMembers.h"

#include "generation/DllBaseGenerator.h"
#include "generation/GenerationChecks.h"
#include "generation/MapKey.h"
#include "model/ClassCardinality.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <string>

std::vector<ClassEntry> CollectClassEntries(const CDllBaseGenerator& generator, CXmlClassInfo* classElement)
{
    std::vector<ClassEntry> entries;
    // A null class element gives an empty list, so every section writes a class with no members.
    if (!classElement)
        return entries;
    for (const auto& [key, element] : *classElement->GetMemberList()) {
        if (!element)
            continue;
        ClassEntry entry;
        entry.element = element;
        // A nested class is kept only when GetDefinitionClass finds the class it is generated
        // under; members take the other branch.
        if (element->GetDataType() == enDataType_Class) {
            entry.definition = generator.GetDefinitionClass(dynamic_cast<CXmlClassInfo*>(element));
            if (!entry.definition)
                continue;
        } else {
            entry.member = dynamic_cast<CXmlMemberInfo*>(element);
            // Skipped when the element is not a member after all, or when its data type has no
            // storage type.
            if (!entry.member || !HasStorageType(element->GetDataType()))
                continue;
            // Only the validation mode decides enumerated; the data type may be anything.
            entry.enumerated =
                entry.member->GetMemberValidation()->GetValidationMode() == enValidationMode_StaticEnum;
        }
        entries.push_back(entry);
    }
    return entries;
}

bool ReadsFromOwnerElement(CXmlClassInfo* definition)
{
    CXmlClassCardinality* cardinality = definition->GetCardinality();
    int kind = cardinality->GetCardinality();
    // A single object, or a container kept in its own node, gives false.
    return (kind == enCardinality_Array || kind == enCardinality_Map) && !cardinality->GetUseContainerNode();
}

namespace {

// The storage base's call that reads a member kept in that persistence mode
// into into (a variable or a placeholder); empty for mode 0 or an unknown mode.
std::wstring ReadingCall(int persistanceMode, const std::wstring& into)
{
    switch (persistanceMode) {
    case enPersistanceMode_ChildNode:
        // Child node and attribute are found by the member's name. Text node and CDATA read the
        // node's own content, so they take no name.
        return LR"(ExtractMemberNode(node, _T("$N$"), )" + into + L")";
    case enPersistanceMode_Attribute:
        return LR"(ExtractAttributeNode(node, _T("$N$"), )" + into + L")";
    case enPersistanceMode_TextNode:
        return L"ExtractTextNode(node, " + into + L")";
    case enPersistanceMode_CData:
        return L"ExtractCDATAMemberNode(node, " + into + L")";
    default:
        return {};
    }
}

} // namespace

void WriteMemberReadingLine(CCodeEmitter& out, int persistanceMode)
{
    const std::wstring call = ReadingCall(persistanceMode, L"$Var$");
    if (!call.empty())
        out.Line((L"    " + call + L";").c_str());
}

void WriteEnumeratedReadingLines(CCodeEmitter& out, int persistanceMode, const std::vector<zqString>& enumerators)
{
    const std::wstring call = ReadingCall(persistanceMode, L"number");
    if (call.empty())
        return;
    // The number is taken only when it names an item: any other value in the
    // variable is no value of its enumeration type.
    out.Lines(LR"(
    {
        long number;

)");
    out.Line((L"        if (" + call + L") {").c_str());
    out.Line(L"            switch (number) {");
    // With enumerators A and B this writes "case A:" and "case B:" as fall-through labels sharing
    // the one assignment below. With none, the switch stays empty and the member keeps its
    // default.
    for (const zqString& enumerator : enumerators)
        out.Line(L"            case $Enumerator$:", {{L"Enumerator", enumerator}});
    if (!enumerators.empty())
        out.Lines(LR"(
                $Var$ = ($EN$)number;
                break;
)");
    out.Lines(LR"(
            }
        }
    }
)");
}

void WriteMemberWritingLine(CCodeEmitter& out, int dataType, int persistanceMode)
{
    // A Double takes its decimal places $d$ as an extra argument in every mode.
    if (dataType == enDataType_Double) {
        switch (persistanceMode) {
        case enPersistanceMode_ChildNode:
            out.Line(LR"(    AppendMemberNode(_T("$N$"), $Var$, $d$, newElement, xmlDoc);)");
            break;
        case enPersistanceMode_Attribute:
            out.Line(LR"(    AppendAttributeNode(_T("$N$"), $Var$, $d$, newElement, xmlDoc);)");
            break;
        case enPersistanceMode_TextNode:
            out.Line(L"    AppendTextNode($Var$, $d$, newElement, xmlDoc);");
            break;
        case enPersistanceMode_CData:
            // Written as well as read, or a save would lose the value.
            out.Line(L"    AppendCDATAMemberNode($Var$, $d$, newElement, xmlDoc);");
            break;
        default:
            break;
        }
        return;
    }
    switch (persistanceMode) {
    case enPersistanceMode_ChildNode:
        out.Line(LR"(    AppendMemberNode(_T("$N$"), $Var$, newElement, xmlDoc);)");
        break;
    case enPersistanceMode_Attribute:
        out.Line(LR"(    AppendAttributeNode(_T("$N$"), $Var$, newElement, xmlDoc);)");
        break;
    case enPersistanceMode_TextNode:
        out.Line(L"    AppendTextNode($Var$, newElement, xmlDoc);");
        break;
    case enPersistanceMode_CData:
        out.Line(L"    AppendCDATAMemberNode($Var$, newElement, xmlDoc);");
        break;
    default:
        break;
    }
}

void WriteMemberWritingLine(CCodeEmitter& out, const CDllBaseGenerator& generator, CXmlClassInfo* classElement,
                            CXmlMemberInfo* member, const zqString& variable)
{
    // Only a map class is handed to CMapKey; for any other class no key member is looked up.
    const bool isMap = classElement && classElement->GetCardinality()->GetCardinality() == enCardinality_Map;
    const CMapKey key(generator, isMap ? classElement : nullptr);
    const int dataType = member->GetDataType();
    if (member != key.Member() || dataType != enDataType_Double) {
        WriteMemberWritingLine(out, dataType, member->GetPersistanceMode());
        return;
    }
    // The key's text is written as a String, then Var is set back to variable. Afterwards Var
    // holds variable, whatever it held before the call.
    out.Set(L"Var", key.DoubleTextExpression(variable));
    WriteMemberWritingLine(out, enDataType_String, member->GetPersistanceMode());
    out.Set(L"Var", variable);
}

void WriteSerializationDeclarationLines(CCodeEmitter& out)
{
    out.Lines(LR"(
    // serialization
    //
    public:
    virtual bool BuildFromXml(IXMLDOMNode* node);
    virtual bool AppendToDOMDocument(IXMLDOMDocument2* xmlDoc, IXMLDOMElement* parentElement);

)");
}

void WriteElementCreationLines(CCodeEmitter& out)
{
    // The generated function returns false when createElement fails, before any member is written.
    out.Lines(LR"(
    hr = xmlDoc->createElement(CComBSTR((const TCHAR*)GetXmlNodeName()), &newElement);
    if (FAILED(hr))
        return false;

)");
}

void WriteElementAppendingLines(CCodeEmitter& out)
{
    // Once appended, the parent holds its own reference to the element.
    out.Lines(LR"(
    if (parentElement)
        hr = parentElement->appendChild(newElement, NULL);
    else
        hr = xmlDoc->appendChild(newElement, NULL);
    newElement->Release();

    return true;
}

)");
}
