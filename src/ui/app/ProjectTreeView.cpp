/*
 * Shows the project's class tree as one item per element, with each item holding its element's id
 * and image index in user roles so that every action looks the element up in the document again.
 * Selection changes go into the document and out to the other views. The structure commands and
 * drops change the model first and then mirror the change in the items. Dragging is handled by
 * hand: a left press records the item, moving past the start distance begins a drag with a
 * see-through copy of the item, further moves highlight a drop target and arm a timer that scrolls
 * at the edges or expands collapsed items, and the release checks GetDropRefusal before moving the
 * element. Document hints rebuild the tree, relabel the selected item, or refresh every label and
 * class image.
 */
#include "ui/app/ProjectTreeView.h"

#include "model/XmlBaseElement.h"
#include "model/XmlClassInfo.h"
#include "ui/app/UserPrompt.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/Bitmaps.h"
#include "ui/controls/TreeLabels.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// Items keep the element's id as text rather than a pointer, so an item whose element is gone
// finds nothing instead of a freed element.
constexpr int ElementIdRole = Qt::UserRole;
// The image index is stored apart from the icon, so GetItemImageIndex reports it even when no icon
// was found for it.
constexpr int ImageRole = Qt::UserRole + 1;

// Height of the bands at the top and bottom that scroll during a drag.
constexpr int DragEdgeZone = 10;
// The drag timer waits this long before its first step, then repeats.
constexpr int DragFirstDelay = 500;
// OnDragTimer restarts the timer with this delay each time it fires.
constexpr int DragRepeatDelay = 200;
// Space between an item's icon and its label.
constexpr int IconTextGap = 3;

// A null element counts as no class.
bool IsClass(const CXmlBaseElement* element)
{
    return element && element->GetDataType() == enDataType_Class;
}

// The search starts at the item's parent, so an item is never below itself; a null item gives
// false.
bool IsBelow(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    for (const QTreeWidgetItem* up = item ? item->parent() : nullptr; up; up = up->parent())
        if (up == ancestor)
            return true;
    return false;
}

// The level of the class an item shows: 1 for the root class.
int ClassLevel(const QTreeWidgetItem* item)
{
    // An item without a parent is level 1, its child level 2, and a grandchild of the root level
    // 3.
    int level = 1;
    for (const QTreeWidgetItem* up = item ? item->parent() : nullptr; up; up = up->parent())
        ++level;
    return level;
}

QString NestingRefusal()
{
    return QStringLiteral("Classes can be nested at most %1 levels deep; a deeper project could not be saved.")
        .arg(MaxClassNesting);
}

}  // namespace

// A null element gives an empty label. Otherwise the label is the name, " As ", the type's text,
// and then " [" with the id and "]" when ids are shown.
zqString MakeItemLabel(const CXmlBaseElement* element, bool showIds)
{
    if (!element)
        return zqString();
    zqString label = element->GetName() + L" As " + GetDataTypeStr(element->GetDataType());
    if (showIds)
        label += L" [" + element->GetId() + L"]";
    return label;
}

// Being locked by inheritance is checked first, so a class that is both locked and inheriting
// shows the inherited-class image. A null element or a member gets the member image.
int GetItemImage(const CXmlBaseElement* element)
{
    if (!element || element->GetDataType() != enDataType_Class)
        return enTreeImage_Member;
    const auto* classInfo = static_cast<const CXmlClassInfo*>(element);
    if (classInfo->GetLockedByInheritance())
        return enTreeImage_InheritedClass;
    if (classInfo->GetDefinitionInheritance())
        return enTreeImage_InheritingClass;
    return enTreeImage_Class;
}

// The checks run in order and the first that matches is returned, so a drop onto the dragged
// item's own child reports the child rule even when that child is a member.
QString GetDropRefusal(const QTreeWidgetItem* dragged, const QTreeWidgetItem* target,
                       const CXmlBaseElement* draggedElement, const CXmlBaseElement* targetElement)
{
    if (target == dragged)
        return QStringLiteral("An item can't be dropped onto itself");
    if (dragged && target == dragged->parent())
        return QStringLiteral("An item can't be dropped onto its parent");
    if (IsBelow(target, dragged))
        return QStringLiteral("An item can't be dropped onto one of its children");
    if (!IsClass(targetElement))
        return QStringLiteral("A member element can be dropped only onto classes");
    // The target would refuse the element after it has left its old class,
    // and it would then belong to no class at all.
    if (!static_cast<const CXmlClassInfo*>(targetElement)->CanAttachElement(draggedElement))
        return QStringLiteral("An element with the same name already exists in the target class.");
    // The cast is null for members, so only a dragged class is checked against the nesting limit:
    // the target's level plus the dragged class's nesting must stay within MaxClassNesting.
    const auto* draggedClass = dynamic_cast<const CXmlClassInfo*>(draggedElement);
    if (draggedClass && ClassLevel(target) + draggedClass->GetClassNesting() > MaxClassNesting)
        return NestingRefusal();
    return QString();
}

