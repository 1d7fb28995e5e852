// The places where the tool asks the user something: message boxes and the
// file and folder pickers. Windows reach them through these accessors, so a
// test can answer in place of the user.
#pragma once

#include <QString>

class QWidget;

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };
enum class PromptIcon { None, Information, Warning, Error, Question };

class IUserPrompt {
public:
    virtual ~IUserPrompt() = default;
    // A modal message box; owner may be null. Closing the box without a
    // button counts as Cancel (or No when there is no Cancel, Ok for Ok).
    virtual PromptAnswer MessageBox(QWidget* owner, const QString& text, const QString& caption,
                                    PromptButtons buttons = PromptButtons::Ok,
                                    PromptIcon icon = PromptIcon::None) = 0;
};

// What a file picker offers: "Pellacor Projects (*.xml)" and ".xml", say.
struct FileFilter {
    QString filter;
    QString defaultExtension;  // with its dot; added to a name typed without one
};

class IFilePicker {
public:
    virtual ~IFilePicker() = default;
    // The chosen existing file, or an empty text when cancelled.
    virtual QString GetOpenFileName(QWidget* owner, const QString& title, const FileFilter& filter) = 0;
    // The same, starting in `startFolder` (the current directory when empty).
    virtual QString GetOpenFileNameIn(QWidget* owner, const QString& title, const QString& startFolder,
                                      const FileFilter& filter)
    {
        (void)startFolder;
        return GetOpenFileName(owner, title, filter);
    }
    // The chosen target, starting from `suggested`; empty when cancelled.
    virtual QString GetSaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                                    const FileFilter& filter) = 0;
};

class IFolderPicker {
public:
    virtual ~IFolderPicker() = default;
    // The chosen folder, starting at `start`; empty when cancelled.
    virtual QString BrowseForFolder(QWidget* owner, const QString& title, const QString& start) = 0;
};

// The installed seams; the Qt dialogs unless a test installed its own.
IUserPrompt& GetUserPrompt();
IFilePicker& GetFilePicker();
IFolderPicker& GetFolderPicker();

// Install a replacement (not owned) and return the one it replaces; null
// brings back the Qt dialogs.
IUserPrompt* SetUserPrompt(IUserPrompt* prompt);
IFilePicker* SetFilePicker(IFilePicker* picker);
IFolderPicker* SetFolderPicker(IFolderPicker* picker);

// The room a window's title bar takes beside its caption (its icon and
// buttons): a message box is at least its caption's width plus this wide.
constexpr int CaptionBarRoom = 160;

// The application's title, the caption of message boxes that name none.
QString GetAppTitle();
