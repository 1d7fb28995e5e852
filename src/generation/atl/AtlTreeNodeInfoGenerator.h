// The record of one node of the generated main dialog's tree:
// include\<P>TreeNodeInfo.h and src\<P>TreeNodeInfo.cpp, both registered.
// Runs once per run with GenerateGui, on the project alone. The text is the
// C++ target's record with the ATL family's differences (a long index, const
// getters, operator=).
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/atl/AtlBaseGenerator.h"
#include "model/zqString.h"

class CAtlTreeNodeInfoGenerator : public CAtlBaseGenerator {
public:
    CAtlTreeNodeInfoGenerator() = default;
    ~CAtlTreeNodeInfoGenerator() override = default;

    // Needs SetProject first: the header, then the source.
    virtual void Generate();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

protected:
    virtual void GenerateHeader();
    virtual void WriteHeaderComment();
    virtual void WriteIncludeGuardBegin();
    virtual void WriteIncludes();
    virtual void WriteForwardDeclarations();
    virtual void WriteClassHead();
    virtual void WriteConstructorDeclarations();
    virtual void WriteDestructorDeclaration();
    virtual void WriteAccessorDeclarations();
    virtual void WriteIncludeGuardEnd();
    virtual void WriteClassEnd();
    virtual void GenerateSource();
    virtual void WriteSourceComment();
    virtual void WriteSourceIncludes();
    virtual void WriteConstructors();
    virtual void WriteDestructor();
    virtual void WriteMethods();

public:
    // ClassPrefix + "TreeNodeInfo"; every section takes the record's name
    // from here.
    virtual zqString MakeNodeInfoClassName() const;

private:
    void SetRecordVars(CCodeEmitter& out) const;

    CCodeEmitter header_;
    CCodeEmitter source_;
};
