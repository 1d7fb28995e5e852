// stdafx.h : precompiled header of the configuration library
//
// Every source of the library, generated or copied, includes this file first.

#if !defined(_PROJECTCONFIGDLL_STDAFX_H_)
#define _PROJECTCONFIGDLL_STDAFX_H_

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

#include <atlbase.h>        // CComBSTR, CComPtr, CComVariant, USES_CONVERSION, W2T
#include <msxml2.h>         // MSXML document object model

#include <float.h>          // _isnan, _finite: NaN compares unreliably with older compilers
#include <vector>
#include <map>
#include <string>

#include "zqString.h"
#include "XmlSerializable.h"
#include "NumericEdit.h"    // CAMSNumericEdit, used by the generated class dialogs

#endif // !defined(_PROJECTCONFIGDLL_STDAFX_H_)
