// Generating the C++ target of a large project (the 1,000-class project of
// the model benchmark: 50 classes under the root, 19 nested in each, 10
// members each; without dialogs) into an empty folder, and generating it
// again unchanged, when every class file is compared and left alone.
#include "generation/cpp/CppGenerationManager.h"
#include "model/XmlProject.h"

#include "LargeProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path SourceRoot()
{
    const char* root = std::getenv("PELLACOR_SOURCE_DIR");
    return root ? fs::path(root) : fs::path(__FILE__).parent_path().parent_path();
}

fs::path OutputFolder()
{
    return fs::temp_directory_path() / "pellacor_generationbench";
}

std::unique_ptr<CXmlProject> BuildProject()
{
    std::unique_ptr<CXmlProject> project = bench::BuildLargeProject();
    bench::UseCppTarget(*project, CString::FromUtf8(OutputFolder().string()));
    return project;
}

bool Generate(CXmlProject& project)
{
    CCppGenerationManager manager;
    return manager.Generate(CString::FromUtf8(SourceRoot().string()), &project);
}

struct TreeSize {
    double files = 0;
    double bytes = 0;
};

// The files below the output folder; with since, only those written after it.
TreeSize MeasureTree(fs::file_time_type since = fs::file_time_type::min())
{
    TreeSize size;
    for (const auto& entry : fs::recursive_directory_iterator(OutputFolder())) {
        if (entry.is_regular_file() && entry.last_write_time() != since) {
            size.files += 1;
            size.bytes += static_cast<double>(entry.file_size());
        }
    }
    return size;
}

void BM_GenerateProject(benchmark::State& state)
{
    std::unique_ptr<CXmlProject> project = BuildProject();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(OutputFolder());
        state.ResumeTiming();
        if (!Generate(*project))
            state.SkipWithError("generation failed");
    }
    TreeSize written = MeasureTree();
    state.counters["files_written"] = written.files;
    state.counters["bytes_written"] = written.bytes;
    fs::remove_all(OutputFolder());
}
BENCHMARK(BM_GenerateProject)->Unit(benchmark::kMillisecond);

void BM_RegenerateUnchanged(benchmark::State& state)
{
    std::unique_ptr<CXmlProject> project = BuildProject();
    fs::remove_all(OutputFolder());
    Generate(*project);
    for (auto _ : state) {
        if (!Generate(*project))
            state.SkipWithError("generation failed");
    }
    // One more run over a tree marked old shows what a regeneration rewrites.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::recursive_directory_iterator(OutputFolder())) {
        if (entry.is_regular_file())
            fs::last_write_time(entry.path(), old);
    }
    Generate(*project);
    TreeSize rewritten = MeasureTree(old);
    state.counters["files_written"] = rewritten.files;
    state.counters["bytes_written"] = rewritten.bytes;
    state.counters["tree_bytes"] = MeasureTree().bytes;
    fs::remove_all(OutputFolder());
}
BENCHMARK(BM_RegenerateUnchanged)->Unit(benchmark::kMillisecond);

} // namespace
