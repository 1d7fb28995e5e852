/*
 * Application object: owns the profile, recent-file list, document and main window, wires the
 * window's commands to its handlers and runs start-up. InitInstance must run before the handlers
 * are used, since it creates the objects they use. Every open goes through OpenFile, which asks to
 * save first, loads, then records the path in the document and the recent list.
 */
#include "ui/app/PellacorApp.h"

#include "ui/app/AboutDlg.h"
#include "ui/app/MainFrame.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/RecentFileList.h"
#include "ui/app/UserPrompt.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>

namespace {

constexpr int RecentFileCount = 4;

}  // namespace

CPellacorApp::CPellacorApp(QSettings* profile) : profile_(profile)
{
    // Without a given profile, the application creates and owns its own settings.
    if (!profile_) {
        ownProfile_ = std::make_unique<QSettings>(QStringLiteral("Local AppWizard-Generated Applications"),
                                                  GetAppTitle());
        profile_ = ownProfile_.get();
    }
}

CPellacorApp::~CPellacorApp()
{
    // The window and its views go before the document they show.
    frame_.reset();
    document_.reset();
}

bool CPellacorApp::InitInstance(const QStringList& arguments)
{
    recentFiles_ = std::make_unique<CRecentFileList>(profile_, RecentFileCount);
    recentFiles_->ReadList();

    document_ = std::make_unique<CProjectDoc>();
    frame_ = std::make_unique<CMainFrame>(document_.get());
    frame_->SetRecentFileList(recentFiles_.get());
    connect(frame_->GetCommand(ID_FILE_NEW), &QAction::triggered, this, &CPellacorApp::OnFileNew);
    connect(frame_->GetCommand(ID_FILE_OPEN), &QAction::triggered, this, &CPellacorApp::OnFileOpen);
    connect(frame_->GetCommand(ID_APP_ABOUT), &QAction::triggered, this, &CPellacorApp::OnAppAbout);
    connect(frame_.get(), &CMainFrame::openRecentFile, this, &CPellacorApp::OnOpenRecentFile);
    // A save under a new name also lands in the recent list.
    connect(document_.get(), &CProjectDoc::savedAs, this, &CPellacorApp::AddToRecentFileList);

    // Empty when no argument was given.
    const QString path = arguments.value(0);
    if (path.isEmpty()) {
        document_->OnNewDocument();
    } else if (OpenFile(path) != OpenResult::Opened) {
        // A cancelled or failed start drops the window; the caller gets false.
        frame_.reset();
        return false;
    }
    // Views get their initial update only once a project is in place, before the window appears.
    document_->SendInitialUpdate();
    frame_->show();
    return true;
}

void CPellacorApp::OnFileNew()
{
    // A Cancel in the save question leaves the current project in place.
    if (document_->SaveModified())
        document_->OnNewDocument();
}

void CPellacorApp::OnFileOpen()
{
    const QString path = GetFilePicker().GetOpenFileName(frame_.get(), QStringLiteral("Open"), ProjectFileFilter());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CPellacorApp::OpenDocumentFile(const QString& path)
{
    return OpenFile(path) == OpenResult::Opened;
}

CPellacorApp::OpenResult CPellacorApp::OpenFile(const QString& path)
{
    if (!document_->SaveModified())
        return OpenResult::Cancelled;
    // The absolute path is what the title and the recent list receive.
    const QString full = QFileInfo(path).absoluteFilePath();
    if (!document_->OnOpenDocument(full))
        return OpenResult::Failed;
    document_->SetPathName(full);
    AddToRecentFileList(full);
    return OpenResult::Opened;
}

void CPellacorApp::OnOpenRecentFile(int index)
{
    const QStringList& files = recentFiles_->GetFiles();
    // An index outside the list is ignored.
    if (index < 0 || index >= files.size())
        return;
    // A file that no longer opens leaves the list; a cancelled question does not.
    if (OpenFile(files[index]) == OpenResult::Failed) {
        recentFiles_->Remove(index);
        frame_->UpdateRecentFileMenu();
    }
}

void CPellacorApp::OnAppAbout()
{
    CAboutDlg about(frame_.get());
    about.exec();
}

void CPellacorApp::AddToRecentFileList(const QString& path)
{
    recentFiles_->Add(path);
    frame_->UpdateRecentFileMenu();
}
