// The most recently opened or saved projects, newest first, kept in the
// application's profile under "Recent File List" as File1, File2, ...
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

class CRecentFileList {
public:
    // The profile is not owned; `size` entries at most.
    CRecentFileList(QSettings* profile, int size);

    void ReadList();
    void WriteList() const;

    // Puts the file first (once), drops what no longer fits and writes the list.
    void Add(const QString& path);
    void Remove(int index);

    int GetSize() const { return size_; }
    const QStringList& GetFiles() const { return files_; }

    // "&1 path": the menu text of entry `index` (0-based).
    static QString GetMenuText(int index, const QString& path);

private:
    QSettings* profile_;
    int size_;
    QStringList files_;
};
