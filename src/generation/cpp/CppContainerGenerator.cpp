/*
 * Gives both container generators a fixed section order. GenerateHeader and GenerateSource each
 * set the container placeholders on their own emitter, call the section hooks in order and write
 * the text to a file named after ContainerClassName. Subclasses fill the pure hooks and pass only
 * the differing XML lines to WriteXmlBodies. The constructor and destructor bodies written here
 * call SetDefaults, Copy and Clear, which the subclass's WriteMethods defines.
 */
#include "generation/cpp/CppContainerGenerator.h"

#include "model/ClassCardinality.h"
#include "model/XmlBaseElement.h"
#include "model/XmlClassInfo.h"

zqString CCppContainerGenerator::ContainerSuffix() const
{
    return MakeCardinalitySuffix(classElement_);
}

zqString CCppContainerGenerator::ContainerClassName() const
{
    return MakeClassName(L"") + ContainerSuffix();
}

// ---------------------------------------------------------------------------
// Files

void CCppContainerGenerator::GenerateHeader()
{
    // Set before any section because every template uses $Container$ and the other container
    // names. The subclass's clash names go in so $item$ avoids them.
    SetContainerVars(header_, *this, classElement_, ItemParameterClashes());
    WriteHeaderComment();
    WriteIncludeGuard();
    WriteHeaderIncludes();
    WriteForwardDeclarations();
    WriteClassHead();
    WriteConstructorDeclarations();
    WriteDestructorDeclaration();
    WriteMethodDeclarations();
    WriteSerializationDeclarations();
    WriteMemberDeclarations();
    WriteClassEnd();
    WriteIncludeGuardEnd();

    // Written only after WriteIncludeGuardEnd, so the whole header text goes out in one call.
    WriteHeaderFile(ContainerClassName(), header_.Text());
}

void CCppContainerGenerator::GenerateSource()
{
    SetContainerVars(source_, *this, classElement_, ItemParameterClashes());
    WriteSourceComment();
    WriteSourceIncludes();
    WriteConstructors();
    WriteDestructor();
    WriteMethods();
    WriteSerialization();

    WriteSourceFile(ContainerClassName(), source_.Text());
}

// ---------------------------------------------------------------------------
// Header

void CCppContainerGenerator::WriteHeaderComment()
{
    WriteFileHead(header_, ContainerClassName() + L".h");
}

void CCppContainerGenerator::WriteIncludeGuard()
{
    WriteContainerIncludeGuard(header_, *this, classElement_);
}

void CCppContainerGenerator::WriteForwardDeclarations()
{
}

// The class is exported from the extension DLL and derives from CXmlSerializable, whose XML
// functions WriteSerializationDeclarations declares.
void CCppContainerGenerator::WriteClassHead()
{
    header_.Lines(LR"(
class AFX_EXT_CLASS $Container$: public CXmlSerializable
{
)");
}

void CCppContainerGenerator::WriteConstructorDeclarations()
{
    header_.Lines(LR"(
public:
    $Container$();
    $Container$(const $Container$& copy);
)");
}

void CCppContainerGenerator::WriteDestructorDeclaration()
{
    header_.Lines(LR"(
    virtual ~$Container$();

)");
}

void CCppContainerGenerator::WriteSerializationDeclarations()
{
    WriteContainerSerializationDeclarations(header_);
    header_.Blank();
}

void CCppContainerGenerator::WriteClassEnd()
{
    WriteContainerClassEnd(header_);
}

void CCppContainerGenerator::WriteIncludeGuardEnd()
{
    WriteContainerIncludeGuardEnd(header_, *this, classElement_);
}

// ---------------------------------------------------------------------------
// Source

void CCppContainerGenerator::WriteSourceComment()
{
    WriteFileHead(source_, ContainerClassName() + L".cpp");
}

void CCppContainerGenerator::WriteSourceIncludes()
{
    WriteContainerSourceIncludes(source_, *this, classElement_);
}

void CCppContainerGenerator::WriteConstructors()
{
    // Copy and SetDefaults are not written here; they come from the subclass's WriteMethods.
    source_.Lines(LR"(
$Container$::$Container$()
{
    SetDefaults();
}

$Container$::$Container$(const $Container$& $member$)
{
    Copy($member$);
}

)");
}

void CCppContainerGenerator::WriteDestructor()
{
    source_.Lines(LR"(
$Container$::~$Container$()
{
    Clear();
}

)");
}

void CCppContainerGenerator::WriteXmlBodies(const XmlBodyTexts& texts)
{
    // Without a class element, false is passed; otherwise the cardinality's use-container-node
    // setting decides which writer form WriteContainerXmlBodies uses.
    WriteContainerXmlBodies(source_, texts, classElement_ && classElement_->GetCardinality()->GetUseContainerNode());
}
