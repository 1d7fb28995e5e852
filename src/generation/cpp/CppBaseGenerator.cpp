/*
 * Implements the C++ parts of the DLL base generator: binding the C++ settings, the C++ member
 * type names and the names of the hex-display flags of smart long members.
 */
#include "generation/cpp/CppBaseGenerator.h"

#include "model/ClassCardinality.h"
#include "model/MemberValidation.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

CXmlProjectSettings_Dll* CCppBaseGenerator::BindTargetSettings(CXmlProjectSettings* settings)
{
    // A null settings object leaves cppSettings_ null; the C++ settings are returned as the shared
    // DLL settings type.
    cppSettings_ = settings ? settings->GetProjectSettings_Cpp() : nullptr;
    return cppSettings_;
}

zqString CCppBaseGenerator::MakeMemberTypeName(int dataType) const
{
    return MemberTypeName(dataType, L"zqString", L"bool");
}

bool CCppBaseGenerator::IsSmartLongMember(CXmlBaseElement* member) const
{
    if (!member || member->GetDataType() != enDataType_Long)
        return false;
    // Only a member info carries the Long display settings, so any other element with Long type
    // counts as not smart.
    auto* memberInfo = dynamic_cast<CXmlMemberInfo*>(member);
    return memberInfo && memberInfo->GetMemberGui_Long()->GetDisplayMode() == enLongDisplayMode_Smart;
}

zqString CCppBaseGenerator::MakeHexDisplayVariableName(CXmlBaseElement* member) const
{
    return member ? L"__hexDisplay_" + member->GetName() + L"_" : zqString();
}

