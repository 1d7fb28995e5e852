// The main dialog's tree: its set-up and the node builders for every class.

#include "generation/MainDialogWriter.h"

#include "generation/DllBaseGenerator.h"
#include "generation/GenerationChecks.h"
#include "generation/LiteralText.h"
#include "generation/MapKey.h"
#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/TreeIcons.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

// ---------------------------------------------------------------------------
// Tree building

bool CMainDialogWriter::HasTreeNode(CXmlClassInfo* classElement) const
{
    // Only the root class, and only when the tree is set to hide its root node, gets no node of
    // its own. Its children then hang directly under TVI_ROOT.
    return !(classElement == rootClass_ && project_->GetMainDialog()->GetMainDialogTree()->GetHideRootNode());
}

zqString CMainDialogWriter::MakeIconExpression(const zqString& fileName) const
{
    // An empty file name, or a name the project gives no icon id, falls back to IDI_EMPTY. Each
    // expression adds its icon to imageList_ when the generated code runs.
    zqString id = fileName.IsEmpty() ? zqString() : project_->GetProjectIcons()->GetIconId(fileName);
    if (id.IsEmpty())
        id = L"IDI_EMPTY";
    return L"imageList_.Add(AfxGetApp()->LoadIcon(" + id + L"))";
}

void CMainDialogWriter::WriteNodeRecord(const zqString& item, const zqString& classId, CXmlTreeIcons* icons,
                                              const zqString& extraLine, bool blankBeforeComma)
{
    // The record receives the item, class id and four icon indices, plus the optional extra line.
    // It is stored under the item in node2InfoMap_ before the node's first images are set, and
    // those images are the collapsed pair.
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
    // The extra line comes from the array or map insertion writers, for example
    // "newNodeInfo.SetArrayIndex(itemIndex);".
    if (!extraLine.IsEmpty())
        source_.Line(L"    $L$", {{L"L", extraLine}});
    source_.Line(L"    node2InfoMap_[$I$] = newNodeInfo;", {{L"I", item}});
    // blankBeforeComma only changes the spacing before the first comma. The map builders pass
    // true.
    source_.Line(blankBeforeComma ? L"    tree_.SetItemImage($I$ ,newNodeInfo.GetIconCollapsedNotSelected(), "
                                    L"newNodeInfo.GetIconCollapsedSelected());"
                                  : L"    tree_.SetItemImage($I$, newNodeInfo.GetIconCollapsedNotSelected(), "
                                    L"newNodeInfo.GetIconCollapsedSelected());",
                 {{L"I", item}});
}

