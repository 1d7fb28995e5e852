/*
 * Generates the header and the source of an MFC dialog that lists and edits one class's array or
 * map container, in a plain C++ form or an ATL/COM form. MakeListContainerDialogNames reads the
 * generator's current class once into a ListContainerDialogNames record. The writer then emits
 * text only from that record, which it holds by reference, so the record must outlive the writer.
 * WriteHeader and WriteSource each first bind the record to the emitter's $Name$ placeholders
 * through SetVars, then call the section writers in file order. Sections branch on isMap, com,
 * hasKey, keyIsText and displayToolbar, and the branches in the declarations, the message map and
 * the definitions must match each other.
 */
#include "generation/ListContainerDialogWriter.h"

#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/GeneratedFileWriter.h"
#include "generation/LiteralText.h"
#include "generation/MapKey.h"
#include "model/ClassCardinality.h"
#include "model/ProjectIcons.h"
#include "model/TreeIcons.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

namespace {

// Fills the map-only key fields from the class's key member. With no key, hasKey stays false and
// every other key field keeps its default, which makes the writer leave out each statement that
// needs a key.
void SetMapKeyNames(const CDllBaseGenerator& generator, ListContainerDialogNames& names)
{
    const CMapKey key(generator, generator.GetClassElement());
    names.hasKey = key.Exists();
    if (!names.hasKey)
        return;
    names.keyIsText = key.IsText();
    names.keyType = key.TypeName();
    names.keyName = key.Name();
    names.keyCaption = key.Caption();
    // This expression turns the row text of a selected item back into its key; the non-COM map's
    // OnCmdDelete uses it for each selected row.
    names.keyOfSelectedRow = key.KeyExpression(L"selectedItems[i]");
    // A text key needs no conversion: the input box starts empty and its string is the key itself.
    // keyRowText stays empty, since DisplayData then inserts the key directly as the row text.
    if (key.IsText()) {
        names.keyInputInitValue = L"_T(\"\")";
        names.keyFromInput = {L"newItemKey = inputBox.GetValueString();"};
        return;
    }
    // A number is asked for; the key is the one its text names, and the text
    // is the key's own, so row, node and map agree on every key.
    names.keyRowText = key.TextStatement(L"keyText", L"key");
    // Example: Decimals() of 2 yields "0, 2", which follows the caption and the prompt in the
    // generated inputBox.Init call.
    names.keyInputInitValue = FormatZq(L"0, %d", key.Decimals());
    // The three statements run in this order: the entered number becomes newItemText, that text is
    // parsed into newItemKey, and newItemText is rewritten from the key, so the text passed to the
    // main dialog is the key's own.
    names.keyFromInput = {
        key.NumberTextStatement(L"newItemText", L"inputBox.GetValueDouble()"),
        L"newItemKey = " + key.KeyExpression(L"newItemText") + L";",
        key.TextStatement(L"newItemText", L"newItemKey"),
    };
}

} // namespace

// Returns a default record (isMap, com and hasKey false, all names empty) when the generator has
// no current class. Otherwise every field is set, and the key fields are set only for a map.
ListContainerDialogNames MakeListContainerDialogNames(const CDllBaseGenerator& generator, bool isMap, bool com)
{
    ListContainerDialogNames names;
    CXmlClassInfo* classElement = generator.GetClassElement();
    if (!classElement)
        return names;
    CXmlProject* project = generator.GetProject();
    const zqString suffix = isMap ? L"Map" : L"Array";
    const zqString name = classElement->GetName();
    // The icon id is looked up in the project's icon table for the expanded-selected icon; with no
    // project it is empty, and an empty id makes OnInitDialog skip loading that icon.
    auto iconId = [project](CXmlTreeIcons* icons) {
        return project ? project->GetProjectIcons()->GetIconId(icons->GetIconExpandedSelected()) : zqString();
    };

    names.isMap = isMap;
    names.com = com;
    names.stamp = generator.MakeGeneratedOnStamp();
    // The include guard below is built from this dialog name, so this assignment must come before
    // it.
    names.dialog = isMap ? generator.MakeMapDialogClassName(nullptr) : generator.MakeArrayDialogClassName(nullptr);
    names.element = generator.MakeClassName(L"");
    // Example: an element class E gives the container E followed by "Array" or "Map"; with com,
    // SetVars later turns this into the interface name "I" plus that container name.
    names.container = names.element + suffix;
    names.parameter = generator.LowerFirstLetter(name) + suffix;
    names.mainDialog = generator.MakeMainDialogClassName();
    names.resourceHeader = generator.MakeResourceClassName() + L".h";
    names.guard = generator.MakeIncludeGuard(names.dialog);
    names.title = classElement->GetContainerCaption();
    names.titleIcon = iconId(isMap ? classElement->GetMapIcons() : classElement->GetArrayIcons());
    names.itemIcon = iconId(classElement->GetTreeIcons());
    names.itemCaption = classElement->GetCaption();
    names.displayToolbar = classElement->GetCardinality()->GetDisplayToolbar();
    // The insert operation's name combines the class's path through its parents with the class
    // name and the suffix; each generated Insert and Append handler calls it on the main dialog
    // with the new item.
    names.insertOperation =
        MakeInsertItemOperationName(generator.GetElementPathName(nullptr, generator.GetParents(), true), name, suffix);
    if (isMap)
        SetMapKeyNames(generator, names);
    return names;
}

