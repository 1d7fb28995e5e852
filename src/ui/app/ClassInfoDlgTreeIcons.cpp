/*
 * Edits the three icon sets of a class: the node-kind tree on the left selects the node, map
 * container or array container set, four choosers show its icon slots and a check box shows its
 * expanded-at-startup flag. LoadElement shows the set of the tree's current item. Each change of
 * current item first stores the set being shown into the model and then shows the new one, so
 * shownSet_ names the set whose values the choosers hold. StoreElement writes back only that set.
 * Each chooser keeps its own flag, name and picture, plus a changed-by-user mark that StoreSet
 * reads to leave names the library lacks untouched.
 */
#include "ui/app/ClassInfoDlgTreeIcons.h"

#include "model/ProjectIcons.h"
#include "model/TreeIcons.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectIconsDlg.h"
#include "ui/controls/Bitmaps.h"
#include "ui/controls/Painting.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/Theme.h"
#include "ui/controls/TreeLabels.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The node-kind tree's pictures: a node, and the node when selected.
constexpr unsigned NodeIcon = 159;
constexpr unsigned SelectedNodeIcon = 160;

constexpr QColor FrameColor(128, 128, 128);
constexpr QColor GradientTop(255, 181, 92);
constexpr unsigned LabelFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// The icon of that name in the project's library; null when there is none.
const CXmlIcon* FindIcon(CXmlProject* project, const zqString& name)
{
    // Without a project no name resolves, so ShowSet then shows every slot as empty and OnChoose
    // clears whatever name was picked.
    return project ? project->GetProjectIcons()->GetIcon(name) : nullptr;
}

// The slot fields of a set, in the choosers' order.
struct SlotField {
    const wchar_t* description;
    // Member-function pointers, called as (set->*get)() and (set->*set)(name), so one loop in
    // ShowSet and StoreSet handles every slot.
    zqString (CXmlTreeIcons::*get)() const;
    void (CXmlTreeIcons::*set)(const zqString&);
};

// Entry i belongs to choosers_[i]: the constructor gives chooser i this description, and ShowSet
// and StoreSet reach slot i through these accessors, so there must be at least as many entries as
// choosers_ holds.
const SlotField SlotFields[] = {
    {L"Icon to be used when item is selected and expanded", &CXmlTreeIcons::GetIconExpandedSelected,
     &CXmlTreeIcons::SetIconExpandedSelected},
    {L"Icon to be used when item is not selected and expanded", &CXmlTreeIcons::GetIconExpandedNotSelected,
     &CXmlTreeIcons::SetIconExpandedNotSelected},
    {L"Icon to be used when item is selected and collapsed", &CXmlTreeIcons::GetIconCollapsedSelected,
     &CXmlTreeIcons::SetIconCollapsedSelected},
    {L"Icon to be used when item is not selected and collapsed", &CXmlTreeIcons::GetIconCollapsedNotSelected,
     &CXmlTreeIcons::SetIconCollapsedNotSelected},
};

}  // namespace

// --- one icon slot -----------------------------------------------------------

CClassInfoDlg_TreeIcons_Chooser::CClassInfoDlg_TreeIcons_Chooser(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dialog157"));
    // Draw fills the whole client rectangle, so Qt need not clear the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    resize(DialogUnitsToPixels(QSize(308, 38), font()));

    chooseButton_ = new QPushButton(QStringLiteral("Choose ..."), this);
    chooseButton_->setObjectName(QStringLiteral("ctl1091"));
    chooseButton_->setGeometry(DialogUnitsToPixels(QRect(257, 17, 39, 12), font()));
    chooseButton_->setAutoDefault(false);
    enableBox_ = new QCheckBox(this);
    enableBox_->setObjectName(QStringLiteral("ctl1009"));
    // The box only: the description beside it is painted by the chooser.
    enableBox_->setGeometry(DialogUnitsToPixels(QRect(4, 4, 8, 8), font()));

    // enabled_ starts false, so "Choose ..." stays disabled until SetEnabledFlag or OnEnable turns
    // the flag on.
    chooseButton_->setEnabled(enabled_);
    // clicked is not emitted by setChecked, so SetEnabledFlag never runs OnEnable and never marks
    // the slot as changed by the user.
    connect(enableBox_, &QCheckBox::clicked, this, &CClassInfoDlg_TreeIcons_Chooser::OnEnable);
    connect(chooseButton_, &QPushButton::clicked, this, &CClassInfoDlg_TreeIcons_Chooser::OnChoose);
    Layout();
}

CClassInfoDlg_TreeIcons_Chooser::~CClassInfoDlg_TreeIcons_Chooser() = default;

