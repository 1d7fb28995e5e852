// Stand-in for the precompiled header of the ATL project skeleton in a run
// with the user interface, which the templates folder does not hold yet: the
// class library with its common controls, the template library with the
// module object, the COM object classes, the containers and the library's
// string, as the generated dialogs expect them.
#if !defined(_STDAFX_H_)
#define _STDAFX_H_

#define STRICT
#define _ATL_APARTMENT_THREADED

#include <afxwin.h>
#include <afxext.h>
#include <afxdisp.h>
#include <afxcmn.h>
#include <atlbase.h>

extern CComModule _Module;

#include <atlcom.h>

#include <vector>
#include <map>
#include "zqString.h"

// The interfaces of the type library, which the dialog headers name.
#include "ProjectConfigAtl.h"

// The input box of the MFC DLL's skeleton, which stands in here, names its
// template so.
#define IDD_INPUTBOX IDD_INPUT_BOX

#endif //!defined(_STDAFX_H_)
