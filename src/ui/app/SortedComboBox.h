// Drop-down lists with the sorted style: an entry added goes where the list's
// case-insensitive order puts it.
#pragma once

#include <QComboBox>
#include <QString>

inline int AddSortedItem(QComboBox* list, const QString& text)
{
    int index = 0;
    while (index < list->count() && QString::compare(list->itemText(index), text, Qt::CaseInsensitive) <= 0)
        ++index;
    list->insertItem(index, text);
    return index;
}
