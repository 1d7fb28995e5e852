/*
 * Writes the main dialog of the test application: a zqSplitDialog with a tree of the root class's
 * objects on one side and the class and container dialogs on the other. GenerateHeader and
 * GenerateSource each empty their emitter, set the shared placeholders ($M$, $P$, $R$, $r$, $rp$)
 * and then append sections in a fixed order. Most sections walk the class tree with
 * WalkMainDialogClasses or ForEachDialog, so declarations, members, initialisers and the
 * destructor all list the same dialogs in the same order. Operations that several visits would
 * produce under one name are written once, through a set of names already written. Nothing is
 * written without a root class.
 */
#include "generation/cpp/CppMainDialogGenerator.h"

#include "generation/DialogLines.h"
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

// A visit whose element has no dialogs of its own contributes none, even when its definition would
// have some; otherwise it gets the element's dialogs from DialogsOfClass.
std::vector<CCppMainDialogGenerator::ChildDialog> CCppMainDialogGenerator::DialogsOf(
    const MainDialogClassVisit& visit) const
{
    if (!visit.hasOwnDialogs)
        return {};
    return DialogsOfClass(visit.element);
}

// Turns SelectDialogs' kinds for the class into child dialogs, in the same order. CategoryList and
// Grid both become the class dialog (classDialog set, named by MakeDialogClassName), Array and Map
// become container dialogs, and Main adds nothing. The member name is the class name with its
// first letter lowered; it is the stem of the generated viewIndex_<m>_ and <m>_ members.
std::vector<CCppMainDialogGenerator::ChildDialog> CCppMainDialogGenerator::DialogsOfClass(
    CXmlClassInfo* element) const
{
    std::vector<ChildDialog> dialogs;
    using Kind = CCppGenerationManager::DialogKind;
    for (Kind kind : CCppGenerationManager::SelectDialogs(element->GetRenderingMode(),
                                                           element->GetCardinality()->GetCardinality(),
                                                           element->GetLockedByInheritance())) {
        ChildDialog dialog;
        switch (kind) {
        case Kind::CategoryList:
        case Kind::Grid:
            dialog.className = MakeDialogClassName(element);
            dialog.classDialog = true;
            break;
        case Kind::Array:
            dialog.className = MakeArrayDialogClassName(element);
            break;
        case Kind::Map:
            dialog.className = MakeMapDialogClassName(element);
            break;
        case Kind::Main:
            // continue skips the push_back, so a Main kind never reaches the list.
            continue;
        }
        dialog.member = LowerFirstLetter(dialog.className);
        dialogs.push_back(dialog);
    }
    return dialogs;
}

// The path name of the visit's chain of enclosing elements; it is the <Q> part of the GetItem
// accessors and of the insert and replace-key operation names.
zqString CCppMainDialogGenerator::ParentPath(const MainDialogClassVisit& visit) const
{
    return GetElementPathName(nullptr, visit.chain, true);
}

// Only visits that SelectDialogs gives an array or map dialog get an insert item operation; the
// header and the source both apply this same test.
bool CCppMainDialogGenerator::HasContainerDialog(const MainDialogClassVisit& visit) const
{
    for (auto kind : CCppGenerationManager::SelectDialogs(visit.RenderingMode(), visit.Cardinality(),
                                                          visit.definition->GetLockedByInheritance())) {
        if (kind == CCppGenerationManager::DialogKind::Array || kind == CCppGenerationManager::DialogKind::Map)
            return true;
    }
    return false;
}

// Map items get tree nodes of their own only when the class isn't rendered as a grid. These visits
// get the replace-key operations and, when they have a key, the map menu cases.
bool CCppMainDialogGenerator::HasMapItems(const MainDialogClassVisit& visit) const
{
    return visit.Cardinality() == enCardinality_Map && visit.RenderingMode() != enRenderingMode_Grid;
}

// Avoids the builders' own parameter names parentItem and itemIndex, so an object named after a
// class can't shadow them.
zqString CCppMainDialogGenerator::ObjectParameterName(const zqString& name) const
{
    return MakeDistinctLocalName(name, {L"parentItem", L"itemIndex"});
}

zqString CCppMainDialogGenerator::RootParameterName() const
{
    return MakeDistinctLocalName(LowerFirstLetter(rootClass_->GetName()));
}

void CCppMainDialogGenerator::SetCommonNames(CCodeEmitter& out) const
{
    // ClearVars drops placeholders left over from earlier sections or runs, so only the shared
    // names below are bound when a text starts.
    out.ClearVars();
    out.Set({{L"M", MakeMainDialogClassName()},
             {L"P", GetClassPrefix()},
             {L"R", MakeClassName(rootClass_->GetName())},
             {L"r", LowerFirstLetter(rootClass_->GetName())},
             {L"rp", RootParameterName()}});
}

// Every member list that must agree across the output (forward declarations, view indexes,
// pointers, includes, constructor, destructor, creation, child setup) comes from this walk, so all
// of them list the dialogs in the same order.
void CCppMainDialogGenerator::ForEachDialog(const std::function<void(const ChildDialog&)>& write) const
{
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        for (const ChildDialog& dialog : DialogsOf(visit))
            write(dialog);
    });
}

// The set compares finished lines, so a second visit that yields the same declaration text adds
// nothing, as happens for two elements that share a definition and a path.
void CCppMainDialogGenerator::DeclareOnce(std::set<zqString>& written, const zqString& line)
{
    if (written.insert(line).second)
        header_.Line(L"    $L$", {{L"L", line}});
}

// ---------------------------------------------------------------------------
// Header

void CCppMainDialogGenerator::GenerateHeader()
{
    // TakeText empties the emitter so a rerun starts fresh; without a root class the header stays
    // empty and no file is written.
    header_.TakeText();
    if (!rootClass_)
        return;
    SetCommonNames(header_);
    header_.Set(L"G", MakeIncludeGuard(MakeMainDialogClassName()));

    // The call order is the order of the header's sections: the guard and the includes must come
    // before the class, WriteClassEnd closes the class, and the guard end comes last.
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

    WriteHeaderFile(MakeMainDialogClassName(), header_.Text());
}

void CCppMainDialogGenerator::WriteHeaderComment()
{
    WriteDialogHeaderComment(header_, MakeMainDialogClassName(), MakeGeneratedOnStamp());
}

void CCppMainDialogGenerator::WriteIncludeGuard()
{
    header_.Lines(LR"(
#if !defined($G$)
#define $G$

)");
    // Written after the #define, so the template id definition sits inside the include guard.
    WriteCfgMgrTemplateIdDefinition(header_);
}

