// The list dialog that edits an array of a class through its COM interfaces:
// include\<P><Class>ArrayDlg.h and src\<P><Class>ArrayDlg.cpp, both
// registered.
#pragma once

#include "generation/atl/AtlListContainerDialogGenerator.h"

class CAtlArrayDialogGenerator : public CAtlListContainerDialogGenerator {
public:
    CAtlArrayDialogGenerator() : CAtlListContainerDialogGenerator(false) {}
};
