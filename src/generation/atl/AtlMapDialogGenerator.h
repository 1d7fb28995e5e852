// The list dialog that edits a map of a class through its COM interfaces:
// include\<P><Class>MapDlg.h and src\<P><Class>MapDlg.cpp, both registered.
// A map without a usable key member never reaches it: the settings check
// refuses the project.
#pragma once

#include "generation/atl/AtlListContainerDialogGenerator.h"

class CAtlMapDialogGenerator : public CAtlListContainerDialogGenerator {
public:
    CAtlMapDialogGenerator() : CAtlListContainerDialogGenerator(true) {}
};
