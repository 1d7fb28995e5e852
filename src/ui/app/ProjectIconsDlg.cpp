/*
 * Shows the project's icon library as a list of large icons, and lets the user add icon files
 * through a file picker or by dropping them, remove the selected icon, and pick one by file name.
 * The constructor builds the controls from dialog-unit rectangles. The first show fills the list
 * from the library and selects the item whose name equals selectedIcon_. Each added file goes
 * through AddToLibrary, which changes the library and notes libraryChanged_, and then through
 * AddIconItem, which reuses any item of the same name. The list viewport's filter sets Remove and
 * Ok from the selection after a click, and a double click accepts.
 */
#include "ui/app/ProjectIconsDlg.h"

#include "model/ProjectIcons.h"
#include "model/XmlProject.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/UserPrompt.h"
#include "ui/controls/StringConvert.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

// The dialog's size in dialog units; the constructor turns it into pixels with the dialog font.
constexpr QSize TemplateUnits(378, 262);
// Edge in pixels of the icons the list shows.
constexpr int LargeIconSize = 32;

// A dropped path qualifies when it ends in ".ico", in any case.
bool IsIconPath(const QString& path)
{
    // A path shorter than four characters fails before right() is used, so "ico" is rejected while
    // "X.ICO" passes.
    return path.size() >= 4 && path.right(4).compare(QStringLiteral(".ico"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Copies the image pixel by pixel, row by row, into a 32-bit ARGB picture, so the image's alpha
// carries over into the list icon.
QPixmap IconImagePixmap(const CIconImage* image)
{
    if (!image || image->GetWidth() <= 0 || image->GetHeight() <= 0)
        return QPixmap();
    QImage picture(image->GetWidth(), image->GetHeight(), QImage::Format_ARGB32);
    for (int y = 0; y < image->GetHeight(); ++y)
        for (int x = 0; x < image->GetWidth(); ++x)
            picture.setPixel(x, y, image->GetPixel(x, y));
    return QPixmap::fromImage(picture);
}

CProjectIconsDlg::CProjectIconsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("projectIconsDlg"));
    setWindowTitle(QStringLiteral("Project Icons"));
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    // Dialog units scale with the font, so the font must be set before any rectangle is converted,
    // here and for every child below.
    resize(DialogUnitsToPixels(TemplateUnits, font()));
    setSizeGripEnabled(true);
    setAcceptDrops(true);

    iconList_ = new QListWidget(this);
    iconList_->setObjectName(QStringLiteral("ctl1092"));
    iconList_->setGeometry(DialogUnitsToPixels(QRect(7, 7, 364, 224), font()));
    iconList_->setViewMode(QListView::IconMode);
    iconList_->setIconSize(QSize(LargeIconSize, LargeIconSize));
    iconList_->setSelectionMode(QAbstractItemView::SingleSelection);
    iconList_->setResizeMode(QListView::Adjust);
    iconList_->setSpacing(6);
    // The items stay where the list puts them; files dropped on the list go
    // to the dialog.
    iconList_->setMovement(QListView::Static);
    iconList_->setDragEnabled(false);
    iconList_->setAcceptDrops(false);
    // The viewport, not the list, receives mouse and drop events, so it too refuses drops and
    // carries the filter through which eventFilter sees clicks.
    iconList_->viewport()->setAcceptDrops(false);
    iconList_->viewport()->installEventFilter(this);

    // Makes a button from a dialog-unit rectangle; autoDefault is off so that Enter goes to Ok,
    // the default, rather than to whichever button has focus.
    auto button = [this](int id, const QString& text, QRect units) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("ctl%1").arg(id));
        b->setGeometry(DialogUnitsToPixels(units, font()));
        b->setAutoDefault(false);
        return b;
    };
    removeButton_ = button(1095, QStringLiteral("Remove Icon"), QRect(146, 241, 53, 14));
    addButton_ = button(1094, QStringLiteral("Add Icon ..."), QRect(204, 241, 53, 14));
    okButton_ = button(1, QStringLiteral("Ok"), QRect(261, 241, 53, 14));
    cancelButton_ = button(2, QStringLiteral("Cancel"), QRect(318, 241, 53, 14));
    okButton_->setDefault(true);

    connect(removeButton_, &QPushButton::clicked, this, &CProjectIconsDlg::OnRemoveIcon);
    connect(addButton_, &QPushButton::clicked, this, &CProjectIconsDlg::OnAddIcon);
    connect(okButton_, &QPushButton::clicked, this, &CProjectIconsDlg::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &CProjectIconsDlg::reject);
}

CProjectIconsDlg::~CProjectIconsDlg() = default;

// The list is filled on the first show only, so SetProject and SetSelectedIcon must be called
// before then; later shows keep the list as it is.
void CProjectIconsDlg::showEvent(QShowEvent* e)
{
    if (!initialised_)
        OnInitDialog();
    QDialog::showEvent(e);
}

void CProjectIconsDlg::OnInitDialog()
{
    initialised_ = true;
    // Without a project the list stays empty.
    if (project_) {
        for (const auto& entry : *project_->GetProjectIcons()->GetIcons())
            AddIconItem(*entry.second);
    }
    // The picked icon is the one the user sees first.
    if (QListWidgetItem* current = iconList_->currentItem(); current && current->isSelected())
        iconList_->scrollToItem(current);
    // Both buttons start enabled whatever the selection; the first click on the list sets them
    // through UpdateButtons.
    removeButton_->setEnabled(true);
    okButton_->setEnabled(true);
}

