// Stand-in of the element class of the map: its key member Label.
#if !defined(_RUN_MFC_RTPOINT_H_)
#define _RUN_MFC_RTPOINT_H_

#include "XmlSerializable.h"

// As the generated element headers do, for the map class's header.
using namespace std;

class RtPoint
{
public:
    zqString GetLabel() const { return label_; }
    void SetLabel(const zqString& label) { label_ = label; }

private:
    zqString label_;
};

#endif
