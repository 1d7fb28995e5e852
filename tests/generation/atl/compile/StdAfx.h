// Stand-in for the precompiled header of the ATL project skeleton, which the
// templates folder does not hold yet: the class library, the template
// library with the module object, and the COM object classes, as the
// generated ATL classes expect them.
#if !defined(_STDAFX_H_)
#define _STDAFX_H_

#define STRICT
#define _ATL_APARTMENT_THREADED

#include <afxwin.h>
#include <afxdisp.h>
#include <atlbase.h>

extern CComModule _Module;

#include <atlcom.h>

#endif //!defined(_STDAFX_H_)
