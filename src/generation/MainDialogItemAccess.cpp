// The main dialog's item accessors, node selection and data exchange with
// the child dialogs.

#include "generation/MainDialogWriter.h"

#include "generation/DllBaseGenerator.h"
#include "generation/GenerationChecks.h"
#include "generation/MapKey.h"
#include "model/XmlClassInfo.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// Item access

void CMainDialogWriter::WriteGetItems()
{
    // The key is ParentPath plus "_" plus the definition's name. A visit whose key is already in
    // the set writes nothing, so elements that yield the same accessor name define it only once.
    std::set<zqString> written;
    WalkMainDialogClasses(rootClass_, [&](const MainDialogClassVisit& visit) {
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        const zqString path = ParentPath(visit);
        if (!written.insert(path + L"_" + name).second)
            return;
        // Set keeps these placeholders bound for the Lines calls that follow, including those in
        // the helper writers, which use $Q$, $N$, $C$, $S$ and $CE$ without setting them. CE is
        // the class of the nearest enclosing definition, and it is empty for the root.
        source_.Set({{L"Q", path},
                     {L"N", name},
                     {L"C", names_.MakeClassName(name)},
                     {L"S", suffix},
                     {L"CE", visit.IsRoot() ? zqString() : names_.MakeClassName(visit.chain.back()->GetName())}});
        // The root accessor ignores its tree item and returns the root object that the dialog
        // holds, through QueryInterface in the COM family.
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
            // A non-empty suffix marks an array or map element. Such an element also needs an
            // accessor for its container, which its item accessor calls on the item node's tree
            // parent.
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
    // Each accessor resolves its object from the one above it: it calls the accessor of the tree
    // parent node and then reads this element from that object, so a lookup climbs the tree up to
    // the root accessor.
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
    // For a container item, the node record supplies the array index or map key. A node without a
    // record returns E_FAIL before any parent object is fetched.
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

// The container object is a member of the enclosing object, which is fetched from the container
// node's tree parent.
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
    // A single object is returned as the address of what Get$N$() yields on the parent object.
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
    // When CMapKey knows the map key, the node's key text is converted by KeyExpression before
    // Find; otherwise the text is passed as it stands.
    if (cardinality == enCardinality_Map) {
        const CMapKey key(names_, visit.definition);
        const zqString text = L"GetNodeInfo(treeItem)->GetMapKey()";
        lookup = L"parentItem->Find(" + (key.Exists() ? key.KeyExpression(text) : text) + L", &ret);";
    }
    // The Lookup value applies to this call only, beside the placeholders bound in WriteGetItems.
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
    // The generated StoreNodeData writes the active child dialog's edits back to the data before
    // another node is shown. A node without a record does nothing.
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
    // Every visit writes a case, even one without a class dialog; that case is a bare break.
    WalkMainDialogClasses(rootClass_, [this](const MainDialogClassVisit& visit) {
        source_.Line(L"        case $Id$:", {{L"Id", names_.MakeDialogId(visit.number)}});
        // Only class dialogs store data here, and the active child is cast to each such dialog's
        // class in turn.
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
    // The last selected node's data is stored first, so edits made in the dialog being left are
    // kept before the new one is filled.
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
    // A class whose rendering mode is None gets no case, so selecting its node only redraws the
    // window.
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

// Writes the COM form of one selection case. Container dialogs (classDialog false) receive the
// container interface; class dialogs receive the item, or the container interface for a Grid.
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
        // For a map container, the Release comes before the view index is recorded and a blank
        // line is written first; for an array the two steps are swapped.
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
        // A Grid dialog edits the whole container, so its interface is the container type.
        source_.Line(L"                I$T$* item;", {{L"T", grid ? type + suffix : type}});
        source_.Lines(LR"(

                SelectChild(viewIndex_$d$_);
                dlg = ($D$*)GetChild(viewIndex_$d$_);
)");
        // A map item's dialog receives the container, fetched through the selected node's tree
        // parent, and the item, together with that parent node. Both references are released after
        // SetData.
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
            // A Grid below the root uses the container accessor; the root Grid and every other
            // case use the item accessor.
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

// Writes every selection case for one class element: one per dialog of its definition, plus an
// empty-view case when none of them is a class dialog.
void CMainDialogWriter::WriteSelectionCases(const MainDialogClassVisit& visit)
{
    const zqString name = visit.definition->GetName();
    const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
    const zqString path = ParentPath(visit);
    const zqString id = names_.MakeDialogId(visit.number);
    // For a path "_Order", name "Line" and suffix "Map", container is "GetItem_Order_LineMap" and
    // item is "GetItem_Order_LineMap_Line". With an empty suffix, item is "GetItem_Order_Line".
    const zqString container = L"GetItem" + path + L"_" + name + suffix;
    const zqString item = suffix.IsEmpty() ? L"GetItem" + path + L"_" + name : container + L"_" + name;
    // The container node's case comes before the item nodes' case.
    std::vector<MainDialogChildView> dialogs = DialogsOfClass(visit.definition);
    // The partition is stable, so dialogs keep their order within each group.
    std::stable_partition(dialogs.begin(), dialogs.end(), [](const MainDialogChildView& d) { return !d.classDialog; });
    bool itemCase = false;
    for (const MainDialogChildView& dialog : dialogs) {
        zqString caseId = id;
        zqString setData;
        if (!dialog.classDialog) {
            // A container dialog answers on the container node's id: the element id plus "_" and
            // the upper-cased suffix, such as "_MAP". This is the same id that the insert routing
            // and the map menu cases use; class dialogs answer on the plain id.
            caseId = id + L"_" + names_.UpperCase(suffix);
            setData = L"dlg->SetData(" + container + L"(selNode), selNode, this);";
        } else if (visit.RenderingMode() == enRenderingMode_Grid) {
            // The root Grid is edited through the root object itself, and a nested Grid through
            // its container.
            setData = L"dlg->SetData(" + (visit.IsRoot() ? item : container) + L"(selNode));";
        } else if (visit.Cardinality() == enCardinality_Map) {
            // A map item's dialog gets the container, through the selected node's tree parent, and
            // the item, plus that parent node.
            setData = L"dlg->SetData(" + container + L"(tree_.GetParentItem(selNode)), " + item +
                      L"(selNode), tree_.GetParentItem(selNode), this);";
        } else {
            setData = L"dlg->SetData(" + item + L"(selNode));";
        }
        // Records whether any class dialog answers on the plain id, so the empty-view case below
        // is written only when that id would otherwise have no case.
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
