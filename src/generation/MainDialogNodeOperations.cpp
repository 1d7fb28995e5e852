// The main dialog's tree context menus and node operations.

#include "generation/MainDialogWriter.h"

#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/MapKey.h"
#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"

// ---------------------------------------------------------------------------
// Tree context menus

void CMainDialogWriter::WriteArrayMenuHandlers()
{
    // All four array menu handlers get empty bodies, in both families.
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

// Builds the C++ expression for the map object that holds a class element's items, for use in the
// generated map menu cases.
zqString CMainDialogWriter::MakeMapExpression(const MainDialogClassVisit& visit, bool fromItemNode) const
{
    const zqString name = visit.definition->GetName();
    bool containerAbove = false;
    // chain[0] is the root, which is always a single object, so only the enclosing classes below
    // it are checked.
    for (size_t i = 1; i < visit.chain.size(); ++i)
        containerAbove = containerAbove || visit.chain[i]->GetCardinality()->GetCardinality() != enCardinality_SingleInstance;
    if (containerAbove) {
        // Below an array or map item the object is reached from the map's
        // own node, climbing through every level.
        const zqString node = fromItemNode ? L"tree_.GetParentItem(selNode)" : L"selNode";
        return L"(*GetItem" + ParentPath(visit) + L"_" + name + L"Map(" + node + L"))";
    }
    // With only single objects above, the path runs from the root member. For root "Project",
    // chain Project, Order and name "Line", the result is "project_.GetOrder().GetLineMap()".
    zqString expression = names_.LowerFirstLetter(rootClass_->GetName()) + L"_.";
    for (size_t i = 1; i < visit.chain.size(); ++i)
        expression += L"Get" + visit.chain[i]->GetName() + L"().";
    return expression + L"Get" + name + L"Map()";
}

// Writes one handler for a map context menu entry. Its switch holds a case for each class element
// whose items form a map with a known key.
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
        // Elements whose key CMapKey cannot find get no case, so the menu entry does nothing on
        // their nodes.
        if (HasMapItems(visit) && key.Exists())
            WriteMapMenuCase(visit, key, form);
    });
    source_.Lines(LR"(
        }
    }

}

)");
}