// Registering with the document lets it call OnUpdate on this view.
CProjectTreeView::CProjectTreeView(CProjectDoc* document, QWidget* parent)
    : QTreeWidget(parent), document_(document)
{
    setObjectName(QStringLiteral("projectTree"));
    setColumnCount(1);
    header()->hide();
    ScrollLabelsSideways(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    // A scroll step of the drag is one line.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The timer fires once; OnDragTimer starts it again for each repeat.
    dragTimer_.setSingleShot(true);
    connect(&dragTimer_, &QTimer::timeout, this, &CProjectTreeView::OnDragTimer);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CProjectTreeView::OnSelChanged);
    if (document_)
        document_->AddView(this);
}

// The view leaves the document before it is destroyed, so the document never calls a deleted view.
CProjectTreeView::~CProjectTreeView()
{
    if (document_)
        document_->RemoveView(this);
}

void CProjectTreeView::OnInitialUpdate()
{
    IProjectView::OnInitialUpdate();
    // Buttons, lines and lines at the root; the selection stays visible
    // without focus; labels are not edited in place.
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A filled image list means an earlier initial update has already loaded the icons and built
    // the tree, so a later call builds nothing.
    if (!imageList_.empty())
        return;
    // These must stay in the order of the enTreeImage values, since an item's image value indexes
    // this list.
    for (unsigned id : {130u, 131u, 155u, 154u})
        imageList_.push_back(LoadIconResource(id));
    RebuildTree();
}

// Hints the tree does not know are ignored.
void CProjectTreeView::OnUpdate(IProjectView*, int hint)
{
    switch (hint) {
    case enViewHint_ProjectLoaded:
        RebuildTree();
        break;
    case enViewHint_ElementRenamed:
        // Only the selected item is relabelled; value(0) gives null when nothing is selected.
        if (QTreeWidgetItem* item = selectedItems().value(0))
            item->setText(0, ToQString(MakeItemLabel(GetSelectedElement(), showIds_)));
        break;
    case enViewHint_TreeLabelsChanged:
        // Only class items get their image refreshed, while every item is relabelled. An item
        // whose element is gone gets an empty label.
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            const CXmlBaseElement* element = document_->FindElementById(GetItemElementId(*it));
            if (element && element->GetDataType() == enDataType_Class)
                SetItemImage(*it, GetItemImage(element));
            SetItemLabel(*it, element);
        }
        break;
    default:
        break;
    }
}

// The change reaches every item, because each top-level item is relabelled together with its whole
// subtree.
void CProjectTreeView::SetShowIds(bool show)
{
    showIds_ = show;
    for (int i = 0; i < topLevelItemCount(); ++i)
        RelabelSubtree(topLevelItem(i));
}

void CProjectTreeView::RelabelSubtree(QTreeWidgetItem* item)
{
    const zqString id = GetItemElementId(item);
    // Items without an id keep their text.
    if (!id.IsEmpty())
        SetItemLabel(item, document_->FindElementById(id));
    for (int i = 0; i < item->childCount(); ++i)
        RelabelSubtree(item->child(i));
}

void CProjectTreeView::SetItemLabel(QTreeWidgetItem* item, const CXmlBaseElement* element)
{
    const QString label = ToQString(MakeItemLabel(element, showIds_));
    // Only a label that differs is written back.
    if (item->text(0) != label)
        item->setText(0, label);
}

void CProjectTreeView::SetItemImage(QTreeWidgetItem* item, int image)
{
    item->setData(0, ImageRole, image);
    // An index outside the list, such as -1 or any index before the icons are loaded, gives an
    // empty icon, while the index itself is still stored.
    item->setIcon(0, image >= 0 && image < static_cast<int>(imageList_.size()) ? imageList_[image] : QIcon());
}

