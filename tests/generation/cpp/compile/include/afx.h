// Our own declarations of the class library's core (string, geometry, object
// model, collections, diagnostics) for the syntax-only compile check of
// generated projects. Declarations only, with the documented signatures of
// the version the generated projects target; nothing here is ever linked.
#ifndef PELLACOR_CHECK_AFX_H
#define PELLACOR_CHECK_AFX_H

#ifndef __cplusplus
#error The class library needs C++ compilation
#endif

#if !defined(_AFXDLL) && defined(_AFXEXT)
#error An extension library needs the shared class library (_AFXDLL)
#endif

#ifndef STRICT
#define STRICT
#endif
#include <windows.h>
#include <tchar.h>
#include <stddef.h>
#include <stdarg.h>
#include <string.h>
#include <stdlib.h>
#include <stdio.h>

// Functions marked AFXAPI use the callee-cleans __stdcall convention. AFX_CDECL marks the variadic
// ones, such as AfxTrace and CString::Format, because only the caller-cleans __cdecl convention
// can pop an argument list whose length the callee does not know.
#define AFXAPI __stdcall
#define AFX_CDECL __cdecl
#define AFX_DATA
#define AFX_DATADEF
#define AFX_COMDAT
// AFX_DATA, AFX_DATADEF, AFX_COMDAT and AFX_API expand to nothing, so the declarations they
// decorate stay plain. AFX_INLINE and AFX_STATIC map straight onto the keywords, and afx_msg marks
// handler declarations without changing them.
#define AFX_INLINE inline
#define AFX_API
#define AFX_STATIC static
#define afx_msg
#define AFX_MSG_CALL

#ifdef _AFXEXT
// A build of an extension library (_AFXEXT, which the check above allows only together with
// _AFXDLL) turns the three AFX_EXT_ markers into exports. Every other build imports the same
// names, so one header serves both the library and its users.
#define AFX_EXT_CLASS __declspec(dllexport)
#define AFX_EXT_API __declspec(dllexport)
#define AFX_EXT_DATA __declspec(dllexport)
#else
#define AFX_EXT_CLASS __declspec(dllimport)
#define AFX_EXT_API __declspec(dllimport)
#define AFX_EXT_DATA __declspec(dllimport)
#endif

// ---------------------------------------------------------------------------
// Diagnostics

void AFX_CDECL AfxTrace(LPCTSTR lpszFormat, ...);
// ASSERT uses the returned BOOL to decide whether to call AfxDebugBreak, so a false assertion
// breaks into the debugger only when this returns nonzero.
BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine);
void AFXAPI AfxDebugBreak();
void AFXAPI AfxThrowMemoryException();
void AFXAPI AfxThrowNotSupportedException();
void AFXAPI AfxThrowInvalidArgException();

#ifdef _DEBUG
#define THIS_FILE __FILE__
// The do-while(0) wrapper makes ASSERT a single statement that takes a trailing semicolon and
// nests correctly in an unbraced if/else. Because of short-circuiting, AfxAssertFailedLine runs
// only when f is false.
#define ASSERT(f) do { if (!(f) && AfxAssertFailedLine(THIS_FILE, __LINE__)) AfxDebugBreak(); } while (0)
// In debug builds VERIFY is ASSERT. In release builds it still evaluates f and discards the
// result, so work done inside VERIFY survives release while work inside ASSERT disappears.
#define VERIFY(f) ASSERT(f)
#define ASSERT_VALID(pOb) (::AfxAssertValidObject(pOb, THIS_FILE, __LINE__))
#define TRACE ::AfxTrace
// TRACE0 passes the text as the argument of a %s format rather than as the format itself, so
// TRACE0("100% done") prints the percent sign literally. TRACE1 to TRACE3 use sz as the format
// string for their arguments.
#define TRACE0(sz) ::AfxTrace(_T("%s"), _T(sz))
#define TRACE1(sz, p1) ::AfxTrace(_T(sz), p1)
#define TRACE2(sz, p1, p2) ::AfxTrace(_T(sz), p1, p2)
#define TRACE3(sz, p1, p2, p3) ::AfxTrace(_T(sz), p1, p2, p3)
// DEBUG_NEW turns new CFoo into new(__FILE__, __LINE__) CFoo, which selects the file-and-line
// operator new declared below.
#define DEBUG_NEW new(THIS_FILE, __LINE__)
#define DEBUG_ONLY(f) (f)
#else
// In release builds ASSERT and ASSERT_VALID compile to nothing, so their argument is not evaluated
// at all.
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(pOb) ((void)0)
// The release TRACE keeps the argument list that follows the macro. TRACE(_T("%d"), n) becomes 1 ?
// (void)0 : ::AfxTrace(_T("%d"), n), so the arguments must still compile against AfxTrace's
// signature, but the call is never evaluated.
#define TRACE 1 ? (void)0 : ::AfxTrace
// In release builds TRACE0 to TRACE3 expand to nothing, leaving only the caller's semicolon as an
// empty statement, so their arguments are not even type-checked.
#define TRACE0(sz)
#define TRACE1(sz, p1)
#define TRACE2(sz, p1, p2)
#define TRACE3(sz, p1, p2, p3)
#define DEBUG_NEW new
#define DEBUG_ONLY(f) ((void)0)
#endif

