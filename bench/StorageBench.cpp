// Loads that hostile or large files once made quadratic, over growing sizes:
// the reported complexity should come out as O(N).
//   - a class holding N members of one Name and one Id (every copy after the
//     first needs a free key of its own), in one member list or spread over
//     N lists;
//   - a CDATA section saved as N parts (characters beyond ISO-8859-1 split it
//     into CDATA and text, and the load joins the parts again).
// And a save that was: N levels of nested classes.
// Two files that cannot be projects, each a single timing point: 2,000,000,000
// NUL bytes (sparse, so no disk) and one element with 200,000 attributes;
// both are refused at their first bytes too many.
#include "model/ElementId.h"
#include "model/XmlProject.h"
#include "platform/XmlDom.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// N from first, doubled four times, with the fitted complexity.
template <int First>
void DoublingSizes(benchmark::internal::Benchmark* b)
{
    for (int n = First; n <= 16 * First; n *= 2)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

std::string BenchPath()
{
    return (std::filesystem::temp_directory_path() / "pellacor_storagebench.xml").string();
}

// count members of one Name and Id, in one member list or each in a list of
// its own.
std::string DuplicateMembersProject(int count, bool listEach)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Project><ClassInfo><BaseInfo>"
                      "<Name>Root</Name><DataType>5</DataType><Id>Class_0</Id></BaseInfo><MemberList>";
    for (int i = 0; i < count; ++i) {
        if (listEach && i > 0)
            xml += "</MemberList><MemberList>";
        xml += "<MemberInfo><BaseInfo><Name>Same</Name><DataType>3</DataType><Id>Member_1</Id></BaseInfo>"
               "</MemberInfo>";
    }
    return xml + "</MemberList></ClassInfo></Project>\n";
}

void BM_LoadMembersOfOneName(benchmark::State& state, bool listEach)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = BenchPath();
    std::ofstream(path, std::ios::binary) << DuplicateMembersProject(count, listEach);
    CXmlProject project;
    for (auto _ : state) {
        ResetElementCounter();
        if (!project.LoadFromXmlFile(CString::FromUtf8(path)))
            state.SkipWithError("load failed");
        if (project.GetRootClass()->GetElementCount(0) != count)
            state.SkipWithError("members lost");
    }
    state.SetComplexityN(count);
    std::remove(path.c_str());
}
BENCHMARK_CAPTURE(BM_LoadMembersOfOneName, OneList, false)->Apply(DoublingSizes<1000>);
BENCHMARK_CAPTURE(BM_LoadMembersOfOneName, ListEach, true)->Apply(DoublingSizes<1000>);

std::string SplitCdataDocument(int parts)
{
    // Every other character lies beyond ISO-8859-1: a part each.
    std::wstring text;
    for (int i = 0; i < parts / 2; ++i)
        text += i % 2 ? L"a\u0100" : L"b\u4E2D";
    XmlDocument document;
    XmlNode root = document.AppendChild(document.CreateElement(L"Root"));
    root.AppendChild(document.CreateCDATASection(CString(text)));
    return document.SaveToString();
}

void BM_LoadSplitCdata(benchmark::State& state)
{
    const int parts = static_cast<int>(state.range(0));
    const std::string bytes = SplitCdataDocument(parts);
    for (auto _ : state) {
        XmlDocument document;
        if (!document.LoadFromMemory(bytes, L"bench"))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(document.DocumentElement().FirstChild());
    }
    state.SetComplexityN(parts);
}
BENCHMARK(BM_LoadSplitCdata)->Apply(DoublingSizes<10000>);

// N levels of classes, each holding a member: up to 960, below the most a
// project may hold.
void BM_SaveNestedClasses(benchmark::State& state)
{
    const int levels = static_cast<int>(state.range(0));
    ResetElementCounter();
    CXmlProject project;
    CXmlClassInfo* owner = project.GetRootClass();
    for (int level = 1; level < levels; ++level) {
        owner->AppendNewElement(enDataType_Long);
        owner = static_cast<CXmlClassInfo*>(owner->AppendNewElement(enDataType_Class));
    }
    const std::string path = BenchPath();
    for (auto _ : state) {
        if (!project.SaveToXmlFile(CString::FromUtf8(path)))
            state.SkipWithError("save failed");
    }
    state.SetComplexityN(levels);
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveNestedClasses)->Apply(DoublingSizes<60>);

// A project load of a file that cannot be one, refused where it first fails.
void RefuseProjectFile(benchmark::State& state, const std::string& path, const wchar_t* reason)
{
    CXmlProject project;
    for (auto _ : state) {
        if (project.LoadFromXmlFile(CString::FromUtf8(path)))
            state.SkipWithError("loaded");
        else if (project.GetParseError().reason != CString(reason))
            state.SkipWithError("refused for another reason");
    }
    std::remove(path.c_str());
}

void BM_RefuseNulFile(benchmark::State& state)
{
    const std::string path = BenchPath();
    std::ofstream(path, std::ios::binary).flush();
    if (::truncate(path.c_str(), 2000000000) != 0) {
        state.SkipWithError("no sparse file");
        return;
    }
    RefuseProjectFile(state, path, L"Document is empty");
}
BENCHMARK(BM_RefuseNulFile)->Unit(benchmark::kMillisecond);

void BM_RefuseCrowdedElement(benchmark::State& state)
{
    const std::string path = BenchPath();
    {
        std::ofstream out(path, std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Project";
        for (int i = 0; i < 200000; ++i)
            out << " a" << i << "=\"\"";
        out << "/>\n";
    }
    RefuseProjectFile(state, path, L"Too many attributes on one element: more than 1000");
}
BENCHMARK(BM_RefuseCrowdedElement)->Unit(benchmark::kMillisecond);

} // namespace
