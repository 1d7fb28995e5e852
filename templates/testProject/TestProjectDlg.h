// TestProjectDlg.h : main dialog of the test application
//
// TestProjectDlg.cpp is written by each generation run: it holds the About box
// and the button handler that edits test.xml through the configuration dialog.

#if !defined(_TESTPROJECTDLG_H_)
#define _TESTPROJECTDLG_H_

#if _MSC_VER > 1000
#pragma once
#endif

class CTestProjectDlg : public CDialog
{
public:
    CTestProjectDlg(CWnd* pParent = NULL);

    //{{AFX_DATA(CTestProjectDlg)
    enum { IDD = IDD_TESTPROJECT_DIALOG };
    //}}AFX_DATA

    //{{AFX_VIRTUAL(CTestProjectDlg)
protected:
    virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support
    //}}AFX_VIRTUAL

protected:
    HICON m_hIcon;

    //{{AFX_MSG(CTestProjectDlg)
    virtual BOOL OnInitDialog();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnCmdRuntest();
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()
};

#endif // !defined(_TESTPROJECTDLG_H_)
