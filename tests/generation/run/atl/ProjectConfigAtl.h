// Stand-in of the interface header that the IDL compiler makes for the
// project Rt: the element interfaces and the methods of the collection
// interfaces that a copy calls on its source.
#if !defined(_RUN_ATL_PROJECTCONFIGATL_H_)
#define _RUN_ATL_PROJECTCONFIGATL_H_

extern const GUID LIBID_RTLib;
extern const GUID CLSID_PointMap;
extern const GUID CLSID_SpotArray;
extern const IID IID_IRtPoint;
extern const IID IID_IRtPointMap;
extern const IID IID_IRtSpot;
extern const IID IID_IRtSpotArray;

struct IRtPoint : public IDispatch {
    virtual HRESULT Copy(IRtPoint* source) = 0;
    virtual HRESULT get_Label(BSTR* value) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;
};

struct IRtPointMap : public IDispatch {
    virtual HRESULT MoveFirst(VARIANT_BOOL* retval) = 0;
    virtual HRESULT MoveNext(VARIANT_BOOL* retval) = 0;
    virtual HRESULT GetPair(BSTR* key, IRtPoint** item, VARIANT_BOOL* retval) = 0;
};

struct IRtSpot : public IDispatch {
    virtual HRESULT Copy(IRtSpot* source) = 0;
};

struct IRtSpotArray : public IDispatch {
    virtual HRESULT GetSize(long* retval) = 0;
    virtual HRESULT GetItem(long index, IRtSpot** retval) = 0;
};

#endif