void CClassInfoDlg_TreeIcons_Chooser::SetDescription(const zqString& text)
{
    description_ = text;
    // The 8x8 box cannot show this text, so Draw paints it instead; the box still carries it as
    // its text and tooltip.
    enableBox_->setText(ToQString(text));
    enableBox_->setToolTip(ToQString(text));
}

void CClassInfoDlg_TreeIcons_Chooser::SetEnabledFlag(bool enabled)
{
    // Leaves changedByUser_ as it is, which lets ShowSet load model values without them counting
    // as edits.
    enabled_ = enabled;
    enableBox_->setChecked(enabled);
    chooseButton_->setEnabled(enabled);
}

void CClassInfoDlg_TreeIcons_Chooser::OnEnable()
{
    // Toggles the cached flag instead of reading the box; update() then repaints with the gradient
    // or the flat background that shows the flag.
    enabled_ = !enabled_;
    changedByUser_ = true;
    chooseButton_->setEnabled(enabled_);
    update();
}

void CClassInfoDlg_TreeIcons_Chooser::OnChoose()
{
    CProjectIconsDlg dialog;
    dialog.SetProject(project_);
    dialog.SetSelectedIcon(iconName_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The library dialog can change the library even when it is cancelled, so the signal is raised
    // before the result is checked.
    if (dialog.IsLibraryChanged())
        emit iconLibraryChanged();
    if (!accepted)
        return;
    changedByUser_ = true;
    iconName_ = dialog.GetSelectedIcon();
    // A picked name that the library does not hold, or a missing project, empties the slot: flag
    // off, no picture and no name.
    if (const CXmlIcon* icon = FindIcon(project_, iconName_)) {
        SetEnabledFlag(true);
        icon_ = IconImagePixmap(icon->GetSmallIcon());
    } else {
        SetEnabledFlag(false);
        icon_ = QPixmap();
        iconName_ = zqString();
    }
    update();
}

void CClassInfoDlg_TreeIcons_Chooser::mouseReleaseEvent(QMouseEvent* e)
{
    // A click on the painted description acts as a click on the box, toggling the flag through
    // OnEnable; descriptionRect_ is only computed in Draw.
    if (e->button() == Qt::LeftButton && descriptionRect_.PtInRect(e->position().toPoint()))
        enableBox_->click();
    QWidget::mouseReleaseEvent(e);
}

void CClassInfoDlg_TreeIcons_Chooser::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Layout();
}

void CClassInfoDlg_TreeIcons_Chooser::Layout()
{
    const QSize button = chooseButton_->size();
    // Keeps "Choose ..." 5 pixels from the right and bottom edges; e.g. a 400x50 chooser with a
    // 60x20 button puts it at (335, 25).
    chooseButton_->move(width() - 5 - button.width(), height() - 5 - button.height());
}

void CClassInfoDlg_TreeIcons_Chooser::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    Draw(dc);
}

void CClassInfoDlg_TreeIcons_Chooser::Draw(QPainter& dc)
{
    const CRect client = CRect::FromQRect(rect());
    FillSolidRect(dc, client, palette().color(QPalette::Window));
    DrawRectOutline(dc, CRect(client.left, client.top, client.right - 1, client.bottom - 1), FrameColor);
    CRect inside = client;
    inside.DeflateRect(1, 1);
    // The enabled flag is shown by the background: a gradient when on, the theme's flat colour
    // when off.
    if (enabled_)
        DrawGradient(dc, inside, GradientTop, QColor(255, 255, 255), 1.0f);
    else
        FillSolidRect(dc, inside, THEME_BACK_COLOR);

    const CRect box = CRect::FromQRect(enableBox_->geometry());
    const CRect button = CRect::FromQRect(chooseButton_->geometry());
    // Recomputed on every paint from the box and the chooser's width, so mouseReleaseEvent tests
    // against the place last drawn.
    descriptionRect_ = CRect(box.right + 5, box.top, client.right - 5, box.bottom);
    CRect text = descriptionRect_;
    DrawTextInFont(dc, ToQString(description_), &text, LabelFormat, QString::fromLatin1(THEME_FONT_FACE), -11,
                   QColor(0, 0, 0), false);

    // The icon sits just right of the box, level with the button; the name starts 30 pixels past
    // the box and ends 5 pixels before the button.
    if (!icon_.isNull())
        dc.drawPixmap(QRect(box.right, button.top, 16, 16), icon_);
    CRect name(box.right + 30, button.top, button.left - 5, button.bottom);
    DrawTextInFont(dc, ToQString(iconName_), &name, LabelFormat, QString::fromLatin1(THEME_FONT_FACE), -11,
                   QColor(0, 0, 0), false);
}

