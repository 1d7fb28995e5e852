// The main configuration dialog of the generated DLL (MakeMainDialogClassName):
// a navigation tree over the whole configuration hosting every class, array
// and map dialog, written by the main dialog writer in its COM form. Runs once
// per run with GenerateGui on the root class; include\<P>CfgManagerDlg.h and
// src\<P>CfgManagerDlg.cpp, both registered.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/atl/AtlBaseGenerator.h"

class CAtlMainDialogGenerator : public CAtlBaseGenerator {
public:
    CAtlMainDialogGenerator() = default;
    ~CAtlMainDialogGenerator() override = default;

    // Needs SetProject and SetClass first: the header, then the source.
    void Generate();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

protected:
    virtual void GenerateHeader();
    virtual void GenerateSource();

private:
    CCodeEmitter header_;
    CCodeEmitter source_;
};
