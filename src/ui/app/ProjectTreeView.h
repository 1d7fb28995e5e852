// The left pane: the project's class tree, one item per class or member.
#pragma once

#include "model/zqString.h"
#include "ui/app/ProjectDoc.h"

#include <QIcon>
#include <QPersistentModelIndex>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

class CXmlBaseElement;
class CXmlClassInfo;
class QLabel;
class QMenu;

// Images of the tree, in image-list order.
enum enTreeImage {
    enTreeImage_Class = 0,            // icon 130
    enTreeImage_Member = 1,           // icon 131
    enTreeImage_InheritingClass = 2,  // icon 155: uses another class's definition
    enTreeImage_InheritedClass = 3,   // icon 154: another class uses its definition
};

// "Name As Type", with " [Id]" when ids are shown; empty for no element.
zqString MakeItemLabel(const CXmlBaseElement* element, bool showIds);
// The image of an element's item.
int GetItemImage(const CXmlBaseElement* element);

// Why the dragged item may not be dropped onto the target item, or an empty
// text when the move may go ahead. The elements are those the items show;
// the target must be another class that is not the dragged item's parent nor
// below it, that has no member of the dragged element's name, and below
// which a dragged class would not nest deeper than MaxClassNesting.
QString GetDropRefusal(const QTreeWidgetItem* dragged, const QTreeWidgetItem* target,
                       const CXmlBaseElement* draggedElement, const CXmlBaseElement* targetElement);

class CProjectTreeView : public QTreeWidget, public IProjectView {
    Q_OBJECT
public:
    explicit CProjectTreeView(CProjectDoc* document, QWidget* parent = nullptr);
    ~CProjectTreeView() override;

    CProjectDoc* GetDocument() const { return document_; }

    void OnInitialUpdate() override;
    void OnUpdate(IProjectView* sender, int hint) override;

    // Relabels every item, with or without the element ids.
    void SetShowIds(bool show);
    bool GetShowIds() const { return showIds_; }

    // The element of the selected item; the root class when none is selected.
    CXmlBaseElement* GetSelectedElement() const;
    // The id an item shows; empty for none.
    static zqString GetItemElementId(const QTreeWidgetItem* item);
    // Index of an item's image in the image list, -1 when it has none.
    static int GetItemImageIndex(const QTreeWidgetItem* item);

    void RebuildTree();
    QTreeWidgetItem* InsertElementItem(CXmlBaseElement* element, QTreeWidgetItem* parent);
    // The item that shows the element with this id; null when none does.
    QTreeWidgetItem* FindItemById(const zqString& id) const;

    // The "&Structure" commands. Appending adds a class, or a String member,
    // to the selected class (the root class without a selection); removing
    // deletes the selected element with everything below it and selects its
    // parent.
    void OnAppendClassElement();
    void OnAppendMemberElement();
    void OnRemoveElement();
    // Enabled states of the commands.
    bool CanAppendElement() const;
    bool CanRemoveElement() const;

    // The menu that a right button press shows at the item (not owned).
    void SetStructureMenu(QMenu* menu) { structureMenu_ = menu; }

    // Drag and drop state, for the window's own checks.
    bool IsDragging() const { return dragging_; }
    bool IsDragTimerActive() const { return dragTimer_.isActive(); }
    QTreeWidgetItem* GetDropTarget() const;

    QSize sizeHint() const override { return QSize(200, 100); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void OnSelChanged();
    void AppendElement(int dataType);
    CXmlClassInfo* GetItemClass(const QTreeWidgetItem* item) const;
    // Where the label of an item is drawn, in viewport coordinates.
    QRect GetItemTextRect(const QTreeWidgetItem* item) const;
    void ShowStructureMenu(QPoint point);

    void BeginDrag(QTreeWidgetItem* item, QPoint point);
    void DragMove(QPoint point);
    void OnDragTimer();
    // Ends the drag and moves the element when the target takes it; false
    // when the button-up stops here.
    bool Drop(QPoint point);
    void MoveElement(QTreeWidgetItem* dragged, QTreeWidgetItem* target);
    void SetDropTarget(QTreeWidgetItem* item);
    void MoveDragImage(QPoint point);
    void SetDragImageVisible(bool visible);
    bool InScrollBand(QPoint point, bool top) const;
    static void SortChildrenByLabel(QTreeWidgetItem* item);
    void SetItemImage(QTreeWidgetItem* item, int image);
    void SetItemLabel(QTreeWidgetItem* item, const CXmlBaseElement* element);
    void RelabelSubtree(QTreeWidgetItem* item);

    CProjectDoc* document_;
    std::vector<QIcon> imageList_;
    bool showIds_ = false;
    QMenu* structureMenu_ = nullptr;

    // The item a left press landed on, from which a drag may start.
    QPersistentModelIndex pressedIndex_;
    QPoint pressPoint_;
    bool dragging_ = false;
    QPersistentModelIndex draggedIndex_;
    QPersistentModelIndex dropTarget_;
    QLabel* dragImage_ = nullptr;
    QPoint hotSpot_;
    // Where the cursor was at the last move of the drag.
    QPoint dragPoint_;
    QTimer dragTimer_;
};
