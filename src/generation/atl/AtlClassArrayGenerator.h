// The array collection coclass of an array class: include\<P><Class>Array.h
// and src\<P><Class>Array.cpp, both registered. Run by the collection walk.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlClassArrayGenerator : public CAtlBaseGenerator {
public:
    CAtlClassArrayGenerator() = default;
    ~CAtlClassArrayGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the collection's text is still to come.
    virtual void Generate();
};
