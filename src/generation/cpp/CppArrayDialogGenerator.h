// The list dialog that edits an array of a class: a header in the include folder and a
// source in the src folder, both named by MakeArrayDialogClassName and registered.
#pragma once

#include "generation/cpp/CppBaseGenerator.h"

class CCppArrayDialogGenerator : public CCppBaseGenerator {
public:
    CCppArrayDialogGenerator() = default;
    ~CCppArrayDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's
    // text is still to come.
    virtual void Generate();
};
