#include "generation/GenerationRunBase.h"

#include "generation/GeneratedFileWriter.h"
#include "generation/GenerationChecks.h"
#include "generation/GeneratorListener.h"
#include "generation/ProcessLauncher.h"

#include <exception>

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
    ReportBegin(text);
    ReportSkipped(text);
}

bool CGenerationRunBase::Launch(const zqString& verb, const zqString& file, const zqString& parameters,
                                int showCommand)
{
    IProcessLauncher& launcher = launcher_ ? *launcher_ : GetDefaultProcessLauncher();
    return launcher.Launch(verb, file, parameters, showCommand);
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
    if (!IsCIdentifier(prefix)) {
        ReportError(FormatZq(L"Class prefix \"%s\" is not a C identifier.", prefix));
        ok = false;
    }
    for (const auto& [what, path] : quotedPaths) {
        if (!IsQuotablePath(path)) {
            ReportError(FormatZq(L"%s holds a double quote or a line break.", what));
            ok = false;
        }
    }
    return ok;
}

bool CGenerationRunBase::CheckDllTargetSettings(const zqString& prefix, const zqString& generationPath,
                                                const zqString& postBuildPath, const zqString& startupDirectory,
                                                CXmlProject* project)
{
    if (!BeginSettingsCheck(prefix, generationPath))
        return false;
    bool ok = CheckPrefixAndPaths(prefix, {{L"Generation path", generationPath},
                                           {L"Post-build path", postBuildPath},
                                           {L"Start-up directory", startupDirectory}});
    if (!CheckClassTree(project, [this](const zqString& line) { ReportError(line); }))
        ok = false;
    return ok;
}

bool CGenerationRunBase::RunGuarded(const std::function<bool()>& run)
{
    try {
        return run();
    } catch (const std::exception& e) {
        ReportError(FormatZq(L"Generation stopped: %s", CString::FromUtf8(e.what())));
        return false;
    }
}

int CGenerationRunBase::CreateFolderList(const std::vector<zqString>& folders)
{
    int failed = 0;
    for (const zqString& folder : folders) {
        if (!CreateGenerationFolder(folder)) {
            ++failed;
            ReportError(FormatZq(L"Unable to create folder %s", folder));
        }
    }
    return failed;
}

void CGenerationRunBase::ReportFailedWrites()
{
    const std::vector<zqString>& failed = GeneratedFileFailures.Paths();
    for (; reportedFailures_ < failed.size(); ++reportedFailures_) {
        ++failedFiles_;
        ReportError(FormatZq(L"Unable to write file %s", failed[reportedFailures_]));
    }
}

bool CGenerationRunBase::FinishRun()
{
    if (failedFolders_ > 0 || failedFiles_ > 0) {
        ReportError(FormatZq(L"Generation failed: %d folder(s) could not be created, %d file(s) could not be written.",
                             failedFolders_, failedFiles_));
        return false;
    }
    return true;
}
