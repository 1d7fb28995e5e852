#include "generation/cpp/CppBaseGenerator.h"

#include "generation/LiteralText.h"
#include "model/ClassCardinality.h"
#include "model/FormInfo.h"
#include "model/MemberValidation.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

#include <utility>

zqString CCppBaseGenerator::GetClassPrefix() const
{
    return cppSettings_ ? cppSettings_->GetClassPrefix() : zqString();
}

zqString CCppBaseGenerator::GetGenerationPath() const
{
    return cppSettings_ ? cppSettings_->GetGenerationPath() : zqString();
}

zqString CCppBaseGenerator::NameOrClassName(CXmlBaseElement* element) const
{
    if (element)
        return element->GetName();
    return classElement_ ? classElement_->GetName() : zqString();
}

zqString CCppBaseGenerator::MakeIncludeGuard(const zqString& name) const
{
    return L"_" + UpperCase(name) + L"_H_";
}

zqString CCppBaseGenerator::MakeMemberTypeName(int dataType) const
{
    switch (dataType) {
    case enDataType_Long:
        return L"long";
    case enDataType_Double:
        return L"double";
    case enDataType_String:
        return L"zqString";
    case enDataType_Boolean:
        return L"bool";
    case 0:
    case enDataType_Date:
        return L"void";
    default:
        return zqString();
    }
}

zqString CCppBaseGenerator::MakeClassName(const zqString& name) const
{
    return GetClassPrefix() + (name.IsEmpty() ? NameOrClassName(nullptr) : name);
}

zqString CCppBaseGenerator::MakeMainDialogClassName() const
{
    return GetClassPrefix() + L"CfgManagerDlg";
}

zqString CCppBaseGenerator::LowerCase(const zqString& text) const
{
    zqString copy(text);
    copy.MakeLower();
    return copy;
}

zqString CCppBaseGenerator::UpperCase(const zqString& text) const
{
    zqString copy(text);
    copy.MakeUpper();
    return copy;
}

zqString CCppBaseGenerator::LowerFirstLetter(const zqString& text) const
{
    if (text.IsEmpty())
        return text;
    return LowerCase(zqString(text.Left(1))) + zqString(text.Mid(1));
}

zqString CCppBaseGenerator::MakeGeneratedOnStamp() const
{
    return ::MakeGeneratedOnStamp();
}

zqString CCppBaseGenerator::MakeControlId(CXmlBaseFormItem* item, CXmlClassInfo* formClass) const
{
    zqString className = formClass ? formClass->GetName() : zqString();
    zqString itemName = item ? item->GetName() : zqString();
    return L"IDC_" + UpperCase(GetClassPrefix()) + L"_" + UpperCase(className) + L"_" + UpperCase(itemName);
}

zqString CCppBaseGenerator::MakeDialogId(int n) const
{
    return L"IDD_" + UpperCase(GetClassPrefix()) + L"_" + FormatZq(L"%04d", n);
}

zqString CCppBaseGenerator::MakeResourceClassName() const
{
    return GetClassPrefix() + L"Resource";
}

zqString CCppBaseGenerator::MakeDialogClassName(CXmlBaseElement* element) const
{
    return GetClassPrefix() + NameOrClassName(element) + L"Dlg";
}

zqString CCppBaseGenerator::MakeArrayDialogClassName(CXmlBaseElement* element) const
{
    return GetClassPrefix() + NameOrClassName(element) + L"ArrayDlg";
}

zqString CCppBaseGenerator::MakeMapDialogClassName(CXmlBaseElement* element) const
{
    return GetClassPrefix() + NameOrClassName(element) + L"MapDlg";
}

zqString CCppBaseGenerator::MakeDocTreeControlId() const
{
    return L"IDC_GLOBAL_" + UpperCase(GetClassPrefix()) + L"DOC_TREE";
}

zqString CCppBaseGenerator::MakeCardinalitySuffix(CXmlBaseElement* element) const
{
    if (!element || element->GetDataType() != enDataType_Class)
        return zqString();
    auto* classInfo = dynamic_cast<CXmlClassInfo*>(element);
    if (!classInfo)
        return zqString();
    switch (classInfo->GetCardinality()->GetCardinality()) {
    case enCardinality_Array:
        return L"Array";
    case enCardinality_Map:
        return L"Map";
    default:
        return zqString();
    }
}

zqString CCppBaseGenerator::MakeProjectFolder() const
{
    return GetGenerationPath() + L"\\" + GetClassPrefix() + L"\\";
}

zqString CCppBaseGenerator::EscapeCString(const zqString& text) const
{
    return EscapeCStringLiteral(text);
}