// --- the page ----------------------------------------------------------------

CClassInfoDlg_TreeIcons::CClassInfoDlg_TreeIcons(QWidget* parent) : CPropertyEditorDlg(IDD, parent)
{
    // Makes the dialog an ordinary child widget so that a host can embed it instead of showing it
    // as a window.
    setWindowFlags(Qt::Widget);
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    resize(DialogUnitsToPixels(QSize(342, 217), font()));

    nodeTree_ = new QTreeWidget(this);
    nodeTree_->setObjectName(QStringLiteral("ctl1096"));
    nodeTree_->setGeometry(DialogUnitsToPixels(QRect(5, 4, 83, 59), font()));
    nodeTree_->setHeaderHidden(true);
    nodeTree_->setColumnCount(1);
    nodeTree_->setRootIsDecorated(false);
    nodeTree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nodeTree_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nodeTree_->setIconSize(QSize(16, 16));
    expandedBox_ = new QCheckBox(QStringLiteral("Expanded at start up"), this);
    expandedBox_->setObjectName(QStringLiteral("ctl1142"));
    expandedBox_->setGeometry(DialogUnitsToPixels(QRect(95, 118, 96, 11), font()));
    applyButton_ = new QPushButton(QStringLiteral("Apply to children"), this);
    applyButton_->setObjectName(QStringLiteral("ctl1143"));
    applyButton_->setGeometry(DialogUnitsToPixels(QRect(227, 115, 76, 14), font()));
    applyButton_->setAutoDefault(false);

    for (size_t i = 0; i < choosers_.size(); ++i) {
        choosers_[i] = new CClassInfoDlg_TreeIcons_Chooser(this);
        choosers_[i]->SetDescription(zqString(SlotFields[i].description));
        // The library changes at once; the document is then unsaved.
        connect(choosers_[i], &CClassInfoDlg_TreeIcons_Chooser::iconLibraryChanged, this, [this] {
            // When GetProjectDoc returns null, as for a page that no editor view hosts, a library
            // change marks nothing.
            if (CProjectDoc* document = GetProjectDoc())
                document->SetModifiedFlag();
        });
    }

    QIcon nodeIcon;
    nodeIcon.addPixmap(LoadIconResource(NodeIcon).pixmap(16, 16), QIcon::Normal);
    nodeIcon.addPixmap(LoadIconResource(SelectedNodeIcon).pixmap(16, 16), QIcon::Selected);
    for (const char* text : {"Single item node", "Map container node", "Array container node"}) {
        auto* item = new QTreeWidgetItem(nodeTree_, {QString::fromLatin1(text)});
        item->setIcon(0, nodeIcon);
        // items_ is indexed by position in the tree: 0 node, 1 map, 2 array, which SetOfItem
        // relies on.
        items_[static_cast<size_t>(nodeTree_->indexOfTopLevelItem(item))] = item;
    }
    // Starting with no current item lets the first LoadElement see null and then pick items_[0]
    // itself.
    nodeTree_->setCurrentItem(nullptr);
    nodeTree_->clearSelection();
    // The tree has no scroll bars: it is as wide as its longest label.
    nodeTree_->setTextElideMode(Qt::ElideNone);
    // Only widens: a tree already wider than its labels keeps its width.
    nodeTree_->resize(std::max(nodeTree_->width(), WidthShowingLabels(nodeTree_)), nodeTree_->height());

    connect(nodeTree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnSelectionChanged(current); });
    connect(applyButton_, &QPushButton::clicked, this, &CClassInfoDlg_TreeIcons::OnApplyToChildren);
    Layout();
}

CClassInfoDlg_TreeIcons::~CClassInfoDlg_TreeIcons()
{
    // The tree's last selection change, while it is destroyed, finds no page.
    nodeTree_->disconnect(this);
}

CXmlProject* CClassInfoDlg_TreeIcons::GetProject() const
{
    // A hosted page's document project takes precedence over one given by SetProject.
    if (CProjectDoc* document = GetProjectDoc())
        return document->GetProject();
    return project_;
}

CXmlTreeIcons* CClassInfoDlg_TreeIcons::SetOfItem(QTreeWidgetItem* item) const
{
    // Any other item, null included, maps to the node's own set.
    if (!class_)
        return nullptr;
    if (item == items_[1])
        return class_->GetMapIcons();
    if (item == items_[2])
        return class_->GetArrayIcons();
    return class_->GetTreeIcons();
}

