// The dialog of a class rendered as a custom dialog: one plain control per
// item of the class's form, created at the item's rectangle and bound by
// name to a direct member of the class. A header in the include folder and
// a source in the src folder, both named by MakeDialogClassName and
// registered. The text is the shared class dialog writer's, in its C++ form.
// The generation run does not call it.
#pragma once

#include "generation/cpp/CppHeaderSourceGenerator.h"

class CCppClassDialogGenerator : public CCppHeaderSourceGenerator {
public:
    CCppClassDialogGenerator() = default;
    ~CCppClassDialogGenerator() override = default;

protected:
    void GenerateHeader() override;
    void GenerateSource() override;
};
