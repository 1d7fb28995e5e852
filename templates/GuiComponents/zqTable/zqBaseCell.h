// zqBaseCell.h : base of the cells of the table and of the option list
//
// A cell holds one value, paints itself into the rectangle its owner window
// gives it and edits its value in place (an edit box or a drop-down list over
// the cell). Before it takes a value entered by the user it asks its listener,
// which may refuse the change. The base class itself is the caption cell: a
// text that is shown and never edited.

#if !defined(_ZQBASECELL_H_)
#define _ZQBASECELL_H_

#include "IZqCellListener.h"

// kinds of cells that zqTableRow::CreateCell makes
enum enZqTableCellType
{
    enZqTableCellType_Caption = 0,      // zqBaseCell, read-only text
    enZqTableCellType_TextBox,          // zqGenericTextCell
    enZqTableCellType_NumTextBox,       // zqNumericTextCell
    enZqTableCellType_HexTextBox,       // zqHexadecimalTextCell
    enZqTableCellType_SmartNumTextBox,  // zqSmartNumericTextCell
    enZqTableCellType_CheckBox,         // zqCheckBoxCell
    enZqTableCellType_ComboBox          // zqComboBoxCell
};

// an in-place editor working for a cell
class zqCellEditor
{
public:
    // ends the edit; the cell receives the entered value when accept is true
    virtual void Finish(bool accept) = 0;
    // the cell goes away: close without calling it back
    virtual void Abandon() = 0;
};

class zqBaseCell
{
public:
    zqBaseCell();
    virtual ~zqBaseCell();

    // a new cell of the kind; the caller owns it
    static zqBaseCell* CreateCell(enZqTableCellType type);

    // the window that paints the cell and hosts its editors
    void SetOwner(CWnd* owner);
    CWnd* GetOwner() const;

    void SetBackColor(COLORREF colour);
    COLORREF GetBackColor() const;
    void SetForeColor(COLORREF colour);
    COLORREF GetForeColor() const;

    // the text shown by caption and text cells
    virtual void SetText(const zqString& text, bool redraw = true);

    void SetCellListener(IZqCellListener* listener);
    IZqCellListener* GetCellListener() const;
    // passed to the listener as the field name
    void SetName(const zqString& name);
    zqString GetName() const;

    virtual void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    // ends an edit in progress and keeps what was entered
    virtual void KillFocus();

    // painting; rect is in the owner's client coordinates
    virtual void Draw(CDC* dc, const CRect& rect, bool selected);
    // a click into the cell; check boxes and combo boxes act on the first click,
    // the others only once the cell is selected
    virtual bool ActsOnFirstClick() const;
    virtual void OnClick(const CRect& rect, CPoint point);
    // starts the in-place editor (double click, Enter, F2)
    virtual void BeginEdit(const CRect& rect);

    // called back by the in-place editors
    virtual void OnEditEnd(const zqString& text, bool accept);
    virtual void OnListEnd(long key, bool accept);
    void OnEditorGone();

protected:
    virtual zqString GetDisplayText() const;
    virtual UINT GetTextFormat() const;
    bool CanEdit() const;
    void StartTextEdit(const CRect& rect, const zqString& text);
    void Redraw();

    CWnd* owner_;
    zqCellEditor* editor_;
    IZqCellListener* listener_;
    zqString name_;
    zqString text_;
    COLORREF backColor_;
    COLORREF foreColor_;
    bool readOnly_;
    bool editable_;
};

#endif // !defined(_ZQBASECELL_H_)
