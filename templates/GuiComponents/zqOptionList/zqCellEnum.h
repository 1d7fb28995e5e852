// zqCellEnum.h : kinds of value cells of the option list
//
// The option list uses the cells of the table; each kind names the same cell
// class as the table's kind of the same name.

#if !defined(_ZQCELLENUM_H_)
#define _ZQCELLENUM_H_

#include "zqBaseCell.h"

enum enZqCellType
{
    enZqCellType_Caption = enZqTableCellType_Caption,
    enZqCellType_TextBox = enZqTableCellType_TextBox,
    enZqCellType_NumTextBox = enZqTableCellType_NumTextBox,
    enZqCellType_HexTextBox = enZqTableCellType_HexTextBox,
    enZqCellType_SmartNumTextBox = enZqTableCellType_SmartNumTextBox,
    enZqCellType_CheckBox = enZqTableCellType_CheckBox,
    enZqCellType_ComboBox = enZqTableCellType_ComboBox
};

#endif // !defined(_ZQCELLENUM_H_)
