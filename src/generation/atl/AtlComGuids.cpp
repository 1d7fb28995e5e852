/*
 * Fills in, on demand, the GUIDs the ATL type library needs, storing them in the ATL settings and
 * the class elements. Each stored place is described by a GuidField: a label for error messages,
 * the text stored now and a setter. The field helpers capture raw pointers to settings or
 * cardinality objects, which must outlive the field. EnsureGuid returns the stored GUID, or makes,
 * stores and returns a new one, counting each failure in failedGuids_. MakeMissingGuids runs
 * EnsureGuid over the list from CollectGuidFields.
 */
#include "generation/atl/AtlGenerationManager.h"

#include "generation/atl/GuidSource.h"
#include "model/ClassCardinality.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

#include <optional>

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

// The array's or the map's interface GUID, kept in the cardinality element;
// none for a single instance.
std::optional<GuidField> CollectionInterfaceField(CXmlClassInfo* c)
{
    CXmlClassCardinality* cardinality = c->GetCardinality();
    const zqString of = L" of class " + c->GetName();
    switch (cardinality->GetCardinality()) {
    case enCardinality_Array:
        return GuidField{L"ArrayInterfaceGuid" + of, cardinality->GetArrayInterfaceGuid(),
                         [cardinality](const zqString& guid) { cardinality->SetArrayInterfaceGuid(guid); }};
    case enCardinality_Map:
        return GuidField{L"MapInterfaceGuid" + of, cardinality->GetMapInterfaceGuid(),
                         [cardinality](const zqString& guid) { cardinality->SetMapInterfaceGuid(guid); }};
    default:
        return std::nullopt;
    }
}

std::optional<GuidField> CollectionClassField(CXmlClassInfo* c)
{
    CXmlClassCardinality* cardinality = c->GetCardinality();
    const zqString of = L" of class " + c->GetName();
    switch (cardinality->GetCardinality()) {
    case enCardinality_Array:
        return GuidField{L"ArrayClassGuid" + of, cardinality->GetArrayClassGuid(),
                         [cardinality](const zqString& guid) { cardinality->SetArrayClassGuid(guid); }};
    case enCardinality_Map:
        return GuidField{L"MapClassGuid" + of, cardinality->GetMapClassGuid(),
                         [cardinality](const zqString& guid) { cardinality->SetMapClassGuid(guid); }};
    default:
        return std::nullopt;
    }
}

GuidField MainDialogInterfaceField(CXmlProjectSettings_Atl* atl)
{
    return {L"MainDialogInterfaceGuid of the ATL settings", atl->GetMainDialogInterfaceGuid(),
            [atl](const zqString& guid) { atl->SetMainDialogInterfaceGuid(guid); }};
}

GuidField MainDialogClassField(CXmlProjectSettings_Atl* atl)
{
    return {L"MainDialogClassGuid of the ATL settings", atl->GetMainDialogClassGuid(),
            [atl](const zqString& guid) { atl->SetMainDialogClassGuid(guid); }};
}

} // namespace

zqString CAtlGenerationManager::NewGuidString()
{
    // An injected GUID source, when set, replaces the default one.
    IGuidSource& source = guidSource_ ? *guidSource_ : GetDefaultGuidSource();
    GuidBytes guid{};
    // A failed MakeGuid yields an empty string, which EnsureGuid treats as the failure signal.
    if (!source.MakeGuid(guid))
        return zqString();
    return FormatGuidText(guid);
}

zqString CAtlGenerationManager::EnsureGuid(const GuidField& field)
{
    // An existing GUID always wins; it is only passed through BareGuidText and never regenerated.
    if (!field.stored.IsEmpty())
        return BareGuidText(field.stored);
    zqString guid = NewGuidString();
    if (guid.IsEmpty()) {
        ++failedGuids_;
        ReportError(FormatZq(L"Unable to make a GUID for %s.", field.name));
        // The setter is not called, so the field stays empty and a later call tries again.
        return guid;
    }
    field.store(guid);
    return guid;
}

zqString CAtlGenerationManager::EnsureTypeLibraryGuid()
{
    // Without ATL settings this gives an empty string without counting a failure; the same holds
    // for a null class below.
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
    // Order per class: interface, coclass, then the collection's interface and coclass for an
    // array or map.
    fields.push_back(InterfaceField(classElement));
    fields.push_back(ClassField(classElement));
    if (std::optional<GuidField> field = CollectionInterfaceField(classElement))
        fields.push_back(*field);
    if (std::optional<GuidField> field = CollectionClassField(classElement))
        fields.push_back(*field);
}

zqString CAtlGenerationManager::EnsureCollectionInterfaceGuid(CXmlClassInfo* classElement)
{
    const std::optional<GuidField> field = classElement ? CollectionInterfaceField(classElement) : std::nullopt;
    return field ? EnsureGuid(*field) : zqString();
}

zqString CAtlGenerationManager::EnsureCollectionClassGuid(CXmlClassInfo* classElement)
{
    const std::optional<GuidField> field = classElement ? CollectionClassField(classElement) : std::nullopt;
    return field ? EnsureGuid(*field) : zqString();
}

zqString CAtlGenerationManager::EnsureMainDialogInterfaceGuid()
{
    return atlSettings_ ? EnsureGuid(MainDialogInterfaceField(atlSettings_)) : zqString();
}

zqString CAtlGenerationManager::EnsureMainDialogClassGuid()
{
    return atlSettings_ ? EnsureGuid(MainDialogClassField(atlSettings_)) : zqString();
}

std::vector<CAtlGenerationManager::GuidField> CAtlGenerationManager::CollectGuidFields() const
{
    std::vector<GuidField> fields;
    // Either missing gives an empty list, so MakeMissingGuids then reports success.
    if (!atlSettings_ || !project_)
        return fields;
    CXmlProjectSettings_Atl* atl = atlSettings_;
    fields.push_back(TypeLibraryField(atl));
    // Only the classes the class walk generates are declared anywhere.
    WalkGeneratedClasses(project_->GetRootClass(), {},
                         [&fields](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>&) {
                             AppendClassGuidFields(c, fields);
                         });
    // The main dialog's fields come after every class field, ending the list.
    fields.push_back(MainDialogInterfaceField(atl));
    fields.push_back(MainDialogClassField(atl));
    return fields;
}

bool CAtlGenerationManager::MakeMissingGuids()
{
    const int failedBefore = failedGuids_;
    for (const GuidField& field : CollectGuidFields())
        EnsureGuid(field);
    // True when no field failed in this run; failures from earlier calls do not count. For
    // example, a count of 2 before and 2 after gives true.
    return failedGuids_ == failedBefore;
}
