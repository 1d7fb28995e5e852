#include "ui/app/ProjectTreeView.h"

#include "model/XmlBaseElement.h"
#include "model/XmlClassInfo.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/Bitmaps.h"

#include <QHeaderView>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int ElementIdRole = Qt::UserRole;
constexpr int ImageRole = Qt::UserRole + 1;

}  // namespace

zqString MakeItemLabel(const CXmlBaseElement* element, bool showIds)
{
    if (!element)
        return zqString();
    zqString label = element->GetName() + L" As " + GetDataTypeStr(element->GetDataType());
    if (showIds)
        label += L" [" + element->GetId() + L"]";
    return label;
}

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

CProjectTreeView::CProjectTreeView(CProjectDoc* document, QWidget* parent)
    : QTreeWidget(parent), document_(document)
{
    setObjectName(QStringLiteral("projectTree"));
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CProjectTreeView::OnSelChanged);
    if (document_)
        document_->AddView(this);
}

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
    if (!imageList_.empty())
        return;
    for (unsigned id : {130u, 131u, 155u, 154u})
        imageList_.push_back(LoadIconResource(id));
    RebuildTree();
}

void CProjectTreeView::OnUpdate(IProjectView*, int hint)
{
    switch (hint) {
    case enViewHint_ProjectLoaded:
        RebuildTree();
        break;
    case enViewHint_ElementRenamed:
        if (QTreeWidgetItem* item = selectedItems().value(0))
            item->setText(0, ToQString(MakeItemLabel(GetSelectedElement(), showIds_)));
        break;
    case enViewHint_TreeLabelsChanged:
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

void CProjectTreeView::SetShowIds(bool show)
{
    showIds_ = show;
    for (int i = 0; i < topLevelItemCount(); ++i)
        RelabelSubtree(topLevelItem(i));
}

void CProjectTreeView::RelabelSubtree(QTreeWidgetItem* item)
{
    const zqString id = GetItemElementId(item);
    if (!id.IsEmpty())
        SetItemLabel(item, document_->FindElementById(id));
    for (int i = 0; i < item->childCount(); ++i)
        RelabelSubtree(item->child(i));
}

void CProjectTreeView::SetItemLabel(QTreeWidgetItem* item, const CXmlBaseElement* element)
{
    const QString label = ToQString(MakeItemLabel(element, showIds_));
    if (item->text(0) != label)
        item->setText(0, label);
}

void CProjectTreeView::SetItemImage(QTreeWidgetItem* item, int image)
{
    item->setData(0, ImageRole, image);
    item->setIcon(0, image >= 0 && image < static_cast<int>(imageList_.size()) ? imageList_[image] : QIcon());
}

CXmlBaseElement* CProjectTreeView::GetSelectedElement() const
{
    const QTreeWidgetItem* item = selectedItems().value(0);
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

void CProjectTreeView::RebuildTree()
{
    // Emptying the tree is no choice of the user: the document keeps its
    // selected element.
    const QSignalBlocker quiet(this);
    clear();
    InsertElementItem(document_->GetProject()->GetRootClass(), nullptr);
}

QTreeWidgetItem* CProjectTreeView::InsertElementItem(CXmlBaseElement* element, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, ToQString(MakeItemLabel(element, showIds_)));
    item->setData(0, ElementIdRole, ToQString(element->GetId()));
    SetItemImage(item, GetItemImage(element));
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    if (element->GetDataType() == enDataType_Class) {
        for (const auto& [key, member] : *static_cast<CXmlClassInfo*>(element)->GetMemberList())
            InsertElementItem(member, item);
    }
    return item;
}

void CProjectTreeView::OnSelChanged()
{
    const QTreeWidgetItem* item = selectedItems().value(0);
    const zqString id = GetItemElementId(item);
    if (id.IsEmpty())
        return;
    document_->SetSelectedElementId(id);
    document_->UpdateAllViews(this, enViewHint_SelectionChanged);
    viewport()->update();
}
