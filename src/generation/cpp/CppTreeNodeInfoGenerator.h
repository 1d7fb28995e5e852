// Writes the tree-node record of the generated MFC extension DLL: the small
// class, ClassPrefix + "TreeNodeInfo", that the generated main dialog keeps for
// every item of its configuration tree (the tree item, the id of the class it
// shows, its index in an array, its key in a map and its four icon indexes).
// The generated main dialog relies on its name, signatures and initial values.
// Only ClassPrefix enters the text.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/cpp/CppHeaderSourceGenerator.h"
#include "model/zqString.h"

class CCppTreeNodeInfoGenerator : public CCppHeaderSourceGenerator {
public:
    CCppTreeNodeInfoGenerator() = default;
    ~CCppTreeNodeInfoGenerator() override = default;

protected:
    void GenerateHeader() override;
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
    void GenerateSource() override;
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
};