void CListContainerDialogWriter::SetVars(CCodeEmitter& out) const
{
    // Binds the $Name$ placeholders that the section texts use. The row statement, the
    // keyFromInput statements and the button names are not bound here; they are passed with the
    // single line that needs them.
    const ListContainerDialogNames& n = names_;
    // Title, Caption and KeyCaption are escaped for a C string literal, and CaptionFormat also for
    // a Format pattern, so a caption holding a quote or a "%" stays literal in the generated code.
    out.Set({
        {L"Dlg", n.dialog},
        {L"Element", n.element},
        {L"Container", n.container},
        {L"ContainerRef", n.com ? L"I" + n.container : n.container},
        {L"Param", n.parameter},
        {L"Main", n.mainDialog},
        {L"Resource", n.resourceHeader},
        {L"Guard", n.guard},
        {L"Member", n.isMap ? L"map_" : L"array_"},
        {L"Title", EscapeCStringLiteral(n.title)},
        {L"TitleIcon", n.titleIcon},
        {L"ItemIcon", n.itemIcon},
        {L"Caption", EscapeCStringLiteral(n.itemCaption)},
        {L"CaptionFormat", EscapeFormatLiteral(n.itemCaption)},
        {L"Insert", n.insertOperation},
        {L"KeyType", n.keyType},
        {L"KeyName", n.keyName},
        {L"KeyCaption", EscapeCStringLiteral(n.keyCaption)},
        {L"KeyInit", n.keyInputInitValue},
        {L"KeyOfRow", n.keyOfSelectedRow},
    });
}

// The order is right to left on screen: UpdateWindowSize places the first button at the right edge
// and each next one further left, and OnPaint redraws the same set. A map leaves cmdAppend_ out,
// so positioning with SWP_SHOWWINDOW never shows its hidden Append button.
std::vector<const wchar_t*> CListContainerDialogWriter::Buttons() const
{
    if (names_.isMap)
        return {L"cmdEdit_", L"cmdInsert_", L"cmdDelete_"};
    return {L"cmdEdit_", L"cmdInsert_", L"cmdAppend_", L"cmdDelete_"};
}

// ---------------------------------------------------------------------------
// Header

void CListContainerDialogWriter::WriteHeader(CCodeEmitter& out)
{
    // Placeholders are bound before any section is written, since every section's text refers to
    // them.
    SetVars(out);
    WriteHeaderComment(out);
    WriteIncludeGuard(out);
    WriteHeaderIncludes(out);
    WriteForwardDeclarations(out);
    WriteClassHead(out);
    WriteConstructorDeclaration(out);
    WriteDestructorDeclaration(out);
    WriteDataAccessDeclarations(out);
    WriteDialogData(out);
    WriteOverrides(out);
    WriteMessageMapDeclarations(out);
    WriteImplementationDeclarations(out);
    WriteDataMembers(out);
    WriteClassEnd(out);
    WriteIncludeGuardEnd(out);
}

void CListContainerDialogWriter::WriteHeaderComment(CCodeEmitter& out)
{
    WriteDialogHeaderComment(out, names_.dialog, names_.stamp);
}

void CListContainerDialogWriter::WriteIncludeGuard(CCodeEmitter& out)
{
    WriteIncludeGuardBegin(out, names_.guard);
}

void CListContainerDialogWriter::WriteHeaderIncludes(CCodeEmitter& out)
{
    out.Lines(LR"(
#include "stdafx.h"
#include "resource.h"
#include "$Resource$"
#include <vector>
)");
    // The header compiles also when a source includes it first.
    out.Line(LR"(#include "zqString.h")");
    // The using directive lets the declarations below write vector without std::.
    out.Lines(LR"(

using namespace std;

)");
}

void CListContainerDialogWriter::WriteForwardDeclarations(CCodeEmitter& out)
{
    // The ATL container is an interface that the type library header declares.
    if (!names_.com)
        out.Line(L"class $Container$;");
    out.Line(L"class $Main$;");
}

void CListContainerDialogWriter::WriteClassHead(CCodeEmitter& out)
{
    WriteDialogClassHead(out, names_.dialog);
}

void CListContainerDialogWriter::WriteConstructorDeclaration(CCodeEmitter& out)
{
    WriteDialogConstructorDeclaration(out, names_.dialog);
}

void CListContainerDialogWriter::WriteDestructorDeclaration(CCodeEmitter& out)
{
    WriteDialogDestructorDeclaration(out, names_.dialog);
}

void CListContainerDialogWriter::WriteDataAccessDeclarations(CCodeEmitter& out)
{
    out.Lines(LR"(
    public:
    virtual void SetData($ContainerRef$* $Param$, HTREEITEM parentItem, $Main$* mainDialog);
    virtual void StoreData();

)");
}