void CMainDialogWriter::WriteInitializeTree()
{
    // A grid root's builder takes only the parent item, because no object is passed to it.
    const bool grid = rootClass_->GetRenderingMode() == enRenderingMode_Grid;
    source_.Lines(LR"(
void $M$::InitializeTree()
{
)");
    // The COM root builder receives the interface pointer obtained through QueryInterface, and
    // that reference is released once the whole tree is built.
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
    // The written set holds tree paths already handled, so each builder is written once.
    std::set<zqString> written;
    for (const MainDialogClassVisit& visit : visits) {
        // Two elements sharing a definition and a path share their builders.
        if (!written.insert(visit.treePath).second)
            continue;
        const zqString name = visit.definition->GetName();
        const zqString suffix = GetCardinalitySuffix(visit.Cardinality());
        // These values are shared by every builder written for this visit. $v$ and $vs$ are
        // parameter names made from the lowercased class name, $vs$ with the cardinality suffix
        // added.
        source_.Set({{L"X", visit.treePath},
                     {L"C", names_.MakeClassName(name)},
                     {L"s", suffix},
                     {L"v", ObjectParameterName(names_.LowerFirstLetter(name))},
                     {L"vs", ObjectParameterName(names_.LowerFirstLetter(name) + suffix)},
                     {L"Id", names_.MakeDialogId(visit.number)},
                     {L"Caption", names_.EscapeCString(visit.definition->GetCaption())},
                     {L"ContainerCaption", names_.EscapeCString(visit.definition->GetContainerCaption())}});
        // A grid visit gets only its parent-only builder, with no item, array or map builder.
        if (visit.RenderingMode() == enRenderingMode_Grid) {
            WriteGridNodeBuilder(visit);
            continue;
        }
        std::vector<const MainDialogClassVisit*> children;
        for (const MainDialogClassVisit& nested : visits) {
            // The children are the visits whose parentNumber is this visit's number, and they keep
            // their walk order.
            if (nested.parentNumber == visit.number)
                children.push_back(&nested);
        }
        // Every non-grid visit gets an item builder. Array and map visits also get a collection
        // builder that calls the item builder once per element.
        WriteItemNodeBuilder(visit, children);
        if (visit.Cardinality() == enCardinality_Array)
            WriteArrayNodeBuilder(visit);
        else if (visit.Cardinality() == enCardinality_Map)
            WriteMapNodeBuilder(visit);
    }
}

void CMainDialogWriter::WriteGridNodeBuilder(const MainDialogClassVisit& visit)
{
    // The grid builder inserts one node with the container caption and the array icons, records
    // it, and returns it.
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
    // Array item builders also take itemIndex, which places the node and numbers its caption.
    source_.Line(cardinality == enCardinality_Array
                     ? L"HTREEITEM $M$::BuildNode_$X$($Ref$ $v$, HTREEITEM parentItem, int itemIndex)"
                     : L"HTREEITEM $M$::BuildNode_$X$($Ref$ $v$, HTREEITEM parentItem)",
                 {{L"Ref", ObjectType(names_.MakeClassName(visit.definition->GetName()))}});
    source_.Line(L"{");
    // With no rendering, the builder inserts nothing, builds no children and returns NULL.
    if (visit.RenderingMode() == enRenderingMode_None) {
        source_.Lines(LR"(
    HTREEITEM newItem = NULL;

    return newItem;
}

)");
        return;
    }
    const bool node = HasTreeNode(visit.element);
    // Children attach to this class's node, or to TVI_ROOT when the node is hidden, and the
    // builder returns that same parent.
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
        // The extra record line returned by the insertion writers goes into the node record. A
        // plain object node gets none.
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
            // A grid child is built from the parent item alone. Any other child receives the
            // object returned by this object's Get getter.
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
    // The node is expanded at startup only when it exists and its tree icons ask for it.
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
        // Trace for itemIndex 3: the walk starts at the first child and steps twice to the third,
        // so the new node goes after it in fourth place with caption "<Caption> 4". For index 0
        // the node goes first.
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
        // The record keeps the zero-based index, while the caption shows the index plus one.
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
    // Without a key, the node gets an empty caption and no map key is recorded.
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
        // A key that is not text is read into a variable of its own type, and then TextStatement
        // turns it into keyText for the caption and the record.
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
    // Substitute expands $v$ now, so the getter expression can also go into the returned record
    // line.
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
    // The array builder's parameter type is ObjectType of the class name with "Array" appended.
    source_.Line(L"HTREEITEM $M$::BuildNode_$X$$s$($RefS$ $vs$, HTREEITEM parentItem)",
                 {{L"RefS", ObjectType(names_.MakeClassName(visit.definition->GetName()) + L"Array")}});
    source_.Line(L"{");
    // The COM form declares arrayItem as NULL. With no rendering it skips straight to returning
    // NULL, while the non-COM form returns early below.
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
        // The _ARRAY suffix gives the array node its own class id, apart from the plain id that
        // its item nodes use.
        WriteNodeRecord(L"arrayItem", names_.MakeDialogId(visit.number) + L"_ARRAY", visit.definition->GetArrayIcons(),
                        zqString(), false);
        if (com_) {
            // Each COM item is fetched with a reference, built under the array node with its
            // index, and then released.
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
            // The caption goes into a Format string, so EscapeFormatLiteral is applied to keep any
            // % in it from being read as a conversion.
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
            // Only the non-COM array builder writes the expand call for ExpandedAtStartup.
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
        // When the key is missing, zqString stands in as the key variable's type.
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
        // The _MAP suffix gives the map node its own class id, apart from the plain id of its item
        // nodes.
        WriteNodeRecord(L"newItem", names_.MakeDialogId(visit.number) + L"_MAP", visit.definition->GetMapIcons(), zqString(),
                        true);
        // Each value is dereferenced and built under the map node. MoveNext comes after the build,
        // and GetPair returning false ends the walk.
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
    // With no rendering, the builder inserts no node and returns NULL.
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
        // The walk stops when GetPair sets ret to VARIANT_FALSE. Each value is released after its
        // item builder returns.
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
