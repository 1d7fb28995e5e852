/*
 * Emits the tree node record's header and then its source, each section a virtual method that
 * delegates to a tree_node_info writer with the matching emitter. Only the accessor declarations
 * and the methods pass AtlTreeNodeInfoFamily to select this family's text. SetRecordVars loads N,
 * the record's class name, and q, that name with its first letter lowered, into an emitter before
 * its first section. File names and include guards are all derived from MakeNodeInfoClassName.
 */
#include "generation/atl/AtlTreeNodeInfoGenerator.h"

#include "generation/GeneratedFileWriter.h"
#include "generation/TreeNodeInfoWriter.h"

zqString CAtlTreeNodeInfoGenerator::MakeNodeInfoClassName() const
{
    // A subclass overriding this renames the record everywhere: file names, include guards and the
    // N and q variables all follow it.
    return MakeTreeNodeInfoClassName();
}

void CAtlTreeNodeInfoGenerator::SetRecordVars(CCodeEmitter& out) const
{
    const zqString name = MakeNodeInfoClassName();
    // E.g. a name XTreeNodeInfo gives N = XTreeNodeInfo and q = xTreeNodeInfo.
    out.Set({{L"N", name}, {L"q", LowerFirstLetter(name)}});
}

void CAtlTreeNodeInfoGenerator::Generate()
{
    GenerateHeader();
    GenerateSource();
}

// ---------------------------------------------------------------------------
// Header

void CAtlTreeNodeInfoGenerator::GenerateHeader()
{
    // Variables go in before the first section so the emitter holds them for every section that
    // follows.
    SetRecordVars(header_);
    WriteHeaderComment();
    WriteIncludeGuardBegin();
    WriteIncludes();
    WriteForwardDeclarations();
    WriteClassHead();
    WriteConstructorDeclarations();
    WriteDestructorDeclaration();
    WriteAccessorDeclarations();
    WriteClassEnd();
    WriteIncludeGuardEnd();

    // Written only after every section has been appended, from the emitter's full text under the
    // record's class name.
    WriteHeaderFile(MakeNodeInfoClassName(), header_.Text());
}

void CAtlTreeNodeInfoGenerator::WriteHeaderComment()
{
    WriteFileHead(header_, MakeNodeInfoClassName() + L".h");
}

void CAtlTreeNodeInfoGenerator::WriteIncludeGuardBegin()
{
    ::WriteIncludeGuardBegin(header_, MakeIncludeGuard(MakeNodeInfoClassName()));
}

void CAtlTreeNodeInfoGenerator::WriteIncludes()
{
    tree_node_info::WriteIncludes(header_);
}

// The record's header gets no forward declarations.
void CAtlTreeNodeInfoGenerator::WriteForwardDeclarations()
{
}

void CAtlTreeNodeInfoGenerator::WriteClassHead()
{
    tree_node_info::WriteClassHead(header_);
}

void CAtlTreeNodeInfoGenerator::WriteConstructorDeclarations()
{
    tree_node_info::WriteConstructorDeclarations(header_);
}

void CAtlTreeNodeInfoGenerator::WriteDestructorDeclaration()
{
    tree_node_info::WriteDestructorDeclaration(header_);
}

void CAtlTreeNodeInfoGenerator::WriteAccessorDeclarations()
{
    // The family argument makes the shared writer emit this family's accessor declarations rather
    // than another target's.
    tree_node_info::WriteAccessorDeclarations(header_, AtlTreeNodeInfoFamily);
}

void CAtlTreeNodeInfoGenerator::WriteClassEnd()
{
    tree_node_info::WriteClassEnd(header_);
}

void CAtlTreeNodeInfoGenerator::WriteIncludeGuardEnd()
{
    ::WriteIncludeGuardEnd(header_, MakeIncludeGuard(MakeNodeInfoClassName()));
}

// ---------------------------------------------------------------------------
// Source

void CAtlTreeNodeInfoGenerator::GenerateSource()
{
    SetRecordVars(source_);
    WriteSourceComment();
    WriteSourceIncludes();
    WriteConstructors();
    WriteDestructor();
    WriteMethods();

    // The source file is written under the same class name as the header.
    WriteSourceFile(MakeNodeInfoClassName(), source_.Text());
}

void CAtlTreeNodeInfoGenerator::WriteSourceComment()
{
    WriteFileHead(source_, MakeNodeInfoClassName() + L".cpp");
}

void CAtlTreeNodeInfoGenerator::WriteSourceIncludes()
{
    tree_node_info::WriteSourceIncludes(source_);
}

void CAtlTreeNodeInfoGenerator::WriteConstructors()
{
    tree_node_info::WriteConstructors(source_);
}

void CAtlTreeNodeInfoGenerator::WriteDestructor()
{
    tree_node_info::WriteDestructor(source_);
}

void CAtlTreeNodeInfoGenerator::WriteMethods()
{
    // The same family argument selects the method bodies, so they match the declarations from
    // WriteAccessorDeclarations.
    tree_node_info::WriteMethods(source_, AtlTreeNodeInfoFamily);
}
