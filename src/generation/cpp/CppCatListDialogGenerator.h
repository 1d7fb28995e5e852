// The dialog that edits one object of a class as an option list grouped by
// categories: a header in the include folder and a source in the src folder, both named by
// MakeDialogClassName and registered.
#pragma once

#include "generation/cpp/CppBaseGenerator.h"

class CCppCatListDialogGenerator : public CCppBaseGenerator {
public:
    CCppCatListDialogGenerator() = default;
    ~CCppCatListDialogGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the dialog's
    // text is still to come.
    virtual void Generate();
};
