#include "generation/MainDialogWriter.h"

#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/GenerationChecks.h"
#include "generation/LiteralText.h"
#include "generation/MapKey.h"
#include "generation/cpp/CppGenerationManager.h"
#include "model/ClassCardinality.h"
#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/TreeIcons.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

#include <algorithm>
#include <cmath>

std::vector<MainDialogChildView> CMainDialogWriter::DialogsOf(
    const MainDialogClassVisit& visit) const
{
    if (!visit.hasOwnDialogs)
        return {};
    return DialogsOfClass(visit.element);
}

std::vector<MainDialogChildView> CMainDialogWriter::DialogsOfClass(
    CXmlClassInfo* element) const
{
    std::vector<MainDialogChildView> dialogs;
    using Kind = CCppGenerationManager::DialogKind;
    for (Kind kind : CCppGenerationManager::SelectDialogs(element->GetRenderingMode(),
                                                           element->GetCardinality()->GetCardinality(),
                                                           element->GetLockedByInheritance())) {
        MainDialogChildView dialog;
        switch (kind) {
        case Kind::CategoryList:
        case Kind::Grid:
            dialog.className = names_.MakeDialogClassName(element);
            dialog.classDialog = true;
            break;
        case Kind::Array:
            dialog.className = names_.MakeArrayDialogClassName(element);
            break;
        case Kind::Map:
            dialog.className = names_.MakeMapDialogClassName(element);
            break;
        case Kind::Main:
            continue;
        }
        dialog.member = names_.LowerFirstLetter(dialog.className);
        dialogs.push_back(dialog);
    }
    return dialogs;
}

zqString CMainDialogWriter::ParentPath(const MainDialogClassVisit& visit) const
{
    return names_.GetElementPathName(nullptr, visit.chain, true);
}

bool CMainDialogWriter::HasContainerDialog(const MainDialogClassVisit& visit) const
{
    for (auto kind : CCppGenerationManager::SelectDialogs(visit.RenderingMode(), visit.Cardinality(),
                                                          visit.definition->GetLockedByInheritance())) {
        if (kind == CCppGenerationManager::DialogKind::Array || kind == CCppGenerationManager::DialogKind::Map)
            return true;
    }
    return false;
}

bool CMainDialogWriter::HasMapItems(const MainDialogClassVisit& visit) const
{
    return visit.Cardinality() == enCardinality_Map && visit.RenderingMode() != enRenderingMode_Grid;
}

zqString CMainDialogWriter::ObjectParameterName(const zqString& name) const
{
    // Besides the fixed parameters, the builders' own locals.
    return MakeDistinctLocalName(name, {L"parentItem", L"itemIndex", L"newItem", L"newNodeInfo", L"buf", L"caption",
                                        L"tmp", L"nextItem", L"childItem", L"key", L"keyText", L"pos"});
}

zqString CMainDialogWriter::ObjectType(const zqString& className) const
{
    return com_ ? L"I" + className + L"*" : className + L"&";
}

zqString CMainDialogWriter::ChildObjectName(const zqString& parentObject, const zqString& stem) const
{
    const zqString name = ObjectParameterName(names_.LowerFirstLetter(stem));
    return name == parentObject ? name + L"Value" : name;
}

zqString CMainDialogWriter::RootParameterName() const
{
    return MakeDistinctLocalName(names_.LowerFirstLetter(rootClass_->GetName()));
}

void CMainDialogWriter::SetCommonNames(CCodeEmitter& out) const
{
    out.ClearVars();
    out.Set({{L"M", names_.MakeMainDialogClassName()},
             {L"P", prefix_},
             {L"R", names_.MakeClassName(rootClass_->GetName())},
             {L"r", names_.LowerFirstLetter(rootClass_->GetName())},
             {L"rp", RootParameterName()},
             // The DLL of the C++ family exports the dialog class; the COM
             // DLL shows it through its wrapper class only.
             {L"Export", com_ ? L"" : L"AFX_EXT_CLASS "}});
}

void CMainDialogWriter::ForEachDialog(const std::function<void(const MainDialogChildView&)>& write) const
{
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        for (const MainDialogChildView& dialog : DialogsOf(visit))
            write(dialog);
    });
}

void CMainDialogWriter::DeclareOnce(std::set<zqString>& written, const zqString& line)
{
    if (written.insert(line).second)
        header_.Line(L"    $L$", {{L"L", line}});
}

// ---------------------------------------------------------------------------
// Header

CMainDialogWriter::CMainDialogWriter(const CDllBaseGenerator& names, const zqString& classPrefix, bool com,
                                     CCodeEmitter& header, CCodeEmitter& source)
    : names_(names),
      prefix_(classPrefix),
      com_(com),
      project_(names.GetProject()),
      rootClass_(project_ ? project_->GetRootClass() : nullptr),
      header_(header),
      source_(source)
{
}

void CMainDialogWriter::WriteHeader()
{
    if (!rootClass_)
        return;
    SetCommonNames(header_);
    header_.Set(L"G", names_.MakeIncludeGuard(names_.MakeMainDialogClassName()));

    WriteHeaderComment();
    WriteIncludeGuard();
    WriteHeaderIncludes();
    WriteClassForwardDeclarations();
    WriteClassHead();
    WriteConstructorDeclaration();
    WriteDestructorDeclaration();
    WriteTreeCallbackDeclarations();
    WriteDialogData();
    WriteSetGetDataDeclarations();
    WriteInsertItemDeclarations();
    WriteItemNodeOperationDeclarations();
    WriteReplaceMapKeyDeclarations();
    WriteOverrides();
    WriteMessageMapDeclarations();
    WriteDataMembers();
    WriteBuildNodeDeclarations();
    WriteGetItemDeclarations();
    WriteProtectedMemberDeclarations();
    WriteClassEnd();
    WriteIncludeGuardEnd();
}

void CMainDialogWriter::WriteHeaderComment()
{
    WriteDialogHeaderComment(header_, names_.MakeMainDialogClassName(), names_.MakeGeneratedOnStamp());
}

void CMainDialogWriter::WriteIncludeGuard()
{
    header_.Lines(LR"(
#if !defined($G$)
#define $G$

)");
    WriteCfgMgrTemplateIdDefinition(header_);
}

void CMainDialogWriter::WriteHeaderIncludes()
{
    header_.Lines(LR"(
#include "stdafx.h"
#include "resource.h"
#include <map>
#include <vector>
#include "$R$.h"
#include "$P$TreeNodeInfo.h"
#include "zqSplitDialog.h"

)");
    WriteDialogForwardDeclarations();
    header_.Lines(LR"(

using namespace std;

)");
}

void CMainDialogWriter::WriteDialogForwardDeclarations()
{
    ForEachDialog([this](const MainDialogChildView& dialog) { header_.Line(L"class $D$;", {{L"D", dialog.className}}); });
}

void CMainDialogWriter::WriteClassForwardDeclarations()
{
    WriteClassForwardDeclaration(rootClass_);
    header_.Blank();
}

void CMainDialogWriter::WriteClassForwardDeclaration(CXmlClassInfo* classElement)
{
    // Every class element of the tree under its own name, inheriting ones
    // and those below them included.
    header_.Line(L"class $C$;", {{L"C", names_.MakeClassName(classElement->GetName())}});
    for (const auto& [key, member] : *classElement->GetMemberList()) {
        if (member && member->GetDataType() == enDataType_Class) {
            if (auto* nested = dynamic_cast<CXmlClassInfo*>(member))
                WriteClassForwardDeclaration(nested);
        }
    }
}

