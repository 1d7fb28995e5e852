// "Project Icons": the project's icon library as large icons. Adds icon files
// (chosen or dropped), removes icons, and lets its caller pick one by file
// name. Adding and removing change the library at once; Cancel undoes neither.
#pragma once

#include "model/zqString.h"

#include <QDialog>
#include <QPixmap>

class CIconImage;
class CXmlIcon;
class CXmlProject;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// A decoded icon image as a picture; a null picture for no image.
QPixmap IconImagePixmap(const CIconImage* image);

class CProjectIconsDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 158 };
    explicit CProjectIconsDlg(QWidget* parent = nullptr);
    ~CProjectIconsDlg() override;

    // Both are read when the dialog opens (shown or run).
    void SetProject(CXmlProject* project) { project_ = project; }
    void SetSelectedIcon(const zqString& fileName) { selectedIcon_ = fileName; }
    // After OK: the picked icon's file name, empty when none was picked.
    zqString GetSelectedIcon() const { return selectedIcon_; }

    QListWidget* GetIconList() const { return iconList_; }
    QPushButton* GetRemoveButton() const { return removeButton_; }
    QPushButton* GetOkButton() const { return okButton_; }
    QPushButton* GetAddButton() const { return addButton_; }
    // The folder the next "Add Icon ..." starts in; empty for the current one.
    zqString GetLastFolder() const { return lastFolder_; }
    // Whether an icon was added to or removed from the library.
    bool IsLibraryChanged() const { return libraryChanged_; }

    void OnAddIcon();
    void OnRemoveIcon();
    // Adds every dropped path that names an .ico file.
    void AddDroppedFiles(const QStringList& paths);
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void OnInitDialog();
    // The item of the icon, a new one unless the list shows it already.
    QListWidgetItem* AddIconItem(const CXmlIcon& icon);
    // The library's AddIcon, noting whether it stored a new icon.
    CXmlIcon* AddToLibrary(const QString& path);
    void UpdateButtons();

    QPushButton* removeButton_;
    QPushButton* okButton_;
    QPushButton* addButton_;
    QPushButton* cancelButton_;
    QListWidget* iconList_;
    CXmlProject* project_ = nullptr;
    zqString lastFolder_;
    zqString selectedIcon_;
    bool initialised_ = false;
    bool libraryChanged_ = false;
};
