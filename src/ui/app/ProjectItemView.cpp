/*
 * Builds the right-hand editor pane from eight property pages made once, a tab control that shows
 * one set of four of them, and a title strip painted above it. OnInitialUpdate creates the tab
 * control and makes the pages children of the view. After that, OnUpdate reacts to document hints
 * by storing the shown pages into their element, loading them from the newly selected one, or
 * refreshing them. The tab control carries only empty placeholder widgets, and PlaceActivePage
 * lays the real page over the tab area by geometry. The selected tab is remembered separately for
 * classes and members, so each kind reopens on its last tab.
 */
#include "ui/app/ProjectItemView.h"

#include "model/XmlBaseElement.h"
#include "ui/app/ClassInfoDlgCardinality.h"
#include "ui/app/ClassInfoDlgGlobal.h"
#include "ui/app/ClassInfoDlgGui.h"
#include "ui/app/ClassInfoDlgTreeIcons.h"
#include "ui/app/MemberInfoDlgDataFormat.h"
#include "ui/app/MemberInfoDlgGlobal.h"
#include "ui/app/MemberInfoDlgGui.h"
#include "ui/app/MemberInfoDlgValidation.h"
#include "ui/app/PropertyEditorDlg.h"
#include "ui/controls/Painting.h"
#include "ui/controls/TabCtrl.h"
#include "ui/controls/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QSignalBlocker>

namespace {

constexpr unsigned TitleStripLeft = 169;
constexpr unsigned TitleStripFill = 168;
// Pixels between the tab control's edges and the page, used by GetPageRect.
constexpr int PageMargin = 5;

// Pairs a tab's label with the page that tab shows.
struct TabEntry {
    const char* text;
    enElementPage page;
};

// The order here is the tab order: tab i of the control shows pageSet_[i].
constexpr TabEntry ClassTabs[4] = {
    {"Global", enElementPage_ClassGlobal},
    {"Gui", enElementPage_ClassGui},
    {"Cardinality", enElementPage_ClassCardinality},
    {"Tree View", enElementPage_ClassTreeView},
};

// The member tabs show Data Format before Validation, which is not the enum's order.
constexpr TabEntry MemberTabs[4] = {
    {"Global", enElementPage_MemberGlobal},
    {"Data Format", enElementPage_MemberDataFormat},
    {"Validation", enElementPage_MemberValidation},
    {"Gui", enElementPage_MemberGui},
};

bool IsClass(const CXmlBaseElement* element)
{
    // A null element counts as a member, so with nothing shown a tab change is recorded in
    // lastMemberTab_.
    return element && element->GetDataType() == enDataType_Class;
}

// Swallows the focus-out of the widget it watches.
class FocusOutEater : public QObject {
protected:
    // Returning true for FocusOut keeps that event from the watched widget, so the widget cannot
    // react to losing focus; every other event passes on.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::FocusOut; }
};

}  // namespace

ElementPages CreateElementPages()
{
    // All eight slots are filled, so GetPage never returns null for pages made here.
    ElementPages pages;
    pages[enElementPage_ClassCardinality] = std::make_unique<CClassInfoDlg_Cardinality>();
    pages[enElementPage_ClassGlobal] = std::make_unique<CClassInfoDlg_Global>();
    pages[enElementPage_ClassGui] = std::make_unique<CClassInfoDlg_Gui>();
    pages[enElementPage_ClassTreeView] = std::make_unique<CClassInfoDlg_TreeIcons>();
    pages[enElementPage_MemberGlobal] = std::make_unique<CMemberInfoDlg_Global>();
    pages[enElementPage_MemberValidation] = std::make_unique<CMemberInfoDlg_Validation>();
    pages[enElementPage_MemberDataFormat] = std::make_unique<CMemberInfoDlg_DataFormat>();
    pages[enElementPage_MemberGui] = std::make_unique<CMemberInfoDlg_Gui>();
    return pages;
}

CRect GetPageRect(const CRect& tabCtrl, int tabHeight)
{
    // Example: a tab control at (0,50)-(400,300) whose tab row is 20 high gives the page
    // (5,75)-(395,295).
    return CRect(tabCtrl.left + PageMargin, tabCtrl.top + tabHeight + PageMargin, tabCtrl.right - PageMargin,
                 tabCtrl.bottom - PageMargin);
}

CProjectItemView::CProjectItemView(CProjectDoc* document, QWidget* parent)
    : CProjectItemView(document, CreateElementPages(), parent)
{
}

