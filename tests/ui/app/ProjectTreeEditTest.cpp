/*
 * Tests editing of the project tree: adding and removing elements, the rule that refuses drops,
 * drag and drop driven by synthetic mouse events, the timers that open classes and scroll during a
 * drag, and the structure menu opened by a right click. Results are compared as flat string lists,
 * built from the model by ModelOf and from the shown tree by TreeOf. TreeEditTest is both the
 * fixture and a second view registered with the document, so every update hint the tree sends is
 * recorded in heard. The fake prompt captures each message instead of showing it, and
 * StructureMenuTest runs the full app window instead.
 */
#include "AppTestSupport.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/UiTestSupport.h"

#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The texts GetDropRefusal returns; the cases below expect an empty string for a drop that is
// allowed.
const QString OntoItself = QStringLiteral("An item can't be dropped onto itself");
const QString OntoParent = QStringLiteral("An item can't be dropped onto its parent");
const QString OntoChild = QStringLiteral("An item can't be dropped onto one of its children");
const QString OntoMember = QStringLiteral("A member element can be dropped only onto classes");
const QString NameTaken = QStringLiteral("An element with the same name already exists in the target class.");

// Unchecked cast: use it only for elements created as classes.
CXmlClassInfo* AsClass(CXmlBaseElement* element)
{
    return static_cast<CXmlClassInfo*>(element);
}

// Appends through the parent, so the element gets its usual id, and then renames it.
CXmlBaseElement* AppendNamed(CXmlClassInfo* parent, int dataType, const wchar_t* name)
{
    CXmlBaseElement* element = parent->AppendNewElement(dataType);
    element->SetName(name);
    return element;
}

// Every element below the class as "parent/name As type", in walk order.
void CollectModel(const CXmlClassInfo* parent, QStringList& out)
{
    // Walks the member list in its own order, which need not match the tree's. After a member and
    // then a class are appended, the model lists "Root/NewClass_2 As Class" first, while the tree
    // shows the member first.
    for (const auto& [key, element] : *parent->GetMemberList()) {
        out << ToQString(parent->GetName() + L"/" + MakeItemLabel(element, false));
        // Recurses into classes, so nested members appear right after their class.
        if (element->GetDataType() == enDataType_Class)
            CollectModel(static_cast<const CXmlClassInfo*>(element), out);
    }
}

QStringList ModelOf(const CXmlProject& project)
{
    QStringList out;
    CollectModel(project.GetRootClass(), out);
    return out;
}

// Every item as its depth in dots and its label, in tree order.
QStringList TreeOf(QTreeWidget& tree)
{
    QStringList out;
    // Depth is the number of parents. The root class item has none, so a class two levels below it
    // gets two leading dots.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        out << QString(depth, QLatin1Char('.')) + (*it)->text(0);
    }
    return out;
}

QStringList ChildLabels(const QTreeWidgetItem* item)
{
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i)
        out << item->child(i)->text(0);
    return out;
}

// The drop rule on its own: items that are not in any tree, elements that
// belong to a class of their own.
struct DropRuleFixture {
    // The items map is keyed by element name, except A's member "Speed", which is keyed A1. C's
    // own "Speed" gets no item and serves only as the name clash.
    DropRuleFixture()
    {
        root.SetName(L"Root");
        root.SetDataType(enDataType_Class);
        classA = AsClass(AppendNamed(&root, enDataType_Class, L"A"));
        memberA1 = AppendNamed(classA, enDataType_Long, L"Speed");
        classB = AsClass(AppendNamed(&root, enDataType_Class, L"B"));
        classB1 = AsClass(AppendNamed(classB, enDataType_Class, L"B1"));
        classB2 = AsClass(AppendNamed(classB1, enDataType_Class, L"B2"));
        memberM = AppendNamed(&root, enDataType_String, L"M");
        classC = AsClass(AppendNamed(&root, enDataType_Class, L"C"));
        AppendNamed(classC, enDataType_Double, L"Speed");
        for (CXmlBaseElement* element : {static_cast<CXmlBaseElement*>(&root), static_cast<CXmlBaseElement*>(classA),
                                         memberA1, static_cast<CXmlBaseElement*>(classB),
                                         static_cast<CXmlBaseElement*>(classB1),
                                         static_cast<CXmlBaseElement*>(classB2), memberM,
                                         static_cast<CXmlBaseElement*>(classC)})
            items[element->GetName().str() == L"Speed" ? L"A1" : element->GetName().str()] = {new QTreeWidgetItem,
                                                                                              element};
        // rootItem owns the root item, and the items added below it go with it; none of them is in
        // a QTreeWidget.
        rootItem.reset(items[L"Root"].first);
        rootItem->addChild(items[L"A"].first);
        items[L"A"].first->addChild(items[L"A1"].first);
        rootItem->addChild(items[L"B"].first);
        items[L"B"].first->addChild(items[L"B1"].first);
        items[L"B1"].first->addChild(items[L"B2"].first);
        rootItem->addChild(items[L"M"].first);
        rootItem->addChild(items[L"C"].first);
    }