void CListContainerDialogWriter::WriteDialogData(CCodeEmitter& out)
{
    out.Lines(LR"(
// Dialog Data
    //{{AFX_DATA($Dlg$)
    enum { IDD = 0 };
)");
    CCodeEmitter::Indented in(out);
    out.Line(L"CListCtrl\tlvwItemList_;");
    // All four buttons are declared for both kinds because DoDataExchange binds all four control
    // ids; the map dialog only hides cmdAppend_ at run time.
    for (const wchar_t* button : {L"cmdInsert_", L"cmdEdit_", L"cmdDelete_", L"cmdAppend_"})
        out.Line(L"CButton\t$B$;", {{L"B", button}});
    out.Line(L"//}}AFX_DATA");
    out.Blank();
}

void CListContainerDialogWriter::WriteOverrides(CCodeEmitter& out)
{
    out.Lines(LR"(
// Overrides
    // ClassWizard generated virtual function overrides
    //{{AFX_VIRTUAL($Dlg$)
    protected:
    virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support
    //}}AFX_VIRTUAL

)");
}

void CListContainerDialogWriter::WriteMessageMapDeclarations(CCodeEmitter& out)
{
    out.Lines(LR"(
// Implementation
//
protected:

    // Generated message map functions
    //{{AFX_MSG($Dlg$)
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    virtual BOOL OnInitDialog();
)");
    // The Append handler is declared only for an array. WriteMessageMap and
    // WriteDisplayAndCommands test the same flag, so the declaration, the message-map entry and
    // the definition always appear together.
    if (!names_.isMap)
        out.Line(L"    afx_msg void OnCmdAppend();");
    out.Lines(LR"(
    afx_msg void OnCmdDelete();
    afx_msg void OnCmdEdit();
    afx_msg void OnCmdInsert();
    afx_msg void OnDblclkItemlist(NMHDR* pNMHDR, LRESULT* pResult);
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()

)");
}

void CListContainerDialogWriter::WriteImplementationDeclarations(CCodeEmitter& out)
{
    out.Lines(LR"(
    // Implementation
    //
protected:
    DECLARE_DYNCREATE($Dlg$);
    void UpdateWindowSize();
    void DisplayData();
    int GetSelectedItemIndex();
)");
    // A map's selection is returned as row texts, which DisplayData set to the keys' texts; an
    // array's selection is returned as row indices.
    out.Line(names_.isMap ? L"    void GetSelectedItems(vector<zqString>& indexList);"
                          : L"    void GetSelectedItems(vector<int>& indexList);");
    out.Lines(LR"(

    CBrush bkBrush_;
    CImageList imageList_;
    CImageList lvwImageList_;
    zqString title_;
    $Main$* mainDialog_;
    HTREEITEM parentItem_;

)");
}

void CListContainerDialogWriter::WriteDataMembers(CCodeEmitter& out)
{
    out.Lines(LR"(
    // data members
    //
protected:
    $ContainerRef$* $Member$;
    bool initialized_;

)");
}

void CListContainerDialogWriter::WriteClassEnd(CCodeEmitter& out)
{
    out.Lines(LR"(
};

)");
}

void CListContainerDialogWriter::WriteIncludeGuardEnd(CCodeEmitter& out)
{
    WriteDialogIncludeGuardEnd(out, names_.guard);
}

// ---------------------------------------------------------------------------
// Source: construction and data exchange

void CListContainerDialogWriter::WriteSource(CCodeEmitter& out)
{
    SetVars(out);
    WriteSourceComment(out);
    WriteSourceIncludes(out);
    WriteDynCreate(out);
    WriteConstructor(out);
    WriteDestructor(out);
    WriteDataAccess(out);
    WriteMessageMap(out);
    WriteOnInitDialog(out);
    WriteDisplayAndCommands(out);
}

void CListContainerDialogWriter::WriteSourceComment(CCodeEmitter& out)
{
    WriteDialogSourceComment(out, names_.dialog, names_.stamp);
}

void CListContainerDialogWriter::WriteSourceIncludes(CCodeEmitter& out)
{
    out.Lines(LR"(
#include "stdafx.h"
#include "$Dlg$.h"
#include "$Element$.h"
#include "$Container$.h"
#include "resource.h"
#include "MemDC.h"
#include "DrawUtils.h"
)");
    if (names_.isMap)
        out.Line(LR"(#include "InputBox.h")");
    // Both dialogs call the main dialog; each includes its header itself
    // instead of relying on a source compiled before it.
    out.Lines(LR"(
#include "$Main$.h"

#define BACK_COLOR ::GetSysColor(COLOR_WINDOW)

)");
}

void CListContainerDialogWriter::WriteDynCreate(CCodeEmitter& out)
{
    WriteDynCreateImplementation(out, names_.element, names_.dialog);
}

void CListContainerDialogWriter::WriteConstructor(CCodeEmitter& out)
{
    // Every pointer starts null and initialized_ starts false; SetData checks initialized_, and
    // DisplayData checks the container pointer before using it.
    out.Lines(LR"(
$Dlg$::$Dlg$(CWnd* pParent /*=NULL*/):
    CDialog($Dlg$::IDD, pParent),
    $Member$(NULL),
    initialized_(false),
    parentItem_(NULL),
    mainDialog_(NULL)
)");
    WriteDataInitBody(out, names_.dialog);
    // The data map binds all four buttons, cmdAppend_ included, for both the array and the map
    // dialog.
    out.Lines(LR"(
void $Dlg$::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    //{{AFX_DATA_MAP($Dlg$)
    DDX_Control(pDX, IDC_ITEMLIST, lvwItemList_);
    DDX_Control(pDX, IDC_CMD_INSERT, cmdInsert_);
    DDX_Control(pDX, IDC_CMD_EDIT, cmdEdit_);
    DDX_Control(pDX, IDC_CMD_DELETE, cmdDelete_);
    DDX_Control(pDX, IDC_CMD_APPEND, cmdAppend_);
    //}}AFX_DATA_MAP
}
)");
}

