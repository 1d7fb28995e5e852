// MainTreeCtrl.h : navigation tree of the configuration dialog
//
// A tree control that reports selection changes and expansions to one
// listener (IMainTreeCtrlListener), so that its owner need not handle the
// tree's notifications itself. A right click selects the clicked node before
// the parent sees the click.

#if !defined(_MAINTREECTRL_H_)
#define _MAINTREECTRL_H_

#include "IMainTreeCtrlListener.h"

class MainTreeCtrl : public CTreeCtrl
{
public:
    MainTreeCtrl();
    virtual ~MainTreeCtrl();

    // NULL stops the calls
    void SetListener(IMainTreeCtrlListener* listener);
    IMainTreeCtrlListener* GetListener() const;

protected:
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    IMainTreeCtrlListener* listener_;
};

#endif // !defined(_MAINTREECTRL_H_)
