// The document: the project being edited, the element the pages show, the
// file it came from, and the hub through which the views tell each other
// about changes.
#pragma once

#include "model/XmlProject.h"
#include "model/zqString.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class CXmlBaseElement;
class QWidget;

// The hints the document passes to its views.
enum enViewHint {
    enViewHint_Initial = 0,            // a view's initial update
    enViewHint_ProjectLoaded = 1,      // a new or opened project: rebuild
    enViewHint_SelectionChanged = 2,   // the tree chose another element
    enViewHint_ElementRenamed = 3,     // the selected element's name changed
    enViewHint_TreeLabelsChanged = 4,  // labels or icons of any element changed
    enViewHint_StorePages = 5,         // about to save: write the pages into the model
};

class CProjectDoc;

// A window that shows the document and hears its hints.
class IProjectView {
public:
    virtual ~IProjectView() = default;
    virtual void OnInitialUpdate() { OnUpdate(nullptr, enViewHint_Initial); }
    virtual void OnUpdate(IProjectView* sender, int hint) = 0;
};

class CProjectDoc : public QObject {
    Q_OBJECT
public:
    CProjectDoc();
    ~CProjectDoc() override;

    // Views hear hints in the order they were added.
    void AddView(IProjectView* view);
    void RemoveView(IProjectView* view);
    // Calls every view but the sender, in order.
    void UpdateAllViews(IProjectView* sender, int hint);
    void SendInitialUpdate();

    // A new empty project: element numbering starts again, the root class is
    // selected, hint 1. The path and title become the untitled ones.
    bool OnNewDocument();
    // Loads the file into a fresh project and takes it only when the load
    // succeeds (then hint 1); otherwise tells the user and keeps the project,
    // path, title and modified state as they were. A load that throws is a
    // failed load, reported in the parse-error box.
    bool OnOpenDocument(const QString& path);
    // Hint 5: the pages write what their controls hold (an edit not yet
    // left included) into the project, so that what a save or a run reads is
    // what the pages show.
    void StoreOpenPages();
    // Hint 5, then writes the project; a write that fails is reported and
    // gives false.
    bool OnSaveDocument(const QString& path);

    CXmlProject* GetProject() const { return project_.get(); }
    zqString GetSelectedElementId() const { return selectedElementId_; }
    void SetSelectedElementId(const zqString& id) { selectedElementId_ = id; }
    CXmlBaseElement* FindElementById(const zqString& id) const;

    // Where the project was read or last saved; empty while untitled.
    QString GetPathName() const { return pathName_; }
    // The file name of the path, or "CfgProject" while untitled.
    QString GetTitle() const;
    void SetPathName(const QString& path);

    // Marked modified, or the project differs from what it was when it was
    // last created, opened or saved: whatever page, dialog or run changed it,
    // and only when something it stores really changed: an edit taken back
    // (a data type chosen and chosen again, say) is no change.
    bool IsModified() const;
    // True marks the project modified; false takes the project as it is now
    // as its unmodified state.
    void SetModifiedFlag(bool modified = true);

    // Save: to the current path, or through the picker while untitled.
    bool DoFileSave();
    // Save As: always through the picker.
    bool DoSaveAs();
    // Before the project is discarded: hint 5, so that the pages hand in what
    // their controls hold; then, while modified, asks whether to save it (Yes
    // saves, No discards, Cancel keeps). False when the caller must not go on.
    bool SaveModified();

    // Parent of the document's dialogs; may be null.
    void SetDialogOwner(QWidget* owner) { dialogOwner_ = owner; }

signals:
    // The title or the modified state changed.
    void titleChanged();
    // A save under a new name succeeded.
    void savedAs(const QString& path);

protected:
    // The empty project an open loads the file into.
    virtual std::unique_ptr<CXmlProject> NewProject() const { return std::make_unique<CXmlProject>(); }

private:
    bool DoSave(const QString& path);
    // The project as the next save would write it, as a digest: what counts
    // as a change is what the file would keep.
    QByteArray StoredStateDigest() const;
    void MarkUnmodified(const QByteArray& digest);

    std::unique_ptr<CXmlProject> project_;
    zqString selectedElementId_;
    QString pathName_;
    bool modified_ = false;
    QByteArray unmodifiedDigest_;
    std::vector<IProjectView*> views_;
    QWidget* dialogOwner_ = nullptr;
};

// "Pellacor Projects (*.xml)", the files the document opens and saves.
struct FileFilter;
FileFilter ProjectFileFilter();
// "CfgProject".
QString GetUntitledName();
