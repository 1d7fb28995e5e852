/*
 * Builds the main-dialog settings window from dialog-unit templates. Two property pages are
 * children of the outer dialog, and its Layout places them over the tab control: one page edits
 * the project's main dialog (initial size, icon, caption, splitter position) and the other edits
 * the navigation tree's style flags and indent. The outer dialog waits until its first show to set
 * up the tabs and load the pages, so SetProject must be called before exec. accept then has each
 * page write its controls back to the model. The tree page turns its check boxes into style bits
 * for CTreeStylePreview, which paints its own lines, buttons and selection to mimic those styles.
 */
#include "ui/app/MainDialogSettings.h"

#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/XmlProject.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/ProjectIconsDlg.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/Bitmaps.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/CoolButton.h"
#include "ui/controls/NumericEdit.h"
#include "ui/controls/Painting.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/TabCtrl.h"
#include "ui/controls/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// Resource id passed as all three bitmaps of the General page's browse button.
constexpr unsigned BrowseBitmap = 181;
// Resource id of the icon that every preview item shows.
constexpr unsigned PreviewIcon = 130;

// A control at its place in the template, named after its id.
template <typename Control>
Control* Placed(Control* control, int id, QRect units)
{
    // Id 0 leaves a control unnamed, as the static labels are. Named controls can be found again
    // with findChild, which is how GetCheckBox works.
    if (id)
        control->setObjectName(QStringLiteral("ctl%1").arg(id));
    // Units are converted with the parent's font, not the control's, so the parent's font must be
    // set before any control is placed; both pages and the dialog call setFont first.
    control->setGeometry(DialogUnitsToPixels(units, control->parentWidget()->font()));
    return control;
}

// A drop-down list's template height holds its list; the face keeps its own.
CCfgComboBox* AddList(QWidget* page, int id, QRect units)
{
    auto* list = Placed(new CCfgComboBox(page), id, units);
    // Only the height is replaced. For example, a 51-unit template height that covers the open
    // list shrinks to the closed box's hinted height, while the width stays as in the template.
    list->resize(list->width(), list->sizeHint().height());
    return list;
}

// The text as the C library reads a decimal integer: 0 when it holds none.
int ReadDecimal(const QString& text)
{
    // Used both for storing the indent and for the preview, so the preview shows exactly the
    // indent that OK will store.
    return ToZqString(text).ToInt();
}

}  // namespace

// --- the preview tree ----------------------------------------------------------

CTreeStylePreview::CTreeStylePreview(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // Single-expand is enforced after the fact: each expansion collapses the item's siblings.
    connect(this, &QTreeWidget::itemExpanded, this, &CTreeStylePreview::OnExpanded);
}

void CTreeStylePreview::SetTreeStyles(unsigned styles)
{
    styles_ = styles;
    // Without this flag, top-level items get no branch area, so drawBranches has nothing to paint
    // beside them.
    setRootIsDecorated((styles & TVS_LINESATROOT) != 0);
    // Without "show selection always" an unfocused tree shows no selection.
    QPalette pal = palette();
    const QPalette active = QApplication::palette(this);
    // Highlight falls back to Base and HighlightedText falls back to Text. An unfocused selected
    // row then looks like any other row unless TVS_SHOWSELALWAYS is set.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        const QColor shown = active.color(QPalette::Active, role);
        const QColor hidden = active.color(QPalette::Active, role == QPalette::Highlight ? QPalette::Base : QPalette::Text);
        pal.setColor(QPalette::Inactive, role, (styles & TVS_SHOWSELALWAYS) ? shown : hidden);
    }
    setPalette(pal);
    viewport()->update();
}

void CTreeStylePreview::SetIndent(int indent)
{
    setIndentation(std::max(indent, 0));
}

void CTreeStylePreview::OnExpanded(QTreeWidgetItem* item)
{
    // Without the single-expand bit, expanding an item leaves its siblings as they are.
    if (!(styles_ & TVS_SINGLEEXPAND))
        return;
    QTreeWidgetItem* parent = item->parent();
    // A top-level item's siblings come from the widget itself, because they have no parent item.
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* sibling = parent ? parent->child(i) : topLevelItem(i);
        // Collapsing a sibling emits itemCollapsed, not itemExpanded, so this handler does not
        // recurse.
        if (sibling != item)
            sibling->setExpanded(false);
    }
}

