// zqInPlaceEdit.h : edit box laid over a cell while its text is edited
//
// Enter or leaving the box hands the text to the cell, Escape drops it. The
// box closes itself afterwards and deletes its own object.

#if !defined(_ZQINPLACEEDIT_H_)
#define _ZQINPLACEEDIT_H_

#include "zqBaseCell.h"

class zqInPlaceEdit : public CEdit, public zqCellEditor
{
public:
    // NULL when the box cannot be created
    static zqInPlaceEdit* Start(zqBaseCell* cell, CWnd* owner, const CRect& rect, const zqString& text);

    virtual void Finish(bool accept);
    virtual void Abandon();

protected:
    zqInPlaceEdit(zqBaseCell* cell);
    virtual ~zqInPlaceEdit();
    virtual void PostNcDestroy();

    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    void Close();

    zqBaseCell* cell_;
    bool finished_;
};

#endif // !defined(_ZQINPLACEEDIT_H_)
