// The coclass of one configuration class with its dual interface and XML
// persistence: include\<P><Class>.h and src\<P><Class>.cpp, both registered.
// Run by the class walk for every class that does not inherit a definition.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlClassGenerator : public CAtlBaseGenerator {
public:
    CAtlClassGenerator() = default;
    ~CAtlClassGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the coclass's text is still to come.
    virtual void Generate();
};
