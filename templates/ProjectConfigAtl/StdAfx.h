// stdafx.h : precompiled header of the configuration server
//
// Every source of the COM server, generated or copied, includes this file
// first: the class library, the template library with the module object
// (_Module, defined in ProjectConfigAtl.cpp), the COM object classes and the
// XML document object model.

#if !defined(_PROJECTCONFIGATL_STDAFX_H_)
#define _PROJECTCONFIGATL_STDAFX_H_

#if _MSC_VER > 1000
#pragma once
#endif

// long template names in debug information
#pragma warning(disable:4786)

#define STRICT
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0400
#endif
#define _ATL_APARTMENT_THREADED

#include <afxwin.h>         // MFC core and standard components
#include <afxdisp.h>        // MFC automation classes
#include <afxcmn.h>         // MFC common controls

// The shared components and the string class mark their classes for export
// from the MFC extension DLL; inside the COM server they are its own classes.
#undef AFX_EXT_CLASS
#define AFX_EXT_CLASS

// The table components name the combo-box button bitmaps and their in-place
// editor as the MFC DLL's resource header does; here the bitmaps are the
// ones of the server's resource.h.
#define IDB_COMBOBOX_NORMAL     IDB_COMBO_BOX_NORMAL
#define IDB_COMBOBOX_OVER       IDB_COMBO_BOX_OVER
#define IDC_ZQ_INPLACE_EDITOR   20208

#include <atlbase.h>
// the module object of the server; the template library's classes below
// refer to it
extern CComModule _Module;
#include <atlcom.h>

#include <msxml2.h>         // MSXML document object model

#include <float.h>          // _isnan, _finite: NaN compares unreliably with older compilers
#include <vector>
#include <map>
#include <string>

#include "zqString.h"

// the interfaces MIDL makes from ProjectConfigAtl.idl, which every
// generated class and dialog names
#include "ProjectConfigAtl.h"

#endif // !defined(_PROJECTCONFIGATL_STDAFX_H_)
