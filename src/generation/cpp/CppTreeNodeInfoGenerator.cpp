/*
 * Produces the header and source text of the tree-node record class and writes each as a file
 * named after that class. GenerateHeader and GenerateSource each load the record's name into their
 * own emitter, run their virtual sections in file order and hand the finished text to the file
 * writer. Includes, class head, constructors, destructor, accessors and method bodies come from
 * the shared tree_node_info writers, while the file heads and include guard are written here, so a
 * subclass can replace one section without touching the others.
 */
#include "generation/cpp/CppTreeNodeInfoGenerator.h"

#include "generation/GeneratedFileWriter.h"
#include "generation/TreeNodeInfoWriter.h"

zqString CCppTreeNodeInfoGenerator::GetRecordClassName() const
{
    return MakeTreeNodeInfoClassName();
}

// Puts two values on the emitter: N is the record's class name and q is the same name with its
// first letter lowered, so a name of AbcTreeNodeInfo gives q = abcTreeNodeInfo.
void CCppTreeNodeInfoGenerator::SetRecordVars(CCodeEmitter& out) const
{
    zqString name = GetRecordClassName();
    out.Set({
        {L"N", name},
        {L"q", LowerFirstLetter(name)},
    });
}

// ---------------------------------------------------------------------------
// Files

void CCppTreeNodeInfoGenerator::GenerateHeader()
{
    // The values go on first, before any section writes into header_, and the file is written only
    // after the last section.
    SetRecordVars(header_);
    WriteHeaderComment();
    WriteIncludeGuard();
    WriteHeaderIncludes();
    WriteForwardDeclarations();
    WriteClassHead();
    WriteConstructorDeclarations();
    WriteDestructorDeclaration();
    WriteClassBody();
    WriteClassEnd();
    WriteIncludeGuardEnd();

    WriteHeaderFile(GetRecordClassName(), header_.Text());
}

void CCppTreeNodeInfoGenerator::GenerateSource()
{
    SetRecordVars(source_);
    WriteSourceComment();
    WriteSourceIncludes();
    WriteConstructorBodies();
    WriteDestructorBody();
    WriteMethodBodies();

    WriteSourceFile(GetRecordClassName(), source_.Text());
}

// ---------------------------------------------------------------------------
// Header

void CCppTreeNodeInfoGenerator::WriteHeaderComment()
{
    WriteFileHead(header_, GetRecordClassName() + L".h");
}

void CCppTreeNodeInfoGenerator::WriteIncludeGuard()
{
    WriteIncludeGuardBegin(header_, MakeIncludeGuard(GetRecordClassName()));
}

void CCppTreeNodeInfoGenerator::WriteHeaderIncludes()
{
    tree_node_info::WriteIncludes(header_);
}

// Writes nothing, since the record's header declares no other classes; it stays virtual so a
// subclass can add some.
void CCppTreeNodeInfoGenerator::WriteForwardDeclarations()
{
}

void CCppTreeNodeInfoGenerator::WriteClassHead()
{
    tree_node_info::WriteClassHead(header_);
}

void CCppTreeNodeInfoGenerator::WriteConstructorDeclarations()
{
    tree_node_info::WriteConstructorDeclarations(header_);
}

void CCppTreeNodeInfoGenerator::WriteDestructorDeclaration()
{
    tree_node_info::WriteDestructorDeclaration(header_);
}

void CCppTreeNodeInfoGenerator::WriteClassBody()
{
    // The declarations and the method bodies written into the source both take
    // CppTreeNodeInfoFamily, so they come from the same family.
    tree_node_info::WriteAccessorDeclarations(header_, CppTreeNodeInfoFamily);
}

void CCppTreeNodeInfoGenerator::WriteClassEnd()
{
    tree_node_info::WriteClassEnd(header_);
}

// The leading :: reaches the free function, which this member of the same name would otherwise
// hide; begin and end both use MakeIncludeGuard of the record name, so the guard pair matches.
void CCppTreeNodeInfoGenerator::WriteIncludeGuardEnd()
{
    ::WriteIncludeGuardEnd(header_, MakeIncludeGuard(GetRecordClassName()));
}

// ---------------------------------------------------------------------------
// Source

void CCppTreeNodeInfoGenerator::WriteSourceComment()
{
    WriteFileHead(source_, GetRecordClassName() + L".cpp");
}

void CCppTreeNodeInfoGenerator::WriteSourceIncludes()
{
    tree_node_info::WriteSourceIncludes(source_);
}

void CCppTreeNodeInfoGenerator::WriteConstructorBodies()
{
    tree_node_info::WriteConstructors(source_);
}

void CCppTreeNodeInfoGenerator::WriteDestructorBody()
{
    tree_node_info::WriteDestructor(source_);
}

void CCppTreeNodeInfoGenerator::WriteMethodBodies()
{
    tree_node_info::WriteMethods(source_, CppTreeNodeInfoFamily);
}
