/*
 * Defines the ATL target's type names, library and wrapper names, and its settings binding. The
 * member and COM type names go through the shared MemberTypeName and differ only in their string
 * type, while the IDL reuses the COM names.
 */
#include "generation/atl/AtlBaseGenerator.h"

#include "model/ProjectSettings.h"
#include "model/XmlBaseElement.h"

zqString CAtlBaseGenerator::MakeMemberTypeName(int dataType) const
{
    return MemberTypeName(dataType, L"zqString", L"VARIANT_BOOL");
}

zqString CAtlBaseGenerator::MakeComTypeName(int dataType) const
{
    // BSTR replaces zqString here, while Boolean stays VARIANT_BOOL in both spellings.
    return MemberTypeName(dataType, L"BSTR", L"VARIANT_BOOL");
}

zqString CAtlBaseGenerator::MakeIdlTypeName(int dataType) const
{
    return MakeComTypeName(dataType);
}

zqString CAtlBaseGenerator::MakeLibraryName() const
{
    return UpperCase(GetClassPrefix()) + L"Lib";
}

zqString CAtlBaseGenerator::MakeMainDialogWrapperClassName() const
{
    return MakeClassName(MainDialogCoclassName);
}

// The element is ignored, so the id depends only on n.
zqString CAtlBaseGenerator::MakeDialogId(CXmlBaseElement*, int n) const
{
    return MakeDialogId(n);
}

CXmlProjectSettings_Dll* CAtlBaseGenerator::BindTargetSettings(CXmlProjectSettings* settings)
{
    // Null settings leave atlSettings_ null and hand null back to the shared base.
    atlSettings_ = settings ? settings->GetProjectSettings_Atl() : nullptr;
    return atlSettings_;
}