void CListContainerDialogWriter::WriteDestructor(CCodeEmitter& out)
{
    out.Lines(LR"(
$Dlg$::~$Dlg$()
{

}

)");
}

void CListContainerDialogWriter::WriteDataAccess(CCodeEmitter& out)
{
    // SetData runs OnInitDialog itself the first time, so the image lists and the list column
    // exist before DisplayData fills the rows. OnInitDialog sets initialized_ first, so it never
    // runs twice. StoreData is empty because each command writes to the container immediately.
    out.Lines(LR"(
void $Dlg$::SetData($ContainerRef$* $Param$, HTREEITEM parentItem, $Main$* mainDialog)
{
    if (!initialized_)
        OnInitDialog();

    $Member$ = $Param$;
    mainDialog_ = mainDialog;
    parentItem_ = parentItem;

    // display data
    //
    DisplayData();

}

void $Dlg$::StoreData()
{
}

)");
}

void CListContainerDialogWriter::WriteMessageMap(CCodeEmitter& out)
{
    out.Lines(LR"(
BEGIN_MESSAGE_MAP($Dlg$, CDialog)
    //{{AFX_MSG_MAP(CContainerDlg)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_PAINT()
)");
    // Only the array gets an Append entry, matching the handler declared by
    // WriteMessageMapDeclarations.
    if (!names_.isMap)
        out.Line(L"    ON_BN_CLICKED(IDC_CMD_APPEND, OnCmdAppend)");
    out.Lines(LR"(
    ON_BN_CLICKED(IDC_CMD_DELETE, OnCmdDelete)
    ON_BN_CLICKED(IDC_CMD_EDIT, OnCmdEdit)
    ON_BN_CLICKED(IDC_CMD_INSERT, OnCmdInsert)
    ON_NOTIFY(NM_DBLCLK, IDC_ITEMLIST, OnDblclkItemlist)
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

)");
}

void CListContainerDialogWriter::WriteOnInitDialog(CCodeEmitter& out)
{
    WriteDialogBanner(out, names_.dialog + L" message handlers");
    // The 32-pixel list holds the title icon that OnPaint draws at index 0; the 16-pixel list
    // below gives every row its image 0. An empty icon id adds nothing to the matching list.
    out.Lines(LR"(
BOOL $Dlg$::OnInitDialog()
{
    initialized_ = true;

    CDialog::OnInitDialog();

    imageList_.Create(32, 32, ILC_COLOR32 | ILC_MASK, 4, 10);
)");
    if (!names_.titleIcon.IsEmpty())
        out.Line(L"    imageList_.Add(AfxGetApp()->LoadIcon($TitleIcon$));");
    out.Blank();
    out.Line(L"    lvwImageList_.Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 10);");
    if (!names_.itemIcon.IsEmpty())
        out.Line(L"    lvwImageList_.Add(AfxGetApp()->LoadIcon($ItemIcon$));");
    out.Lines(LR"(

    lvwItemList_.SetImageList(&lvwImageList_, LVSIL_SMALL);
    lvwItemList_.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    title_ = _T("$Title$");

    lvwItemList_.InsertColumn(0, _T(""), LVCFMT_LEFT, 200);

)");
    WriteHiddenButtons(out);
    out.Lines(LR"(
    // display data
    //
    DisplayData();

)");
    WriteInitDialogReturn(out);
    out.Lines(LR"(
}

)");
}

// Without the toolbar every button is hidden; the map dialog has no Append
// command and hides its button always.
void CListContainerDialogWriter::WriteHiddenButtons(CCodeEmitter& out)
{
    // Examples: an array with the toolbar hides nothing; a map with the toolbar hides only
    // cmdAppend_; a map without the toolbar hides all four, with Append added last and no button
    // named twice.
    std::vector<const wchar_t*> hidden;
    if (!names_.displayToolbar) {
        hidden = names_.isMap ? std::vector<const wchar_t*>{L"cmdEdit_", L"cmdInsert_", L"cmdDelete_"}
                              : std::vector<const wchar_t*>{L"cmdEdit_", L"cmdInsert_", L"cmdAppend_", L"cmdDelete_"};
    }
    if (names_.isMap)
        hidden.push_back(L"cmdAppend_");
    for (const wchar_t* button : hidden)
        out.Line(L"    $B$.ShowWindow(SW_HIDE);", {{L"B", button}});
}

// ---------------------------------------------------------------------------
// Source: display, layout, painting and commands