CXmlBaseElement* CProjectTreeView::GetSelectedElement() const
{
    const QTreeWidgetItem* item = selectedItems().value(0);
    // With no selection the commands work on the root class.
    if (!item)
        return document_->GetProject()->GetRootClass();
    return document_->FindElementById(GetItemElementId(item));
}

zqString CProjectTreeView::GetItemElementId(const QTreeWidgetItem* item)
{
    return item ? ToZqString(item->data(0, ElementIdRole).toString()) : zqString();
}

int CProjectTreeView::GetItemImageIndex(const QTreeWidgetItem* item)
{
    return item ? item->data(0, ImageRole).toInt() : -1;
}

// Builds the whole tree again from the model, starting at the root class.
void CProjectTreeView::RebuildTree()
{
    // Emptying the tree is no choice of the user: the document keeps its
    // selected element.
    const QSignalBlocker quiet(this);
    clear();
    // The root class is the only top-level item; InsertElementItem adds everything below it by
    // recursion.
    InsertElementItem(document_->GetProject()->GetRootClass(), nullptr);
}

QTreeWidgetItem* CProjectTreeView::InsertElementItem(CXmlBaseElement* element, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, ToQString(MakeItemLabel(element, showIds_)));
    item->setData(0, ElementIdRole, ToQString(element->GetId()));
    SetItemImage(item, GetItemImage(element));
    // The item is attached before its members are added, so they go in under it.
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    if (element->GetDataType() == enDataType_Class) {
        // Members appear in the order the member list iterates them. Later inserts and moves put
        // new items last or re-sort only the target's children.
        for (const auto& [key, member] : *static_cast<CXmlClassInfo*>(element)->GetMemberList())
            InsertElementItem(member, item);
    }
    return item;
}

void CProjectTreeView::OnSelChanged()
{
    const QTreeWidgetItem* item = selectedItems().value(0);
    const zqString id = GetItemElementId(item);
    // A cleared selection, or an item without an id, leaves the document's selected element
    // unchanged.
    if (id.IsEmpty())
        return;
    document_->SetSelectedElementId(id);
    document_->UpdateAllViews(this, enViewHint_SelectionChanged);
    // Repaints the tree after the other views have been told of the new selection.
    viewport()->update();
}

QTreeWidgetItem* CProjectTreeView::FindItemById(const zqString& id) const
{
    // The iterator needs a non-const tree. It walks every item depth first and returns the first
    // one with a matching id.
    for (QTreeWidgetItemIterator it(const_cast<CProjectTreeView*>(this)); *it; ++it)
        if (GetItemElementId(*it) == id)
            return *it;
    return nullptr;
}

CXmlClassInfo* CProjectTreeView::GetItemClass(const QTreeWidgetItem* item) const
{
    // Gives null for a null item, a member item, or an item whose element is no longer in the
    // document.
    CXmlBaseElement* element = item ? document_->FindElementById(GetItemElementId(item)) : nullptr;
    return IsClass(element) ? static_cast<CXmlClassInfo*>(element) : nullptr;
}

bool CProjectTreeView::CanAppendElement() const
{
    return IsClass(GetSelectedElement());
}

bool CProjectTreeView::CanRemoveElement() const
{
    const CXmlBaseElement* element = GetSelectedElement();
    // The root is told apart by its id, so it can never be removed. A selected item without an
    // element also disables the command.
    return element && !(element->GetId() == document_->GetProject()->GetRootClass()->GetId());
}

void CProjectTreeView::OnAppendClassElement()
{
    AppendElement(enDataType_Class);
}

void CProjectTreeView::OnAppendMemberElement()
{
    AppendElement(enDataType_String);
}

void CProjectTreeView::AppendElement(int dataType)
{
    CXmlBaseElement* target = GetSelectedElement();
    if (!IsClass(target))
        return;
    QTreeWidgetItem* targetItem = selectedItems().value(0);
    // With nothing selected the target is the root class, which has no selected item, so its item
    // is looked up by id.
    if (!targetItem)
        targetItem = FindItemById(target->GetId());
    if (!targetItem)
        return;
    // A new class would sit one level below its target. If the limit were 4, for example, a target
    // at level 4 is refused and a target at level 3 takes a new class at level 4.
    if (dataType == enDataType_Class && ClassLevel(targetItem) >= MaxClassNesting) {
        GetUserPrompt().MessageBox(this, NestingRefusal(), GetAppTitle());
        return;
    }
    // The model gets the element first; the new item then goes last under the target and is not
    // selected.
    CXmlBaseElement* element = static_cast<CXmlClassInfo*>(target)->AppendNewElement(dataType);
    InsertElementItem(element, targetItem);
    document_->SetModifiedFlag();
}

