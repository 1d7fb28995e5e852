// The table dialog of a class rendered as a grid: a header in the include folder and a
// source in the src folder, both named by MakeDialogClassName and registered.
#pragma once

#include "generation/cpp/CppBaseGenerator.h"

class CCppGridDialogGenerator : public CCppBaseGenerator {
public:
    CCppGridDialogGenerator() = default;
    ~CCppGridDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's
    // text is still to come.
    virtual void Generate();
};
