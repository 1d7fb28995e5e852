// zqNumericTextCell.h : cell holding a decimal number
//
// With precision 0 the cell holds a whole number and reports changes through
// the long overload of its listener, otherwise, and for whole numbers beyond
// the range of a 32-bit long, through the double overload.
// The precision rounds what is shown and what the user enters; a value given
// by SetValue is kept as it is, so that a cell left unedited gives it back.

#if !defined(_ZQNUMERICTEXTCELL_H_)
#define _ZQNUMERICTEXTCELL_H_

#include "zqBaseCell.h"

class zqNumericTextCell : public zqBaseCell
{
public:
    zqNumericTextCell();
    virtual ~zqNumericTextCell();

    // number of decimals shown and kept
    void SetPrecision(int precision);
    int GetPrecision() const;

    void SetValue(long value, bool redraw = true);
    void SetValue(double value, bool redraw = true);
    double GetValue() const;

    virtual void BeginEdit(const CRect& rect);
    virtual void OnEditEnd(const zqString& text, bool accept);

protected:
    virtual zqString GetDisplayText() const;
    virtual UINT GetTextFormat() const;
    double Round(double value) const;
    static bool FitsLong(double value);

    double value_;
    int precision_;
};

#endif // !defined(_ZQNUMERICTEXTCELL_H_)
