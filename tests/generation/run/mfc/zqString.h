// The string class of the generated projects as the generated classes use
// it; FromDouble is the template's own (RunSupport.cpp).
#if !defined(_RUN_STANDINS_ZQSTRING_H_)
#define _RUN_STANDINS_ZQSTRING_H_

class zqString : public CString
{
public:
    zqString() {}
    zqString(const CString& text) : CString(text) {}
    zqString(LPCTSTR text) : CString(text) {}

    bool operator<(const zqString& other) const { return Compare(other) < 0; }
    // As the template's: "0x" and one to eight hexadecimal digits, blanks
    // around allowed; the value is the 32 bits "0x%X" writes.
    bool IsHexadecimalNumber() const
    {
        std::wstring text = Trimmed();
        if (text.size() < 3 || text.size() > 10 || text[0] != L'0' || (text[1] != L'x' && text[1] != L'X'))
            return false;
        return text.find_first_not_of(L"0123456789abcdefABCDEF", 2) == std::wstring::npos;
    }
    long HexStringToNumber() const
    {
        if (!IsHexadecimalNumber())
            return 0;
        return (long)(int32_t)(uint32_t)std::wcstoul(Trimmed().c_str() + 2, NULL, 16);
    }
    long ToLong() const { return std::wcstol(s_.c_str(), NULL, 10); }
    double ToDouble() const { return std::wcstod(s_.c_str(), NULL); }
    static zqString FromDouble(double value, int decimals);
    operator long() const { return ToLong(); }
    operator double() const { return ToDouble(); }

private:
    std::wstring Trimmed() const
    {
        CString text(*this);
        text.TrimLeft();
        text.TrimRight();
        return (LPCTSTR)text;
    }
};

#endif
