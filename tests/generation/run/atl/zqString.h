// Stand-in of the string class of the generated COM DLL.
#if !defined(_RUN_ATL_ZQSTRING_H_)
#define _RUN_ATL_ZQSTRING_H_

#include <string>

class zqString : public std::wstring
{
public:
    zqString() {}
    zqString(const wchar_t* text) : std::wstring(text) {}
    zqString(const std::wstring& text) : std::wstring(text) {}
    BSTR AllocSysString() const { return SysAllocString(c_str()); }
};

#endif
