// The application: its profile with the recent-file list, the document and
// the main window, the start-up sequence and the commands that open projects.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class CMainFrame;
class CProjectDoc;
class CRecentFileList;
class QSettings;

class CPellacorApp : public QObject {
    Q_OBJECT
public:
    // Keeps its profile in `profile` (not owned), or in the user's settings
    // of "Local AppWizard-Generated Applications" / "Pellacor" when null.
    explicit CPellacorApp(QSettings* profile = nullptr);
    ~CPellacorApp() override;

    // Reads the recent-file list, creates the document and the main window,
    // then starts a new project or opens the project named by the first
    // argument, and shows the window. False when that project cannot be
    // opened: the tool does not start then.
    bool InitInstance(const QStringList& arguments);

    CProjectDoc* GetDocument() const { return document_.get(); }
    CMainFrame* GetMainFrame() const { return frame_.get(); }
    CRecentFileList* GetRecentFileList() const { return recentFiles_.get(); }

    void OnFileNew();
    void OnFileOpen();
    // Asks to save a modified project first, then opens the file; on success
    // it becomes the document's path and the newest recent file.
    bool OpenDocumentFile(const QString& path);
    void OnOpenRecentFile(int index);
    void OnAppAbout();

private:
    enum class OpenResult { Opened, Cancelled, Failed };
    OpenResult OpenFile(const QString& path);
    void AddToRecentFileList(const QString& path);

    std::unique_ptr<QSettings> ownProfile_;
    QSettings* profile_ = nullptr;
    std::unique_ptr<CRecentFileList> recentFiles_;
    std::unique_ptr<CProjectDoc> document_;
    std::unique_ptr<CMainFrame> frame_;
};
