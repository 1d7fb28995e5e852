/*
 * Holds the project being edited and tells attached views about loads, selection changes and saves
 * through numbered hints. Modified state is tracked two ways: an explicit flag, and a SHA-256
 * digest of what a save would write, compared with the digest taken at the last new, open or save.
 * Opening probes the file, loads into a separate project and swaps it in only on success, so a
 * failure leaves everything as it was. Saving first sends the store hint so pages write their
 * controls into the model.
 */
#include "ui/app/ProjectDoc.h"

#include "model/ElementId.h"
#include "model/XmlFileDocument.h"
#include "ui/controls/StringConvert.h"
#include "ui/app/UserPrompt.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <new>

FileFilter ProjectFileFilter()
{
    // The default extension is appended to the untitled name when Save As suggests a file.
    return FileFilter{QStringLiteral("Pellacor Projects (*.xml)"), QStringLiteral(".xml")};
}

QString GetUntitledName() { return QStringLiteral("CfgProject"); }

namespace {

// SHA-256 of the bytes the document serialises to.
QByteArray DigestOf(const XmlDocument& document)
{
    const std::string bytes = document.SaveToString();
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256);
}

}  // namespace

CProjectDoc::CProjectDoc() : project_(std::make_unique<CXmlProject>())
{
    // A fresh document starts unmodified: its baseline is the empty project's digest.
    unmodifiedDigest_ = StoredStateDigest();
}

CProjectDoc::~CProjectDoc() = default;

void CProjectDoc::AddView(IProjectView* view)
{
    if (view && std::find(views_.begin(), views_.end(), view) == views_.end())
        views_.push_back(view);
}

