// IZqCellListener.h : receiver of value changes of table and option-list cells
//
// A cell calls the overload of its value type, with the name given by
// zqBaseCell::SetName, before it takes a value the user entered; returning
// false refuses the change and the cell keeps its old value.

#if !defined(_IZQCELLLISTENER_H_)
#define _IZQCELLLISTENER_H_

class IZqCellListener
{
public:
    virtual bool OnValueChanged(const zqString& fieldName, double oldValue, double newValue) = 0;
    virtual bool OnValueChanged(const zqString& fieldName, long oldValue, long newValue) = 0;
    virtual bool OnValueChanged(const zqString& fieldName, bool oldValue, bool newValue) = 0;
    virtual bool OnValueChanged(const zqString& fieldName, zqString oldValue, zqString newValue) = 0;
};

#endif // !defined(_IZQCELLLISTENER_H_)
