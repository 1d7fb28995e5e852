// The main dialog's source frame: includes, construction, message map,
// initialisation and the data exchange with the caller.

#include "generation/MainDialogWriter.h"

#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "model/MainDialog.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

#include <cmath>

// ---------------------------------------------------------------------------
// Source

void CMainDialogWriter::WriteSource()
{
    // WriteSource emits nothing when there is no root class. Every writer below relies on
    // rootClass_ being set, for example WriteInitializeTree calls rootClass_->GetRenderingMode().
    if (!rootClass_)
        return;
    // Names set on source_ here stay in effect for every writer called below, which expand them
    // through $...$ placeholders. Resource supplies the $Resource$.h include in
    // WriteSourceIncludes.
    SetCommonNames(source_);
    source_.Set(L"Resource", names_.MakeResourceClassName());

    // Each writer appends to the same source_, so the call order below is the order of functions
    // in the generated .cpp file.
    WriteSourceHead();
    WriteSourceIncludes();
    WriteDialogBanner();
    WriteConstructor();
    WriteDestructor();
    WriteMessageMap();
    WriteOnInitDialog();
    WriteInitializeTree();
    WriteStoreNodeData();
    WriteOnOK();
    WriteOnTreeNodeSelection();
    WriteSetGetData();
    WriteBuildNodes();
    WriteGetItems();
    WriteGetNodeInfo();
    WriteOnSize();
    WriteArrayMenuHandlers();
    // The three map menu handlers share one writer. The MapMenuCase picks the body written under
    // each handler name, and the names match the ON_COMMAND entries in WriteMessageMap.
    WriteMapMenuHandler(L"OnMnuCreateItem_Map", MapMenuCase::CreateFromMap);
    WriteMapMenuHandler(L"OnMnuRemoveItem_MapItem", MapMenuCase::RemoveItem);
    WriteMapMenuHandler(L"OnMnuCreateItem_MapItem", MapMenuCase::CreateFromItem);
    WriteDeleteNode();
    WriteUpdateNodeImages();
    WriteTreeNodeCallbacks();
    WriteInsertItemOperations();
    WriteDeleteArrayItemNode();
    WriteSelectArrayItemNode();
    WriteDeleteMapItemNode();
    WriteSelectMapItemNode();
    WriteReplaceMapKeyOperations();
}

void CMainDialogWriter::WriteSourceHead()
{
    source_.Lines(LR"(
// $M$.cpp : implementation file
//
)");
    source_.Raw(names_.MakeGeneratedOnStamp());
    source_.Lines(LR"(

#pragma warning(disable:4786)
#pragma warning(disable:4060) // warning C4060: switch statement contains no 'case' or 'default' labels

)");
}

void CMainDialogWriter::WriteSourceIncludes()
{
    // The fixed headers come first. Each of the generated headers is included through a
    // placeholder expanded from names set in WriteSource or per item.
    source_.Lines(LR"(
#include "stdafx.h"
#include <afxcview.h>
#include "$M$.h"
#include "resource.h"
#include "$Resource$.h"
#include "InputBox.h"
)");
    // Configuration classes first, then the dialogs, each in walk order.
    WalkMainDialogClasses(rootClass_, [this](const MainDialogClassVisit& visit) {
        // Only classes that have their own dialogs get a header include. Every other class in the
        // walk adds nothing here.
        if (visit.hasOwnDialogs)
            source_.Line(L"#include \"$C$.h\"", {{L"C", names_.MakeClassName(visit.element->GetName())}});
    });
    ForEachDialog([this](const MainDialogChildView& dialog) {
        source_.Line(L"#include \"$D$.h\"", {{L"D", dialog.className}});
    });
    source_.Blank();
}

// The non-COM form always uses the fixed banner text. The :: qualifier calls the free function of
// the same name rather than this member.
void CMainDialogWriter::WriteDialogBanner()
{
    ::WriteDialogBanner(source_, com_ ? names_.MakeMainDialogClassName() + L" dialog" : zqString(L"CCfgClass1 dialog"));
}

void CMainDialogWriter::WriteConstructor()
{
    // Each child dialog pointer starts as NULL, ahead of the base class entry. Every dialog line
    // ends in a comma, so the base entry that follows keeps the initializer list well formed.
    // lastSelectedViewIndex_ starts at -1, meaning no view is selected yet.
    source_.Line(L"$M$::$M$(CWnd* pParent /*=NULL*/):");
    ForEachDialog([this](const MainDialogChildView& dialog) { source_.Line(L"    $d$_(NULL),", {{L"d", dialog.member}}); });
    source_.Lines(LR"(
        zqSplitDialog(pParent),
        lastSelectedViewIndex_(-1),
        lastSelNode_(NULL)
{
    //{{AFX_DATA_INIT($M$)
        // NOTE: the ClassWizard will add member initialization here
    //}}AFX_DATA_INIT
)");
    // The dialog holds one reference on its own root object for its life.
    if (com_)
        source_.Lines(LR"(

    HRESULT hRes;

    hRes = CComObject<$R$>::CreateInstance(&$r$_);
    $r$_->AddRef();
)");
    source_.Lines(LR"(
}

)");
}