// Each delete below matches the new above it with the same extra parameters. When a constructor
// throws, the new-expression calls that matching delete to free the memory; without it the memory
// would not be released on that path.
void* AFX_CDECL operator new(size_t nSize, LPCSTR lpszFileName, int nLine);
void AFX_CDECL operator delete(void* p, LPCSTR lpszFileName, int nLine);
void* AFX_CDECL operator new[](size_t nSize, LPCSTR lpszFileName, int nLine);
void AFX_CDECL operator delete[](void* p, LPCSTR lpszFileName, int nLine);

// ---------------------------------------------------------------------------
// Object model

class CObject;
// CArchive and CDumpContext are used only through references, in Serialize, Dump and the
// DECLARE_SERIAL operator, so forward declarations are enough.
class CArchive;
class CDumpContext;

// IMPLEMENT_RUNTIMECLASS fills this per-class descriptor by aggregate initialization. The field
// order here must match the six values of that initializer: name, object size, schema, creator,
// base-class getter and next link.
struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    // Both IMPLEMENT_DYNAMIC and IMPLEMENT_DYNCREATE store 0xFFFF here.
    UINT m_wSchema;
    // NULL for classes set up by IMPLEMENT_DYNAMIC; IMPLEMENT_DYNCREATE stores the class's own
    // static CreateObject.
    CObject* (PASCAL* m_pfnCreateObject)();
    // Filled with &class_name::_GetBaseClass, which returns RUNTIME_CLASS of the base named in the
    // IMPLEMENT_ macro, so following it leads from a class toward CObject.
    CRuntimeClass* (PASCAL* m_pfnGetBaseClass)();
    // The IMPLEMENT_RUNTIMECLASS initializer always sets this to NULL.
    CRuntimeClass* m_pNextClass;

    CObject* CreateObject();
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

// Root of the object model. The protected constructor lets CObject exist only as a base, and the
// virtual destructor makes delete through a CObject* run the derived destructor. The private copy
// constructor and assignment make every derived class noncopyable unless it declares its own.
class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;
    // Named "class" plus the class name, so RUNTIME_CLASS(CObject) finds it by the same token
    // pasting used for derived classes.
    static const AFX_DATA CRuntimeClass classCObject;
    // Public here, while DECLARE_DYNAMIC declares each derived class's _GetBaseClass as protected.
    static CRuntimeClass* PASCAL _GetBaseClass();

protected:
    CObject();

private:
    CObject(const CObject& objectSrc);
    void operator=(const CObject& objectSrc);
};

void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine);

// Pastes "class" onto the name, so RUNTIME_CLASS(CPtrArray) becomes
// ((CRuntimeClass*)(&CPtrArray::classCPtrArray)). The cast drops the const of the static
// descriptor.
#define RUNTIME_CLASS(class_name) ((CRuntimeClass*)(&class_name::class##class_name))

// Switches to protected for _GetBaseClass and ends at public, so any member written after the
// macro in a class body is public until another access specifier appears.
#define DECLARE_DYNAMIC(class_name) \
protected: \
    static CRuntimeClass* PASCAL _GetBaseClass(); \
public: \
    static const AFX_DATA CRuntimeClass class##class_name; \
    virtual CRuntimeClass* GetRuntimeClass() const;

// CreateObject lands in the public section left by DECLARE_DYNAMIC; IMPLEMENT_DYNCREATE supplies
// its definition.
#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* PASCAL CreateObject();

// Adds a friend extraction operator that reads into a reference to a pointer of the class type.
#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name) \
    AFX_API friend CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb);

