// IMainTreeCtrlListener.h : what the navigation tree tells its owner
//
// MainTreeCtrl calls its listener after the selection moved and after a node
// was expanded or collapsed. The split dialog is the listener of its tree and
// hands both calls on to the dialog derived from it.

#if !defined(_IMAINTREECTRLLISTENER_H_)
#define _IMAINTREECTRLLISTENER_H_

class IMainTreeCtrlListener
{
public:
    virtual ~IMainTreeCtrlListener() {}

    // the selection moved from oldItem (NULL when there was none) to newItem
    virtual void OnTreeNodeSelection(HTREEITEM oldItem, HTREEITEM newItem) = 0;
    // item was expanded or collapsed
    virtual void OnTreeNodeExpansion(HTREEITEM item) = 0;
};

#endif // !defined(_IMAINTREECTRLLISTENER_H_)
