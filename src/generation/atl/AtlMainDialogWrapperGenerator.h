// The COM class through which a client shows the main dialog,
// <P>MainDialog: include\<P>MainDialog.h and src\<P>MainDialog.cpp, both
// registered. Runs right after the main dialog generator, on the root class.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlMainDialogWrapperGenerator : public CAtlBaseGenerator {
public:
    CAtlMainDialogWrapperGenerator() = default;
    ~CAtlMainDialogWrapperGenerator() override = default;

    // P + "MainDialog": the wrapper's own class, not the dialog's.
    zqString MakeMainDialogClassName() const override;

    // Needs SetProject and SetClass first. Writes nothing yet: the wrapper's
    // text is still to come.
    virtual void Generate();
};
