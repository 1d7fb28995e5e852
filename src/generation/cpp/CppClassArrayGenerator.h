// Writes the array container of a configuration class of cardinality Array:
// a class of the generated MFC extension DLL that holds the class's items by
// value, in order, in a vector, gives indexed access, insertion and deletion,
// copies itself and reads and writes its items as XML, inside a container
// element of its own or straight into the owner's element.
#pragma once

#include "generation/cpp/CppContainerGenerator.h"

class CCppClassArrayGenerator : public CCppContainerGenerator {
public:
    CCppClassArrayGenerator() = default;
    ~CCppClassArrayGenerator() override = default;

protected:
    void WriteHeaderIncludes() override;
    void WriteMethodDeclarations() override;
    void WriteMemberDeclarations() override;
    void WriteMethods() override;
    void WriteSerialization() override;
    std::vector<const wchar_t*> ItemParameterClashes() const override;
};
