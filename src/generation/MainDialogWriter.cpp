/*
 * Writes the header of the generated main dialog class through the header emitter, and holds the
 * helpers that the other section writers of this class share. WriteHeader sets the shared
 * substitution variables once, then appends its sections in file order. Each per-class section
 * walks the class tree from the root with WalkMainDialogClasses, so names, paths and dialog lists
 * come out the same from one section to the next. The child dialogs come from
 * CCppGenerationManager::SelectDialogs. Declaration sections pass their lines through DeclareOnce
 * with a set of their own, so a repeated line is written once. The com_ flag switches parameter,
 * return and root-member types between reference form and interface-pointer form.
 */
#include "generation/MainDialogWriter.h"

#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/GenerationChecks.h"
#include "generation/cpp/CppGenerationManager.h"
#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

std::vector<MainDialogChildView> CMainDialogWriter::DialogsOf(
    const MainDialogClassVisit& visit) const
{
    // A visit without dialogs of its own gets an empty list, so every ForEachDialog section skips
    // that class and its forward declarations, view indices and pointer members stay in step.
    if (!visit.hasOwnDialogs)
        return {};
    return DialogsOfClass(visit.element);
}

std::vector<MainDialogChildView> CMainDialogWriter::DialogsOfClass(
    CXmlClassInfo* element) const
{
    std::vector<MainDialogChildView> dialogs;
    using Kind = CCppGenerationManager::DialogKind;
    // The kinds come from the rendering mode, the cardinality and the inheritance lock, and their
    // order sets the order of the dialog members in the header.
    for (Kind kind : CCppGenerationManager::SelectDialogs(element->GetRenderingMode(),
                                                           element->GetCardinality()->GetCardinality(),
                                                           element->GetLockedByInheritance())) {
        MainDialogChildView dialog;
        switch (kind) {
        // CategoryList and Grid share the class dialog's name and are the only kinds marked
        // classDialog; Array and Map get container dialog names and keep classDialog false.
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
        // The Main kind has no child view here: continue skips both the member name and the push,
        // so it never reaches the list.
        case Kind::Main:
            continue;
        }
        // For example, a className of "XyzDlg" gives the member "xyzDlg", which later sections
        // spell as viewIndex_xyzDlg_ and xyzDlg_.
        dialog.member = names_.LowerFirstLetter(dialog.className);
        dialogs.push_back(dialog);
    }
    return dialogs;
}

zqString CMainDialogWriter::ParentPath(const MainDialogClassVisit& visit) const
{
    // The path is built from the visit's chain alone, with no element, and becomes the $Q$ part of
    // accessor and key-rename names.
    return names_.GetElementPathName(nullptr, visit.chain, true);
}

bool CMainDialogWriter::HasContainerDialog(const MainDialogClassVisit& visit) const
{
    // The check uses the definition's inheritance lock and stops at the first Array or Map kind. A
    // class shown only as a class dialog or a grid gives false, so no insert operation is declared
    // for it.
    for (auto kind : CCppGenerationManager::SelectDialogs(visit.RenderingMode(), visit.Cardinality(),
                                                          visit.definition->GetLockedByInheritance())) {
        if (kind == CCppGenerationManager::DialogKind::Array || kind == CCppGenerationManager::DialogKind::Map)
            return true;
    }
    return false;
}

bool CMainDialogWriter::HasMapItems(const MainDialogClassVisit& visit) const
{
    // A map rendered as a grid has no map item nodes, so only a map shown another way counts.
    return visit.Cardinality() == enCardinality_Map && visit.RenderingMode() != enRenderingMode_Grid;
}

// The listed locals keep a parameter from clashing with the builder's own variables; for example,
// a class named "Key" would otherwise give the parameter "key", which collides with the local of
// that name.
zqString CMainDialogWriter::ObjectParameterName(const zqString& name) const
{
    // Besides the fixed parameters, the builders' own locals.
    return MakeDistinctLocalName(name, {L"parentItem", L"itemIndex", L"newItem", L"newNodeInfo", L"buf", L"caption",
                                        L"tmp", L"nextItem", L"childItem", L"key", L"keyText", L"pos"});
}

zqString CMainDialogWriter::ObjectType(const zqString& className) const
{
    // For example, "Foo" gives "IFoo*" for COM and "Foo&" otherwise.
    return com_ ? L"I" + className + L"*" : className + L"&";
}

zqString CMainDialogWriter::ChildObjectName(const zqString& parentObject, const zqString& stem) const
{
    const zqString name = ObjectParameterName(names_.LowerFirstLetter(stem));
    // If the nested name equals the parent object's name, "Value" is appended: a parent "item"
    // with the stem "Item" gives "itemValue".
    return name == parentObject ? name + L"Value" : name;
}

zqString CMainDialogWriter::RootParameterName() const
{
    // Unlike ObjectParameterName, no builder locals are passed here, because SetData has none of
    // them.
    return MakeDistinctLocalName(names_.LowerFirstLetter(rootClass_->GetName()));
}

void CMainDialogWriter::SetCommonNames(CCodeEmitter& out) const
{
    // Clearing first drops per-class variables such as X or Ref that an earlier section left on
    // this emitter.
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
    // Dialogs come out in walk order, and within one visit in the order DialogsOf returns them.
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        for (const MainDialogChildView& dialog : DialogsOf(visit))
            write(dialog);
    });
}