CProjectItemView::CProjectItemView(CProjectDoc* document, ElementPages pages, QWidget* parent)
    : QWidget(parent), document_(document), pages_(std::move(pages))
{
    setObjectName(QStringLiteral("projectItemView"));
    // paintEvent fills the whole view, so Qt need not clear it before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The Validation page formats what is typed next with the places typed
    // on the Data Format page, before they are stored.
    auto* format = dynamic_cast<CMemberInfoDlg_DataFormat*>(pages_[enElementPage_MemberDataFormat].get());
    auto* validation = dynamic_cast<CMemberInfoDlg_Validation*>(pages_[enElementPage_MemberValidation].get());
    // Pages of other types supplied by a caller make the casts fail, and then the two pages are
    // not linked.
    if (format && validation)
        connect(format, &CMemberInfoDlg_DataFormat::decimalPlacesTyped, validation,
                &CMemberInfoDlg_Validation::FollowDecimalPlaces);
    if (document_)
        document_->AddView(this);
}

CProjectItemView::~CProjectItemView()
{
    if (document_)
        document_->RemoveView(this);
    // The pages go first, while the view they stand on is still whole.
    pageSet_.clear();
    // shownPage_ and pageSet_ hold raw pointers into pages_, so they are cleared before the pages
    // are destroyed.
    shownPage_ = nullptr;
    for (auto& page : pages_)
        page.reset();
}

void CProjectItemView::OnInitialUpdate()
{
    IProjectView::OnInitialUpdate();
    // The base class runs on every call, but the controls are built only once.
    if (initialised_)
        return;

    tabFont_ = QFont(QString::fromLatin1(THEME_FONT_FACE));
    tabFont_.setPixelSize(11);
    tabFont_.setBold(true);

    tabCtrl_ = new CEnTabCtrl(this);
    tabCtrl_->setObjectName(QStringLiteral("ctl%1").arg(TabCtrlId));
    tabCtrl_->setFont(tabFont_);
    // Each of the four tabs needs a widget; these placeholders fill that need and stay empty.
    for (QWidget*& placeholder : tabPlaceholders_)
        placeholder = new QWidget(tabCtrl_);
    tabCtrl_->show();

    // The pages become children of the view, hidden until placed.
    for (auto& page : pages_) {
        // Pages already parented to the view are left as they are.
        if (page && page->parentWidget() != this) {
            page->setParent(this, Qt::Widget);
            page->hide();
        }
    }

    tabCtrl_->SetBackgroundColor(THEME_TAB_BACK_COLOR);
    tabCtrl_->SetDrawStyle(enTabDrawStyle_Full);
    titleStrip_.SetBitmaps(TitleStripLeft, TitleStripFill);
    CEnTabCtrl::SetCustomLook(true, enTabLook_Flat | enTabLook_Selection | enTabLook_BackTabs);
    connect(tabCtrl_, &QTabWidget::currentChanged, this, &CProjectItemView::OnTabChanged);
    // initialised_ is set before LayOut, which places the tab control below the title strip and
    // lays out the page.
    initialised_ = true;
    LayOut();
}

void CProjectItemView::OnUpdate(IProjectView*, int hint)
{
    // Hints that arrive before the first initial update are ignored, as there are no tabs to fill
    // yet.
    if (!tabCtrl_)
        return;
    switch (hint) {
    case enViewHint_ProjectLoaded:
        Reload();
        break;
    case enViewHint_SelectionChanged:
        // The pages are stored into the element shown so far before Reload binds them to the new
        // selection; in the other order the edits would go to the new element or be lost.
        StorePages();
        Reload();
        break;
    case enViewHint_ElementRenamed:
    case enViewHint_TreeLabelsChanged: {
        // A page may change the set's pages while they are refreshed.
        const std::vector<CPropertyEditorDlg*> pages = pageSet_;
        for (CPropertyEditorDlg* page : pages)
            page->RefreshElement();
        break;
    }
    case enViewHint_StorePages:
        StorePages();
        break;
    default:
        break;
    }
}

void CProjectItemView::StorePages()
{
    // A copy of the set is walked, as in OnUpdate, so a page that changes pageSet_ while storing
    // does not upset the loop.
    const std::vector<CPropertyEditorDlg*> pages = pageSet_;
    for (CPropertyEditorDlg* page : pages)
        page->StoreElement();
}

