/*
 * Tests CProjectItemView, which shows the document's selected element as a tab control over
 * property pages. Eight SpyPage objects stand in for the real pages and write each load, store and
 * refresh call to one shared log, so a test can compare the exact order of calls. ViewFixture
 * builds a small element tree, creates the view with the spy pages, and also registers itself as a
 * view to note the hints it hears. Start sends the initial update and a project-loaded hint and
 * then clears the log, so each test sees only the calls its own steps cause.
 */
#include "../controls/UiTestSupport.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectItemView.h"
#include "ui/app/PropertyEditorDlg.h"
#include "ui/controls/TabCtrl.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A page that notes each call of the protocol as "<page> <call>".
class SpyPage : public CPropertyEditorDlg {
public:
    SpyPage(std::string name, Log* log) : CPropertyEditorDlg(0), name_(std::move(name)), log_(log) {}
    void LoadElement(CXmlBaseElement* element) override
    {
        // Keeps the element given last, so a test can tell which element each page was loaded
        // with.
        bound = element;
        log_->push_back(name_ + " load");
    }
    void StoreElement() override { log_->push_back(name_ + " store"); }
    void RefreshElement() override { log_->push_back(name_ + " refresh"); }
    CXmlBaseElement* bound = nullptr;

private:
    std::string name_;
    Log* log_;
};

// One name per page, indexed by enElementPage, so MakeSpyPages gives page i the name PageNames[i];
// these are the names that appear in the log.
const char* const PageNames[enElementPage_Count] = {"cCard", "cGlobal", "cGui", "cTree",
                                                    "mGlobal", "mValid", "mFormat", "mGui"};

ElementPages MakeSpyPages(Log* log)
{
    ElementPages pages;
    // The pages are owned by unique_ptr and handed to the view together with the array.
    for (int i = 0; i < enElementPage_Count; ++i)
        pages[i] = std::make_unique<SpyPage>(PageNames[i], log);
    return pages;
}

// Builds the log lines expected from calling the given pages in the given order; for example
// {"cGui","cTree"} with "store" gives "cGui store", then "cTree store".
Log Calls(std::initializer_list<const char*> pages, const char* call)
{
    Log calls;
    for (const char* page : pages)
        calls.push_back(std::string(page) + " " + call);
    return calls;
}

