// DrawUtils.h : small drawing helpers of the generated dialogs and the components
//

#if !defined(_DRAWUTILS_H_)
#define _DRAWUTILS_H_

class DrawUtils
{
public:
    // one-pixel frame along the rectangle
    static void DrawRect(CDC* dc, const CRect& rect, COLORREF colour);
    // text in the rectangle with a font of the face and height (a LOGFONT height:
    // negative for a character height in pixels)
    static void DrawString(CDC* dc, const zqString& text, const CRect& rect, UINT format,
                           LPCTSTR faceName, int height, COLORREF colour);
    // text with the font currently selected into the device context
    static void DrawString(CDC* dc, const zqString& text, const CRect& rect, UINT format, COLORREF colour);
    // a 16 by 16 icon resource centred in the rectangle; false when the icon is missing
    static bool DrawIcon(CDC* dc, UINT iconId, const CRect& rect);
    // a bitmap resource stretched over the rectangle; false when the bitmap is missing
    static bool DrawBitmap(CDC* dc, UINT bitmapId, const CRect& rect);
};

#endif // !defined(_DRAWUTILS_H_)