void CMainDialogWriter::WriteClassHead()
{
    header_.Line(DialogBannerLine);
    header_.Lines(LR"(
// $M$ dialog

class $Export$$M$ : public zqSplitDialog
{

)");
}

void CMainDialogWriter::WriteConstructorDeclaration()
{
    header_.Lines(LR"(
public:
    $M$(CWnd* pParent = NULL);
)");
}

void CMainDialogWriter::WriteDestructorDeclaration()
{
    header_.Lines(LR"(
    virtual ~$M$();

)");
}

void CMainDialogWriter::WriteTreeCallbackDeclarations()
{
    header_.Lines(LR"(
    public:
        void OnTreeNodeSelection(HTREEITEM oldItem, HTREEITEM newItem);
        void OnTreeNodeExpansion(HTREEITEM item);

)");
}

void CMainDialogWriter::WriteDialogData()
{
    header_.Lines(LR"(
// Dialog Data
    //{{AFX_DATA($M$)
        // NOTE: the ClassWizard will add data members here
    //}}AFX_DATA

    CImageList imageList_;

    int viewIndex_EmptyDlg_;
)");
    WriteViewIndexMembers();
    header_.Blank();
    WriteDialogPointerMembers();
    header_.Blank();
}

void CMainDialogWriter::WriteViewIndexMembers()
{
    ForEachDialog([this](const MainDialogChildView& dialog) {
        header_.Line(L"    int viewIndex_$d$_;", {{L"d", dialog.member}});
    });
}

void CMainDialogWriter::WriteDialogPointerMembers()
{
    ForEachDialog([this](const MainDialogChildView& dialog) {
        header_.Line(L"    $D$* $d$_;", {{L"D", dialog.className}, {L"d", dialog.member}});
    });
}

void CMainDialogWriter::WriteSetGetDataDeclarations()
{
    if (com_) {
        header_.Lines(LR"(
    HRESULT SetData(I$R$* $rp$);
    HRESULT GetData(I$R$** $rp$);

)");
        return;
    }
    header_.Lines(LR"(
    void SetData($R$& $rp$);
    $R$& GetData();

)");
}

void CMainDialogWriter::WriteInsertItemDeclarations()
{
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        if (!HasContainerDialog(visit))
            return;
        const bool map = visit.Cardinality() == enCardinality_Map;
        const zqString name = visit.definition->GetName();
        const zqString op = InsertItemOperation(visit);
        DeclareOnce(written, header_.Substitute(map ? L"HTREEITEM $Op$($Ref$ newItem, HTREEITEM parentItem, "
                                                      L"const zqString& itemKey);"
                                                    : L"HTREEITEM $Op$($Ref$ newItem, HTREEITEM parentItem, "
                                                      L"int itemIndex);",
                                                {{L"Op", op}, {L"Ref", ObjectType(names_.MakeClassName(name))}}));
    });
}

void CMainDialogWriter::WriteItemNodeOperationDeclarations()
{
    header_.Lines(LR"(
public:
    void DeleteArrayItemNode(HTREEITEM parentItem, int itemIndex, const zqString& caption);
    void DeleteArrayItemNode(HTREEITEM parentItem, vector<int>& itemIndexList, const zqString& caption);

public:
    void SelectArrayItemNode(HTREEITEM parentItem, int itemIndex);

public:
    void DeleteMapItemNode(HTREEITEM parentItem, const zqString& itemKey);
    void DeleteMapItemNode(HTREEITEM parentItem, vector<zqString>& itemKeyList);

public:
    void SelectMapItemNode(HTREEITEM parentItem, const zqString& itemKey);
)");
}

void CMainDialogWriter::WriteReplaceMapKeyDeclarations()
{
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        if (!HasMapItems(visit))
            return;
        const zqString op = MakeReplaceMapKeyOperationName(ParentPath(visit), visit.definition->GetName());
        DeclareOnce(written, L"bool " + op + L"(HTREEITEM parentItem, const zqString& oldKey, const zqString& newKey);");
    });
}

void CMainDialogWriter::WriteOverrides()
{
    header_.Lines(LR"(
// Overrides
    // ClassWizard generated virtual function overrides
    //{{AFX_VIRTUAL($M$)
    protected:
        virtual BOOL PreTranslateMessage(MSG* pMsg);
    //virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support
    //}}AFX_VIRTUAL

)");
}

void CMainDialogWriter::WriteMessageMapDeclarations()
{
    header_.Lines(LR"(
// Implementation
protected:

    // Generated message map functions
    //{{AFX_MSG($M$)
    virtual BOOL OnInitDialog();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMnuAppendItem_Array();
    afx_msg void OnMnuInsertItem_ArrayItem();
    afx_msg void OnMnuAppendItem_ArrayItem();
    afx_msg void OnMnuRemoveItem_ArrayItem();
    afx_msg void OnMnuCreateItem_Map();
    afx_msg void OnMnuRemoveItem_MapItem();
    afx_msg void OnMnuCreateItem_MapItem();
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()
    void OnTreeNodeSelection();

)");
}

void CMainDialogWriter::WriteDataMembers()
{
    // The COM root is an object of its own, made and released with the dialog.
    header_.Set(L"RootMember", com_ ? L"CComObject<" + names_.MakeClassName(rootClass_->GetName()) + L">*"
                                    : names_.MakeClassName(rootClass_->GetName()));
    header_.Lines(LR"(
// data members
//
protected:
    map<HTREEITEM, $P$TreeNodeInfo> node2InfoMap_;
    $RootMember$ $r$_;
    int lastSelectedViewIndex_;
    HTREEITEM lastSelNode_;

)");
}

void CMainDialogWriter::WriteBuildNodeDeclarations()
{
    header_.Lines(LR"(

protected:

)");
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        header_.Set({{L"X", visit.treePath},
                     {L"Ref", ObjectType(names_.MakeClassName(name))},
                     {L"RefS", ObjectType(names_.MakeClassName(name) + suffix)},
                     {L"S", suffix}});
        if (visit.RenderingMode() == enRenderingMode_Grid) {
            DeclareOnce(written, header_.Substitute(L"HTREEITEM BuildNode_$X$(HTREEITEM parentItem);"));
            return;
        }
        const zqString object = ObjectParameterName(names_.LowerFirstLetter(name));
        DeclareOnce(written, header_.Substitute(visit.Cardinality() == enCardinality_Array
                                                    ? L"HTREEITEM BuildNode_$X$($Ref$ $n$, HTREEITEM parentItem, "
                                                      L"int itemIndex);"
                                                    : L"HTREEITEM BuildNode_$X$($Ref$ $n$, HTREEITEM parentItem);",
                                                {{L"n", object}}));
        if (!suffix.IsEmpty()) {
            const zqString container = ObjectParameterName(names_.LowerFirstLetter(name) + suffix);
            DeclareOnce(written, header_.Substitute(L"HTREEITEM BuildNode_$X$$S$($RefS$ $n$, HTREEITEM parentItem);",
                                                    {{L"n", container}}));
        }
    });
}

void CMainDialogWriter::WriteGetItemDeclarations()
{
    header_.Lines(LR"(

protected:

)");
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        header_.Set({{L"Q", ParentPath(visit)}, {L"N", name}, {L"C", names_.MakeClassName(name)}, {L"S", suffix}});
        // A grid's items keep their accessor: the classes nested in them
        // reach their objects through it.
        if (com_) {
            // The object goes out through item, with a reference the caller releases.
            if (!suffix.IsEmpty())
                DeclareOnce(written,
                            header_.Substitute(L"HRESULT GetItem$Q$_$N$$S$(HTREEITEM treeItem, I$C$$S$** item);"));
            DeclareOnce(written, header_.Substitute(suffix.IsEmpty()
                                                        ? L"HRESULT GetItem$Q$_$N$(HTREEITEM treeItem, I$C$** item);"
                                                        : L"HRESULT GetItem$Q$_$N$$S$_$N$(HTREEITEM treeItem, "
                                                          L"I$C$** item);"));
            return;
        }
        if (!suffix.IsEmpty())
            DeclareOnce(written, header_.Substitute(L"$C$$S$* GetItem$Q$_$N$$S$(HTREEITEM treeItem);"));
        DeclareOnce(written, header_.Substitute(suffix.IsEmpty() ? L"$C$* GetItem$Q$_$N$(HTREEITEM treeItem);"
                                                                 : L"$C$* GetItem$Q$_$N$$S$_$N$(HTREEITEM treeItem);"));
    });
}

void CMainDialogWriter::WriteProtectedMemberDeclarations()
{
    header_.Lines(LR"(
    void InitializeTree();
    void StoreNodeData(HTREEITEM node);
    $P$TreeNodeInfo* GetNodeInfo(HTREEITEM treeNode);
    void OnOK();
    void DeleteNode(HTREEITEM treeItem);
    void UpdateNodeImages(HTREEITEM node);
)");
}

void CMainDialogWriter::WriteClassEnd()
{
    header_.Lines(LR"(
};

)");
}

void CMainDialogWriter::WriteIncludeGuardEnd()
{
    header_.Lines(LR"(
#endif // !defined($G$)

)");
}

// ---------------------------------------------------------------------------
// Source

