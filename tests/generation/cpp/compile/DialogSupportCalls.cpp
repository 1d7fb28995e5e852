// Calls into the support files of a generated project the way the generated
// dialogs and the main dialog make them: compiled by the compile check beside
// the sources of a generated DLL, so that the support files keep the shape
// the generated code relies on before every dialog generator writes files.

#include "stdafx.h"
#include "resource.h"
#include "zqTable.h"
#include "zqGenericTextCell.h"
#include "zqNumericTextCell.h"
#include "zqHexadecimalTextCell.h"
#include "zqSmartNumericTextCell.h"
#include "zqCheckBoxCell.h"
#include "zqComboBoxCell.h"
#include "zqOptionListWnd.h"
#include "zqOptionList.h"
#include "zqOptionGroup.h"
#include "zqOptionRow.h"
#include "zqCellEnum.h"
#include "InputBox.h"
#include "MemDC.h"
#include "DrawUtils.h"
#include "zqSplitDialog.h"

#ifdef _DEBUG
// In debug builds, new expands to MFC's DEBUG_NEW, so each allocation in this file records its
// file and line. THIS_FILE supplies the file name for that record.
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

#ifdef IDD_CFG_TEMPLATE
#undef IDD_CFG_TEMPLATE
#endif
// The identifier is undefined and then fixed at 1001, whatever resource.h gave it. This makes the
// IDD enumerator below a known constant.
#define IDD_CFG_TEMPLATE 1001

using namespace std;

// A dialog of the kind the grid, category-list and class dialog generators write.
class CCheckItemDlg : public CDialog, public IZqCellListener
{
public:
    CCheckItemDlg(CWnd* pParent = NULL);
    virtual ~CCheckItemDlg();

    enum { IDD = IDD_CFG_TEMPLATE };

    // These four overloads implement IZqCellListener, one for each value kind a cell can report.
    // Each returns true only when the field name is its own and the old and new values differ.
    virtual bool OnValueChanged(const zqString& fieldName, double oldValue, double newValue);
    virtual bool OnValueChanged(const zqString& fieldName, long oldValue, long newValue);
    virtual bool OnValueChanged(const zqString& fieldName, bool oldValue, bool newValue);
    virtual bool OnValueChanged(const zqString& fieldName, zqString oldValue, zqString newValue);

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void DisplayData();
    void OnInsert();
    void OnDelete();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

protected:
    DECLARE_DYNCREATE(CCheckItemDlg);

    // table_ and optionList_ are created in OnInitDialog and deleted in the destructor. Because
    // the constructor sets both to NULL, the deletes do nothing if OnInitDialog never ran.
    zqTable* table_;
    zqOptionListWnd* optionList_;
    // These cell pointers are taken from the option list's rows in OnInitDialog and are never
    // deleted by this class. DisplayData and OnOK dereference them, so both need OnInitDialog to
    // have run first.
    zqGenericTextCell* name_;
    zqNumericTextCell* ratio_;
    zqHexadecimalTextCell* mask_;
    zqSmartNumericTextCell* smart_;
    zqCheckBoxCell* enabled_;
    zqComboBoxCell* level_;
    zqBaseCell* caption_;
    CAMSNumericEdit port_;
    CImageList imageList_;
    zqString title_;
};

// IMPLEMENT_DYNCREATE pairs with the DECLARE_DYNCREATE above, so that MFC can create this dialog
// from its runtime class.
IMPLEMENT_DYNCREATE(CCheckItemDlg, CDialog)

CCheckItemDlg::CCheckItemDlg(CWnd* pParent /*=NULL*/)
    : CDialog(CCheckItemDlg::IDD, pParent), table_(NULL), optionList_(NULL)
{
}

CCheckItemDlg::~CCheckItemDlg()
{
    delete table_;
    delete optionList_;
}

// The map routes WM_SIZE, WM_PAINT and WM_ERASEBKGND to the afx_msg handlers. OnOK and OnCancel
// arrive through CDialog's virtual functions instead.
BEGIN_MESSAGE_MAP(CCheckItemDlg, CDialog)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

