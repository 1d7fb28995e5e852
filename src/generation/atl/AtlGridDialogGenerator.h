// The dialog that edits an array of a class in a table:
// include\<P><Class>Dlg.h and src\<P><Class>Dlg.cpp, both registered. The
// text is the grid dialog writer's the C++ target uses, in its COM form: the
// array and its elements through their interfaces, each member read with
// get_ into a local and written back with put_.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/atl/AtlBaseGenerator.h"

class CAtlGridDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlGridDialogGenerator() = default;
    ~CAtlGridDialogGenerator() override = default;

    // Needs SetProject and SetClass first: the header, then the source.
    virtual void Generate();
    virtual void GenerateHeader();
    virtual void GenerateSource();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

private:
    CCodeEmitter header_;
    CCodeEmitter source_;
};