void CListContainerDialogWriter::WriteDisplayAndCommands(CCodeEmitter& out)
{
    // The definitions follow the declaration order, and the Append handler is written only for an
    // array.
    WriteDisplayData(out);
    WriteOnEraseBkgnd(out);
    WriteOnSize(out);
    WriteOnPaint(out);
    WriteUpdateWindowSize(out);
    WriteOnCmdDelete(out);
    if (!names_.isMap)
        WriteOnCmdAppend(out);
    WriteOnCmdEdit(out);
    WriteOnCmdInsert(out);
    WriteOnDblclkItemlist(out);
    WriteGetSelectedItemIndex(out);
    WriteGetSelectedItems(out);
}

void CListContainerDialogWriter::WriteDisplayData(CCodeEmitter& out)
{
    // The COM form reads the container through out-parameters, so it has its own writer.
    if (names_.com) {
        WriteComDisplayData(out);
        return;
    }
    out.Lines(LR"(
void $Dlg$::DisplayData()
{
    if (!GetSafeHwnd() || $Member$ == NULL)
        return;

)");
    if (!names_.isMap) {
        // Array rows are numbered from 1 after the item's caption; for example, the caption Item
        // gives the rows "Item 1" and "Item 2". The doubled "%" in CaptionFormat keeps a caption's
        // own "%" from acting as a conversion.
        out.Lines(LR"(
    lvwItemList_.DeleteAllItems();
    for (int i = 0; i < array_->GetSize(); i++) {
        zqString caption;

        caption.Format(_T("$CaptionFormat$ %d"), i + 1);
        lvwItemList_.InsertItem(i, caption, 0);
    }
}
)");
        return;
    }
    // A map without a key member has nothing to label its rows with, so its list is only cleared.
    if (!names_.hasKey) {
        out.Lines(LR"(
    lvwItemList_.DeleteAllItems();
}
)");
        return;
    }
    // A numeric key needs keyText, which the row statement (keyRowText) fills with each key's
    // text.
    out.Line(L"    $KeyType$ key;");
    if (!names_.keyIsText)
        out.Line(L"    zqString keyText;");
    // The pairs are walked with a cursor: MoveFirst, then GetPair while it succeeds, and MoveNext
    // after each row. The counter i appends each row at the end, so rows follow the map's own
    // order.
    out.Lines(LR"(
    $Element$* item;
    int i = 0;

    lvwItemList_.DeleteAllItems();
    map_->MoveFirst();
    while(map_->GetPair(key, &item)) {
)");
    if (names_.keyIsText) {
        out.Line(L"        lvwItemList_.InsertItem(i, key, 0);");
    } else {
        out.Line(L"        $Row$", {{L"Row", names_.keyRowText}});
        out.Line(L"        lvwItemList_.InsertItem(i, keyText, 0);");
    }
    out.Lines(LR"(
        i++;
        map_->MoveNext();
    }
}
)");
}

// The COM container hands out its size and its pairs through out-parameters,
// each item as a new reference; the map gives its keys as BSTRs, spelt by
// the shared key rule.
void CListContainerDialogWriter::WriteComDisplayData(CCodeEmitter& out)
{
    if (!names_.isMap) {
        out.Lines(LR"(
void $Dlg$::DisplayData()
{
    if (!GetSafeHwnd() || array_ == NULL)
        return;

    long arraySize;

    lvwItemList_.DeleteAllItems();
    array_->GetSize(&arraySize);
    for (int i = 0; i < arraySize; i++) {
        CString caption;

        caption.Format(_T("$CaptionFormat$ %d"), i + 1);
        lvwItemList_.InsertItem(i, caption, 0);
    }
}
)");
        return;
    }
    // key.Empty() frees the previous BSTR before GetPair writes a new one into the same CComBSTR,
    // and item is released once its row is added. The loop stops as soon as MoveFirst, GetPair or
    // MoveNext reports anything other than VARIANT_TRUE.
    out.Lines(LR"(
void $Dlg$::DisplayData()
{
    USES_CONVERSION;

    if (!GetSafeHwnd() || map_ == NULL)
        return;

    CComBSTR key;
    I$Element$* item;
    int i = 0;
    VARIANT_BOOL ret;

    lvwItemList_.DeleteAllItems();
    map_->MoveFirst(&ret);
    while(ret == VARIANT_TRUE) {
        key.Empty();
        map_->GetPair(&key, &item, &ret);
        if (ret != VARIANT_TRUE)
            return;
        lvwItemList_.InsertItem(i, W2T(key), 0);
        item->Release();
        i++;
        map_->MoveNext(&ret);
    }
}
)");
}

void CListContainerDialogWriter::WriteOnEraseBkgnd(CCodeEmitter& out)
{
    // Erasing is skipped because OnPaint fills the whole client area itself.
    out.Lines(LR"(
BOOL $Dlg$::OnEraseBkgnd(CDC* pDC)
{
    return TRUE;
}

)");
}

void CListContainerDialogWriter::WriteOnSize(CCodeEmitter& out)
{
    // Every resize lays out the buttons and the list again through UpdateWindowSize.
    out.Lines(LR"(
void $Dlg$::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);

    UpdateWindowSize();
}

)");
}

