/*
 * Syntax-checks a generated Windows project on a POSIX host with the MinGW-w64 cross compiler.
 * ReadDsp turns a .dsp project into configurations (compiler and resource options) and sources,
 * with the configurations each source is excluded from or creates the precompiled header in.
 * CompileProject makes one emulated copy of the tree per configuration through CopyTree, whose
 * rewritten includes and resource file names find the lower-case copies. It then builds jobs,
 * precompiled headers first and then sources and resource scripts, runs them through RunAll and
 * Run, and turns failing output into Failure entries with ReadFailure. CompileIdl runs widl for
 * the header and the GUIDs, then g++ over both, stopping at the first failing step.
 */
#include "generation/cpp/ProjectCompileCheck.h"

#include "TestSupport.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// Run hands the process environment on to each spawned tool, with any LC_ALL replaced.
extern char** environ;

namespace compilecheck {

namespace {

std::string Lower(std::string text)
{
    // The cast to unsigned char keeps tolower defined for bytes above 127, which are negative in a
    // signed char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A Windows path as the emulated tree spells it: lower case, "/" separators.
std::string TreeName(std::string path)
{
    // For example "Res\App.ICO" becomes "res/app.ico".
    std::replace(path.begin(), path.end(), '\\', '/');
    return Lower(path);
}

std::string Unquote(const std::string& text)
{
    // Only a text quoted at both ends is stripped; a lone quote or an unquoted text comes back
    // unchanged.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// The options of a "# ADD CPP" line; a quoted part may hold blanks.
std::vector<std::string> SplitOptions(const std::string& line)
{
    std::vector<std::string> tokens;
    std::string token;
    bool quoted = false;
    for (char c : line) {
        // The quote toggles the state and is kept in the token for Unquote to strip later: /I "my
        // dir" /D X gives /I, "my dir", /D and X.
        if (c == '"')
            quoted = !quoted;
        if (!quoted && (c == ' ' || c == '\t')) {
            if (!token.empty())
                tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty())
        tokens.push_back(token);
    return tokens;
}

void ApplyOptions(const std::vector<std::string>& tokens, Configuration& c)
{
    // Later options win over earlier ones, so "/GR /GR-" leaves RTTI off.
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        // A trailing /I or /D with no value after it is ignored.
        const bool hasValue = i + 1 < tokens.size();
        if (t == "/I" && hasValue) {
            c.includes.push_back(Unquote(tokens[++i]));
        } else if (t == "/D" && hasValue) {
            c.defines.push_back(Unquote(tokens[++i]));
        } else if (t == "/GR") {
            c.rtti = true;
        } else if (t == "/GR-") {
            c.rtti = false;
        } else if (t == "/GX" || t == "/EHsc") {
            c.exceptions = true;
        } else if (t == "/GX-") {
            c.exceptions = false;
        } else if (t == "/MD" || t == "/MDd" || t == "/MT" || t == "/MTd" || t == "/ML" || t == "/MLd") {
            c.runtime = t;
        } else if (t.rfind("/Yu", 0) == 0) {
            // "/Yu"stdafx.h"" gives stdafx.h; a bare /Yu gives an empty name, which CompileProject
            // treats as no precompiled header.
            c.precompiledHeader = Unquote(t.substr(3));
        }
    }
}

// "!IF  "$(CFG)" == "Demo - Win32 Debug"" gives "Demo - Win32 Debug"; a line without "==" or
// without a closing quote gives an empty name.
std::string ConditionName(const std::string& line)
{
    // !IF  "$(CFG)" == "Name"
    size_t eq = line.find("==");
    if (eq == std::string::npos)
        return {};
    size_t open = line.find('"', eq);
    // When there is no opening quote, close stays npos and the empty name follows.
    size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

std::string ReadFile(const fs::path& path)
{
    return testsupport::ReadBytes(path);
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::error_code ec;
    // Folder and write errors are not reported; a failed write leaves the file missing or short.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream(path, std::ios::binary) << text;
}

bool IsSourceText(const fs::path& path)
{
    static const std::set<std::string> extensions = {".h", ".hpp", ".hxx", ".inl", ".c", ".cpp", ".cxx",
                                                     ".rc", ".rc2", ".idl", ".odl", ".def"};
    // The extension is compared in lower case, so ".CPP" counts; files with any other extension
    // are copied byte for byte by CopyTree.
    return extensions.count(Lower(path.extension().string())) > 0;
}

// The file named by an include line: the span between its quotes or angle
// brackets; false for any other line.
bool IncludedName(const std::string& line, size_t& begin, size_t& end)
{
    // Blanks may stand before and after the '#', as in "  #  include <x.h>".
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#')
        return false;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0)
        return false;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<'))
        return false;
    // On success [begin, end) is the bare name, without its quotes or angle brackets; with no
    // closing mark the line does not count.
    end = line.find(line[at] == '"' ? '"' : '>', at + 1);
    begin = at + 1;
    return end != std::string::npos;
}

// Include lines name their file in lower case with "/" separators, so that
// the lower-case copy finds what the Windows compiler would find.
std::string EmulateIncludes(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // Lines are split on '\n' only, so a trailing '\r' stays after the closing mark and is
    // untouched; every line gets a '\n', so a text without a final newline gains one.
    while (start < text.size()) {
        size_t stop = text.find('\n', start);
        std::string line = text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
        size_t begin = 0;
        size_t end = 0;
        // #include "Res\Foo.h" becomes #include "res/foo.h".
        if (IncludedName(line, begin, end))
            line.replace(begin, end - begin, TreeName(line.substr(begin, end - begin)));
        out += line;
        out += '\n';
        start = stop == std::string::npos ? text.size() : stop + 1;
    }
    return out;
}

// The Windows compiler skips all that precedes the include of the
// precompiled header; false when the file never includes it.
bool SkipToPrecompiledHeader(std::string& text, const std::string& header)
{
    // Names are compared through TreeName, so an include of "StdAfx.h" matches "stdafx.h"; the
    // include line itself is kept.
    const std::string wanted = TreeName(header);
    std::istringstream in(text);
    std::string line;
    std::string out;
    bool found = false;
    while (std::getline(in, line)) {
        size_t begin = 0;
        size_t end = 0;
        if (!found && IncludedName(line, begin, end) && TreeName(line.substr(begin, end - begin)) == wanted)
            found = true;
        if (found)
            out += line;
        // Every line still ends in '\n', so the compiler's line numbers match the original file.
        out += '\n'; // blank lines keep the line numbers
    }
    if (found)
        text = out;
    return found;
}

bool IsResourceScript(const fs::path& path)
{
    const std::string extension = Lower(path.extension().string());
    return extension == ".rc" || extension == ".rc2";
}

// A resource script names its files in string literals ("res\\app.ico"):
// they become lower-case paths with "/" like the included names.
std::string EmulateResourceFiles(const std::string& text)
{
    static const std::set<std::string> extensions = {".ico", ".bmp", ".cur", ".rc2", ".manifest", ".avi",
                                                      ".tlb", ".rgs"};
    std::string out;
    size_t at = 0;
    // Literals are taken one at a time; a line whose opening quote has no closing quote before its
    // end is copied up to and including its newline, and the text after the last literal is copied
    // as it is.
    while (at < text.size()) {
        size_t open = text.find('"', at);
        size_t close = open == std::string::npos ? open : text.find('"', open + 1);
        size_t eol = open == std::string::npos ? open : text.find('\n', open);
        if (close == std::string::npos || (eol != std::string::npos && eol < close)) {
            const size_t next = eol == std::string::npos ? text.size() : eol + 1;
            out += text.substr(at, next - at);
            at = next;
            continue;
        }
        std::string name = text.substr(open + 1, close - open - 1);
        // Only names with one of the listed extensions are rewritten; captions and other strings
        // stay as written.
        if (extensions.count(Lower(fs::path(TreeName(name)).extension().string()))) {
            // The escaped backslash of the literal is reduced to one before TreeName, so the
            // literal text res\\app.ico becomes res/app.ico.
            for (size_t b = name.find("\\\\"); b != std::string::npos; b = name.find("\\\\", b))
                name.erase(b, 1);
            name = TreeName(name);
        }
        out += text.substr(at, open + 1 - at) + name + '"';
        at = close + 1;
    }
    return out;
}

// The emulated copy of tree: sources with their includes spelt as above,
// other files (icons, bitmaps) as they are, all under lower-case names.
void CopyTree(const fs::path& tree, const fs::path& copy)
{
    std::error_code ec;
    // An error from the directory walk ends it silently, and errors from copying single files are
    // ignored.
    for (auto it = fs::recursive_directory_iterator(tree, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        const fs::path relative = fs::relative(it->path(), tree);
        // The relative path is lower-cased as a whole, so "Res/App.ICO" lands at "res/app.ico" in
        // the copy.
        const fs::path target = copy / TreeName(relative.generic_string());
        if (!IsSourceText(it->path())) {
            std::error_code copyError;
            fs::create_directories(target.parent_path(), copyError);
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, copyError);
            continue;
        }
        std::string text = EmulateIncludes(ReadFile(it->path()));
        // Resource scripts get both rewrites, the includes and then their file-name literals.
        WriteFile(target, IsResourceScript(it->path()) ? EmulateResourceFiles(text) : text);
    }
}

// One tool run: configuration and file are what a Failure reports, argv[0] is the program, output
// gets both stdout and stderr, and status stays -1 until the job runs.
struct Job {
    std::string configuration;
    std::string file; // as reported
    std::vector<std::string> argv;
    fs::path output;
    int status = -1;
};


// Runs the jobs on a few threads; CI machines may have two cores.
void RunAll(std::vector<Job>& jobs)
{
    // hardware_concurrency may return 0, hence the floor of 1; the pool has 1 to 4 threads.
    const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // The atomic counter gives each index to exactly one thread, and each thread writes
            // only the status of its own jobs, so no lock is needed; the joins below make every
            // status visible to the caller.
            for (size_t i = next++; i < jobs.size(); i = next++)
                jobs[i].status = Run(jobs[i].argv, jobs[i].output);
        });
    }
    for (std::thread& t : pool)
        t.join();
}

// The compiler's messages without the "#pragma message" notes, paths shown
// relative to the copy.
Failure ReadFailure(const std::string& configuration, const std::string& file, const std::string& output,
                    const fs::path& copy)
{
    Failure failure{configuration, file, {}, {}};
    // The copy folder and its "/" are cut out everywhere in a line, so paths read relative to the
    // copy.
    const std::string prefix = copy.string() + "/";
    std::istringstream in(output);
    std::string line;
    int shown = 0;
    while (std::getline(in, line)) {
        if (line.find("#pragma message") != std::string::npos)
            continue;
        for (size_t at = line.find(prefix); at != std::string::npos; at = line.find(prefix))
            line.erase(at, prefix.size());
        // errorLines collects every line holding "error: ", while errors shows only the first 12
        // kept lines, each indented four blanks.
        if (line.find("error: ") != std::string::npos)
            failure.errorLines.push_back(line);
        if (shown++ < 12)
            failure.errors += "    " + line + "\n";
    }
    return failure;
}

fs::path StubFolder()
{
    // CompileProject passes this folder with -isystem after the project's own -I folders, which
    // GCC searches first.
    return testsupport::SourceRoot() / "tests" / "generation" / "cpp" / "compile" / "include";
}

} // namespace

