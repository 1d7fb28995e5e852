// The main configuration dialog of the generated library (MakeMainDialogClassName),
// written by the main dialog writer in its C++ form. Runs once per run on the
// root class; header in the include folder, source in the src folder, both
// registered.
#pragma once

#include "generation/cpp/CppHeaderSourceGenerator.h"

class CCppMainDialogGenerator : public CCppHeaderSourceGenerator {
public:
    CCppMainDialogGenerator() = default;
    ~CCppMainDialogGenerator() override = default;

protected:
    void GenerateHeader() override;
    void GenerateSource() override;
};
