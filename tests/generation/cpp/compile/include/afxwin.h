// Our own declarations of the class library's windows, drawing, dialogs,
// controls and application classes for the syntax-only compile check of
// generated projects. Declarations only, with the documented signatures.
#ifndef PELLACOR_CHECK_AFXWIN_H
#define PELLACOR_CHECK_AFXWIN_H

#include <afx.h>
#include <commctrl.h>

// These forward declarations let the classes below refer to one another by pointer or reference
// before their definitions, as CWnd's members do with CDC, CMenu and CScrollBar.
class CWnd;
class CDC;
class CMenu;
class CFont;
class CBitmap;
class CBrush;
class CPen;
class CRgn;
class CScrollBar;
class CCmdUI;
class CDataExchange;
class CWinApp;
class CCreateContext;
class CImageList;

// ---------------------------------------------------------------------------
// Commands and message maps

#define CN_COMMAND 0
// All bits are set, so an update-UI row never carries the same code as a command row, whose code
// is CN_COMMAND, 0. ON_UPDATE_COMMAND_UI stores 0xFFFFFFFF where ON_COMMAND stores 0 for the same
// id.
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

class CCmdTarget;
// Every handler in a map row is stored as this one type, a CCmdTarget member taking and returning
// nothing. The entry macros convert to it only after checking the handler's real signature.
typedef void (AFX_MSG_CALL CCmdTarget::*AFX_PMSG)(void);
typedef void (AFX_MSG_CALL CWnd::*AFX_PMSGW)(void);

// One row of a message map. nMessage is the window message and nCode the command or notification
// code. nID to nLastID is the id range, and the two are equal for single-id rows. nSig is 0 in
// every row built here, and pfn is the converted handler.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    UINT nSig;
    AFX_PMSG pfn;
};

// pfnGetBaseMap returns the base class's map, so maps chain up the class hierarchy. lpEntries
// points at the first row of an array that ends in an all-zero row.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The macro ends in a protected section, so any member declared after it in a class body is
// protected unless another access label follows. It declares both functions that BEGIN_MESSAGE_MAP
// and END_MESSAGE_MAP then define.
#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    virtual const AFX_MSGMAP* GetMessageMap() const;

// The entries live inside a member function of the class, so a handler named
// without its class is looked up there, and the base class must have a map.
#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() \
    { \
        typedef theClass PellacorCheckThisClass; \
        typedef baseClass PellacorCheckBaseClass; \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// The all-zero row closes the array as its sentinel. The array and the map are static locals, so
// the returned pointer stays valid for the rest of the run and points at the same map on every
// call.
#define END_MESSAGE_MAP() \
            { 0, 0, 0, 0, 0, (AFX_PMSG)0 } \
        }; \
        static const AFX_MSGMAP messageMap = { &PellacorCheckBaseClass::GetThisMessageMap, &_messageEntries[0] }; \
        return &messageMap; \
    }

// Each entry takes the handler with exactly the signature the message gives.
#define PELLACOR_CHECK_HANDLER(signature, memberFxn) \
    ((AFX_PMSG)(static_cast<signature>(&PellacorCheckThisClass::memberFxn)))
// Each row sets nSig to 0 and passes the handler through PELLACOR_CHECK_HANDLER. That static_cast
// turns &ThisClass::fn into a base-class member pointer only when parameters and return type match
// exactly, and it picks the matching overload if the name is overloaded. The class must derive
// from the class named in the signature. The C-style cast to AFX_PMSG then drops the signature.
// The trailing comma lets rows follow one another up to the sentinel.
#define PELLACOR_CHECK_ENTRY(msg, code, id, lastId, signature, memberFxn) \
    { msg, code, id, lastId, 0, PELLACOR_CHECK_HANDLER(signature, memberFxn) },

// In a dialog's map, ON_COMMAND(IDC_GO, OnGo) gives { WM_COMMAND, 0, IDC_GO, IDC_GO, 0, handler }.
// It compiles only if OnGo is void with no parameters. The (WORD) cast keeps the low 16 bits of
// the id, so 0x10005 is stored as 5.
#define ON_COMMAND(id, memberFxn) \
    PELLACOR_CHECK_ENTRY(WM_COMMAND, CN_COMMAND, (WORD)id, (WORD)id, void (AFX_MSG_CALL CCmdTarget::*)(void), memberFxn)
