// The dialog that edits one object in an option list grouped by categories:
// include\<P><Class>Dlg.h and src\<P><Class>Dlg.cpp, both registered. The
// text is the shared category-list dialog writer's, in its COM form.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/atl/AtlBaseGenerator.h"

class CAtlCatListDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlCatListDialogGenerator() = default;
    ~CAtlCatListDialogGenerator() override = default;

    // Needs SetProject and SetClass first: the header, then the source.
    virtual void Generate();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

protected:
    virtual void GenerateHeader();
    virtual void GenerateSource();

private:
    CCodeEmitter header_;
    CCodeEmitter source_;
};