void CTreeStylePreview::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The full-row fill is painted before the default row painting, so text and icon stay on top.
    // The colour group follows focus, which lets the inactive palette set in SetTreeStyles decide
    // whether an unfocused selection shows.
    if ((styles_ & TVS_FULLROWSELECT) && selectionModel()->isSelected(index)) {
        const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
        painter->fillRect(option.rect, palette().brush(group, QPalette::Highlight));
    }
    QTreeWidget::drawRow(painter, option, index);
}

void CTreeStylePreview::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // The base drawBranches is never called, so Qt's own arrows never appear. With neither style
    // bit set, the branch area stays empty.
    if (!(styles_ & (TVS_HASLINES | TVS_HASBUTTONS)) || rect.width() <= 0)
        return;
    // A minimum of 1 keeps the cell width and the ancestor step above zero when the indent is 0,
    // so the ancestor loop below always moves left.
    const int indent = std::max(indentation(), 1);
    // The item's own column is the rightmost one of the branch area.
    const QRect cell(rect.right() - indent + 1, rect.top(), indent, rect.height());
    const int cx = cell.center().x();
    const int cy = cell.center().y();
    painter->save();
    if (styles_ & TVS_HASLINES) {
        painter->setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        // The vertical line starts at the centre for the first top-level item, so nothing runs
        // above the tree. It stops at the centre for an item with no later sibling, which gives an
        // L shape.
        const bool firstRoot = !index.parent().isValid() && index.row() == 0;
        const bool hasNext = index.sibling(index.row() + 1, 0).isValid();
        painter->drawLine(cx, firstRoot ? cy : rect.top(), cx, hasNext ? rect.bottom() : cy);
        painter->drawLine(cx, cy, cell.right(), cy);
        // Each ancestor that has a later sibling keeps its vertical line running through this row,
        // one indent further left per level. The walk stops once x leaves the branch area.
        int x = cx - indent;
        for (QModelIndex ancestor = index.parent(); ancestor.isValid() && x >= rect.left();
             ancestor = ancestor.parent(), x -= indent) {
            if (ancestor.sibling(ancestor.row() + 1, 0).isValid())
                painter->drawLine(x, rect.top(), x, rect.bottom());
        }
    }
    // The box is 9x9 pixels, centred on the cell. The horizontal stroke is the minus; the vertical
    // stroke added for collapsed items turns it into a plus.
    if ((styles_ & TVS_HASBUTTONS) && model()->hasChildren(index)) {
        const QRect box(cx - 4, cy - 4, 9, 9);
        painter->setPen(QColor(128, 128, 128));
        painter->fillRect(box, Qt::white);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(Qt::black);
        painter->drawLine(cx - 2, cy, cx + 2, cy);
        if (!isExpanded(index))
            painter->drawLine(cx, cy - 2, cx, cy + 2);
    }
    // Restoring keeps the dotted pen from leaking into the row painting that follows.
    painter->restore();
}

// --- "General" -----------------------------------------------------------------

CMainDialogSettings_General::CMainDialogSettings_General(QWidget* parent) : CPropertyEditorDlg(IDD, parent)
{
    // The page is a plain child widget rather than a window, so the outer dialog can place it over
    // its tab control.
    setWindowFlags(Qt::Widget);
    setFont(DialogFont(QStringLiteral("Tahoma"), 8));
    // This is only an initial size; the outer dialog's Layout sets the real geometry.
    resize(DialogUnitsToPixels(QSize(246, 106), font()));

    Placed(new QLabel(QStringLiteral("Initial Dialog Size:"), this), 1109, QRect(7, 9, 75, 10));
    sizeList_ = AddList(this, 1108, QRect(90, 7, 148, 51));
    Placed(new QLabel(QStringLiteral("Icon:"), this), 0, QRect(7, 23, 21, 9));
    iconEdit_ = Placed(new CCfgEdit(this), 1110, QRect(90, 22, 135, 12));
    iconButton_ = Placed(new CCoolButton(BrowseBitmap, BrowseBitmap, BrowseBitmap, this), 1111, QRect(225, 22, 14, 11));
    iconButton_->setText(QStringLiteral("..."));
    Placed(new QLabel(QStringLiteral("Caption:"), this), 0, QRect(7, 37, 32, 9));
    captionEdit_ = Placed(new CCfgEdit(this), 1048, QRect(90, 36, 148, 12));
    Placed(new QLabel(QStringLiteral("Splitter Initial Position:"), this), 0, QRect(7, 52, 79, 9));
    splitterList_ = AddList(this, 1112, QRect(90, 50, 148, 51));

    connect(iconButton_, &CCoolButton::clicked, this, &CMainDialogSettings_General::OnChooseIcon);
}