void CCppBaseGenerator::SetProject(CXmlProject* project)
{
    project_ = project;
    projectSettings_ = project ? project->GetProjectSettings() : nullptr;
    cppSettings_ = projectSettings_ ? projectSettings_->GetProjectSettings_Cpp() : nullptr;
    rootClass_ = project ? project->GetRootClass() : nullptr;
}

void CCppBaseGenerator::SetClass(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> parents)
{
    classElement_ = classElement;
    parents_ = std::move(parents);
}

zqString CCppBaseGenerator::GetElementPathName(CXmlBaseElement* element, std::vector<CXmlClassInfo*> chain,
                                               bool withContainerNames) const
{
    zqString path;
    for (CXmlClassInfo* parent : chain) {
        if (!parent)
            continue;
        path += L"_";
        if (withContainerNames && parent->GetCardinality()->GetCardinality() != enCardinality_SingleInstance)
            path += parent->GetName() + MakeCardinalitySuffix(parent) + L"_";
        path += parent->GetName();
    }
    if (element)
        path += L"_" + element->GetName();
    return path;
}

bool CCppBaseGenerator::IsSmartLongMember(CXmlBaseElement* member) const
{
    if (!member || member->GetDataType() != enDataType_Long)
        return false;
    auto* memberInfo = dynamic_cast<CXmlMemberInfo*>(member);
    return memberInfo && memberInfo->GetMemberGui_Long()->GetDisplayMode() == enLongDisplayMode_Smart;
}

CXmlClassInfo* CCppBaseGenerator::GetDefinitionClass(CXmlClassInfo* nestedClass) const
{
    if (!nestedClass)
        return nullptr;
    if (!nestedClass->GetDefinitionInheritance())
        return nestedClass;
    return rootClass_ ? ::GetDefinitionClass(rootClass_, nestedClass) : nullptr;
}

zqString CCppBaseGenerator::MakeNestedClassTypeName(CXmlClassInfo* nestedClass) const
{
    CXmlClassInfo* definition = GetDefinitionClass(nestedClass);
    if (!definition)
        return zqString();
    return MakeClassName(definition->GetName()) + MakeCardinalitySuffix(definition);
}

zqString CCppBaseGenerator::MakeNestedClassVariableName(CXmlClassInfo* nestedClass) const
{
    CXmlClassInfo* definition = GetDefinitionClass(nestedClass);
    if (!definition)
        return zqString();
    return LowerFirstLetter(definition->GetName()) + MakeCardinalitySuffix(definition) + L"_";
}

zqString CCppBaseGenerator::MakeMemberVariableName(CXmlBaseElement* member) const
{
    return member ? LowerFirstLetter(member->GetName()) + L"_" : zqString();
}

zqString CCppBaseGenerator::MakeEnumTypeName(const CXmlBaseElement* member) const
{
    return member ? L"en" + member->GetName() : zqString();
}

zqString CCppBaseGenerator::MakeEnumeratorName(const CXmlBaseElement* member,
                                               const CXmlMemberValidation_StaticEnumItem* item) const
{
    if (!member || !item)
        return zqString();
    return MakeEnumTypeName(member) + L"_" + item->GetEnumIdentifier();
}

zqString CCppBaseGenerator::MakeHexDisplayVariableName(CXmlBaseElement* member) const
{
    return member ? L"__hexDisplay_" + member->GetName() + L"_" : zqString();
}

CXmlBaseElement* CCppBaseGenerator::FindMapKeyMember(CXmlClassInfo* mapClass) const
{
    if (!mapClass)
        return nullptr;
    zqString key = mapClass->GetCardinality()->GetMapSortKey();
    if (key.IsEmpty())
        return nullptr;
    return mapClass->FindElementByName(key, 0, false);
}

void CCppBaseGenerator::WriteFileHead(CCodeEmitter& out, const zqString& fileName) const
{
    WriteGeneratedFileHead(out, fileName, MakeGeneratedOnStamp());
}

bool CCppBaseGenerator::WriteGeneratedFile(const zqString& path, const zqString& text, bool skipIfUnchanged)
{
    return ::WriteGeneratedFile(path, text, skipIfUnchanged, GeneratedFileFailures);
}

void CCppBaseGenerator::WriteHeaderFile(const zqString& className, const zqString& text) const
{
    zqString fileName = className + L".h";
    zqString path = MakeProjectFolder() + L"include\\" + fileName;
    WriteGeneratedFile(path, text, true);
    GeneratedHeaderFiles[fileName] = path;
}

void CCppBaseGenerator::WriteSourceFile(const zqString& className, const zqString& text) const
{
    zqString fileName = className + L".cpp";
    zqString path = MakeProjectFolder() + L"src\\" + fileName;
    WriteGeneratedFile(path, text, true);
    GeneratedSourceFiles[fileName] = path;
}
