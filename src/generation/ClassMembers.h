// What the class generators of both DLL families read alike from one class
// element: its direct elements in member-map key order, each sorted into the
// kinds the generated code treats differently, and the lines that read and
// write a member by its persistence mode. A rule about what a class holds or
// how a member is stored is decided here once, for both families.
#pragma once

#include "generation/CodeEmitter.h"

#include <vector>

class CDllBaseGenerator;
class CXmlBaseElement;
class CXmlClassInfo;
class CXmlMemberInfo;

struct ClassEntry {
    CXmlBaseElement* element = nullptr;
    // Nested classes: the class whose Name and cardinality the nested object
    // is generated under (the element itself, or the class it inherits).
    CXmlClassInfo* definition = nullptr;
    // Members only.
    CXmlMemberInfo* member = nullptr;
    // A member validated by a static enumeration, whatever its data type.
    bool enumerated = false;

    bool IsNestedClass() const { return definition != nullptr; }
};

// The class element's direct elements in member-map key order. A nested class
// whose inherited definition does not exist and a member without a storage
// type are left out (the run's settings check reports both), so that every
// section of a generated class agrees on what the class holds.
std::vector<ClassEntry> CollectClassEntries(const CDllBaseGenerator& generator, CXmlClassInfo* classElement);

// An array or map without container node reads its items straight from the
// owner's element.
bool ReadsFromOwnerElement(CXmlClassInfo* definition);

// The line of BuildFromXml that reads a member kept in that persistence mode,
// and the line of AppendToDOMDocument that writes it; nothing for mode 0 or
// an unknown mode. The emitter's placeholders N (the member's Name), Var (its
// variable) and d (a Double's decimal places) must be set.
void WriteMemberReadingLine(CCodeEmitter& out, int persistanceMode);
// The lines of BuildFromXml that read an enumerated member: the number read
// is taken when it is one of the enumerators (the names of the items), and
// any other leaves the member at its default. N, Var and EN (the
// enumeration type) must be set.
void WriteEnumeratedReadingLines(CCodeEmitter& out, int persistanceMode, const std::vector<zqString>& enumerators);
void WriteMemberWritingLine(CCodeEmitter& out, int dataType, int persistanceMode);
// The same for member, a direct member of classElement, held in variable. The
// Double key member of a map class is written as its text by the key rule
// (MapKey.h), which reads back to exactly the key: keys apart only in
// decimals beyond the member's DecimalPlaces stay apart on reload. Where the
// DecimalPlaces text reads back, the rule gives that text, as for any other
// Double.
void WriteMemberWritingLine(CCodeEmitter& out, const CDllBaseGenerator& generator, CXmlClassInfo* classElement,
                            CXmlMemberInfo* member, const zqString& variable);

// The declarations of BuildFromXml and AppendToDOMDocument under their
// comment, then an empty line.
void WriteSerializationDeclarationLines(CCodeEmitter& out);
// In AppendToDOMDocument: the object's element made (the function gives up
// without one), then an empty line.
void WriteElementCreationLines(CCodeEmitter& out);
// The end of AppendToDOMDocument, after the member lines and the empty lines
// that follow them: the element appended to the parent (or to
// the document), our reference to it given back, true returned.
void WriteElementAppendingLines(CCodeEmitter& out);