void CMainDialogWriter::WriteSource()
{
    if (!rootClass_)
        return;
    SetCommonNames(source_);
    source_.Set(L"Resource", names_.MakeResourceClassName());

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
        if (visit.hasOwnDialogs)
            source_.Line(L"#include \"$C$.h\"", {{L"C", names_.MakeClassName(visit.element->GetName())}});
    });
    ForEachDialog([this](const MainDialogChildView& dialog) {
        source_.Line(L"#include \"$D$.h\"", {{L"D", dialog.className}});
    });
    source_.Blank();
}

void CMainDialogWriter::WriteDialogBanner()
{
    ::WriteDialogBanner(source_, com_ ? names_.MakeMainDialogClassName() + L" dialog" : zqString(L"CCfgClass1 dialog"));
}

void CMainDialogWriter::WriteConstructor()
{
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
    bool (CXmlMainDialogTree::*flag)() const;
    const wchar_t* style;
};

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
    return InitialSizes[code >= enInitialSize_640x480 && code <= enInitialSize_1024x768 ? code : 0];
}

} // namespace

zqString CMainDialogWriter::MakeRemovedTreeStyles() const
{
    return TreeStyleList(project_->GetMainDialog()->GetMainDialogTree(), false);
}

zqString CMainDialogWriter::MakeAddedTreeStyles() const
{
    return TreeStyleList(project_->GetMainDialog()->GetMainDialogTree(), true);
}

int CMainDialogWriter::InitialWidth() const
{
    return InitialSizeOf(project_->GetMainDialog()->GetInitialSize())[0];
}

int CMainDialogWriter::InitialHeight() const
{
    return InitialSizeOf(project_->GetMainDialog()->GetInitialSize())[1];
}

void CMainDialogWriter::WriteOnInitDialog()
{
    CXmlMainDialog* mainDialog = project_->GetMainDialog();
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
    WriteDialogCreation();
    source_.Lines(LR"(

    // setup child list
    //
)");
    WriteChildViewSetup();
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
    if (!mainDialog->GetIconFileName().IsEmpty())
        source_.Line(L"    SetIcon(AfxGetApp()->LoadIcon(MAIN_DIALOG_ICON), FALSE);");
    source_.Lines(LR"(
    SetWindowText(_T("$Caption$"));
    UpdateWindowSize();

)");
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
        source_.Lines(LR"(
    delete $d$_;
    $d$_ = NULL;
)",
                      {{L"d", dialog.member}});
    });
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
        source_.Line(L"    viewIndex_$d$_ = AppendChild($d$_);", {{L"d", dialog.member}});
    });
}

void CMainDialogWriter::WriteOnOK()
{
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
        return;
    }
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
    source_.Lines(LR"(
void $M$::OnSize(UINT nType, int cx, int cy)
{
    zqSplitDialog::OnSize(nType, cx, cy);

}

)");
}

// ---------------------------------------------------------------------------
// Tree building

bool CMainDialogWriter::HasTreeNode(CXmlClassInfo* classElement) const
{
    return !(classElement == rootClass_ && project_->GetMainDialog()->GetMainDialogTree()->GetHideRootNode());
}

zqString CMainDialogWriter::MakeIconExpression(const zqString& fileName) const
{
    zqString id = fileName.IsEmpty() ? zqString() : project_->GetProjectIcons()->GetIconId(fileName);
    if (id.IsEmpty())
        id = L"IDI_EMPTY";
    return L"imageList_.Add(AfxGetApp()->LoadIcon(" + id + L"))";
}

void CMainDialogWriter::WriteNodeRecord(const zqString& item, const zqString& classId, CXmlTreeIcons* icons,
                                              const zqString& extraLine, bool blankBeforeComma)
{
    source_.Lines(LR"(
    newNodeInfo.SetTreeItem($I$);
    newNodeInfo.SetClassId($Id$);
    newNodeInfo.SetIconExpandedSelected($i1$);
    newNodeInfo.SetIconExpandedNotSelected($i2$);
    newNodeInfo.SetIconCollapsedSelected($i3$);
    newNodeInfo.SetIconCollapsedNotSelected($i4$);
)",
                  {{L"I", item},
                   {L"Id", classId},
                   {L"i1", MakeIconExpression(icons->GetIconExpandedSelected())},
                   {L"i2", MakeIconExpression(icons->GetIconExpandedNotSelected())},
                   {L"i3", MakeIconExpression(icons->GetIconCollapsedSelected())},
                   {L"i4", MakeIconExpression(icons->GetIconCollapsedNotSelected())}});
    if (!extraLine.IsEmpty())
        source_.Line(L"    $L$", {{L"L", extraLine}});
    source_.Line(L"    node2InfoMap_[$I$] = newNodeInfo;", {{L"I", item}});
    source_.Line(blankBeforeComma ? L"    tree_.SetItemImage($I$ ,newNodeInfo.GetIconCollapsedNotSelected(), "
                                    L"newNodeInfo.GetIconCollapsedSelected());"
                                  : L"    tree_.SetItemImage($I$, newNodeInfo.GetIconCollapsedNotSelected(), "
                                    L"newNodeInfo.GetIconCollapsedSelected());",
                 {{L"I", item}});
}

void CMainDialogWriter::WriteInitializeTree()
{
    const bool grid = rootClass_->GetRenderingMode() == enRenderingMode_Grid;
    source_.Lines(LR"(
void $M$::InitializeTree()
{
)");
    if (com_ && !grid) {
        // The builders take the root through its interface, on a reference
        // of their own.
        source_.Lines(LR"(
    I$R$* $rp$;

    $r$_->QueryInterface(IID_I$R$, (void**)&$rp$);

    BuildNode_$Y$($rp$, TVI_ROOT);
    $rp$->Release();
)",
                      {{L"Y", rootClass_->GetName()}});
    } else {
        source_.Line(grid ? L"    BuildNode_$Y$(TVI_ROOT);" : L"    BuildNode_$Y$($r$_, TVI_ROOT);",
                     {{L"Y", rootClass_->GetName()}});
    }
    source_.Lines(LR"(
}

)");
}

void CMainDialogWriter::WriteBuildNodes()
{
    const std::vector<MainDialogClassVisit> visits = CollectMainDialogClasses(rootClass_);
    std::set<zqString> written;
    for (const MainDialogClassVisit& visit : visits) {
        // Two elements sharing a definition and a path share their builders.
        if (!written.insert(visit.treePath).second)
            continue;
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        source_.Set({{L"X", visit.treePath},
                     {L"C", names_.MakeClassName(name)},
                     {L"s", suffix},
                     {L"v", ObjectParameterName(names_.LowerFirstLetter(name))},
                     {L"vs", ObjectParameterName(names_.LowerFirstLetter(name) + suffix)},
                     {L"Id", names_.MakeDialogId(visit.number)},
                     {L"Caption", names_.EscapeCString(visit.definition->GetCaption())},
                     {L"ContainerCaption", names_.EscapeCString(visit.definition->GetContainerCaption())}});
        if (visit.RenderingMode() == enRenderingMode_Grid) {
            WriteGridNodeBuilder(visit);
            continue;
        }
        std::vector<const MainDialogClassVisit*> children;
        for (const MainDialogClassVisit& nested : visits) {
            if (nested.parentNumber == visit.number)
                children.push_back(&nested);
        }
        WriteItemNodeBuilder(visit, children);
        if (visit.Cardinality() == enCardinality_Array)
            WriteArrayNodeBuilder(visit);
        else if (visit.Cardinality() == enCardinality_Map)
            WriteMapNodeBuilder(visit);
    }
}

void CMainDialogWriter::WriteGridNodeBuilder(const MainDialogClassVisit& visit)
{
    source_.Line(L"HTREEITEM $M$::BuildNode_$X$(HTREEITEM parentItem)");
    source_.Line(L"{");
    if (com_)
        source_.Line(L"    USES_CONVERSION;");
    source_.Lines(LR"(
    HTREEITEM newItem;
    $P$TreeNodeInfo newNodeInfo;

    // insert node for class $C$$s$
    //
    newItem = tree_.InsertItem(_T("$ContainerCaption$"), parentItem);
)");
    WriteNodeRecord(L"newItem", names_.MakeDialogId(visit.number), visit.definition->GetArrayIcons(), zqString(), false);
    source_.Lines(LR"(

    return newItem;
}

)");
}

