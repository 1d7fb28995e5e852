// The large project both benchmarks use: 1,000 classes (50 under the root,
// a third of them arrays and a third maps, 19 nested in each) with 10 members
// each, 10,000 in all.
#pragma once

#include "model/ElementId.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

#include <memory>

namespace bench {

// Fifty top classes with 19 nested under each give 50 + 950 = 1,000 classes, and 10 members in
// each gives 10,000 members.
constexpr int kTopClasses = 50;
constexpr int kNestedPerTop = 19;
constexpr int kMembersPerClass = 10;

// The member types cycle through the table by i % 5, so each of the five types appears twice in
// every class, at i and at i + 5.
inline void AddMembers(CXmlClassInfo& owner)
{
    static const int types[] = {enDataType_Long, enDataType_Double, enDataType_String, enDataType_Boolean,
                                enDataType_Date};
    for (int i = 0; i < kMembersPerClass; ++i) {
        // The cast relies on AppendNewElement returning a member element for every non-class type
        // in the table.
        auto* member = static_cast<CXmlMemberInfo*>(owner.AppendNewElement(types[i % 5]));
        // The caption is built from the name the new member was given on creation.
        member->SetCaption(FormatZq(L"Caption of %s", member->GetName()));
        member->SetDescription(L"First line\r\nSecond line");
        // i % 5 == 0 selects the Long members (i = 0 and 5), which get decimal display and
        // interval validation capped at 1000. i % 5 == 2 selects the String members (i = 2 and 7),
        // which get a two-item static enumeration.
        if (i % 5 == 0) {
            member->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Decimal);
            member->GetMemberValidation()->SetValidationMode(enValidationMode_Interval);
            member->GetMemberValidation()->GetInterval()->SetMaxValue(1000);
        } else if (i % 5 == 2) {
            member->GetMemberGui_String()->SetDisplayMode(enStringDisplayMode_GenericString);
            member->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
            member->GetMemberValidation()->GetStaticEnum()->SetItem(L"Low", 0, L"low", L"");
            member->GetMemberValidation()->GetStaticEnum()->SetItem(L"High", 1, L"high", L"");
        }
        // A map is keyed by its first member.
        if (i == 0 && owner.GetCardinality()->GetCardinality() == enCardinality_Map)
            owner.GetCardinality()->SetMapSortKey(member->GetName());
    }
}

inline std::unique_ptr<CXmlProject> BuildLargeProject()
{
    // Element numbering restarts here, so that every build starts from the same counter.
    ResetElementCounter();
    auto project = std::make_unique<CXmlProject>();
    CXmlClassInfo* root = project->GetRootClass();
    for (int t = 0; t < kTopClasses; ++t) {
        auto* top = static_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
        // t % 3 cycles the cardinality through 0, 1 and 2, giving 17, 17 and 16 of the 50 top
        // classes.
        top->GetCardinality()->SetCardinality(t % 3);
        top->SetRenderingMode(enRenderingMode_FlatList);
        // The cardinality must be set before AddMembers runs, because AddMembers reads it to
        // decide whether the first member becomes the map key.
        AddMembers(*top);
        for (int n = 0; n < kNestedPerTop; ++n) {
            // Nested classes keep their default cardinality, so none of them gets a map key.
            auto* nested = static_cast<CXmlClassInfo*>(top->AppendNewElement(enDataType_Class));
            AddMembers(*nested);
        }
    }
    return project;
}

// Enables the C++ target alone, generating without dialogs into the folder
// and running nothing afterwards.
inline void UseCppTarget(CXmlProject& project, const CString& generationPath)
{
    CXmlProjectSettings_Cpp* cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
    cpp->SetEnabled(true);
    cpp->SetClassPrefix(L"Bench");
    cpp->SetGenerationPath(generationPath);
    cpp->SetGenerateGui(false);
    cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
}

} // namespace bench
