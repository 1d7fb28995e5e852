// What the ATL array and map dialog generators share: the list dialog that
// edits the container of one class through its COM interface (ClassPrefix +
// Name + "ArrayDlg" or "MapDlg"), written by the list container dialog writer
// the C++ target uses, in its COM form. Header in the include folder, source
// in the src folder, both registered.
#pragma once

#include "generation/CodeEmitter.h"
#include "generation/ListContainerDialogWriter.h"
#include "generation/atl/AtlBaseGenerator.h"

class CAtlListContainerDialogGenerator : public CAtlBaseGenerator {
public:
    ~CAtlListContainerDialogGenerator() override = default;

    // Needs SetProject and SetClass first: the header, then the source.
    virtual void Generate();

    const zqString& GetHeaderText() const { return header_.Text(); }
    const zqString& GetSourceText() const { return source_.Text(); }

protected:
    explicit CAtlListContainerDialogGenerator(bool isMap) : isMap_(isMap) {}

private:
    const bool isMap_;
    CCodeEmitter header_;
    CCodeEmitter source_;
};
