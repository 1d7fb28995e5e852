// zqTableRow.cpp : one row of a zqTable, a fixed number of cell slots
//

#include "stdafx.h"
#include "zqTableRow.h"

zqTableRow::zqTableRow(CWnd* owner, int cellCount)
    : owner_(owner)
{
    cells_.SetSize(cellCount > 0 ? cellCount : 0);
}

zqTableRow::~zqTableRow()
{
    for (int i = 0; i < cells_.GetSize(); i++)
        delete (zqBaseCell*)cells_[i];
    cells_.RemoveAll();
}

zqBaseCell* zqTableRow::CreateCell(int column, enZqTableCellType type)
{
    if (column < 0 || column >= cells_.GetSize())
        return NULL;

    zqBaseCell* cell = zqBaseCell::CreateCell(type);

    delete (zqBaseCell*)cells_[column];
    cell->SetOwner(owner_);
    cells_[column] = cell;
    return cell;
}

zqBaseCell* zqTableRow::GetCell(int column)
{
    if (column < 0 || column >= cells_.GetSize())
        return NULL;
    return (zqBaseCell*)cells_[column];
}

int zqTableRow::GetCellCount() const
{
    return cells_.GetSize();
}