// Range form: the handler receives the command id as a UINT. nID and nLastID hold the first and
// last ids, for example 100 and 105 for six commands.
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    PELLACOR_CHECK_ENTRY(WM_COMMAND, CN_COMMAND, (WORD)id, (WORD)idLast, void (AFX_MSG_CALL CCmdTarget::*)(UINT), memberFxn)
// Update-UI rows take a handler with a CCmdUI* parameter and store CN_UPDATE_COMMAND_UI as the
// code, so they stay apart from the command row for the same id.
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    PELLACOR_CHECK_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, (WORD)id, (WORD)id, void (AFX_MSG_CALL CCmdTarget::*)(CCmdUI*), memberFxn)
// The notification code goes into nCode. Each of the ON_BN_, ON_EN_, ON_CBN_ and ON_LBN_ macros
// below is this row with a fixed code.
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    PELLACOR_CHECK_ENTRY(WM_COMMAND, (WORD)wNotifyCode, (WORD)id, (WORD)id, void (AFX_MSG_CALL CCmdTarget::*)(void), memberFxn)
// The cast through int and then WORD keeps the low 16 bits of the notification code, negative
// codes included: a code of -2 is stored as 65534. The handler takes NMHDR* and LRESULT*.
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    PELLACOR_CHECK_ENTRY(WM_NOTIFY, (WORD)(int)wNotifyCode, (WORD)id, (WORD)id, void (AFX_MSG_CALL CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)
// The range handler receives the control id as its first UINT parameter, ahead of the NMHDR* and
// LRESULT* that ON_NOTIFY passes.
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    PELLACOR_CHECK_ENTRY(WM_NOTIFY, (WORD)(int)wNotifyCode, (WORD)id, (WORD)idLast, void (AFX_MSG_CALL CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn)
// Differs from ON_NOTIFY in that the handler also takes the id and returns BOOL, so a void handler
// fails this row's cast.
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
    PELLACOR_CHECK_ENTRY(WM_NOTIFY, (WORD)(int)wNotifyCode, (WORD)id, (WORD)id, BOOL (AFX_MSG_CALL CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn)
// The signature names CWnd, so the map's class must derive from CWnd for the cast to compile. Code
// and ids are 0, so only the message selects the row.
#define ON_MESSAGE(message, memberFxn) \
    PELLACOR_CHECK_ENTRY(message, 0, 0, 0, LRESULT (AFX_MSG_CALL CWnd::*)(WPARAM, LPARAM), memberFxn)
// The message field is a fixed constant, and nMessageVariable does not appear in the expansion.
// What this row checks is the handler, with the same signature as ON_MESSAGE.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    PELLACOR_CHECK_ENTRY(0xC000, 0, 0, 0, LRESULT (AFX_MSG_CALL CWnd::*)(WPARAM, LPARAM), memberFxn)
// The message field adds a fixed offset to WM_COMMAND, so this row never equals a plain ON_CONTROL
// row for the same code. Both ids are 0.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    PELLACOR_CHECK_ENTRY(WM_COMMAND + 0xBC00, (WORD)wNotifyCode, 0, 0, void (AFX_MSG_CALL CCmdTarget::*)(void), memberFxn)
// Same scheme for notifications: WM_NOTIFY plus the offset, the truncated code, zero ids, and a
// handler taking NMHDR* and LRESULT*.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    PELLACOR_CHECK_ENTRY(WM_NOTIFY + 0xBC00, (WORD)(int)wNotifyCode, 0, 0, void (AFX_MSG_CALL CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)

// ON_BN_CLICKED(IDOK, OnOK) becomes a WM_COMMAND row with code BN_CLICKED. It compiles even when
// the class only inherits OnOK from CDialog, because the name is looked up through the class.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// Window-message rows set the code and both ids to 0, so only the message picks the handler.
#define PELLACOR_CHECK_WM(msg, signature, memberFxn) PELLACOR_CHECK_ENTRY(msg, 0, 0, 0, signature, memberFxn)
// Each ON_WM_ macro fixes the handler's name. If the class declares no such member, lookup finds
// CWnd's protected declaration with the matching signature, so the row still compiles. If the
// class declares one with other parameters, that one hides CWnd's and the cast fails: for example,
// void OnSize(int, int) breaks ON_WM_SIZE().
#define ON_WM_CREATE() PELLACOR_CHECK_WM(WM_CREATE, int (AFX_MSG_CALL CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() PELLACOR_CHECK_WM(WM_DESTROY, void (AFX_MSG_CALL CWnd::*)(void), OnDestroy)
#define ON_WM_CLOSE() PELLACOR_CHECK_WM(WM_CLOSE, void (AFX_MSG_CALL CWnd::*)(void), OnClose)
#define ON_WM_NCDESTROY() PELLACOR_CHECK_WM(WM_NCDESTROY, void (AFX_MSG_CALL CWnd::*)(void), OnNcDestroy)
#define ON_WM_SIZE() PELLACOR_CHECK_WM(WM_SIZE, void (AFX_MSG_CALL CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_SIZING() PELLACOR_CHECK_WM(WM_SIZING, void (AFX_MSG_CALL CWnd::*)(UINT, LPRECT), OnSizing)
#define ON_WM_MOVE() PELLACOR_CHECK_WM(WM_MOVE, void (AFX_MSG_CALL CWnd::*)(int, int), OnMove)
#define ON_WM_PAINT() PELLACOR_CHECK_WM(WM_PAINT, void (AFX_MSG_CALL CWnd::*)(void), OnPaint)
// The handler must return BOOL, so a void OnEraseBkgnd in the class fails this row's cast.
#define ON_WM_ERASEBKGND() PELLACOR_CHECK_WM(WM_ERASEBKGND, BOOL (AFX_MSG_CALL CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_CTLCOLOR() PELLACOR_CHECK_WM(WM_CTLCOLOR, HBRUSH (AFX_MSG_CALL CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_SHOWWINDOW() PELLACOR_CHECK_WM(WM_SHOWWINDOW, void (AFX_MSG_CALL CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_GETMINMAXINFO() PELLACOR_CHECK_WM(WM_GETMINMAXINFO, void (AFX_MSG_CALL CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_SYSCOMMAND() PELLACOR_CHECK_WM(WM_SYSCOMMAND, void (AFX_MSG_CALL CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_QUERYDRAGICON() PELLACOR_CHECK_WM(WM_QUERYDRAGICON, HCURSOR (AFX_MSG_CALL CWnd::*)(void), OnQueryDragIcon)
#define ON_WM_SETFOCUS() PELLACOR_CHECK_WM(WM_SETFOCUS, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() PELLACOR_CHECK_WM(WM_KILLFOCUS, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_SETCURSOR() PELLACOR_CHECK_WM(WM_SETCURSOR, BOOL (AFX_MSG_CALL CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_GETDLGCODE() PELLACOR_CHECK_WM(WM_GETDLGCODE, UINT (AFX_MSG_CALL CWnd::*)(void), OnGetDlgCode)
#define ON_WM_KEYDOWN() PELLACOR_CHECK_WM(WM_KEYDOWN, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() PELLACOR_CHECK_WM(WM_KEYUP, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR() PELLACOR_CHECK_WM(WM_CHAR, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_MOUSEMOVE() PELLACOR_CHECK_WM(WM_MOUSEMOVE, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_LBUTTONDOWN() PELLACOR_CHECK_WM(WM_LBUTTONDOWN, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() PELLACOR_CHECK_WM(WM_LBUTTONUP, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() PELLACOR_CHECK_WM(WM_LBUTTONDBLCLK, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() PELLACOR_CHECK_WM(WM_RBUTTONDOWN, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() PELLACOR_CHECK_WM(WM_RBUTTONUP, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnRButtonUp)
// zDelta is a short here; a handler declaring it as int does not match and the row fails to
// compile.
#define ON_WM_MOUSEWHEEL() PELLACOR_CHECK_WM(WM_MOUSEWHEEL, BOOL (AFX_MSG_CALL CWnd::*)(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_VSCROLL() PELLACOR_CHECK_WM(WM_VSCROLL, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_HSCROLL() PELLACOR_CHECK_WM(WM_HSCROLL, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_TIMER() PELLACOR_CHECK_WM(WM_TIMER, void (AFX_MSG_CALL CWnd::*)(UINT), OnTimer)
#define ON_WM_CONTEXTMENU() PELLACOR_CHECK_WM(WM_CONTEXTMENU, void (AFX_MSG_CALL CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_DRAWITEM() PELLACOR_CHECK_WM(WM_DRAWITEM, void (AFX_MSG_CALL CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() PELLACOR_CHECK_WM(WM_MEASUREITEM, void (AFX_MSG_CALL CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_MOUSEACTIVATE() PELLACOR_CHECK_WM(WM_MOUSEACTIVATE, int (AFX_MSG_CALL CWnd::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_NCHITTEST() PELLACOR_CHECK_WM(WM_NCHITTEST, UINT (AFX_MSG_CALL CWnd::*)(CPoint), OnNcHitTest)
#define ON_WM_CAPTURECHANGED() PELLACOR_CHECK_WM(WM_CAPTURECHANGED, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnCaptureChanged)

// CCmdTarget declares a message map itself, so any class deriving from it may name it as the base
// in BEGIN_MESSAGE_MAP and end its map chain there.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();
    // Last in the class body, so the protected label the macro adds affects no later member.
    DECLARE_MESSAGE_MAP()
};

// Handlers registered with ON_UPDATE_COMMAND_UI receive a pointer to this class. Its four setters
// are virtual and its data members are public.
class CCmdUI {
public:
    UINT m_nID;
    UINT m_nIndex;
    CMenu* m_pMenu;
    CWnd* m_pOther;
    // Defaults let update handlers write pCmdUI->Enable() or pCmdUI->SetCheck(), which pass TRUE
    // and 1.
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
};

// ---------------------------------------------------------------------------
// Drawing

class CGdiObject : public CObject {
    DECLARE_DYNCREATE(CGdiObject)
public:
    // The wrapped handle is public, and operator HGDIOBJ below lets the object itself be passed to
    // functions taking a raw handle.
    HGDIOBJ m_hObject;
    CGdiObject();
    virtual ~CGdiObject();
    operator HGDIOBJ() const;
    HGDIOBJ GetSafeHandle() const;
    // Static, so it is called as CGdiObject::FromHandle(h) without an object.
    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int nCount, LPVOID lpObject) const;
    BOOL CreateStockObject(int nIndex);
    BOOL UnrealizeObject();
};

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    // This static FromHandle hides CGdiObject's, so CPen::FromHandle accepts only what converts to
    // HPEN; where HPEN and HGDIOBJ are distinct types, a plain HGDIOBJ needs a cast first. The
    // other drawing classes below do the same with their own handle types.
    static CPen* PASCAL FromHandle(HPEN hPen);
    CPen();
    // Lets a pen be built and created in one step, as in CPen pen(PS_SOLID, 1, RGB(0, 0, 0)).
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(LPLOGPEN lpLogPen);
    operator HPEN() const;
    int GetLogPen(LOGPEN* pLogPen);
};

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    static CBrush* PASCAL FromHandle(HBRUSH hBrush);
    CBrush();
    // This single-argument constructor is not explicit, so a COLORREF converts to a CBrush
    // wherever a CBrush or a const CBrush& is expected.
    CBrush(COLORREF crColor);
    CBrush(int nIndex, COLORREF crColor);
    CBrush(CBitmap* pBitmap);
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
    BOOL CreatePatternBrush(CBitmap* pBitmap);
    BOOL CreateSysColorBrush(int nIndex);
    operator HBRUSH() const;
    int GetLogBrush(LOGBRUSH* pLogBrush);
};

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    static CFont* PASCAL FromHandle(HFONT hFont);
    CFont();
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // None of the fourteen parameters has a default, so every call passes all of them.
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
    // pDC defaults to NULL, so a call may give just the size and face name.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = NULL);
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = NULL);
    operator HFONT() const;
    int GetLogFont(LOGFONT* pLogFont);
};

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    static CBitmap* PASCAL FromHandle(HBITMAP hBitmap);
    CBitmap();
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadOEMBitmap(UINT nIDBitmap);
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateBitmapIndirect(LPBITMAP lpBitmap);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight);
    operator HBITMAP() const;
    int GetBitmap(BITMAP* pBitMap);
    CSize SetBitmapDimension(int nWidth, int nHeight);
    CSize GetBitmapDimension() const;
};

class CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)
public:
    static CRgn* PASCAL FromHandle(HRGN hRgn);
    CRgn();
    operator HRGN() const;
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3);
    // Returns int, unlike the BOOL results of the Create functions around it.
    int CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const;
    BOOL RectInRegion(LPCRECT lpRect) const;
};

class CDC : public CObject {
    DECLARE_DYNCREATE(CDC)
public:
    // m_hDC and m_hAttribDC are separate public handles, and m_bPrinting is public alongside
    // IsPrinting.
    HDC m_hDC;
    HDC m_hAttribDC;
    BOOL m_bPrinting;

    CDC();
    virtual ~CDC();
    operator HDC() const;
    HDC GetSafeHdc() const;
    CWnd* GetWindow() const;
    static CDC* PASCAL FromHandle(HDC hDC);
    BOOL Attach(HDC hDC);
    // Detach is virtual while Attach is not, so a derived DC may override only the detach step.
    virtual HDC Detach();
    BOOL IsPrinting() const;

    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    // The int that SaveDC returns is the value RestoreDC takes.
    virtual int SaveDC();
    virtual BOOL RestoreDC(int nSavedDC);
    int GetDeviceCaps(int nIndex) const;

    CGdiObject* SelectStockObject(int nIndex);
    // The overload and its return type follow the argument's static type: a CPen* gets a CPen*, a
    // CRgn* gets an int, and any other CGdiObject* falls to the generic form. SelectObject(NULL)
    // matches every pointer overload equally and does not compile.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    // Only the CFont overload is virtual, so a derived DC overriding it leaves the other overloads
    // non-virtual.
    virtual CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    int SelectObject(CRgn* pRgn);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    COLORREF GetBkColor() const;
    int GetBkMode() const;
    COLORREF GetTextColor() const;
    virtual COLORREF SetBkColor(COLORREF crColor);
    int SetBkMode(int nBkMode);
    virtual COLORREF SetTextColor(COLORREF crColor);
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const;
    int GetMapMode() const;
    virtual int SetMapMode(int nMapMode);
    int SetROP2(int nDrawMode);

