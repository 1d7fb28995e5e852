// zqString.h : string class of the configuration library
//
// A CString with the conversions the generated configuration classes use.
// It adds no data and no virtual functions, so a zqString has the layout of a
// CString and may be passed wherever one is expected, Format arguments included.

#if !defined(_ZQSTRING_H_)
#define _ZQSTRING_H_

class AFX_EXT_CLASS zqString : public CString
{
public:
    zqString();
    zqString(const zqString& text);
    zqString(const CString& text);
    zqString(LPCTSTR text);

    const zqString& operator=(const zqString& text);
    const zqString& operator=(const CString& text);
    const zqString& operator=(LPCTSTR text);

    // ordering as a map key: plain case-sensitive comparison
    bool operator<(const zqString& other) const { return Compare(other) < 0; }

    LPCTSTR c_str() const;

    // "0x" or "0X" followed by one to eight hexadecimal digits (blanks around allowed)
    bool IsHexadecimalNumber() const;
    // value of such a text; 0 when the text is not one
    long HexStringToNumber() const;

    // decimal conversions; text that does not start with a number gives 0
    long ToLong() const;
    double ToDouble() const;

    // The text of value with the given decimals when that text reads back to
    // exactly value, else with the fewest significant digits that do:
    // distinct numbers always get distinct texts.
    static zqString FromDouble(double value, int decimals);
    operator long() const;
    operator double() const;
};

// Without it, text + zqString would be ambiguous: the conversion to long also
// allows pointer arithmetic on the text.
inline zqString operator+(LPCTSTR text, const zqString& string)
{
    zqString result(text);

    result += string;
    return result;
}

#endif //!defined(_ZQSTRING_H_)