// Defines three members at namespace scope (_GetBaseClass, the descriptor and GetRuntimeClass), so
// it belongs in exactly one source file per class. For IMPLEMENT_DYNAMIC(CPtrArray, CObject) the
// descriptor becomes { "CPtrArray", sizeof(CPtrArray), 0xFFFF, NULL, &CPtrArray::_GetBaseClass,
// NULL }, and the base getter returns RUNTIME_CLASS(CObject).
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew) \
    CRuntimeClass* PASCAL class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); } \
    AFX_COMDAT const AFX_DATADEF CRuntimeClass class_name::class##class_name = { \
        #class_name, sizeof(class class_name), wSchema, pfnNew, &class_name::_GetBaseClass, NULL }; \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

// CreateObject is defined as new class_name, so the class needs an accessible default constructor.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// ---------------------------------------------------------------------------
// Geometry

class CSize;
// CSize's operators return CPoint and CRect before those classes are defined. A function
// declaration may return an incomplete type, so these forward declarations are enough.
class CPoint;
class CRect;

// Deriving from tagSIZE gives CSize the cx and cy fields and lets it pass wherever a SIZE or a
// pointer to SIZE is expected.
class CSize : public tagSIZE {
public:
    CSize();
    CSize(int initCX, int initCY);
    CSize(SIZE initSize);
    CSize(POINT initPt);
    CSize(DWORD dwSize);

    BOOL operator==(SIZE size) const;
    BOOL operator!=(SIZE size) const;
    void operator+=(SIZE size);
    void operator-=(SIZE size);
    CSize operator+(SIZE size) const;
    CSize operator-(SIZE size) const;
    CSize operator-() const;
    CPoint operator+(POINT point) const;
    CPoint operator-(POINT point) const;
    CRect operator+(const RECT* lpRect) const;
    CRect operator-(const RECT* lpRect) const;
};

class CPoint : public tagPOINT {
public:
    CPoint();
    CPoint(int initX, int initY);
    CPoint(POINT initPt);
    CPoint(SIZE initSize);
    CPoint(DWORD dwPoint);

    void Offset(int xOffset, int yOffset);
    void Offset(POINT point);
    void Offset(SIZE size);
    BOOL operator==(POINT point) const;
    BOOL operator!=(POINT point) const;
    void operator+=(SIZE size);
    void operator-=(SIZE size);
    void operator+=(POINT point);
    void operator-=(POINT point);
    CPoint operator+(SIZE size) const;
    CPoint operator-(SIZE size) const;
    CPoint operator-() const;
    CPoint operator+(POINT point) const;
    // The return types set the geometry rules: a point minus a point is a CSize, while a point
    // plus or minus a size stays a CPoint.
    CSize operator-(POINT point) const;
    CRect operator+(const RECT* lpRect) const;
    CRect operator-(const RECT* lpRect) const;
};

// CRect derives from tagRECT, so it carries left, top, right and bottom directly and is accepted
// as a const RECT&, as by CListCtrl::Create.
class CRect : public tagRECT {
public:
    CRect();
    CRect(int l, int t, int r, int b);
    CRect(const RECT& srcRect);
    CRect(LPCRECT lpSrcRect);
    CRect(POINT point, SIZE size);
    CRect(POINT topLeft, POINT bottomRight);

    int Width() const;
    int Height() const;
    CSize Size() const;
    CPoint& TopLeft();
    CPoint& BottomRight();
    const CPoint& TopLeft() const;
    const CPoint& BottomRight() const;
    CPoint CenterPoint() const;
    void SwapLeftRight();

    // These conversions let a CRect go straight to any function taking LPRECT or LPCRECT,
    // including CRect's own LPCRECT overloads. A const CRect picks the LPCRECT version.
    operator LPRECT();
    operator LPCRECT() const;

    BOOL IsRectEmpty() const;
    BOOL IsRectNull() const;
    BOOL PtInRect(POINT point) const;

    void SetRect(int x1, int y1, int x2, int y2);
    void SetRect(POINT topLeft, POINT bottomRight);
    void SetRectEmpty();
    void CopyRect(LPCRECT lpSrcRect);
    BOOL EqualRect(LPCRECT lpRect) const;