void CCppMainDialogGenerator::WriteHeaderIncludes()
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
    // The dialog forward declarations sit between the includes and the using directive, ahead of
    // the class that holds pointers to them.
    WriteDialogForwardDeclarations();
    header_.Lines(LR"(

using namespace std;

)");
}

void CCppMainDialogGenerator::WriteDialogForwardDeclarations()
{
    ForEachDialog([this](const ChildDialog& dialog) { header_.Line(L"class $D$;", {{L"D", dialog.className}}); });
}

void CCppMainDialogGenerator::WriteClassForwardDeclarations()
{
    // Recurses from the root through class-typed members. A class reached along two paths is
    // declared twice, which C++ accepts for forward declarations.
    WriteClassForwardDeclaration(rootClass_);
    header_.Blank();
}

void CCppMainDialogGenerator::WriteClassForwardDeclaration(CXmlClassInfo* classElement)
{
    // Every class element of the tree under its own name, inheriting ones
    // and those below them included.
    header_.Line(L"class $C$;", {{L"C", MakeClassName(classElement->GetName())}});
    // Members that are null, not of data type Class, or not CXmlClassInfo objects are passed over.
    for (const auto& [key, member] : *classElement->GetMemberList()) {
        if (member && member->GetDataType() == enDataType_Class) {
            if (auto* nested = dynamic_cast<CXmlClassInfo*>(member))
                WriteClassForwardDeclaration(nested);
        }
    }
}

void CCppMainDialogGenerator::WriteClassHead()
{
    header_.Line(DialogBannerLine);
    header_.Lines(LR"(
// $M$ dialog

class AFX_EXT_CLASS $M$ : public zqSplitDialog
{

)");
}

void CCppMainDialogGenerator::WriteConstructorDeclaration()
{
    header_.Lines(LR"(
public:
    $M$(CWnd* pParent = NULL);
)");
}

void CCppMainDialogGenerator::WriteDestructorDeclaration()
{
    header_.Lines(LR"(
    virtual ~$M$();

)");
}

void CCppMainDialogGenerator::WriteTreeCallbackDeclarations()
{
    header_.Lines(LR"(
    public:
        void OnTreeNodeSelection(HTREEITEM oldItem, HTREEITEM newItem);
        void OnTreeNodeExpansion(HTREEITEM item);

)");
}

void CCppMainDialogGenerator::WriteDialogData()
{
    // viewIndex_EmptyDlg_ is the view for nodes without a dialog; OnInitDialog sets it to -1.
    header_.Lines(LR"(
// Dialog Data
    //{{AFX_DATA($M$)
        // NOTE: the ClassWizard will add data members here
    //}}AFX_DATA

    CImageList imageList_;

    int viewIndex_EmptyDlg_;
)");
    // One view index per dialog, then one pointer per dialog, both in ForEachDialog order.
    WriteViewIndexMembers();
    header_.Blank();
    WriteDialogPointerMembers();
    header_.Blank();
}

void CCppMainDialogGenerator::WriteViewIndexMembers()
{
    ForEachDialog([this](const ChildDialog& dialog) {
        header_.Line(L"    int viewIndex_$d$_;", {{L"d", dialog.member}});
    });
}

void CCppMainDialogGenerator::WriteDialogPointerMembers()
{
    ForEachDialog([this](const ChildDialog& dialog) {
        header_.Line(L"    $D$* $d$_;", {{L"D", dialog.className}, {L"d", dialog.member}});
    });
}

void CCppMainDialogGenerator::WriteSetGetDataDeclarations()
{
    header_.Lines(LR"(
    void SetData($R$& $rp$);
    $R$& GetData();

)");
}

void CCppMainDialogGenerator::WriteInsertItemDeclarations()
{
    // Declarations are deduplicated here by their text, and definitions by operation name in
    // WriteInsertItemOperations, so each side lists each operation once.
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        if (!HasContainerDialog(visit))
            return;
        // A map insert takes the item's key; an array insert takes the index it is inserted at.
        const bool map = visit.Cardinality() == enCardinality_Map;
        const zqString name = visit.definition->GetName();
        const zqString op = MakeInsertItemOperationName(ParentPath(visit), name, map ? L"Map" : L"Array");
        // Substitute fills $Op$ and $C$ before DeclareOnce runs, so the set sees the finished
        // line.
        DeclareOnce(written, header_.Substitute(map ? L"HTREEITEM $Op$($C$& newItem, HTREEITEM parentItem, "
                                                      L"const zqString& itemKey);"
                                                    : L"HTREEITEM $Op$($C$& newItem, HTREEITEM parentItem, "
                                                      L"int itemIndex);",
                                                {{L"Op", op}, {L"C", MakeClassName(name)}}));
    });
}

void CCppMainDialogGenerator::WriteItemNodeOperationDeclarations()
{
    // These node operations are the same for every class, so they are declared once, without
    // walking the tree.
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

void CCppMainDialogGenerator::WriteReplaceMapKeyDeclarations()
{
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        if (!HasMapItems(visit))
            return;
        // Named from the parent path and the definition's name, and deduplicated the same way as
        // the definitions WriteReplaceMapKeyOperations writes.
        const zqString op = MakeReplaceMapKeyOperationName(ParentPath(visit), visit.definition->GetName());
        DeclareOnce(written, L"bool " + op + L"(HTREEITEM parentItem, const zqString& oldKey, const zqString& newKey);");
    });
}

void CCppMainDialogGenerator::WriteOverrides()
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

void CCppMainDialogGenerator::WriteMessageMapDeclarations()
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

void CCppMainDialogGenerator::WriteDataMembers()
{
    // node2InfoMap_ maps each tree node to its record (class id, icons, array index or map key);
    // $r$_ holds the root object the tree edits; lastSelNode_ is the node whose data is stored
    // when the selection moves.
    header_.Lines(LR"(
// data members
//
protected:
    map<HTREEITEM, $P$TreeNodeInfo> node2InfoMap_;
    $R$ $r$_;
    int lastSelectedViewIndex_;
    HTREEITEM lastSelNode_;

)");
}