bool CCheckItemDlg::OnValueChanged(const zqString& fieldName, double oldValue, double newValue)
{
    return fieldName == _T("Ratio") && oldValue != newValue;
}

bool CCheckItemDlg::OnValueChanged(const zqString& fieldName, long oldValue, long newValue)
{
    return fieldName == _T("Mask") && oldValue != newValue;
}

bool CCheckItemDlg::OnValueChanged(const zqString& fieldName, bool oldValue, bool newValue)
{
    return fieldName == _T("Enabled") && oldValue != newValue;
}

bool CCheckItemDlg::OnValueChanged(const zqString& fieldName, zqString oldValue, zqString newValue)
{
    return fieldName == _T("Name") && oldValue != newValue;
}

BOOL CCheckItemDlg::OnInitDialog()
{
    // The base class runs first, so the dialog window exists before any child control is created
    // inside it.
    CDialog::OnInitDialog();

    CRect rc;

    GetClientRect(rc);
    table_ = new zqTable;
    // The table takes the whole client rectangle, which the option list created below also takes.
    // OnSize keeps both the same size as the client area.
    table_->Create(rc, this, WS_CHILD | WS_VISIBLE, -1);
    // There are three columns, with the first column and first row fixed. So the row appended next
    // is the header that DeleteNonFixedRows keeps.
    table_->SetColumnsNumber(3);
    table_->SetFixedColumnsNumber(1);
    table_->SetFixedRowsNumber(1);

    zqTableRow* newRow;
    zqBaseCell* baseCell;

    // In the header row, cell 0 is a caption showing "#" in white on dark blue. Cells 1 and 2 are
    // created with no text.
    newRow = table_->AppendRow(3);
    baseCell = newRow->CreateCell(0, enZqTableCellType_Caption);
    baseCell->SetBackColor(RGB(0, 0, 128));
    baseCell->SetForeColor(RGB(255, 255, 255));
    baseCell->SetText(_T("#"));
    baseCell = newRow->CreateCell(1, enZqTableCellType_TextBox);
    baseCell = newRow->CreateCell(2, enZqTableCellType_ComboBox);

    optionList_ = new zqOptionListWnd;
    // If the option list fails to be created, initialisation stops and returns FALSE. table_ is
    // already made at that point, and the destructor still deletes it.
    if (!optionList_->Create(rc, this)) {
        TRACE0("Failed to create options control.\r\n");
        return FALSE;
    }
    optionList_->SetFontInfo(_T("tahoma"), 11, false);

    zqOptionList* optionList = NULL;
    zqOptionGroup* newGroup = NULL;
    zqOptionRow* opt = NULL;

    optionList = optionList_->GetOptionList();
    // The list sorts its groups. The General group is unsorted, so its rows keep the order in
    // which they are added here.
    optionList->SetSorted(true);
    newGroup = optionList->AddGroup(_T("General"));
    newGroup->SetDescription(_T("General settings"));
    newGroup->SetSorted(false);
    opt = newGroup->AddRow(_T("Name"), _T("Name"), enZqCellType_TextBox);
    opt->SetDescription(_T("The name"));
    // Only the Name cell is given this dialog as its listener and a field name. Its name "Name"
    // matches the one the string overload of OnValueChanged accepts.
    opt->GetValueCell()->SetCellListener(this);
    opt->GetValueCell()->SetName(_T("Name"));
    // Each dynamic_cast assumes AddRow made a cell of the class that matches the requested type.
    // The results are used without a NULL test.
    name_ = dynamic_cast<zqGenericTextCell*>(opt->GetValueCell());
    opt = newGroup->AddRow(_T("Ratio"), _T("Ratio"), enZqCellType_NumTextBox);
    ratio_ = dynamic_cast<zqNumericTextCell*>(opt->GetValueCell());
    ratio_->SetPrecision(2);
    opt = newGroup->AddRow(_T("Mask"), _T("Mask"), enZqCellType_HexTextBox);
    mask_ = dynamic_cast<zqHexadecimalTextCell*>(opt->GetValueCell());
    mask_->SetBitCount(16);
    opt = newGroup->AddRow(_T("Smart"), _T("Smart"), enZqCellType_SmartNumTextBox);
    smart_ = dynamic_cast<zqSmartNumericTextCell*>(opt->GetValueCell());
    opt = newGroup->AddRow(_T("Enabled"), _T("Enabled"), enZqCellType_CheckBox);
    enabled_ = dynamic_cast<zqCheckBoxCell*>(opt->GetValueCell());
    opt = newGroup->AddRow(_T("Level"), _T("Level"), enZqCellType_ComboBox);
    level_ = dynamic_cast<zqComboBoxCell*>(opt->GetValueCell());
    // The combo is emptied first, so only the keys 1 and 7 remain. DisplayData then selects by key
    // 7, which shows "High".
    level_->DeleteAllItems();
    level_->AddItem(_T("Low"), 1);
    level_->AddItem(_T("High"), 7);
    opt = newGroup->AddRow(_T("Caption"), _T("Caption"), enZqCellType_Caption);
    caption_ = opt->GetValueCell();

    CRect editRect(10, 10, 100, 30);
    // The edit control gets the fixed rectangle and control ID 2000. With zero decimal places set,
    // the text "80" is the whole value.
    port_.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, editRect, this, 2000);
    port_.SetMaxDecimalPlaces(0);
    port_.SetSeparators('.',',');
    port_.SetWindowText(_T("80"));

    // DisplayData dereferences every cell pointer assigned above, so it has to run last.
    DisplayData();
    return TRUE;
}