void CProjectItemView::LeavePagesQuietly()
{
    QWidget* focus = QApplication::focusWidget();
    // Nothing is done when no widget has focus, when the view itself has it, or when it lies
    // outside the view.
    if (!focus || focus == this || !isAncestorOf(focus))
        return;
    // The element a page is bound to may be gone with the previous project,
    // and a store left to the focus change would write into it.
    FocusOutEater eater;
    // The filter lives on the stack, so it is installed only while the focus moves to the view and
    // removed before it goes out of scope.
    focus->installEventFilter(&eater);
    setFocus(Qt::OtherFocusReason);
    focus->removeEventFilter(&eater);
}

void CProjectItemView::Reload()
{
    LeavePagesQuietly();
    // The element is looked up again by id on every reload, so a pointer from an earlier project
    // is never reused.
    shownElement_ = document_ ? document_->FindElementById(document_->GetSelectedElementId()) : nullptr;
    if (!shownElement_) {
        // Signals are blocked so that clearing the tabs does not reach OnTabChanged and overwrite
        // the remembered tab with -1.
        const QSignalBlocker quiet(tabCtrl_);
        tabCtrl_->clear();
        pageSet_.clear();
        // No page may stay visible bound to an element that is not shown.
        PlaceActivePage();
        return;
    }
    SetUpTabSet(IsClass(shownElement_));
    // The pages load only after SetUpTabSet has chosen the set that fits the element's kind.
    const std::vector<CPropertyEditorDlg*> pages = pageSet_;
    for (CPropertyEditorDlg* page : pages)
        page->LoadElement(shownElement_);
}

void CProjectItemView::SetUpTabSet(bool isClass)
{
    const TabEntry* tabs = isClass ? ClassTabs : MemberTabs;
    pageSet_.clear();
    // Example: for a member, pageSet_ becomes the Global, Data Format, Validation and Gui pages
    // taken from pages_.
    for (int i = 0; i < 4; ++i)
        pageSet_.push_back(pages_[tabs[i].page].get());
    {
        // Tabs changed from here tell nobody, as the control's own messages do.
        const QSignalBlocker quiet(tabCtrl_);
        tabCtrl_->clear();
        for (int i = 0; i < 4; ++i)
            tabCtrl_->addTab(tabPlaceholders_[i], QString::fromLatin1(tabs[i].text));
        tabCtrl_->setCurrentIndex(isClass ? lastClassTab_ : lastMemberTab_);
    }
    // The index set while signals were blocked never reached OnTabChanged, so the page is placed
    // here directly.
    PlaceActivePage();
}

void CProjectItemView::PlaceActivePage()
{
    if (shownPage_)
        shownPage_->hide();
    shownPage_ = nullptr;
    if (pageSet_.empty() || !tabCtrl_)
        return;
    const int selected = tabCtrl_->currentIndex();
    // An index of -1, as after clear, or one past the set leaves no page shown.
    if (selected < 0 || selected >= static_cast<int>(pageSet_.size()))
        return;
    // The rectangle comes from the tab control's geometry in view coordinates, because the page is
    // a child of the view and not of the tab control.
    const CRect rect = GetPageRect(CRect::FromQRect(tabCtrl_->geometry()), tabCtrl_->GetItemRect(selected).Height());
    CPropertyEditorDlg* page = pageSet_[selected];
    page->setGeometry(rect.ToQRect());
    // The page overlaps the tab control, so it is raised above it before being shown.
    page->raise();
    page->show();
    shownPage_ = page;
}

void CProjectItemView::OnTabChanged()
{
    const int selected = tabCtrl_->currentIndex();
    // The kind of the shown element decides which remembered tab this change updates.
    if (IsClass(shownElement_))
        lastClassTab_ = selected;
    else
        lastMemberTab_ = selected;
    PlaceActivePage();
}

void CProjectItemView::LayOut()
{
    // The top TitleStripHeight pixels go to the title strip, even before the tab control exists,
    // and the tab control takes the rest of the view.
    const CRect client = CRect::FromQRect(rect());
    titleStrip_.SetRect(CRect(client.left, client.top, client.right, client.top + TitleStripHeight));
    if (!tabCtrl_)
        return;
    tabCtrl_->setGeometry(
        CRect(client.left, client.top + TitleStripHeight, client.right, client.bottom).ToQRect());
    PlaceActivePage();
}

void CProjectItemView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayOut();
}

void CProjectItemView::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect client = CRect::FromQRect(rect());
    // The background and the strip are painted here; the tab control and the pages paint
    // themselves as children.
    FillSolidRect(dc, client, THEME_BACK_COLOR);
    titleStrip_.Draw(dc);
}