    void InflateRect(int x, int y);
    void InflateRect(SIZE size);
    void InflateRect(LPCRECT lpRect);
    void InflateRect(int l, int t, int r, int b);
    void DeflateRect(int x, int y);
    void DeflateRect(SIZE size);
    void DeflateRect(LPCRECT lpRect);
    void DeflateRect(int l, int t, int r, int b);
    void OffsetRect(int x, int y);
    void OffsetRect(SIZE size);
    void OffsetRect(POINT point);
    void NormalizeRect();

    BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2);
    BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2);
    BOOL SubtractRect(LPCRECT lpRectSrc1, LPCRECT lpRectSrc2);

    // Returns void, so a chained assignment such as a = b = c does not compile when b is a CRect.
    void operator=(const RECT& srcRect);
    BOOL operator==(const RECT& rect) const;
    BOOL operator!=(const RECT& rect) const;
    void operator+=(POINT point);
    void operator+=(SIZE size);
    void operator+=(LPCRECT lpRect);
    void operator-=(POINT point);
    void operator-=(SIZE size);
    void operator-=(LPCRECT lpRect);
    void operator&=(const RECT& rect);
    void operator|=(const RECT& rect);
    CRect operator+(POINT point) const;
    CRect operator-(POINT point) const;
    CRect operator+(LPCRECT lpRect) const;
    CRect operator+(SIZE size) const;
    CRect operator-(SIZE size) const;
    CRect operator-(LPCRECT lpRect) const;
    CRect operator&(const RECT& rect2) const;
    CRect operator|(const RECT& rect2) const;
    CRect MulDiv(int nMultiplier, int nDivisor) const;
};

// ---------------------------------------------------------------------------
// String

class CString {
public:
    CString();
    CString(const CString& stringSrc);
    CString(TCHAR ch, int nRepeat = 1);
    CString(LPCSTR lpsz);
    CString(LPCWSTR lpsz);
    CString(LPCSTR lpch, int nLength);
    CString(LPCWSTR lpch, int nLength);
    CString(const unsigned char* psz);
    ~CString();

    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty();
    TCHAR GetAt(int nIndex) const;
    TCHAR operator[](int nIndex) const;
    void SetAt(int nIndex, TCHAR ch);
    // The implicit conversion lets a CString be passed wherever an LPCTSTR is expected, such as
    // the many LPCTSTR parameters of the collection classes.
    operator LPCTSTR() const;

    const CString& operator=(const CString& stringSrc);
    const CString& operator=(TCHAR ch);
#ifdef _UNICODE
    // Under _UNICODE, TCHAR is wchar_t, so a separate char overload is added. In ANSI builds TCHAR
    // is char and this overload would redeclare the TCHAR one, which is why it and the matching +=
    // and + overloads sit inside #ifdef _UNICODE.
    const CString& operator=(char ch);
#endif
    const CString& operator=(LPCSTR lpsz);
    const CString& operator=(LPCWSTR lpsz);
    const CString& operator=(const unsigned char* psz);

    const CString& operator+=(const CString& string);
    const CString& operator+=(TCHAR ch);
#ifdef _UNICODE
    const CString& operator+=(char ch);
#endif
    const CString& operator+=(LPCTSTR lpsz);

    friend CString AFXAPI operator+(const CString& string1, const CString& string2);
    friend CString AFXAPI operator+(const CString& string, TCHAR ch);
    friend CString AFXAPI operator+(TCHAR ch, const CString& string);
#ifdef _UNICODE
    friend CString AFXAPI operator+(const CString& string, char ch);
    friend CString AFXAPI operator+(char ch, const CString& string);
#endif
    friend CString AFXAPI operator+(const CString& string, LPCTSTR lpsz);
    friend CString AFXAPI operator+(LPCTSTR lpsz, const CString& string);

    int Compare(LPCTSTR lpsz) const;
    int CompareNoCase(LPCTSTR lpsz) const;
    int Collate(LPCTSTR lpsz) const;
    int CollateNoCase(LPCTSTR lpsz) const;

