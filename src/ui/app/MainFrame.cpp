/*
 * Builds the application's main window around one project document. Commands are QActions kept in
 * a map by numeric id; CreateMenus creates them once, and the toolbar, the tree's context menu and
 * the handlers reuse them. CreateMenus must therefore run before CreateBars and CreateClient,
 * which look commands up by id. A splitter holds the project tree and the item view. Tree
 * selection changes, menu openings and toggles all lead to UpdateCommandStates, which recomputes
 * every checked and enabled state from the document and the tree. The recent-file entries only
 * emit openRecentFile with their slot index and leave opening the file to whoever listens.
 */
#include "ui/app/MainFrame.h"

#include "model/MainDialog.h"
#include "model/StartupDirectory.h"
#include "model/XmlProject.h"
#include "platform/Path.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/GenerationReportDlg.h"
#include "ui/app/MainDialogSettings.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectItemView.h"
#include "ui/app/ProjectSettingsSheet.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/app/RecentFileList.h"
#include "ui/app/UserPrompt.h"
#include "ui/controls/Bitmaps.h"
#include "ui/controls/FlatSplitterWnd.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <filesystem>
#include <system_error>

namespace {

// Number of recent-file slots, with ids counted from ID_FILE_MRU_FILE1.
constexpr int RecentFileCount = 4;
// Given to the splitter for the tree column.
constexpr int TreePaneWidth = 200;
constexpr unsigned ToolBarBitmap = 128;
// Size of one picture in the toolbar strip; picture n starts at x = n * 16.
constexpr QSize ToolBarButton(16, 15);
// Size of the dialog bar's band in dialog units, converted with the frame's font.
constexpr QSize DialogBarUnits(141, 16);

// Buttons of the toolbar in order; 0 is a separator. The bitmap holds one
// picture per button, in the same order.
constexpr int ToolBarButtons[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY,
                                  ID_EDIT_PASTE, 0, ID_FILE_PRINT, 0, ID_VIEW_LARGEICON, ID_VIEW_SMALLICON,
                                  ID_VIEW_LIST, ID_VIEW_DETAILS, 0, ID_APP_ABOUT};

// The commands' prompts: the status-bar text, then "\n" and the tooltip.
struct CommandPrompt {
    int id;
    const char* prompt;
};
// PromptOf searches this table linearly. An id missing from it gets no status tip or tooltip, and
// the recent-file entry has no tooltip part.
constexpr CommandPrompt Prompts[] = {
    {ID_FILE_NEW, "Crea un nuovo documento\nNuovo"},
    {ID_FILE_OPEN, "Apre un documento esistente\nApri"},
    {ID_FILE_SAVE, "Salva il documento attivo\nSalva"},
    {ID_FILE_SAVE_AS, "Salva il documento attivo con un nuovo nome\nSalva con nome"},
    {ID_FILE_PRINT, "Stampa il documento attivo\nStampa"},
    {ID_FILE_MRU_FILE1, "Apre questo documento"},
    {ID_EDIT_COPY, "Copia la selezione e la pone negli Appunti\nCopia"},
    {ID_EDIT_CUT, "Taglia la selezione e la pone negli Appunti\nTaglia"},
    {ID_EDIT_PASTE, "Inserisce il contenuto degli Appunti\nIncolla"},
    {ID_APP_EXIT, "Esce dall'applicazione e chiede di salvare i documenti\nEsci"},
    {ID_VIEW_TOOLBAR, "Mostra o nasconde la barra degli strumenti\nMostra/nascondi barra degli strumenti"},
    {ID_VIEW_STATUS_BAR, "Mostra o nasconde la barra di stato\nMostra/nascondi barra di stato"},
    {ID_VIEW_SMALLICON, "Visualizza gli elementi con icone piccole.\n Icone Piccole"},
    {ID_VIEW_LARGEICON, "Visualizza gli elementi con icone grandi.\n Icone Grandi"},
    {ID_VIEW_LIST, "Visualizza l'elenco degli elementi.\nElenco"},
    {ID_VIEW_DETAILS, "Visualizza informazioni su ogni elemento nella finestra.\nDettagli"},
};

QString PromptOf(int id)
{
    for (const CommandPrompt& p : Prompts)
        if (p.id == id)
            return QString::fromUtf8(p.prompt);
    // A null string, which AddCommand treats as having no prompt.
    return QString();
}

}  // namespace

