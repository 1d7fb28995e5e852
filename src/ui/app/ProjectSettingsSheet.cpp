/*
 * Builds a settings dialog whose tree on the left lists pages by caption path and whose right side
 * shows the chosen page in a stacked widget under a caption label. AddPage splits a caption such
 * as "A::B::Page" into node names, creates any missing nodes, and stores the page pointer in the
 * leaf item. Choosing an item shows its page, or, for a node, a text built from the empty-page
 * format. Apply is enabled while any page reports itself modified; Apply and OK run OnApply on
 * every page and then clear their modified flags. CreateProjectSettingsSheet puts together the
 * three language pages from the document's project settings.
 */
#include "ui/app/ProjectSettingsSheet.h"

#include "model/ProjectSettings.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/TargetSettingsPages.h"
#include "ui/controls/Bitmaps.h"
#include "ui/controls/TreeLabels.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The tree's images: a node without a page, a page.
constexpr unsigned NodeIcon = 130;
constexpr unsigned PageIcon = 153;
// Role under which a page item keeps its page pointer; node items hold none, which is how nodes
// and pages are told apart.
constexpr int PageRole = Qt::UserRole;

}  // namespace

CProjectSettingsSheet::CProjectSettingsSheet(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    setObjectName(QStringLiteral("projectSettingsSheet"));

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("pageTree"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    ScrollLabelsSideways(tree_);

    pageCaption_ = new QLabel(this);
    pageCaption_->setObjectName(QStringLiteral("pageCaption"));
    pageCaption_->setFrameShape(QFrame::StyledPanel);
    pageCaption_->setAutoFillBackground(true);
    pageCaption_->setBackgroundRole(QPalette::Mid);
    QFont captionFont = pageCaption_->font();
    captionFont.setBold(true);
    pageCaption_->setFont(captionFont);
    pageCaption_->setContentsMargins(4, 2, 4, 2);

    stack_ = new QStackedWidget(this);
    // The empty page is the stack's first widget, shown for nodes and for no item.
    emptyPage_ = new QLabel(stack_);
    emptyPage_->setObjectName(QStringLiteral("emptyPage"));
    emptyPage_->setAlignment(Qt::AlignCenter);
    emptyPage_->setWordWrap(true);
    stack_->addWidget(emptyPage_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    // Apply starts disabled until some page reports a change.
    GetApplyButton()->setEnabled(false);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CProjectSettingsSheet::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CProjectSettingsSheet::reject);
    connect(GetApplyButton(), &QPushButton::clicked, this, &CProjectSettingsSheet::ApplyChanges);

    auto* pageSide = new QVBoxLayout;
    pageSide->addWidget(pageCaption_);
    pageSide->addWidget(stack_, 1);
    auto* panes = new QHBoxLayout;
    panes->addWidget(tree_);
    panes->addLayout(pageSide, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons_);

    // Every change of the current item, including the one AddPage makes, updates the caption and
    // the right side.
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { ShowItem(current); });
}

CProjectSettingsSheet::~CProjectSettingsSheet() = default;

void CProjectSettingsSheet::SetTreeWidth(int pixels)
{
    treeWidth_ = pixels;
    FitTreeWidth();
}

void CProjectSettingsSheet::FitTreeWidth()
{
    // The tree is never narrower than the width given to SetTreeWidth, and it widens to fit its
    // labels.
    tree_->setFixedWidth(std::max(treeWidth_, WidthShowingLabels(tree_)));
}

QPushButton* CProjectSettingsSheet::GetApplyButton() const { return buttons_->button(QDialogButtonBox::Apply); }

QTreeWidgetItem* CProjectSettingsSheet::NodeFor(const QStringList& path)
{
    // Walks the path from the top level, reusing a node with the same text and no page, and
    // otherwise creating one; an empty path returns null, meaning the top level.
    QTreeWidgetItem* parent = nullptr;
    for (const QString& name : path) {
        QTreeWidgetItem* found = nullptr;
        const int count = parent ? parent->childCount() : tree_->topLevelItemCount();
        for (int i = 0; i < count && !found; ++i) {
            QTreeWidgetItem* item = parent ? parent->child(i) : tree_->topLevelItem(i);
            // Page items are passed over, so a page and a node may share a name without the page
            // being taken as the node.
            if (item->text(0) == name && !item->data(0, PageRole).value<void*>())
                found = item;
        }
        if (!found) {
            found = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(tree_, {name});
            found->setIcon(0, LoadIconResource(NodeIcon));
            found->setExpanded(true);
        }
        parent = found;
    }
    return parent;
}

