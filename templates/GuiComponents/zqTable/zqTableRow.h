// zqTableRow.h : one row of a zqTable, a fixed number of cell slots
//

#if !defined(_ZQTABLEROW_H_)
#define _ZQTABLEROW_H_

#include "zqBaseCell.h"

class zqTableRow
{
public:
    zqTableRow(CWnd* owner, int cellCount);
    virtual ~zqTableRow();

    // a new cell of the type in the slot, replacing (and deleting) the one there;
    // NULL for a column outside the row
    zqBaseCell* CreateCell(int column, enZqTableCellType type);
    // NULL for an empty slot or a column outside the row
    zqBaseCell* GetCell(int column);
    int GetCellCount() const;

private:
    CWnd* owner_;
    CPtrArray cells_;
};

#endif // !defined(_ZQTABLEROW_H_)
