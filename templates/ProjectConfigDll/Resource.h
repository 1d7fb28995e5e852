// Resource.h : resource identifiers of the configuration library
//
// Used by ProjectConfigDll.rc, the split dialog, the input box, the table and
// option-list components and the generated dialogs. The numbers stay clear of
// the generated <prefix>Resource.h (1000 upwards) and of TreeIcons.h (the
// resources offset, 10000 by default).

#if !defined(_PROJECTCONFIGDLL_RESOURCE_H_)
#define _PROJECTCONFIGDLL_RESOURCE_H_

// dialog templates whose numbers the generated headers fix as well
#ifndef IDD_CFG_MGR_TEMPLATE
#define IDD_CFG_MGR_TEMPLATE            1000
#endif
#ifndef IDD_CFG_TEMPLATE
#define IDD_CFG_TEMPLATE                1001
#endif

// dialog templates
#define IDD_CONTAINER_TEMPLATE          20100
#define IDD_INPUTBOX                    20101

// menus, icons and bitmaps
#define IDR_CFG_TREE_MENU               20110
#define IDI_EMPTY                       20120
#define IDI_CHK_CHECKED                 20121
#define IDI_CHK_UNCHECKED               20122
#define IDB_COMBOBOX_NORMAL             20123
#define IDB_COMBOBOX_OVER               20124

// controls
#define IDC_ITEMLIST                    20200
#define IDC_CMD_INSERT                  20201
#define IDC_CMD_EDIT                    20202
#define IDC_CMD_DELETE                  20203
#define IDC_CMD_APPEND                  20204
#define IDC_INPUTBOX_PROMPT             20205
#define IDC_INPUTBOX_VALUE              20206
#define IDC_CFG_TREE                    20207
#define IDC_ZQ_INPLACE_EDITOR           20208

// commands of the navigation tree's context menu
#define ID_EDITARRAY_APPENDITEM         20300
#define ID_EDITARRAYITEM_INSERTITEM     20301
#define ID_EDITARRAYITEM_APPENDITEM     20302
#define ID_EDITARRAYITEM_REMOVEITEM     20303
#define ID_EDITMAP_CREATEITEM           20304
#define ID_EDITMAPITEM_REMOVEITEM       20305
#define ID_EDITMAPITEM_CREATEITEM       20306

// tree icons of the project (written by each generation run)
#include "TreeIcons.h"

#endif // !defined(_PROJECTCONFIGDLL_RESOURCE_H_)