// a is taken by value, so the caller's vector is left as it was.
Log Join(Log a, const Log& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These lists are in tab order, not enum order: the class tabs read Global, Gui, Cardinality, Tree
// View and the member tabs Global, Data Format, Validation, Gui, and the pages are called in that
// order.
const std::initializer_list<const char*> ClassSet = {"cGlobal", "cGui", "cCard", "cTree"};
const std::initializer_list<const char*> MemberSet = {"mGlobal", "mFormat", "mValid", "mGui"};

QStringList TabTexts(const CEnTabCtrl* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// A document with Root { Alpha { Inner }, Beta, Speed, Size } shown by a view
// of spy pages, and a second view that notes the hints it hears.
struct ViewFixture : ::testing::Test, IProjectView {
    ViewFixture()
    {
        doc.OnNewDocument();
        root = doc.GetProject()->GetRootClass();
        alpha = static_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
        alpha->AppendNewElement(enDataType_Class);
        beta = static_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
        speed = root->AppendNewElement(enDataType_Long);
        size = root->AppendNewElement(enDataType_Double);
        view.resize(520, 420);
        // The fixture registers itself, so it hears every hint the document sends.
        doc.AddView(this);
    }
    // Taken off the document while the document still exists, since members are destroyed after
    // this body.
    ~ViewFixture() override { doc.RemoveView(this); }
    void OnUpdate(IProjectView*, int hint) override { heard.push_back(hint); }

    // The id is set first; the hint then makes the view show the element whose id is selected.
    void Select(const CXmlBaseElement* element)
    {
        doc.SetSelectedElementId(element->GetId());
        doc.UpdateAllViews(nullptr, enViewHint_SelectionChanged);
    }
    void Start()
    {
        doc.SendInitialUpdate();
        doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
        log.clear();
    }
    SpyPage* Page(enElementPage page) { return static_cast<SpyPage*>(view.GetPage(page)); }

    Log log;
    CProjectDoc doc;
    // Declared after log and doc, so both are built before the view receives pointers to them.
    CProjectItemView view{&doc, MakeSpyPages(&log)};
    CXmlClassInfo* root = nullptr;
    CXmlClassInfo* alpha = nullptr;
    CXmlClassInfo* beta = nullptr;
    CXmlBaseElement* speed = nullptr;
    CXmlBaseElement* size = nullptr;
    std::vector<int> heard;
};

TEST_F(ViewFixture, HintsBeforeTheInitialUpdateAreIgnoredAndItLoadsNothing)
{
    // Before SendInitialUpdate the view has no tab control and ignores the hint.
    doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    EXPECT_EQ(view.GetTabCtrl(), nullptr);
    doc.SendInitialUpdate();
    ASSERT_NE(view.GetTabCtrl(), nullptr);
    EXPECT_EQ(view.GetTabCtrl()->objectName(), QStringLiteral("ctl1001"));
    // After the initial update the tab control exists but holds no tabs, and no page is shown
    // until a later hint loads an element.
    EXPECT_EQ(view.GetTabCtrl()->count(), 0);
    EXPECT_EQ(view.GetShownPage(), nullptr);
    EXPECT_TRUE(log.empty());
    // The pages are children of the view, so that they can tell the document.
    EXPECT_EQ(view.GetPage(enElementPage_ClassGlobal)->parentWidget(), &view);
    EXPECT_EQ(view.GetPage(enElementPage_ClassGlobal)->GetProjectDoc(), &doc);
    EXPECT_EQ(view.GetTabCtrl()->GetDrawStyle(), enTabDrawStyle_Full);
    EXPECT_EQ(CEnTabCtrl::GetCustomLook(), 0x15u);
}

TEST_F(ViewFixture, EachKindHasItsTabSetInTabOrder)
{
    Start();
    EXPECT_EQ(TabTexts(view.GetTabCtrl()),
              (QStringList{"Global", "Gui", "Cardinality", "Tree View"}));
    // Every class page is loaded, not only the shown one: the cardinality page holds root while
    // the Global page is shown.
    EXPECT_EQ(Page(enElementPage_ClassCardinality)->bound, root);
    EXPECT_EQ(view.GetShownElement(), root);
    EXPECT_EQ(view.GetShownPage(), view.GetPage(enElementPage_ClassGlobal));

    Select(speed);
    EXPECT_EQ(TabTexts(view.GetTabCtrl()),
              (QStringList{"Global", "Data Format", "Validation", "Gui"}));
    EXPECT_EQ(Page(enElementPage_MemberGui)->bound, speed);
    // A member shows the member set, again starting on its first tab.
    EXPECT_EQ(view.GetShownPage(), view.GetPage(enElementPage_MemberGlobal));
}

TEST_F(ViewFixture, EachHintReachesThePagesOfTheShownSet)
{
    Start();
    Select(speed);
    // The pages of the class shown before store, then the member's load.
    EXPECT_EQ(log, Join(Calls(ClassSet, "store"), Calls(MemberSet, "load")));
    // The cases run in order. The first reloads with root selected, which swaps back to the class
    // pages without storing the member pages, and the later cases depend on that;
    // enViewHint_Initial and 9 reach no page.
    const struct {
        int hint;
        Log expected;
    } cases[] = {
        {enViewHint_ProjectLoaded, Calls(ClassSet, "load")},
        {enViewHint_ElementRenamed, Calls(ClassSet, "refresh")},
        {enViewHint_TreeLabelsChanged, Calls(ClassSet, "refresh")},
        {enViewHint_StorePages, Calls(ClassSet, "store")},
        {enViewHint_Initial, {}},
        {9, {}},
    };
    doc.SetSelectedElementId(root->GetId());
    for (const auto& c : cases) {
        log.clear();
        doc.UpdateAllViews(nullptr, c.hint);
        EXPECT_EQ(log, c.expected) << "hint " << c.hint;
    }
}

TEST_F(ViewFixture, PagesNotifyEveryViewOnlyWhenTheViewHostsThem)
{
    Start();
    heard.clear();
    // A page hosted by the view sends through the document, so the fixture hears the hint and
    // every shown page is refreshed, the sender among them.
    view.GetPage(enElementPage_ClassGlobal)->NotifyViews(enViewHint_ElementRenamed);
    EXPECT_EQ(heard, std::vector<int>{enViewHint_ElementRenamed});
    // The sending page is refreshed with the others.
    EXPECT_EQ(log, Calls(ClassSet, "refresh"));

    // A page with no parent has no document to tell.
    SpyPage loose("loose", &log);
    EXPECT_EQ(loose.GetProjectDoc(), nullptr);
    SpyPage inner("inner", &log);
    // This page is nested inside another page rather than the view itself, so it also finds no
    // document; only a direct child of the view does.
    inner.setParent(view.GetPage(enElementPage_ClassGui), Qt::Widget);
    EXPECT_EQ(inner.GetProjectDoc(), nullptr);
    heard.clear();
    loose.NotifyViews(enViewHint_TreeLabelsChanged);
    inner.NotifyViews(enViewHint_TreeLabelsChanged);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ViewFixture, TheLastTabIsRememberedPerKind)
{
    Start();
    // Tab 3 of the class set is Tree View.
    view.GetTabCtrl()->setCurrentIndex(3);
    EXPECT_EQ(view.GetShownPage(), view.GetPage(enElementPage_ClassTreeView));
    Select(speed);
    EXPECT_EQ(view.GetTabCtrl()->currentIndex(), 0);
    view.GetTabCtrl()->setCurrentIndex(2);
    EXPECT_EQ(view.GetShownPage(), view.GetPage(enElementPage_MemberValidation));

    Select(beta);
    // beta is a class, so the class tab 3 comes back; later size is a member, so the member tab 2
    // comes back.
    EXPECT_EQ(view.GetTabCtrl()->currentIndex(), 3);
    EXPECT_EQ(view.GetShownPage(), view.GetPage(enElementPage_ClassTreeView));
    Select(size);
    EXPECT_EQ(view.GetTabCtrl()->currentIndex(), 2);
    EXPECT_EQ(view.GetLastClassTab(), 3);
    EXPECT_EQ(view.GetLastMemberTab(), 2);
    // Only the shown page is visible.
    for (int i = 0; i < enElementPage_Count; ++i)
        EXPECT_EQ(view.GetPage(enElementPage(i))->isVisibleTo(&view),
                  i == enElementPage_MemberValidation) << PageNames[i];
}

TEST_F(ViewFixture, ThePageLiesFivePixelsInsideTheTabControl)
{
    Start();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (int width : {520, 300}) {
        view.resize(width, 420);
        const QRect tabs = view.GetTabCtrl()->geometry();
        // The tab control starts 50 pixels down and fills the rest: 420 - 50 = 370 high, at full
        // width.
        EXPECT_EQ(tabs, QRect(0, 50, width, 370));
        const int tabHeight = view.GetTabCtrl()->GetItemRect(0).Height();
        EXPECT_GT(tabHeight, 0);
        // The page is inset 5 pixels on each side, below the tab row.
        EXPECT_EQ(view.GetShownPage()->geometry(),
                  QRect(tabs.left() + 5, tabs.top() + tabHeight + 5, tabs.width() - 10,
                        tabs.height() - tabHeight - 10));
    }
    // With a 20-pixel tab row this works out as left 0+5=5, top 50+20+5=75, right 300-5=295,
    // bottom 420-5=415.
    EXPECT_EQ(GetPageRect(CRect(0, 50, 300, 420), 20), CRect(5, 75, 295, 415));
    uitest::Grab(view, QStringLiteral("item-view-spy-pages"));
}

TEST_F(ViewFixture, AnIdOfNoElementLeavesNoTabsAndNoPage)
{
    Start();
    // An id that no element has, so the load hint finds nothing to show.
    doc.SetSelectedElementId(L"Class_999");
    doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    EXPECT_EQ(view.GetTabCtrl()->count(), 0);
    EXPECT_TRUE(view.GetPageSet().empty());
    EXPECT_EQ(view.GetShownElement(), nullptr);
    EXPECT_EQ(view.GetShownPage(), nullptr);
    EXPECT_FALSE(view.GetPage(enElementPage_ClassGlobal)->isVisibleTo(&view));
    log.clear();
    // With no page set, store and rename hints reach no page.
    doc.UpdateAllViews(nullptr, enViewHint_StorePages);
    doc.UpdateAllViews(nullptr, enViewHint_ElementRenamed);
    EXPECT_TRUE(log.empty());
}

}  // namespace
