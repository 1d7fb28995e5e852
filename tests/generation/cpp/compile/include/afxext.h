// Our own declarations of the class library's extension classes for the
// syntax-only compile check of generated projects. Declarations only.
#ifndef PELLACOR_CHECK_AFXEXT_H
#define PELLACOR_CHECK_AFXEXT_H

#include <afxwin.h>

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    CBitmapButton();
    virtual ~CBitmapButton();
    BOOL LoadBitmaps(LPCTSTR lpszBitmapResource, LPCTSTR lpszBitmapResourceSel = NULL,
                     LPCTSTR lpszBitmapResourceFocus = NULL, LPCTSTR lpszBitmapResourceDisabled = NULL);
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
                     UINT nIDBitmapResourceDisabled = 0);
    BOOL AutoLoad(UINT nID, CWnd* pParent);
    void SizeToContent();
};

#endif // PELLACOR_CHECK_AFXEXT_H
