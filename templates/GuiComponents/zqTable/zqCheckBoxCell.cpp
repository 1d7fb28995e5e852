// zqCheckBoxCell.cpp : cell holding a yes/no value, toggled by a click or the space bar
//

#include "stdafx.h"
#include "resource.h"
#include "zqCheckBoxCell.h"
#include "DrawUtils.h"

zqCheckBoxCell::zqCheckBoxCell()
    : checked_(false)
{
    editable_ = true;
}

zqCheckBoxCell::~zqCheckBoxCell()
{
}

void zqCheckBoxCell::SetChecked(BOOL checked, bool redraw /*= true*/)
{
    checked_ = (checked != FALSE);
    if (redraw)
        Redraw();
}

bool zqCheckBoxCell::GetChecked() const
{
    return checked_;
}

void zqCheckBoxCell::Draw(CDC* dc, const CRect& rect, bool selected)
{
    CRect box(rect.left + 2, rect.top, rect.left + 2 + 16, rect.bottom);

    dc->FillSolidRect(rect, selected ? ::GetSysColor(COLOR_HIGHLIGHT) : backColor_);
    if (!DrawUtils::DrawIcon(dc, checked_ ? IDI_CHK_CHECKED : IDI_CHK_UNCHECKED, box)) {
        CRect frame(box.left + 1, box.top + (box.Height() - 13) / 2, box.left + 14, 0);

        frame.bottom = frame.top + 13;
        dc->DrawFrameControl(frame, DFC_BUTTON, DFCS_BUTTONCHECK | (checked_ ? DFCS_CHECKED : 0) |
                                                (readOnly_ ? DFCS_INACTIVE : 0));
    }
}

bool zqCheckBoxCell::ActsOnFirstClick() const
{
    return true;
}

void zqCheckBoxCell::OnClick(const CRect& /*rect*/, CPoint /*point*/)
{
    Toggle();
}

void zqCheckBoxCell::BeginEdit(const CRect& /*rect*/)
{
    Toggle();
}

void zqCheckBoxCell::Toggle()
{
    if (!CanEdit())
        return;
    if (listener_ != NULL && !listener_->OnValueChanged(name_, checked_, !checked_))
        return;
    checked_ = !checked_;
    Redraw();
}
