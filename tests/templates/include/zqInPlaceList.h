// Stand-in for the drop-down list: the tests end a choice by calling the
// cell's OnListEnd themselves.
#if !defined(_ZQINPLACELIST_H_)
#define _ZQINPLACELIST_H_

#include "zqBaseCell.h"

class zqInPlaceList
{
public:
    static zqCellEditor* Start(zqBaseCell*, CWnd*, const CRect&, const CStringArray&, const CDWordArray&, long)
    {
        return NULL;
    }
};

#endif
