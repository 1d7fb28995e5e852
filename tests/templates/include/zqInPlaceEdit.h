// Stand-in for the in-place edit box: the tests end an edit by calling the
// cell's OnEditEnd themselves.
#if !defined(_ZQINPLACEEDIT_H_)
#define _ZQINPLACEEDIT_H_

#include "zqBaseCell.h"

class zqInPlaceEdit
{
public:
    static zqCellEditor* Start(zqBaseCell*, CWnd*, const CRect&, const zqString&) { return NULL; }
};

#endif
