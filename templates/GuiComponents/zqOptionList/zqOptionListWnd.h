// zqOptionListWnd.h : option list with a description pane below it
//
// The window owns its option list; deleting the window object deletes the
// list's groups, rows and cells.

#if !defined(_ZQOPTIONLISTWND_H_)
#define _ZQOPTIONLISTWND_H_

#include "zqOptionList.h"

class zqOptionListWnd : public CWnd
{
public:
    zqOptionListWnd();
    virtual ~zqOptionListWnd();

    // zero when the window cannot be created
    BOOL Create(CRect rect, CWnd* parent);
    // face name, character height in pixels and weight of the list's text
    void SetFontInfo(LPCTSTR faceName, int size, bool bold);
    zqOptionList* GetOptionList();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CRect GetDescriptionRect() const;

    zqOptionList list_;
    CFont font_;
    CFont titleFont_;
};

#endif // !defined(_ZQOPTIONLISTWND_H_)