int Run(const std::vector<std::string>& argv, const fs::path& output)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // stdout goes to output, created or truncated with mode 0644, and the dup2 sends stderr into
    // the same file.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Plain ASCII messages whatever the user's locale.
    std::vector<std::string> environment = {"LC_ALL=C"};
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("LC_ALL=", 0) != 0)
            environment.push_back(*e);
    }
    std::vector<char*> env;
    for (std::string& e : environment)
        env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    // Without a '/' in args[0], posix_spawnp looks the program up on the PATH.
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    // waitpid is repeated until it reports the child.
    while (waitpid(pid, &status, 0) < 0) {
    }
    // A child ended by a signal gives -1, like a failed spawn; otherwise its exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Before "# Begin Target" each named !IF or !ELSEIF starts a configuration that the following "#
// ADD CPP" and "# ADD RSC" lines fill; after it, SOURCE= lines start sources, and the current
// condition decides which configurations an exclusion or a /Yc applies to.
DspProject ReadDsp(const std::string& text)
{
    DspProject project;
    std::istringstream in(text);
    std::string line;
    std::string condition;
    bool inTarget = false;
    SourceFile* source = nullptr;
    while (std::getline(in, line)) {
        // .dsp files have CRLF line ends; without this the '\r' would end up in names and options.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("!IF", 0) == 0 || line.rfind("!ELSEIF", 0) == 0) {
            condition = ConditionName(line);
            // Inside the target an !IF only sets the condition and adds no configuration.
            if (!inTarget && !condition.empty()) {
                project.configurations.emplace_back();
                project.configurations.back().name = condition;
            }
        } else if (line.rfind("!ENDIF", 0) == 0) {
            // Clearing the condition makes settings outside any !IF apply to every configuration.
            condition.clear();
        } else if (line.rfind("# Begin Target", 0) == 0) {
            inTarget = true;
        } else if (!inTarget && line.rfind("# ADD CPP", 0) == 0 && !project.configurations.empty()) {
            // substr(9) drops the "# ADD CPP" tag itself; the same holds for "# ADD RSC" below.
            ApplyOptions(SplitOptions(line.substr(9)), project.configurations.back());
        } else if (!inTarget && line.rfind("# ADD RSC", 0) == 0 && !project.configurations.empty()) {
            const std::vector<std::string> tokens = SplitOptions(line.substr(9));
            Configuration& c = project.configurations.back();
            // The resource options use lower-case /d and /i; a trailing option without a value is
            // ignored.
            for (size_t i = 0; i + 1 < tokens.size(); ++i) {
                if (tokens[i] == "/d")
                    c.resourceDefines.push_back(Unquote(tokens[++i]));
                else if (tokens[i] == "/i")
                    c.resourceIncludes.push_back(Unquote(tokens[++i]));
            }
        } else if (inTarget && line.rfind("SOURCE=", 0) == 0) {
            std::string path = Unquote(line.substr(7));
            const std::string extension = Lower(fs::path(TreeName(path)).extension().string());
            // Headers and other files also reset source, so their settings lines are skipped.
            source = nullptr;
            if (extension == ".cpp" || extension == ".c" || extension == ".cxx" || extension == ".idl" ||
                extension == ".rc") {
                project.sources.push_back({path, {}, {}});
                // source is reset before every push_back, so this pointer into the vector is never
                // used after a reallocation.
                source = &project.sources.back();
            }
        } else if (inTarget && line.rfind("# End Source File", 0) == 0) {
            source = nullptr;
        } else if (source && line.find("Exclude_From_Build 1") != std::string::npos) {
            // An unconditional exclusion covers every configuration read so far.
            if (condition.empty()) {
                for (const Configuration& c : project.configurations)
                    source->excludedIn.insert(c.name);
            } else {
                source->excludedIn.insert(condition);
            }
        } else if (source && line.rfind("# ADD CPP", 0) == 0 && line.find("/Yc") != std::string::npos) {
            if (condition.empty()) {
                for (const Configuration& c : project.configurations)
                    source->createsPch.insert(c.name);
            } else {
                source->createsPch.insert(condition);
            }
        }
    }
    return project;
}

