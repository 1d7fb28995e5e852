// What the array and the map container generators share: a container class of
// the generated MFC extension DLL that holds the items of one configuration
// class (the element class) and reads and writes them as XML. Both write the
// same frame in the same sections; they differ in the container type, in the
// methods and members, and in a few lines of the XML bodies, which they hand
// to WriteXmlBodies as data.
//
// The sections may use the placeholders of SetContainerVars (ContainerSections.h).
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/ContainerSections.h"
#include "generation/cpp/CppHeaderSourceGenerator.h"
#include "model/zqString.h"

#include <vector>

class CCppContainerGenerator : public CCppHeaderSourceGenerator {
public:
    // The lines of BuildFromXml and AppendToDOMDocument in which the
    // containers differ.
    using XmlBodyTexts = ContainerXmlTexts;

    ~CCppContainerGenerator() override = default;

protected:
    CCppContainerGenerator() = default;

    void GenerateHeader() override;
    virtual void WriteHeaderComment();
    virtual void WriteIncludeGuard();
    virtual void WriteHeaderIncludes() = 0;
    virtual void WriteForwardDeclarations();
    virtual void WriteClassHead();
    virtual void WriteConstructorDeclarations();
    virtual void WriteDestructorDeclaration();
    virtual void WriteMethodDeclarations() = 0;
    virtual void WriteSerializationDeclarations();
    virtual void WriteMemberDeclarations() = 0;
    virtual void WriteIncludeGuardEnd();
    virtual void WriteClassEnd();
    void GenerateSource() override;
    virtual void WriteSourceComment();
    virtual void WriteSourceIncludes();
    virtual void WriteConstructors();
    virtual void WriteDestructor();
    virtual void WriteMethods() = 0;
    virtual void WriteSerialization() = 0;

    // BuildFromXml, then AppendToDOMDocument, into the source text.
    void WriteXmlBodies(const XmlBodyTexts& texts);

    // The names the functions taking $item$ use besides it, which $item$
    // must not take.
    virtual std::vector<const wchar_t*> ItemParameterClashes() const = 0;

    // "Array" or "Map".
    zqString ContainerSuffix() const;
    zqString ContainerClassName() const;

};
