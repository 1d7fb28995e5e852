// Base of every generator of the ATL target (the generated ATL COM DLL) and of
// its generation manager: the shared DLL-target base bound to the ATL part of
// the settings and to the ATL registries, plus the type names of the COM
// signatures and the IDL. What the two families spell alike is spelled by the
// shared base, so an ATL identifier reads exactly like its C++ twin.
#pragma once

#include "generation/DllBaseGenerator.h"
#include "generation/GeneratedFileWriter.h"
#include "model/zqString.h"

class CXmlBaseElement;
class CXmlProjectSettings_Atl;

class CAtlBaseGenerator : public CDllBaseGenerator {
public:
    CAtlBaseGenerator() = default;
    ~CAtlBaseGenerator() override = default;

    // The storage type of a member in the generated classes: long, double,
    // zqString, VARIANT_BOOL, void for 0 and Date; empty for a class and
    // anything unknown.
    zqString MakeMemberTypeName(int dataType) const override;
    // The type of a member in the COM signatures: as above, but BSTR for a
    // string.
    virtual zqString MakeComTypeName(int dataType) const;
    // The type of a member in the IDL: the same as in the COM signatures.
    virtual zqString MakeIdlTypeName(int dataType) const;

    // upper(P) + "Lib": the type library, whose id is LIBID_ + this name.
    zqString MakeLibraryName() const;
    // P + "MainDialog": the COM class through which a client shows the main
    // dialog; its coclass is MainDialogCoclassName.
    zqString MakeMainDialogWrapperClassName() const;
    static constexpr const wchar_t* MainDialogCoclassName = L"MainDialog";

    using CDllBaseGenerator::MakeDialogId;
    // The element does not enter the id; callers name it for the reader.
    zqString MakeDialogId(CXmlBaseElement* element, int n) const;

    // The statement that refuses a NULL interface pointer passed in
    // (Nothing in Visual Basic) as parameter, first thing in a method, so
    // that the object stays as it was.
    static zqString NullPointerGuard(const zqString& parameter)
    {
        return L"    if (" + parameter + L" == NULL)\n        return E_POINTER;\n";
    }

    // The registries of the files the ATL generators wrote in the current run,
    // keyed by file name; apart from the C++ target's.
    static inline GeneratedFileMap GeneratedHeaderFiles;
    static inline GeneratedFileMap GeneratedSourceFiles;

protected:
    CXmlProjectSettings_Dll* BindTargetSettings(CXmlProjectSettings* settings) override;
    GeneratedFileMap& HeaderFileRegistry() const override { return GeneratedHeaderFiles; }
    GeneratedFileMap& SourceFileRegistry() const override { return GeneratedSourceFiles; }

    CXmlProjectSettings_Atl* atlSettings_ = nullptr;
};
