// Writes, for one class element of the project, the header and the source of
// its configuration class in the generated MFC extension DLL: the members as
// protected variables with public accessors, the nested classes as member
// objects (or their array and map containers), enumeration types for members
// validated by a static enumeration, the copy, default and clear routines, and
// the XML persistence that reads and writes every member by its persistence
// mode.
//
// The sections below are called in file order by GenerateHeader and
// GenerateSource; each appends the lines it writes to the header or the source
// text.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/cpp/CppHeaderSourceGenerator.h"
#include "model/zqString.h"

#include <vector>

class CXmlBaseElement;
class CXmlClassInfo;
class CXmlMemberInfo;

class CCppClassGenerator : public CCppHeaderSourceGenerator {
public:
    CCppClassGenerator() = default;
    ~CCppClassGenerator() override = default;

    // The methods the class's accessors declare, each with the element that
    // gives it and that element's variable, in member-map order (after
    // SetProject and SetClass). A name that two elements give is declared
    // twice and does not compile.
    struct AccessorName {
        zqString name;
        CXmlBaseElement* element = nullptr;
        zqString variable;
    };
    std::vector<AccessorName> AccessorNames() const;

protected:
    void GenerateHeader() override;
    virtual void WriteHeaderComment();
    virtual void WriteIncludeGuard();
    virtual void WriteHeaderIncludes();
    virtual void WriteForwardDeclarations();
    virtual void WriteClassHead();
    virtual void WriteConstructorDeclarations();
    virtual void WriteDestructorDeclaration();
    virtual void WriteEnumTypedefs();
    virtual void WriteUtilityDeclarations();
    virtual void WriteAccessorDeclarations();
    virtual void WriteSerializationDeclarations();
    virtual void WriteMemberDeclarations();
    virtual void WriteIncludeGuardEnd();
    virtual void WriteClassEnd();
    void GenerateSource() override;
    virtual void WriteSourceComment();
    virtual void WriteSourceIncludes();
    virtual void WriteConstructorBodies();
    virtual void WriteDestructorBody();
    virtual void WriteUtilityBodies();
    virtual void WriteAccessorBodies();
    virtual void WriteSerializationBodies();

private:
    // How an element of the member list turns into code, decided in this
    // order: a nested class, then a member validated by a static enumeration
    // (whatever its type), a Long shown in Smart mode, a String, anything else.
    enum class ElementKind { NestedClass, EnumeratedMember, SmartLongMember, StringMember, PlainMember };

    struct Element {
        CXmlBaseElement* element = nullptr;
        ElementKind kind = ElementKind::PlainMember;
        // Nested classes: the class whose Name and cardinality the nested
        // object is generated under.
        CXmlClassInfo* definition = nullptr;
        // Members only.
        CXmlMemberInfo* member = nullptr;
    };

    // The class element's direct members in member-map order. A nested class
    // whose inherited definition does not exist is left out, so that every
    // section agrees on what the class holds.
    std::vector<Element> Elements() const;
    // Sets the placeholders that name one element: N, n, T, Var, EN, Hex, d
    // for members; DN, dn, S, DT, DC, Var for nested classes.
    void SetElementVars(CCodeEmitter& out, const Element& e) const;
    // Sets K, p, G and Name, the placeholders that name the class itself.
    void SetClassVars(CCodeEmitter& out) const;

    void WriteCopyLines(const Element& e);
    void WriteDefaultLines(const Element& e);
    void WriteEnumeratedAccessorBodies(const Element& e);
    void WriteReadingLines(const Element& e);
    void WriteWritingLines(const Element& e);

};
