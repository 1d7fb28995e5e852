// DrawUtils.cpp : small drawing helpers of the generated dialogs and the components
//

#include "stdafx.h"
#include "DrawUtils.h"

void DrawUtils::DrawRect(CDC* dc, const CRect& rect, COLORREF colour)
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = (CBrush*)dc->SelectStockObject(NULL_BRUSH);

    dc->Rectangle(rect);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void DrawUtils::DrawString(CDC* dc, const zqString& text, const CRect& rect, UINT format,
                           LPCTSTR faceName, int height, COLORREF colour)
{
    CFont font;
    LOGFONT logFont;

    memset(&logFont, 0, sizeof(logFont));
    logFont.lfHeight = height;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    lstrcpyn(logFont.lfFaceName, faceName, LF_FACESIZE);
    if (!font.CreateFontIndirect(&logFont)) {
        DrawString(dc, text, rect, format, colour);
        return;
    }

    CFont* oldFont = dc->SelectObject(&font);
    DrawString(dc, text, rect, format, colour);
    dc->SelectObject(oldFont);
}

void DrawUtils::DrawString(CDC* dc, const zqString& text, const CRect& rect, UINT format, COLORREF colour)
{
    CRect area(rect);
    COLORREF oldColour = dc->SetTextColor(colour);
    int oldMode = dc->SetBkMode(TRANSPARENT);

    dc->DrawText((LPCTSTR)text, text.GetLength(), area, format);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColour);
}

bool DrawUtils::DrawIcon(CDC* dc, UINT iconId, const CRect& rect)
{
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(iconId), RT_GROUP_ICON);
    HICON icon = (HICON)::LoadImage(module, MAKEINTRESOURCE(iconId), IMAGE_ICON, 16, 16, 0);

    if (icon == NULL)
        return false;
    ::DrawIconEx(dc->GetSafeHdc(), rect.left + (rect.Width() - 16) / 2, rect.top + (rect.Height() - 16) / 2,
                 icon, 16, 16, 0, NULL, DI_NORMAL);
    ::DestroyIcon(icon);
    return true;
}

bool DrawUtils::DrawBitmap(CDC* dc, UINT bitmapId, const CRect& rect)
{
    CBitmap bitmap;
    BITMAP info;
    CDC source;

    if (!bitmap.LoadBitmap(bitmapId) || !source.CreateCompatibleDC(dc))
        return false;
    bitmap.GetBitmap(&info);

    CBitmap* old = source.SelectObject(&bitmap);
    dc->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &source, 0, 0,
                   info.bmWidth, info.bmHeight, SRCCOPY);
    source.SelectObject(old);
    return true;
}
