// Writes the map container of a configuration class of cardinality Map: a
// class of the generated MFC extension DLL that holds the class's items by
// value in a map keyed by one of the item's own members (the cardinality's
// MapSortKey), gives keyed access, insertion, deletion, lookup and re-keying,
// walks its items in key order, copies itself and reads and writes its items
// as XML, inside a container element of its own or straight into the owner's
// element.
//
// When MapSortKey names no direct member of the class, nothing that needs the
// key is written: the class keeps only its constructors, destructor and XML
// functions, and those store no item.
#pragma once

#include "generation/cpp/CppContainerGenerator.h"

class CXmlBaseElement;

class CCppClassMapGenerator : public CCppContainerGenerator {
public:
    CCppClassMapGenerator() = default;
    ~CCppClassMapGenerator() override = default;

protected:
    void WriteHeaderIncludes() override;
    void WriteMethodDeclarations() override;
    void WriteMemberDeclarations() override;
    void WriteSourceComment() override;
    void WriteMethods() override;
    void WriteSerialization() override;
    std::vector<const wchar_t*> ItemParameterClashes() const override;

private:
    // Looks the key member up and sets $KeyName$, $KeyType$ and $KeyParam$ in
    // out; null (and nothing set) when there is no key member.
    CXmlBaseElement* SetKeyVars(CCodeEmitter& out) const;
};