    // Both names are looked up with at(), so a name not in items throws.
    QString Refusal(const wchar_t* dragged, const wchar_t* target)
    {
        const auto& [draggedItem, draggedElement] = items.at(dragged);
        const auto& [targetItem, targetElement] = items.at(target);
        return GetDropRefusal(draggedItem, targetItem, draggedElement, targetElement);
    }

    CXmlClassInfo root;
    CXmlClassInfo* classA;
    CXmlBaseElement* memberA1;
    CXmlClassInfo* classB;
    CXmlClassInfo* classB1;
    CXmlClassInfo* classB2;
    CXmlBaseElement* memberM;
    CXmlClassInfo* classC;
    std::map<std::wstring, std::pair<QTreeWidgetItem*, CXmlBaseElement*>> items;
    std::unique_ptr<QTreeWidgetItem> rootItem;
};

TEST(GetDropRefusal, TheRulesInTheirOrder)
{
    DropRuleFixture f;
    // Only the direct parent is refused: B2 onto Root, its grandparent, is allowed, as is the
    // member M onto a class two levels down.
    const struct {
        const wchar_t* dragged;
        const wchar_t* target;
        QString expected;
    } cases[] = {
        {L"A1", L"A1", OntoItself},
        {L"A1", L"A", OntoParent},
        {L"B", L"B1", OntoChild},
        {L"B", L"B2", OntoChild},
        {L"A", L"M", OntoMember},
        {L"B", L"A1", OntoMember},  // a member that is not below the dragged item
        {L"A1", L"C", NameTaken},    // C already has a member named "Speed"
        {L"A1", L"B", QString()},
        {L"B2", L"Root", QString()},
        {L"M", L"B2", QString()},
        {L"B1", L"A", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.Refusal(c.dragged, c.target), c.expected)
            << QString::fromStdWString(c.dragged).toStdString() << " onto "
            << QString::fromStdWString(c.target).toStdString();
}

TEST(GetDropRefusal, ANameThatSpellsAnotherMembersKeyIsTaken)
{
    DropRuleFixture f;
    // Members made in the editor are keyed by their id.
    CXmlBaseElement* keyedById = f.classA->AppendNewElement(enDataType_Long);
    // M takes the key of A's new member as its name, so the clash is found against keys as well as
    // against other names.
    f.memberM->SetName(keyedById->GetId());
    EXPECT_EQ(f.Refusal(L"M", L"A"), NameTaken);
}

// A shown tree on a new project, the prompt answered by a fake, and a second
// view that notes what it hears.
class TreeEditTest : public ::testing::Test, public IProjectView {
protected:
    void SetUp() override
    {
        // The previous prompt is kept so TearDown can restore it.
        previousPrompt_ = SetUserPrompt(&prompt);
        // Registered before the new document is made, so this view hears everything the document
        // sends from then on.
        doc.AddView(this);
        doc.OnNewDocument();
        doc.SendInitialUpdate();
        tree.resize(320, 400);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
        root = doc.GetProject()->GetRootClass();
        // Hints from setting up are dropped, so each test counts only its own.
        heard.clear();
    }
    void TearDown() override
    {
        doc.RemoveView(this);
        SetUserPrompt(previousPrompt_);
    }
    // onHint runs inside the notification, so a test can look at the document at the moment each
    // hint is sent.
    void OnUpdate(IProjectView* sender, int hint) override
    {
        heard.emplace_back(sender, hint);
        if (onHint)
            onHint(hint);
    }

    QTreeWidgetItem* Item(const CXmlBaseElement* element) { return tree.FindItemById(element->GetId()); }
    // The project shown anew, every item open; what the test built counts
    // as loaded, unmodified.
    void Rebuild()
    {
        // Tests that add elements straight to the model call this before looking them up in the
        // tree.
        doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
        doc.SetModifiedFlag(false);
        tree.expandAll();
    }
    // Centre of the item's row in viewport coordinates. The item has to be visible, which is why
    // Drop expands everything first.
    QPoint At(const CXmlBaseElement* element) { return tree.visualItemRect(Item(element)).center(); }

    // A left press on the item, a move that starts the drag, and a move to
    // the point.
    void DragTo(const CXmlBaseElement* dragged, QPoint point)
    {
        QWidget& viewport = *tree.viewport();
        const QPoint start = At(dragged);
        uitest::SendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
        // Two pixels past the start distance, so the move counts as the start of a drag.
        uitest::SendMouse(viewport, QEvent::MouseMove, start + QPoint(QApplication::startDragDistance() + 2, 0),
                          Qt::LeftButton);
        uitest::SendMouse(viewport, QEvent::MouseMove, point, Qt::LeftButton);
    }
    // No buttons are held, as after a real release.
    void Release(QPoint point) { uitest::SendMouse(*tree.viewport(), QEvent::MouseButtonRelease, point, Qt::NoButton); }
    void Drop(const CXmlBaseElement* dragged, const CXmlBaseElement* target)
    {
        tree.expandAll();
        DragTo(dragged, At(target));
        Release(At(target));
    }

    apptest::FakePrompt prompt;
    CProjectDoc doc;
    CProjectTreeView tree{&doc};
    CXmlClassInfo* root = nullptr;
    // Sender and hint of each update this view receives, in order.
    std::vector<std::pair<IProjectView*, int>> heard;
    std::function<void(int)> onHint;

private:
    IUserPrompt* previousPrompt_ = nullptr;
};

TEST_F(TreeEditTest, AppendsGoToTheSelectedClassOrTheRoot)
{
    ASSERT_FALSE(doc.IsModified());
    ASSERT_TRUE(tree.CanAppendElement());
    // With no selection both go to the root. One counter numbers both types, so the member is _1
    // and the class _2.
    tree.OnAppendMemberElement();
    tree.OnAppendClassElement();
    QTreeWidgetItem* top = tree.topLevelItem(0);
    EXPECT_EQ(ChildLabels(top), (QStringList{"NewMember_1 As String", "NewClass_2 As Class"}));
    EXPECT_EQ(ModelOf(*doc.GetProject()), (QStringList{"Root/NewClass_2 As Class", "Root/NewMember_1 As String"}));
    EXPECT_TRUE(doc.IsModified());
    // No hint and no selection: the new element's pages wait for the user.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(tree.selectedItems().isEmpty());
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(top->child(0)), enTreeImage_Member);
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(top->child(1)), enTreeImage_Class);

    // Into a selected class; with the ids shown, the label ends with the id.
    tree.setCurrentItem(top->child(1));
    tree.SetShowIds(true);
    tree.OnAppendClassElement();
    EXPECT_EQ(ChildLabels(top->child(1)), QStringList{"NewClass_3 As Class [Class_3]"});
    // The class that received the new element keeps its selection.
    EXPECT_TRUE(top->child(1)->isSelected());

    // A selected member takes nothing.
    tree.setCurrentItem(top->child(0));
    EXPECT_FALSE(tree.CanAppendElement());
    tree.OnAppendMemberElement();
    tree.OnAppendClassElement();
    // Still three elements: the two at the root and the one inside the class.
    EXPECT_EQ(ModelOf(*doc.GetProject()).size(), 3);
    EXPECT_EQ(top->child(0)->childCount(), 0);
}