    CPoint GetViewportOrg() const;
    virtual CPoint SetViewportOrg(int x, int y);
    // A class that overrides the virtual (int, int) form hides this POINT form unless it adds a
    // using-declaration. TextOut, ExtTextOut and DrawText below follow the same pattern.
    CPoint SetViewportOrg(POINT point);
    virtual CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    // nCount defaults to 1, so a single point converts with DPtoLP(&pt).
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;

    virtual int GetClipBox(LPRECT lpRect) const;
    virtual int SelectClipRgn(CRgn* pRgn);
    int SelectClipRgn(CRgn* pRgn, int nMode);
    virtual int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    virtual int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(LPCRECT lpRect) const;

    CPoint GetCurrentPosition() const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point);
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    BOOL Polyline(LPPOINT lpPoints, int nCount);
    BOOL Polygon(LPPOINT lpPoints, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    // FillRect and FrameRect take a CBrush*, not an HBRUSH.
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon);
    void DrawFocusRect(LPCRECT lpRect);
    // Unlike FillRect, the colour is passed directly, and the second form takes a corner plus
    // width and height instead of a rectangle.
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);

    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor);

    // The virtual form takes an explicit character count. The CString form below takes its length
    // from the string and is not virtual.
    virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    virtual BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                            LPINT lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths);
    virtual int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    int GetTextFace(int nCount, LPTSTR lpszFacename) const;
    int GetTextFace(CString& rString) const;
};

