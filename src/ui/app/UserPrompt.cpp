/*
 * Provides the application's message boxes and its file and folder dialogs behind the IUserPrompt,
 * IFilePicker and IFolderPicker seams. Each seam has a static slot holding a Qt-backed default and
 * an optional installed replacement. The Get functions return the replacement when one is set. The
 * Set functions swap a replacement in and hand back the previous one, so a caller can substitute
 * and later restore it. The defaults map buttons and icons onto QMessageBox and forward the
 * pickers to QFileDialog.
 */
#include "ui/app/UserPrompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// A short text makes a narrow box, and the window's title bar then cuts its
// caption short: the box keeps room for the caption beside the title bar's
// icon and buttons.
void KeepRoomForCaption(QMessageBox& box)
{
    // Only a grid layout can take the spacer; any other layout leaves the box unchanged.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // The spacer row spans every column and is as wide as the caption in the subwindow title-bar
    // font plus CaptionBarRoom.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    const int width = titleFont.horizontalAdvance(box.windowTitle()) + CaptionBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

class QtUserPrompt final : public IUserPrompt {
public:
    PromptAnswer MessageBox(QWidget* owner, const QString& text, const QString& caption,
                            PromptButtons buttons, PromptIcon icon) override
    {
        QMessageBox box(owner);
        // An empty caption falls back to the application title.
        box.setWindowTitle(caption.isEmpty() ? GetAppTitle() : caption);
        box.setText(text);
        switch (icon) {
        case PromptIcon::None: break;
        case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
        case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case PromptIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        // Ok is the starting set, so every button set has a way to close the box.
        QMessageBox::StandardButtons set = QMessageBox::Ok;
        switch (buttons) {
        case PromptButtons::Ok: set = QMessageBox::Ok; break;
        case PromptButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
        case PromptButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
        case PromptButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        }
        box.setStandardButtons(set);
        KeepRoomForCaption(box);
        // Ok, Yes and No map directly. Any other result, such as Cancel or closing the box, falls
        // through to the choice below.
        switch (box.exec()) {
        case QMessageBox::Ok: return PromptAnswer::Ok;
        case QMessageBox::Yes: return PromptAnswer::Yes;
        case QMessageBox::No: return PromptAnswer::No;
        default: break;
        }
        // Example: closing an Ok box gives Ok, closing a YesNo box gives No, and Cancel or closing
        // an OkCancel or YesNoCancel box gives Cancel.
        if (buttons == PromptButtons::Ok)
            return PromptAnswer::Ok;
        return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel;
    }
};

// "Pellacor Projects (*.xml)" as the file dialogs want it, with all files after it.
QString DialogFilter(const FileFilter& filter)
{
    // The filter text is used as it stands, with the all-files entry appended after it.
    return filter.filter + QStringLiteral(";;All Files (*)");
}

QString WithDefaultExtension(const QString& path, const FileFilter& filter)
{
    // The extension is appended only to a chosen path that has none. Example: with ".xml",
    // "C:/p/model" becomes "C:/p/model.xml", while "model.v2" and a cancelled, empty path stay as
    // they are.
    if (path.isEmpty() || filter.defaultExtension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + filter.defaultExtension;
}

class QtFilePicker final : public IFilePicker {
public:
    QString GetOpenFileName(QWidget* owner, const QString& title, const FileFilter& filter) override
    {
        return QFileDialog::getOpenFileName(owner, title, QString(), DialogFilter(filter));
    }
    QString GetOpenFileNameIn(QWidget* owner, const QString& title, const QString& startFolder,
                              const FileFilter& filter) override
    {
        return QFileDialog::getOpenFileName(owner, title, startFolder, DialogFilter(filter));
    }
    QString GetSaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                            const FileFilter& filter) override
    {
        return WithDefaultExtension(QFileDialog::getSaveFileName(owner, title, suggested, DialogFilter(filter)),
                                    filter);
    }
};

class QtFolderPicker final : public IFolderPicker {
public:
    QString BrowseForFolder(QWidget* owner, const QString& title, const QString& start) override
    {
        return QFileDialog::getExistingDirectory(owner, title, start);
    }
};

// The fallback is built with the slot; the installed seam is not owned and must outlive its use.
template <typename Seam, typename Default>
struct Slot {
    Default fallback;
    Seam* installed = nullptr;
    Seam& Get() { return installed ? *installed : fallback; }
    // Returns the previous replacement, or null, so the caller can put it back; passing null
    // restores the fallback.
    Seam* Set(Seam* seam)
    {
        Seam* previous = installed;
        installed = seam;
        return previous;
    }
};

Slot<IUserPrompt, QtUserPrompt>& PromptSlot()
{
    // Each slot is a function-local static, created on first use.
    static Slot<IUserPrompt, QtUserPrompt> slot;
    return slot;
}

Slot<IFilePicker, QtFilePicker>& FileSlot()
{
    static Slot<IFilePicker, QtFilePicker> slot;
    return slot;
}

Slot<IFolderPicker, QtFolderPicker>& FolderSlot()
{
    static Slot<IFolderPicker, QtFolderPicker> slot;
    return slot;
}

}  // namespace

IUserPrompt& GetUserPrompt() { return PromptSlot().Get(); }
IFilePicker& GetFilePicker() { return FileSlot().Get(); }
IFolderPicker& GetFolderPicker() { return FolderSlot().Get(); }
IUserPrompt* SetUserPrompt(IUserPrompt* prompt) { return PromptSlot().Set(prompt); }
IFilePicker* SetFilePicker(IFilePicker* picker) { return FileSlot().Set(picker); }
IFolderPicker* SetFolderPicker(IFolderPicker* picker) { return FolderSlot().Set(picker); }

// The caption every message box gets when it is given none.
QString GetAppTitle() { return QStringLiteral("Pellacor"); }
