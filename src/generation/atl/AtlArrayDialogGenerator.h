// The list dialog that edits an array of a class through its COM interfaces:
// include\<P><Class>ArrayDlg.h and src\<P><Class>ArrayDlg.cpp, both
// registered.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlArrayDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlArrayDialogGenerator() = default;
    ~CAtlArrayDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's text is still to come.
    virtual void Generate();
};
