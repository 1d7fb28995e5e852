// The list dialog that edits an array of a class: a header in the include folder and a
// source in the src folder, both named by MakeArrayDialogClassName and registered.
#pragma once

#include "generation/cpp/CppListContainerDialogGenerator.h"

class CCppArrayDialogGenerator : public CCppListContainerDialogGenerator {
public:
    CCppArrayDialogGenerator() : CCppListContainerDialogGenerator(false) {}
    ~CCppArrayDialogGenerator() override = default;
};
