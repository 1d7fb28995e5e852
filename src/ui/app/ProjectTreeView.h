// The left pane: the project's class tree, one item per class or member.
#pragma once

#include "model/zqString.h"
#include "ui/app/ProjectDoc.h"

#include <QIcon>
#include <QTreeWidget>

#include <vector>

class CXmlBaseElement;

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

    QSize sizeHint() const override { return QSize(200, 100); }

private:
    void OnSelChanged();
    void SetItemImage(QTreeWidgetItem* item, int image);
    void SetItemLabel(QTreeWidgetItem* item, const CXmlBaseElement* element);
    void RelabelSubtree(QTreeWidgetItem* item);

    CProjectDoc* document_;
    std::vector<QIcon> imageList_;
    bool showIds_ = false;
};
