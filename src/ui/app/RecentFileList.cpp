/*
 * Keeps the recent-file list in memory and mirrors it into one settings group, with one key per
 * entry. ReadList rebuilds the list from the profile and skips empty and repeated paths. Add and
 * Remove write the list back at once. A null profile reads as an empty list and writes nothing.
 */
#include "ui/app/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString Section = QStringLiteral("Recent File List");

QString EntryKey(int index)
{
    // Keys count from one, so index 0 is File1.
    return QStringLiteral("File%1").arg(index + 1);
}

}  // namespace

CRecentFileList::CRecentFileList(QSettings* profile, int size) : profile_(profile), size_(size) {}

void CRecentFileList::ReadList()
{
    files_.clear();
    if (!profile_)
        return;
    profile_->beginGroup(Section);
    for (int i = 0; i < size_; ++i) {
        const QString path = profile_->value(EntryKey(i)).toString();
        if (!path.isEmpty() && !files_.contains(path))
            files_.append(path);
    }
    profile_->endGroup();
}

void CRecentFileList::WriteList() const
{
    if (!profile_)
        return;
    profile_->beginGroup(Section);
    // Keys past the list's end are removed, so a shorter list leaves no stale entries behind; sync
    // writes them at once.
    for (int i = 0; i < size_; ++i) {
        if (i < files_.size())
            profile_->setValue(EntryKey(i), files_[i]);
        else
            profile_->remove(EntryKey(i));
    }
    profile_->endGroup();
    profile_->sync();
}

void CRecentFileList::Add(const QString& path)
{
    if (path.isEmpty() || size_ <= 0)
        return;
    // The path is made absolute and cleaned first, so two spellings of one file become a single
    // entry.
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    files_.removeAll(full);
    files_.prepend(full);
    while (files_.size() > size_)
        files_.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= files_.size())
        return;
    files_.removeAt(index);
    WriteList();
}

QString CRecentFileList::GetMenuText(int index, const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}