// The constructor is explicit, so a CWnd* never turns into a CPaintDC implicitly. The window
// pointer is the only argument, as for CClientDC and CWindowDC below.
class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    // The paint data is public in CPaintDC, while the stored window handle is protected in all
    // three window DCs.
    PAINTSTRUCT m_ps;
    explicit CPaintDC(CWnd* pWnd);
    virtual ~CPaintDC();

protected:
    HWND m_hWnd;
};

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    virtual ~CClientDC();

protected:
    HWND m_hWnd;
};

class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    virtual ~CWindowDC();

protected:
    HWND m_hWnd;
};

// ---------------------------------------------------------------------------
// Menus

class CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)
public:
    // The menu handle is public; GetSafeHmenu and operator HMENU also expose it.
    HMENU m_hMenu;
    CMenu();
    virtual ~CMenu();
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    BOOL LoadMenu(UINT nIDResource);
    BOOL LoadMenuIndirect(const void* lpMenuTemplate);
    BOOL DestroyMenu();
    static CMenu* PASCAL FromHandle(HMENU hMenu);
    HMENU GetSafeHmenu() const;
    operator HMENU() const;
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    // lpRect defaults to 0, so most calls pass flags, position and owner window only.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = 0);
    // Two AppendMenu overloads differ only in the third parameter. AppendMenu(MF_SEPARATOR, 0,
    // NULL) matches LPCTSTR and const CBitmap* equally and is ambiguous, while
    // AppendMenu(MF_SEPARATOR) takes this form through its defaults.
    BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
    BOOL AppendMenu(UINT nFlags, UINT nIDNewItem, const CBitmap* pBmp);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    // fByPos defaults to FALSE, so uItem is taken as an id unless TRUE is passed.
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE);
};

