// zqOptionRow.h : one option of the option list: a caption and a value cell
//

#if !defined(_ZQOPTIONROW_H_)
#define _ZQOPTIONROW_H_

#include "zqCellEnum.h"

class zqOptionRow
{
public:
    // owner paints the value cell; name is a second caption used for sorting ties
    zqOptionRow(CWnd* owner, const zqString& caption, const zqString& name, enZqCellType type);
    virtual ~zqOptionRow();

    zqString GetCaption() const;
    zqString GetName() const;
    void SetDescription(const zqString& description);
    zqString GetDescription() const;
    zqBaseCell* GetValueCell();

private:
    zqString caption_;
    zqString name_;
    zqString description_;
    zqBaseCell* valueCell_;
};

#endif // !defined(_ZQOPTIONROW_H_)
