// The array collection coclass of an array class: include\<P><Class>Array.h
// and src\<P><Class>Array.cpp, both registered. Run by the collection walk.
// The items are CComObject instances of the element coclass, each holding one
// reference, kept in a vector in the order of the array.
#pragma once

#include "generation/atl/AtlContainerGenerator.h"

class CAtlClassArrayGenerator : public CAtlContainerGenerator {
public:
    CAtlClassArrayGenerator() = default;
    ~CAtlClassArrayGenerator() override = default;

protected:
    void WriteIncludes() override;
    void WriteInterfaceDeclarations() override;
    void WriteSerializationDeclarations() override;
    void WriteMemberDeclarations() override;
    void WriteConstructorDefinition() override;
    void WriteInterfaceDefinitions() override;
    void WriteSerializationDefinitions() override;
    std::vector<const wchar_t*> ItemParameterClashes() const override;
};