CMainDialogSettings_General::~CMainDialogSettings_General() = default;

void CMainDialogSettings_General::LoadElement(CXmlBaseElement* element)
{
    // The page expects the project. For any other element both pointers stay null, the lists stay
    // empty, and StoreElement and OnChooseIcon do nothing.
    project_ = dynamic_cast<CXmlProject*>(element);
    mainDialog_ = project_ ? project_->GetMainDialog() : nullptr;
    if (!mainDialog_)
        return;
    // Each item carries the model's value as its key, so SelectItem and GetSelectedItemKey convert
    // between list and model directly.
    sizeList_->AddItem(QStringLiteral("640x480"), enInitialSize_640x480);
    sizeList_->AddItem(QStringLiteral("800x600"), enInitialSize_800x600);
    sizeList_->AddItem(QStringLiteral("1024x768"), enInitialSize_1024x768);
    sizeList_->SelectItem(mainDialog_->GetInitialSize());
    // Nine choices from 10% to 90%, each keyed by its percentage; for example, "30%" has key 30.
    for (int percent = 10; percent <= 90; percent += 10)
        splitterList_->AddItem(QStringLiteral("%1%").arg(percent), percent);
    splitterList_->SelectItem(mainDialog_->GetSplitterPos());
    iconEdit_->setText(ToQString(mainDialog_->GetIconFileName()));
    captionEdit_->setText(ToQString(mainDialog_->GetCaption()));
    // The button is placed one pixel right of the edit and then sized to its bitmap, replacing its
    // template geometry.
    const QRect edit = iconEdit_->geometry();
    iconButton_->move(edit.x() + edit.width() + 1, edit.y());
    iconButton_->SizeToBitmap();
    // CheckIcon may replace the text just loaded with the library icon's file name.
    CheckIcon();
}

void CMainDialogSettings_General::StoreElement()
{
    if (!mainDialog_)
        return;
    // A value the lists cannot show stays as it is rather than becoming one
    // the user never chose.
    int key = 0;
    // The same key variable is reused; each setter runs only when its own list reports a
    // selection.
    if (sizeList_->GetSelectedItemKey(key))
        mainDialog_->SetInitialSize(key);
    if (splitterList_->GetSelectedItemKey(key))
        mainDialog_->SetSplitterPos(key);
    mainDialog_->SetIconFileName(ToZqString(iconEdit_->text()));
    mainDialog_->SetCaption(ToZqString(captionEdit_->text()));
}

void CMainDialogSettings_General::OnChooseIcon()
{
    if (!mainDialog_)
        return;
    // The dialog works on the live project, so any library edits made in it are already applied
    // when it returns.
    CProjectIconsDlg dialog;
    dialog.SetProject(project_);
    dialog.SetSelectedIcon(mainDialog_->GetIconFileName());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The flag stays set once raised and is raised even when the icon dialog is cancelled, because
    // library changes take effect there at once.
    iconLibraryChanged_ = iconLibraryChanged_ || dialog.IsLibraryChanged();
    if (!accepted)
        return;
    // The choice goes to the model immediately, before OK, so cancelling the settings dialog
    // afterwards does not undo it.
    mainDialog_->SetIconFileName(dialog.GetSelectedIcon());
    // The edit shows the name just stored, so that OK does not write back
    // the previous one.
    iconEdit_->setText(ToQString(mainDialog_->GetIconFileName()));
    CheckIcon();
    update();
}

void CMainDialogSettings_General::CheckIcon()
{
    // When the stored name refers to an icon in the project's library, the edit shows that icon's
    // file name; a name not in the library is left as it is.
    if (const CXmlIcon* icon = project_->GetProjectIcons()->GetIcon(mainDialog_->GetIconFileName()))
        iconEdit_->setText(ToQString(icon->GetFileName()));
}

// --- "Tree" --------------------------------------------------------------------

