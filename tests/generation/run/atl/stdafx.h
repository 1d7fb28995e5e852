// Stand-ins for the few COM and template-library pieces that the methods of
// the generated collection classes use, so that those methods run here as
// they run in a generated COM DLL: objects are counted by reference and freed
// at the last Release, strings are allocated and freed as BSTRs. The XML
// functions are not compiled.
#if !defined(_RUN_ATL_STDAFX_H_)
#define _RUN_ATL_STDAFX_H_

#include <cmath>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include <stdint.h>

#define _isnan(x) std::isnan(x)

#define _T(x) L##x
typedef wchar_t TCHAR;
typedef wchar_t* BSTR;
typedef short VARIANT_BOOL;
// 32 bits as on Windows, where a failure code is negative
typedef int32_t HRESULT;
typedef unsigned long ULONG;
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)
#define S_OK ((HRESULT)0)
#define E_FAIL ((HRESULT)0x80004005L)
#define FAILED(hr) ((HRESULT)(hr) < 0)
#define SUCCEEDED(hr) ((HRESULT)(hr) >= 0)
#define E_POINTER ((HRESULT)0x80004003L)
#define E_INVALIDARG ((HRESULT)0x80070057L)
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)
#define STDMETHOD(method) virtual HRESULT method
#define STDMETHODIMP HRESULT
#define USES_CONVERSION
#define ATL_NO_VTABLE
#define DECLARE_REGISTRY_RESOURCEID(id)
#define DECLARE_NOT_AGGREGATABLE(x)
#define DECLARE_PROTECT_FINAL_CONSTRUCT()
#define BEGIN_COM_MAP(x)
#define COM_INTERFACE_ENTRY(x)
#define END_COM_MAP()

inline BSTR SysAllocString(const wchar_t* text)
{
    size_t length = std::wcslen(text);
    BSTR copy = new wchar_t[length + 1];
    std::memcpy(copy, text, (length + 1) * sizeof(wchar_t));
    return copy;
}

inline void SysFreeString(BSTR text)
{
    delete[] text;
}

inline const wchar_t* W2T(const wchar_t* text)
{
    return text != NULL ? text : L"";
}

struct GUID {
    unsigned long data;
};
typedef GUID IID;

struct IXMLDOMNode;
struct IXMLDOMDocument2;
struct IXMLDOMElement;

struct IDispatch {
    virtual ~IDispatch() {}
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
};

class CComSingleThreadModel
{
};

template <class ThreadModel> class CComObjectRootEx
{
};

template <class T, const GUID* clsid> class CComCoClass
{
};

template <class Interface, const IID* iid, const GUID* library> class IDispatchImpl : public Interface
{
public:
    typedef Interface DispatchInterface;
};

// Counts its references; the last Release deletes it. Every object made and
// not yet freed is counted in Alive.
template <class Base> class CComObject : public Base
{
public:
    static HRESULT CreateInstance(CComObject<Base>** object)
    {
        *object = new CComObject<Base>();
        return S_OK;
    }
    CComObject() : references_(0) { Alive()++; }
    virtual ~CComObject() { Alive()--; }
    ULONG AddRef() { return ++references_; }
    ULONG Release()
    {
        ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT QueryInterface(const IID&, void** object)
    {
        *object = static_cast<typename Base::DispatchInterface*>(this);
        AddRef();
        return S_OK;
    }
    static long& Alive()
    {
        static long alive = 0;
        return alive;
    }

private:
    ULONG references_;
};

class CComBSTR
{
public:
    CComBSTR() : text_(NULL) {}
    CComBSTR(const wchar_t* text) : text_(SysAllocString(text)) {}
    ~CComBSTR() { Empty(); }
    BSTR* operator&() { return &text_; }
    operator BSTR() const { return text_; }
    void Empty()
    {
        SysFreeString(text_);
        text_ = NULL;
    }

private:
    CComBSTR(const CComBSTR&);
    void operator=(const CComBSTR&);
    BSTR text_;
};

#endif
