// The table dialog of a class rendered as a grid: a header in the include
// folder and a source in the src folder, both named by MakeDialogClassName and
// registered. The text is CGridDialogWriter's; this generator gives it the
// names, the column layout and the C++ data access (the element's Get and
// Set accessors, the enumerators of the configuration class).
#pragma once

#include "generation/GridDialogWriter.h"
#include "generation/cpp/CppHeaderSourceGenerator.h"

class CCppGridDialogGenerator : public CCppHeaderSourceGenerator {
public:
    CCppGridDialogGenerator() = default;
    ~CCppGridDialogGenerator() override = default;

protected:
    void GenerateHeader() override;
    void GenerateSource() override;
};