TEST_F(TreeEditTest, ClassesNestNoDeeperThanAProjectCanBeSaved)
{
    const QString tooDeep =
        QStringLiteral("Classes can be nested at most 1000 levels deep; a deeper project could not be saved.");
    std::vector<CXmlClassInfo*> chain{root};
    // The loop starts at level 1 because the root counts as one, so the chain ends MaxClassNesting
    // classes deep, as checked at the end.
    for (int level = 1; level < MaxClassNesting; ++level)
        chain.push_back(AsClass(chain.back()->AppendNewElement(enDataType_Class)));
    CXmlClassInfo* deepest = chain.back();
    // A class of two levels, and a member, to drop.
    CXmlClassInfo* twoLevels = AsClass(AppendNamed(root, enDataType_Class, L"TwoLevels"));
    twoLevels->AppendNewElement(enDataType_Class);
    CXmlBaseElement* oneLevel = AppendNamed(root, enDataType_Class, L"OneLevel");
    Rebuild();
    QTreeWidgetItem* deepestItem = Item(deepest);
    ASSERT_NE(deepestItem, nullptr);

    tree.setCurrentItem(deepestItem);
    tree.OnAppendClassElement();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, tooDeep);
    // The refused class left no element in the model and no item in the tree.
    EXPECT_EQ(deepest->GetElementCount(0), 0);
    EXPECT_EQ(deepestItem->childCount(), 0);
    // A member adds no class level, so it goes in without a message.
    tree.OnAppendMemberElement();
    EXPECT_EQ(deepest->GetElementCount(enDataType_String), 1);
    EXPECT_EQ(prompt.messages.size(), 1u);

    // Both drops are refused on the deepest class, where even one more level is too deep.
    EXPECT_EQ(GetDropRefusal(Item(twoLevels), deepestItem, twoLevels, deepest), tooDeep);
    EXPECT_EQ(GetDropRefusal(Item(oneLevel), deepestItem, oneLevel, deepest), tooDeep);
    // Onto a class as many levels above the deepest as the dropped class
    // has: exactly as deep.
    CXmlClassInfo* second = chain[chain.size() - 2];
    CXmlClassInfo* third = chain[chain.size() - 3];
    // second is one level above the deepest: a class of one level fits exactly there and one of
    // two does not, while third takes two.
    EXPECT_EQ(GetDropRefusal(Item(oneLevel), Item(second), oneLevel, second), QString());
    EXPECT_EQ(GetDropRefusal(Item(twoLevels), Item(second), twoLevels, second), tooDeep);
    EXPECT_EQ(GetDropRefusal(Item(twoLevels), Item(third), twoLevels, third), QString());
    // No refused append or drop changed the depth.
    EXPECT_EQ(root->GetClassNesting(), MaxClassNesting);
}