CMainFrame::CMainFrame(CProjectDoc* document, QWidget* parent) : QMainWindow(parent), document_(document)
{
    // The directory current when the tool started; templates and the
    // scratch folder are found under it.
    CaptureStartupDirectory();
    setObjectName(QStringLiteral("mainFrame"));
    resize(800, 600);
    CreateMenus();
    CreateBars();
    // The scratch folder for icons extracted while a project loads; it may
    // exist already.
    std::error_code ignored;
    // Failures, including a folder that already exists, are reported into ignored instead of being
    // thrown.
    std::filesystem::create_directory(pellacor::ToNativePath(GetTmpDirectory()), ignored);
    CreateClient();
    // Without a document the frame still builds; the title falls back to the untitled name and the
    // project commands stay disabled.
    if (document_) {
        document_->SetDialogOwner(this);
        connect(document_, &CProjectDoc::titleChanged, this, &CMainFrame::UpdateTitle);
    }
    UpdateTitle();
    // Sets every command's starting state, since nothing has yet triggered a refresh.
    UpdateCommandStates();
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::AddCommand(int id, const QString& text, const QString& prompt)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QStringLiteral("cmd%1").arg(id));
    // A null prompt means the table is looked up, while an empty non-null one means no prompt. For
    // ID_FILE_NEW, the status tip is the text before the newline and the tooltip is the text after
    // it.
    const QString full = prompt.isNull() ? PromptOf(id) : prompt;
    if (!full.isEmpty()) {
        action->setStatusTip(full.section(QLatin1Char('\n'), 0, 0));
        // The tooltip is set only when a newline is present, so the recent-file prompt sets no
        // tooltip.
        if (full.contains(QLatin1Char('\n')))
            action->setToolTip(full.section(QLatin1Char('\n'), 1));
    }
    // Shortcuts keep working while a bar is hidden.
    addAction(action);
    // The map is keyed by id, so each id is added once; GetCommand returns whatever was stored
    // last.
    commands_[id] = action;
    return action;
}

QAction* CMainFrame::GetCommand(int id) const
{
    const auto it = commands_.find(id);
    return it == commands_.end() ? nullptr : it->second;
}

QMenu* CMainFrame::GetMenu(int index) const
{
    // Out-of-range indices give null rather than failing.
    return index >= 0 && index < static_cast<int>(menus_.size()) ? menus_[index] : nullptr;
}

