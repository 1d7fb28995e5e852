// The list dialog that edits a map of a class: a header in the include folder and a
// source in the src folder, both named by MakeMapDialogClassName and registered.
#pragma once

#include "generation/cpp/CppBaseGenerator.h"

class CCppMapDialogGenerator : public CCppBaseGenerator {
public:
    CCppMapDialogGenerator() = default;
    ~CCppMapDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's
    // text is still to come.
    virtual void Generate();
};