void CMainDialogWriter::WriteDestructor()
{
    // The destructor deletes each child dialog that exists. In the COM form it then drops the
    // reference that the constructor took with AddRef.
    source_.Lines(LR"(
$M$::~$M$()
{

)");
    ForEachDialog([this](const MainDialogChildView& dialog) {
        source_.Lines(LR"(
    if ($d$_)
        delete $d$_;

)",
                      {{L"d", dialog.member}});
    });
    source_.Blank();
    if (com_)
        source_.Lines(LR"(
    $r$_->Release();

)");
    source_.Lines(LR"(
}

)");
}

void CMainDialogWriter::WriteMessageMap()
{
    // The ON_COMMAND handlers named here are written further down, by WriteArrayMenuHandlers and
    // WriteMapMenuHandler. The command IDs come from the included resource.h.
    source_.Lines(LR"(
BEGIN_MESSAGE_MAP($M$, zqSplitDialog)
    //{{AFX_MSG_MAP($M$)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_EDITARRAY_APPENDITEM, OnMnuAppendItem_Array)
    ON_COMMAND(ID_EDITARRAYITEM_INSERTITEM, OnMnuInsertItem_ArrayItem)
    ON_COMMAND(ID_EDITARRAYITEM_APPENDITEM, OnMnuAppendItem_ArrayItem)
    ON_COMMAND(ID_EDITARRAYITEM_REMOVEITEM, OnMnuRemoveItem_ArrayItem)
    ON_COMMAND(ID_EDITMAP_CREATEITEM, OnMnuCreateItem_Map)
    ON_COMMAND(ID_EDITMAPITEM_REMOVEITEM, OnMnuRemoveItem_MapItem)
    ON_COMMAND(ID_EDITMAPITEM_CREATEITEM, OnMnuCreateItem_MapItem)
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

)");
}

namespace {

// The tree flags in the order their styles are listed.
struct TreeStyle {
    // A pointer to a const getter of CXmlMainDialogTree, called on the tree through ->* in
    // TreeStyleList.
    bool (CXmlMainDialogTree::*flag)() const;
    const wchar_t* style;
};

// The order of the entries sets the order of the names in the joined list.
constexpr TreeStyle TreeStyles[] = {
    {&CXmlMainDialogTree::GetFullRowSelect, L"TVS_FULLROWSELECT"},
    {&CXmlMainDialogTree::GetHasButtons, L"TVS_HASBUTTONS"},
    {&CXmlMainDialogTree::GetHasLines, L"TVS_HASLINES"},
    {&CXmlMainDialogTree::GetLinesAtRoot, L"TVS_LINESATROOT"},
    {&CXmlMainDialogTree::GetShowSelectionAlways, L"TVS_SHOWSELALWAYS"},
    {&CXmlMainDialogTree::GetSingleNodeExpand, L"TVS_SINGLEEXPAND"},
};

// The styles whose flag is set (or clear) joined by " | "; an empty list is
// the style mask 0.
zqString TreeStyleList(CXmlMainDialogTree* tree, bool set)
{
    // With only full-row-select and has-buttons set, set=true gives "TVS_FULLROWSELECT |
    // TVS_HASBUTTONS" and set=false lists the other four. When every flag is set, the removed list
    // is "0", so ModifyStyle removes nothing.
    zqString list;
    for (const TreeStyle& s : TreeStyles) {
        if ((tree->*s.flag)() != set)
            continue;
        if (!list.IsEmpty())
            list += L" | ";
        list += s.style;
    }
    return list.IsEmpty() ? zqString(L"0") : list;
}

// The three sizes; any other code is the first.
constexpr int InitialSizes[][2] = {{640, 480}, {800, 600}, {1024, 768}};

const int* InitialSizeOf(int code)
{
    // An in-range code indexes the table directly. Any other code picks row 0, which is 640x480.
    return InitialSizes[code >= enInitialSize_640x480 && code <= enInitialSize_1024x768 ? code : 0];
}

} // namespace

// Passed as ModifyStyle's first argument, so each style whose flag is clear is taken off the tree.
zqString CMainDialogWriter::MakeRemovedTreeStyles() const
{
    return TreeStyleList(project_->GetMainDialog()->GetMainDialogTree(), false);
}