void CMainDialogWriter::WriteItemNodeBuilder(const MainDialogClassVisit& visit,
                                             const std::vector<const MainDialogClassVisit*>& children)
{
    const int cardinality = visit.Cardinality();
    source_.Line(cardinality == enCardinality_Array
                     ? L"HTREEITEM $M$::BuildNode_$X$($Ref$ $v$, HTREEITEM parentItem, int itemIndex)"
                     : L"HTREEITEM $M$::BuildNode_$X$($Ref$ $v$, HTREEITEM parentItem)",
                 {{L"Ref", ObjectType(names_.MakeClassName(visit.definition->GetName()))}});
    source_.Line(L"{");
    if (visit.RenderingMode() == enRenderingMode_None) {
        source_.Lines(LR"(
    HTREEITEM newItem = NULL;

    return newItem;
}

)");
        return;
    }
    const bool node = HasTreeNode(visit.element);
    const zqString parent = node ? L"newItem" : L"TVI_ROOT";
    if (com_) {
        source_.Line(L"    USES_CONVERSION;");
        source_.Blank();
    }
    if (node) {
        source_.Lines(LR"(
    HTREEITEM newItem;
    $P$TreeNodeInfo newNodeInfo;

    // insert node for class $C$$s$
    //
)");
        zqString extraLine;
        if (cardinality == enCardinality_Map)
            extraLine = WriteMapItemInsertion(visit);
        else if (cardinality == enCardinality_Array)
            extraLine = WriteArrayItemInsertion();
        else
            source_.Line(L"    newItem = tree_.InsertItem(_T(\"$Caption$\"), parentItem);");
        WriteNodeRecord(L"newItem", names_.MakeDialogId(visit.number), visit.definition->GetTreeIcons(), extraLine, false);
        source_.Blank();
    }
    for (const MainDialogClassVisit* child : children) {
        const zqString childName = child->definition->GetName();
        const zqString childSuffix = GetCardinalitySuffix(child->Cardinality());
        source_.Set({{L"Xc", child->treePath}, {L"sc", childSuffix}, {L"Yc", childName}, {L"p", parent}});
        if (!com_) {
            if (child->RenderingMode() == enRenderingMode_Grid)
                source_.Line(L"    BuildNode_$Xc$($p$);");
            else
                source_.Line(L"    BuildNode_$Xc$$sc$($v$.Get$Yc$$sc$(), $p$);");
            continue;
        }
        // The nested object comes through the parent's property, with a
        // reference the block releases.
        source_.Lines(LR"(
    // build node for "$Yc$"
    //
)");
        if (child->RenderingMode() == enRenderingMode_Grid) {
            source_.Line(L"    BuildNode_$Xc$($p$);");
            continue;
        }
        source_.Lines(LR"(
    I$Pc$* $xc$;

    $v$->get_$Yc$$sc$(&$xc$);
    BuildNode_$Xc$$sc$($xc$, $p$);
    $xc$->Release();

)",
                      {{L"Pc", names_.MakeClassName(childName) + childSuffix},
                       {L"xc", ChildObjectName(source_.Substitute(L"$v$"), childName + childSuffix)}});
    }
    if (node && visit.element->GetTreeIcons()->GetExpandedAtStartup()) {
        source_.Blank();
        source_.Line(L"    tree_.Expand(newItem, TVE_EXPAND);");
    }
    source_.Blank();
    source_.Lines(LR"(
    return $p$;
}

)",
                  {{L"p", parent}});
}

zqString CMainDialogWriter::WriteArrayItemInsertion()
{
    if (!com_) {
        source_.Lines(LR"(
    zqString buf;
    zqString caption;
    HTREEITEM tmp;

    if (itemIndex == 0) {
        tmp = TVI_FIRST;
    } else {
        tmp = tree_.GetChildItem(parentItem);
        for (int i = 1; i < itemIndex; i++)
            tmp = tree_.GetNextItem(tmp, TVGN_NEXT);
    }
    buf.Format(_T(" %d"), itemIndex + 1);
    caption = _T("$Caption$");
    caption += buf;
    newItem = tree_.InsertItem(caption, parentItem, tmp);
)");
        return L"newNodeInfo.SetArrayIndex(itemIndex);";
    }
    // Past the last child the node goes last: InsertItem takes no NULL
    // position.
    source_.Lines(LR"(
    zqString buf;
    zqString caption;
    HTREEITEM nextItem;
    HTREEITEM childItem;

    if (itemIndex == 0) {
        childItem = TVI_FIRST;
    } else {
        int pos = 1;

        childItem = tree_.GetChildItem(parentItem);
        while (childItem != NULL && pos < itemIndex) {
            nextItem = tree_.GetNextItem(childItem, TVGN_NEXT);
            childItem = nextItem;
            pos++;
        }
        if (childItem == NULL)
            childItem = TVI_LAST;
    }

    buf.Format(_T(" %d"), itemIndex + 1);
    caption = _T("$Caption$");
    caption += buf;
    newItem = tree_.InsertItem(caption, parentItem, childItem);
)");
    return L"newNodeInfo.SetArrayIndex(itemIndex);";
}

zqString CMainDialogWriter::WriteMapItemInsertion(const MainDialogClassVisit& visit)
{
    const CMapKey key(names_, visit.definition);
    if (!key.Exists()) {
        source_.Line(L"    newItem = tree_.InsertItem(_T(\"\"), parentItem);");
        return zqString();
    }
    if (com_) {
        // The node shows, and the record keeps, the key's text; a String key
        // comes out of its property as a BSTR.
        if (key.IsText()) {
            source_.Lines(LR"(
    CComBSTR key;

    $v$->get_$Key$(&key);
    newItem = tree_.InsertItem(W2T((BSTR)key), parentItem);
)",
                          {{L"Key", key.Name()}});
            return L"newNodeInfo.SetMapKey(W2T(key));";
        }
        source_.Lines(LR"(
    $KeyType$ key;
    zqString keyText;

    $v$->get_$Key$(&key);
    $Text$
    newItem = tree_.InsertItem(keyText, parentItem);
)",
                      {{L"Key", key.Name()},
                       {L"KeyType", key.TypeName()},
                       {L"Text", key.TextStatement(L"keyText", L"key")}});
        return L"newNodeInfo.SetMapKey(keyText);";
    }
    const zqString keyValue = source_.Substitute(L"$v$.Get$Key$()", {{L"Key", key.Name()}});
    if (key.IsText()) {
        source_.Line(L"    newItem = tree_.InsertItem($K$, parentItem);", {{L"K", keyValue}});
        return L"newNodeInfo.SetMapKey(" + keyValue + L");";
    }
    // The node shows, and the record keeps, the key's text.
    source_.Line(L"    zqString keyText;");
    source_.Line(L"    $T$", {{L"T", key.TextStatement(L"keyText", keyValue)}});
    source_.Line(L"    newItem = tree_.InsertItem(keyText, parentItem);");
    return L"newNodeInfo.SetMapKey(keyText);";
}

void CMainDialogWriter::WriteArrayNodeBuilder(const MainDialogClassVisit& visit)
{
    source_.Line(L"HTREEITEM $M$::BuildNode_$X$$s$($RefS$ $vs$, HTREEITEM parentItem)",
                 {{L"RefS", ObjectType(names_.MakeClassName(visit.definition->GetName()) + L"Array")}});
    source_.Line(L"{");
    if (com_) {
        source_.Lines(LR"(
    USES_CONVERSION;

    HTREEITEM arrayItem = NULL;
)");
    } else if (visit.RenderingMode() == enRenderingMode_None) {
        source_.Lines(LR"(
    HTREEITEM arrayItem = NULL;

    return arrayItem;
}

)");
        return;
    } else {
        source_.Line(L"    HTREEITEM arrayItem;");
    }
    if (visit.RenderingMode() != enRenderingMode_None) {
        source_.Lines(LR"(
    $P$TreeNodeInfo newNodeInfo;

    // insert array node
    //
    arrayItem = tree_.InsertItem(_T("$ContainerCaption$"), parentItem);
)");
        WriteNodeRecord(L"arrayItem", names_.MakeDialogId(visit.number) + L"_ARRAY", visit.definition->GetArrayIcons(),
                        zqString(), false);
        if (com_) {
            source_.Lines(LR"(

    // insert node for class + $C$$s$
    //
    long arraySize;

    $vs$->GetSize(&arraySize);
    for (long i = 0; i < arraySize; i++) {
        I$C$* tmpItem;

        $vs$->GetItem(i, &tmpItem);
        BuildNode_$X$(tmpItem, arrayItem, i);
        tmpItem->Release();
    }
)");
        } else {
            source_.Lines(LR"(

    // insert node for class + $C$$s$
    //
    for (int i = 0; i < $vs$.GetSize(); i++) {
        zqString caption;

        caption.Format(_T("$FormatCaption$ %d"), i);
        BuildNode_$X$($vs$[i], arrayItem, i);
    }
)",
                          {{L"FormatCaption", EscapeFormatLiteral(visit.definition->GetCaption())}});
            if (visit.element->GetArrayIcons()->GetExpandedAtStartup()) {
                source_.Blank();
                source_.Line(L"    tree_.Expand(arrayItem, TVE_EXPAND);");
            }
        }
    }
    source_.Lines(LR"(

    return arrayItem;
}

)");
}

