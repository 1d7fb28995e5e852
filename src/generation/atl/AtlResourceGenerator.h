// The resource files of the generated DLL's user interface: the resource-id
// header, project\TreeIcons.h, project\TreeIcons.rc and project\registry.rc.
// Runs once per run with GenerateGui, on the root class.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlResourceGenerator : public CAtlBaseGenerator {
public:
    CAtlResourceGenerator() = default;
    ~CAtlResourceGenerator() override = default;

    // Needs SetProject and SetClass first. Writes nothing yet: the resource texts is still to come.
    virtual void Generate();
};
