// What the array and the map dialog generators share: the list dialog that
// edits the container of one class (ClassPrefix + Name + "ArrayDlg" or
// "MapDlg"), written by CListContainerDialogWriter from the names this
// generator takes from the model and the naming services. Header in the
// include folder, source in the src folder, both registered.
#pragma once

#include "generation/ListContainerDialogWriter.h"
#include "generation/cpp/CppHeaderSourceGenerator.h"

class CCppListContainerDialogGenerator : public CCppHeaderSourceGenerator {
public:
    ~CCppListContainerDialogGenerator() override = default;

protected:
    explicit CCppListContainerDialogGenerator(bool isMap) : isMap_(isMap) {}

    // The names and model texts the dialog of the current class is written
    // from (SetProject and SetClass first).
    ListContainerDialogNames MakeNames() const;

    void GenerateHeader() override;
    void GenerateSource() override;

    zqString DialogClassName() const;

private:
    const bool isMap_;
};
