// The record of one node of the generated main dialog's tree:
// include\<P>TreeNodeInfo.h and src\<P>TreeNodeInfo.cpp, both registered.
// Runs once per run with GenerateGui, on the project alone.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"

class CAtlTreeNodeInfoGenerator : public CAtlBaseGenerator {
public:
    CAtlTreeNodeInfoGenerator() = default;
    ~CAtlTreeNodeInfoGenerator() override = default;

    // Needs SetProject first. Writes nothing yet: the record's text is still to come.
    virtual void Generate();
};
