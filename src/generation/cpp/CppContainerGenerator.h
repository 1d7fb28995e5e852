// What the array and the map container generators share: a container class of
// the generated MFC extension DLL that holds the items of one configuration
// class (the element class) and reads and writes them as XML. Both write the
// same frame in the same sections; they differ in the container type, in the
// methods and members, and in a few lines of the XML bodies, which they hand
// to WriteXmlBodies as data.
//
// The placeholders every section may use:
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
#include "generation/cpp/CppHeaderSourceGenerator.h"
#include "model/zqString.h"

#include <array>
#include <vector>

class CCppContainerGenerator : public CCppHeaderSourceGenerator {
public:
    // The lines of BuildFromXml and AppendToDOMDocument in which the
    // containers differ. Each text is a line template; null writes nothing.
    struct XmlBodyTexts {
        // BuildFromXml: the declarations after USES_CONVERSION, the line
        // between SetDefaults() and the walk over the children, the variable
        // that reads each item and the statement that stores it.
        const wchar_t* readerLocals;
        const wchar_t* readerGap;
        const wchar_t* readerItem;
        const wchar_t* readerStore;
        // AppendToDOMDocument, [0] when the items go straight into the parent
        // element, [1] when they go into a container element of their own.
        std::array<const wchar_t*, 2> writerLocals;
        std::array<const wchar_t*, 2> writerLoop;
    };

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


private:
    void SetContainerVars(CCodeEmitter& out) const;
};