// ---------------------------------------------------------------------------
// Windows

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    // The window handle is public, and operator HWND below lets a CWnd be passed where an HWND is
    // expected.
    HWND m_hWnd;

    // These static const objects are passed by address as SetWindowPos's first argument, as in
    // SetWindowPos(&wndTopMost, 0, 0, 0, 0, flags). That parameter is const CWnd* so these objects
    // can be passed.
    static AFX_DATA const CWnd wndTop;
    static AFX_DATA const CWnd wndBottom;
    static AFX_DATA const CWnd wndTopMost;
    static AFX_DATA const CWnd wndNoTopMost;

    CWnd();
    virtual ~CWnd();

    operator HWND() const;
    HWND GetSafeHwnd() const;
    // Static, like the other PASCAL lookups here, so it is called as CWnd::FromHandle(h) without
    // an object.
    static CWnd* PASCAL FromHandle(HWND hWnd);
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Virtual, but the controls' and CDialog's Create functions take other parameters and hide
    // this one, so a call through those classes must match their own signatures.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);
    // The argument count picks the CreateEx overload: ten or eleven arguments with HWND and HMENU
    // select this form, and seven or eight with a RECT and CWnd* select the next one.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = NULL);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = NULL);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);

    // wParam and lParam default to 0, so SendMessage(WM_CLOSE) is a complete call.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);

    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    CMenu* GetSystemMenu(BOOL bRevert) const;

    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    // The first parameter is const CWnd*, which lets the static const placement objects above be
    // passed.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    UINT ArrangeIconicWindows();
    void BringWindowToTop();
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void CenterWindow(CWnd* pAlternateOwner = NULL);

    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    void UpdateWindow();
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    int GetUpdateRgn(CRgn* pRgn, BOOL bErase = FALSE);
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void ValidateRgn(CRgn* pRgn);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void ShowOwnedPopups(BOOL bShow = TRUE);
    // The default flags OR three RDW_ values, so RedrawWindow() with no arguments is a complete
    // call.
    BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, CRgn* prgnUpdate = NULL,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;

    // These statics are called without an object, as CWnd::GetFocus(), and return CWnd* values.
    static CWnd* PASCAL GetActiveWindow();
    CWnd* SetActiveWindow();
    BOOL SetForegroundWindow();
    static CWnd* PASCAL GetForegroundWindow();
    static CWnd* PASCAL GetCapture();
    CWnd* SetCapture();
    static CWnd* PASCAL GetFocus();
    CWnd* SetFocus();
    static CWnd* PASCAL GetDesktopWindow();

    void CheckDlgButton(int nIDButton, UINT nCheck);
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    // The overload with an HWND* out-parameter returns void, while the single-argument form
    // returns the item as CWnd*.
    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    // Both trailing parameters default, so GetDlgItemInt(IDC_N) is a complete call that reads the
    // value as signed.
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = NULL, BOOL bSigned = TRUE) const;
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    UINT IsDlgButtonChecked(int nIDButton) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    void SetDlgItemText(int nID, LPCTSTR lpszString);

    int GetScrollPos(int nBar) const;
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = NULL, LPCRECT lpClipRect = NULL);
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    void EnableScrollBarCtrl(int nBar, BOOL bEnable = TRUE);
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const;
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    // nMask defaults to SIF_ALL, so the caller only passes the bar and the structure.
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    int GetScrollLimit(int nBar);

    CWnd* ChildWindowFromPoint(POINT point) const;
    static CWnd* PASCAL WindowFromPoint(POINT point);
    CWnd* GetTopWindow() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetLastActivePopup() const;
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetParentOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const;
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    static CWnd* PASCAL FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName);

    // The callback parameter has no default, so a call without a callback still passes NULL as the
    // third argument.
    UINT SetTimer(UINT nIDEvent, UINT nElapse, void (CALLBACK* lpfnTimer)(HWND, UINT, UINT, DWORD));
    BOOL KillTimer(int nIDEvent);

    BOOL FlashWindow(BOOL bInvert);
    // Caption defaults to NULL and nType to MB_OK, so MessageBox(text) compiles.
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = NULL, UINT nType = MB_OK);
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;
    // The default TRUE direction lets a dialog call UpdateData() to read its controls into its
    // members.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    BOOL ExecuteDlgInit(LPCTSTR lpszResourceName);
    BOOL ExecuteDlgInit(LPVOID lpResource);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnFinalRelease();

protected:
    // Protected and virtual, so a dialog class overrides it and calls the DDX_ and DDV_ functions
    // below with the CDataExchange* it receives.
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy();
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual void PreSubclassWindow();
    LRESULT Default();

    // The handlers are protected. That is enough for the ON_WM_ rows, because the map function is
    // a member of the derived class and names each handler through it.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);

    DECLARE_MESSAGE_MAP()

private:
    // Private and only declared, so a CWnd or any class derived from it cannot be copied, assigned
    // or passed by value: such code fails to compile.
    CWnd(const CWnd&);
    void operator=(const CWnd&);
};

// Every parameter after the class style has a default of 0, so AfxRegisterWndClass(CS_HREDRAW)
// compiles.
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0, HBRUSH hbrBackground = 0, HICON hIcon = 0);

// ---------------------------------------------------------------------------
// Dialogs and data exchange