CMainDialogSettings_Tree::CMainDialogSettings_Tree(QWidget* parent) : CPropertyEditorDlg(IDD, parent)
{
    setWindowFlags(Qt::Widget);
    setFont(DialogFont(QStringLiteral("Tahoma"), 8));
    resize(DialogUnitsToPixels(QSize(243, 128), font()));

    // Creates and places one style check box; every box is named by its id, which GetCheckBox
    // relies on.
    auto box = [this](int id, const char* text, QRect units) {
        return Placed(new QCheckBox(QString::fromLatin1(text), this), id, units);
    };
    hideRootNode_ = box(1158, "Hide Root Node", QRect(7, 7, 83, 10));
    hasButtons_ = box(1151, "Has Buttons", QRect(7, 19, 83, 10));
    hasLines_ = box(1152, "Has Lines", QRect(7, 31, 83, 10));
    fullRowSelect_ = box(1153, "Full Row Select", QRect(7, 43, 83, 10));
    showSelectionAlways_ = box(1163, "Show Selection Always", QRect(7, 55, 94, 10));
    singleNodeExpand_ = box(1162, "Single Node Expand", QRect(7, 67, 83, 10));
    linesAtRoot_ = box(1165, "Lines At Root", QRect(7, 80, 83, 10));
    indentLabel_ = Placed(new QLabel(QStringLiteral("Indent"), this), 1166, QRect(7, 92, 29, 10));
    indentEdit_ = Placed(new QLineEdit(this), 1164, QRect(41, 90, 55, 12));
    LimitToInt32(indentEdit_);
    previewLabel_ = Placed(new QLabel(QStringLiteral("Preview:"), this), 1167, QRect(117, 7, 112, 11));
    preview_ = Placed(new CTreeStylePreview(this), 1155, QRect(116, 22, 120, 99));

    // Set only once every control exists, because Layout dereferences them all and a resize event
    // can arrive during construction.
    initialised_ = true;
    preview_->setIconSize(QSize(16, 16));
    Layout();
    RebuildPreview();
    UpdatePreviewStyles();

    // Hiding the root changes which items exist, so the tree is rebuilt before restyling. The
    // other boxes and the indent only restyle.
    connect(hideRootNode_, &QCheckBox::clicked, this, [this] {
        RebuildPreview();
        UpdatePreviewStyles();
    });
    for (QCheckBox* other :
         {hasButtons_, hasLines_, fullRowSelect_, showSelectionAlways_, singleNodeExpand_, linesAtRoot_})
        connect(other, &QCheckBox::clicked, this, &CMainDialogSettings_Tree::UpdatePreviewStyles);
    // Every keystroke in the indent updates the preview; text without a number gives an indent of
    // 0.
    connect(indentEdit_, &QLineEdit::textChanged, this, &CMainDialogSettings_Tree::UpdatePreviewStyles);
}

CMainDialogSettings_Tree::~CMainDialogSettings_Tree() = default;

QCheckBox* CMainDialogSettings_Tree::GetCheckBox(int id) const
{
    // Returns null for an id that does not belong to a check box on this page.
    return findChild<QCheckBox*>(QStringLiteral("ctl%1").arg(id));
}

void CMainDialogSettings_Tree::LoadElement(CXmlBaseElement* element)
{
    // For any other element type tree_ stays null; the controls keep their previous state and
    // StoreElement writes nothing.
    tree_ = dynamic_cast<CXmlMainDialogTree*>(element);
    if (!tree_)
        return;
    hideRootNode_->setChecked(tree_->GetHideRootNode());
    hasButtons_->setChecked(tree_->GetHasButtons());
    hasLines_->setChecked(tree_->GetHasLines());
    fullRowSelect_->setChecked(tree_->GetFullRowSelect());
    showSelectionAlways_->setChecked(tree_->GetShowSelectionAlways());
    singleNodeExpand_->setChecked(tree_->GetSingleNodeExpand());
    linesAtRoot_->setChecked(tree_->GetLinesAtRoot());
    indentEdit_->setText(QString::number(tree_->GetIndent()));
    // The rebuild is needed because the loaded hide-root value may differ from the box's earlier
    // state.
    RebuildPreview();
    UpdatePreviewStyles();
}

