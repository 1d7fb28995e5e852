#include "ui/app/UserPrompt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

class QtUserPrompt final : public IUserPrompt {
public:
    PromptAnswer MessageBox(QWidget* owner, const QString& text, const QString& caption,
                            PromptButtons buttons, PromptIcon icon) override
    {
        QMessageBox box(owner);
        box.setWindowTitle(caption.isEmpty() ? GetAppTitle() : caption);
        box.setText(text);
        switch (icon) {
        case PromptIcon::None: break;
        case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
        case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case PromptIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        QMessageBox::StandardButtons set = QMessageBox::Ok;
        switch (buttons) {
        case PromptButtons::Ok: set = QMessageBox::Ok; break;
        case PromptButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
        case PromptButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
        case PromptButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        }
        box.setStandardButtons(set);
        switch (box.exec()) {
        case QMessageBox::Ok: return PromptAnswer::Ok;
        case QMessageBox::Yes: return PromptAnswer::Yes;
        case QMessageBox::No: return PromptAnswer::No;
        default: break;
        }
        if (buttons == PromptButtons::Ok)
            return PromptAnswer::Ok;
        return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel;
    }
};

// "Pellacor Projects (*.xml)" as the file dialogs want it, with all files after it.
QString DialogFilter(const FileFilter& filter)
{
    return filter.filter + QStringLiteral(";;All Files (*)");
}

QString WithDefaultExtension(const QString& path, const FileFilter& filter)
{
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

template <typename Seam, typename Default>
struct Slot {
    Default fallback;
    Seam* installed = nullptr;
    Seam& Get() { return installed ? *installed : fallback; }
    Seam* Set(Seam* seam)
    {
        Seam* previous = installed;
        installed = seam;
        return previous;
    }
};

Slot<IUserPrompt, QtUserPrompt>& PromptSlot()
{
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

QString GetAppTitle() { return QStringLiteral("Pellacor"); }
