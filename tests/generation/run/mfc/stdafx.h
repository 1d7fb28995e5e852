// Stand-ins for the few class-library pieces that the methods of a generated
// map class use, so that those methods run here as they run in a generated
// MFC DLL. The XML functions are not compiled.
#if !defined(_RUN_MFC_STDAFX_H_)
#define _RUN_MFC_STDAFX_H_

#include <cstddef>
#include <map>
#include <string>

#define AFX_EXT_CLASS
#define _T(x) L##x
typedef wchar_t TCHAR;

class zqString : public std::wstring
{
public:
    zqString() {}
    zqString(const wchar_t* text) : std::wstring(text) {}
    zqString(const std::wstring& text) : std::wstring(text) {}
};

struct IXMLDOMNode;
struct IXMLDOMDocument2;
struct IXMLDOMElement;

using namespace std;

#endif
