#include "generation/atl/AtlBaseGenerator.h"

#include "model/ProjectSettings.h"
#include "model/XmlBaseElement.h"

zqString CAtlBaseGenerator::MakeMemberTypeName(int dataType) const
{
    return dataType == enDataType_String ? zqString(L"zqString") : MakeComTypeName(dataType);
}

zqString CAtlBaseGenerator::MakeComTypeName(int dataType) const
{
    switch (dataType) {
    case enDataType_Long:
        return L"long";
    case enDataType_Double:
        return L"double";
    case enDataType_String:
        return L"BSTR";
    case enDataType_Boolean:
        return L"VARIANT_BOOL";
    case 0:
    case enDataType_Date:
        return L"void";
    default:
        return zqString();
    }
}

zqString CAtlBaseGenerator::MakeIdlTypeName(int dataType) const
{
    return MakeComTypeName(dataType);
}

zqString CAtlBaseGenerator::MakeDialogId(CXmlBaseElement*, int n) const
{
    return MakeDialogId(n);
}

CXmlProjectSettings_Dll* CAtlBaseGenerator::BindTargetSettings(CXmlProjectSettings* settings)
{
    atlSettings_ = settings ? settings->GetProjectSettings_Atl() : nullptr;
    return atlSettings_;
}
