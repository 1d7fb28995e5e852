// The map collection coclass of a map class: include\<P><Class>Map.h and
// src\<P><Class>Map.cpp, both registered. Run by the collection walk.
// The items are CComObject instances of the element coclass, each holding one
// reference, kept in a map keyed by the key member's own type, so numeric keys
// sort as numbers. Keys cross the COM interface as BSTR in the text of the
// shared map key rule (CMapKey), the text the generated dialogs show and pass.
//
// When MapSortKey names no direct member, nothing that needs the key is
// written; the settings check refuses such a class before any run writes it.
#pragma once

#include "generation/atl/AtlContainerGenerator.h"

class CAtlClassMapGenerator : public CAtlContainerGenerator {
public:
    CAtlClassMapGenerator() = default;
    ~CAtlClassMapGenerator() override = default;

protected:
    void WriteIncludes() override;
    void WriteInterfaceDeclarations() override;
    void WriteSerializationDeclarations() override;
    void WriteMemberDeclarations() override;
    void WriteSourceComment() override;
    void WriteConstructorDefinition() override;
    void WriteInterfaceDefinitions() override;
    void WriteSerializationDefinitions() override;
    std::vector<const wchar_t*> ItemParameterClashes() const override;

private:
    // Looks the key member up and sets the key's placeholders in out; false
    // (and nothing set) when there is no key member.
    bool SetKeyVars(CCodeEmitter& out) const;
};
