// Stand-in of the element coclass of the array.
#if !defined(_RUN_ATL_RTSPOT_H_)
#define _RUN_ATL_RTSPOT_H_

class RtSpot : public IDispatchImpl<IRtSpot, &IID_IRtSpot, &LIBID_RTLib>
{
public:
    STDMETHOD(Copy)(IRtSpot* source) { return source == NULL ? E_POINTER : S_OK; }
    STDMETHOD(CleanUp)() { return S_OK; }
};

#endif
