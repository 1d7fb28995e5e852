// zqOptionRow.cpp : one option of the option list: a caption and a value cell
//

#include "stdafx.h"
#include "zqOptionRow.h"

zqOptionRow::zqOptionRow(CWnd* owner, const zqString& caption, const zqString& name, enZqCellType type)
    : caption_(caption),
      name_(name)
{
    valueCell_ = zqBaseCell::CreateCell((enZqTableCellType)type);
    valueCell_->SetOwner(owner);
}

zqOptionRow::~zqOptionRow()
{
    delete valueCell_;
}

zqString zqOptionRow::GetCaption() const
{
    return caption_;
}

zqString zqOptionRow::GetName() const
{
    return name_;
}

void zqOptionRow::SetDescription(const zqString& description)
{
    description_ = description;
}

zqString zqOptionRow::GetDescription() const
{
    return description_;
}

zqBaseCell* zqOptionRow::GetValueCell()
{
    return valueCell_;
}
