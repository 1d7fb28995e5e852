// The COM class through which a client shows the main dialog,
// <P>MainDialog: include\<P>MainDialog.h and src\<P>MainDialog.cpp, both
// registered. Runs right after the main dialog generator, on the root class.
// Its one method, Display, runs the main dialog on a copy of the client's
// root object and copies the edits back when the user confirms.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/atl/AtlBaseGenerator.h"

class CAtlMainDialogWrapperGenerator : public CAtlBaseGenerator {
public:
    CAtlMainDialogWrapperGenerator() = default;
    ~CAtlMainDialogWrapperGenerator() override = default;

    // P + "MainDialog": the wrapper's own class, not the dialog's, which the
    // sections name through the base's version.
    zqString MakeMainDialogClassName() const override;

    // Needs SetProject and SetClass (the root class) first: the header, then
    // the source.
    void Generate();
    virtual void GenerateHeader();
    virtual void GenerateSource();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

private:
    void SetNames(CCodeEmitter& out) const;

    void WriteWrapperHeaderComment();
    void WriteWrapperIncludeGuard();
    void WriteWrapperHeaderIncludes();
    void WriteWrapperClassHead();
    void WriteWrapperDestructorDeclaration();
    void WriteDisplayDeclaration();
    void WriteWrapperClassEnd();
    void WriteWrapperIncludeGuardEnd();

    void WriteWrapperSourceComment();
    void WriteWrapperSourceIncludes();
    void WriteWrapperSeparator();
    void WriteWrapperDestructor();
    void WriteDisplay();

    CCodeEmitter source_;
    CCodeEmitter header_;
};