    CString Mid(int nFirst, int nCount) const;
    CString Mid(int nFirst) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR lpszCharSet) const;
    CString SpanExcluding(LPCTSTR lpszCharSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    void TrimRight();
    void TrimLeft();
    void TrimRight(TCHAR chTarget);
    void TrimRight(LPCTSTR lpszTargets);
    void TrimLeft(TCHAR chTarget);
    void TrimLeft(LPCTSTR lpszTargets);

    int Replace(TCHAR chOld, TCHAR chNew);
    int Replace(LPCTSTR lpszOld, LPCTSTR lpszNew);
    int Remove(TCHAR chRemove);
    int Insert(int nIndex, TCHAR ch);
    int Insert(int nIndex, LPCTSTR pstr);
    int Delete(int nIndex, int nCount = 1);

    int Find(TCHAR ch) const;
    int ReverseFind(TCHAR ch) const;
    int Find(TCHAR ch, int nStart) const;
    int FindOneOf(LPCTSTR lpszCharSet) const;
    int Find(LPCTSTR lpszSub) const;
    int Find(LPCTSTR lpszSub, int nStart) const;

    // Format and FormatMessage are variadic and therefore use AFX_CDECL; FormatV instead takes a
    // va_list the caller has already started.
    void AFX_CDECL Format(LPCTSTR lpszFormat, ...);
    void AFX_CDECL Format(UINT nFormatID, ...);
    void FormatV(LPCTSTR lpszFormat, va_list argList);
    void AFX_CDECL FormatMessage(LPCTSTR lpszFormat, ...);
    void AFX_CDECL FormatMessage(UINT nFormatID, ...);
    BOOL LoadString(UINT nID);

    BSTR AllocSysString() const;
    BSTR SetSysString(BSTR* pbstr) const;

    LPTSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    LPTSTR GetBufferSetLength(int nNewLength);
    void FreeExtra();
    LPTSTR LockBuffer();
    void UnlockBuffer();

protected:
    // The only data member, so a CString is the size of one character pointer.
    LPTSTR m_pchData;
};

// Each comparison has three overloads (CString with CString, CString with LPCTSTR, and LPCTSTR
// with CString), so a string literal on either side matches one exactly. These return bool, while
// the class members return BOOL.
bool AFXAPI operator==(const CString& s1, const CString& s2);
bool AFXAPI operator==(const CString& s1, LPCTSTR s2);
bool AFXAPI operator==(LPCTSTR s1, const CString& s2);
bool AFXAPI operator!=(const CString& s1, const CString& s2);
bool AFXAPI operator!=(const CString& s1, LPCTSTR s2);
bool AFXAPI operator!=(LPCTSTR s1, const CString& s2);
bool AFXAPI operator<(const CString& s1, const CString& s2);
bool AFXAPI operator<(const CString& s1, LPCTSTR s2);
bool AFXAPI operator<(LPCTSTR s1, const CString& s2);
bool AFXAPI operator>(const CString& s1, const CString& s2);
bool AFXAPI operator>(const CString& s1, LPCTSTR s2);
bool AFXAPI operator>(LPCTSTR s1, const CString& s2);
bool AFXAPI operator<=(const CString& s1, const CString& s2);
bool AFXAPI operator<=(const CString& s1, LPCTSTR s2);
bool AFXAPI operator<=(LPCTSTR s1, const CString& s2);
bool AFXAPI operator>=(const CString& s1, const CString& s2);
bool AFXAPI operator>=(const CString& s1, LPCTSTR s2);
bool AFXAPI operator>=(LPCTSTR s1, const CString& s2);

// ---------------------------------------------------------------------------
// Time

class CTimeSpan {
public:
    CTimeSpan();
    CTimeSpan(time_t time);
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs);
    LONG GetDays() const;
    LONG GetTotalHours() const;
    LONG GetTotalMinutes() const;
    LONG GetTotalSeconds() const;
};

class CTime {
public:
    static CTime PASCAL GetCurrentTime();
    CTime();
    CTime(time_t time);
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    CTime(const SYSTEMTIME& sysTime, int nDST = -1);
    CTime(const FILETIME& fileTime, int nDST = -1);
    time_t GetTime() const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;
    BOOL GetAsSystemTime(SYSTEMTIME& timeDest) const;
    CString Format(LPCTSTR pFormat) const;
    CString FormatGmt(LPCTSTR pFormat) const;
    // Subtracting two CTime values gives a CTimeSpan, while adding or subtracting a CTimeSpan
    // gives a CTime.
    CTimeSpan operator-(CTime time) const;
    CTime operator-(CTimeSpan timeSpan) const;
    CTime operator+(CTimeSpan timeSpan) const;
    BOOL operator==(CTime time) const;
    BOOL operator!=(CTime time) const;
    BOOL operator<(CTime time) const;
    BOOL operator>(CTime time) const;
    BOOL operator<=(CTime time) const;
    BOOL operator>=(CTime time) const;
};

