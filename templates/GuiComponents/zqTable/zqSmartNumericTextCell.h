// zqSmartNumericTextCell.h : cell holding a whole number shown in decimal or hexadecimal
//
// The display mode follows what the user types: a text beginning with "0x"
// switches to hexadecimal, any other number to decimal.

#if !defined(_ZQSMARTNUMERICTEXTCELL_H_)
#define _ZQSMARTNUMERICTEXTCELL_H_

#include "zqBaseCell.h"

class zqSmartNumericTextCell : public zqBaseCell
{
public:
    zqSmartNumericTextCell();
    virtual ~zqSmartNumericTextCell();

    void SetValue(long value, bool redraw = true);
    long GetValue() const;
    void SetHexDisplayMode(bool hexDisplay);
    bool GetHexDisplayMode() const;

    virtual void BeginEdit(const CRect& rect);
    virtual void OnEditEnd(const zqString& text, bool accept);

protected:
    virtual zqString GetDisplayText() const;
    virtual UINT GetTextFormat() const;

    long value_;
    bool hexDisplay_;
};

#endif // !defined(_ZQSMARTNUMERICTEXTCELL_H_)
