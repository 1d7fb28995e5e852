/*
 * Implements the run steps that the target drivers share. Every report line goes to the listener
 * when one is set, and a warning is a begin line closed at once as skipped. A settings check runs
 * BeginSettingsCheck first, then CheckPrefixAndPaths and the tree checks, and ends with
 * EndSettingsCheck. RunGuarded wraps a whole run and routes each failed write into failedFiles_.
 * FinishRun then reads failedFolders_, failedFiles_ and the copy targets recorded in
 * GeneratedFileFailures to decide the run's outcome.
 */
#include "generation/GenerationRunBase.h"

#include "generation/GeneratedFileWriter.h"
#include "generation/GenerationChecks.h"
#include "generation/GeneratorListener.h"
#include "generation/ProcessLauncher.h"
#include "model/ProjectSettings.h"
#include "platform/Path.h"

#include <exception>
#include <filesystem>
#include <system_error>

void CGenerationRunBase::ReportBegin(const zqString& text)
{
    if (listener_)
        listener_->OnStepBegin(text);
}

void CGenerationRunBase::ReportDone(const zqString& text)
{
    if (listener_)
        listener_->OnStepDone(text);
}

void CGenerationRunBase::ReportError(const zqString& text)
{
    if (listener_)
        listener_->OnStepError(text);
}

void CGenerationRunBase::ReportSkipped(const zqString& text)
{
    if (listener_)
        listener_->OnStepSkipped(text);
}

void CGenerationRunBase::ReportNotStarted(const zqString& text)
{
    ReportWarning(text);
}

void CGenerationRunBase::ReportWarning(const zqString& text)
{
    // The same text opens and closes a step, so the listener gets a complete line of its own and
    // no open step of the caller's is ended by it.
    ReportBegin(text);
    ReportSkipped(text);
}

bool CGenerationRunBase::Launch(const zqString& verb, const zqString& file, const zqString& parameters,
                                int showCommand)
{
    // The fallback is chosen on each call, so after SetProcessLauncher(nullptr) the next launch
    // goes through the platform's launcher again.
    IProcessLauncher& launcher = launcher_ ? *launcher_ : GetDefaultProcessLauncher();
    return launcher.Launch(verb, file, parameters, showCommand);
}

void CGenerationRunBase::StartBuildScript(bool written, const zqString& path, const zqString& fileName)
{
    // A script left over from an earlier run must not be started instead.
    if (!written) {
        ReportError(FormatZq(L"Unable to write file %s", path));
        ReportSkipped(FormatZq(L"Visual C++ was not started: %s could not be written.", fileName));
        return;
    }
    // A false return leaves the written script on disk and only reports it as not started, so the
    // step never counts as an error.
    if (Launch(L"open", path, zqString(), enLaunchShow_Hidden))
        ReportDone(L"Visual C++ executing.");
    else
        ReportSkipped(FormatZq(L"Visual C++ 6 cannot run on this platform: %s was written but not started.", fileName));
}

bool CGenerationRunBase::BeginSettingsCheck(const zqString& prefix, const zqString& generationPath)
{
    ReportBegin(L"Checking settings ...");
    if (prefix.IsEmpty()) {
        ReportError(L"Class prefix is empty.");
        return false;
    }
    if (generationPath.IsEmpty()) {
        ReportError(L"Invalid generation path");
        return false;
    }
    return true;
}

bool CGenerationRunBase::CheckPrefixAndPaths(const zqString& prefix, std::initializer_list<NamedPath> quotedPaths)
{
    bool ok = true;
    // The device-name test runs only for a valid identifier, so a bad prefix gets exactly one
    // error line.
    if (!IsCIdentifier(prefix)) {
        ReportError(FormatZq(L"Class prefix \"%s\" is not a C identifier.", prefix));
        ok = false;
    } else if (IsWindowsDeviceName(prefix)) {
        // The project's folder takes the prefix as its name.
        ReportError(FormatZq(L"Class prefix \"%s\" is a name Windows reserves for a device.", prefix));
        ok = false;
    }
    for (const NamedPath& named : quotedPaths) {
        // Each path gets at most one error line, the first refusal in the order foreign,
        // unquotable, unencodable, unsafe for batch. With touchedByRun false, a network-share path
        // skips the first test and goes on to the others.
        if (const zqString line = ForeignPathLine(named.what, named.path); named.touchedByRun && !line.IsEmpty()) {
            ReportError(line);
            ok = false;
        } else if (!IsQuotablePath(named.path)) {
            ReportError(FormatZq(L"%s holds a double quote or a line break.", named.what));
            ok = false;
        } else if (const zqString codepageLine = UnencodableTextLine(named.what, named.path);
                   named.inGeneratedText && !codepageLine.IsEmpty()) {
            // The file would name another path, with "?" in its place.
            ReportError(codepageLine);
            ok = false;
        } else if (named.inBatchFile && !IsBatchSafePath(named.path)) {
            ReportError(FormatZq(L"%s holds one of the characters %% & | < > ^.", named.what));
            ok = false;
        }
    }
    return ok;
}