void CProjectDoc::RemoveView(IProjectView* view)
{
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void CProjectDoc::UpdateAllViews(IProjectView* sender, int hint)
{
    // A copy, so that a view may leave while it is told.
    const std::vector<IProjectView*> views = views_;
    for (IProjectView* view : views)
        if (view != sender)
            view->OnUpdate(sender, hint);
}

void CProjectDoc::SendInitialUpdate()
{
    // Copied as in UpdateAllViews; here every view is told, with no sender.
    const std::vector<IProjectView*> views = views_;
    for (IProjectView* view : views)
        view->OnInitialUpdate();
}

bool CProjectDoc::OnNewDocument()
{
    // Numbering starts again, so the new root class is number 0. A fresh
    // project keeps nothing of the previous one.
    ResetElementCounter();
    project_ = std::make_unique<CXmlProject>();
    selectedElementId_ = project_->GetRootClass()->GetId();
    pathName_.clear();
    // The clean baseline is taken before the views hear the hint.
    MarkUnmodified(StoredStateDigest());
    emit titleChanged();
    UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    return true;
}

bool CProjectDoc::OnOpenDocument(const QString& path)
{
    {
        // Without waiting: a FIFO would block the open until someone writes
        // to it. The load says what else is wrong with such a file.
        // The path is this machine's own, used as it is.
        const std::string disk = ToZqString(path).ToUtf8();
        const int probe = ::open(disk.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // An unopenable file is reported and the project stays untouched.
        if (probe < 0) {
            GetUserPrompt().MessageBox(dialogOwner_, QStringLiteral("Cannot open the file \"%1\".").arg(path),
                                       GetAppTitle(), PromptButtons::Ok, PromptIcon::Warning);
            return false;
        }
        ::close(probe);
    }
    // The views keep showing the current project until the new one has
    // loaded completely.
    std::unique_ptr<CXmlProject> loaded = NewProject();
    zqString failure;
    // Whatever the file holds (one that needs more memory than there is
    // included), the window stays with the project it had.
    const auto failed = [&path](const CString& reason) {
        XmlParseError report;
        report.errorCode = -1;
        report.reason = reason;
        report.url = ToZqString(path);
        return FormatParseErrorText(report);
    };
    try {
        // A load that returns false supplies its own parse-error text.
        if (!loaded->LoadFromXmlFile(ToZqString(path)))
            failure = loaded->GetParseErrorText();
    } catch (const std::bad_alloc&) {
        failure = failed(L"Not enough memory to load the project.");
    } catch (const std::exception& error) {
        failure = failed(CString::FromUtf8(error.what()));
    } catch (...) {
        failure = failed(L"The project could not be loaded.");
    }
    if (!failure.IsEmpty()) {
        GetUserPrompt().MessageBox(nullptr, ToQString(failure), QStringLiteral("Project Parse Error"),
                                   PromptButtons::Ok, PromptIcon::Error);
        return false;
    }
    // The previous project moves into loaded and is destroyed when this function returns.
    project_.swap(loaded);
    selectedElementId_ = project_->GetRootClass()->GetId();
    // The baseline is the loaded project as it would be saved, so differences in the file's own
    // formatting do not count as changes.
    MarkUnmodified(StoredStateDigest());
    UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    return true;
}

void CProjectDoc::StoreOpenPages()
{
    UpdateAllViews(nullptr, enViewHint_StorePages);
}

bool CProjectDoc::OnSaveDocument(const QString& path)
{
    StoreOpenPages();
    XmlDocument document;
    // The save fills document, so the baseline below is the digest of exactly what was written.
    if (!project_->SaveToXmlFile(ToZqString(path), document)) {
        GetUserPrompt().MessageBox(dialogOwner_,
                                   QStringLiteral("The project could not be saved to \"%1\".\n%2")
                                       .arg(path, ToQString(project_->GetSaveErrorText())),
                                   GetAppTitle(), PromptButtons::Ok, PromptIcon::Error);
        return false;
    }
    MarkUnmodified(DigestOf(document));
    return true;
}

CXmlBaseElement* CProjectDoc::FindElementById(const zqString& id) const
{
    CXmlClassInfo* root = project_->GetRootClass();
    // The root itself is matched here; other elements are searched for from the root.
    if (id == root->GetId())
        return root;
    return root->FindElementById(id, true);
}

QString CProjectDoc::GetTitle() const
{
    // Example: "projects/plant.xml" gives "plant.xml".
    return pathName_.isEmpty() ? GetUntitledName() : QFileInfo(pathName_).fileName();
}

void CProjectDoc::SetPathName(const QString& path)
{
    pathName_ = path;
    emit titleChanged();
}

bool CProjectDoc::IsModified() const
{
    // Example: a data type changed and changed back gives the baseline digest again, so the
    // project counts as unmodified unless the flag was set.
    return modified_ || StoredStateDigest() != unmodifiedDigest_;
}

void CProjectDoc::SetModifiedFlag(bool modified)
{
    if (!modified) {
        MarkUnmodified(StoredStateDigest());
        return;
    }
    if (modified_)
        return;
    modified_ = true;
    emit titleChanged();
}

QByteArray CProjectDoc::StoredStateDigest() const
{
    XmlDocument document;
    // A project that cannot be built gives an empty digest.
    if (!BuildXmlFileDocument(*project_, document))
        return QByteArray();
    return DigestOf(document);
}

void CProjectDoc::MarkUnmodified(const QByteArray& digest)
{
    unmodifiedDigest_ = digest;
    // titleChanged is emitted only when the flag actually turns off.
    if (!modified_)
        return;
    modified_ = false;
    emit titleChanged();
}

bool CProjectDoc::DoFileSave()
{
    return DoSave(pathName_);
}

bool CProjectDoc::DoSaveAs()
{
    return DoSave(QString());
}

bool CProjectDoc::DoSave(const QString& path)
{
    QString target = path;
    const bool newName = target.isEmpty();
    if (newName) {
        // Untitled, the picker suggests "CfgProject.xml".
        const QString suggested = pathName_.isEmpty() ? GetUntitledName() + ProjectFileFilter().defaultExtension
                                                      : pathName_;
        target = GetFilePicker().GetSaveFileName(dialogOwner_, QStringLiteral("Save As"), suggested,
                                                 ProjectFileFilter());
        if (target.isEmpty())
            return false;
    }
    // A failed save keeps the old path and title.
    if (!OnSaveDocument(target))
        return false;
    SetPathName(target);
    // Also emitted by Save on an untitled project, since that goes through the picker.
    if (newName)
        emit savedAs(target);
    return true;
}

bool CProjectDoc::SaveModified()
{
    // An edit still in a page's control counts as well.
    StoreOpenPages();
    // Nothing changed: the caller may go on without a question.
    if (!IsModified())
        return true;
    switch (GetUserPrompt().MessageBox(dialogOwner_, QStringLiteral("Save changes to %1?").arg(GetTitle()),
                                       GetAppTitle(), PromptButtons::YesNoCancel, PromptIcon::Warning)) {
    // Gives false when the save is cancelled or fails, so the caller stops.
    case PromptAnswer::Yes: return DoFileSave();
    case PromptAnswer::No: return true;
    default: return false;
    }
}
