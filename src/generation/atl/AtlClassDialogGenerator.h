// The custom dialog of a class from its form layout. The dialog walk makes it
// with the other dialog generators but never runs it.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlClassDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlClassDialogGenerator() = default;
    ~CAtlClassDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's text is still to come.
    virtual void Generate();
};
