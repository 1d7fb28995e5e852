// Building, saving and loading the large project of LargeProject.h.
#include "LargeProject.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using bench::BuildLargeProject;

// Every run uses the same file, and each save overwrites it; each benchmark removes it when it
// finishes.
std::string BenchPath()
{
    return (std::filesystem::temp_directory_path() / "pellacor_modelbench.xml").string();
}

// The counters come from reloading the file into a fresh project, so they count what was saved
// rather than what is in memory.
void SetCounters(benchmark::State& state, const std::string& path)
{
    CXmlElementMap classes;
    CXmlElementMap members;
    CXmlProject probe;
    probe.LoadFromXmlFile(CString::FromUtf8(path));
    probe.GetRootClass()->CollectElements(classes, enDataType_Class, true);
    probe.GetRootClass()->CollectElements(members, 0, true);
    state.counters["classes"] = static_cast<double>(classes.size());
    // Members are everything collected with 0 minus the classes, which assumes that collection
    // also counts the classes.
    state.counters["members"] = static_cast<double>(members.size() - classes.size());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void BM_BuildProject(benchmark::State& state)
{
    for (auto _ : state) {
        // The project is destroyed at the end of each iteration, so its teardown is timed along
        // with the build.
        std::unique_ptr<CXmlProject> project = BuildLargeProject();
        benchmark::DoNotOptimize(project.get());
    }
}
BENCHMARK(BM_BuildProject)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state)
{
    // The project is built once outside the loop, so only the saving is timed.
    std::unique_ptr<CXmlProject> project = BuildLargeProject();
    const std::string path = BenchPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(project->SaveToXmlFile(CString::FromUtf8(path)));
    // The counters are set after the loop and reload the file outside the timing.
    SetCounters(state, path);
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State& state)
{
    const std::string path = BenchPath();
    // The save result is not checked here; a failed save shows up as "load failed" in the loop.
    BuildLargeProject()->SaveToXmlFile(CString::FromUtf8(path));
    // A single project object is loaded into on every iteration, so the timing includes loading
    // into an already filled project.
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