void CMainDialogWriter::WriteMapNodeBuilder(const MainDialogClassVisit& visit)
{
    if (com_) {
        WriteComMapNodeBuilder(visit);
        return;
    }
    source_.Lines(LR"(
HTREEITEM $M$::BuildNode_$X$$s$($C$$s$& $vs$, HTREEITEM parentItem)
{
    HTREEITEM newItem = NULL;

)");
    if (visit.RenderingMode() != enRenderingMode_None) {
        const CMapKey key(names_, visit.definition);
        source_.Lines(LR"(
    $P$TreeNodeInfo newNodeInfo;

    // insert node for class + $C$$s$
    //
    $K$ key;
    $C$* value;

    // insert map node
    //
    newItem = tree_.InsertItem(_T("$ContainerCaption$"), parentItem);
)",
                      {{L"K", key.Exists() ? key.TypeName() : zqString(L"zqString")}});
        WriteNodeRecord(L"newItem", names_.MakeDialogId(visit.number) + L"_MAP", visit.definition->GetMapIcons(), zqString(),
                        true);
        source_.Lines(LR"(
    $vs$.MoveFirst();
    while ($vs$.GetPair(key, &value)) {
        BuildNode_$X$(*value, newItem);
        $vs$.MoveNext();
    }
)");
        if (visit.element->GetMapIcons()->GetExpandedAtStartup()) {
            source_.Blank();
            source_.Line(L"    tree_.Expand(newItem, TVE_EXPAND);");
        }
    }
    source_.Blank();
    source_.Lines(LR"(
    return newItem;
}

)");
}

void CMainDialogWriter::WriteComMapNodeBuilder(const MainDialogClassVisit& visit)
{
    // Every key crosses the map's interface as its text; the key string is
    // freed before the next pair is fetched into it.
    source_.Lines(LR"(
HTREEITEM $M$::BuildNode_$X$$s$(I$C$$s$* $vs$, HTREEITEM parentItem)
{
)");
    if (visit.RenderingMode() == enRenderingMode_None) {
        source_.Line(L"    HTREEITEM newItem = NULL;");
    } else {
        source_.Lines(LR"(
    USES_CONVERSION;

    HTREEITEM newItem;
    $P$TreeNodeInfo newNodeInfo;

    // insert node for class $C$$s$
    //
    CComBSTR key;
    I$C$* value;
    VARIANT_BOOL ret = VARIANT_FALSE;

    // insert map node
    //
    newItem = tree_.InsertItem(_T("$ContainerCaption$"), parentItem);
)");
        WriteNodeRecord(L"newItem", names_.MakeDialogId(visit.number) + L"_MAP", visit.definition->GetMapIcons(), zqString(),
                        true);
        source_.Lines(LR"(
    $vs$->MoveFirst(&ret);
    while (true) {
        key.Empty();
        $vs$->GetPair(&key, &value, &ret);
        if (ret == VARIANT_FALSE)
            break;

        BuildNode_$X$(value, newItem);
        value->Release();
        $vs$->MoveNext(&ret);
    }
)");
    }
    source_.Lines(LR"(
    return newItem;

}

)");
}

// ---------------------------------------------------------------------------
// Item access

void CMainDialogWriter::WriteGetItems()
{
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        const zqString path = ParentPath(visit);
        if (!written.insert(path + L"_" + name).second)
            return;
        source_.Set({{L"Q", path},
                     {L"N", name},
                     {L"C", names_.MakeClassName(name)},
                     {L"S", suffix},
                     {L"CE", visit.IsRoot() ? zqString() : names_.MakeClassName(visit.chain.back()->GetName())}});
        if (visit.IsRoot()) {
            source_.Lines(com_ ? LR"(
HRESULT $M$::GetItem_$N$(HTREEITEM treeItem, I$C$** $rp$)
{
    return $r$_->QueryInterface(IID_I$C$, (void**) $rp$);
}

)"
                               : LR"(
$C$* $M$::GetItem_$N$(HTREEITEM treeItem)
{
    return &$r$_;
}

)");
            return;
        }
        if (com_) {
            WriteComItemAccessor(visit);
            if (!suffix.IsEmpty())
                WriteComContainerAccessor();
            return;
        }
        WriteItemAccessor(visit);
        if (!suffix.IsEmpty())
            WriteContainerAccessor();
    });
}

// The COM accessors hand out the object with a reference the caller
// releases; without a node record or a parent object they hand out NULL.
void CMainDialogWriter::WriteComItemAccessor(const MainDialogClassVisit& visit)
{
    const int cardinality = visit.Cardinality();
    if (cardinality == enCardinality_SingleInstance) {
        source_.Lines(LR"(
HRESULT $M$::GetItem$Q$_$N$(HTREEITEM treeItem, I$C$** item)
{
    USES_CONVERSION;
    I$CE$* parentItem;
    HRESULT res;

    *item = NULL;
    res = GetItem$Q$(tree_.GetParentItem(treeItem), &parentItem);
    if (parentItem == NULL)
        return res;
    parentItem->get_$N$(item);
    parentItem->Release();

    return res;
}

)");
        return;
    }
    source_.Lines(LR"(
HRESULT $M$::GetItem$Q$_$N$$S$_$N$(HTREEITEM treeItem, I$C$** item)
{
    USES_CONVERSION;
    I$C$$S$* parentItem;
    HRESULT res;
    $P$TreeNodeInfo* nodeInfo;

    *item = NULL;
    nodeInfo = GetNodeInfo(treeItem);
    if (nodeInfo == NULL)
        return E_FAIL;
    res = GetItem$Q$_$N$$S$(tree_.GetParentItem(treeItem), &parentItem);
    if (parentItem == NULL)
        return res;
)");
    // A map item is found by its key's text.
    source_.Line(cardinality == enCardinality_Map
                     ? L"    res = parentItem->FindItem(CComBSTR((const TCHAR*)nodeInfo->GetMapKey()), item);"
                     : L"    parentItem->GetItem(nodeInfo->GetArrayIndex(), item);");
    source_.Lines(LR"(
    parentItem->Release();

    return res;
}

)");
}

void CMainDialogWriter::WriteComContainerAccessor()
{
    source_.Lines(LR"(
HRESULT $M$::GetItem$Q$_$N$$S$(HTREEITEM treeItem, I$C$$S$** item)
{
    I$CE$* parentItem;
    HRESULT res;

    *item = NULL;
    res = GetItem$Q$(tree_.GetParentItem(treeItem), &parentItem);
    if (parentItem == NULL)
        return res;
    res = parentItem->get_$N$$S$(item);
    parentItem->Release();

    return res;
}

)");
}

void CMainDialogWriter::WriteItemAccessor(const MainDialogClassVisit& visit)
{
    const int cardinality = visit.Cardinality();
    if (cardinality == enCardinality_SingleInstance) {
        source_.Lines(LR"(
$C$* $M$::GetItem$Q$_$N$(HTREEITEM treeItem)
{
    $CE$* parentItem;
    $C$* ret;

    parentItem = GetItem$Q$(tree_.GetParentItem(treeItem));
    ret = &parentItem->Get$N$();

    return ret;
}

)");
        return;
    }
    // A map item is found by its exact key; a key the map lacks gives no
    // item (never a default one filed under it).
    zqString lookup = L"ret = &(*parentItem)[GetNodeInfo(treeItem)->GetArrayIndex()];";
    if (cardinality == enCardinality_Map) {
        const CMapKey key(names_, visit.definition);
        const zqString text = L"GetNodeInfo(treeItem)->GetMapKey()";
        lookup = L"parentItem->Find(" + (key.Exists() ? key.KeyExpression(text) : text) + L", &ret);";
    }
    source_.Lines(LR"(
$C$* $M$::GetItem$Q$_$N$$S$_$N$(HTREEITEM treeItem)
{
    $C$$S$* parentItem;
    $C$* ret;

    parentItem = GetItem$Q$_$N$$S$(tree_.GetParentItem(treeItem));
    $Lookup$

    return ret;
}

)",
                  {{L"Lookup", lookup}});
}