void CClassInfoDlg_TreeIcons::LoadElement(CXmlBaseElement* element)
{
    // A non-class element leaves class_ null; storing, selecting and applying to children then do
    // nothing.
    class_ = dynamic_cast<CXmlClassInfo*>(element);
    if (!class_)
        return;
    for (CClassInfoDlg_TreeIcons_Chooser* chooser : choosers_)
        chooser->SetProject(GetProject());
    // On a reload the current item is kept, so the new class opens on the same node kind.
    QTreeWidgetItem* selected = nodeTree_->currentItem();
    shownSet_ = SetOfItem(selected);
    ShowSet(shownSet_);
    // Selecting items_[0] fires OnSelectionChanged, which stores the set just shown (writing back
    // the values ShowSet loaded) and shows it again.
    if (!selected)
        nodeTree_->setCurrentItem(items_[0]);
}

void CClassInfoDlg_TreeIcons::StoreElement()
{
    // Only the shown set needs writing: the others were stored when the selection left them.
    if (class_ && shownSet_)
        StoreSet(shownSet_);
}

void CClassInfoDlg_TreeIcons::RefreshElement() {}

void CClassInfoDlg_TreeIcons::OnSelectionChanged(QTreeWidgetItem* current)
{
    if (!class_)
        return;
    // The outgoing set is saved before the choosers are overwritten; otherwise edits to it would
    // be lost on picking another node kind.
    if (shownSet_)
        StoreSet(shownSet_);
    shownSet_ = SetOfItem(current);
    ShowSet(shownSet_);
}

void CClassInfoDlg_TreeIcons::ShowSet(CXmlTreeIcons* set)
{
    CXmlProject* project = GetProject();
    for (size_t i = 0; i < choosers_.size(); ++i) {
        CClassInfoDlg_TreeIcons_Chooser* chooser = choosers_[i];
        const SlotField& field = SlotFields[i];
        const zqString name = (set->*field.get)();
        // A name the library lacks, or no project, shows as an empty, disabled slot while the
        // model keeps the name; StoreSet then leaves it alone.
        if (const CXmlIcon* icon = FindIcon(project, name)) {
            chooser->SetEnabledFlag(!name.IsEmpty());
            chooser->SetIconName(name);
            chooser->SetIcon(IconImagePixmap(icon->GetSmallIcon()));
        } else {
            chooser->SetEnabledFlag(false);
            chooser->SetIconName(zqString());
            chooser->SetIcon(QPixmap());
        }
        // Showing a set is not a user edit; StoreSet uses this mark to tell kept unknown names
        // from slots the user cleared.
        chooser->SetChangedByUser(false);
        chooser->update();
    }
    expandedBox_->setChecked(set->GetExpandedAtStartup());
}

void CClassInfoDlg_TreeIcons::StoreSet(CXmlTreeIcons* set)
{
    for (size_t i = 0; i < choosers_.size(); ++i) {
        const CClassInfoDlg_TreeIcons_Chooser* chooser = choosers_[i];
        const SlotField& field = SlotFields[i];
        const zqString stored = (set->*field.get)();
        // A name the library does not hold shows as an empty slot; it stays
        // as it is until the user sets the slot.
        if (!chooser->IsChangedByUser() && !stored.IsEmpty() && !FindIcon(GetProject(), stored))
            continue;
        (set->*field.set)(chooser->GetEnabledFlag() ? chooser->GetIconName() : zqString());
    }
    set->SetExpandedAtStartup(expandedBox_->isChecked());
}

void CClassInfoDlg_TreeIcons::OnApplyToChildren()
{
    if (class_)
        class_->SetExpandedAtStartup(expandedBox_->isChecked(), true);
}

void CClassInfoDlg_TreeIcons::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    Layout();
}

void CClassInfoDlg_TreeIcons::Layout()
{
    // The tree keeps the width set in the constructor and fills the height less 2 pixels at top
    // and bottom; setGeometry is skipped when nothing changed.
    const QRect tree(QPoint(0, 2), QSize(nodeTree_->width(), height() - 4));
    if (nodeTree_->geometry() != tree)
        nodeTree_->setGeometry(tree);
    // Choosers stack 5 pixels right of the tree with 5-pixel gaps; e.g. a 120-pixel tree and
    // 50-pixel choosers give left 125 and rows at y 2, 57, 112, 167, with the box row at 222.
    const int left = tree.x() + tree.width() + 5;
    int y = 2;
    for (CClassInfoDlg_TreeIcons_Chooser* chooser : choosers_) {
        chooser->setGeometry(left, y, width() - left, chooser->height());
        y += chooser->height() + 5;
    }
    expandedBox_->move(left, y);
    // The apply button is right-aligned on the same row as the check box.
    applyButton_->move(width() - applyButton_->width(), y);
}
