// TestProject.cpp : application class of the test application
//
// The application shows one dialog; its button loads test.xml into the
// configuration, shows the configuration dialog of the library and saves the
// result (see TestProjectDlg.cpp, which each generation run writes).

#include "stdafx.h"
#include "TestProject.h"
#include "TestProjectDlg.h"

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

BEGIN_MESSAGE_MAP(CTestProjectApp, CWinApp)
    //{{AFX_MSG_MAP(CTestProjectApp)
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

CTestProjectApp::CTestProjectApp()
{
}

// the one application object
CTestProjectApp theApp;

BOOL CTestProjectApp::InitInstance()
{
    AfxEnableControlContainer();
    ::CoInitialize(NULL);

    CTestProjectDlg dlg;

    m_pMainWnd = &dlg;
    dlg.DoModal();

    ::CoUninitialize();
    // the dialog has closed: leave instead of running a message loop
    return FALSE;
}
