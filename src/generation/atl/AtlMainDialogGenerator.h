// The main configuration dialog of the generated DLL (MakeMainDialogClassName):
// a navigation tree over the whole configuration hosting every class, array
// and map dialog. Runs once per run with GenerateGui on the root class;
// include\<P>CfgManagerDlg.h and src\<P>CfgManagerDlg.cpp, both registered.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlMainDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlMainDialogGenerator() = default;
    ~CAtlMainDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's text is still to come.
    virtual void Generate();
};