class CDataExchange {
public:
    // m_bSaveAndValidate and m_pDlgWnd are public, so exchange code in a generated project may
    // test the direction and reach the dialog.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    void Fail();
};

// Only declared, which is enough because CView hands out a CDocument* and never needs the full
// class.
class CDocument;

// A window showing a document; the control views derive from it.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

protected:
    // The constructor and destructor are protected, so CView is only ever created or destroyed as
    // the base of a derived view.
    CView();
    virtual ~CView();
    // Pure virtual, so only a view class that overrides OnDraw can be instantiated. CCtrlView does
    // so.
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
};

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    // The default constructor suits templates set up later through Create or InitModalIndirect,
    // and the other two take a template name or id with an optional parent.
    CDialog();
    CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~CDialog();

    // These overloads hide CWnd::Create, so a dialog object is created through a template name or
    // id, not a window class and rectangle.
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    virtual int DoModal();

    void MapDialogRect(LPRECT lpRect) const;
    void SetHelpID(UINT nIDR);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void EndDialog(int nResult);

    // Public and virtual, returning BOOL, so a generated override must match exactly to replace
    // it.
    virtual BOOL OnInitDialog();
    virtual void OnSetFont(CFont* pFont);

protected:
    virtual void OnOK();
    virtual void OnCancel();
    // Protected here although public in CWnd, so a call through a CDialog-typed object from
    // outside fails to compile, while the same call through a CWnd* compiles.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // These template and parent fields are protected, so only derived dialogs may touch them.
    UINT m_nIDHelp;
    LPCTSTR m_lpszTemplateName;
    HGLOBAL m_hDialogTemplate;
    LPCDLGTEMPLATE m_lpDialogTemplate;
    void* m_lpDialogInit;
    CWnd* m_pParentWnd;
    HWND m_hWndTop;

    DECLARE_MESSAGE_MAP()
};

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// The variable's type picks the overload, and each takes a non-const reference, which binds only
// to an lvalue of exactly that type. An int member picks the int form, while a bool or unsigned
// short member matches none of them and does not compile.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Character buffers need the maximum length as an extra argument, because nothing else gives the
// buffer's size.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LPTSTR value, int nMaxLen);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// Takes int&, so a BOOL member binds since BOOL is int.
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// The validators take their values by value or const reference, so any convertible expression may
// be passed, unlike the DDX_ references.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);

// ---------------------------------------------------------------------------
// Standard controls

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();
    virtual ~CStatic();
    // nID has a default, so a static control may be created with just text, style, rectangle and
    // parent.
    virtual BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();
    virtual ~CButton();
    // Unlike CStatic, nID has no default, so every button creation passes an id.
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();
    virtual ~CListBox();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const;
    int GetHorizontalExtent() const;
    void SetHorizontalExtent(int cxExtent);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;
    // Item data goes in and out as DWORD here, with separate Ptr functions for void* values.
    DWORD GetItemData(int nIndex) const;
    void* GetItemDataPtr(int nIndex) const;
    int SetItemData(int nIndex, DWORD dwItemData);
    int SetItemDataPtr(int nIndex, void* pData);
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    // bOutside is an out-parameter taken by reference, so the caller passes a BOOL variable, not a
    // pointer.
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
    int AddString(LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    void ResetContent();
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
};

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    virtual ~CComboBox();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    DWORD GetEditSel() const;
    BOOL LimitText(int nMaxChars);
    BOOL SetEditSel(int nStartChar, int nEndChar);
    DWORD GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    // The CString form returns void and sizes the string itself, while the buffer form returns an
    // int length.
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SetExtendedUI(BOOL bExtended = TRUE);
    BOOL GetExtendedUI() const;
    void GetDroppedControlRect(LPRECT lprect) const;
    BOOL GetDroppedState() const;
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT nWidth);
    void ShowDropDown(BOOL bShowIt = TRUE);
    int AddString(LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    int InsertString(int nIndex, LPCTSTR lpszString);
    void ResetContent();
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();
    virtual ~CEdit();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL CanUndo() const;
    int GetLineCount() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    void GetRect(LPRECT lpRect) const;
    // One form packs both ends into a DWORD result; the other writes them to two int references.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    int GetLine(int nIndex, LPTSTR lpszBuffer) const;
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    void SetMargins(UINT nLeft, UINT nRight);
    DWORD GetMargins() const;
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;
    void EmptyUndoBuffer();
    BOOL FmtLines(BOOL bAddEOL);
    void LimitText(int nChars = 0);
    // The -1 defaults let callers omit the argument to LineFromChar, LineIndex and LineLength.
    int LineFromChar(int nIndex = -1) const;
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    void LineScroll(int nLines, int nChars = 0);
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void SetPasswordChar(TCHAR ch);
    void SetRect(LPCRECT lpRect);
    // For SetSel(0, -1) the (int, int) form wins: it matches the first argument exactly where the
    // DWORD form needs a conversion. With one argument only the DWORD form is viable.
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    TCHAR GetPasswordChar() const;
    BOOL Undo();
    void Clear();
    void Copy();
    void Cut();
    void Paste();
};

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar();
    virtual ~CScrollBar();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetScrollPos() const;
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void ShowScrollBar(BOOL bShow = TRUE);
    // nArrowFlags defaults to ESB_ENABLE_BOTH, so EnableScrollBar() takes no argument.
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH);
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    int GetScrollLimit();
};