void CMainFrame::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    // Qt shows the text after the tab as a shortcut hint only; the real shortcuts are set further
    // down.
    file->addAction(AddCommand(ID_FILE_NEW, QStringLiteral("&New\tCtrl+N")));
    file->addAction(AddCommand(ID_FILE_OPEN, QStringLiteral("&Open...\tCtrl+O")));
    file->addAction(AddCommand(ID_FILE_SAVE, QStringLiteral("&Save\tCtrl+S")));
    file->addAction(AddCommand(ID_FILE_SAVE_AS, QStringLiteral("Save &As ...")));
    file->addSeparator();
    for (int i = 0; i < RecentFileCount; ++i) {
        // All four slots share the first slot's prompt and start with placeholder text that
        // UpdateRecentFileMenu replaces.
        QAction* recent = AddCommand(ID_FILE_MRU_FILE1 + i, QStringLiteral("Last file"), PromptOf(ID_FILE_MRU_FILE1));
        // Capturing i makes each entry emit its own slot index, from 0 to 3.
        connect(recent, &QAction::triggered, this, [this, i] { emit openRecentFile(i); });
        file->addAction(recent);
        recentActions_.push_back(recent);
    }
    recentSeparator_ = file->addSeparator();
    file->addAction(AddCommand(ID_APP_EXIT, QStringLiteral("E&xit")));

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(AddCommand(ID_VIEW_TOOLBAR, QStringLiteral("&Toolbar")));
    view->addAction(AddCommand(ID_VIEW_STATUS_BAR, QStringLiteral("&Status bar")));
    view->addAction(AddCommand(ID_ITEM_ID, QStringLiteral("Item &ID")));

    QMenu* structure = menuBar()->addMenu(QStringLiteral("&Structure"));
    structure->addAction(AddCommand(ID_APPEND_CLASS_ELEMENT, QStringLiteral("Append Class Element")));
    structure->addAction(AddCommand(ID_APPEND_MEMBER_ELEMENT, QStringLiteral("Append Member Element")));
    structure->addSeparator();
    structure->addAction(AddCommand(ID_REMOVE_ELEMENT, QStringLiteral("Remove Element")));

    QMenu* generation = menuBar()->addMenu(QStringLiteral("Code Generation"));
    generation->addAction(AddCommand(ID_GENERATE, QStringLiteral("GO!")));
    generation->addSeparator();
    generation->addAction(AddCommand(ID_MAIN_DIALOG_PROPERTIES, QStringLiteral("Main Dialog Properties ...")));
    generation->addAction(AddCommand(ID_OPTIONS, QStringLiteral("Options ...")));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
    help->addAction(AddCommand(ID_APP_ABOUT, QStringLiteral("&About Pellacor...")));

    // GetMenu indexes this list, so index 2 is "&Structure", which CreateClient hands to the tree.
    menus_ = {file, view, structure, generation, help};
    // States are recomputed each time a menu opens, so entries reflect the moment they are seen.
    for (QMenu* menu : menus_)
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);

    // Commands reached only from the toolbar or the keyboard.
    AddCommand(ID_EDIT_CUT, QStringLiteral("Cut"));
    AddCommand(ID_EDIT_COPY, QStringLiteral("Copy"));
    AddCommand(ID_EDIT_PASTE, QStringLiteral("Paste"));
    AddCommand(ID_FILE_PRINT, QStringLiteral("Print"));
    for (int id : {ID_VIEW_LARGEICON, ID_VIEW_SMALLICON, ID_VIEW_LIST, ID_VIEW_DETAILS})
        AddCommand(id, QString())->setCheckable(true);
    AddCommand(ID_NEXT_PANE, QStringLiteral("Next Pane"));
    AddCommand(ID_PREV_PANE, QStringLiteral("Previous Pane"));

    GetCommand(ID_FILE_NEW)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    GetCommand(ID_FILE_OPEN)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    GetCommand(ID_FILE_SAVE)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    GetCommand(ID_FILE_PRINT)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    GetCommand(ID_EDIT_CUT)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    GetCommand(ID_EDIT_COPY)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    GetCommand(ID_EDIT_PASTE)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    GetCommand(ID_NEXT_PANE)->setShortcut(QKeySequence(Qt::Key_F6));
    GetCommand(ID_PREV_PANE)->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));

    for (int id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_ITEM_ID})
        GetCommand(id)->setCheckable(true);

    connect(GetCommand(ID_APP_EXIT), &QAction::triggered, this, &QWidget::close);
    connect(GetCommand(ID_ITEM_ID), &QAction::triggered, this, &CMainFrame::OnItemId);
    connect(GetCommand(ID_OPTIONS), &QAction::triggered, this, &CMainFrame::OnOptions);
    connect(GetCommand(ID_MAIN_DIALOG_PROPERTIES), &QAction::triggered, this, &CMainFrame::OnMainDialogProperties);
    connect(GetCommand(ID_GENERATE), &QAction::triggered, this, &CMainFrame::OnGenerate);
    // The toggle reads the bar's own visibility, and UpdateCommandStates then sets the check mark
    // to match.
    connect(GetCommand(ID_VIEW_TOOLBAR), &QAction::triggered, this, [this] {
        toolBar_->setVisible(!toolBar_->isVisible());
        UpdateCommandStates();
    });
    connect(GetCommand(ID_VIEW_STATUS_BAR), &QAction::triggered, this, [this] {
        statusBar()->setVisible(!statusBar()->isVisible());
        UpdateCommandStates();
    });
    // The view-style buttons choose nothing: the large-icon one stays marked.
    for (int id : {ID_VIEW_LARGEICON, ID_VIEW_SMALLICON, ID_VIEW_LIST, ID_VIEW_DETAILS})
        connect(GetCommand(id), &QAction::triggered, this, &CMainFrame::UpdateCommandStates);
    connect(GetCommand(ID_NEXT_PANE), &QAction::triggered, this, [this] { MoveFocusToPane(1); });
    connect(GetCommand(ID_PREV_PANE), &QAction::triggered, this, [this] { MoveFocusToPane(-1); });
    // Save and Save As go straight to the document; without one they are connected to nothing.
    if (document_) {
        connect(GetCommand(ID_FILE_SAVE), &QAction::triggered, document_, &CProjectDoc::DoFileSave);
        connect(GetCommand(ID_FILE_SAVE_AS), &QAction::triggered, document_, &CProjectDoc::DoSaveAs);
    }
    // This runs before any list is set, so the menu starts with a single disabled placeholder
    // entry.
    UpdateRecentFileMenu();
}