TEST_F(TreeEditTest, RemoveIsEnabledForAnySelectedItemButTheRoot)
{
    CXmlBaseElement* member = root->AppendNewElement(enDataType_Long);
    Rebuild();
    EXPECT_FALSE(tree.CanRemoveElement());  // nothing selected
    tree.setCurrentItem(tree.topLevelItem(0));
    // The root item is selected, yet it cannot be removed; the call leaves the tree as it was.
    EXPECT_FALSE(tree.CanRemoveElement());
    tree.OnRemoveElement();
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    tree.setCurrentItem(Item(member));
    EXPECT_TRUE(tree.CanRemoveElement());
    doc.SetModifiedFlag(false);
    tree.clearSelection();
    // With the selection cleared, remove does nothing and marks nothing.
    tree.OnRemoveElement();
    EXPECT_EQ(root->GetElementCount(0), 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(TreeEditTest, RemoveSelectsTheParentWhileTheElementStillExists)
{
    auto* outer = AsClass(root->AppendNewElement(enDataType_Class));
    auto* inner = AsClass(outer->AppendNewElement(enDataType_Class));
    CXmlBaseElement* deep = inner->AppendNewElement(enDataType_Long);
    Rebuild();
    tree.setCurrentItem(Item(inner));
    const zqString innerId = inner->GetId();
    const zqString deepId = deep->GetId();
    heard.clear();
    // Whether the element still existed at each hint.
    std::vector<bool> innerAliveAtHint;
    // Records, at each selection hint, whether inner could still be found.
    onHint = [&](int hint) {
        if (hint == enViewHint_SelectionChanged)
            innerAliveAtHint.push_back(doc.FindElementById(innerId) == inner);
    };
    tree.OnRemoveElement();

    // The pages store into the element and show the parent; once it is gone
    // they show the parent again, as it now is.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].second, enViewHint_SelectionChanged);
    EXPECT_EQ(heard[1].second, enViewHint_SelectionChanged);
    EXPECT_EQ(innerAliveAtHint, (std::vector<bool>{true, false}));
    EXPECT_EQ(doc.GetSelectedElementId().str(), outer->GetId().str());
    EXPECT_EQ(tree.selectedItems().value(0), Item(outer));
    // Removing inner takes its member deep with it, from the document and from the tree.
    EXPECT_EQ(doc.FindElementById(innerId), nullptr);
    EXPECT_EQ(doc.FindElementById(deepId), nullptr);
    EXPECT_EQ(tree.FindItemById(innerId), nullptr);
    EXPECT_EQ(tree.FindItemById(deepId), nullptr);
    EXPECT_EQ(Item(outer)->childCount(), 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(TreeEditTest, RefusedDropsSayWhyAndChangeNothing)
{
    auto* a = AsClass(AppendNamed(root, enDataType_Class, L"A"));
    CXmlBaseElement* speed = AppendNamed(a, enDataType_Long, L"Speed");
    auto* b = AsClass(AppendNamed(root, enDataType_Class, L"B"));
    auto* b1 = AsClass(AppendNamed(b, enDataType_Class, L"B1"));
    CXmlBaseElement* m = AppendNamed(root, enDataType_String, L"M");
    auto* c = AsClass(AppendNamed(root, enDataType_Class, L"C"));
    AppendNamed(c, enDataType_Double, L"Speed");
    Rebuild();
    const QStringList model = ModelOf(*doc.GetProject());
    const QStringList shown = TreeOf(tree);
    const struct {
        const CXmlBaseElement* dragged;
        const CXmlBaseElement* target;
        QString text;
    } cases[] = {
        {speed, speed, OntoItself}, {speed, a, OntoParent}, {b, b1, OntoChild}, {a, m, OntoMember}, {speed, c, NameTaken},
    };
    // Each refused drop shows exactly one OK message and leaves both the model and the tree as
    // they were.
    for (const auto& drop : cases) {
        prompt.messages.clear();
        Drop(drop.dragged, drop.target);
        // A refused drop still ends the drag.
        EXPECT_FALSE(tree.IsDragging());
        ASSERT_EQ(prompt.messages.size(), 1u) << drop.text.toStdString();
        EXPECT_EQ(prompt.messages[0].text, drop.text);
        EXPECT_EQ(prompt.messages[0].caption, QStringLiteral("Pellacor"));
        EXPECT_EQ(prompt.messages[0].buttons, PromptButtons::Ok);
        EXPECT_EQ(ModelOf(*doc.GetProject()), model) << drop.text.toStdString();
        EXPECT_EQ(TreeOf(tree), shown) << drop.text.toStdString();
    }
    // Below the last item there is no target: nothing happens, silently.
    prompt.messages.clear();
    // Two pixels above the bottom of the viewport, below the last item of this short tree.
    DragTo(m, QPoint(20, tree.viewport()->height() - 2));
    EXPECT_EQ(tree.GetDropTarget(), nullptr);
    Release(QPoint(20, tree.viewport()->height() - 2));
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(ModelOf(*doc.GetProject()), model);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(TreeEditTest, TheRootClassIsNotDragged)
{
    DragTo(root, QPoint(20, 200));
    // Pressing on the root and moving never starts a drag, so the release has nothing to drop.
    EXPECT_FALSE(tree.IsDragging());
    Release(QPoint(20, 200));
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(TreeEditTest, ADropMovesTheElementAndSortsTheTargetsChildren)
{
    auto* target = AsClass(AppendNamed(root, enDataType_Class, L"Target"));
    AppendNamed(target, enDataType_Long, L"zeta");
    AppendNamed(target, enDataType_Long, L"Alpha");
    auto* moving = AsClass(AppendNamed(root, enDataType_Class, L"beta"));
    CXmlBaseElement* inside = AppendNamed(moving, enDataType_Date, L"When");
    Rebuild();
    // Keyed by id, the children show in the order they were made.
    EXPECT_EQ(ChildLabels(Item(target)), (QStringList{"zeta As Long", "Alpha As Long"}));

    // The drag is held over the target before the release, so its state during the drag can be
    // checked and captured.
    DragTo(moving, At(target));
    ASSERT_TRUE(tree.IsDragging());
    EXPECT_EQ(tree.GetDropTarget(), Item(target));
    uitest::Grab(tree, QStringLiteral("project-tree-drag"));
    // Only hints from the drop itself are kept.
    heard.clear();
    Release(At(target));

    EXPECT_FALSE(tree.IsDragging());
    EXPECT_EQ(tree.GetDropTarget(), nullptr);
    EXPECT_TRUE(prompt.messages.empty());
    // Moved from the root into Target, with its own member still inside.
    EXPECT_EQ(root->FindElementById(moving->GetId(), false), nullptr);
    EXPECT_EQ(target->FindElementById(moving->GetId(), false), moving);
    EXPECT_EQ(moving->FindElementById(inside->GetId(), false), inside);
    // Label order, without regard to case.
    EXPECT_EQ(ChildLabels(Item(target)), (QStringList{"Alpha As Long", "beta As Class", "zeta As Long"}));
    EXPECT_EQ(Item(moving)->parent(), Item(target));
    EXPECT_EQ(ChildLabels(Item(moving)), QStringList{"When As Date"});
    EXPECT_EQ(ChildLabels(tree.topLevelItem(0)), QStringList{"Target As Class"});
    // The moved element is selected and its pages shown.
    EXPECT_EQ(tree.selectedItems().value(0), Item(moving));
    EXPECT_EQ(doc.GetSelectedElementId().str(), moving->GetId().str());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().second, enViewHint_SelectionChanged);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(TreeEditTest, HoveringOverAClosedClassOpensItAfterTheFirstDelay)
{
    auto* closed = AsClass(AppendNamed(root, enDataType_Class, L"Closed"));
    AppendNamed(closed, enDataType_Long, L"Inside");
    CXmlBaseElement* m = AppendNamed(root, enDataType_String, L"M");
    Rebuild();
    // Closed again after Rebuild opened everything.
    Item(closed)->setExpanded(false);
    DragTo(m, At(closed));
    EXPECT_TRUE(tree.IsDragTimerActive());
    // At 300 ms the class is still closed, so the delay is longer than that.
    QTest::qWait(300);
    EXPECT_FALSE(Item(closed)->isExpanded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Item(closed)->isExpanded(); }, 3000));
    EXPECT_FALSE(tree.IsDragTimerActive());
    Release(At(closed));
    // The drop lands in the class that opened under the pointer.
    EXPECT_EQ(closed->FindElementById(m->GetId(), false), m);
}

TEST_F(TreeEditTest, HoldingInTheTopBandScrollsUpLineByLineUntilTheTop)
{
    std::vector<CXmlBaseElement*> members;
    for (int i = 0; i < 40; ++i)
        members.push_back(root->AppendNewElement(enDataType_Long));
    Rebuild();
    // Short enough that 40 rows need scrolling; events are processed so the new size takes effect
    // before scrolling.
    tree.resize(320, 200);
    QCoreApplication::processEvents();
    tree.scrollToItem(Item(members.back()));
    QScrollBar* bar = tree.verticalScrollBar();
    const int bottom = bar->value();
    // More than four lines are scrolled, so a scroll of three lines up still fits.
    ASSERT_GT(bottom, 4);
    CXmlBaseElement* dragged = members.back();
    ASSERT_TRUE(tree.viewport()->rect().contains(At(dragged)));

    // y = 5 lies in the top band of the viewport.
    DragTo(dragged, QPoint(30, 5));
    ASSERT_TRUE(tree.IsDragging());
    EXPECT_TRUE(tree.IsDragTimerActive());
    QTest::qWait(300);
    // Nothing scrolls before the first delay.
    EXPECT_EQ(bar->value(), bottom);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() < bottom; }, 3000));
    // Scrolling repeats: at least three lines up while the pointer is held still.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() <= bottom - 3; }, 3000));
    // The drop target is whichever item is now under the pointer.
    EXPECT_EQ(tree.GetDropTarget(), tree.itemAt(QPoint(30, 5)));
    // At the top the scrolling stops, and with it the timer.
    bar->setValue(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tree.IsDragTimerActive(); }, 3000));
    EXPECT_EQ(bar->value(), 0);
    // A move over a member stops the waiting; the bottom band arms it again.
    uitest::SendMouse(*tree.viewport(), QEvent::MouseMove, QPoint(30, 100), Qt::LeftButton);
    EXPECT_FALSE(tree.IsDragTimerActive());
    uitest::SendMouse(*tree.viewport(), QEvent::MouseMove, QPoint(30, tree.viewport()->height() - 3), Qt::LeftButton);
    EXPECT_TRUE(tree.IsDragTimerActive());
    // Armed again in the bottom band, it scrolls down from 0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= 1; }, 3000));
    Release(QPoint(30, tree.viewport()->height() - 3));
    EXPECT_FALSE(tree.IsDragTimerActive());
}