void CProjectTreeView::OnRemoveElement()
{
    QTreeWidgetItem* item = selectedItems().value(0);
    if (!item)
        return;
    const zqString id = GetItemElementId(item);
    // An item whose element is already gone is left alone.
    if (!document_->FindElementById(id))
        return;
    QTreeWidgetItem* parentItem = item->parent();
    CXmlClassInfo* parentClass = GetItemClass(parentItem);
    // The root item has no parent, so it is never removed here.
    if (!parentClass)
        return;
    // The parent is selected while the element still exists: the pages store
    // into it and then show the parent, so nothing is left pointing at it.
    setCurrentItem(parentItem);
    {
        const QSignalBlocker quiet(this);
        // Deleting the item also deletes the items below it; the blocked signals keep this from
        // reaching OnSelChanged.
        delete item;
    }
    // Removes the element from the model, after its items are gone.
    parentClass->RemoveElementById(id);
    document_->SetModifiedFlag();
    // The parent's pages were loaded while the element still existed: shown
    // again, they no longer offer it or show what named it.
    document_->UpdateAllViews(this, enViewHint_SelectionChanged);
}

// Estimates where the label lies from the row, the icon size and the font. With the row at x 20,
// 16-pixel icons and a 50-pixel-wide text, this gives x 39 and a width of 56.
QRect CProjectTreeView::GetItemTextRect(const QTreeWidgetItem* item) const
{
    const QRect row = visualItemRect(item);
    const int left = row.left() + iconSize().width() + IconTextGap;
    const int width = fontMetrics().horizontalAdvance(item->text(0)) + 2 * IconTextGap;
    return QRect(left, row.top(), width, row.height());
}

void CProjectTreeView::ShowStructureMenu(QPoint point)
{
    if (structureMenu_)
        structureMenu_->popup(viewport()->mapToGlobal(point));
}

void CProjectTreeView::mousePressEvent(QMouseEvent* e)
{
    const QPoint point = e->position().toPoint();
    if (e->button() == Qt::RightButton) {
        // The press chooses the item the menu's commands work on; the tree
        // itself never sees it.
        e->accept();
        // A right press during a drag does nothing.
        if (dragging_)
            return;
        QTreeWidgetItem* item = itemAt(point);
        if (item) {
            setCurrentItem(item);
            const QRect text = GetItemTextRect(item);
            // The menu opens at the top right corner of the item's label.
            ShowStructureMenu(QPoint(text.left() + text.width(), text.top()));
        } else {
            setCurrentItem(nullptr);
            // A press on empty space clears the selection, so the menu's commands then work on the
            // root class.
            clearSelection();
            ShowStructureMenu(point);
        }
        return;
    }
    // Any other press forgets the item of an earlier press.
    pressedIndex_ = QPersistentModelIndex();
    if (e->button() == Qt::LeftButton && !dragging_) {
        QTreeWidgetItem* item = itemAt(point);
        // A press on the expand button is no press on the item.
        if (item && point.x() >= visualItemRect(item).left()) {
            // The index is persistent, so it stays correct when rows above it change.
            pressedIndex_ = indexFromItem(item);
            pressPoint_ = point;
        }
    }
    QTreeWidget::mousePressEvent(e);
}

void CProjectTreeView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint point = e->position().toPoint();
    if (dragging_) {
        DragMove(point);
        return;
    }
    if ((e->buttons() & Qt::LeftButton) && pressedIndex_.isValid()) {
        // Held on an item: the selection stays where the press put it.
        if ((point - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
            QTreeWidgetItem* item = itemFromIndex(pressedIndex_);
            // The index is cleared so that one press starts at most one drag.
            pressedIndex_ = QPersistentModelIndex();
            // BeginDrag may refuse, for example for the root item; the moves are still kept from
            // the base class until the button is released.
            BeginDrag(item, pressPoint_);
            if (dragging_)
                DragMove(point);
        }
        return;
    }
    QTreeWidget::mouseMoveEvent(e);
}

void CProjectTreeView::mouseReleaseEvent(QMouseEvent* e)
{
    pressedIndex_ = QPersistentModelIndex();
    // When Drop refuses, the release never reaches the base class and the view's state is reset by
    // hand. After a successful move the base class handles the release.
    if (dragging_ && e->button() == Qt::LeftButton && !Drop(e->position().toPoint())) {
        setState(NoState);
        return;
    }
    QTreeWidget::mouseReleaseEvent(e);
}

void CProjectTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    // The drop target is shown as if it were selected.
    if (dropTarget_.isValid() && dropTarget_ == index) {
        QStyleOptionViewItem highlighted(option);
        highlighted.state |= QStyle::State_Selected;
        QTreeWidget::drawRow(painter, highlighted, index);
        return;
    }
    QTreeWidget::drawRow(painter, option, index);
}

QTreeWidgetItem* CProjectTreeView::GetDropTarget() const
{
    // Gives null while there is no target or after the target's item has been deleted.
    return dropTarget_.isValid() ? itemFromIndex(dropTarget_) : nullptr;
}

void CProjectTreeView::BeginDrag(QTreeWidgetItem* item, QPoint point)
{
    // The root class stays where it is.
    if (!item || !item->parent())
        return;
    // The drag image: the item's icon and label, drawn see-through.
    const QRect text = GetItemTextRect(item);
    // The image reaches from the row's left edge, which includes the icon, to the right end of the
    // label.
    const QRect image(visualItemRect(item).left(), text.top(), text.right() + 1 - visualItemRect(item).left(),
                      text.height());
    if (image.isEmpty())
        return;
    // The pixmap is made in device pixels, so the image stays sharp on high-density screens.
    QPixmap picture(image.size() * devicePixelRatio());
    picture.setDevicePixelRatio(devicePixelRatio());
    if (picture.isNull())
        return;
    picture.fill(Qt::transparent);
    {
        QPainter dc(&picture);
        dc.setOpacity(0.6);
        const QIcon icon = item->icon(0);
        // The icon is centred vertically in the image.
        const int iconTop = (image.height() - iconSize().height()) / 2;
        icon.paint(&dc, QRect(QPoint(0, iconTop), iconSize()));
        dc.setPen(palette().color(QPalette::Text));
        dc.setFont(font());
        dc.drawText(QRect(text.left() - image.left() + IconTextGap, 0, text.width(), image.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, item->text(0));
    }
    // The label lives in the viewport and ignores the mouse, so itemAt and the mouse events still
    // reach the tree under it.
    dragImage_ = new QLabel(viewport());
    dragImage_->setObjectName(QStringLiteral("dragImage"));
    dragImage_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragImage_->setPixmap(picture);
    dragImage_->resize(image.size());
    // The hot spot keeps the image where the press caught it. A press at (60,45) on an image at
    // (20,40) gives (40,5), so a move to (100,80) puts the image at (60,75).
    hotSpot_ = point - image.topLeft();
    dragging_ = true;
    draggedIndex_ = indexFromItem(item);
    dragPoint_ = point;
    MoveDragImage(point);
    dragImage_->show();
}

void CProjectTreeView::MoveDragImage(QPoint point)
{
    if (dragImage_)
        dragImage_->move(point - hotSpot_);
}

void CProjectTreeView::SetDragImageVisible(bool visible)
{
    if (!dragImage_)
        return;
    // Scrolling moves the viewport's children along; the image goes back to
    // the cursor.
    if (visible)
        MoveDragImage(dragPoint_);
    dragImage_->setVisible(visible);
}

bool CProjectTreeView::InScrollBand(QPoint point, bool top) const
{
    const int height = viewport()->height();
    // Both bands include their edges: in a 300-pixel-high viewport, the top band is y 0 to 10 and
    // the bottom band is y 290 to 300.
    return top ? point.y() >= 0 && point.y() <= DragEdgeZone
               : point.y() >= height - DragEdgeZone && point.y() <= height;
}

void CProjectTreeView::SetDropTarget(QTreeWidgetItem* item)
{
    const QPersistentModelIndex index = item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    // An unchanged target causes no repaint.
    if (index == dropTarget_)
        return;
    dropTarget_ = index;
    viewport()->update();
}

void CProjectTreeView::DragMove(QPoint point)
{
    // Every move restarts the first delay, so the timer fires only after the cursor has rested for
    // DragFirstDelay.
    dragTimer_.stop();
    dragPoint_ = point;
    MoveDragImage(point);
    QTreeWidgetItem* item = itemAt(point);
    SetDragImageVisible(false);
    SetDropTarget(item);
    SetDragImageVisible(true);
    if (item)
        viewport()->unsetCursor();
    else
        viewport()->setCursor(Qt::ForbiddenCursor);
    // The timer is armed only where it has something to do: in a scroll band, or over a collapsed
    // item that has children.
    if (InScrollBand(point, true) || InScrollBand(point, false) ||
        (item && item->childCount() > 0 && !item->isExpanded()))
        dragTimer_.start(DragFirstDelay);
}

void CProjectTreeView::OnDragTimer()
{
    // The timer is restarted first, so it keeps repeating until a branch below stops it.
    dragTimer_.start(DragRepeatDelay);
    const QPoint point = dragPoint_;
    // The top band is tried first; the two bands overlap only in a viewport less than about 20
    // pixels high.
    for (bool top : {true, false}) {
        if (!InScrollBand(point, top))
            continue;
        QScrollBar* bar = verticalScrollBar();
        const int first = bar->value();
        SetDragImageVisible(false);
        bar->triggerAction(top ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        SetDragImageVisible(true);
        if (bar->value() != first) {
            // The rows have moved under the resting cursor, so the target is taken again. While
            // scrolling goes on, nothing is expanded.
            SetDropTarget(itemAt(point));
            return;
        }
        // Scrolling has reached its end, so the timer stops. The item under the cursor may still
        // be expanded below.
        dragTimer_.stop();
        break;
    }
    QTreeWidgetItem* item = itemAt(point);
    // An expansion stops the timer, so each rest of the cursor expands at most one item.
    if (item && item->childCount() > 0 && !item->isExpanded() && dragging_) {
        SetDragImageVisible(false);
        item->setExpanded(true);
        SetDragImageVisible(true);
        dragTimer_.stop();
    }
}

bool CProjectTreeView::Drop(QPoint point)
{
    // The drag state is cleared before anything can fail, so every return leaves no drag behind.
    dragTimer_.stop();
    delete dragImage_;
    dragImage_ = nullptr;
    dragging_ = false;
    SetDropTarget(nullptr);
    viewport()->unsetCursor();
    // The persistent index is invalid if the dragged item was deleted during the drag.
    QTreeWidgetItem* dragged = draggedIndex_.isValid() ? itemFromIndex(draggedIndex_) : nullptr;
    draggedIndex_ = QPersistentModelIndex();
    QTreeWidgetItem* target = itemAt(point);
    // A release over empty space, or a drag whose item is gone, moves nothing.
    if (!dragged || !target)
        return false;
    const QString refusal =
        GetDropRefusal(dragged, target, document_->FindElementById(GetItemElementId(dragged)),
                       document_->FindElementById(GetItemElementId(target)));
    if (!refusal.isEmpty()) {
        GetUserPrompt().MessageBox(this, refusal, GetAppTitle());
        return false;
    }
    // Only a drop that passes every rule reaches the model.
    MoveElement(dragged, target);
    return true;
}

void CProjectTreeView::MoveElement(QTreeWidgetItem* dragged, QTreeWidgetItem* target)
{
    CXmlClassInfo* oldParent = GetItemClass(dragged->parent());
    auto* targetClass = GetItemClass(target);
    // A moved item always has a class parent here, because the root item cannot be dragged.
    if (!oldParent || !targetClass)
        return;
    // The drop rule has made sure that the target takes the element.
    CXmlBaseElement* element = oldParent->DetachElement(GetItemElementId(dragged));
    if (!element)
        return;
    targetClass->AttachElement(element);
    {
        const QSignalBlocker quiet(this);
        // The old item and its subtree go; the blocked signals keep the deletion from changing the
        // document's selection.
        delete dragged;
    }
    // A fresh item is built from the model, including every member below a moved class.
    QTreeWidgetItem* moved = InsertElementItem(element, target);
    // Only the target's children are re-sorted.
    SortChildrenByLabel(target);
    document_->SetModifiedFlag();
    // Selecting the moved item goes through OnSelChanged, so the document selects the moved
    // element.
    setCurrentItem(moved);
    // The tree scrolls to the moved item only when the target is expanded, because the item is
    // hidden under a collapsed target.
    if (target->isExpanded())
        scrollToItem(moved);
}

void CProjectTreeView::SortChildrenByLabel(QTreeWidgetItem* item)
{
    // The children are taken out, sorted and put back.
    QList<QTreeWidgetItem*> children = item->takeChildren();
    // The Windows tree orders labels without regard to case.
    std::stable_sort(children.begin(), children.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        // Ties keep their earlier order, because the sort is stable.
        return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
    });
    item->addChildren(children);
}