void CCppMainDialogGenerator::WriteBuildNodeDeclarations()
{
    header_.Lines(LR"(

protected:

)");
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        // Binds X, C and S once for every Substitute call of this visit.
        header_.Set({{L"X", visit.treePath}, {L"C", MakeClassName(name)}, {L"S", suffix}});
        // A grid class gets a single builder that takes only the parent node, because its items
        // have no nodes of their own.
        if (visit.RenderingMode() == enRenderingMode_Grid) {
            DeclareOnce(written, header_.Substitute(L"HTREEITEM BuildNode_$X$(HTREEITEM parentItem);"));
            return;
        }
        const zqString object = ObjectParameterName(LowerFirstLetter(name));
        // Array item builders also take itemIndex, which places the node and numbers its caption.
        DeclareOnce(written, header_.Substitute(visit.Cardinality() == enCardinality_Array
                                                    ? L"HTREEITEM BuildNode_$X$($C$& $n$, HTREEITEM parentItem, "
                                                      L"int itemIndex);"
                                                    : L"HTREEITEM BuildNode_$X$($C$& $n$, HTREEITEM parentItem);",
                                                {{L"n", object}}));
        // A cardinality without a suffix has no container object, so it gets no container builder;
        // otherwise the container builder takes the collection type <C><S>.
        if (!suffix.IsEmpty()) {
            const zqString container = ObjectParameterName(LowerFirstLetter(name) + suffix);
            DeclareOnce(written, header_.Substitute(L"HTREEITEM BuildNode_$X$$S$($C$$S$& $n$, HTREEITEM parentItem);",
                                                    {{L"n", container}}));
        }
    });
}

// Declares the accessors that reach the object behind a node: GetItem<Q>_<N> for a class without a
// suffix, GetItem<Q>_<N><S> for a container and GetItem<Q>_<N><S>_<N> for one of its items, with
// the path <Q> taken from ParentPath.
void CCppMainDialogGenerator::WriteGetItemDeclarations()
{
    header_.Lines(LR"(

protected:

)");
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        header_.Set({{L"Q", ParentPath(visit)}, {L"N", name}, {L"C", MakeClassName(name)}, {L"S", suffix}});
        // A grid's items keep their accessor: the classes nested in them
        // reach their objects through it.
        if (!suffix.IsEmpty())
            DeclareOnce(written, header_.Substitute(L"$C$$S$* GetItem$Q$_$N$$S$(HTREEITEM treeItem);"));
        DeclareOnce(written, header_.Substitute(suffix.IsEmpty() ? L"$C$* GetItem$Q$_$N$(HTREEITEM treeItem);"
                                                                 : L"$C$* GetItem$Q$_$N$$S$_$N$(HTREEITEM treeItem);"));
    });
}

void CCppMainDialogGenerator::WriteProtectedMemberDeclarations()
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

void CCppMainDialogGenerator::WriteClassEnd()
{
    header_.Lines(LR"(
};

)");
}

void CCppMainDialogGenerator::WriteIncludeGuardEnd()
{
    header_.Lines(LR"(
#endif // !defined($G$)

)");
}

// ---------------------------------------------------------------------------
// Source

void CCppMainDialogGenerator::GenerateSource()
{
    // As in the header: the emitter is emptied, and nothing is written without a root class.
    source_.TakeText();
    if (!rootClass_)
        return;
    SetCommonNames(source_);
    // $Resource$ appears only in the source includes.
    source_.Set(L"Resource", MakeResourceClassName());

    // The sections follow the order of the source file; the three map handlers share one writer
    // and differ only in their MapMenuCase.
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

    WriteSourceFile(MakeMainDialogClassName(), source_.Text());
}

void CCppMainDialogGenerator::WriteSourceHead()
{
    source_.Lines(LR"(
// $M$.cpp : implementation file
//
)");
    source_.Raw(MakeGeneratedOnStamp());
    // Warning 4060 is turned off because the generated PreTranslateMessage has a switch with no
    // labels.
    source_.Lines(LR"(

#pragma warning(disable:4786)
#pragma warning(disable:4060) // warning C4060: switch statement contains no 'case' or 'default' labels

)");
}

void CCppMainDialogGenerator::WriteSourceIncludes()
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
        // Only visits that have dialogs of their own include the header named after their
        // element's class.
        if (visit.hasOwnDialogs)
            source_.Line(L"#include \"$C$.h\"", {{L"C", MakeClassName(visit.element->GetName())}});
    });
    ForEachDialog([this](const ChildDialog& dialog) {
        source_.Line(L"#include \"$D$.h\"", {{L"D", dialog.className}});
    });
    source_.Blank();
}

// The scope operator inside calls the namespace-level WriteDialogBanner; without it the name would
// find this member.
void CCppMainDialogGenerator::WriteDialogBanner()
{
    ::WriteDialogBanner(source_, L"CCfgClass1 dialog");
}

void CCppMainDialogGenerator::WriteConstructor()
{
    // One NULL initialiser per dialog pointer, so the destructor's checks see NULL for any dialog
    // OnInitDialog never created.
    source_.Line(L"$M$::$M$(CWnd* pParent /*=NULL*/):");
    ForEachDialog([this](const ChildDialog& dialog) { source_.Line(L"    $d$_(NULL),", {{L"d", dialog.member}}); });
    source_.Lines(LR"(
        zqSplitDialog(pParent),
        lastSelectedViewIndex_(-1),
        lastSelNode_(NULL)
{
    //{{AFX_DATA_INIT($M$)
        // NOTE: the ClassWizard will add member initialization here
    //}}AFX_DATA_INIT
}

)");
}

void CCppMainDialogGenerator::WriteDestructor()
{
    source_.Lines(LR"(
$M$::~$M$()
{

)");
    // Each dialog is deleted only when its pointer is set.
    ForEachDialog([this](const ChildDialog& dialog) {
        source_.Lines(LR"(
    if ($d$_)
        delete $d$_;

)",
                      {{L"d", dialog.member}});
    });
    source_.Lines(LR"(

}

)");
}

void CCppMainDialogGenerator::WriteMessageMap()
{
    // Routes the fixed menu commands to their handlers. The map handlers get one case per map
    // class, while the array handlers are written with empty bodies.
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
    // The CXmlMainDialogTree getter that tells whether this style is on.
    bool (CXmlMainDialogTree::*flag)() const;
    const wchar_t* style;
};

// This order is the order in which the styles appear in each ModifyStyle mask.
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
    // With set false this collects the styles whose flag is clear (the remove mask); with set
    // true, those whose flag is set. For example, with only HasButtons and HasLines on, the added
    // mask is 'TVS_HASBUTTONS | TVS_HASLINES' and the removed mask holds the other four.
    zqString list;
    for (const TreeStyle& s : TreeStyles) {
        if ((tree->*s.flag)() != set)
            continue;
        if (!list.IsEmpty())
            list += L" | ";
        list += s.style;
    }
    // A list with no style becomes 0, so ModifyStyle always gets an argument.
    return list.IsEmpty() ? zqString(L"0") : list;
}

