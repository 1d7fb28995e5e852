// Building, saving and loading a large project: 1,000 classes (50 under the
// root, 19 nested in each of them) with 10 members each, 10,000 in all.
#include "model/ElementId.h"
#include "model/XmlProject.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kTopClasses = 50;
constexpr int kNestedPerTop = 19;
constexpr int kMembersPerClass = 10;

void AddMembers(CXmlClassInfo& owner)
{
    static const int types[] = {enDataType_Long, enDataType_Double, enDataType_String, enDataType_Boolean,
                                enDataType_Date};
    for (int i = 0; i < kMembersPerClass; ++i) {
        auto* member = static_cast<CXmlMemberInfo*>(owner.AppendNewElement(types[i % 5]));
        member->SetCaption(FormatZq(L"Caption of %s", member->GetName()));
        member->SetDescription(L"First line\r\nSecond line");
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
    }
}

std::unique_ptr<CXmlProject> BuildProject()
{
    ResetElementCounter();
    auto project = std::make_unique<CXmlProject>();
    CXmlClassInfo* root = project->GetRootClass();
    for (int t = 0; t < kTopClasses; ++t) {
        auto* top = static_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
        top->GetCardinality()->SetCardinality(t % 3);
        top->SetRenderingMode(enRenderingMode_FlatList);
        AddMembers(*top);
        for (int n = 0; n < kNestedPerTop; ++n) {
            auto* nested = static_cast<CXmlClassInfo*>(top->AppendNewElement(enDataType_Class));
            AddMembers(*nested);
        }
    }
    return project;
}

std::string BenchPath()
{
    return (std::filesystem::temp_directory_path() / "pellacor_modelbench.xml").string();
}

void SetCounters(benchmark::State& state, const std::string& path)
{
    CXmlElementMap classes;
    CXmlElementMap members;
    CXmlProject probe;
    probe.LoadFromXmlFile(CString::FromUtf8(path));
    probe.GetRootClass()->CollectElements(classes, enDataType_Class, true);
    probe.GetRootClass()->CollectElements(members, 0, true);
    state.counters["classes"] = static_cast<double>(classes.size());
    state.counters["members"] = static_cast<double>(members.size() - classes.size());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void BM_BuildProject(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<CXmlProject> project = BuildProject();
        benchmark::DoNotOptimize(project.get());
    }
}
BENCHMARK(BM_BuildProject)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state)
{
    std::unique_ptr<CXmlProject> project = BuildProject();
    const std::string path = BenchPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(project->SaveToXmlFile(CString::FromUtf8(path)));
    SetCounters(state, path);
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State& state)
{
    const std::string path = BenchPath();
    BuildProject()->SaveToXmlFile(CString::FromUtf8(path));
    CXmlProject project;
    for (auto _ : state) {
        if (!project.LoadFromXmlFile(CString::FromUtf8(path)))
            state.SkipWithError("load failed");
    }
    SetCounters(state, path);
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

}  // namespace
