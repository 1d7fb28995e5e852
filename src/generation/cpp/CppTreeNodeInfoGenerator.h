// Writes the tree-node record of the generated MFC extension DLL: the small
// class, ClassPrefix + "TreeNodeInfo", that the generated main dialog keeps for
// every item of its configuration tree (the tree item, the id of the class it
// shows, its index in an array, its key in a map and its four icon indexes).
// The generated main dialog relies on its name, signatures and initial values.
// Only ClassPrefix enters the text.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/cpp/CppBaseGenerator.h"
#include "model/zqString.h"

class CCppTreeNodeInfoGenerator : public CCppBaseGenerator {
public:
    CCppTreeNodeInfoGenerator() = default;
    ~CCppTreeNodeInfoGenerator() override = default;

    // Writes both files (header first) and registers them, whether or not they
    // could be written.
    virtual void Generate();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

protected:
    virtual void GenerateHeader();
    virtual void WriteHeaderComment();
    virtual void WriteIncludeGuard();
    virtual void WriteHeaderIncludes();
    virtual void WriteForwardDeclarations();
    virtual void WriteClassHead();
    virtual void WriteConstructorDeclarations();
    virtual void WriteDestructorDeclaration();
    virtual void WriteClassBody();
    virtual void WriteIncludeGuardEnd();
    virtual void WriteClassEnd();
    virtual void GenerateSource();
    virtual void WriteSourceComment();
    virtual void WriteSourceIncludes();
    virtual void WriteConstructorBodies();
    virtual void WriteDestructorBody();
    virtual void WriteMethodBodies();

public:
    // ClassPrefix + "TreeNodeInfo"; every section takes the record's name
    // from here.
    virtual zqString GetRecordClassName() const;

private:
    void SetRecordVars(CCodeEmitter& out) const;

    CCodeEmitter header_;
    CCodeEmitter source_;
};