void CCheckItemDlg::DisplayData()
{
    zqString tmp;
    // With mask 0x1F, the ratio, hexadecimal and smart cells all receive 31. ratio_ is given ratio
    // first and then the long 31.
    long mask = 0x1F;
    double ratio = 0.5;
    BOOL enabled = TRUE;

    name_->SetText(_T("first"));
    ratio_->SetValue(ratio);
    ratio_->SetValue(mask, false);
    mask_->SetValue(mask);
    smart_->SetValue(mask);
    smart_->SetHexDisplayMode(true);
    enabled_->SetChecked(enabled);
    enabled_->SetChecked((BOOL)false, false);
    level_->SelectItem(7);
    caption_->SetText(_T("read only"), false);
    name_->SetReadOnly(true);
    ratio_->SetReadOnly(true);
    mask_->SetReadOnly(true);
    smart_->SetReadOnly(true);
    enabled_->SetReadOnly(true);
    level_->SetReadOnly(true);

    // Only the header row survives the delete. Three rows are then appended, with captions "1" to
    // "3" and numeric cells holding 0, 1 and 2 at precision 0.
    table_->DeleteNonFixedRows();
    for (int i = 0; i < 3; i++) {
        zqTableRow* row = table_->AppendRow(3, false);
        zqBaseCell* cell = row->CreateCell(0, enZqTableCellType_Caption);
        tmp.Format(_T("%d"), i + 1);
        cell->SetText(tmp, false);
        cell = row->CreateCell(1, enZqTableCellType_NumTextBox);
        zqNumericTextCell* numCell = dynamic_cast<zqNumericTextCell*>(cell);
        numCell->SetPrecision(0);
        numCell->SetValue((long)i);
    }
    // The loop runs from the first non-fixed row to the last. After the loop above, tmp holds "3"
    // (formatted from i + 1 with i = 2), so every caption is overwritten with "3".
    for (int j = table_->GetFixedRowsNumber(); j < table_->GetRowCount(); j++) {
        zqTableRow* row = table_->GetRow(j);
        zqBaseCell* cell = row->GetCell(0);
        cell->SetText(tmp);
    }
    optionList_->RedrawWindow();
    optionList_->GetOptionList()->RedrawWindow();
    table_->RedrawWindow();
}

