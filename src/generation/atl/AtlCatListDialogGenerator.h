// The dialog that edits one object in an option list grouped by categories:
// include\<P><Class>Dlg.h and src\<P><Class>Dlg.cpp, both registered.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlCatListDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlCatListDialogGenerator() = default;
    ~CAtlCatListDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's text is still to come.
    virtual void Generate();
};