// Passed as ModifyStyle's second argument, so each style whose flag is set is put on the tree.
zqString CMainDialogWriter::MakeAddedTreeStyles() const
{
    return TreeStyleList(project_->GetMainDialog()->GetMainDialogTree(), true);
}

int CMainDialogWriter::InitialWidth() const
{
    // Column 0 of the chosen size row is the width, and InitialHeight below reads column 1.
    return InitialSizeOf(project_->GetMainDialog()->GetInitialSize())[0];
}

int CMainDialogWriter::InitialHeight() const
{
    return InitialSizeOf(project_->GetMainDialog()->GetInitialSize())[1];
}

void CMainDialogWriter::WriteOnInitDialog()
{
    CXmlMainDialog* mainDialog = project_->GetMainDialog();
    // EmptyDlg stays the root view when the root has no class dialog, and WriteChildViewSetup sets
    // that index to -1. If several root dialogs are class dialogs, the last one in DialogsOf order
    // wins.
    zqString rootView = L"EmptyDlg";
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        if (!visit.IsRoot())
            return;
        for (const MainDialogChildView& dialog : DialogsOf(visit)) {
            if (dialog.classDialog)
                rootView = dialog.member;
        }
    });
    // Truncated toward zero, as the generated code has always computed it.
    const double splitter = mainDialog->GetSplitterPos() * InitialWidth() * 0.01;
    // For example, a splitter position of 33 with width 640 gives 211.2, written as 211. A
    // position of 30 with width 800 gives 240.
    source_.Set({{L"OffStyles", MakeRemovedTreeStyles()},
                 {L"OnStyles", MakeAddedTreeStyles()},
                 {L"Indent", FormatZq(L"%d", mainDialog->GetMainDialogTree()->GetIndent())},
                 {L"RootView", rootView},
                 {L"Width", FormatZq(L"%d", InitialWidth())},
                 {L"Height", FormatZq(L"%d", InitialHeight())},
                 {L"Splitter", FormatZq(L"%d", static_cast<int>(std::trunc(splitter)))},
                 {L"Caption", names_.EscapeCString(mainDialog->GetCaption())}});

    source_.Line(DialogBannerLine);
    source_.Lines(LR"(
// $M$ message handlers

BOOL $M$::OnInitDialog()
{
    zqSplitDialog::OnInitDialog();

    CRect rc;

    GetClientRect(rc);

)");
    // The reset comes before the images, tree and dialogs are made again, so a second OnInitDialog
    // starts without the previous run's views or node records.
    WriteRunReset();
    source_.Lines(LR"(
    imageList_.Create(16, 16, ILC_COLOR32 | ILC_MASK, 50, 50);
    tree_.SetImageList(&imageList_, TVSIL_NORMAL);
    tree_.ModifyStyle($OffStyles$, $OnStyles$);
    tree_.SetIndent($Indent$);

    InitializeTree();

    // create dialogs
    //
)");
    // The dialogs are created and hidden before the child list is set up, because AppendChild
    // receives the pointers created here.
    WriteDialogCreation();
    source_.Lines(LR"(

    // setup child list
    //
)");
    WriteChildViewSetup();
    // Centring example: a parent centre x of 500 with width 800 gives left = 100. A centre of 300
    // gives -100, which only the COM form clamps to 0.
    source_.Lines(LR"(

    // select root node
    //
    HTREEITEM rootItem;

    rootItem = tree_.GetRootItem();
    SelectChild(viewIndex_$RootView$_);
    tree_.Select(rootItem, TVGN_CARET);

    // position and size
    //
    int left = 0;
    int top = 0;
    int width;
    int height;
    CWnd* parent;

    width = $Width$;
    height = $Height$;
    parent = GetParent();
    if (parent) {
        CRect rc;

        parent->GetWindowRect(rc);
        left = rc.CenterPoint().x - (width / 2);
)");
    // The COM form keeps the window's top left corner on the screen.
    if (com_)
        source_.Lines(LR"(
        if (left < 0)
            left = 0;
)");
    source_.Lines(LR"(
        top = rc.CenterPoint().y - (height / 2);
)");
    if (com_)
        source_.Lines(LR"(
        if (top < 0)
            top = 0;
)");
    source_.Lines(LR"(
    }
    SetWindowPos(&CWnd::wndTop, left, top, width, height, 0);
    splitterPos_ = $Splitter$;

)");
    // The icon call is written only when the project names an icon file.
    if (!mainDialog->GetIconFileName().IsEmpty())
        source_.Line(L"    SetIcon(AfxGetApp()->LoadIcon(MAIN_DIALOG_ICON), FALSE);");
    source_.Lines(LR"(
    SetWindowText(_T("$Caption$"));
    UpdateWindowSize();

)");
    // The return statement comes from the shared WriteInitDialogReturn. OnCreate and
    // PreTranslateMessage follow with bodies that only defer to zqSplitDialog.
    WriteInitDialogReturn(source_);
    source_.Lines(LR"(
}

int $M$::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (zqSplitDialog::OnCreate(lpCreateStruct) == -1)
        return -1;


    return 0;

}

