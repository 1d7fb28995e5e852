// The dialog that edits one object of a class as an option list grouped by
// categories: a header in the include folder and a source in the src folder,
// both named by MakeDialogClassName and registered. The text is the shared
// category-list dialog writer's, in its C++ form.
#pragma once

#include "generation/cpp/CppHeaderSourceGenerator.h"

class CCppCatListDialogGenerator : public CCppHeaderSourceGenerator {
public:
    CCppCatListDialogGenerator() = default;
    ~CCppCatListDialogGenerator() override = default;

protected:
    void GenerateHeader() override;
    void GenerateSource() override;
};