bool CGenerationRunBase::CheckDllTargetSettings(const zqString& prefix, const zqString& generationPath,
                                                bool generationPathInBatch, const zqString& postBuildPath,
                                                const zqString& startupDirectory, CXmlProject* project,
                                                const std::function<bool()>& checkTarget)
{
    if (!BeginSettingsCheck(prefix, generationPath))
        return false;
    // The fields run what, path, inGeneratedText, inBatchFile, touchedByRun. The post-build path
    // is in text and batch files but not touched; the start-up directory is in neither and keeps
    // touchedByRun true.
    bool ok = CheckPrefixAndPaths(prefix, {{L"Generation path", generationPath, true, generationPathInBatch},
                                           {L"Post-build path", postBuildPath, true, true, false},
                                           {L"Start-up directory", startupDirectory, false}});
    // Each check runs even after an earlier one has failed, so a single run reports every refusal
    // at once.
    if (!CheckClassTree(project, [this](const zqString& line) { ReportError(line); }))
        ok = false;
    if (!CheckXmlNameClashes(project, [this](const zqString& line) { ReportError(line); }))
        ok = false;
    if (checkTarget && !checkTarget())
        ok = false;
    return ok;
}

bool CGenerationRunBase::TestProjectStep(const CXmlProjectSettings_Dll& settings)
{
    if (WritesTestProject(settings))
        return true;
    // The warning appears only when the settings ask for a test project; otherwise skipping it
    // says nothing.
    if (settings.GetGenerateTestProject())
        ReportWarning(L"Test project not written: it opens the main dialog, which only a run with Generate GUI writes.");
    return false;
}

void CGenerationRunBase::EndSettingsCheck(CXmlProject* project, const zqString& startupDirectory)
{
    ReportDone(L"Settings checked.");
    ReportMembersWithoutStorage(project, [this](const zqString& line) { ReportWarning(line); });
    // One line says why the copies that follow fail.
    const zqString templates = startupDirectory + L"\\templates";
    // The error_code overload turns a failed lookup into false instead of an exception. The
    // missing folder is reported, but the run still goes on.
    std::error_code ec;
    if (!std::filesystem::is_directory(pellacor::ResolveCaseInsensitive(pellacor::ToNativePath(templates)), ec))
        ReportError(FormatZq(L"Templates folder not found: %s", templates));
}

bool CGenerationRunBase::RunGuarded(const std::function<bool()>& run)
{
    // The reporter lives exactly as long as the run, whatever way it ends.
    struct WriteReporter {
        explicit WriteReporter(CGenerationRunBase* run)
        {
            // The callback holds the run's pointer, which is why the destructor must remove it
            // before the run ends.
            GeneratedFileFailures.SetReporter([run](const zqString& path) {
                ++run->failedFiles_;
                run->ReportError(FormatZq(L"Unable to write file %s", path));
            });
        }
        ~WriteReporter() { GeneratedFileFailures.SetReporter(nullptr); }
        WriteReporter(const WriteReporter&) = delete;
        WriteReporter& operator=(const WriteReporter&) = delete;
    } reporter(this);
    // The counts and recorded failures are reset before run() starts, so RunHasFailed sees only
    // this run's failures.
    failedFolders_ = 0;
    failedFiles_ = 0;
    GeneratedFileFailures.Clear();
    // Thousands of files go into a few folders: each folder is read once for
    // the letter-case lookups of the run.
    pellacor::FolderListingCache listings;
    try {
        return run();
    } catch (const std::exception& e) {
        // what() is narrow text, read as UTF-8 into the error line.
        ReportError(FormatZq(L"Generation stopped: %s", CString::FromUtf8(e.what())));
        return false;
    }
}

int CGenerationRunBase::CreateFolderList(const std::vector<zqString>& folders)
{
    // failedFolders_ is left untouched here; the caller adds the returned count to it.
    int failed = 0;
    for (const zqString& folder : folders) {
        if (!CreateGenerationFolder(folder)) {
            ++failed;
            // The project's path alone does not tell where to look on this machine.
            ReportError(FormatZq(L"Unable to create folder %s (on this machine: %s)", folder,
                                 CString::FromUtf8(pellacor::ToDiskPath(folder).string())));
        }
    }
    return failed;
}

bool CGenerationRunBase::RunHasFailed() const
{
    // Failed copies are not counted by the write reporter, so they are read from the recorded copy
    // targets.
    return failedFolders_ > 0 || failedFiles_ > 0 || !GeneratedFileFailures.CopyTargets().empty();
}

bool CGenerationRunBase::FinishRun()
{
    if (RunHasFailed()) {
        // For example, 0 failed folders, 2 failed writes and 1 failed copy give "0 folder(s) could
        // not be created, 2 file(s) could not be written, 1 file(s) could not be copied."
        ReportError(FormatZq(L"Generation failed: %d folder(s) could not be created, %d file(s) could not be written, "
                             L"%d file(s) could not be copied.",
                             failedFolders_, failedFiles_,
                             static_cast<int>(GeneratedFileFailures.CopyTargets().size())));
        return false;
    }
    return true;
}
