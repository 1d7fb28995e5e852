// What the array and the map collection generators of the ATL target share:
// a collection coclass of the generated COM DLL that holds the items of one
// configuration class (the element coclass) as CComObject pointers with one
// reference each, implements the collection's dual interface and reads and
// writes its items as XML. Both write include\<P><Class><Suffix>.h, then
// src\<P><Class><Suffix>.cpp, in the same sections in the same order; the
// frame of the files is written here, the items' part by each collection.
//
// The sections may use the placeholders of SetContainerVars
// (ContainerSections.h) and these:
//     $ClassPrefixUpper$   the class prefix in upper case, as in LIBID_<...>Lib
//     $ClassSuffixUpper$   $NodeName$ in upper case, as in IDR_<...>
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/ContainerSections.h"
#include "generation/atl/AtlBaseGenerator.h"
#include "model/zqString.h"

#include <string>
#include <vector>

class CAtlContainerGenerator : public CAtlBaseGenerator {
public:
    ~CAtlContainerGenerator() override = default;

    // Needs SetProject and SetClass first. Writes the header, then the
    // source, each registered whether or not it could be written. Once per
    // generator: the texts are never emptied.
    virtual void Generate();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

    // BuildFromXml's test of a child's name: the element coclass's node name,
    // whatever its case, read as the project's text, which takes TCHAR text
    // only.
    static constexpr const wchar_t* ItemNodeMatch = LR"(
        tmp = W2T((BSTR)nodeName);
        if ($Element$::xmlNodeName_.CompareNoCase(tmp) == 0) {
)";

protected:
    CAtlContainerGenerator() = default;

    virtual void GenerateHeader();
    virtual void WriteHeaderComment();
    virtual void WriteIncludeGuard();
    virtual void WriteIncludes() = 0;
    virtual void WriteForwardDeclarations();
    virtual void WriteClassHead();
    virtual void WriteConstructorDeclaration();
    virtual void WriteDestructorDeclaration();
    virtual void WriteInterfaceDeclarations() = 0;
    virtual void WriteSerializationDeclarations() = 0;
    virtual void WriteMemberDeclarations() = 0;
    virtual void WriteIncludeGuardEnd();
    virtual void WriteClassEnd();
    virtual void GenerateSource();
    virtual void WriteSourceComment();
    virtual void WriteSourceIncludes();
    virtual void WriteConstructorDefinition() = 0;
    virtual void WriteDestructorDefinition();
    virtual void WriteInterfaceDefinitions() = 0;
    virtual void WriteSerializationDefinitions() = 0;

    // The names the functions taking $item$ use besides it, which $item$
    // must not take.
    virtual std::vector<const wchar_t*> ItemParameterClashes() const = 0;

    // <P><Class> + "Array" or "Map".
    zqString ContainerClassName() const;

    // Bodies both collections write alike: SetDefaults and Clear, which
    // forward to the COM methods; Load and Save through the XML base.
    void WriteSerializableForwarders();
    void WriteLoadAndSave();

    CCodeEmitter header_;
    CCodeEmitter source_;

private:
    void SetVars(CCodeEmitter& out) const;
};