BOOL $M$::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    } // end switch

    return zqSplitDialog::PreTranslateMessage(pMsg);
}
)");
}

void CMainDialogWriter::WriteRunReset()
{
    // The dialog object may run more than once: the views and images of the
    // run before are freed and its tree handles forgotten.
    source_.Lines(LR"(
    // start clean when the dialog runs again
    //
)");
    ForEachDialog([this](const MainDialogChildView& dialog) {
        // Setting each pointer to NULL after the delete keeps the destructor's NULL check from
        // deleting the same dialog twice if creation does not run again.
        source_.Lines(LR"(
    delete $d$_;
    $d$_ = NULL;
)",
                      {{L"d", dialog.member}});
    });
    // The old tree handles are cleared because InitializeTree builds new nodes and records each of
    // them in node2InfoMap_.
    source_.Lines(LR"(
    imageList_.DeleteImageList();
    node2InfoMap_.clear();
    lastSelNode_ = NULL;
    lastSelectedViewIndex_ = -1;

)");
}

void CMainDialogWriter::WriteDialogCreation()
{
    ForEachDialog([this](const MainDialogChildView& dialog) {
        // A class dialog uses IDD_CFG_TEMPLATE and any other dialog uses IDD_CONTAINER_TEMPLATE.
        // Each starts hidden until SelectChild shows it.
        source_.Lines(LR"(
    $d$_ = new $D$;
    $d$_->Create($Template$, this);
    $d$_->ShowWindow(SW_HIDE);

)",
                      {{L"d", dialog.member},
                       {L"D", dialog.className},
                       {L"Template", dialog.classDialog ? L"IDD_CFG_TEMPLATE" : L"IDD_CONTAINER_TEMPLATE"}});
    });
}

void CMainDialogWriter::WriteChildViewSetup()
{
    // The root without a class dialog shows no view: SelectChild takes an
    // index that names none.
    source_.Line(L"    viewIndex_EmptyDlg_ = -1;");
    ForEachDialog([this](const MainDialogChildView& dialog) {
        // Each view index comes from AppendChild, in ForEachDialog order, and WriteOnInitDialog
        // passes one of them to SelectChild.
        source_.Line(L"    viewIndex_$d$_ = AppendChild($d$_);", {{L"d", dialog.member}});
    });
}

void CMainDialogWriter::WriteOnOK()
{
    // OnOK hands the selected node to StoreNodeData before closing through the base class. With no
    // selection, nothing is stored.
    source_.Lines(LR"(
void $M$::OnOK()
{
    if (tree_.GetSelectedItem())
        StoreNodeData(tree_.GetSelectedItem());

    zqSplitDialog::OnOK();
}

)");
}

void CMainDialogWriter::WriteSetGetData()
{
    // The COM dialog edits its own copy of the caller's root and hands out a
    // new reference on it.
    if (com_) {
        source_.Lines(LR"(
HRESULT $M$::SetData(I$R$* $rp$)
{
    $r$_->Copy($rp$);
    return S_OK;
}

HRESULT $M$::GetData(I$R$** $rp$)
{
    return $r$_->QueryInterface(IID_I$R$, (void**) $rp$);
}

)");
        // Returning here means only one form of SetData and GetData is written.
        return;
    }
    // The non-COM SetData assigns the caller's object to the member, and GetData returns a
    // reference to that member.
    source_.Lines(LR"(
void $M$::SetData($R$& $rp$)
{
    $r$_ = $rp$;
}

$R$& $M$::GetData()
{
    return $r$_;
}

)");
}

void CMainDialogWriter::WriteGetNodeInfo()
{
    // GetNodeInfo returns a pointer into node2InfoMap_'s record for the tree item, or NULL when
    // the item has no record.
    source_.Lines(LR"(
$P$TreeNodeInfo* $M$::GetNodeInfo(HTREEITEM treeNode)
{
    map<HTREEITEM, $P$TreeNodeInfo>::iterator it = node2InfoMap_.find(treeNode);

    if (it == node2InfoMap_.end())
        return NULL;
    return &(it->second);
}

)");
}

void CMainDialogWriter::WriteOnSize()
{
    // OnSize only forwards to zqSplitDialog.
    source_.Lines(LR"(
void $M$::OnSize(UINT nType, int cx, int cy)
{
    zqSplitDialog::OnSize(nType, cx, cy);

}

)");
}
