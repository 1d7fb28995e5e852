; CLW file contains information for the MFC ClassWizard

[General Info]
Version=1
LastClass=
LastTemplate=CDialog
NewFileInclude1=#include "stdafx.h"
NewFileInclude2=#include "ProjectConfigAtl.h"
LastPage=0

ClassCount=3
Class1=zqSplitDialog
Class2=CInputBox
Class3=MainTreeCtrl

ResourceCount=4
Resource1=IDD_SPLITTERDLG
Resource2=IDD_CFG_TEMPLATE
Resource3=IDD_CONTAINER_TEMPLATE
Resource4=IDD_INPUT_BOX

[CLS:zqSplitDialog]
Type=0
HeaderFile=zqSplitDialog.h
ImplementationFile=zqSplitDialog.cpp
BaseClass=CDialog
Filter=D

[CLS:CInputBox]
Type=0
HeaderFile=InputBox.h
ImplementationFile=InputBox.cpp
BaseClass=CDialog
Filter=D

[CLS:MainTreeCtrl]
Type=0
HeaderFile=MainTreeCtrl.h
ImplementationFile=MainTreeCtrl.cpp
BaseClass=CTreeCtrl
Filter=W

[DLG:IDD_SPLITTERDLG]
Type=1
Class=zqSplitDialog
ControlCount=2
Control1=IDOK,button,1342242817
Control2=IDCANCEL,button,1342242816

[DLG:IDD_CFG_TEMPLATE]
Type=1
ControlCount=0

[DLG:IDD_CONTAINER_TEMPLATE]
Type=1
ControlCount=5
Control1=IDC_ITEMLIST,SysListView32,1350631433
Control2=IDC_CMD_INSERT,button,1342242816
Control3=IDC_CMD_EDIT,button,1342242816
Control4=IDC_CMD_DELETE,button,1342242816
Control5=IDC_CMD_APPEND,button,1342242816

[DLG:IDD_INPUT_BOX]
Type=1
Class=CInputBox
ControlCount=4
Control1=IDC_LBL_CAPTION,static,1342308352
Control2=IDC_TXT_VALUE,edit,1350631552
Control3=IDOK,button,1342242817
Control4=IDCANCEL,button,1342242816