void CCheckItemDlg::OnOK()
{
    // Row 1 is the first row after the single fixed header, so cell 1 is the numeric cell that
    // DisplayData created with value 0.
    zqTableRow* row = table_->GetRow(1);
    zqNumericTextCell* numCell = NULL;
    zqHexadecimalTextCell* hexCell = NULL;
    zqSmartNumericTextCell* smartCell = NULL;
    zqGenericTextCell* textCell = NULL;
    zqCheckBoxCell* chkCell = NULL;
    zqComboBoxCell* comboCell = NULL;

    numCell = dynamic_cast<zqNumericTextCell*>(row->GetCell(1));
    // KillFocus is called on each cell before its value is read. The numeric cell's value is read
    // twice, once cast to long and once as a double.
    numCell->KillFocus();
    long count = (long)(numCell->GetValue());
    double ratio = (numCell->GetValue());
    hexCell = mask_;
    hexCell->KillFocus();
    count = (hexCell->GetValue());
    smartCell = smart_;
    smartCell->KillFocus();
    count = (smartCell->GetValue());
    bool hex = smartCell->GetHexDisplayMode();
    textCell = name_;
    textCell->KillFocus();
    zqString text = (textCell->GetText());
    chkCell = enabled_;
    chkCell->KillFocus();
    bool checked = (chkCell->GetChecked()) != FALSE;
    comboCell = level_;
    comboCell->KillFocus();
    int key = (int)comboCell->GetSelectedItemKey();
    (void)count;
    (void)ratio;
    (void)hex;
    (void)checked;
    (void)key;

    CString portText;
    port_.GetWindowText(portText);
    // The base OnOK runs only after every value has been read, so it ends the dialog last.
    CDialog::OnOK();
}

void CCheckItemDlg::OnCancel()
{
    CDialog::OnCancel();
}

void CCheckItemDlg::OnInsert()
{
    zqTableRow* selRow;
    zqBaseCell* selCell;
    int selRowIndex, selColIndex;
    zqTableRow* newRow;

    // Without a selected item, nothing is inserted. Otherwise a three-cell row goes in at the
    // selected row's index, and only its caption cell is created.
    if (!table_->GetSelectedItem(&selRow, &selCell, selRowIndex, selColIndex))
        return;
    newRow = table_->InsertRow(selRowIndex, 3, true);
    newRow->CreateCell(0, enZqTableCellType_Caption);
    table_->RedrawWindow();
}

