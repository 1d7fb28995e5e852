// Our own declarations of the template library's COM object classes (object
// roots, class objects, dispatch implementation, the object that ends a
// class's derivation, the COM map and registry macros) for the syntax-only
// compile check of generated ATL projects. Declarations only, except where a
// body makes the check find a fault: CComObject::CreateInstance and the
// creator that DECLARE_NOT_AGGREGATABLE names (which the object map's
// OBJECT_ENTRY takes) create the object, so a generated class that leaves a
// method of its interface unimplemented (or spells its signature otherwise)
// cannot be made; the COM map names each interface's IID and casts the class
// to it.
#ifndef PELLACOR_CHECK_ATLCOM_H
#define PELLACOR_CHECK_ATLCOM_H

#include <atlbase.h>

class CComSingleThreadModel {
public:
    static ULONG WINAPI Increment(LPLONG p);
    static ULONG WINAPI Decrement(LPLONG p);
};

class CComMultiThreadModel {
public:
    static ULONG WINAPI Increment(LPLONG p);
    static ULONG WINAPI Decrement(LPLONG p);
};

class CComObjectRootBase {
public:
    CComObjectRootBase();
    HRESULT FinalConstruct();
    void FinalRelease();
    LONG m_dwRef;
};

template <class ThreadModel>
class CComObjectRootEx : public CComObjectRootBase {
public:
    ULONG InternalAddRef();
    ULONG InternalRelease();
    void Lock();
    void Unlock();
};

template <class T, const CLSID* pclsid>
class CComCoClass {
public:
    static const CLSID& WINAPI GetObjectCLSID() { return *pclsid; }
    static LPCTSTR WINAPI GetObjectDescription();
};

template <class T, const IID* piid, const GUID* plibid, WORD wMajor = 1, WORD wMinor = 0>
class IDispatchImpl : public T {
public:
    typedef T _DispatchInterface;
    static const IID& GetIID() { return *piid; }
    static const GUID& GetLibID() { return *plibid; }
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo);
    STDMETHOD(GetTypeInfo)(UINT itinfo, LCID lcid, ITypeInfo** pptinfo);
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgdispid);
    STDMETHOD(Invoke)(DISPID dispidMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pdispparams,
                      VARIANT* pvarResult, EXCEPINFO* pexcepinfo, UINT* puArgErr);
};

// The most derived class of every COM object: it implements IUnknown for the
// class it derives from.
template <class Base>
class CComObject : public Base {
public:
    typedef Base _BaseClass;
    CComObject(void* pv = NULL);
    virtual ~CComObject();
    STDMETHOD_(ULONG, AddRef)();
    STDMETHOD_(ULONG, Release)();
    STDMETHOD(QueryInterface)(REFIID iid, void** ppvObject);
    template <class Q>
    HRESULT STDMETHODCALLTYPE QueryInterface(Q** pp);
    static HRESULT WINAPI CreateInstance(CComObject<Base>** pp)
    {
        *pp = new CComObject<Base>();
        return S_OK;
    }
};

// Makes the class's objects; the object map takes the address of
// CreateInstance, which, as in the real library, instantiates CComObject of
// the class: a listed class that leaves a method of its interface out is
// abstract and cannot be entered.
template <class T>
class CComCreator {
public:
    static HRESULT WINAPI CreateInstance(void* pv, REFIID riid, LPVOID* ppv)
    {
        T* p = new T(pv);
        return p->QueryInterface(riid, ppv);
    }
};

struct _ATL_INTMAP_ENTRY {
    const IID* piid;
    DWORD_PTR dw;
    HRESULT(WINAPI* pFunc)(void* pv, REFIID riid, LPVOID* ppv, DWORD_PTR dw);
};

#define _ATL_SIMPLEMAPENTRY ((HRESULT(WINAPI*)(void*, REFIID, LPVOID*, DWORD_PTR))1)
#define _ATL_PACKING 8
#define offsetofclass(base, derived) \
    ((DWORD_PTR)(static_cast<base*>((derived*)_ATL_PACKING)) - _ATL_PACKING)

#define DECLARE_REGISTRY_RESOURCEID(x) \
    static HRESULT WINAPI UpdateRegistry(BOOL bRegister) { return _Module.UpdateRegistryFromResource(x, bRegister); }

#define DECLARE_NOT_AGGREGATABLE(x) \
public: \
    typedef CComCreator<CComObject<x> > _CreatorClass;

#define DECLARE_PROTECT_FINAL_CONSTRUCT() \
    void InternalFinalConstructAddRef() {} \
    void InternalFinalConstructRelease() {}

// The interfaces a class answers for, each reached from the class by a cast.
#define BEGIN_COM_MAP(x) \
public: \
    typedef x _ComMapClass; \
    static const _ATL_INTMAP_ENTRY* WINAPI _GetEntries() \
    { \
        static const _ATL_INTMAP_ENTRY _entries[] = {
#define COM_INTERFACE_ENTRY(x) {&IID_##x, offsetofclass(x, _ComMapClass), _ATL_SIMPLEMAPENTRY},
#define END_COM_MAP() \
    {NULL, 0, 0} \
    }; \
    return _entries; \
    } \
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0; \
    virtual ULONG STDMETHODCALLTYPE Release() = 0; \
    STDMETHOD(QueryInterface)(REFIID, void**) = 0;

#endif // PELLACOR_CHECK_ATLCOM_H
