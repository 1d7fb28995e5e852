// zqOptionListWnd.cpp : option list with a description pane below it
//

#include "stdafx.h"
#include "zqOptionListWnd.h"
#include "MemDC.h"
#include "DrawUtils.h"

static const int optionDescriptionHeight = 52;
static const UINT optionListId = 1;

zqOptionListWnd::zqOptionListWnd()
{
}

zqOptionListWnd::~zqOptionListWnd()
{
    // the list window goes with this one; its object is a member
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BEGIN_MESSAGE_MAP(zqOptionListWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL zqOptionListWnd::Create(CRect rect, CWnd* parent)
{
    LPCTSTR className = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));

    if (!CWnd::Create(className, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, 0))
        return FALSE;

    CRect listRect(0, 0, rect.Width(), rect.Height() - optionDescriptionHeight);

    if (listRect.bottom < 0)
        listRect.bottom = 0;
    if (!list_.Create(listRect, this, optionListId)) {
        DestroyWindow();
        return FALSE;
    }
    list_.SetDescriptionWindow(this);
    SetFontInfo(_T("MS Sans Serif"), 11, false);
    return TRUE;
}

void zqOptionListWnd::SetFontInfo(LPCTSTR faceName, int size, bool bold)
{
    LOGFONT logFont;

    memset(&logFont, 0, sizeof(logFont));
    logFont.lfHeight = -((size > 0) ? size : 11);
    logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    lstrcpyn(logFont.lfFaceName, faceName, LF_FACESIZE);

    font_.DeleteObject();
    titleFont_.DeleteObject();
    font_.CreateFontIndirect(&logFont);
    logFont.lfWeight = FW_BOLD;
    titleFont_.CreateFontIndirect(&logFont);
    list_.SetFonts(&font_, &titleFont_);
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

zqOptionList* zqOptionListWnd::GetOptionList()
{
    return &list_;
}

CRect zqOptionListWnd::GetDescriptionRect() const
{
    CRect rc;

    GetClientRect(rc);
    rc.top = rc.bottom - optionDescriptionHeight;
    if (rc.top < 0)
        rc.top = 0;
    return rc;
}

BOOL zqOptionListWnd::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void zqOptionListWnd::OnPaint()
{
    CPaintDC dc(this);
    CMemDC memDC(&dc);
    CRect area = GetDescriptionRect();
    CRect text(area);

    memDC.FillSolidRect(area, ::GetSysColor(COLOR_BTNFACE));
    DrawUtils::DrawRect(memDC, area, ::GetSysColor(COLOR_BTNSHADOW));
    text.DeflateRect(6, 4);

    CFont* oldFont = memDC.SelectObject(&font_);
    DrawUtils::DrawString(memDC, list_.GetSelectedDescription(), text,
                          DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS,
                          ::GetSysColor(COLOR_BTNTEXT));
    memDC.SelectObject(oldFont);
}

void zqOptionListWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (list_.GetSafeHwnd() != NULL) {
        int height = cy - optionDescriptionHeight;

        list_.MoveWindow(0, 0, cx, (height < 0) ? 0 : height);
    }
    Invalidate();
}