QListWidgetItem* CProjectIconsDlg::AddIconItem(const CXmlIcon& icon)
{
    // Items are matched by their text, the icon's file name, so the list holds one item per name.
    const QString name = ToQString(icon.GetFileName());
    QListWidgetItem* item = nullptr;
    // A file name already in the library is the icon the list shows.
    for (int i = 0; i < iconList_->count() && !item; ++i)
        if (iconList_->item(i)->text() == name)
            item = iconList_->item(i);
    if (!item) {
        item = new QListWidgetItem(QIcon(IconImagePixmap(icon.GetLargeIcon())), name);
        iconList_->addItem(item);
    }
    // Only the icon whose name equals selectedIcon_ becomes current, and the old selection is
    // cleared; an empty selectedIcon_ selects nothing.
    if (icon.GetFileName() == selectedIcon_) {
        iconList_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    }
    // Every added or found item is scrolled into view, so the last one handled ends up visible.
    iconList_->scrollToItem(item);
    return item;
}

void CProjectIconsDlg::OnAddIcon()
{
    // The last folder is the file dialog's start; the process's current
    // directory is never changed, as relative paths elsewhere depend on it.
    const QString path = GetFilePicker().GetOpenFileNameIn(
        this, QStringLiteral("Open"), ToQString(lastFolder_),
        FileFilter{QStringLiteral("Icon Files (*.ico)"), QStringLiteral(".ico")});
    if (path.isEmpty())
        return;
    // The folder is remembered even when there is no project or the file is refused.
    lastFolder_ = ToZqString(QFileInfo(path).absolutePath());
    if (!project_)
        return;
    if (CXmlIcon* icon = AddToLibrary(path)) {
        // A chosen file becomes the selection, unlike a dropped one.
        selectedIcon_ = icon->GetFileName();
        AddIconItem(*icon);
    }
    iconList_->setFocus();
}

CXmlIcon* CProjectIconsDlg::AddToLibrary(const QString& path)
{
    CXmlProjectIcons* library = project_->GetProjectIcons();
    const size_t before = library->GetIcons()->size();
    CXmlIcon* icon = library->AddIcon(ToZqString(path));
    // Set only when the library's count grew, so adding a file the library already holds leaves
    // the flag as it was; once true it stays true.
    libraryChanged_ = libraryChanged_ || library->GetIcons()->size() != before;
    // A null result means the library did not take the file, and the user is warned with the
    // file's name only.
    if (!icon)
        GetUserPrompt().MessageBox(this, QStringLiteral("\"%1\" is not an icon file.").arg(QFileInfo(path).fileName()),
                                   GetAppTitle(), PromptButtons::Ok, PromptIcon::Warning);
    return icon;
}

void CProjectIconsDlg::OnRemoveIcon()
{
    const QList<QListWidgetItem*> selected = iconList_->selectedItems();
    if (!selected.isEmpty()) {
        QListWidgetItem* item = selected.first();
        if (project_) {
            // The entry is removed by the item's text, its file name, and the flag is set whether
            // or not the library held it.
            project_->GetProjectIcons()->RemoveIcon(ToZqString(item->text()));
            libraryChanged_ = true;
        }
        delete item;
        selectedIcon_ = zqString();
    }
    // Both buttons are disabled even when nothing was selected; the next click on the list sets
    // them again.
    removeButton_->setEnabled(false);
    okButton_->setEnabled(false);
}

void CProjectIconsDlg::AddDroppedFiles(const QStringList& paths)
{
    // Without a project the dropped paths are ignored.
    if (!project_)
        return;
    // selectedIcon_ is saved and emptied around each AddIconItem call so the call selects nothing,
    // and then it is restored.
    const zqString keep = selectedIcon_;
    for (const QString& path : paths) {
        // Paths that do not end in ".ico" are skipped without a warning.
        if (!IsIconPath(path))
            continue;
        if (CXmlIcon* icon = AddToLibrary(path)) {
            // A drop does not move the selection.
            selectedIcon_ = zqString();
            AddIconItem(*icon);
            selectedIcon_ = keep;
        }
    }
}

void CProjectIconsDlg::UpdateButtons()
{
    // Remove and Ok follow the selection: both are on while an item is selected and both are off
    // otherwise.
    const bool selected = !iconList_->selectedItems().isEmpty();
    removeButton_->setEnabled(selected);
    okButton_->setEnabled(selected);
}

void CProjectIconsDlg::accept()
{
    const QList<QListWidgetItem*> selected = iconList_->selectedItems();
    // The pick is read from the list on OK, so GetSelectedIcon reports what is selected at that
    // moment, or empty; Cancel leaves selectedIcon_ as the dialog last set it.
    selectedIcon_ = selected.isEmpty() ? zqString() : ToZqString(selected.first()->text());
    QDialog::accept();
}

void CProjectIconsDlg::dragEnterEvent(QDragEnterEvent* e)
{
    // Any drag that carries URLs is accepted; the local-file and ".ico" tests come on the drop.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void CProjectIconsDlg::dropEvent(QDropEvent* e)
{
    QStringList paths;
    // Only local file URLs become paths; other URLs are left out.
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    AddDroppedFiles(paths);
    // The drop is accepted even when none of its files was added.
    e->acceptProposedAction();
}

bool CProjectIconsDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == iconList_->viewport()) {
        if (e->type() == QEvent::MouseButtonRelease) {
            // The list has handled the press: its selection is the clicked one.
            UpdateButtons();
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            // The press that starts a double click has already selected the item, so the buttons
            // follow that selection and the dialog is accepted with it.
            const bool handled = QDialog::eventFilter(watched, e);
            UpdateButtons();
            accept();
            return handled;
        }
    }
    return QDialog::eventFilter(watched, e);
}
