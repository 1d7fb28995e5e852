// The main configuration dialog of the generated library (MakeMainDialogClassName):
// a navigation tree over the whole configuration hosting every class, array and
// map dialog. Runs once per run on the root class; header in the include folder,
// source in the src folder, both registered.
#pragma once

#include "generation/cpp/CppBaseGenerator.h"

class CCppMainDialogGenerator : public CCppBaseGenerator {
public:
    CCppMainDialogGenerator() = default;
    ~CCppMainDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's
    // text is still to come.
    virtual void Generate();
};