void CListContainerDialogWriter::WriteOnPaint(CCodeEmitter& out)
{
    // Painting goes through a memory DC. The title box starts at x 42, to the right of the
    // 32-pixel icon drawn at (5,5), and is 37 pixels high. The list's rectangle is grown by one
    // pixel to the left and top to draw its frame.
    out.Lines(LR"(
void $Dlg$::OnPaint()
{
    CPaintDC dc(this); // device context for painting
    CMemDC memDC(&dc);
    CBrush b(BACK_COLOR);
    CRect rc;
    CRect txtRect;
    CRect border;

    GetClientRect(rc);

    // paint background
    //
    memDC.FillRect(rc, &b);
    border = rc;
    border.DeflateRect(0, 0, 1, 1);
    DrawUtils::DrawRect(memDC, border, ::GetSysColor(COLOR_3DSHADOW));

    // draw icon
    //
    imageList_.Draw(memDC, 0, CPoint(5,5), ILD_NORMAL);

    // draw title
    //
    txtRect.left = 42;
    txtRect.top = 0;
    txtRect.right = rc.right;
    txtRect.bottom = 37;

    DrawUtils::DrawString(memDC, title_, txtRect, DT_VCENTER | DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, _T("tahoma"), -24, ::GetSysColor(COLOR_BTNTEXT));

    CRect lvwRect;

    lvwItemList_.GetWindowRect(lvwRect);
    ScreenToClient(lvwRect);
    lvwRect.InflateRect(1,1,0,0);

    DrawUtils::DrawRect(memDC, lvwRect, ::GetSysColor(COLOR_BTNFACE));

)");
    // Only the buttons in Buttons() are redrawn, so a map leaves cmdAppend_ untouched.
    for (const wchar_t* button : Buttons())
        out.Line(L"    $B$.RedrawWindow();", {{L"B", button}});
    out.Lines(LR"(
}

)");
}

void CListContainerDialogWriter::WriteUpdateWindowSize(CCodeEmitter& out)
{
    // Layout is skipped until both the dialog and cmdEdit_ have windows, which covers a size
    // message that arrives before the controls are bound.
    out.Lines(LR"(
void $Dlg$::UpdateWindowSize()
{
    if (GetSafeHwnd() && cmdEdit_.GetSafeHwnd()) {
        CRect rc;
        CRect btnRect;
        CPoint pt;
        GetClientRect(rc);

)");
    if (names_.displayToolbar) {
        // Buttons line up at the bottom right, 10 pixels from the right edge and 5 from the
        // bottom, 5 pixels apart, all sized like cmdEdit_. Example: a client right edge of 400 and
        // a button width of 75 put Edit at x 315, Insert at 235, Append at 155 and Delete at 75
        // for an array.
        out.Lines(LR"(
        cmdEdit_.GetWindowRect(btnRect);
        ScreenToClient(btnRect);
        pt.x = rc.right - 10 - btnRect.Width();
        pt.y = rc.bottom - 5 - btnRect.Height();
)");
        bool first = true;
        for (const wchar_t* button : Buttons()) {
            if (!first)
                out.Line(L"        pt.Offset(- btnRect.Width() - 5, 0);");
            first = false;
            out.Line(L"        $B$.SetWindowPos(&CWnd::wndTop, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);",
                     {{L"B", button}});
            out.Blank();
        }
    }
    out.Lines(LR"(
        CRect lvwRect;

        lvwRect.left = 20;
        lvwRect.top = 57;
        lvwRect.right = rc.right - 20;
)");
    // The list leaves 42 pixels at the bottom for the buttons, or 20 without them. Example: a 400
    // by 300 client gives a list from (20,57) to (380,258), 360 by 201, with the toolbar; without
    // it the bottom is 280. A width or height of zero or less hides the list instead.
    out.Line(L"        lvwRect.bottom = rc.bottom - $Bottom$;", {{L"Bottom", names_.displayToolbar ? L"42" : L"20"}});
    out.Lines(LR"(
        if (lvwRect.Width() > 0 && lvwRect.Height() > 0)
            lvwItemList_.SetWindowPos(&CWnd::wndTop, lvwRect.left, lvwRect.top, lvwRect.Width(), lvwRect.Height(), SWP_SHOWWINDOW);
        else
            lvwItemList_.ShowWindow(SW_HIDE);

        lvwItemList_.SetColumnWidth(0, lvwRect.Width());
        RedrawWindow();
    }
}

)");
}

void CListContainerDialogWriter::WriteOnCmdDelete(CCodeEmitter& out)
{
    out.Line(L"void $Dlg$::OnCmdDelete()");
    out.Line(L"{");
    if (names_.com && names_.isMap) {
        // Every key crosses the interface as its text.
        out.Lines(LR"(
    USES_CONVERSION;

    vector<zqString> selectedItems;

    GetSelectedItems(selectedItems);

    for (int i = selectedItems.size() - 1; i >= 0; i--)
        map_->Delete(CComBSTR((const TCHAR*)selectedItems[i]));

    mainDialog_->DeleteMapItemNode(parentItem_, selectedItems);

    DisplayData();
}

)");
        return;
    }
    // The handler deletes the selected items from the container, asks the main dialog to drop the
    // matching tree nodes, then refills the list.
    out.Line(names_.isMap ? L"    vector<zqString> selectedItems;" : L"    vector<int> selectedItems;");
    out.Lines(LR"(

    GetSelectedItems(selectedItems);

)");
    // Deleting from the highest index down keeps the indices still to be deleted valid;
    // GetSelectedItems returns them in ascending order.
    if (!names_.isMap) {
        out.Lines(LR"(
    for (int i = selectedItems.size() - 1; i >= 0; i--)
        array_->Delete(selectedItems[i]);

    mainDialog_->DeleteArrayItemNode(parentItem_, selectedItems, _T("$Caption$"));
)");
    } else {
        // A map without a key leaves the container unchanged and only asks the main dialog to drop
        // the nodes.
        if (names_.hasKey) {
            out.Lines(LR"(
    for (int i = selectedItems.size() - 1; i >= 0; i--)
        map_->Delete($KeyOfRow$);

)");
        }
        out.Line(L"    mainDialog_->DeleteMapItemNode(parentItem_, selectedItems);");
    }
    out.Lines(LR"(

    DisplayData();
}

)");
}