// Writes one case of a map menu handler in one of three forms: removing the selected item,
// creating an item from the map node, or creating one from an item node.
void CMainDialogWriter::WriteMapMenuCase(const MainDialogClassVisit& visit, const CMapKey& key,
                                               MapMenuCase form)
{
    const zqString name = visit.definition->GetName();
    // The map expression climbs from the selected node's parent in every form except
    // CreateFromMap, where the map node itself is selected. Init is an empty string for a text key
    // and "0, d" for a number key with d decimals, so 2 decimals gives "0, 2".
    source_.Set({{L"Id", names_.MakeDialogId(visit.number)},
                 {L"C", names_.MakeClassName(name)},
                 {L"E", MakeMapExpression(visit, form != MapMenuCase::CreateFromMap)},
                 {L"X", visit.treePath},
                 {L"Key", key.Name()},
                 {L"KeyType", key.TypeName()},
                 {L"Caption", names_.EscapeCString(key.Caption())},
                 {L"Init", key.IsText() ? zqString(L"_T(\"\")") : FormatZq(L"0, %d", key.Decimals())}});
    if (form == MapMenuCase::RemoveItem) {
        // The data item is removed first, found by converting the node's key text, and then the
        // node with its subtree. The parent is then selected and the selection handler rerun, so
        // the view no longer shows the removed item.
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
    // Creating from the map node answers on the container node's id plus "_MAP", the id its
    // selection case uses; the other form answers on the item's plain id.
    source_.Line(fromMap ? L"            case $Id$_MAP:" : L"            case $Id$:");
    source_.Line(L"                {");
    // The map form creates the item on the heap and deletes it at the end of the case; the item
    // form keeps it on the stack.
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
    // A text key is taken straight from the input box. A number key goes through newItemText
    // first, so the key and the node text agree.
    zqString value = L"inputBox.GetValueString()";
    if (!key.IsText()) {
        source_.Line(L"                $S$", {{L"S", key.NumberTextStatement(L"newItemText", L"inputBox.GetValueDouble()")}});
        source_.Line(L"                newItemKey = $K$;", {{L"K", key.KeyExpression(L"newItemText")}});
        value = L"newItemKey";
    }
    source_.Set(L"V", value);
    // Both forms search the map for the key first; a found item stops the case with a message, so
    // no key is inserted twice.
    source_.Line(fromMap ? L"                itemFound = $E$.Find($V$, &newItem);"
                         : L"                itemFound = $E$.Find($V$, &existingItem);");
    source_.Lines(LR"(
                if (itemFound) {
                    MessageBox(_T("Item already exists"), _T("InsertItem"), MB_OK);
                    return;
                }

)");
    // The map form builds the new node under the selected map node; the item form builds it under
    // the selected item's parent, which is the same map node. Both then sort that node's children.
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
    // The generated DeleteNode removes children depth first, reading each next sibling before its
    // predecessor is deleted. It drops each node's record from node2InfoMap_ before deleting the
    // tree item itself.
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
    // The generated code picks the expanded or collapsed icon pair from the node's record; a node
    // without a record keeps its images.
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
    // OnTreeNodeSelection() runs before lastSelNode_ is updated, so the data it stores belongs to
    // the node being left.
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

// The name combines the parent path, the definition's name and "Map" or "Array"; elements that
// yield the same name share one operation.
zqString CMainDialogWriter::InsertItemOperation(const MainDialogClassVisit& visit) const
{
    return MakeInsertItemOperationName(ParentPath(visit), visit.definition->GetName(),
                                       visit.Cardinality() == enCardinality_Map ? L"Map" : L"Array");
}

// Lists, as pairs of container class id and operation name, the other places where a dialog
// written for this element can be opened, so that inserts made there go to those places' own
// operations.
std::vector<std::pair<zqString, zqString>> CMainDialogWriter::InsertItemRoutes(
    const MainDialogClassVisit& visit, const std::vector<MainDialogClassVisit>& visits) const
{
    // The container dialog of a class is written once, where the class
    // stands, and calls that place's operation; elements that take the
    // class's definition show the same dialog on their own containers.
    std::vector<std::pair<zqString, zqString>> routes;
    // Only an element that holds its own definition and whose dialogs were written gets routes;
    // any other one has no dialog of its own.
    if (visit.element != visit.definition || !visit.hasOwnDialogs)
        return routes;
    const zqString own = InsertItemOperation(visit);
    // The suffix matches the container node's id in the selection cases, such as an element id
    // plus "_ARRAY".
    const zqString suffix = visit.Cardinality() == enCardinality_Map ? L"_MAP" : L"_ARRAY";
    std::set<zqString> paths;
    for (const MainDialogClassVisit& other : visits) {
        // Elements sharing a path share its builders and the class id the
        // first of them gives the container node.
        if (!paths.insert(other.treePath).second || other.definition != visit.definition || !HasContainerDialog(other))
            continue;
        const zqString op = InsertItemOperation(other);
        // Skipping the element's own operation keeps the routing from calling itself.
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
    // The switch sits at the start of the operation, so a matching container id returns the other
    // operation's result. The code after it runs only for this element's own container.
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
    // Operations are written in walk order, one per distinct name; the first visit that yields a
    // name supplies the routes and the caption.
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
        // A map operation builds the node and sorts the siblings. It returns NULL, where the array
        // form returns the new node.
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
        // After the new node at itemIndex, each following sibling gets the next index and a
        // caption ending in that index plus one. Inserting at index 1 gives the next sibling index
        // 2 and a caption ending " 3".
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
        // The two forms differ only in layout here: the COM form puts a blank line before the
        // return.
        if (com_)
            source_.Blank();
        source_.Lines(LR"(
    return newNode;
}

)");
    }
}

// The generated code steps itemIndex siblings from the first child and returns if it runs past the
// end. It then renumbers the later siblings down by one and deletes the node. Deleting index 1 of
// four gives the items at 2 and 3 indices 1 and 2, with captions ending " 2" and " 3". The list
// form works from the last entry back, so for indices in ascending order each deletion leaves the
// ones still to do in place.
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

// The generated code selects the child at itemIndex, which must be below the number of children.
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

// A map item node is found by its text being equal to the key, and only the first match is
// deleted. The list form deletes each key in turn.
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

// Selects the first child whose text equals the key; nothing is selected when none matches.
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

// One operation is written per distinct name, only for elements with map items.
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
        // The COM form adds USES_CONVERSION ahead of the local declarations.
        if (com_)
            source_.Lines(LR"(
    USES_CONVERSION;

)");
        // The generated code renames the first child whose text is the old key and updates its
        // record's key. It returns true whether or not a node matched.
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