void CMainDialogSettings_Tree::StoreElement()
{
    if (!tree_)
        return;
    tree_->SetHideRootNode(hideRootNode_->isChecked());
    tree_->SetHasButtons(hasButtons_->isChecked());
    tree_->SetHasLines(hasLines_->isChecked());
    tree_->SetFullRowSelect(fullRowSelect_->isChecked());
    tree_->SetShowSelectionAlways(showSelectionAlways_->isChecked());
    tree_->SetSingleNodeExpand(singleNodeExpand_->isChecked());
    tree_->SetLinesAtRoot(linesAtRoot_->isChecked());
    tree_->SetIndent(ReadDecimal(indentEdit_->text()));
}

void CMainDialogSettings_Tree::RebuildPreview()
{
    // Clearing deletes every old item, so expansion and selection are lost on each rebuild.
    preview_->clear();
    const QIcon icon = LoadIconResource(PreviewIcon);
    QTreeWidgetItem* root = nullptr;
    // With the root hidden, the four first-level items become top-level items.
    if (!hideRootNode_->isChecked()) {
        root = new QTreeWidgetItem(preview_, {QStringLiteral("Root")});
        root->setIcon(0, icon);
    }
    // A null parent means a top-level item of the preview.
    auto add = [&icon, this](QTreeWidgetItem* parent, const QString& text) {
        auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(preview_, {text});
        item->setIcon(0, icon);
        return item;
    };
    // Three levels of four give 4 + 16 + 64 = 84 items, plus the root when it is shown.
    for (int i = 1; i <= 4; ++i) {
        QTreeWidgetItem* first = add(root, QStringLiteral("Item %1").arg(i));
        for (int j = 1; j <= 4; ++j) {
            QTreeWidgetItem* second = add(first, QStringLiteral("Item %1.%2").arg(i).arg(j));
            for (int k = 1; k <= 4; ++k)
                add(second, QStringLiteral("Item %1.%2.%3").arg(i).arg(j).arg(k));
        }
    }
}

void CMainDialogSettings_Tree::UpdatePreviewStyles()
{
    unsigned styles = 0;
    // The hide-root box is not listed, because it changes the preview's items rather than a style
    // bit.
    const std::pair<QCheckBox*, unsigned> flags[] = {
        {fullRowSelect_, TVS_FULLROWSELECT}, {hasButtons_, TVS_HASBUTTONS},
        {hasLines_, TVS_HASLINES},           {linesAtRoot_, TVS_LINESATROOT},
        {showSelectionAlways_, TVS_SHOWSELALWAYS}, {singleNodeExpand_, TVS_SINGLEEXPAND},
    };
    for (const auto& [box, style] : flags)
        if (box->isChecked())
            styles |= style;
    preview_->SetTreeStyles(styles);
    preview_->SetIndent(ReadDecimal(indentEdit_->text()));
}

void CMainDialogSettings_Tree::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    // Layout returns early for resizes that arrive before initialised_ is set.
    Layout();
}

void CMainDialogSettings_Tree::Layout()
{
    if (!initialised_)
        return;
    int y = 5;
    int widest = 0;
    // The boxes are restacked in this order, which differs from their template order, with 5
    // pixels between them. The widest right edge decides where the preview column starts.
    for (QCheckBox* box : {hideRootNode_, singleNodeExpand_, showSelectionAlways_, hasLines_, hasButtons_,
                           fullRowSelect_, linesAtRoot_}) {
        box->move(5, y);
        y += box->height() + 5;
        widest = std::max(widest, box->x() + box->width());
    }
    indentLabel_->move(5, y);
    // The edit's x follows the label's width; for example, a 40-pixel label puts the edit at x=50.
    indentEdit_->move(indentLabel_->width() + 10, y);
    const int x = widest + 5;
    previewLabel_->move(x, 5);
    const int top = previewLabel_->y() + previewLabel_->height() + 5;
    // The preview takes the remaining width and height, clamped to 0 when the page is smaller than
    // the controls need.
    preview_->setGeometry(x, top, std::max(width() - 5 - x, 0), std::max(height() - 5 - top, 0));
}

// --- the dialog ----------------------------------------------------------------

