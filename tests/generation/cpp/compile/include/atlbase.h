// Our own declarations of the template library's COM helpers (smart
// pointers, BSTR and VARIANT wrappers, text conversions) for the syntax-only
// compile check of generated projects. Declarations only, with the
// documented signatures and rules: a smart pointer's -> does not reach
// AddRef and Release, and the ANSI conversions need USES_CONVERSION.
#ifndef PELLACOR_CHECK_ATLBASE_H
#define PELLACOR_CHECK_ATLBASE_H

#include <windows.h>
#include <ole2.h>
#include <oleauto.h>
#include <malloc.h>
#include <tchar.h>

// Expands to a no-op that never evaluates expr, so any side effect written inside an assertion
// does not run.
#define ATLASSERT(expr) ((void)0)
// ATLTRACE(args) becomes 1 ? (void)0 : ::AtlTrace(args), so the call is never made, yet its
// arguments must still match AtlTrace's variadic signature and get checked.
#define ATLTRACE 1 ? (void)0 : ::AtlTrace
// Gives a declaration C linkage, an HRESULT result and the stdcall convention, to be written as
// ATLAPI Name(params).
#define ATLAPI extern "C" HRESULT __stdcall
#define ATL_NO_VTABLE

// Only named by ATLTRACE, in the branch that is never taken.
void __cdecl AtlTrace(LPCSTR lpszFormat, ...);

// Only used as the pointer type that operator-> returns; privately redeclaring AddRef and Release
// makes a call such as sp->Release() fail to compile.
template <class T>
class _NoAddRefReleaseOnCComPtr : public T {
private:
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;
};

template <class T>
class CComPtr {
public:
    typedef T _PtrClass;
    CComPtr();
    CComPtr(T* lp);
    CComPtr(const CComPtr<T>& lp);
    ~CComPtr();
    void Release();
    operator T*() const;
    T& operator*() const;
    // Returns the address of p, so a function with a T** out parameter can store its result
    // straight into the smart pointer.
    T** operator&();
    // Member calls through this pointer reach every interface method except AddRef and Release,
    // which are private in the wrapper.
    _NoAddRefReleaseOnCComPtr<T>* operator->() const;
    T* operator=(T* lp);
    T* operator=(const CComPtr<T>& lp);
    bool operator!() const;
    bool operator<(T* pT) const;
    bool operator==(T* pT) const;
    bool IsEqualObject(IUnknown* pOther);
    void Attach(T* p2);
    T* Detach();
    HRESULT CopyTo(T** ppT);
    HRESULT SetSite(IUnknown* punkParent);
    HRESULT Advise(IUnknown* pUnk, const IID& iid, LPDWORD pdw);
    HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter = NULL, DWORD dwClsContext = CLSCTX_ALL);
    HRESULT CoCreateInstance(LPCOLESTR szProgID, LPUNKNOWN pUnkOuter = NULL, DWORD dwClsContext = CLSCTX_ALL);
    template <class Q>
    HRESULT QueryInterface(Q** pp) const;
    // The wrapped interface pointer is public, so code can read or replace it directly.
    T* p;
};

// Unlike CComPtr, piid names an interface id as a template argument, and the extra IUnknown*
// constructor and assignment let it take any interface pointer.
template <class T, const IID* piid>
class CComQIPtr {
public:
    typedef T _PtrClass;
    CComQIPtr();
    CComQIPtr(T* lp);
    CComQIPtr(const CComQIPtr<T, piid>& lp);
    CComQIPtr(IUnknown* lp);
    ~CComQIPtr();
    void Release();
    operator T*() const;
    T& operator*() const;
    T** operator&();
    _NoAddRefReleaseOnCComPtr<T>* operator->() const;
    T* operator=(T* lp);
    T* operator=(const CComQIPtr<T, piid>& lp);
    T* operator=(IUnknown* lp);
    bool operator!() const;
    bool operator<(T* pT) const;
    bool operator==(T* pT) const;
    void Attach(T* p2);
    T* Detach();
    HRESULT CopyTo(T** ppT);
    T* p;
};

class CComBSTR {
public:
    // The held string, public like CComPtr::p; operator& hands out its address for out parameters.
    BSTR m_str;
    CComBSTR();
    explicit CComBSTR(int nSize);
    CComBSTR(int nSize, LPCOLESTR sz);
    CComBSTR(LPCOLESTR pSrc);
    CComBSTR(const CComBSTR& src);
    CComBSTR(REFGUID src);
    CComBSTR(LPCSTR pSrc);
    CComBSTR(int nSize, LPCSTR sz);
    ~CComBSTR();

    CComBSTR& operator=(const CComBSTR& src);
    CComBSTR& operator=(LPCOLESTR pSrc);
    CComBSTR& operator=(LPCSTR pSrc);

