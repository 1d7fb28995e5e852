// The map collection coclass of a map class: include\<P><Class>Map.h and
// src\<P><Class>Map.cpp, both registered. Run by the collection walk.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlClassMapGenerator : public CAtlBaseGenerator {
public:
    CAtlClassMapGenerator() = default;
    ~CAtlClassMapGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the collection's text is still to come.
    virtual void Generate();
};