// ---------------------------------------------------------------------------
// Application

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    virtual ~CWinThread();
    // Public, so an application's InitInstance may assign its main window directly.
    CWnd* m_pMainWnd;
    CWnd* m_pActiveWnd;
    BOOL m_bAutoDelete;
    HANDLE m_hThread;
    DWORD m_nThreadID;
    virtual CWnd* GetMainWnd();
    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnIdle(LONG lCount);
    virtual int ExitInstance();
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // lpszAppName defaults to NULL, so a global application object may be declared with no
    // argument.
    CWinApp(LPCTSTR lpszAppName = NULL);
    virtual ~CWinApp();

    // These public fields may be read directly by generated code.
    LPCTSTR m_pszAppName;
    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCTSTR m_pszExeName;
    LPCTSTR m_pszHelpFilePath;
    LPCTSTR m_pszProfileName;
    LPCTSTR m_pszRegistryKey;

    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HCURSOR LoadOEMCursor(UINT nIDCursor) const;
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;
    HICON LoadOEMIcon(UINT nIDIcon) const;

    // Returns UINT although the default is passed as int, so a negative default comes back as a
    // large unsigned value.
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    virtual BOOL OnIdle(LONG lCount);
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

#ifndef _AFX_NO_CTL3D_SUPPORT
    // Declared only when _AFX_NO_CTL3D_SUPPORT is not defined, so a call compiles only in that
    // configuration.
    BOOL Enable3dControls();
#ifndef _AFXDLL
    // Declared only when _AFXDLL is also undefined, so a build against the shared library rejects
    // a call to it.
    BOOL Enable3dControlsStatic();
#endif
#endif

protected:
    // Protected, so only the application class itself, for example in its InitInstance, may call
    // these setup functions.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    // nMaxMRU defaults to 4, so LoadStdProfileSettings() is a complete call.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void EnableShellOpen();

    DECLARE_MESSAGE_MAP()
};

CWinApp* AFXAPI AfxGetApp();
CWinThread* AFXAPI AfxGetThread();
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
LPCTSTR AFXAPI AfxGetAppName();
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
// The two overloads default nIDHelp differently: 0 with a text prompt and (UINT)-1 with a resource
// id. AfxMessageBox(0) is ambiguous between LPCTSTR and UINT.
int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

// Only declared, so code can hold and pass these state pointers but never create or inspect the
// state itself.
class AFX_MODULE_STATE;
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState();
AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState();
AFX_MODULE_STATE* AFXAPI AfxGetModuleState();

// Its only members are a constructor taking a module state and a destructor, so it is used as a
// scoped local.
struct AFX_MAINTAIN_STATE2 {
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pModuleState);
    ~AFX_MAINTAIN_STATE2();
};
// The expansion declares a local named _ctlState and ends with its own semicolon. Two uses in the
// same scope redeclare the name and fail to compile.
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p);

// Whether a DLL that uses the class library in a shared DLL holds no more
// objects of its own: S_OK or S_FALSE.
STDAPI AfxDllCanUnloadNow(void);

// ---------------------------------------------------------------------------
// Extension libraries

#ifdef _AFXDLL
class COleObjectFactory;

// This structure and the classes below exist only when _AFXDLL is defined, so an extension library
// built without it does not compile.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass;
    COleObjectFactory* pFirstSharedFactory;
};

class CDynLinkLibrary : public CCmdTarget {
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    // Explicit, so an AFX_EXTENSION_MODULE never converts to a CDynLinkLibrary implicitly. bSystem
    // defaults to FALSE.
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
    virtual ~CDynLinkLibrary();
    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};

// Both functions take the module structure by non-const reference, so the caller passes a
// modifiable AFX_EXTENSION_MODULE variable.
BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);
#endif

#endif // PELLACOR_CHECK_AFXWIN_H
