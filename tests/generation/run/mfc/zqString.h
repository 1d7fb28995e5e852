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
    bool IsHexadecimalNumber() const
    {
        if (s_.size() < 3 || s_[0] != L'0' || (s_[1] != L'x' && s_[1] != L'X'))
            return false;
        return s_.find_first_not_of(L"0123456789abcdefABCDEF", 2) == std::wstring::npos;
    }
    long HexStringToNumber() const { return std::wcstol(s_.c_str() + 2, NULL, 16); }
    long ToLong() const { return std::wcstol(s_.c_str(), NULL, 10); }
    double ToDouble() const { return std::wcstod(s_.c_str(), NULL); }
    static zqString FromDouble(double value, int decimals);
    operator long() const { return ToLong(); }
    operator double() const { return ToDouble(); }
};

#endif