void CMainFrame::CreateBars()
{
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setIconSize(ToolBarButton);
    // One horizontal strip holding every button picture side by side.
    const QImage strip = LoadBitmapResource(ToolBarBitmap);
    int picture = 0;
    // picture counts only real buttons, so separators take no slot in the strip. For example,
    // ID_EDIT_CUT comes after three buttons and a separator, so it takes picture 3 at x=48.
    for (int id : ToolBarButtons) {
        if (id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        // Every listed id must already be in the map, which is why CreateMenus runs first.
        QAction* action = GetCommand(id);
        action->setIcon(QIcon(QPixmap::fromImage(
            strip.copy(picture * ToolBarButton.width(), 0, ToolBarButton.width(), ToolBarButton.height()))));
        ++picture;
        toolBar_->addAction(action);
    }

    // The dialog bar: an empty band beside the toolbar.
    dialogBar_ = addToolBar(QStringLiteral("Dialog Bar"));
    dialogBar_->setObjectName(QStringLiteral("dialogBar"));
    auto* band = new QWidget(dialogBar_);
    band->setObjectName(QStringLiteral("dialog128"));
    band->setFixedSize(DialogUnitsToPixels(DialogBarUnits, font()));
    dialogBar_->addWidget(band);

    // A stretch of 1 lets the message take the width the permanent indicators leave.
    idleMessage_ = new QLabel(QStringLiteral("Pronto"));
    idleMessage_->setObjectName(QStringLiteral("idleMessage"));
    statusBar()->addWidget(idleMessage_, 1);
    // The lock-key indicators; Qt cannot read the lock states, so they stand
    // greyed as an indicator whose key is off.
    for (const char* text : {"MA", "NUM", "BS"}) {
        auto* indicator = new QLabel(QString::fromLatin1(text));
        indicator->setObjectName(QStringLiteral("indicator") + QString::fromLatin1(text));
        indicator->setEnabled(false);
        indicator->setFrameShape(QFrame::Panel);
        indicator->setFrameShadow(QFrame::Sunken);
        statusBar()->addPermanentWidget(indicator);
    }
}

void CMainFrame::CreateClient()
{
    splitter_ = new CFlatSplitterWnd(this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    // Neither pane can be dragged down to zero width.
    splitter_->setChildrenCollapsible(false);
    treeView_ = new CProjectTreeView(document_, splitter_);
    // Both views are built on the same document.
    itemView_ = new CProjectItemView(document_, splitter_);
    // The "&Structure" commands work on the tree's selection: the tree shows
    // their menu at a right-clicked item, and their states follow the
    // selection.
    treeView_->SetStructureMenu(GetMenu(2));
    // Appending and removing depend on the selected tree item, so every selection change refreshes
    // the states.
    connect(treeView_, &QTreeWidget::itemSelectionChanged, this, &CMainFrame::UpdateCommandStates);
    connect(GetCommand(ID_APPEND_CLASS_ELEMENT), &QAction::triggered, treeView_,
            &CProjectTreeView::OnAppendClassElement);
    connect(GetCommand(ID_APPEND_MEMBER_ELEMENT), &QAction::triggered, treeView_,
            &CProjectTreeView::OnAppendMemberElement);
    connect(GetCommand(ID_REMOVE_ELEMENT), &QAction::triggered, treeView_, &CProjectTreeView::OnRemoveElement);
    splitter_->addWidget(treeView_);
    splitter_->addWidget(itemView_);
    // Only the item view grows or shrinks as the window resizes; the tree keeps its width.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->SetColumnInfo(0, TreePaneWidth, 0);
    setCentralWidget(splitter_);
}

void CMainFrame::OnItemId()
{
    // The flag lives in the frame; the tree only receives the new value.
    itemIdFlag_ = !itemIdFlag_;
    if (treeView_)
        treeView_->SetShowIds(itemIdFlag_);
    UpdateCommandStates();
}

void CMainFrame::OnOptions()
{
    // Does nothing without a loaded project, which matches the entry being disabled then.
    if (!document_ || !document_->GetProject())
        return;
    CreateProjectSettingsSheet(*document_, this)->exec();
}

void CMainFrame::OnMainDialogProperties()
{
    if (!document_ || !document_->GetProject())
        return;
    CXmlProject* project = document_->GetProject();
    // Created without a parent, so it runs as its own window.
    CMainDialogSettings dialog;
    // Both setters are called before exec because the dialog loads its pages on its first show.
    dialog.SetMainDialog(project->GetMainDialog());
    dialog.SetProject(project);
    // The document sees for itself what OK, or the icon library (which
    // changes at once, even when cancelled), really changed.
    dialog.exec();
}

void CMainFrame::OnGenerate()
{
    if (!document_ || !document_->GetProject())
        return;
    // A run generates what the pages show, an edit not yet left included.
    document_->StoreOpenPages();
    // A window of its own, as the generation dialog has no owner.
    CGenerationReportDlg dialog;
    // The startup directory is passed on because templates and the scratch folder are found under
    // it.
    dialog.SetProject(document_->GetProject(), GetStartupDirectory());
    dialog.exec();
}

void CMainFrame::SetRecentFileList(const CRecentFileList* list)
{
    recentFiles_ = list;
    UpdateRecentFileMenu();
}

void CMainFrame::UpdateRecentFileMenu()
{
    // Without a list the count is 0, which leaves only the placeholder.
    const int count = recentFiles_ ? static_cast<int>(recentFiles_->GetFiles().size()) : 0;
    for (int i = 0; i < static_cast<int>(recentActions_.size()); ++i) {
        QAction* action = recentActions_[i];
        // Slots that have a file show its menu text. Slot 0 with no file stays as a disabled
        // placeholder, and the other empty slots are hidden; with two files, slots 0 and 1 show
        // them and slots 2 and 3 are hidden.
        if (i < count) {
            action->setText(CRecentFileList::GetMenuText(i, recentFiles_->GetFiles()[i]));
            action->setVisible(true);
            action->setEnabled(true);
        } else if (i == 0) {
            action->setText(QStringLiteral("Last file"));
            action->setVisible(true);
            action->setEnabled(false);
        } else {
            action->setVisible(false);
        }
    }
}

void CMainFrame::UpdateCommandStates()
{
    GetCommand(ID_ITEM_ID)->setChecked(itemIdFlag_);
    // isHidden reflects the bar's own state even while the window itself is not shown yet, unlike
    // isVisible.
    GetCommand(ID_VIEW_TOOLBAR)->setChecked(toolBar_ && !toolBar_->isHidden());
    GetCommand(ID_VIEW_STATUS_BAR)->setChecked(!statusBar()->isHidden());
    // Only the large-icon entry is ever checked, whichever of the four was triggered.
    for (int id : {ID_VIEW_LARGEICON, ID_VIEW_SMALLICON, ID_VIEW_LIST, ID_VIEW_DETAILS})
        GetCommand(id)->setChecked(id == ID_VIEW_LARGEICON);
    // The clipboard commands: the tool has no clipboard.
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        GetCommand(id)->setEnabled(false);
    // The three project commands share one condition: a document with a loaded project.
    GetCommand(ID_OPTIONS)->setEnabled(document_ && document_->GetProject());
    GetCommand(ID_MAIN_DIALOG_PROPERTIES)->setEnabled(document_ && document_->GetProject());
    GetCommand(ID_GENERATE)->setEnabled(document_ && document_->GetProject());
    // Both append commands follow the same tree query; removal has its own.
    const bool canAppend = treeView_ && treeView_->CanAppendElement();
    GetCommand(ID_APPEND_CLASS_ELEMENT)->setEnabled(canAppend);
    GetCommand(ID_APPEND_MEMBER_ELEMENT)->setEnabled(canAppend);
    GetCommand(ID_REMOVE_ELEMENT)->setEnabled(treeView_ && treeView_->CanRemoveElement());
    // Every state refresh also rewrites the recent-file entries.
    UpdateRecentFileMenu();
}

void CMainFrame::UpdateTitle()
{
    const QString title = document_ ? document_->GetTitle() : GetUntitledName();
    // The result is the document title, a dash, then the application title.
    setWindowTitle(title + QStringLiteral(" - ") + GetAppTitle());
}

void CMainFrame::MoveFocusToPane(int step)
{
    QWidget* panes[] = {treeView_, itemView_};
    // The item view counts as current when it or any of its children has focus; anything else,
    // including no focus at all, counts as the tree.
    const int current = itemView_->isAncestorOf(focusWidget()) || focusWidget() == itemView_ ? 1 : 0;
    // Adding 2 keeps the index non-negative: stepping -1 from the tree gives (0 - 1 + 2) % 2 = 1,
    // the item view.
    panes[(current + step + 2) % 2]->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
    // When SaveModified reports false, the close is refused and the window stays open.
    if (document_ && !document_->SaveModified()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}