void CCheckItemDlg::OnDelete()
{
    zqTableRow* selRow;
    zqBaseCell* selCell;
    int selRowIndex, selColIndex;

    if (!table_->GetSelectedItem(&selRow, &selCell, selRowIndex, selColIndex))
        return;
    // Only the OK button deletes the row. Cancel leaves the table unchanged.
    if (MessageBox(_T("Delete selected row ?"), _T("Delete row"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    table_->DeleteRow(selRowIndex, true);
    AfxGetMainWnd()->RedrawWindow();
}

void CCheckItemDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);

    CRect rc;

    // GetSafeHwnd returns NULL until a control's window exists, so WM_SIZE messages that arrive
    // early skip that control. Both controls fill the client area. The option list is positioned
    // second, at the top of the order.
    GetClientRect(rc);
    if (table_->GetSafeHwnd())
        table_->SetWindowPos(&CWnd::wndTop, rc.left, rc.top, rc.Width(), rc.Height(), SWP_SHOWWINDOW);
    if (GetSafeHwnd() && optionList_->GetSafeHwnd()) {
        optionList_->SetWindowPos(&CWnd::wndTop, rc.left, rc.top, rc.Width(), rc.Height(), SWP_SHOWWINDOW);
    }
}

BOOL CCheckItemDlg::OnEraseBkgnd(CDC* pDC)
{
    return CDialog::OnEraseBkgnd(pDC);
}

void CCheckItemDlg::OnPaint()
{
    // Drawing goes to the CMemDC wrapped around the paint DC. The client area is filled with the
    // button-face colour and given a shadow-coloured border. title_ is drawn left-aligned and
    // vertically centred on one line, cut off with an ellipsis. Image 0 of imageList_ is drawn at
    // (5, 5).
    CPaintDC dc(this);
    CMemDC memDC(&dc);
    CRect rc;
    CRect border;
    CRect txtRect;
    CBrush b;

    GetClientRect(rc);
    b.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    memDC.FillRect(rc, &b);
    border = rc;
    txtRect = rc;
    DrawUtils::DrawRect(memDC, border, ::GetSysColor(COLOR_3DSHADOW));
    DrawUtils::DrawString(memDC, title_, txtRect, DT_VCENTER | DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX,
                          _T("Tahoma"), 14, RGB(0, 0, 0));
    imageList_.Draw(memDC, 0, CPoint(5,5), ILD_NORMAL);
}

// The main dialog: a split dialog with the navigation tree and child views.
#ifdef IDD_CFG_MGR_TEMPLATE
#undef IDD_CFG_MGR_TEMPLATE
#endif
// As with the item dialog, the ID is fixed at 1000, whatever resource.h gives it.
#define IDD_CFG_MGR_TEMPLATE 1000

class CCheckManagerDlg : public zqSplitDialog
{
public:
    CCheckManagerDlg(CWnd* pParent = NULL);

    void OnTreeNodeSelection(HTREEITEM oldItem, HTREEITEM newItem);
    void OnTreeNodeExpansion(HTREEITEM item);

protected:
    virtual BOOL OnInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void OnOK();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnEditMapCreateItem();
    afx_msg void OnEditArrayAppendItem();
    DECLARE_MESSAGE_MAP()

    CImageList imageList_;
    // Both child dialogs are created in OnInitDialog and handed to AppendChild. This class never
    // deletes them.
    CCheckItemDlg* itemDlg_;
    CDialog* containerDlg_;
    // These hold the indices AppendChild returned. SelectChild and GetChild take those indices
    // back.
    int viewIndex_ItemDlg_;
    int viewIndex_ContainerDlg_;
};

CCheckManagerDlg::CCheckManagerDlg(CWnd* pParent /*=NULL*/)
    : zqSplitDialog(pParent), itemDlg_(NULL), containerDlg_(NULL)
{
}

// Several command IDs share two handlers. Every map create command runs OnEditMapCreateItem, and
// every array command and both remove commands run OnEditArrayAppendItem.
BEGIN_MESSAGE_MAP(CCheckManagerDlg, zqSplitDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_EDITMAP_CREATEITEM, OnEditMapCreateItem)
    ON_COMMAND(ID_EDITMAPITEM_CREATEITEM, OnEditMapCreateItem)
    ON_COMMAND(ID_EDITARRAY_APPENDITEM, OnEditArrayAppendItem)
    ON_COMMAND(ID_EDITARRAYITEM_INSERTITEM, OnEditArrayAppendItem)
    ON_COMMAND(ID_EDITARRAYITEM_APPENDITEM, OnEditArrayAppendItem)
    ON_COMMAND(ID_EDITARRAYITEM_REMOVEITEM, OnEditArrayAppendItem)
    ON_COMMAND(ID_EDITMAPITEM_REMOVEITEM, OnEditArrayAppendItem)
END_MESSAGE_MAP()

int CCheckManagerDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // A -1 from the base class aborts the window's creation, and that result is passed on
    // unchanged.
    if (zqSplitDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    return 0;
}

BOOL CCheckManagerDlg::OnInitDialog()
{
    zqSplitDialog::OnInitDialog();

    CRect rc;

    // The image list holds 16x16 24-bit images with a mask, starting empty and growing by 4. The
    // IDI_EMPTY icon becomes image 0, which the Item node and expanded nodes use.
    tree_.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    tree_.SetIndent(19);
    imageList_.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4);
    imageList_.Add(AfxGetApp()->LoadIcon(IDI_EMPTY));
    tree_.SetImageList(&imageList_, TVSIL_NORMAL);

    // Each child dialog is created with this dialog as parent and then appended as a view. The
    // item dialog's OnInitDialog runs during its Create call.
    itemDlg_ = new CCheckItemDlg;
    itemDlg_->Create(IDD_CFG_TEMPLATE, this);
    viewIndex_ItemDlg_ = AppendChild(itemDlg_);
    containerDlg_ = new CDialog;
    containerDlg_->Create(IDD_CONTAINER_TEMPLATE, this);
    viewIndex_ContainerDlg_ = AppendChild(containerDlg_);

    // Root is inserted at the top level, with Item as its single child. The root is then expanded,
    // its children sorted, and the root selected.
    HTREEITEM rootItem = tree_.InsertItem(_T("Root"));
    HTREEITEM newItem = tree_.InsertItem(_T("Item"), rootItem, TVI_LAST);
    tree_.SetItemImage(newItem, 0, 0);
    tree_.Expand(rootItem, TVE_EXPAND);
    tree_.SortChildren(rootItem);
    tree_.Select(rootItem, TVGN_CARET);

    GetWindowRect(rc);
    // The splitter is set to 30 percent of the window width before UpdateWindowSize is called. For
    // example, an 800-pixel-wide window gives 800 * 30 / 100 = 240.
    splitterPos_ = rc.Width() * 30 / 100;
    UpdateWindowSize();
    return TRUE;
}

