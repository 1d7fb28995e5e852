// stdafx.h : precompiled header of the test application
//
// Also the "stdafx.h" that the headers of the configuration library include
// when the test application compiles them.

#if !defined(_TESTPROJECT_STDAFX_H_)
#define _TESTPROJECT_STDAFX_H_

#if _MSC_VER > 1000
#pragma once
#endif

// long template names in debug information
#pragma warning(disable:4786)

#define VC_EXTRALEAN

#include <afxwin.h>         // MFC core and standard components
#include <afxext.h>         // MFC extensions
#include <afxdisp.h>        // MFC automation classes
#include <afxcmn.h>         // MFC common controls

#include <atlbase.h>        // CComBSTR, CComPtr
#include <msxml2.h>         // MSXML document object model

#include <vector>
#include <map>
#include <string>

#include "zqString.h"
#include "XmlSerializable.h"

#endif // !defined(_TESTPROJECT_STDAFX_H_)