TEST_F(TreeEditTest, AProjectSavedAfterDropsHoldsEveryElement)
{
    auto* a = AsClass(AppendNamed(root, enDataType_Class, L"A"));
    auto* b = AsClass(AppendNamed(root, enDataType_Class, L"B"));
    auto* nested = AsClass(AppendNamed(a, enDataType_Class, L"Nested"));
    CXmlBaseElement* x = AppendNamed(nested, enDataType_Long, L"X");
    CXmlBaseElement* y = AppendNamed(root, enDataType_Double, L"Y");
    AppendNamed(b, enDataType_String, L"Y");  // a clash: this drop is refused
    Rebuild();
    // Four drops: Nested into B, X up to the root, Y into B (refused by the clash), then Y into A.
    Drop(nested, b);
    Drop(x, root);
    Drop(y, b);
    Drop(y, a);
    // Only the clash produced a message.
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, NameTaken);
    const QStringList expected{"A/Y As Double",   "B/Nested As Class", "B/Y As String",
                               "Root/A As Class", "Root/B As Class",   "Root/X As Long"};
    // Moved elements are keyed by name, the others by id: compare as sets.
    QStringList moved = ModelOf(*doc.GetProject());
    moved.sort();
    EXPECT_EQ(moved, expected);

    // Saving and loading again checks that moved elements and the others both survive the file.
    testsupport::TempFolder folder("pellacor-tree");
    const QString path = apptest::QPath(folder.Path() / "moved.xml");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    CXmlProject reloaded;
    ASSERT_TRUE(reloaded.LoadFromXmlFile(ToZqString(path)));
    QStringList loaded = ModelOf(reloaded);
    loaded.sort();
    EXPECT_EQ(loaded, expected);
}

