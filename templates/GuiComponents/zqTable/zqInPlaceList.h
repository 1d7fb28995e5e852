// zqInPlaceList.h : drop-down list laid over a combo-box cell while a value is chosen
//
// Closing the list hands the chosen item's key to the cell. The list closes
// itself afterwards and deletes its own object.

#if !defined(_ZQINPLACELIST_H_)
#define _ZQINPLACELIST_H_

#include "zqBaseCell.h"

class zqInPlaceList : public CComboBox, public zqCellEditor
{
public:
    // texts and keys of the items; NULL when the list cannot be created
    static zqInPlaceList* Start(zqBaseCell* cell, CWnd* owner, const CRect& rect,
                                const CStringArray& texts, const CDWordArray& keys, long selectedKey);

    virtual void Finish(bool accept);
    virtual void Abandon();

protected:
    zqInPlaceList(zqBaseCell* cell);
    virtual ~zqInPlaceList();
    virtual void PostNcDestroy();

    afx_msg void OnCloseUp();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    void Close();

    zqBaseCell* cell_;
    bool finished_;
};

#endif // !defined(_ZQINPLACELIST_H_)
