// TestProject.h : application class of the test application
//

#if !defined(_TESTPROJECT_H_)
#define _TESTPROJECT_H_

#if _MSC_VER > 1000
#pragma once
#endif

#include "resource.h"

class CTestProjectApp : public CWinApp
{
public:
    CTestProjectApp();

    //{{AFX_VIRTUAL(CTestProjectApp)
public:
    virtual BOOL InitInstance();
    //}}AFX_VIRTUAL

    //{{AFX_MSG(CTestProjectApp)
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()
};

#endif // !defined(_TESTPROJECT_H_)