BOOL CCheckManagerDlg::PreTranslateMessage(MSG* pMsg)
{
    return zqSplitDialog::PreTranslateMessage(pMsg);
}

void CCheckManagerDlg::OnOK()
{
    CCheckItemDlg* dlg = (CCheckItemDlg*)GetActiveChild();
    (void)dlg;
    zqSplitDialog::OnOK();
}

void CCheckManagerDlg::OnSize(UINT nType, int cx, int cy)
{
    zqSplitDialog::OnSize(nType, cx, cy);
}

void CCheckManagerDlg::OnTreeNodeSelection(HTREEITEM oldItem, HTREEITEM newItem)
{
    (void)oldItem;
    // A top-level node, which has no parent, selects the item dialog's view. Any other node only
    // shows that same dialog.
    if (tree_.GetParentItem(newItem) == NULL)
        SelectChild(viewIndex_ItemDlg_);
    else
        ((CCheckItemDlg*)GetChild(viewIndex_ItemDlg_))->ShowWindow(SW_SHOW);
}

void CCheckManagerDlg::OnTreeNodeExpansion(HTREEITEM item)
{
    // When the item's state includes TVIS_EXPANDED, its image is reset to image 0.
    UINT itemState = tree_.GetItemState(item, TVIF_STATE);
    if (itemState & TVIS_EXPANDED)
        tree_.SetItemImage(item, 0, 0);
}

void CCheckManagerDlg::OnEditMapCreateItem()
{
    CInputBox inputBox;
    int ret;
    HTREEITEM selNode = tree_.GetSelectedItem();
    HTREEITEM childNode = tree_.GetChildItem(selNode);
    zqString itemKey;

    // Only OK continues. The entered key is then compared against the text of each child of the
    // selected node.
    inputBox.Init(_T("Create new item"), _T("Please enter 'Key'"), _T(""));
    ret = inputBox.DoModal();
    if (ret != IDOK)
        return;
    itemKey = inputBox.GetValueString();
    while (childNode != NULL) {
        // If a child already has that text, it is selected and nothing else changes. If none
        // matches, the selected node itself is renamed to the key.
        if (tree_.GetItemText(childNode) == itemKey) {
            tree_.SelectItem(childNode);
            return;
        }
        childNode = tree_.GetNextItem(childNode, TVGN_NEXT);
    }
    tree_.SetItemText(selNode, itemKey);
    tree_.RedrawWindow();
}

void CCheckManagerDlg::OnEditArrayAppendItem()
{
    CInputBox inputBox;
    int ret;
    double key;

    inputBox.Init(_T("Create new item"), _T("Please enter 'Id'"), 0, 2);
    ret = inputBox.DoModal();
    // Here any nonzero DoModal result continues, unlike the IDOK test in OnEditMapCreateItem.
    if (!ret)
        return;
    key = inputBox.GetValueDouble();
    (void)key;
    // If the root has a next sibling, that sibling is deleted. With the single root inserted in
    // OnInitDialog, nothing is removed.
    HTREEITEM tmp = tree_.GetNextSiblingItem(tree_.GetRootItem());
    if (tmp != NULL)
        tree_.DeleteItem(tmp);
}