void CMainDialogWriter::WriteContainerAccessor()
{
    source_.Lines(LR"(
$C$$S$* $M$::GetItem$Q$_$N$$S$(HTREEITEM treeItem)
{
    $CE$* parentItem;
    $C$$S$* ret;

    parentItem = GetItem$Q$(tree_.GetParentItem(treeItem));
    ret = &parentItem->Get$N$$S$();

    return ret;
}

)");
}

// ---------------------------------------------------------------------------
// Node selection and data exchange

void CMainDialogWriter::WriteStoreNodeData()
{
    source_.Lines(LR"(
void $M$::StoreNodeData(HTREEITEM node)
{
    map<HTREEITEM, $P$TreeNodeInfo>::iterator it;
    $P$TreeNodeInfo nodeInfo;

    it = node2InfoMap_.find(node);
    if(it != node2InfoMap_.end()) {
        nodeInfo = it->second;
        switch(nodeInfo.GetClassId()) {
)");
    WalkMainDialogClasses(rootClass_, [this](const MainDialogClassVisit& visit) {
        source_.Line(L"        case $Id$:", {{L"Id", names_.MakeDialogId(visit.number)}});
        for (const MainDialogChildView& dialog : DialogsOfClass(visit.definition)) {
            if (!dialog.classDialog)
                continue;
            source_.Lines(LR"(
            {
                $D$* dlg;

                dlg = ($D$*)GetActiveChild();
                dlg->StoreData();
            }
)",
                          {{L"D", dialog.className}});
        }
        source_.Line(L"            break;");
        source_.Blank();
    });
    source_.Lines(LR"(
        }
    }

}

)");
}

void CMainDialogWriter::WriteOnTreeNodeSelection()
{
    source_.Lines(LR"(
void $M$::OnTreeNodeSelection()
{
    map<HTREEITEM, $P$TreeNodeInfo>::iterator it;
    $P$TreeNodeInfo nodeInfo;
    HTREEITEM selNode;

    selNode = tree_.GetSelectedItem();

    // store data for last selected dialog and hide it
    //
    if (lastSelNode_)
        StoreNodeData(lastSelNode_);

    it = node2InfoMap_.find(selNode);
    if(it != node2InfoMap_.end()) {
        nodeInfo = it->second;
        switch(nodeInfo.GetClassId()) {
)");
    WalkMainDialogClasses(rootClass_, [this](const MainDialogClassVisit& visit) {
        if (visit.RenderingMode() != enRenderingMode_None)
            WriteSelectionCases(visit);
    });
    source_.Lines(LR"(
        }
    }

    RedrawWindow();

}

)");
}

void CMainDialogWriter::WriteComSelectionCase(const MainDialogClassVisit& visit, const MainDialogChildView& dialog,
                                              const zqString& caseId, const zqString& container,
                                              const zqString& item)
{
    // Each object comes from its accessor with a reference, released once
    // the view has taken its own.
    const zqString type = names_.MakeClassName(visit.definition->GetName());
    const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
    const bool grid = visit.RenderingMode() == enRenderingMode_Grid;
    source_.Set({{L"Id", caseId}, {L"D", dialog.className}, {L"d", dialog.member}});
    source_.Lines(LR"(
        case $Id$:
            {
                $D$* dlg;
)");
    if (!dialog.classDialog) {
        const bool map = visit.Cardinality() == enCardinality_Map;
        source_.Line(L"                I$T$* item;", {{L"T", type + suffix}});
        if (map)
            source_.Blank();
        source_.Lines(LR"(
                SelectChild(viewIndex_$d$_);
                dlg = ($D$*)GetChild(viewIndex_$d$_);
                $Get$(selNode, &item);
                dlg->SetData(item, selNode, this);
)",
                      {{L"Get", container}});
        source_.Lines(map ? LR"(
                item->Release();
                lastSelectedViewIndex_ = viewIndex_$d$_;
)"
                          : LR"(
                lastSelectedViewIndex_ = viewIndex_$d$_;
                item->Release();
)");
    } else {
        source_.Line(L"                I$T$* item;", {{L"T", grid ? type + suffix : type}});
        source_.Lines(LR"(

                SelectChild(viewIndex_$d$_);
                dlg = ($D$*)GetChild(viewIndex_$d$_);
)");
        if (!grid && visit.Cardinality() == enCardinality_Map) {
            source_.Lines(LR"(
                I$T$* containerItem;
                $Container$(tree_.GetParentItem(selNode), &containerItem);
                $Item$(selNode, &item);
                dlg->SetData(containerItem, item, tree_.GetParentItem(selNode), this);
                containerItem->Release();
                item->Release();
)",
                          {{L"T", type + suffix}, {L"Container", container}, {L"Item", item}});
        } else {
            source_.Lines(LR"(
                $Get$(selNode, &item);
                dlg->SetData(item);
                item->Release();
)",
                          {{L"Get", grid && !visit.IsRoot() ? container : item}});
        }
        source_.Line(L"                lastSelectedViewIndex_ = viewIndex_$d$_;");
    }
    source_.Lines(LR"(
            }
            break;

)");
}

void CMainDialogWriter::WriteSelectionCases(const MainDialogClassVisit& visit)
{
    const zqString name = visit.definition->GetName();
    const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
    const zqString path = ParentPath(visit);
    const zqString id = names_.MakeDialogId(visit.number);
    const zqString container = L"GetItem" + path + L"_" + name + suffix;
    const zqString item = suffix.IsEmpty() ? L"GetItem" + path + L"_" + name : container + L"_" + name;
    // The container node's case comes before the item nodes' case.
    std::vector<MainDialogChildView> dialogs = DialogsOfClass(visit.definition);
    std::stable_partition(dialogs.begin(), dialogs.end(), [](const MainDialogChildView& d) { return !d.classDialog; });
    bool itemCase = false;
    for (const MainDialogChildView& dialog : dialogs) {
        zqString caseId = id;
        zqString setData;
        if (!dialog.classDialog) {
            caseId = id + L"_" + names_.UpperCase(suffix);
            setData = L"dlg->SetData(" + container + L"(selNode), selNode, this);";
        } else if (visit.RenderingMode() == enRenderingMode_Grid) {
            setData = L"dlg->SetData(" + (visit.IsRoot() ? item : container) + L"(selNode));";
        } else if (visit.Cardinality() == enCardinality_Map) {
            setData = L"dlg->SetData(" + container + L"(tree_.GetParentItem(selNode)), " + item +
                      L"(selNode), tree_.GetParentItem(selNode), this);";
        } else {
            setData = L"dlg->SetData(" + item + L"(selNode));";
        }
        itemCase = itemCase || dialog.classDialog;
        if (com_) {
            WriteComSelectionCase(visit, dialog, dialog.classDialog ? id : caseId, container, item);
            continue;
        }
        source_.Lines(LR"(
        case $Id$:
            {
                $D$* dlg;

                SelectChild(viewIndex_$d$_);
                dlg = ($D$*)GetChild(viewIndex_$d$_);
                $SetData$
                lastSelectedViewIndex_ = viewIndex_$d$_;
            }
            break;

)",
                      {{L"Id", caseId}, {L"D", dialog.className}, {L"d", dialog.member}, {L"SetData", setData}});
    }
    if (itemCase)
        return;
    // Items without a dialog of their own show the empty view, so no other
    // object's dialog stays open for them.
    source_.Lines(LR"(
        case $Id$:
            SelectChild(viewIndex_EmptyDlg_);
            lastSelectedViewIndex_ = viewIndex_EmptyDlg_;
            break;

)",
                  {{L"Id", id}});
}

// ---------------------------------------------------------------------------
// Tree context menus

void CMainDialogWriter::WriteArrayMenuHandlers()
{
    for (const wchar_t* handler :
         {L"OnMnuAppendItem_Array", L"OnMnuInsertItem_ArrayItem", L"OnMnuAppendItem_ArrayItem", L"OnMnuRemoveItem_ArrayItem"})
        WriteEmptyMenuHandler(handler);
}

