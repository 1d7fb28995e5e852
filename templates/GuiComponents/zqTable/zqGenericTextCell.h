// zqGenericTextCell.h : cell holding a free text
//

#if !defined(_ZQGENERICTEXTCELL_H_)
#define _ZQGENERICTEXTCELL_H_

#include "zqBaseCell.h"

class zqGenericTextCell : public zqBaseCell
{
public:
    zqGenericTextCell();
    virtual ~zqGenericTextCell();

    zqString GetText() const;

    virtual void BeginEdit(const CRect& rect);
    virtual void OnEditEnd(const zqString& text, bool accept);
};

#endif // !defined(_ZQGENERICTEXTCELL_H_)