CMainDialogSettings::CMainDialogSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("mainDialogSettings"));
    setWindowTitle(QStringLiteral("Main Dialog Settings"));
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    // paintEvent fills the whole background, so Qt does not need to clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DialogUnitsToPixels(QSize(274, 159), font()));
    setSizeGripEnabled(true);

    okButton_ = Placed(new QPushButton(QStringLiteral("OK"), this), 1, QRect(164, 138, 50, 14));
    cancelButton_ = Placed(new QPushButton(QStringLiteral("Cancel"), this), 2, QRect(217, 138, 50, 14));
    // As the default button, OK is triggered by Enter, which stores both pages.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &CMainDialogSettings::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &CMainDialogSettings::reject);

    tabCtrl_ = new CEnTabCtrl(this);
    tabCtrl_->setObjectName(QStringLiteral("ctl1157"));
    // Both pages start hidden; Layout shows only the page for the current tab.
    general_ = new CMainDialogSettings_General(this);
    tree_ = new CMainDialogSettings_Tree(this);
    general_->hide();
    tree_->hide();
}

CMainDialogSettings::~CMainDialogSettings()
{
    // The tab control's last change, while it is destroyed, lays out nothing.
    tabCtrl_->disconnect(this);
}

void CMainDialogSettings::showEvent(QShowEvent* e)
{
    // Tab setup and loading run once, on the first show, so a project given through SetProject
    // before exec is seen.
    if (!initialised_)
        OnInitDialog();
    QDialog::showEvent(e);
}

void CMainDialogSettings::OnInitDialog()
{
    tabCtrl_->setFont(MakeFont(QString::fromLatin1(THEME_FONT_FACE), -11, true));
    tabCtrl_->SetBackgroundColor(THEME_TAB_BACK_COLOR);
    tabCtrl_->SetDrawStyle(enTabDrawStyle_Full);
    // The tabs hold empty placeholder widgets. The real pages are siblings laid over the tab
    // control, and pages_ lists them in tab order.
    tabCtrl_->addTab(new QWidget, QStringLiteral("General"));
    tabCtrl_->addTab(new QWidget, QStringLiteral("Tree"));
    tabCtrl_->setCurrentIndex(0);
    tabCtrl_->RemoveTitleStrip();
    pages_ = {general_, tree_};
    shownPage_ = general_;
    // Without a project the pages load nothing, so their StoreElement calls do nothing on OK.
    if (project_) {
        general_->LoadElement(project_);
        // The tree page is given the main dialog's tree element, not the project.
        tree_->LoadElement(project_->GetMainDialog()->GetMainDialogTree());
    }
    // Connected after the tabs are added and the index is set; from now on, each tab switch runs
    // Layout to show the other page.
    connect(tabCtrl_, &QTabWidget::currentChanged, this, &CMainDialogSettings::Layout);
    initialised_ = true;
    Layout();
}

void CMainDialogSettings::accept()
{
    // Both pages store, even one the user never opened.
    general_->StoreElement();
    tree_->StoreElement();
    QDialog::accept();
}

void CMainDialogSettings::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Layout();
}

void CMainDialogSettings::Layout()
{
    if (!initialised_)
        return;
    const QSize cancel = cancelButton_->size();
    // The tab control fills the dialog minus 5-pixel margins and a strip for the buttons. For
    // example, a 400x300 dialog with 23-pixel buttons gives a 390x262 tab control at (5,5).
    tabCtrl_->setGeometry(5, 5, width() - 10, height() - 5 - (cancel.height() + 10));
    cancelButton_->move(width() - 5 - cancel.width(), height() - 5 - cancel.height());
    okButton_->move(cancelButton_->x() - 5 - okButton_->width(), cancelButton_->y());

    // The previous page is hidden first, so a tab switch never leaves two pages showing.
    if (shownPage_)
        shownPage_->hide();
    const int index = tabCtrl_->currentIndex();
    // With no tab selected, no page is shown.
    if (index < 0 || index >= static_cast<int>(pages_.size()))
        return;
    const QRect tabs = tabCtrl_->geometry();
    // The page starts below the tab strip, measured by the current tab's height, and is inset 5
    // pixels; for example, tabs at y=5 with a 20-pixel strip put the page top at 30.
    const int top = tabs.y() + tabCtrl_->GetItemRect(index).Height() + 5;
    shownPage_ = pages_[static_cast<size_t>(index)];
    shownPage_->setGeometry(tabs.x() + 5, top, tabs.width() - 10, tabs.y() + tabs.height() - 5 - top);
    // Raising keeps the page above the tab control it covers.
    shownPage_->raise();
    shownPage_->show();
}

void CMainDialogSettings::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    // Paints the theme background over the whole client area, which WA_OpaquePaintEvent requires.
    FillSolidRect(dc, CRect::FromQRect(rect()), THEME_BACK_COLOR);
}
