// zqBaseCell.cpp : base of the cells of the table and of the option list
//

#include "stdafx.h"
#include "zqBaseCell.h"
#include "zqGenericTextCell.h"
#include "zqNumericTextCell.h"
#include "zqHexadecimalTextCell.h"
#include "zqSmartNumericTextCell.h"
#include "zqCheckBoxCell.h"
#include "zqComboBoxCell.h"
#include "zqInPlaceEdit.h"
#include "DrawUtils.h"

zqBaseCell::zqBaseCell()
    : owner_(NULL),
      editor_(NULL),
      listener_(NULL),
      backColor_(::GetSysColor(COLOR_WINDOW)),
      foreColor_(::GetSysColor(COLOR_WINDOWTEXT)),
      readOnly_(false),
      editable_(false)
{
}

zqBaseCell::~zqBaseCell()
{
    if (editor_ != NULL) {
        zqCellEditor* editor = editor_;

        editor_ = NULL;
        editor->Abandon();
    }
}

zqBaseCell* zqBaseCell::CreateCell(enZqTableCellType type)
{
    switch (type) {
    case enZqTableCellType_TextBox:
        return new zqGenericTextCell;
    case enZqTableCellType_NumTextBox:
        return new zqNumericTextCell;
    case enZqTableCellType_HexTextBox:
        return new zqHexadecimalTextCell;
    case enZqTableCellType_SmartNumTextBox:
        return new zqSmartNumericTextCell;
    case enZqTableCellType_CheckBox:
        return new zqCheckBoxCell;
    case enZqTableCellType_ComboBox:
        return new zqComboBoxCell;
    default:
        return new zqBaseCell;
    }
}

void zqBaseCell::SetOwner(CWnd* owner)
{
    owner_ = owner;
}

CWnd* zqBaseCell::GetOwner() const
{
    return owner_;
}

void zqBaseCell::SetBackColor(COLORREF colour)
{
    backColor_ = colour;
}

COLORREF zqBaseCell::GetBackColor() const
{
    return backColor_;
}

void zqBaseCell::SetForeColor(COLORREF colour)
{
    foreColor_ = colour;
}

COLORREF zqBaseCell::GetForeColor() const
{
    return foreColor_;
}

void zqBaseCell::SetText(const zqString& text, bool redraw /*= true*/)
{
    text_ = text;
    if (redraw)
        Redraw();
}

void zqBaseCell::SetCellListener(IZqCellListener* listener)
{
    listener_ = listener;
}

IZqCellListener* zqBaseCell::GetCellListener() const
{
    return listener_;
}

void zqBaseCell::SetName(const zqString& name)
{
    name_ = name;
}

zqString zqBaseCell::GetName() const
{
    return name_;
}

void zqBaseCell::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (readOnly_ && editor_ != NULL)
        editor_->Finish(false);
}

bool zqBaseCell::IsReadOnly() const
{
    return readOnly_;
}

bool zqBaseCell::CanEdit() const
{
    return editable_ && !readOnly_ && owner_ != NULL && owner_->GetSafeHwnd() != NULL;
}

void zqBaseCell::KillFocus()
{
    if (editor_ != NULL)
        editor_->Finish(true);
}

zqString zqBaseCell::GetDisplayText() const
{
    return text_;
}

UINT zqBaseCell::GetTextFormat() const
{
    return DT_LEFT;
}

void zqBaseCell::Draw(CDC* dc, const CRect& rect, bool selected)
{
    CRect area(rect);
    COLORREF back = selected ? ::GetSysColor(COLOR_HIGHLIGHT) : backColor_;
    COLORREF fore = selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : foreColor_;

    if (readOnly_ && !selected && editable_)
        fore = ::GetSysColor(COLOR_GRAYTEXT);
    dc->FillSolidRect(area, back);
    area.DeflateRect(3, 0);
    DrawUtils::DrawString(dc, GetDisplayText(), area,
                          GetTextFormat() | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, fore);
}

bool zqBaseCell::ActsOnFirstClick() const
{
    return false;
}

void zqBaseCell::OnClick(const CRect& rect, CPoint /*point*/)
{
    BeginEdit(rect);
}

void zqBaseCell::BeginEdit(const CRect& /*rect*/)
{
    // a caption does not edit
}

void zqBaseCell::StartTextEdit(const CRect& rect, const zqString& text)
{
    if (!CanEdit() || editor_ != NULL)
        return;
    editor_ = zqInPlaceEdit::Start(this, owner_, rect, text);
}

void zqBaseCell::OnEditEnd(const zqString& /*text*/, bool /*accept*/)
{
    editor_ = NULL;
}

void zqBaseCell::OnListEnd(long /*key*/, bool /*accept*/)
{
    editor_ = NULL;
}

void zqBaseCell::OnEditorGone()
{
    editor_ = NULL;
}

void zqBaseCell::Redraw()
{
    if (owner_ != NULL && owner_->GetSafeHwnd() != NULL)
        owner_->Invalidate(FALSE);
}
