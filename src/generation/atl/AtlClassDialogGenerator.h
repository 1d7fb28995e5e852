// The custom dialog of a class from its form layout: include\<P><Class>Dlg.h
// and src\<P><Class>Dlg.cpp, both registered. The text is the shared class
// dialog writer's, in its COM form. The dialog walk makes it with the other
// dialog generators but never runs it: no generated view hosts it.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/atl/AtlBaseGenerator.h"

class CAtlClassDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlClassDialogGenerator() = default;
    ~CAtlClassDialogGenerator() override = default;

    // Needs SetProject and SetClass first: the header, then the source.
    virtual void Generate();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

private:
    CCodeEmitter source_;
    CCodeEmitter header_;
};