    unsigned int Length() const;
    operator BSTR() const;
    BSTR* operator&();
    BSTR Copy() const;
    HRESULT CopyTo(BSTR* pbstr);
    void Attach(BSTR src);
    BSTR Detach();
    void Empty();
    bool operator!() const;
    HRESULT Append(const CComBSTR& bstrSrc);
    HRESULT Append(LPCOLESTR lpsz);
    HRESULT AppendBSTR(BSTR p);
    HRESULT Append(LPCOLESTR lpsz, int nLen);
    HRESULT Append(LPCSTR lpsz);
    HRESULT ToLower();
    HRESULT ToUpper();
    bool LoadString(HINSTANCE hInst, UINT nID);
    bool LoadString(UINT nID);
    CComBSTR& operator+=(const CComBSTR& bstrSrc);
    bool operator<(BSTR bstrSrc) const;
    bool operator==(BSTR bstrSrc) const;
    bool operator<(LPCSTR pszSrc) const;
    bool operator==(LPCSTR pszSrc) const;
    HRESULT WriteToStream(IStream* pStream);
    HRESULT ReadFromStream(IStream* pStream);
};

// Deriving from tagVARIANT lets the wrapper be passed wherever a VARIANT is expected.
class CComVariant : public tagVARIANT {
public:
    CComVariant();
    ~CComVariant();
    CComVariant(const VARIANT& varSrc);
    CComVariant(const CComVariant& varSrc);
    CComVariant(BSTR bstrSrc);
    CComVariant(LPCOLESTR lpszSrc);
    CComVariant(LPCSTR lpszSrc);
    CComVariant(bool bSrc);
    CComVariant(int nSrc);
    CComVariant(BYTE nSrc);
    CComVariant(short nSrc);
    // The VARTYPE argument defaults to VT_I4, so a plain long is taken as VT_I4.
    CComVariant(long nSrc, VARTYPE vtSrc = VT_I4);
    CComVariant(float fltSrc);
    CComVariant(double dblSrc);
    CComVariant(CY cySrc);
    CComVariant(IDispatch* pSrc);
    CComVariant(IUnknown* pSrc);

    CComVariant& operator=(const CComVariant& varSrc);
    CComVariant& operator=(const VARIANT& varSrc);
    CComVariant& operator=(BSTR bstrSrc);
    CComVariant& operator=(LPCOLESTR lpszSrc);
    CComVariant& operator=(LPCSTR lpszSrc);
    CComVariant& operator=(bool bSrc);
    CComVariant& operator=(int nSrc);
    CComVariant& operator=(BYTE nSrc);
    CComVariant& operator=(short nSrc);
    CComVariant& operator=(long nSrc);
    CComVariant& operator=(float fltSrc);
    CComVariant& operator=(double dblSrc);
    CComVariant& operator=(CY cySrc);
    CComVariant& operator=(IDispatch* pSrc);
    CComVariant& operator=(IUnknown* pSrc);

    bool operator==(const VARIANT& varSrc) const;
    bool operator!=(const VARIANT& varSrc) const;
    bool operator<(const VARIANT& varSrc) const;
    bool operator>(const VARIANT& varSrc) const;

    HRESULT Clear();
    HRESULT Copy(const VARIANT* pSrc);
    HRESULT Attach(VARIANT* pSrc);
    HRESULT Detach(VARIANT* pDest);
    HRESULT ChangeType(VARTYPE vtNew, const VARIANT* pSrc = NULL);
    HRESULT WriteToStream(IStream* pStream);
    HRESULT ReadFromStream(IStream* pStream);
};

// Text conversions. The ANSI ones work on the stack frame that
// USES_CONVERSION prepares and need it in the calling function.
LPWSTR WINAPI AtlA2WHelper(LPWSTR lpw, LPCSTR lpa, int nChars);
// Both helpers take a destination buffer and its size; the A2W and W2A macros below size that
// buffer with alloca on the caller's stack.
LPSTR WINAPI AtlW2AHelper(LPSTR lpa, LPCWSTR lpw, int nChars);

// Declares the locals that A2W and W2A assign, so those macros compile only in a function that has
// used this; the (void) casts stop unused-variable warnings.
#define USES_CONVERSION \
    int _convert = 0; (void)_convert; \
    LPCWSTR _lpw = NULL; (void)_lpw; \
    LPCSTR _lpa = NULL; (void)_lpa

// A null input yields NULL without allocating; "abc" gives _convert = 3 + 1 = 4 characters and
// alloca(8) bytes for four wide characters, memory that lives until the calling function returns.
#define A2W(lpa) \
    (((_lpa = (lpa)) == NULL) ? NULL \
     : (_convert = (lstrlenA(_lpa) + 1), AtlA2WHelper((LPWSTR)alloca(_convert * 2), _lpa, _convert)))
