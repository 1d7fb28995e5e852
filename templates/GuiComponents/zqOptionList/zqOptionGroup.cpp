// zqOptionGroup.cpp : a titled group of options of the option list, collapsible
//

#include "stdafx.h"
#include "zqOptionGroup.h"

zqOptionGroup::zqOptionGroup(CWnd* owner, const zqString& caption)
    : owner_(owner),
      caption_(caption),
      sorted_(false),
      expanded_(true)
{
}

zqOptionGroup::~zqOptionGroup()
{
    for (int i = 0; i < rows_.GetSize(); i++)
        delete (zqOptionRow*)rows_[i];
    rows_.RemoveAll();
}

zqString zqOptionGroup::GetCaption() const
{
    return caption_;
}

void zqOptionGroup::SetDescription(const zqString& description)
{
    description_ = description;
}

zqString zqOptionGroup::GetDescription() const
{
    return description_;
}

void zqOptionGroup::SetSorted(bool sorted)
{
    sorted_ = sorted;
    if (sorted_)
        Sort();
}

zqOptionRow* zqOptionGroup::AddRow(const zqString& caption, const zqString& name, enZqCellType type)
{
    zqOptionRow* row = new zqOptionRow(owner_, caption, name, type);

    rows_.Add(row);
    if (sorted_)
        Sort();
    return row;
}

int zqOptionGroup::GetRowCount() const
{
    return rows_.GetSize();
}

zqOptionRow* zqOptionGroup::GetRow(int index)
{
    if (index < 0 || index >= rows_.GetSize())
        return NULL;
    return (zqOptionRow*)rows_[index];
}

void zqOptionGroup::SetExpanded(bool expanded)
{
    expanded_ = expanded;
}

bool zqOptionGroup::IsExpanded() const
{
    return expanded_;
}

void zqOptionGroup::Sort()
{
    // insertion sort: groups hold a handful of rows
    for (int i = 1; i < rows_.GetSize(); i++) {
        void* row = rows_[i];
        zqString caption = ((zqOptionRow*)row)->GetCaption();
        int j = i - 1;

        while (j >= 0 && caption.CompareNoCase(((zqOptionRow*)rows_[j])->GetCaption()) < 0) {
            rows_[j + 1] = rows_[j];
            j--;
        }
        rows_[j + 1] = row;
    }
}
