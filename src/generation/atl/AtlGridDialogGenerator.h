// The dialog that edits an array of a class in a table:
// include\<P><Class>Dlg.h and src\<P><Class>Dlg.cpp, both registered.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlGridDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlGridDialogGenerator() = default;
    ~CAtlGridDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's text is still to come.
    virtual void Generate();
};
