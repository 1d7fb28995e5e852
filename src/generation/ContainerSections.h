// What the container classes of both generator families (the array and the
// map containers of the C++ MFC DLL and of the ATL COM DLL) write alike: the
// placeholders of the container's names, the include lines of the source and
// the frame of BuildFromXml and AppendToDOMDocument, whose family's and kind's
// lines come as data. A fault in these texts is mended here, once for all.
//
// The placeholders SetContainerVars sets:
//     $Element$    the element class: ClassPrefix + Name
//     $Container$  the container class: $Element$ + "Array" or "Map"
//     $Name$       the element class's Name, without the prefix
//     $NodeName$   the container's XML element: $Name$ + "Array" or "Map"
//     $member$     $Name$ with its first letter lowered + "Array" or "Map";
//                  with "_" behind it, the container's field
//     $item$       $Name$ with its first letter lowered, spelled distinctly
//                  when that is a keyword or a name the function uses
#pragma once

#include "generation/CodeEmitter.h"
#include "model/zqString.h"

#include <array>
#include <string>
#include <vector>

class CDllBaseGenerator;
class CXmlClassInfo;

// The lines of BuildFromXml and AppendToDOMDocument in which the containers
// differ. Each text is a line template; null writes nothing.
struct ContainerXmlTexts {
    // BuildFromXml's parameter as the function head spells it.
    const wchar_t* readerParameter = L"IXMLDOMNode* node";
    // The declarations after USES_CONVERSION, the line between SetDefaults()
    // and the walk over the children, and the variable that reads each item
    // ($Item$ in readerMatch).
    const wchar_t* readerLocals = nullptr;
    const wchar_t* readerGap = nullptr;
    const wchar_t* readerItem = nullptr;
    // From the child's name to the opening of the block that takes the item.
    const wchar_t* readerMatch = LR"(
        if ($Item$.GetXmlNodeName().CompareNoCase(W2T((BSTR)nodeName)) == 0) {
            $Item$.BuildFromXml(childNode);
)";
    // The rest of that block: the statements that keep the item.
    const wchar_t* readerStore = nullptr;
    // AppendToDOMDocument, [0] when the items go straight into the parent
    // element, [1] when they go into a container element of their own.
    std::array<const wchar_t*, 2> writerLocals{};
    std::array<const wchar_t*, 2> writerLoop{};
};

// The cursor it_ of both families' maps stands on an entry or at the end of
// $member$_, never on an entry the map has given up: it starts at the end,
// goes back there when the map is emptied, and an entry that leaves the map
// (the local iterator it) hands the cursor on to the next one first. A walk
// that deletes or re-keys the pair it stands on goes on with the next pair.
namespace MapCursor {
// After the map was emptied, and in the constructor.
inline constexpr const wchar_t* Reset = L"    it_ = $member$_.end();";
// Before it is erased.
inline constexpr const wchar_t* StepOff = LR"(
    if (it_ == it)
        it_++;
)";
// MoveNext: one entry on, never past the end.
inline constexpr const wchar_t* Advance = LR"(
    if (it_ != $member$_.end())
        it_++;
)";
} // namespace MapCursor

// The lines by which a map method refuses a NaN key: if the key expression
// key of the map class's key is NaN (Double keys only; nothing for any other
// key), the statements refusal, then an empty line. NaN is unordered against
// every number, so the map would take it for whichever entry it met first.
void WriteNotANumberKeyGuard(CCodeEmitter& out, const CDllBaseGenerator& generator, CXmlClassInfo* mapClass,
                             const zqString& key, const std::vector<const wchar_t*>& refusal);

void SetContainerVars(CCodeEmitter& out, const CDllBaseGenerator& generator, CXmlClassInfo* classElement,
                      const std::vector<const wchar_t*>& itemClashes);

// The guard carries the suffix behind "_H_"; the closing comment names the
// guard of the container's whole name. Both are kept as they always were
// written.
void WriteContainerIncludeGuard(CCodeEmitter& out, const CDllBaseGenerator& generator, CXmlClassInfo* classElement);
void WriteContainerIncludeGuardEnd(CCodeEmitter& out, const CDllBaseGenerator& generator,
                                   CXmlClassInfo* classElement);
// The head of the serialization declarations: the comment, an indented
// "public:" (as these headers always had it), BuildFromXml and
// AppendToDOMDocument.
void WriteContainerSerializationDeclarations(CCodeEmitter& out);
// Starts with a bare line end: it ends the member line where the member
// section leaves it open, and is an empty line where it does not. Then "};"
// and an empty line.
void WriteContainerClassEnd(CCodeEmitter& out);

// stdafx.h, the container's own header, then the header of the class whose
// definition each nested class of the element class uses, without a
// cardinality suffix, in member-map order; an empty line. A nested class whose
// inherited definition does not exist has no class to name and gets no line.
void WriteContainerSourceIncludes(CCodeEmitter& out, const CDllBaseGenerator& generator,
                                  CXmlClassInfo* classElement);

// AppendToDOMDocument's lines that write the items: loopHead walks them and
// itemCall is the current item with the access that calls it ("items_[i]."
// for an item held by value, "items_[i]->" through a pointer).
// ContainerItemsInto appends them under target; ContainerItemsIntoParent
// under the parent element, or, when there is none (the container saved as a
// file of its own), under the container's own element, since a document
// takes a single element. Both need the locals newElement and hr.
std::wstring ContainerItemsInto(const wchar_t* loopHead, const wchar_t* itemCall, const wchar_t* target);
std::wstring ContainerItemsIntoParent(const wchar_t* loopHead, const wchar_t* itemCall);

// BuildFromXml, then AppendToDOMDocument, with or without the container's own
// element.
void WriteContainerXmlBodies(CCodeEmitter& out, const ContainerXmlTexts& texts, bool withContainerNode);