void CMainDialogWriter::DeclareOnce(std::set<zqString>& written, const zqString& line)
{
    // insert reports true only for a line not seen before. Callers substitute the line before
    // passing it in, so two elements that yield the same final text give one declaration.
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
    // Without a project or a root class, nothing is written and the header stays empty.
    if (!rootClass_)
        return;
    // The shared names must be set before any section, because every section substitutes $M$, $R$,
    // $P$ and similar variables.
    SetCommonNames(header_);
    // G is used both by WriteIncludeGuard and by WriteIncludeGuardEnd, so the opening and closing
    // guard lines match.
    header_.Set(L"G", names_.MakeIncludeGuard(names_.MakeMainDialogClassName()));

    // The sections only append to the emitter, so the order of these calls is the order of the
    // text in the header file.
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
    // The template-id definition goes inside the guard, ahead of the includes.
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
    // The child dialog classes are forward-declared after the includes and before the using line.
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
    // The walk follows only class-typed members, depth first, and keeps no visited set. A class
    // reached twice is declared twice, which C++ allows for forward declarations.
    for (const auto& [key, member] : *classElement->GetMemberList()) {
        if (member && member->GetDataType() == enDataType_Class) {
            // A class-typed member that is not a CXmlClassInfo fails the cast and is skipped,
            // along with anything below it.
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
    // viewIndex_EmptyDlg_ is fixed; the per-dialog indices follow it.
    header_.Lines(LR"(
// Dialog Data
    //{{AFX_DATA($M$)
        // NOTE: the ClassWizard will add data members here
    //}}AFX_DATA

    CImageList imageList_;

    int viewIndex_EmptyDlg_;
)");
    // The indices and the pointer members both come from ForEachDialog, so they pair up one to one
    // and in the same order.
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
    // The COM form returns HRESULT and hands the root out through an out pointer; returning here
    // skips the reference form.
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
        // Only a visit with an array or map dialog gets an insert operation, because that dialog
        // is its only caller.
        if (!HasContainerDialog(visit))
            return;
        // A map item is inserted under its key text; an array item is inserted under its index.
        const bool map = visit.Cardinality() == enCardinality_Map;
        const zqString name = visit.definition->GetName();
        const zqString op = InsertItemOperation(visit);
        // The line is substituted before DeclareOnce, so elements sharing an operation name and
        // type give one declaration.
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
        // Only maps shown in list form have keys that can be renamed.
        if (!HasMapItems(visit))
            return;
        // The name combines the parent path with the definition name, so maps of one class at
        // different paths get separate operations.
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
        // These variables are overwritten on every visit, so each Substitute below sees only the
        // current class. RefS is the container's type, built from the class name plus the suffix.
        header_.Set({{L"X", visit.treePath},
                     {L"Ref", ObjectType(names_.MakeClassName(name))},
                     {L"RefS", ObjectType(names_.MakeClassName(name) + suffix)},
                     {L"S", suffix}});
        // A grid builder takes only the parent item and no object, and the grid gets no container
        // builder.
        if (visit.RenderingMode() == enRenderingMode_Grid) {
            DeclareOnce(written, header_.Substitute(L"HTREEITEM BuildNode_$X$(HTREEITEM parentItem);"));
            return;
        }
        const zqString object = ObjectParameterName(names_.LowerFirstLetter(name));
        // Array item builders also take the item's index; other builders take the object and the
        // parent item.
        DeclareOnce(written, header_.Substitute(visit.Cardinality() == enCardinality_Array
                                                    ? L"HTREEITEM BuildNode_$X$($Ref$ $n$, HTREEITEM parentItem, "
                                                      L"int itemIndex);"
                                                    : L"HTREEITEM BuildNode_$X$($Ref$ $n$, HTREEITEM parentItem);",
                                                {{L"n", object}}));
        // An empty suffix means no container. Otherwise a second builder is added for the
        // container object, whose parameter is the lowered name plus the suffix, passed through
        // ObjectParameterName.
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
        // Q is the parent path, N the definition name, C the class name and S the cardinality
        // suffix.
        header_.Set({{L"Q", ParentPath(visit)}, {L"N", name}, {L"C", names_.MakeClassName(name)}, {L"S", suffix}});
        // A grid's items keep their accessor: the classes nested in them
        // reach their objects through it.
        if (com_) {
            // The object goes out through item, with a reference the caller releases.
            if (!suffix.IsEmpty())
                DeclareOnce(written,
                            header_.Substitute(L"HRESULT GetItem$Q$_$N$$S$(HTREEITEM treeItem, I$C$$S$** item);"));
            // With a suffix, the item accessor repeats N after it: for a class Foo, the accessor
            // is GetItem$Q$_Foo$S$_Foo, which sits apart from the container accessor
            // GetItem$Q$_Foo$S$.
            DeclareOnce(written, header_.Substitute(suffix.IsEmpty()
                                                        ? L"HRESULT GetItem$Q$_$N$(HTREEITEM treeItem, I$C$** item);"
                                                        : L"HRESULT GetItem$Q$_$N$$S$_$N$(HTREEITEM treeItem, "
                                                          L"I$C$** item);"));
            return;
        }
        // The C++ form returns plain pointers, writing the container accessor first and then the
        // item accessor, as the COM form does.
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