// The three sizes; any other code is the first.
constexpr int InitialSizes[][2] = {{640, 480}, {800, 600}, {1024, 768}};

const int* InitialSizeOf(int code)
{
    // The code serves as the row index when it lies between enInitialSize_640x480 and
    // enInitialSize_1024x768; any code outside that range gives row 0, which is 640 by 480.
    return InitialSizes[code >= enInitialSize_640x480 && code <= enInitialSize_1024x768 ? code : 0];
}

} // namespace

zqString CCppMainDialogGenerator::MakeRemovedTreeStyles() const
{
    return TreeStyleList(project_->GetMainDialog()->GetMainDialogTree(), false);
}

zqString CCppMainDialogGenerator::MakeAddedTreeStyles() const
{
    return TreeStyleList(project_->GetMainDialog()->GetMainDialogTree(), true);
}

int CCppMainDialogGenerator::InitialWidth() const
{
    // Width and height are read from the same row of InitialSizes.
    return InitialSizeOf(project_->GetMainDialog()->GetInitialSize())[0];
}

int CCppMainDialogGenerator::InitialHeight() const
{
    return InitialSizeOf(project_->GetMainDialog()->GetInitialSize())[1];
}

void CCppMainDialogGenerator::WriteOnInitDialog()
{
    CXmlMainDialog* mainDialog = project_->GetMainDialog();
    // Stays EmptyDlg when the root has no class dialog, so the root node first shows the empty
    // view.
    zqString rootView = L"EmptyDlg";
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        // Only the root visit is looked at; its class dialog is the view OnInitDialog selects
        // first.
        if (!visit.IsRoot())
            return;
        for (const ChildDialog& dialog : DialogsOf(visit)) {
            if (dialog.classDialog)
                rootView = dialog.member;
        }
    });
    // Truncated toward zero, as the generated code has always computed it.
    const double splitter = mainDialog->GetSplitterPos() * InitialWidth() * 0.01;
    // GetSplitterPos is a percentage of the initial width: 33 at width 640 gives 211.2, which is
    // written as 211. The caption is escaped for the C string literal passed to SetWindowText.
    source_.Set({{L"OffStyles", MakeRemovedTreeStyles()},
                 {L"OnStyles", MakeAddedTreeStyles()},
                 {L"Indent", FormatZq(L"%d", mainDialog->GetMainDialogTree()->GetIndent())},
                 {L"RootView", rootView},
                 {L"Width", FormatZq(L"%d", InitialWidth())},
                 {L"Height", FormatZq(L"%d", InitialHeight())},
                 {L"Splitter", FormatZq(L"%d", static_cast<int>(std::trunc(splitter)))},
                 {L"Caption", EscapeCString(mainDialog->GetCaption())}});

    source_.Line(DialogBannerLine);
    // The image list is attached before InitializeTree because every node record adds its icons to
    // imageList_ as the tree is built. The child dialogs are created and registered before the
    // root node is selected.
    source_.Lines(LR"(
// $M$ message handlers

BOOL $M$::OnInitDialog()
{
    zqSplitDialog::OnInitDialog();

    CRect rc;

    GetClientRect(rc);

    imageList_.Create(16, 16, ILC_COLOR32 | ILC_MASK, 50, 50);
    tree_.SetImageList(&imageList_, TVSIL_NORMAL);
    tree_.ModifyStyle($OffStyles$, $OnStyles$);
    tree_.SetIndent($Indent$);

    InitializeTree();

    // create dialogs
    //
)");
    // Every dialog is created hidden before AppendChild registers it.
    WriteDialogCreation();
    source_.Lines(LR"(

    // setup child list
    //
)");
    WriteChildViewSetup();
    // The window is centred on the parent's window rectangle when there is a parent, otherwise
    // placed at 0,0, and then sized to the initial size.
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
        top = rc.CenterPoint().y - (height / 2);
    }
    SetWindowPos(&CWnd::wndTop, left, top, width, height, 0);
    splitterPos_ = $Splitter$;

)");
    // The icon line is written only when an icon file name is set.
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

