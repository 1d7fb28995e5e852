#include "generation/atl/AtlGenerationManager.h"

#include "generation/atl/GuidSource.h"
#include "model/ClassCardinality.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

namespace {

using GuidField = CAtlGenerationManager::GuidField;

GuidField TypeLibraryField(CXmlProjectSettings_Atl* atl)
{
    return {L"TypeLibraryGuid of the ATL settings", atl->GetTypeLibraryGuid(),
            [atl](const zqString& guid) { atl->SetTypeLibraryGuid(guid); }};
}

GuidField InterfaceField(CXmlClassInfo* c)
{
    return {L"AtlInterfaceGuid of class " + c->GetName(), c->GetAtlInterfaceGuid(),
            [c](const zqString& guid) { c->SetAtlInterfaceGuid(guid); }};
}

GuidField ClassField(CXmlClassInfo* c)
{
    return {L"AtlClassGuid of class " + c->GetName(), c->GetAtlClassGuid(),
            [c](const zqString& guid) { c->SetAtlClassGuid(guid); }};
}

} // namespace

zqString CAtlGenerationManager::NewGuidString()
{
    IGuidSource& source = guidSource_ ? *guidSource_ : GetDefaultGuidSource();
    GuidBytes guid{};
    if (!source.MakeGuid(guid))
        return zqString();
    return FormatGuidText(guid);
}

zqString CAtlGenerationManager::EnsureGuid(const GuidField& field)
{
    if (!field.stored.IsEmpty())
        return BareGuidText(field.stored);
    zqString guid = NewGuidString();
    if (guid.IsEmpty()) {
        ++failedGuids_;
        ReportError(FormatZq(L"Unable to make a GUID for %s.", field.name));
        return guid;
    }
    field.store(guid);
    return guid;
}

zqString CAtlGenerationManager::EnsureTypeLibraryGuid()
{
    return atlSettings_ ? EnsureGuid(TypeLibraryField(atlSettings_)) : zqString();
}

zqString CAtlGenerationManager::EnsureInterfaceGuid(CXmlClassInfo* classElement)
{
    return classElement ? EnsureGuid(InterfaceField(classElement)) : zqString();
}

zqString CAtlGenerationManager::EnsureClassGuid(CXmlClassInfo* classElement)
{
    return classElement ? EnsureGuid(ClassField(classElement)) : zqString();
}

void CAtlGenerationManager::AppendClassGuidFields(CXmlClassInfo* classElement, std::vector<GuidField>& fields)
{
    fields.push_back(InterfaceField(classElement));
    fields.push_back(ClassField(classElement));
    CXmlClassCardinality* cardinality = classElement->GetCardinality();
    const zqString of = L" of class " + classElement->GetName();
    switch (cardinality->GetCardinality()) {
    case enCardinality_Array:
        fields.push_back({L"ArrayInterfaceGuid" + of, cardinality->GetArrayInterfaceGuid(),
                          [cardinality](const zqString& guid) { cardinality->SetArrayInterfaceGuid(guid); }});
        fields.push_back({L"ArrayClassGuid" + of, cardinality->GetArrayClassGuid(),
                          [cardinality](const zqString& guid) { cardinality->SetArrayClassGuid(guid); }});
        break;
    case enCardinality_Map:
        fields.push_back({L"MapInterfaceGuid" + of, cardinality->GetMapInterfaceGuid(),
                          [cardinality](const zqString& guid) { cardinality->SetMapInterfaceGuid(guid); }});
        fields.push_back({L"MapClassGuid" + of, cardinality->GetMapClassGuid(),
                          [cardinality](const zqString& guid) { cardinality->SetMapClassGuid(guid); }});
        break;
    default:
        break;
    }
}

std::vector<CAtlGenerationManager::GuidField> CAtlGenerationManager::CollectGuidFields() const
{
    std::vector<GuidField> fields;
    if (!atlSettings_ || !project_)
        return fields;
    CXmlProjectSettings_Atl* atl = atlSettings_;
    fields.push_back(TypeLibraryField(atl));
    // Only the classes the class walk generates are declared anywhere.
    WalkGeneratedClasses(project_->GetRootClass(), {},
                         [&fields](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>&) {
                             AppendClassGuidFields(c, fields);
                         });
    fields.push_back({L"MainDialogInterfaceGuid of the ATL settings", atl->GetMainDialogInterfaceGuid(),
                      [atl](const zqString& guid) { atl->SetMainDialogInterfaceGuid(guid); }});
    fields.push_back({L"MainDialogClassGuid of the ATL settings", atl->GetMainDialogClassGuid(),
                      [atl](const zqString& guid) { atl->SetMainDialogClassGuid(guid); }});
    return fields;
}

bool CAtlGenerationManager::MakeMissingGuids()
{
    const int failedBefore = failedGuids_;
    for (const GuidField& field : CollectGuidFields())
        EnsureGuid(field);
    return failedGuids_ == failedBefore;
}