// ---------------------------------------------------------------------------
// Collections

struct __POSITION {};
// POSITION is a pointer to an empty struct. Other pointer types do not convert to it implicitly,
// but NULL does, as in Find's startAfter default.
typedef __POSITION* POSITION;

// Stamps the interface shared by the array classes below, with TYPE as the element type returned
// and ARG_TYPE as the parameter type, and begins with public:. GetAt and the const operator[]
// return by value, while ElementAt and the non-const operator[] return a reference. It is #undef'd
// after the last array so it does not reach code that includes this header.
#define PELLACOR_CHECK_ARRAY_MEMBERS(TYPE, ARG_TYPE) \
public: \
    int GetSize() const; \
    int GetUpperBound() const; \
    void SetSize(int nNewSize, int nGrowBy = -1); \
    void FreeExtra(); \
    void RemoveAll(); \
    TYPE GetAt(int nIndex) const; \
    void SetAt(int nIndex, ARG_TYPE newElement); \
    TYPE& ElementAt(int nIndex); \
    const TYPE* GetData() const; \
    TYPE* GetData(); \
    void SetAtGrow(int nIndex, ARG_TYPE newElement); \
    int Add(ARG_TYPE newElement); \
    TYPE operator[](int nIndex) const; \
    TYPE& operator[](int nIndex); \
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1); \
    void RemoveAt(int nIndex, int nCount = 1);

class CPtrArray : public CObject {
    // A class body starts private and DECLARE_DYNAMIC leaves it public, so the public: below only
    // restates the access.
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray();
    ~CPtrArray();
    PELLACOR_CHECK_ARRAY_MEMBERS(void*, void*)
    int Append(const CPtrArray& src);
    void Copy(const CPtrArray& src);
    // Adds to the shared InsertAt an overload that takes another array instead of a single
    // element.
    void InsertAt(int nStartIndex, CPtrArray* pNewArray);
};

class CObArray : public CObject {
    DECLARE_DYNAMIC(CObArray)
public:
    CObArray();
    ~CObArray();
    PELLACOR_CHECK_ARRAY_MEMBERS(CObject*, CObject*)
    int Append(const CObArray& src);
    void Copy(const CObArray& src);
};

class CDWordArray : public CObject {
    DECLARE_DYNAMIC(CDWordArray)
public:
    CDWordArray();
    ~CDWordArray();
    PELLACOR_CHECK_ARRAY_MEMBERS(DWORD, DWORD)
    int Append(const CDWordArray& src);
    void Copy(const CDWordArray& src);
};

class CUIntArray : public CObject {
    DECLARE_DYNAMIC(CUIntArray)
public:
    CUIntArray();
    ~CUIntArray();
    PELLACOR_CHECK_ARRAY_MEMBERS(UINT, UINT)
    int Append(const CUIntArray& src);
    void Copy(const CUIntArray& src);
};

class CWordArray : public CObject {
    DECLARE_DYNAMIC(CWordArray)
public:
    CWordArray();
    ~CWordArray();
    PELLACOR_CHECK_ARRAY_MEMBERS(WORD, WORD)
};

class CByteArray : public CObject {
    DECLARE_DYNAMIC(CByteArray)
public:
    CByteArray();
    ~CByteArray();
    PELLACOR_CHECK_ARRAY_MEMBERS(BYTE, BYTE)
};

class CStringArray : public CObject {
    DECLARE_DYNAMIC(CStringArray)
public:
    CStringArray();
    ~CStringArray();
    // Here TYPE is CString and ARG_TYPE is LPCTSTR, so the shared members take C strings. With the
    // CString overloads below beside them, a CString argument picks the const CString& exact match
    // instead of converting through operator LPCTSTR, while a literal picks the LPCTSTR version.
    PELLACOR_CHECK_ARRAY_MEMBERS(CString, LPCTSTR)
    void SetAt(int nIndex, const CString& newElement);
    void SetAtGrow(int nIndex, const CString& newElement);
    int Add(const CString& newElement);
    void InsertAt(int nIndex, const CString& newElement, int nCount = 1);
    int Append(const CStringArray& src);
    void Copy(const CStringArray& src);
};

#undef PELLACOR_CHECK_ARRAY_MEMBERS

