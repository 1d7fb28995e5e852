// Base of every generator of the C++ target (the generated MFC extension DLL)
// and of its generation manager: the shared DLL-target base (context, naming
// services, writer) bound to the C++ part of the settings and to the C++
// registries, plus the names only the C++ classes use. Every generator names
// a thing through these services so that what one generator writes is
// spelled exactly as another refers to it.
#pragma once

#include "generation/DllBaseGenerator.h"
#include "generation/GeneratedFileWriter.h"
#include "model/zqString.h"

#include <vector>

class CXmlBaseElement;
class CXmlClassInfo;
class CXmlProjectSettings_Cpp;

class CCppBaseGenerator : public CDllBaseGenerator {
public:
    CCppBaseGenerator() = default;
    ~CCppBaseGenerator() override = default;

    // The C++ type of a member's data type: long, double, zqString, bool, void
    // for 0 and Date; empty for a class and anything unknown.
    zqString MakeMemberTypeName(int dataType) const override;

    // A Long member shown in Smart display mode.
    bool IsSmartLongMember(CXmlBaseElement* member) const;

    // The hex-display flag of a smart long member: "__hexDisplay_" + Name + "_"
    // (the Name unchanged).
    zqString MakeHexDisplayVariableName(CXmlBaseElement* member) const;

    // The registries of the files the C++ generators wrote in the current run,
    // keyed by file name.
    static inline GeneratedFileMap GeneratedHeaderFiles;
    static inline GeneratedFileMap GeneratedSourceFiles;

protected:
    CXmlProjectSettings_Dll* BindTargetSettings(CXmlProjectSettings* settings) override;
    GeneratedFileMap& HeaderFileRegistry() const override { return GeneratedHeaderFiles; }
    GeneratedFileMap& SourceFileRegistry() const override { return GeneratedSourceFiles; }

    CXmlProjectSettings_Cpp* cppSettings_ = nullptr;
};