using StructureMenuTest = apptest::AppTest;

// Sent straight to the tree: a popup that is open would take a press that
// goes through the window system.
void RightPress(QTreeWidget& tree, QPoint point)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), QPointF(tree.viewport()->mapToGlobal(point)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &press);
}

TEST_F(StructureMenuTest, RightClickChoosesTheItemAndShowsTheMenuBesideIt)
{
    ASSERT_TRUE(Start());
    CProjectTreeView& tree = *Frame().GetTreeView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    EXPECT_TRUE(Frame().GetCommand(ID_APPEND_CLASS_ELEMENT)->isEnabled());
    EXPECT_TRUE(Frame().GetCommand(ID_APPEND_MEMBER_ELEMENT)->isEnabled());
    EXPECT_FALSE(Frame().GetCommand(ID_REMOVE_ELEMENT)->isEnabled());

    // A class and then a member at the root, so the member is child 1 and numbered 2.
    Trigger(ID_APPEND_CLASS_ELEMENT);
    Trigger(ID_APPEND_MEMBER_ELEMENT);
    EXPECT_TRUE(Doc().IsModified());
    tree.expandAll();
    QTreeWidgetItem* member = tree.topLevelItem(0)->child(1);
    ASSERT_EQ(member->text(0), QStringLiteral("NewMember_2 As String"));

    const QRect row = tree.visualItemRect(member);
    // A right press selects the item under it and opens the structure menu.
    RightPress(tree, row.center());
    QMenu* structure = Frame().GetMenu(2);
    EXPECT_TRUE(member->isSelected());
    EXPECT_EQ(Doc().GetSelectedElementId().str(), std::wstring(L"Member_2"));
    ASSERT_TRUE(structure->isVisible());
    // The menu's top-left corner sits level with the top of the row, to the right of the label
    // text and less than 40 pixels past its end.
    const QPoint corner = tree.viewport()->mapFromGlobal(structure->pos());
    EXPECT_EQ(corner.y(), row.top());
    EXPECT_GT(corner.x(), row.left() + tree.fontMetrics().horizontalAdvance(member->text(0)));
    EXPECT_LT(corner.x(), row.left() + tree.fontMetrics().horizontalAdvance(member->text(0)) + 40);
    // A member is selected, so nothing can be appended.
    EXPECT_FALSE(Frame().GetCommand(ID_APPEND_CLASS_ELEMENT)->isEnabled());
    EXPECT_TRUE(Frame().GetCommand(ID_REMOVE_ELEMENT)->isEnabled());
    uitest::Grab(Frame(), QStringLiteral("project-tree-structure-menu-owner"));
    uitest::Grab(*structure, QStringLiteral("project-tree-structure-menu"));
    structure->close();

    // Removing the member leaves the class and selects the root item.
    Trigger(ID_REMOVE_ELEMENT);
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 1);
    EXPECT_TRUE(tree.topLevelItem(0)->isSelected());
    EXPECT_FALSE(Frame().GetCommand(ID_REMOVE_ELEMENT)->isEnabled());

    // Empty space: no selection, and the menu at the pointer appends to the root.
    const QPoint empty(40, tree.visualItemRect(tree.topLevelItem(0)->child(0)).bottom() + 20);
    ASSERT_EQ(tree.itemAt(empty), nullptr);
    RightPress(tree, empty);
    EXPECT_TRUE(tree.selectedItems().isEmpty());
    ASSERT_TRUE(structure->isVisible());
    // On empty space the menu opens exactly at the pointer.
    EXPECT_EQ(tree.viewport()->mapFromGlobal(structure->pos()), empty);
    EXPECT_FALSE(Frame().GetCommand(ID_REMOVE_ELEMENT)->isEnabled());
    EXPECT_TRUE(Frame().GetCommand(ID_APPEND_MEMBER_ELEMENT)->isEnabled());
    structure->close();
    Trigger(ID_APPEND_MEMBER_ELEMENT);
    // The new member went to the root after the class, numbered 3.
    EXPECT_EQ(ChildLabels(tree.topLevelItem(0)), (QStringList{"NewClass_1 As Class", "NewMember_3 As String"}));
}

}  // namespace