void CCppMainDialogGenerator::WriteDialogCreation()
{
    // Class dialogs use IDD_CFG_TEMPLATE and container dialogs IDD_CONTAINER_TEMPLATE; each stays
    // hidden until a selection case calls SelectChild for it.
    ForEachDialog([this](const ChildDialog& dialog) {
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

void CCppMainDialogGenerator::WriteChildViewSetup()
{
    // The root without a class dialog shows no view: SelectChild takes an
    // index that names none.
    source_.Line(L"    viewIndex_EmptyDlg_ = -1;");
    // The index AppendChild returns is the one the selection cases later pass to SelectChild and
    // GetChild.
    ForEachDialog([this](const ChildDialog& dialog) {
        source_.Line(L"    viewIndex_$d$_ = AppendChild($d$_);", {{L"d", dialog.member}});
    });
}

void CCppMainDialogGenerator::WriteOnOK()
{
    // The selected node's data is stored before the base OnOK closes the dialog, so edits still in
    // the open child dialog reach the root object.
    source_.Lines(LR"(
void $M$::OnOK()
{
    if (tree_.GetSelectedItem())
        StoreNodeData(tree_.GetSelectedItem());

    zqSplitDialog::OnOK();
}

)");
}

void CCppMainDialogGenerator::WriteSetGetData()
{
    // SetData assigns the given object to $r$_, which the tree is built from; GetData returns $r$_
    // by reference so the edited data can be read back.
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

void CCppMainDialogGenerator::WriteGetNodeInfo()
{
    // A node without a record gives NULL.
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

void CCppMainDialogGenerator::WriteOnSize()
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

bool CCppMainDialogGenerator::HasTreeNode(CXmlClassInfo* classElement) const
{
    // Only the root can lack a node of its own, and only when the tree hides the root node; its
    // children then go straight under TVI_ROOT.
    return !(classElement == rootClass_ && project_->GetMainDialog()->GetMainDialogTree()->GetHideRootNode());
}

zqString CCppMainDialogGenerator::MakeIconExpression(const zqString& fileName) const
{
    // An empty file name, or one the project icons give no id for, falls back to IDI_EMPTY. The
    // expression adds the icon to imageList_ at run time and yields its index.
    zqString id = fileName.IsEmpty() ? zqString() : project_->GetProjectIcons()->GetIconId(fileName);
    if (id.IsEmpty())
        id = L"IDI_EMPTY";
    return L"imageList_.Add(AfxGetApp()->LoadIcon(" + id + L"))";
}

// Writes a node's record: the item, the class id and the four icon indexes, then the optional
// extra setter (map key or array index). It then stores the record in node2InfoMap_ and shows the
// collapsed icons. blankBeforeComma changes only the spacing of the SetItemImage line.
void CCppMainDialogGenerator::WriteNodeRecord(const zqString& item, const zqString& classId, CXmlTreeIcons* icons,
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
    // The record is stored under the item handle, the key that GetNodeInfo and the generated
    // switches look it up by.
    source_.Line(L"    node2InfoMap_[$I$] = newNodeInfo;", {{L"I", item}});
    source_.Line(blankBeforeComma ? L"    tree_.SetItemImage($I$ ,newNodeInfo.GetIconCollapsedNotSelected(), "
                                    L"newNodeInfo.GetIconCollapsedSelected());"
                                  : L"    tree_.SetItemImage($I$, newNodeInfo.GetIconCollapsedNotSelected(), "
                                    L"newNodeInfo.GetIconCollapsedSelected());",
                 {{L"I", item}});
}

void CCppMainDialogGenerator::WriteInitializeTree()
{
    const bool grid = rootClass_->GetRenderingMode() == enRenderingMode_Grid;
    source_.Lines(LR"(
void $M$::InitializeTree()
{
)");
    // The root builder is called with TVI_ROOT as its parent; a grid root's builder takes only the
    // parent, while other roots also take $r$_.
    source_.Line(grid ? L"    BuildNode_$Y$(TVI_ROOT);" : L"    BuildNode_$Y$($r$_, TVI_ROOT);",
                 {{L"Y", rootClass_->GetName()}});
    source_.Lines(LR"(
}

)");
}

void CCppMainDialogGenerator::WriteBuildNodes()
{
    // The visits are collected once so that each item builder can find its children by
    // parentNumber.
    const std::vector<MainDialogClassVisit> visits = CollectMainDialogClasses(rootClass_);
    std::set<zqString> written;
    for (const MainDialogClassVisit& visit : visits) {
        // Two elements sharing a definition and a path share their builders.
        if (!written.insert(visit.treePath).second)
            continue;
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        // $v$ names the item parameter and $vs$ the container parameter, both kept clear of
        // parentItem and itemIndex; $Id$ is the class id made from the visit number.
        source_.Set({{L"X", visit.treePath},
                     {L"C", MakeClassName(name)},
                     {L"s", suffix},
                     {L"v", ObjectParameterName(LowerFirstLetter(name))},
                     {L"vs", ObjectParameterName(LowerFirstLetter(name) + suffix)},
                     {L"Id", MakeDialogId(visit.number)},
                     {L"Caption", EscapeCString(visit.definition->GetCaption())},
                     {L"ContainerCaption", EscapeCString(visit.definition->GetContainerCaption())}});
        // A grid gets only its one-node builder, with no item, children or container builders.
        if (visit.RenderingMode() == enRenderingMode_Grid) {
            WriteGridNodeBuilder(visit);
            continue;
        }
        // The children are the visits whose parentNumber equals this visit's number, in collection
        // order; the item builder calls their builders.
        std::vector<const MainDialogClassVisit*> children;
        for (const MainDialogClassVisit& nested : visits) {
            if (nested.parentNumber == visit.number)
                children.push_back(&nested);
        }
        WriteItemNodeBuilder(visit, children);
        // Array and map classes also get a container builder after the item builder; a single
        // instance gets none.
        if (visit.Cardinality() == enCardinality_Array)
            WriteArrayNodeBuilder(visit);
        else if (visit.Cardinality() == enCardinality_Map)
            WriteMapNodeBuilder(visit);
    }
}

void CCppMainDialogGenerator::WriteGridNodeBuilder(const MainDialogClassVisit& visit)
{
    source_.Lines(LR"(
HTREEITEM $M$::BuildNode_$X$(HTREEITEM parentItem)
{
    HTREEITEM newItem;
    $P$TreeNodeInfo newNodeInfo;

    // insert node for class $C$$s$
    //
    newItem = tree_.InsertItem(_T("$ContainerCaption$"), parentItem);
)");
    // The grid node uses the plain class id and the array icons, so selecting it runs the class
    // dialog case with the whole container.
    WriteNodeRecord(L"newItem", MakeDialogId(visit.number), visit.definition->GetArrayIcons(), zqString(), false);
    source_.Lines(LR"(

    return newItem;
}

)");
}

void CCppMainDialogGenerator::WriteItemNodeBuilder(const MainDialogClassVisit& visit,
                                                   const std::vector<const MainDialogClassVisit*>& children)
{
    const int cardinality = visit.Cardinality();
    // Array item builders also take itemIndex.
    source_.Line(cardinality == enCardinality_Array
                     ? L"HTREEITEM $M$::BuildNode_$X$($C$& $v$, HTREEITEM parentItem, int itemIndex)"
                     : L"HTREEITEM $M$::BuildNode_$X$($C$& $v$, HTREEITEM parentItem)");
    source_.Line(L"{");
    // RenderingMode None gives a builder that inserts nothing and returns NULL, so the parent
    // builders that call it still compile.
    if (visit.RenderingMode() == enRenderingMode_None) {
        source_.Lines(LR"(
    HTREEITEM newItem = NULL;

    return newItem;
}

)");
        return;
    }
    const bool node = HasTreeNode(visit.element);
    // Without a node of its own (a hidden root), the children go straight under TVI_ROOT and the
    // builder returns TVI_ROOT.
    const zqString parent = node ? L"newItem" : L"TVI_ROOT";
    if (node) {
        source_.Lines(LR"(
    HTREEITEM newItem;
    $P$TreeNodeInfo newNodeInfo;

    // insert node for class $C$$s$
    //
)");
        zqString extraLine;
        // A map item node shows its key. Without a key the caption is empty; a text key is shown
        // and recorded as it is; any other key type is first turned into keyText.
        if (cardinality == enCardinality_Map) {
            const CMapKey key(*this, visit.definition);
            const zqString keyValue = source_.Substitute(L"$v$.Get$Key$()", {{L"Key", key.Name()}});
            if (!key.Exists()) {
                source_.Line(L"    newItem = tree_.InsertItem(_T(\"\"), parentItem);");
            } else if (key.IsText()) {
                source_.Line(L"    newItem = tree_.InsertItem($K$, parentItem);", {{L"K", keyValue}});
                extraLine = L"newNodeInfo.SetMapKey(" + keyValue + L");";
            } else {
                // The node shows, and the record keeps, the key's text.
                source_.Line(L"    zqString keyText;");
                source_.Line(L"    $T$", {{L"T", key.TextStatement(L"keyText", keyValue)}});
                source_.Line(L"    newItem = tree_.InsertItem(keyText, parentItem);");
                extraLine = L"newNodeInfo.SetMapKey(keyText);";
            }
        } else if (cardinality == enCardinality_Array) {
            // Index 0 is inserted with TVI_FIRST; otherwise the node goes after child itemIndex-1.
            // For index 3 the loop steps twice from the first child, landing on the third, and the
            // caption reads the class caption plus ' 4'.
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
            // The record keeps the index, which the array accessors read back.
            extraLine = L"newNodeInfo.SetArrayIndex(itemIndex);";
        } else {
            // A single instance node shows the class caption.
            source_.Line(L"    newItem = tree_.InsertItem(_T(\"$Caption$\"), parentItem);");
        }
        // Item nodes use the tree icons, while grid and container nodes use the array or map
        // icons.
        WriteNodeRecord(L"newItem", MakeDialogId(visit.number), visit.definition->GetTreeIcons(), extraLine, false);
        source_.Blank();
    }
    for (const MainDialogClassVisit* child : children) {
        const zqString childName = child->definition->GetName();
        const zqString childSuffix = GetCardinalitySuffix(child->Cardinality());
        // A grid child's builder takes only the parent; any other child gets its object through
        // $v$.Get<Name><Suffix>(), which is the collection for an array child.
        if (child->RenderingMode() == enRenderingMode_Grid)
            source_.Line(L"    BuildNode_$Xc$($p$);", {{L"Xc", child->treePath}, {L"p", parent}});
        else
            source_.Line(L"    BuildNode_$Xc$$sc$($v$.Get$Yc$$sc$(), $p$);",
                         {{L"Xc", child->treePath}, {L"sc", childSuffix}, {L"Yc", childName}, {L"p", parent}});
    }
    // Whether to expand at startup is read from the element's tree icons, and only a class with a
    // node of its own is expanded; this runs after the children are inserted.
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

void CCppMainDialogGenerator::WriteArrayNodeBuilder(const MainDialogClassVisit& visit)
{
    source_.Line(L"HTREEITEM $M$::BuildNode_$X$$s$($C$$s$& $vs$, HTREEITEM parentItem)");
    source_.Line(L"{");
    // RenderingMode None inserts nothing and returns NULL.
    if (visit.RenderingMode() == enRenderingMode_None) {
        source_.Lines(LR"(
    HTREEITEM arrayItem = NULL;

    return arrayItem;
}

)");
        return;
    }
    source_.Lines(LR"(
    HTREEITEM arrayItem;
    $P$TreeNodeInfo newNodeInfo;

    // insert array node
    //
    arrayItem = tree_.InsertItem(_T("$ContainerCaption$"), parentItem);
)");
    // The container node carries the class id with _ARRAY, so selecting it runs the container
    // dialog case rather than the items' case.
    WriteNodeRecord(L"arrayItem", MakeDialogId(visit.number) + L"_ARRAY", visit.definition->GetArrayIcons(), zqString(),
                    false);
    // Each element gets its item node under the container node, with i as its index.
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
    source_.Lines(LR"(

    return arrayItem;
}

)");
}

void CCppMainDialogGenerator::WriteMapNodeBuilder(const MainDialogClassVisit& visit)
{
    source_.Lines(LR"(
HTREEITEM $M$::BuildNode_$X$$s$($C$$s$& $vs$, HTREEITEM parentItem)
{
    HTREEITEM newItem = NULL;

)");
    // With RenderingMode None, newItem stays NULL, so the builder inserts nothing and returns
    // NULL.
    if (visit.RenderingMode() != enRenderingMode_None) {
        const CMapKey key(*this, visit.definition);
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
        // The map node carries the class id with _MAP, the id that the map's container case and
        // its create-item menu case use.
        WriteNodeRecord(L"newItem", MakeDialogId(visit.number) + L"_MAP", visit.definition->GetMapIcons(), zqString(),
                        true);
        // Each pair's value gets an item node under the map node, walked with MoveFirst, GetPair
        // and MoveNext.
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

// ---------------------------------------------------------------------------
// Item access

void CCppMainDialogGenerator::WriteGetItems()
{
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        const zqString path = ParentPath(visit);
        // Accessors are keyed by path and name, so elements that share both also share one set of
        // accessors.
        if (!written.insert(path + L"_" + name).second)
            return;
        source_.Set({{L"Q", path},
                     {L"N", name},
                     {L"C", MakeClassName(name)},
                     {L"S", suffix},
                     {L"CE", visit.IsRoot() ? zqString() : MakeClassName(visit.chain.back()->GetName())}});
        // The root's accessor ignores the node and returns $r$_.
        if (visit.IsRoot()) {
            source_.Lines(LR"(
$C$* $M$::GetItem_$N$(HTREEITEM treeItem)
{
    return &$r$_;
}

)");
            return;
        }
        // Container classes get both the item accessor and the container accessor.
        WriteItemAccessor(visit);
        if (!suffix.IsEmpty())
            WriteContainerAccessor();
    });
}

void CCppMainDialogGenerator::WriteItemAccessor(const MainDialogClassVisit& visit)
{
    const int cardinality = visit.Cardinality();
    // A single instance sits directly under its parent's node, so the accessor asks for the parent
    // object and returns its Get<N>() member.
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
    // Container items sit under the container node, so the accessor gets the collection from the
    // parent node and indexes it with the value kept in the node's record.
    zqString index = L"GetNodeInfo(treeItem)->GetArrayIndex()";
    if (cardinality == enCardinality_Map) {
        const CMapKey key(*this, visit.definition);
        index = L"GetNodeInfo(treeItem)->GetMapKey()";
        // The record keeps the map key as text. With a key, KeyExpression turns that text into the
        // key type; without one, the text itself is the index.
        if (key.Exists())
            index = key.KeyExpression(index);
    }
    source_.Lines(LR"(
$C$* $M$::GetItem$Q$_$N$$S$_$N$(HTREEITEM treeItem)
{
    $C$$S$* parentItem;
    $C$* ret;

    parentItem = GetItem$Q$_$N$$S$(tree_.GetParentItem(treeItem));
    ret = &(*parentItem)[$Index$];

    return ret;
}

)",
                  {{L"Index", index}});
}

void CCppMainDialogGenerator::WriteContainerAccessor()
{
    // The container node sits under its owner's node, so the owner is fetched through its accessor
    // and its Get<N><S>() collection is returned.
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

void CCppMainDialogGenerator::WriteStoreNodeData()
{
    // StoreNodeData asks the active child to StoreData for a node whose class has a class dialog,
    // casting it to that dialog. Container node ids (with _ARRAY or _MAP) have no case, so nothing
    // is stored for them.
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
        // Every visit gets a case, which is a bare break when its definition has no class dialog.
        source_.Line(L"        case $Id$:", {{L"Id", MakeDialogId(visit.number)}});
        // The dialogs come from the definition, not from the visit's hasOwnDialogs.
        for (const ChildDialog& dialog : DialogsOfClass(visit.definition)) {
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

void CCppMainDialogGenerator::WriteOnTreeNodeSelection()
{
    // The last node's data is stored before the new node's dialog is filled, so edits are kept
    // when the selection moves.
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
        // None classes have no nodes, so they get no cases.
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

void CCppMainDialogGenerator::WriteSelectionCases(const MainDialogClassVisit& visit)
{
    const zqString name = visit.definition->GetName();
    const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
    const zqString path = ParentPath(visit);
    const zqString id = MakeDialogId(visit.number);
    // container is GetItem<Q>_<N><S>, and item is either GetItem<Q>_<N> or container plus _<N>,
    // matching the accessor names WriteGetItems writes.
    const zqString container = L"GetItem" + path + L"_" + name + suffix;
    const zqString item = suffix.IsEmpty() ? L"GetItem" + path + L"_" + name : container + L"_" + name;
    // The container node's case comes before the item nodes' case.
    std::vector<ChildDialog> dialogs = DialogsOfClass(visit.definition);
    std::stable_partition(dialogs.begin(), dialogs.end(), [](const ChildDialog& d) { return !d.classDialog; });
    bool itemCase = false;
    for (const ChildDialog& dialog : dialogs) {
        zqString caseId = id;
        zqString setData;
        if (!dialog.classDialog) {
            // A container dialog answers the class id joined by _ to the upper-case suffix, and it
            // gets the collection, the node and the main dialog.
            caseId = id + L"_" + UpperCase(suffix);
            setData = L"dlg->SetData(" + container + L"(selNode), selNode, this);";
        } else if (visit.RenderingMode() == enRenderingMode_Grid) {
            // A grid's class dialog gets the whole collection; at the root it gets the item
            // accessor, which returns $r$_.
            setData = L"dlg->SetData(" + (visit.IsRoot() ? item : container) + L"(selNode));";
        } else if (visit.Cardinality() == enCardinality_Map) {
            // A map item's dialog gets the map from the parent node, the item itself, the parent
            // node and the main dialog.
            setData = L"dlg->SetData(" + container + L"(tree_.GetParentItem(selNode)), " + item +
                      L"(selNode), tree_.GetParentItem(selNode), this);";
        } else {
            setData = L"dlg->SetData(" + item + L"(selNode));";
        }
        itemCase = itemCase || dialog.classDialog;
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
    // When a class dialog case has been written, the $Id$ label exists already, and writing the
    // empty-view case as well would repeat that case label.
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

void CCppMainDialogGenerator::WriteArrayMenuHandlers()
{
    // The four array handlers named in the message map are written with empty bodies.
    for (const wchar_t* handler :
         {L"OnMnuAppendItem_Array", L"OnMnuInsertItem_ArrayItem", L"OnMnuAppendItem_ArrayItem", L"OnMnuRemoveItem_ArrayItem"})
        source_.Lines(LR"(
void $M$::$H$()
{
}

)",
                      {{L"H", handler}});
}

zqString CCppMainDialogGenerator::MakeMapExpression(const MainDialogClassVisit& visit, bool fromItemNode) const
{
    const zqString name = visit.definition->GetName();
    bool containerAbove = false;
    // The chain is read from index 1, past the root, looking for any enclosing array or map.
    for (size_t i = 1; i < visit.chain.size(); ++i)
        containerAbove = containerAbove || visit.chain[i]->GetCardinality()->GetCardinality() != enCardinality_SingleInstance;
    if (containerAbove) {
        // Below an array or map item the object is reached from the map's
        // own node, climbing through every level.
        const zqString node = fromItemNode ? L"tree_.GetParentItem(selNode)" : L"selNode";
        // From an item node, the map node is its parent; from the map node itself, it is the
        // selected node.
        return L"(*GetItem" + ParentPath(visit) + L"_" + name + L"Map(" + node + L"))";
    }
    // Otherwise the map is reached from the root object through each enclosing getter: chain Root,
    // Settings and class Host give root_.GetSettings().GetHostMap().
    zqString expression = LowerFirstLetter(rootClass_->GetName()) + L"_.";
    for (size_t i = 1; i < visit.chain.size(); ++i)
        expression += L"Get" + visit.chain[i]->GetName() + L"().";
    return expression + L"Get" + name + L"Map()";
}

void CCppMainDialogGenerator::WriteMapMenuHandler(const wchar_t* handler, MapMenuCase form)
{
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
        const CMapKey key(*this, visit.definition);
        // Only map classes with item nodes and a key get a case; for any other class the menu
        // command matches no case and does nothing.
        if (HasMapItems(visit) && key.Exists())
            WriteMapMenuCase(visit, key, form);
    });
    source_.Lines(LR"(
        }
    }

}

)");
}

void CCppMainDialogGenerator::WriteMapMenuCase(const MainDialogClassVisit& visit, const CMapKey& key,
                                               MapMenuCase form)
{
    const zqString name = visit.definition->GetName();
    // Removing and creating from an item reach the map from the item node, while creating from the
    // map node reaches it from the selected node. $Init$ starts the input box empty for a text
    // key, or at 0 with the key's decimals.
    source_.Set({{L"Id", MakeDialogId(visit.number)},
                 {L"C", MakeClassName(name)},
                 {L"E", MakeMapExpression(visit, form != MapMenuCase::CreateFromMap)},
                 {L"X", visit.treePath},
                 {L"Key", key.Name()},
                 {L"KeyType", key.TypeName()},
                 {L"Caption", EscapeCString(key.Caption())},
                 {L"Init", key.IsText() ? zqString(L"_T(\"\")") : FormatZq(L"0, %d", key.Decimals())}});
    if (form == MapMenuCase::RemoveItem) {
        // Removes the entry by the node's key, deletes the node together with its subtree and
        // records, then selects the parent and refreshes the view.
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
    // Creating from the map node answers the _MAP id; creating from an item answers the item id
    // and inserts the new item beside it, under the shared parent.
    source_.Line(fromMap ? L"            case $Id$_MAP:" : L"            case $Id$:");
    source_.Line(L"                {");
    // When creating from the map node, the new item is allocated and then deleted after Insert;
    // when creating from an item, it is a local object.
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
    // A cancelled input box returns before anything changes.
    source_.Lines(LR"(

                inputBox.Init(_T("Create new item"), _T("Please enter '$Caption$'"), $Init$);
                ret = inputBox.DoModal();
                if (!ret)
                    return;

)");
    zqString value = L"inputBox.GetValueString()";
    if (!key.IsText()) {
        source_.Line(L"                $S$", {{L"S", key.NumberTextStatement(L"newItemText", L"inputBox.GetValueDouble()")}});
        // The number becomes text first and the key is made from that text, so the stored key
        // matches what the node shows.
        source_.Line(L"                newItemKey = $K$;", {{L"K", key.KeyExpression(L"newItemText")}});
        value = L"newItemKey";
    }
    source_.Set(L"V", value);
    // An existing key stops the creation with a message.
    source_.Line(fromMap ? L"                itemFound = $E$.Find($V$, &newItem);"
                         : L"                itemFound = $E$.Find($V$, &existingItem);");
    source_.Lines(LR"(
                if (itemFound) {
                    MessageBox(_T("Item already exists"), _T("InsertItem"), MB_OK);
                    return;
                }

)");
    // After Insert, the item's node is built under the map node and the children are sorted by
    // their text.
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

void CCppMainDialogGenerator::WriteDeleteNode()
{
    // The next sibling is read before the recursion deletes the child. The record is erased along
    // with the item, so no record keeps a deleted handle.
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

void CCppMainDialogGenerator::WriteUpdateNodeImages()
{
    // Expanded nodes show the expanded icons and all others the collapsed ones; a node without a
    // record is left alone.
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

void CCppMainDialogGenerator::WriteTreeNodeCallbacks()
{
    // lastSelNode_ is updated after OnTreeNodeSelection, so that call still stores the data of the
    // node being left.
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

void CCppMainDialogGenerator::WriteInsertItemOperations()
{
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        if (!HasContainerDialog(visit))
            return;
        const bool map = visit.Cardinality() == enCardinality_Map;
        const zqString name = visit.definition->GetName();
        const zqString op = MakeInsertItemOperationName(ParentPath(visit), name, map ? L"Map" : L"Array");
        // Definitions are deduplicated by operation name, matching the declarations in the header.
        if (!written.insert(op).second)
            return;
        source_.Set({{L"Op", op}, {L"C", MakeClassName(name)}, {L"X", visit.treePath}});
        if (map) {
            // The map insert builds the node, sorts the siblings by their text and returns NULL.
            source_.Lines(LR"(
HTREEITEM $M$::$Op$($C$& newItem, HTREEITEM parentItem, const zqString& itemKey)
{
    BuildNode_$X$(newItem, parentItem);
    tree_.SortChildren(parentItem);
    tree_.RedrawWindow();

    return NULL;
}

)");
            return;
        }
        // After the node is built at itemIndex, every later sibling is renumbered: inserting at 2
        // among items 0 to 4 turns the old items 2, 3 and 4 into 3, 4 and 5, with captions ending
        // ' 4', ' 5' and ' 6'.
        source_.Lines(LR"(
HTREEITEM $M$::$Op$($C$& newItem, HTREEITEM parentItem, int itemIndex)
{
    zqString buf;
    zqString caption;
    HTREEITEM newNode;
    HTREEITEM tmp;
    $P$TreeNodeInfo newNodeInfo;

    newNode = BuildNode_$X$(newItem, parentItem, itemIndex);

    // renumber items
    //
    tmp = newNode;
    while (true) {
        itemIndex++;
        tmp = tree_.GetNextSiblingItem(tmp);
        if (tmp == NULL)
            break;
        GetNodeInfo(tmp)->SetArrayIndex(itemIndex);
        buf.Format(_T(" %d"), itemIndex + 1);
        caption = _T("$Cap$");
        caption += buf;
        tree_.SetItemText(tmp, caption);
    }
    tree_.RedrawWindow();
    return newNode;
}

)",
                      {{L"Cap", EscapeCString(visit.definition->GetCaption())}});
    });
}

// Deleting index 1 of four items renumbers the old items 2 and 3 to 1 and 2, with captions ' 2'
// and ' 3', before the node is removed. The list form deletes from the end, so with an ascending
// list the lower indexes still name their items.
void CCppMainDialogGenerator::WriteDeleteArrayItemNode()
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
    for (int i = 1; i <= itemIndex; i++)
        toDelete = tree_.GetNextItem(toDelete, TVGN_NEXT);

    // renumber items
    //
    tmp = toDelete;
    while (true) {
        tmp = tree_.GetNextSiblingItem(tmp);
        if (tmp == NULL)
            break;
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

void CCppMainDialogGenerator::WriteSelectArrayItemNode()
{
    // Steps itemIndex times from the first child and selects that node.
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

void CCppMainDialogGenerator::WriteDeleteMapItemNode()
{
    // Matches children by their text, which for a text key is the key itself; only the first match
    // is deleted.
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

void CCppMainDialogGenerator::WriteSelectMapItemNode()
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

void CCppMainDialogGenerator::WriteReplaceMapKeyOperations()
{
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        if (!HasMapItems(visit))
            return;
        const zqString op = MakeReplaceMapKeyOperationName(ParentPath(visit), visit.definition->GetName());
        if (!written.insert(op).second)
            return;
        // Renames the first child whose text is oldKey and updates its record's map key; it
        // returns true whether or not any node matched.
        source_.Lines(LR"(
bool $M$::$Op$(HTREEITEM parentItem, const zqString& oldKey, const zqString& newKey)
{
    HTREEITEM childNode;

    childNode = tree_.GetChildItem(parentItem);
    while (childNode) {
        if (tree_.GetItemText(childNode) == oldKey) {
            tree_.SetItemText(childNode, newKey);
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
