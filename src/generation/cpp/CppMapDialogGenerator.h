// The list dialog that edits a map of a class: a header in the include folder and a
// source in the src folder, both named by MakeMapDialogClassName and registered.
// The map's key member (CMapKey) gives the rows their texts.
#pragma once

#include "generation/cpp/CppListContainerDialogGenerator.h"

class CCppMapDialogGenerator : public CCppListContainerDialogGenerator {
public:
    CCppMapDialogGenerator() : CCppListContainerDialogGenerator(true) {}
    ~CCppMapDialogGenerator() override = default;
};