void CListContainerDialogWriter::WriteOnCmdAppend(CCodeEmitter& out)
{
    if (names_.com) {
        // The array keeps a copy; the main dialog reads the new item before
        // the dialog lets its own reference go.
        out.Lines(LR"(
void $Dlg$::OnCmdAppend()
{
    CComObject<$Element$>* newItem;
    I$Element$* tmp;
    HRESULT res;
    long newItemIndex;

    res = CComObject<$Element$>::CreateInstance(&newItem);
    res = newItem->QueryInterface(IID_I$Element$, (void**)&tmp);

    newItemIndex = lvwItemList_.GetItemCount();
    array_->Insert(newItemIndex, tmp);

    mainDialog_->$Insert$(tmp, parentItem_, newItemIndex);
    tmp->Release();

    DisplayData();
}

)");
        return;
    }
    // New items go at the end: the index is the list's row count, which DisplayData keeps equal to
    // the number of items in the container.
    out.Lines(LR"(
void $Dlg$::OnCmdAppend()
{
    $Element$ newItem;
    int newItemIndex;

    newItemIndex = lvwItemList_.GetItemCount();
    array_->Insert(newItemIndex, newItem);

    mainDialog_->$Insert$(newItem, parentItem_, newItemIndex);

    DisplayData();
}

)");
}

void CListContainerDialogWriter::WriteOnCmdEdit(CCodeEmitter& out)
{
    if (!names_.isMap) {
        // Edit selects the item's node in the main dialog's tree by its index, and does nothing
        // when no row is selected.
        out.Lines(LR"(
void $Dlg$::OnCmdEdit()
{
    int index;

    index = GetSelectedItemIndex();
    if (index == -1)
        return;
    mainDialog_->SelectArrayItemNode(parentItem_, index);
}

)");
        return;
    }
    // A map item's node is selected by its row text, which is the key's text.
    out.Lines(LR"(
void $Dlg$::OnCmdEdit()
{
    int index;
    zqString tmp;

    index = GetSelectedItemIndex();
    if (index == -1)
        return;

    tmp = lvwItemList_.GetItemText(index, 0);
    mainDialog_->SelectMapItemNode(parentItem_, tmp);
}

)");
}

void CListContainerDialogWriter::WriteOnCmdInsert(CCodeEmitter& out)
{
    if (names_.com) {
        WriteComOnCmdInsert(out);
        return;
    }
    if (!names_.isMap) {
        // The new item goes before the first selected row, or at the end (index equal to the size)
        // when no row is selected.
        out.Lines(LR"(
void $Dlg$::OnCmdInsert()
{
    $Element$ newItem;
    int newItemIndex;

    newItemIndex = GetSelectedItemIndex();
    if (newItemIndex == -1)
        newItemIndex = array_->GetSize();
    array_->Insert(newItemIndex, newItem);

    mainDialog_->$Insert$(newItem, parentItem_, newItemIndex);

    DisplayData();
}

)");
        return;
    }
    out.Line(L"void $Dlg$::OnCmdInsert()");
    out.Line(L"{");
    // A map without a key still gets an empty handler, because the message map refers to
    // OnCmdInsert.
    if (!names_.hasKey) {
        out.Line(L"}");
        out.Blank();
        return;
    }
    out.Lines(LR"(
    $Element$ newItem;
    $Element$* tmp;
    $KeyType$ newItemKey;
)");
    if (!names_.keyIsText)
        out.Line(L"    zqString newItemText;");
    out.Lines(LR"(
    bool itemFound;
    DWORD ret;
    CInputBox inputBox;

)");
    WriteAskForNewKey(out);
    // A key already in the map is refused with a message before anything changes. Otherwise the
    // key is set through Set<KeyName>, the item is inserted, and the main dialog gets the key's
    // text (newItemText for a numeric key).
    out.Lines(LR"(
    itemFound = map_->Find(newItemKey, &tmp);
    if (itemFound) {
        MessageBox(_T("Item already exists!"), _T("Create new item"));
        return;
    }

    newItem.Set$KeyName$(newItemKey);
    map_->Insert(newItem);
)");
    out.Line(L"    mainDialog_->$Insert$(newItem, parentItem_, $Text$);",
             {{L"Text", names_.keyIsText ? L"newItemKey" : L"newItemText"}});
    out.Lines(LR"(

    DisplayData();
}

)");
}