namespace {

// A program named by the environment variable, else by defaultName, found on
// the PATH; empty when missing.
std::string FindTool(const char* variable, const char* defaultName)
{
    const char* configured = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    const std::string name = configured && *configured ? configured : defaultName;
    // A name with a '/' is taken as a path and only checked to be executable; otherwise PATH
    // folders are tried in order, and empty entries are skipped.
    if (name.find('/') != std::string::npos)
        return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const fs::path candidate = fs::path(folder) / name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

} // namespace

std::string FindCompiler()
{
    return FindTool("PELLACOR_MINGW_CXX", "x86_64-w64-mingw32-g++");
}

std::string FindIdlCompiler()
{
    return FindTool("PELLACOR_MINGW_WIDL", "x86_64-w64-mingw32-widl");
}

Result CompileIdl(const IdlOptions& options)
{
    Result result;
    const std::string widl = FindIdlCompiler();
    const std::string compiler = FindCompiler();
    if (widl.empty() || compiler.empty()) {
        result.setupError = "The MinGW-w64 tools x86_64-w64-mingw32-widl and -g++ are needed: run scripts/setup.";
        return result;
    }
    if (!fs::is_regular_file(options.idl)) {
        result.setupError = "No IDL at " + options.idl.string();
        return result;
    }
    // With no output folder the generated files go beside the IDL.
    const fs::path output = options.outputFolder.empty() ? options.idl.parent_path() : options.outputFolder;
    const std::string stem = options.idl.stem().string();
    const fs::path header = output / (stem + ".h");
    const fs::path guids = output / (stem + "_i.c");
    const std::string imports = (testsupport::SourceRoot() / "tests" / "generation" / "cpp" / "compile" / "idl").string();
    const std::string file = options.idl.filename().string();

    // Each step needs the one before it.
    const std::vector<Job> steps = {
        {"widl", file + " (header)", {widl, "-I", imports, "-h", "-o", header.string(), options.idl.string()},
         options.scratch / "widl-header.out"},
        {"widl", file + " (GUIDs)", {widl, "-I", imports, "-u", "-o", guids.string(), options.idl.string()},
         options.scratch / "widl-guids.out"},
        {"g++", stem + ".h and " + stem + "_i.c",
         {compiler, "-m32", "-fsyntax-only", "-fno-diagnostics-show-caret", "-fdiagnostics-color=never", "-I",
          output.string(), "-x", "c++", (options.scratch / "idl-output.cpp").string()},
         options.scratch / "idl-output.out"},
    };
    // The g++ step compiles a small unit that includes windows.h, then the generated header and
    // GUID file, so both must compile together.
    WriteFile(options.scratch / "idl-output.cpp",
              "#include <windows.h>\n#include \"" + stem + ".h\"\n#include \"" + stem + "_i.c\"\n");
    // compiled counts every step tried, so a failing header step gives compiled 1 and one failure,
    // and the later steps are not run.
    for (Job job : steps) {
        job.status = Run(job.argv, job.output);
        ++result.compiled;
        if (job.status != 0) {
            result.failures.push_back(ReadFailure(job.configuration, job.file, ReadFile(job.output), options.scratch));
            break;
        }
    }
    return result;
}

// Reads for example "app.cpp [Win32 Debug]:" with its messages, ending "2 of 14 compilations
// failed".
std::string Result::Describe() const
{
    std::string out;
    if (!setupError.empty())
        out += setupError + "\n";
    for (const Failure& f : failures)
        out += f.file + " [" + f.configuration + "]:\n" + f.errors;
    out += std::to_string(failures.size()) + " of " + std::to_string(compiled) + " compilations failed\n";
    return out;
}

Result CompileProject(const Options& options)
{
    Result result;
    const std::string compiler = FindCompiler();
    if (compiler.empty()) {
        result.setupError = "The MinGW-w64 cross compiler x86_64-w64-mingw32-g++ is missing: run scripts/setup.";
        return result;
    }
    // The resource compiler that comes with the cross compiler.
    std::string resourceCompiler = compiler;
    // ".../x86_64-w64-mingw32-g++" becomes ".../x86_64-w64-mingw32-windres"; the last "g++" and
    // all after it are replaced.
    const size_t gxx = resourceCompiler.rfind("g++");
    if (gxx != std::string::npos)
        resourceCompiler.replace(gxx, std::string::npos, "windres");
    const DspProject dsp = ReadDsp(ReadFile(options.dsp));
    if (dsp.configurations.empty() || dsp.sources.empty()) {
        result.setupError = "No configuration or no source in " + options.dsp.string();
        return result;
    }
    // The project's folder relative to the tree, lower-cased, names where the .dsp sits inside
    // each copy.
    const std::string dspFolder = TreeName(fs::relative(options.dsp.parent_path(), options.tree).generic_string());
    std::vector<SourceFile> sources = dsp.sources;
    // Extra sources join every configuration, are never excluded and never create the precompiled
    // header.
    for (const fs::path& extra : options.extraSources)
        sources.push_back({".\\" + extra.filename().string(), {}, {}});

    std::vector<Job> pchJobs;
    std::vector<Job> jobs;
    int index = 0;
    for (const Configuration& c : dsp.configurations) {
        // An empty onlyConfigurations means every configuration; index counts only those run,
        // giving cfg0, cfg1 and so on.
        if (!options.onlyConfigurations.empty() && !options.onlyConfigurations.count(c.name))
            continue;
        // A copy per configuration, so that each has its own precompiled header.
        const fs::path copy = options.scratch / ("cfg" + std::to_string(index++));
        CopyTree(options.tree, copy);
        const fs::path project = copy / dspFolder;
        for (const fs::path& extra : options.extraSources)
            WriteFile(project / TreeName(extra.filename().string()), EmulateIncludes(ReadFile(extra)));

        std::vector<std::string> flags = {compiler, "-std=gnu++98", "-m32", "-finput-charset=CP1252",
                                          "-fno-diagnostics-show-caret", "-fdiagnostics-color=never",
                                          // fewer collections of the compiler's heap: a quarter faster
                                          "--param", "ggc-min-expand=100", "--param", "ggc-min-heapsize=262144",
                                          c.rtti ? "-frtti" : "-fno-rtti",
                                          c.exceptions ? "-fexceptions" : "-fno-exceptions"};
        // What the runtime library option defines.
        if (c.runtime.rfind("/MD", 0) == 0)
            flags.insert(flags.end(), {"-D_MT", "-D_DLL"});
        else if (c.runtime.rfind("/MT", 0) == 0)
            flags.push_back("-D_MT");
        // "/MDd", "/MTd" and "/MLd" add _DEBUG; the three-letter forms do not.
        if (c.runtime.size() == 4 && c.runtime.back() == 'd')
            flags.push_back("-D_DEBUG");
        for (const std::string& define : c.defines)
            flags.push_back("-D" + define);
        for (const std::string& folder : c.includes)
            flags.push_back("-I" + (project / TreeName(folder)).lexically_normal().string());
        flags.push_back("-isystem");
        flags.push_back(StubFolder().string());

        // The reported name keeps the source's own case, relative to the tree: a .dsp in demo with
        // ".\src\A.cpp" gives "demo/src/A.cpp".
        auto reported = [&](const SourceFile& s) {
            std::string path = s.path;
            std::replace(path.begin(), path.end(), '\\', '/');
            return (fs::relative(options.dsp.parent_path(), options.tree) / path).lexically_normal().generic_string();
        };
        fs::path pchHeader;
        // Only the first source that creates the header in this configuration yields a job; the
        // .gch is written beside the header, where GCC looks for it when it finds the include.
        if (!c.precompiledHeader.empty()) {
            for (const SourceFile& s : sources) {
                if (!s.createsPch.count(c.name))
                    continue;
                // The header as the creating source finds it: beside it.
                pchHeader = (project / TreeName(s.path)).parent_path() / TreeName(c.precompiledHeader);
                Job job{c.name, reported(s) + " (precompiled header " + c.precompiledHeader + ")", flags,
                        copy / "pch.out"};
                job.argv.insert(job.argv.end(), {"-x", "c++-header", pchHeader.string(), "-o",
                                                 pchHeader.string() + ".gch"});
                pchJobs.push_back(std::move(job));
                break;
            }
        }
        int n = 0;
        for (const SourceFile& s : sources) {
            const std::string extension = Lower(fs::path(TreeName(s.path)).extension().string());
            // Sources excluded in this configuration and IDL files get no job here.
            if (s.excludedIn.count(c.name) || extension == ".idl")
                continue;
            const fs::path file = (project / TreeName(s.path)).lexically_normal();
            // The resource script is compiled to a COFF .res next to its output file.
            if (extension == ".rc") {
                // The resource compiler searches the script's folder and the project folder.
                Job job{c.name, reported(s), {resourceCompiler, "-J", "rc", "-O", "coff"},
                        copy / ("out" + std::to_string(n++))};
                for (const std::string& define : c.resourceDefines)
                    job.argv.push_back("-D" + define);
                job.argv.push_back("-I" + file.parent_path().string());
                job.argv.push_back("-I" + project.string());
                for (const std::string& folder : c.resourceIncludes)
                    job.argv.push_back("-I" + (project / TreeName(folder)).lexically_normal().string());
                job.argv.insert(job.argv.end(), {file.string(), "-o", job.output.string() + ".res"});
                jobs.push_back(std::move(job));
                continue;
            }
            // Other sources get everything before the precompiled header's include blanked in the
            // copy; one without that include is reported as failing without a compile and is not
            // counted in compiled.
            if (!c.precompiledHeader.empty() && !s.createsPch.count(c.name)) {
                std::string text = ReadFile(file);
                if (!SkipToPrecompiledHeader(text, c.precompiledHeader)) {
                    const std::string error =
                        "error: no include of the precompiled header \"" + c.precompiledHeader + "\"";
                    result.failures.push_back({c.name, reported(s), "    " + error + "\n", {error}});
                    continue;
                }
                WriteFile(file, text);
            }
            Job job{c.name, reported(s), flags, copy / ("out" + std::to_string(n++))};
            job.argv.insert(job.argv.end(), {"-fsyntax-only", "-iquote", file.parent_path().string()});
            // For a C file the later -std=gnu89 takes over from the -std=gnu++98 in the flags,
            // since GCC uses the last one given.
            if (extension == ".c")
                job.argv.insert(job.argv.end(), {"-x", "c", "-std=gnu89"});
            job.argv.push_back(file.string());
            jobs.push_back(std::move(job));
        }
    }

    auto report = [&](const Job& job) {
        // compiled counts each job that ran, whether it passed or not.
        ++result.compiled;
        if (job.status != 0) {
            result.failures.push_back(
                ReadFailure(job.configuration, job.file, ReadFile(job.output), job.output.parent_path()));
        }
    };
    RunAll(pchJobs);
    // A configuration whose precompiled header fails would repeat its errors for every source.
    std::set<std::string> failedPch;
    for (const Job& job : pchJobs) {
        report(job);
        if (job.status != 0)
            failedPch.insert(job.configuration);
    }
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(),
                              [&](const Job& job) { return failedPch.count(job.configuration) > 0; }),
               jobs.end());
    // The source jobs run only after every precompiled header is built, since their compiles need
    // the .gch files.
    RunAll(jobs);
    for (const Job& job : jobs)
        report(job);
    return result;
}

} // namespace compilecheck
