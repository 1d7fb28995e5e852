// Stand-ins for the few class-library and Windows pieces the table cells use,
// so that the cells' value handling runs here as it does in a generated
// project. Drawing and windows do nothing.
#if !defined(_CELL_STANDINS_STDAFX_H_)
#define _CELL_STANDINS_STDAFX_H_

#include <cstdarg>
#include <cstddef>
#include <cwchar>
#include <string>
#include <vector>

// TCHAR is a wide character, so _T("x") becomes L"x" and the _tcsto* macros map onto the wide
// std::wcsto* functions.
typedef wchar_t TCHAR;
typedef wchar_t* LPTSTR;
typedef const wchar_t* LPCTSTR;
typedef unsigned int UINT;
typedef unsigned long DWORD;
typedef int BOOL;
typedef unsigned long COLORREF;
typedef void* HWND;
#define TRUE 1
#define FALSE 0
#define _T(x) L##x
#define _tcstol std::wcstol
#define _tcstoul std::wcstoul
#define _tcstod std::wcstod
#define AFX_EXT_CLASS

// GetSysColor returns 0 for each of these indices, so every colour a cell picks comes out the same
// here.
enum {
    COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT
};
enum {
    // These are bit flags that a cell ORs together into one format value, for example
    // DT_SINGLELINE | DT_VCENTER gives 0x24.
    DT_LEFT = 0x0, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_SINGLELINE = 0x20, DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000
};
enum { DFC_BUTTON = 4, DFC_SCROLL = 3 };
enum {
    DFCS_BUTTONCHECK = 0, DFCS_SCROLLCOMBOBOX = 5, DFCS_INACTIVE = 0x100, DFCS_PUSHED = 0x200,
    DFCS_CHECKED = 0x400
};
enum { MB_ICONEXCLAMATION = 0x30 };

inline COLORREF GetSysColor(int) { return 0; }
inline BOOL MessageBeep(UINT) { return TRUE; }

class CString
{
public:
    CString() {}
    // A null pointer gives an empty string, so IsEmpty and GetLength still work on it.
    CString(LPCTSTR text) : s_(text != NULL ? text : L"") {}
    operator LPCTSTR() const { return s_.c_str(); }
    bool IsEmpty() const { return s_.empty(); }
    int GetLength() const { return (int)s_.size(); }
    TCHAR operator[](int i) const { return s_[(size_t)i]; }
    int Compare(LPCTSTR other) const { return s_.compare(other); }
    bool operator==(const CString& other) const { return s_ == other.s_; }
    const CString& operator+=(const CString& other) { s_ += other.s_; return *this; }
    // Returns the tail from position first to the end, e.g. "abcd".Mid(2) gives "cd".
    CString Mid(int first) const { return CString(s_.substr((size_t)first).c_str()); }
    // An all-blank string empties fully: find_first_not_of gives npos and erase(0, npos) removes
    // everything.
    void TrimLeft() { s_.erase(0, s_.find_first_not_of(L" \t\r\n")); }
    // For an all-blank string find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // string is erased.
    void TrimRight() { s_.erase(s_.find_last_not_of(L" \t\r\n") + 1); }
    // Formats into a fixed 256-character buffer and then copies that buffer into the string.
    void Format(LPCTSTR format, ...)
    {
        wchar_t buffer[256];
        va_list args;
        va_start(args, format);
        std::vswprintf(buffer, 256, format, args);
        va_end(args);
        s_ = buffer;
    }

private:
    std::wstring s_;
};

class CStringArray
{
public:
    int GetSize() const { return (int)items_.size(); }
    void Add(const CString& text) { items_.push_back(text); }
    void RemoveAll() { items_.clear(); }
    // Returns the element by value, so changing the result leaves the array as it was.
    CString operator[](int i) const { return items_[(size_t)i]; }

private:
    std::vector<CString> items_;
};

class CDWordArray
{
public:
    int GetSize() const { return (int)items_.size(); }
    void Add(DWORD value) { items_.push_back(value); }
    void RemoveAll() { items_.clear(); }
    DWORD operator[](int i) const { return items_[(size_t)i]; }

private:
    std::vector<DWORD> items_;
};

struct CPoint
{
    int x, y;
};

struct CRect
{
    CRect() : left(0), top(0), right(0), bottom(0) {}
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    int Height() const { return bottom - top; }
    // Shrinks the rectangle on both sides, e.g. CRect(0,0,10,10) after DeflateRect(2,1) is
    // (2,1,8,9) and Height() is 8.
    void DeflateRect(int x, int y) { left += x; right -= x; top += y; bottom -= y; }
    int left, top, right, bottom;
};

class CDC
{
public:
    // Drawing calls do nothing, so cell paint code runs without any visible output.
    void FillSolidRect(const CRect&, COLORREF) {}
    BOOL DrawFrameControl(const CRect&, UINT, UINT) { return TRUE; }
};

class CWnd
{
public:
    // There is never a window here, so code that checks for a handle before drawing or
    // invalidating takes its no-window path.
    HWND GetSafeHwnd() const { return NULL; }
    void Invalidate(BOOL = TRUE) {}
};

#include "zqString.h"

#endif
