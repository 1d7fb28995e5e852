// zqSplitDialog.h : dialog split into a navigation tree and a view area
//
// The generated main dialog derives from zqSplitDialog. The tree (tree_) fills
// the left part, the registered child views share the right part (one shown at
// a time), OK and Cancel sit at the bottom right. The divider can be dragged;
// splitterPos_ is its distance from the left edge in pixels.
//
// The dialog listens to its tree: OnTreeNodeSelection(oldItem, newItem) and
// OnTreeNodeExpansion(item) are called after the selection moved and after a
// node was expanded or collapsed. Both do nothing here; the derived dialog
// overrides them.

#if !defined(_ZQSPLITDIALOG_H_)
#define _ZQSPLITDIALOG_H_

#include "MainTreeCtrl.h"
#include "IMainTreeCtrlListener.h"

#ifndef IDD_CFG_MGR_TEMPLATE
#define IDD_CFG_MGR_TEMPLATE 1000
#endif

class zqSplitDialog : public CDialog, public IMainTreeCtrlListener
{
public:
    zqSplitDialog(CWnd* pParent = NULL);
    virtual ~zqSplitDialog();

    enum { IDD = IDD_CFG_MGR_TEMPLATE };

    // child views: created by the caller with this dialog as parent; the
    // result is the view's index
    int AppendChild(CWnd* child);
    // shows the view of the index; any other number shows none
    void SelectChild(int index);
    CWnd* GetChild(int index);
    CWnd* GetActiveChild();
    // lays out the tree, the shown view and the buttons from splitterPos_
    void UpdateWindowSize();

    // IMainTreeCtrlListener
    virtual void OnTreeNodeSelection(HTREEITEM oldItem, HTREEITEM newItem);
    virtual void OnTreeNodeExpansion(HTREEITEM item);

protected:
    virtual BOOL OnInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void OnOK();
    virtual void OnCancel();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO FAR* lpMMI);
    DECLARE_MESSAGE_MAP()

    bool IsOverSplitter(CPoint point) const;
    CRect GetViewRect() const;

    MainTreeCtrl tree_;
    int splitterPos_;

    CPtrArray children_;
    int activeChild_;
    bool dragging_;
};

#endif // !defined(_ZQSPLITDIALOG_H_)