void CProjectSettingsSheet::AddPage(CSettingsPage* page)
{
    // Example: the caption "Code::C++" gives the node path ["Code"] and the item name "C++"; a
    // caption without "::" gives an empty path and a top-level item.
    QStringList path = page->GetCaption().split(QStringLiteral("::"));
    const QString name = path.takeLast();
    QTreeWidgetItem* parent = NodeFor(path);
    auto* item = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(tree_, {name});
    item->setIcon(0, LoadIconResource(PageIcon));
    item->setData(0, PageRole, QVariant::fromValue(static_cast<void*>(page)));
    if (parent)
        parent->setExpanded(true);
    FitTreeWidth();

    // The stack becomes the page's parent here, so the dialog owns the page from now on.
    stack_->addWidget(page);
    pages_.push_back(page);
    connect(page, &CSettingsPage::modifiedChanged, this, &CProjectSettingsSheet::UpdateApplyButton);
    // The first page added becomes current, and ShowItem shows it.
    if (!tree_->currentItem())
        tree_->setCurrentItem(item);
}

void CProjectSettingsSheet::SetEmptyPageText(const QString& format)
{
    emptyPageFormat_ = format;
    // The empty page's text is rebuilt at once for the current item.
    ShowItem(tree_->currentItem());
}

void CProjectSettingsSheet::SetActivePage(CSettingsPage* page)
{
    // A page that was never added leaves the current item unchanged.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->data(0, PageRole).value<void*>() == page) {
            tree_->setCurrentItem(*it);
            return;
        }
    }
}

CSettingsPage* CProjectSettingsSheet::GetActivePage() const
{
    QWidget* shown = stack_->currentWidget();
    // The cast holds because every widget in the stack other than emptyPage_ came through AddPage.
    return shown == emptyPage_ ? nullptr : static_cast<CSettingsPage*>(shown);
}

void CProjectSettingsSheet::ShowItem(QTreeWidgetItem* item)
{
    auto* page = item ? static_cast<CSettingsPage*>(item->data(0, PageRole).value<void*>()) : nullptr;
    pageCaption_->setText(item ? item->text(0) : QString());
    if (page) {
        stack_->setCurrentWidget(page);
        return;
    }
    // "%s" as the C library would fill it: the node's text, taken literally.
    QString text = emptyPageFormat_;
    // Only the first "%s" is filled. For example, the format "Select a child of '%s'." on the node
    // "Targets" gives "Select a child of 'Targets'."; with no item the "%s" becomes empty.
    const int at = text.indexOf(QStringLiteral("%s"));
    if (at >= 0)
        text.replace(at, 2, item ? item->text(0) : QString());
    emptyPage_->setText(text);
    stack_->setCurrentWidget(emptyPage_);
}

void CProjectSettingsSheet::UpdateApplyButton()
{
    bool modified = false;
    // All pages are checked on each modifiedChanged, so Apply stays enabled while any page is
    // modified.
    for (const CSettingsPage* page : pages_)
        modified = modified || page->IsModified();
    GetApplyButton()->setEnabled(modified);
}

void CProjectSettingsSheet::ApplyChanges()
{
    // Every page applies before any is marked unmodified, and then Apply is disabled again.
    for (CSettingsPage* page : pages_)
        page->OnApply();
    for (CSettingsPage* page : pages_)
        page->SetModified(false);
    UpdateApplyButton();
}

void CProjectSettingsSheet::accept()
{
    // OK applies the pages even when none is modified.
    ApplyChanges();
    QDialog::accept();
}

std::unique_ptr<CProjectSettingsSheet> CreateProjectSettingsSheet(CProjectDoc& document, QWidget* parent)
{
    // The document must have a project, since its settings are read at once.
    CXmlProject* project = document.GetProject();
    CXmlProjectSettings* settings = project->GetProjectSettings();

    auto* cpp = new CPropPage_CppSettings;
    auto* atl = new CPropPage_AtlSettings;
    auto* cSharp = new CPropPage_CSharpSettings;
    cpp->SetSettings(settings->GetProjectSettings_Cpp());
    // The ATL page is given the project as well as its settings.
    atl->SetSettings(settings->GetProjectSettings_Atl(), project);
    cSharp->SetSettings(settings->GetProjectSettings_CSharp());

    auto sheet = std::make_unique<CProjectSettingsSheet>(QStringLiteral("Project Settings"), parent);
    sheet->SetTreeWidth(200);
    for (CSettingsPage* page : std::initializer_list<CSettingsPage*>{cpp, atl, cSharp}) {
        sheet->AddPage(page);
        // Any page's projectChanged marks the document modified; the document is the connection's
        // context, so the link ends with it.
        QObject::connect(page, &CSettingsPage::projectChanged, &document, [&document] { document.SetModifiedFlag(); });
    }
    sheet->SetEmptyPageText(QStringLiteral("Please select a child item of '%s'."));
    sheet->SetActivePage(cpp);
    InstallFolderBrowserDialog();
    // The caller owns the sheet and, through its children, the pages.
    return sheet;
}
