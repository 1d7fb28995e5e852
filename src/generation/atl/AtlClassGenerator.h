// The coclass of one configuration class with its dual interface and XML
// persistence: include\<P><Class>.h and src\<P><Class>.cpp, both registered.
// Run by the class walk for every class that does not inherit a definition.
//
// Every member becomes a member variable exposed as a COM property (an
// enumerated member also as a read-only <Member>_Value giving its item's
// value), every nested class an instance of its own coclass (or of its array
// or map collection) created with the object and held by one reference. The
// properties and methods are those the IDL declares for the class's
// interface, in the same order.
//
// The sections below are called in file order by GenerateHeader and
// GenerateSource; each appends the lines it writes to the header or the source
// text.
#pragma once

#include "generation/ClassMembers.h"
#include "generation/CodeEmitter.h"
#include "generation/atl/AtlBaseGenerator.h"
#include "model/MemberValidation.h"
#include "model/zqString.h"

#include <vector>

class CAtlClassGenerator : public CAtlBaseGenerator {
public:
    CAtlClassGenerator() = default;
    ~CAtlClassGenerator() override = default;

    // Needs SetProject and SetClass first. Writes the header, then the source;
    // runs once per generator object.
    virtual void Generate();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

protected:
    virtual void GenerateHeader();
    virtual void WriteHeaderComment();
    virtual void WriteIncludeGuard();
    virtual void WriteIncludes();
    virtual void WriteForwardDeclarations();
    virtual void WriteClassHead();
    virtual void WriteConstructorDeclaration();
    virtual void WriteDestructorDeclaration();
    virtual void WriteUtilityDeclarations();
    virtual void WritePropertyDeclarations();
    virtual void WriteSerializationDeclarations();
    virtual void WriteMemberDeclarations();
    virtual void WriteIncludeGuardEnd();
    virtual void WriteClassEnd();
    virtual void GenerateSource();
    virtual void WriteSourceComment();
    virtual void WriteSourceIncludes();
    virtual void WriteConstructorDefinition();
    virtual void WriteDestructorDefinition();
    virtual void WriteInterfaceDefinitions();
    virtual void WritePropertyDefinitions();
    virtual void WriteSerializationDefinitions();

private:
    // Sets K, I, Name, NameUpper, PU and G, the placeholders that name the
    // class itself.
    void SetClassVars(CCodeEmitter& out) const;
    // Sets the placeholders that name one entry: N, n, c, Var, CT, EN, PT,
    // d for members; DN, S, DS, DC, DE, Var, PT, p, c for nested classes.
    void SetEntryVars(CCodeEmitter& out, const ClassEntry& e) const;

    void WriteCopyLines(const ClassEntry& e);
    void WriteDefaultLine(const ClassEntry& e);
    void WriteValueGetter(const ClassEntry& e);
    void WriteReadingLines(const ClassEntry& e);
    void WriteWritingLine(const ClassEntry& e);
    // The items of the enumeration type an enumerated member holds, as the
    // type library declares them.
    const CXmlMemberValidation_StaticEnum::ItemList& DeclaredEnumItems(const ClassEntry& e) const;
    // The right side of "*value = ...;" for one item of an enumerated member
    // that is not a String.
    zqString MakeItemValueLiteral(const ClassEntry& e, const zqString& itemValue) const;

    CCodeEmitter header_;
    CCodeEmitter source_;
};
