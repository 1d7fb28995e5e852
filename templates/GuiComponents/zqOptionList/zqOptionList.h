// zqOptionList.h : list of options in collapsible groups, one value cell per option
//
// Each line is a group title or an option; an option shows its caption on the
// left and its value cell on the right. Clicking a title folds its group.

#if !defined(_ZQOPTIONLIST_H_)
#define _ZQOPTIONLIST_H_

#include "zqOptionGroup.h"

class zqOptionList : public CWnd
{
public:
    zqOptionList();
    virtual ~zqOptionList();

    BOOL Create(const RECT& rect, CWnd* parent, UINT id);

    // sorted lists keep their groups in caption order, others in the order added
    void SetSorted(bool sorted);
    zqOptionGroup* AddGroup(const zqString& caption);
    int GetGroupCount() const;
    zqOptionGroup* GetGroup(int index);

    void SetFonts(CFont* font, CFont* titleFont);
    // the window told when the selected option changes (it shows the description)
    void SetDescriptionWindow(CWnd* window);
    // description of the selected option, or of the selected group
    zqString GetSelectedDescription() const;

    // repaints the list now; nothing happens before the window exists
    BOOL RedrawWindow(LPCRECT updateRect = NULL, CRgn* updateRegion = NULL,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnGetFontMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // a line is a group title (row == -1) or an option of an expanded group
    int GetLineCount() const;
    bool GetLine(int line, int& group, int& row) const;
    int FindLine(int group, int row) const;
    CRect GetLineRect(int line) const;
    CRect GetValueRect(int line) const;
    int GetVisibleLineCount() const;
    zqOptionRow* GetSelectedRow() const;
    void Select(int line);
    void EndEdit();
    void UpdateScrollBar();

    CPtrArray groups_;
    bool sorted_;
    int lineHeight_;
    int topLine_;
    int selGroup_;
    int selRow_;
    CFont* font_;
    CFont* titleFont_;
    CWnd* descriptionWnd_;
};

#endif // !defined(_ZQOPTIONLIST_H_)
