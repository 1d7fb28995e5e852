// The main window: menus, toolbar, dialog bar, status bar and the splitter
// with the project tree on the left and the element editor on the right.
#pragma once

#include <QMainWindow>

#include <map>

class CFlatSplitterWnd;
class CProjectDoc;
class CProjectItemView;
class CProjectTreeView;
class CRecentFileList;
class QLabel;
class QMenu;
class QToolBar;

// Command numbers of the menus, the toolbar and the accelerators.
enum enCommandId {
    ID_APPEND_CLASS_ELEMENT = 32771,
    ID_APPEND_MEMBER_ELEMENT = 32772,
    ID_REMOVE_ELEMENT = 32773,
    ID_GENERATE = 32774,
    ID_OPTIONS = 32775,
    ID_ITEM_ID = 32776,
    ID_MAIN_DIALOG_PROPERTIES = 32777,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607,
    ID_FILE_MRU_FILE1 = 57616,  // "Last file" while the list is empty
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_SMALLICON = 59408,
    ID_VIEW_LARGEICON = 59409,
    ID_VIEW_LIST = 59410,
    ID_VIEW_DETAILS = 59411,
};

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Records the current directory as the start-up directory, creates its
    // "tmp" folder, the bars and the two views of the document.
    explicit CMainFrame(CProjectDoc* document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CProjectDoc* GetProjectDoc() const { return document_; }
    CProjectTreeView* GetTreeView() const { return treeView_; }
    CProjectItemView* GetItemView() const { return itemView_; }
    CFlatSplitterWnd* GetSplitter() const { return splitter_; }
    QToolBar* GetToolBar() const { return toolBar_; }
    QToolBar* GetDialogBar() const { return dialogBar_; }

    // The action of a command number; null for an unknown one.
    QAction* GetCommand(int id) const;
    QMenu* GetMenu(int index) const;

    bool GetItemIdFlag() const { return itemIdFlag_; }
    void OnItemId();
    // Runs the "Project Settings" sheet on the document's project.
    void OnOptions();
    // Runs "Main Dialog Settings" on the document's project.
    void OnMainDialogProperties();
    // Runs the "Generation" dialog on the document's project.
    void OnGenerate();

    // The File menu lists these files; null shows the placeholder only.
    void SetRecentFileList(const CRecentFileList* list);
    void UpdateRecentFileMenu();
    // Enabled and checked states of every command.
    void UpdateCommandStates();
    void UpdateTitle();

signals:
    void openRecentFile(int index);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QAction* AddCommand(int id, const QString& text, const QString& prompt = QString());
    void CreateMenus();
    void CreateBars();
    void CreateClient();
    void MoveFocusToPane(int step);

    CProjectDoc* document_;
    CFlatSplitterWnd* splitter_ = nullptr;
    CProjectTreeView* treeView_ = nullptr;
    CProjectItemView* itemView_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QToolBar* dialogBar_ = nullptr;
    QLabel* idleMessage_ = nullptr;
    std::map<int, QAction*> commands_;
    std::vector<QMenu*> menus_;
    std::vector<QAction*> recentActions_;
    QAction* recentSeparator_ = nullptr;
    const CRecentFileList* recentFiles_ = nullptr;
    bool itemIdFlag_ = false;
};
