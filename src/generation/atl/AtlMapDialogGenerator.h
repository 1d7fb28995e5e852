// The list dialog that edits a map of a class through its COM interfaces:
// include\<P><Class>MapDlg.h and src\<P><Class>MapDlg.cpp, both registered.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlMapDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlMapDialogGenerator() = default;
    ~CAtlMapDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's text is still to come.
    virtual void Generate();
};