// Same pattern for the lists. GetNext and GetPrev take the POSITION by reference so they can move
// it, and Find's startAfter defaults to NULL.
#define PELLACOR_CHECK_LIST_MEMBERS(TYPE, ARG_TYPE) \
public: \
    int GetCount() const; \
    BOOL IsEmpty() const; \
    TYPE& GetHead(); \
    TYPE GetHead() const; \
    TYPE& GetTail(); \
    TYPE GetTail() const; \
    TYPE RemoveHead(); \
    TYPE RemoveTail(); \
    POSITION AddHead(ARG_TYPE newElement); \
    POSITION AddTail(ARG_TYPE newElement); \
    void RemoveAll(); \
    POSITION GetHeadPosition() const; \
    POSITION GetTailPosition() const; \
    TYPE& GetNext(POSITION& rPosition); \
    TYPE GetNext(POSITION& rPosition) const; \
    TYPE& GetPrev(POSITION& rPosition); \
    TYPE GetPrev(POSITION& rPosition) const; \
    TYPE& GetAt(POSITION position); \
    TYPE GetAt(POSITION position) const; \
    void SetAt(POSITION pos, ARG_TYPE newElement); \
    void RemoveAt(POSITION position); \
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement); \
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement); \
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const; \
    POSITION FindIndex(int nIndex) const;

class CPtrList : public CObject {
    DECLARE_DYNAMIC(CPtrList)
public:
    CPtrList(int nBlockSize = 10);
    ~CPtrList();
    PELLACOR_CHECK_LIST_MEMBERS(void*, void*)
};

class CObList : public CObject {
    DECLARE_DYNAMIC(CObList)
public:
    CObList(int nBlockSize = 10);
    ~CObList();
    PELLACOR_CHECK_LIST_MEMBERS(CObject*, CObject*)
};

class CStringList : public CObject {
    DECLARE_DYNAMIC(CStringList)
public:
    CStringList(int nBlockSize = 10);
    ~CStringList();
    // Only AddHead and AddTail gain CString overloads; the other list members keep LPCTSTR
    // parameters.
    PELLACOR_CHECK_LIST_MEMBERS(CString, LPCTSTR)
    POSITION AddHead(const CString& newElement);
    POSITION AddTail(const CString& newElement);
};

#undef PELLACOR_CHECK_LIST_MEMBERS

// Lookup reports success as a BOOL and writes the value through the reference, while operator[]
// returns a reference that can be assigned to. GetStartPosition and GetNextAssoc walk the pairs
// with a POSITION, as the lists do.
class CMapStringToPtr : public CObject {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    CMapStringToPtr(int nBlockSize = 10);
    ~CMapStringToPtr();
    int GetCount() const;
    BOOL IsEmpty() const;
    BOOL Lookup(LPCTSTR key, void*& rValue) const;
    void*& operator[](LPCTSTR key);
    void SetAt(LPCTSTR key, void* newValue);
    BOOL RemoveKey(LPCTSTR key);
    void RemoveAll();
    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& rNextPosition, CString& rKey, void*& rValue) const;
};

class CMapStringToString : public CObject {
    DECLARE_DYNAMIC(CMapStringToString)
public:
    CMapStringToString(int nBlockSize = 10);
    ~CMapStringToString();
    int GetCount() const;
    BOOL IsEmpty() const;
    BOOL Lookup(LPCTSTR key, CString& rValue) const;
    CString& operator[](LPCTSTR key);
    void SetAt(LPCTSTR key, LPCTSTR newValue);
    BOOL RemoveKey(LPCTSTR key);
    void RemoveAll();
    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& rNextPosition, CString& rKey, CString& rValue) const;
};

class CMapPtrToPtr : public CObject {
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    CMapPtrToPtr(int nBlockSize = 10);
    ~CMapPtrToPtr();
    int GetCount() const;
    BOOL IsEmpty() const;
    BOOL Lookup(void* key, void*& rValue) const;
    void*& operator[](void* key);
    void SetAt(void* key, void* newValue);
    BOOL RemoveKey(void* key);
    void RemoveAll();
    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& rNextPosition, void*& rKey, void*& rValue) const;
};

// ---------------------------------------------------------------------------
// Exceptions

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException();
    void Delete();
    // pnHelpContext defaults to NULL, so callers may pass only the buffer and its size.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL);
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);
};

// Because it derives from CException, a handler that catches CException* also receives a thrown
// CMemoryException*.
class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException();
};

#endif // PELLACOR_CHECK_AFX_H
