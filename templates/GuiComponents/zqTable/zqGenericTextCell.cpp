// zqGenericTextCell.cpp : cell holding a free text
//

#include "stdafx.h"
#include "zqGenericTextCell.h"

zqGenericTextCell::zqGenericTextCell()
{
    editable_ = true;
}

zqGenericTextCell::~zqGenericTextCell()
{
}

zqString zqGenericTextCell::GetText() const
{
    return text_;
}

void zqGenericTextCell::BeginEdit(const CRect& rect)
{
    StartTextEdit(rect, text_);
}

void zqGenericTextCell::OnEditEnd(const zqString& text, bool accept)
{
    zqBaseCell::OnEditEnd(text, accept);
    if (!accept || text == text_)
        return;
    if (listener_ != NULL && !listener_->OnValueChanged(name_, text_, text))
        return;
    text_ = text;
    Redraw();
}
