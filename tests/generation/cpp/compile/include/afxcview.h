// Our own declarations of the class library's control views (a view that is
// a tree or a list control) for the syntax-only compile check of generated
// projects. Declarations only, with the documented signatures.
#ifndef PELLACOR_CHECK_AFXCVIEW_H
#define PELLACOR_CHECK_AFXCVIEW_H

#include <afxwin.h>
#include <afxcmn.h>

class CCtrlView : public CView {
    DECLARE_DYNCREATE(CCtrlView)
public:
    CCtrlView(LPCTSTR lpszClass, DWORD dwStyle);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
protected:
    virtual void OnDraw(CDC* pDC);
};

class CTreeView : public CCtrlView {
    DECLARE_DYNCREATE(CTreeView)
public:
    CTreeView();
    CTreeCtrl& GetTreeCtrl() const;
};

class CListView : public CCtrlView {
    DECLARE_DYNCREATE(CListView)
public:
    CListView();
    CListCtrl& GetListCtrl() const;
};

#endif
