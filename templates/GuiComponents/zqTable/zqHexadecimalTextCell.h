// zqHexadecimalTextCell.h : cell holding a whole number shown in hexadecimal
//
// The bit count (8, 16, 32) sets the number of digits shown and masks what the
// user enters. A value given by SetValue is kept whole, shown with as many
// digits as it needs, so that a cell left unedited gives it back unchanged.

#if !defined(_ZQHEXADECIMALTEXTCELL_H_)
#define _ZQHEXADECIMALTEXTCELL_H_

#include "zqBaseCell.h"

class zqHexadecimalTextCell : public zqBaseCell
{
public:
    zqHexadecimalTextCell();
    virtual ~zqHexadecimalTextCell();

    void SetBitCount(int bitCount);
    int GetBitCount() const;

    void SetValue(long value, bool redraw = true);
    long GetValue() const;

    virtual void BeginEdit(const CRect& rect);
    virtual void OnEditEnd(const zqString& text, bool accept);

protected:
    virtual zqString GetDisplayText() const;
    virtual UINT GetTextFormat() const;
    long Mask(long value) const;

    long value_;
    int bitCount_;
};

#endif // !defined(_ZQHEXADECIMALTEXTCELL_H_)