void CMainDialogWriter::WriteEmptyMenuHandler(const wchar_t* handler)
{
    source_.Lines(LR"(
void $M$::$H$()
{
}

)",
                  {{L"H", handler}});
}

zqString CMainDialogWriter::MakeMapExpression(const MainDialogClassVisit& visit, bool fromItemNode) const
{
    const zqString name = visit.definition->GetName();
    bool containerAbove = false;
    for (size_t i = 1; i < visit.chain.size(); ++i)
        containerAbove = containerAbove || visit.chain[i]->GetCardinality()->GetCardinality() != enCardinality_SingleInstance;
    if (containerAbove) {
        // Below an array or map item the object is reached from the map's
        // own node, climbing through every level.
        const zqString node = fromItemNode ? L"tree_.GetParentItem(selNode)" : L"selNode";
        return L"(*GetItem" + ParentPath(visit) + L"_" + name + L"Map(" + node + L"))";
    }
    zqString expression = names_.LowerFirstLetter(rootClass_->GetName()) + L"_.";
    for (size_t i = 1; i < visit.chain.size(); ++i)
        expression += L"Get" + visit.chain[i]->GetName() + L"().";
    return expression + L"Get" + name + L"Map()";
}

void CMainDialogWriter::WriteMapMenuHandler(const wchar_t* handler, MapMenuCase form)
{
    // The COM dialog's map items are created and removed in the map dialog.
    if (com_) {
        WriteEmptyMenuHandler(handler);
        return;
    }
    source_.Lines(LR"(
void $M$::$H$()
{
    map<HTREEITEM, $P$TreeNodeInfo>::iterator it;
    $P$TreeNodeInfo nodeInfo;
    HTREEITEM selNode;

    selNode = tree_.GetSelectedItem();
    it = node2InfoMap_.find(selNode);
    if(it != node2InfoMap_.end()) {
        nodeInfo = it->second;
        switch(nodeInfo.GetClassId()) {
)",
                  {{L"H", handler}});
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        const CMapKey key(names_, visit.definition);
        if (HasMapItems(visit) && key.Exists())
            WriteMapMenuCase(visit, key, form);
    });
    source_.Lines(LR"(
        }
    }

}

)");
}

void CMainDialogWriter::WriteMapMenuCase(const MainDialogClassVisit& visit, const CMapKey& key,
                                               MapMenuCase form)
{
    const zqString name = visit.definition->GetName();
    source_.Set({{L"Id", names_.MakeDialogId(visit.number)},
                 {L"C", names_.MakeClassName(name)},
                 {L"E", MakeMapExpression(visit, form != MapMenuCase::CreateFromMap)},
                 {L"X", visit.treePath},
                 {L"Key", key.Name()},
                 {L"KeyType", key.TypeName()},
                 {L"Caption", names_.EscapeCString(key.Caption())},
                 {L"Init", key.IsText() ? zqString(L"_T(\"\")") : FormatZq(L"0, %d", key.Decimals())}});
    if (form == MapMenuCase::RemoveItem) {
        source_.Lines(LR"(
            case $Id$:
                {
                HTREEITEM parentItem;

                parentItem = tree_.GetParentItem(selNode);
                $E$.Delete($K$);
                DeleteNode(selNode);
                tree_.SelectItem(parentItem);
                OnTreeNodeSelection();
                }
                break;

)",
                      {{L"K", key.KeyExpression(L"nodeInfo.GetMapKey()")}});
        return;
    }
    const bool fromMap = form == MapMenuCase::CreateFromMap;
    source_.Line(fromMap ? L"            case $Id$_MAP:" : L"            case $Id$:");
    source_.Line(L"                {");
    source_.Line(fromMap ? L"                $C$* newItem;" : L"                $C$ newItem;");
    source_.Lines(LR"(
                CInputBox inputBox;
                BOOL ret;
                bool itemFound;
)");
    if (!fromMap)
        source_.Line(L"                $C$* existingItem;");
    // A number entered for a key that is no String becomes the key its text
    // names, the text every row and node shows for it.
    if (!key.IsText())
        source_.Lines(LR"(
                zqString newItemText;
                $KeyType$ newItemKey;
)");
    source_.Lines(LR"(

                inputBox.Init(_T("Create new item"), _T("Please enter '$Caption$'"), $Init$);
                ret = inputBox.DoModal();
                if (!ret)
                    return;

)");
    zqString value = L"inputBox.GetValueString()";
    if (!key.IsText()) {
        source_.Line(L"                $S$", {{L"S", key.NumberTextStatement(L"newItemText", L"inputBox.GetValueDouble()")}});
        source_.Line(L"                newItemKey = $K$;", {{L"K", key.KeyExpression(L"newItemText")}});
        value = L"newItemKey";
    }
    source_.Set(L"V", value);
    source_.Line(fromMap ? L"                itemFound = $E$.Find($V$, &newItem);"
                         : L"                itemFound = $E$.Find($V$, &existingItem);");
    source_.Lines(LR"(
                if (itemFound) {
                    MessageBox(_T("Item already exists"), _T("InsertItem"), MB_OK);
                    return;
                }

)");
    if (fromMap)
        source_.Lines(LR"(
                newItem = new $C$;
                newItem->Set$Key$($V$);
                $E$.Insert(*newItem);
                BuildNode_$X$(*newItem, selNode);
                tree_.SortChildren(selNode);
                delete newItem;
                }
                break;

)");
    else
        source_.Lines(LR"(
                newItem.Set$Key$($V$);
                $E$.Insert(newItem);
                BuildNode_$X$(newItem, tree_.GetParentItem(selNode));
                tree_.SortChildren(tree_.GetParentItem(selNode));
                }
                break;

)");
}

// ---------------------------------------------------------------------------
// Node operations

void CMainDialogWriter::WriteDeleteNode()
{
    source_.Lines(LR"(
void $M$::DeleteNode(HTREEITEM treeItem)
{
    HTREEITEM nextItem;
    HTREEITEM childItem;

    childItem = tree_.GetChildItem(treeItem);
    while (childItem != NULL) {
        nextItem = tree_.GetNextItem(childItem, TVGN_NEXT);
        DeleteNode(childItem);
        childItem = nextItem;
    };

    node2InfoMap_.erase(treeItem);
    tree_.DeleteItem(treeItem);
}
)");
}

void CMainDialogWriter::WriteUpdateNodeImages()
{
    source_.Lines(LR"(
void $M$::UpdateNodeImages(HTREEITEM node)
{
    map<HTREEITEM, $P$TreeNodeInfo>::iterator it;
    $P$TreeNodeInfo nodeInfo;
    UINT itemState;

    it = node2InfoMap_.find(node);
    if (it != node2InfoMap_.end()) {
        nodeInfo = it->second;
        itemState = tree_.GetItemState(node, TVIF_STATE);
        if (itemState & TVIS_EXPANDED)
            tree_.SetItemImage(node, nodeInfo.GetIconExpandedNotSelected(), nodeInfo.GetIconExpandedSelected());
        else
            tree_.SetItemImage(node, nodeInfo.GetIconCollapsedNotSelected(), nodeInfo.GetIconCollapsedSelected());
    }
}
)");
}

void CMainDialogWriter::WriteTreeNodeCallbacks()
{
    source_.Lines(LR"(
void $M$::OnTreeNodeSelection(HTREEITEM oldItem, HTREEITEM newItem)
{
    UpdateNodeImages(oldItem);
    UpdateNodeImages(newItem);
    OnTreeNodeSelection();
    lastSelNode_ = newItem;
}

void $M$::OnTreeNodeExpansion(HTREEITEM item)
{
    UpdateNodeImages(item);
}

)");
}

zqString CMainDialogWriter::InsertItemOperation(const MainDialogClassVisit& visit) const
{
    return MakeInsertItemOperationName(ParentPath(visit), visit.definition->GetName(),
                                       visit.Cardinality() == enCardinality_Map ? L"Map" : L"Array");
}