void CListContainerDialogWriter::WriteComOnCmdInsert(CCodeEmitter& out)
{
    if (!names_.isMap) {
        out.Lines(LR"(
void $Dlg$::OnCmdInsert()
{
    CComObject<$Element$>* newItem;
    I$Element$* tmp;
    HRESULT res;
    long newItemIndex;
    long arraySize;

    res = CComObject<$Element$>::CreateInstance(&newItem);
    res = newItem->QueryInterface(IID_I$Element$, (void**)&tmp);

    newItemIndex = GetSelectedItemIndex();
    array_->GetSize(&arraySize);
    if (newItemIndex == -1)
        newItemIndex = arraySize;
    array_->Insert(newItemIndex, tmp);

    mainDialog_->$Insert$(tmp, parentItem_, newItemIndex);
    tmp->Release();

    DisplayData();
}

)");
        return;
    }
    out.Line(L"void $Dlg$::OnCmdInsert()");
    out.Line(L"{");
    if (!names_.hasKey) {
        out.Line(L"}");
        out.Blank();
        return;
    }
    // The key is looked up and handed on as its text; a numeric key is asked
    // for as a number and set through the member's own type.
    const wchar_t* keyText = names_.keyIsText ? L"newItemKey" : L"newItemText";
    out.Lines(LR"(
    USES_CONVERSION;

    CComObject<$Element$>* newItem;
    I$Element$* tmp;
    $KeyType$ newItemKey;
)");
    if (!names_.keyIsText)
        out.Line(L"    zqString newItemText;");
    out.Lines(LR"(
    DWORD ret;
    CInputBox inputBox;
    HRESULT res;

)");
    WriteAskForNewKey(out);
    // A non-null tmp means the key already exists; that reference is released before the insert is
    // refused.
    out.Lines(LR"(
    map_->FindItem(CComBSTR((const TCHAR*)$Text$), &tmp);
    if (tmp != NULL) {
        tmp->Release();
        MessageBox(_T("Item already exists!"), _T("Create new item"));
        return;
    }

    res = CComObject<$Element$>::CreateInstance(&newItem);
    newItem->AddRef();
)",
              {{L"Text", keyText}});
    // A text key is set as a BSTR made from its text, and a numeric key as its own type.
    out.Line(names_.keyIsText ? L"    newItem->put_$KeyName$(CComBSTR((const TCHAR*)newItemKey));"
                              : L"    newItem->put_$KeyName$(newItemKey);");
    out.Lines(LR"(
    res = newItem->QueryInterface(IID_I$Element$, (void**)&tmp);
    map_->Insert(tmp);
    mainDialog_->$Insert$(tmp, parentItem_, $Text$);
    tmp->Release();
    newItem->Release();

    DisplayData();
}

)",
              {{L"Text", keyText}});
}

// The input box asking for the new item's key, and the statements that turn
// its answer into the key (and its text).
void CListContainerDialogWriter::WriteAskForNewKey(CCodeEmitter& out)
{
    // Cancelling returns before the map or the tree changes. After OK, the keyFromInput statements
    // are emitted one per line, indented to the body.
    out.Lines(LR"(
    inputBox.Init(_T("Create new item"), _T("Please enter '$KeyCaption$'"), $KeyInit$);
    ret = inputBox.DoModal();
    if (ret != IDOK)
        return;

)");
    for (const zqString& line : names_.keyFromInput)
        out.Line(L"    $L$", {{L"L", line}});
}

void CListContainerDialogWriter::WriteOnDblclkItemlist(CCodeEmitter& out)
{
    // A double-click does the same as the Edit button.
    out.Lines(LR"(
void $Dlg$::OnDblclkItemlist(NMHDR* pNMHDR, LRESULT* pResult)
{
    OnCmdEdit();
    *pResult = 0;
}
)");
}

void CListContainerDialogWriter::WriteGetSelectedItemIndex(CCodeEmitter& out)
{
    // Returns the first selected row, or -1 when no row is selected; the Edit and array Insert
    // handlers test for that -1.
    out.Lines(LR"(
int $Dlg$::GetSelectedItemIndex()
{
    return lvwItemList_.GetNextItem(-1, LVNI_SELECTED);
}
)");
}

void CListContainerDialogWriter::WriteGetSelectedItems(CCodeEmitter& out)
{
    if (!names_.isMap) {
        // Starting from -1, GetNextItem returns the selected rows in ascending order until it
        // returns -1. For example, selecting rows 1 and 3 gives {1, 3}, which OnCmdDelete walks
        // from 3 down.
        out.Lines(LR"(
void $Dlg$::GetSelectedItems(vector<int>& indexList)
{
    int index = -1;

    indexList.clear();
    while(true) {
        index = lvwItemList_.GetNextItem(index, LVNI_SELECTED);
        if (index == -1)
            break;
        indexList.push_back(index);
    }
}
)");
        return;
    }
    // A map's selection is collected as row texts, which DisplayData set to the keys' texts.
    out.Lines(LR"(
void $Dlg$::GetSelectedItems(vector<zqString>& indexList)
{
    int index = -1;
    zqString tmp;

    indexList.clear();
    while(true) {
        index = lvwItemList_.GetNextItem(index, LVNI_SELECTED);
        if (index == -1)
            break;

        tmp = lvwItemList_.GetItemText(index, 0);
        indexList.push_back(tmp);
    }
}
)");
}