// L"abc" gives _convert = (3 + 1) * 2 = 8 bytes, two bytes per character including the terminator.
#define W2A(lpw) \
    (((_lpw = (lpw)) == NULL) ? NULL \
     : (_convert = (lstrlenW(_lpw) + 1) * 2, AtlW2AHelper((LPSTR)alloca(_convert), _lpw, _convert)))
// Only cast the result to const; each still allocates like A2W or W2A.
#define A2CW(lpa) ((LPCWSTR)A2W(lpa))
#define W2CA(lpw) ((LPCSTR)W2A(lpw))

#ifdef _UNICODE
// With _UNICODE a TCHAR string is already wide, so T and W convert by returning the pointer, while
// T and A go through the alloca macros and need USES_CONVERSION.
inline LPWSTR T2W(LPTSTR lp) { return lp; }
inline LPTSTR W2T(LPWSTR lp) { return lp; }
inline LPCWSTR T2CW(LPCTSTR lp) { return lp; }
inline LPCTSTR W2CT(LPCWSTR lp) { return lp; }
#define T2A W2A
#define A2T A2W
#define T2CA W2CA
#define A2CT A2CW
#else
// Without _UNICODE the roles swap: T to W allocates, T to A returns the pointer as is.
#define T2W A2W
#define W2T W2A
#define T2CW A2CW
#define W2CT W2CA
inline LPSTR T2A(LPTSTR lp) { return lp; }
inline LPTSTR A2T(LPSTR lp) { return lp; }
inline LPCSTR T2CA(LPCTSTR lp) { return lp; }
inline LPCTSTR A2CT(LPCSTR lp) { return lp; }
#endif

// OLE strings are wide here, so OLE and W convert by cast alone, and OLE to T or A reuses the W
// macros.
#define OLE2T W2T
#define OLE2CT W2CT
#define T2OLE T2W
#define T2COLE T2CW
#define OLE2W(lpo) ((LPWSTR)(lpo))
#define W2OLE(lpw) ((LPOLESTR)(lpw))
#define OLE2A W2A
#define A2OLE A2W

// One entry of a COM server's object map: the class id and what the module
// calls on the class to register it and to make its objects.
struct _ATL_OBJMAP_ENTRY {
    // The end of the map is an entry whose pointers are all NULL.
    const CLSID* pclsid;
    // Filled by OBJECT_ENTRY from class::UpdateRegistry, which DECLARE_REGISTRY_RESOURCEID
    // defines.
    HRESULT(WINAPI* pfnUpdateRegistry)(BOOL bRegister);
    // Filled from class::_CreatorClass::CreateInstance, the creator that DECLARE_NOT_AGGREGATABLE
    // declares.
    HRESULT(WINAPI* pfnCreateInstance)(void* pv, REFIID riid, LPVOID* ppv);
    // Filled from class::GetObjectDescription, which CComCoClass declares.
    LPCTSTR(WINAPI* pfnGetObjectDescription)();
};

// The object map names each class's registry, creator and description
// functions, so a listed class without them cannot be entered.
#define BEGIN_OBJECT_MAP(x) static _ATL_OBJMAP_ENTRY x[] = {
// Any class listed here must supply all three functions; a missing one stops the map from
// compiling.
#define OBJECT_ENTRY(clsid, class) \
    {&clsid, &class::UpdateRegistry, &class::_CreatorClass::CreateInstance, &class::GetObjectDescription},
// Closes the array with an all-NULL entry as its end marker.
#define END_OBJECT_MAP() {NULL, NULL, NULL, NULL}};

// The module of a COM server DLL: its object map, its registration from the
// registry scripts bound into its resources, its class objects and its lock
// count.
class CComModule {
public:
    // Takes the array that BEGIN_OBJECT_MAP defines, the module's instance handle and optionally a
    // type library id.
    HRESULT Init(_ATL_OBJMAP_ENTRY* p, HINSTANCE h, const GUID* plibid = NULL);
    void Term();
    HRESULT GetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv);
    HRESULT RegisterServer(BOOL bRegTypeLib = FALSE, const CLSID* pCLSID = NULL);
    HRESULT UnregisterServer(BOOL bUnRegTypeLib, const CLSID* pCLSID = NULL);
    // DECLARE_REGISTRY_RESOURCEID calls this through a global object named _Module, so a generated
    // project must define one of this type.
    HRESULT UpdateRegistryFromResource(UINT nResID, BOOL bRegister);
    HRESULT UpdateRegistryFromResource(LPCTSTR lpszRes, BOOL bRegister);
    // Lock, Unlock and GetLockCount all return the count as a LONG.
    LONG Lock();
    LONG Unlock();
    LONG GetLockCount();
};

#endif // PELLACOR_CHECK_ATLBASE_H