std::vector<std::pair<zqString, zqString>> CMainDialogWriter::InsertItemRoutes(
    const MainDialogClassVisit& visit, const std::vector<MainDialogClassVisit>& visits) const
{
    // The container dialog of a class is written once, where the class
    // stands, and calls that place's operation; elements that take the
    // class's definition show the same dialog on their own containers.
    std::vector<std::pair<zqString, zqString>> routes;
    if (visit.element != visit.definition || !visit.hasOwnDialogs)
        return routes;
    const zqString own = InsertItemOperation(visit);
    const zqString suffix = visit.Cardinality() == enCardinality_Map ? L"_MAP" : L"_ARRAY";
    std::set<zqString> paths;
    for (const MainDialogClassVisit& other : visits) {
        // Elements sharing a path share its builders and the class id the
        // first of them gives the container node.
        if (!paths.insert(other.treePath).second || other.definition != visit.definition || !HasContainerDialog(other))
            continue;
        const zqString op = InsertItemOperation(other);
        if (!(op == own))
            routes.emplace_back(names_.MakeDialogId(other.number) + suffix, op);
    }
    return routes;
}

void CMainDialogWriter::WriteInsertItemRouting(const std::vector<std::pair<zqString, zqString>>& routes,
                                               const zqString& lastArgument)
{
    if (routes.empty())
        return;
    source_.Lines(LR"(
    // the container the dialog was opened on receives the item
    //
    if (GetNodeInfo(parentItem) != NULL) {
        switch (GetNodeInfo(parentItem)->GetClassId()) {
)");
    for (const auto& [classId, op] : routes) {
        source_.Line(L"            case $Id$:", {{L"Id", classId}});
        source_.Line(L"                return $Route$(newItem, parentItem, $Arg$);", {{L"Route", op}, {L"Arg", lastArgument}});
    }
    source_.Lines(LR"(
        }
    }

)");
}

void CMainDialogWriter::WriteInsertItemOperations()
{
    const std::vector<MainDialogClassVisit> visits = CollectMainDialogClasses(rootClass_);
    std::set<zqString> written;
    for (const MainDialogClassVisit& visit : visits) {
        if (!HasContainerDialog(visit))
            continue;
        const bool map = visit.Cardinality() == enCardinality_Map;
        const zqString name = visit.definition->GetName();
        const zqString op = InsertItemOperation(visit);
        if (!written.insert(op).second)
            continue;
        const auto routes = InsertItemRoutes(visit, visits);
        source_.Set({{L"Op", op}, {L"Ref", ObjectType(names_.MakeClassName(name))}, {L"X", visit.treePath}});
        if (map) {
            source_.Lines(LR"(
HTREEITEM $M$::$Op$($Ref$ newItem, HTREEITEM parentItem, const zqString& itemKey)
{
)");
            WriteInsertItemRouting(routes, L"itemKey");
            source_.Lines(LR"(
    BuildNode_$X$(newItem, parentItem);
    tree_.SortChildren(parentItem);
    tree_.RedrawWindow();

    return NULL;
}

)");
            continue;
        }
        source_.Lines(LR"(
HTREEITEM $M$::$Op$($Ref$ newItem, HTREEITEM parentItem, int itemIndex)
{
    zqString buf;
    zqString caption;
    HTREEITEM newNode;
    HTREEITEM tmp;
)");
        if (!com_)
            source_.Line(L"    $P$TreeNodeInfo newNodeInfo;");
        source_.Blank();
        WriteInsertItemRouting(routes, L"itemIndex");
        source_.Lines(LR"(
    newNode = BuildNode_$X$(newItem, parentItem, itemIndex);

    // renumber items
    //
    tmp = newNode;
    while (true) {
        itemIndex++;
        tmp = tree_.GetNextSiblingItem(tmp);
        if (tmp == NULL)
            break;
        if (GetNodeInfo(tmp) != NULL)
            GetNodeInfo(tmp)->SetArrayIndex(itemIndex);
        buf.Format(_T(" %d"), itemIndex + 1);
        caption = _T("$Cap$");
        caption += buf;
        tree_.SetItemText(tmp, caption);
    }
    tree_.RedrawWindow();
)",
                      {{L"Cap", names_.EscapeCString(visit.definition->GetCaption())}});
        if (com_)
            source_.Blank();
        source_.Lines(LR"(
    return newNode;
}

)");
    }
}

void CMainDialogWriter::WriteDeleteArrayItemNode()
{
    // The deleted item's subtree goes with its records (DeleteNode).
    source_.Lines(LR"(
void $M$::DeleteArrayItemNode(HTREEITEM parentItem, int itemIndex, const zqString& caption)
{
    zqString buf;
    HTREEITEM toDelete;
    HTREEITEM tmp;
    zqString newCaption;
    $P$TreeNodeInfo newNodeInfo;

    toDelete = tree_.GetChildItem(parentItem);
    for (int i = 1; i <= itemIndex && toDelete != NULL; i++)
        toDelete = tree_.GetNextItem(toDelete, TVGN_NEXT);
    if (toDelete == NULL)
        return;

    // renumber items
    //
    tmp = toDelete;
    while (true) {
        tmp = tree_.GetNextSiblingItem(tmp);
        if (tmp == NULL)
            break;
        if (GetNodeInfo(tmp) != NULL)
            GetNodeInfo(tmp)->SetArrayIndex(itemIndex);
        buf.Format(_T(" %d"), itemIndex + 1);
        newCaption = caption;
        newCaption += buf;
        tree_.SetItemText(tmp, newCaption);
        itemIndex++;
    }

    DeleteNode(toDelete);
    tree_.RedrawWindow();
}

void $M$::DeleteArrayItemNode(HTREEITEM parentItem, vector<int>& itemIndexList, const zqString& caption)
{
    for (int i = itemIndexList.size() - 1; i >= 0; i--)
        DeleteArrayItemNode(parentItem, itemIndexList[i], caption);
}

)");
}

void CMainDialogWriter::WriteSelectArrayItemNode()
{
    source_.Lines(LR"(
void $M$::SelectArrayItemNode(HTREEITEM parentItem, int itemIndex)
{
    HTREEITEM tmp;

    tmp = tree_.GetChildItem(parentItem);
    for (int i = 1; i <= itemIndex; i++)
        tmp = tree_.GetNextItem(tmp, TVGN_NEXT);

    tree_.SelectItem(tmp);
}

)");
}

void CMainDialogWriter::WriteDeleteMapItemNode()
{
    source_.Lines(LR"(
void $M$::DeleteMapItemNode(HTREEITEM parentItem, const zqString& itemKey)
{
    HTREEITEM childNode;
    zqString newCaption;
    $P$TreeNodeInfo newNodeInfo;

    childNode = tree_.GetChildItem(parentItem);
    while (childNode) {
        if (tree_.GetItemText(childNode) == itemKey) {
            DeleteNode(childNode);
            tree_.RedrawWindow();
            break;
        }
        childNode = tree_.GetNextItem(childNode, TVGN_NEXT);
    }
}

void $M$::DeleteMapItemNode(HTREEITEM parentItem, vector<zqString>& itemKeyList)
{
    for (int i = 0; i < itemKeyList.size(); i++)
        DeleteMapItemNode(parentItem, itemKeyList[i]);
}

)");
}

void CMainDialogWriter::WriteSelectMapItemNode()
{
    source_.Lines(LR"(
void $M$::SelectMapItemNode(HTREEITEM parentItem, const zqString& itemKey)
{
    HTREEITEM childNode;

    childNode = tree_.GetChildItem(parentItem);
    while (childNode) {
        if (tree_.GetItemText(childNode) == itemKey) {
            tree_.SelectItem(childNode);
            break;
        }

        childNode = tree_.GetNextItem(childNode, TVGN_NEXT);
    }
}

)");
}

void CMainDialogWriter::WriteReplaceMapKeyOperations()
{
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        if (!HasMapItems(visit))
            return;
        const zqString op = MakeReplaceMapKeyOperationName(ParentPath(visit), visit.definition->GetName());
        if (!written.insert(op).second)
            return;
        source_.Set(L"Op", op);
        source_.Lines(LR"(
bool $M$::$Op$(HTREEITEM parentItem, const zqString& oldKey, const zqString& newKey)
{
)");
        if (com_)
            source_.Lines(LR"(
    USES_CONVERSION;

)");
        source_.Lines(LR"(
    HTREEITEM childNode;

    childNode = tree_.GetChildItem(parentItem);
    while (childNode) {
        if (tree_.GetItemText(childNode) == oldKey) {
            tree_.SetItemText(childNode, newKey);
            if (GetNodeInfo(childNode) != NULL)
                GetNodeInfo(childNode)->SetMapKey(newKey);
            break;
        }

        childNode = tree_.GetNextItem(childNode, TVGN_NEXT);
    }

    return true;
}

)",
                      {{L"Op", op}});
    });
}
