// Stand-in of the element coclass of the map: its key property Label.
#if !defined(_RUN_ATL_RTPOINT_H_)
#define _RUN_ATL_RTPOINT_H_

// Its only state is label_, which Copy, get_Label and put_Label read or replace.
class RtPoint : public IDispatchImpl<IRtPoint, &IID_IRtPoint, &LIBID_RTLib>
{
public:
    STDMETHOD(Copy)(IRtPoint* source)
    {
        // NULL is refused with E_POINTER and label_ is left unchanged.
        if (source == NULL)
            return E_POINTER;
        CComBSTR label;
        source->get_Label(&label);
        label_ = W2T(label);
        return S_OK;
    }
    // Each call allocates a new BSTR that the caller frees.
    STDMETHOD(get_Label)(BSTR* value)
    {
        *value = label_.AllocSysString();
        return S_OK;
    }
    STDMETHOD(put_Label)(BSTR value)
    {
        // W2T turns a NULL BSTR into an empty label.
        label_ = W2T(value);
        return S_OK;
    }
    STDMETHOD(CleanUp)() { return S_OK; }

private:
    zqString label_;
};

#endif
