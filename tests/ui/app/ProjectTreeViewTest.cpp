/*
 * Tests how the project tree labels, images and rebuilds its items, and how it exchanges hints
 * with a document's other views. The free functions MakeItemLabel and GetItemImage are checked on
 * their own first. TreeFixture then registers a CProjectTreeView and the fixture itself as views
 * of one CProjectDoc, so every hint the document relays is recorded in heard. Each later test
 * edits the project model, sends a hint through UpdateAllViews, and looks up the tree items by
 * element id. Hints used are ProjectLoaded (rebuild), ElementRenamed (selected item only),
 * TreeLabelsChanged (every label and class image) and SelectionChanged.
 */
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectTreeView.h"

#include "ui/controls/UiTestSupport.h"

#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// One parameter row: name is also the generated test name through the lambda at the end of the
// instantiation, and PrintTo makes failures print that name instead of raw bytes.
struct LabelCase {
    const char* name;
    int dataType;
    bool showIds;
    const wchar_t* expected;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
};

class MakeItemLabelCases : public ::testing::TestWithParam<LabelCase> {};

// The id appears in the label only when showIds is set, as " [id]" after the type.
TEST_P(MakeItemLabelCases, NameAsType)
{
    const LabelCase& c = GetParam();
    CXmlMemberInfo element;
    element.SetName(L"Speed");
    element.SetId(L"Member_7");
    element.SetDataType(c.dataType);
    EXPECT_EQ(MakeItemLabel(&element, c.showIds).str(), std::wstring(c.expected));
}

// The rows show the label pattern "name As type", with a type value outside the rows' set (9 here)
// falling back to UnknownDataType.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeItemLabelCases,
    ::testing::Values(LabelCase{"Long", 1, false, L"Speed As Long"},
                      LabelCase{"Double", 2, false, L"Speed As Double"},
                      LabelCase{"String", 3, false, L"Speed As String"},
                      LabelCase{"Date", 4, false, L"Speed As Date"},
                      LabelCase{"Boolean", 6, false, L"Speed As Boolean"},
                      LabelCase{"Unknown", 9, false, L"Speed As UnknownDataType"},
                      LabelCase{"WithId", 3, true, L"Speed As String [Member_7]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeItemLabel, NoElementGivesAnEmptyLabel)
{
    EXPECT_TRUE(MakeItemLabel(nullptr, true).IsEmpty());
}

// A class's image is chosen by its inheritance flags, with LockedByInheritance taking precedence
// once both are set; any member gets the plain member image whatever its type.
TEST(GetItemImage, ClassesByInheritanceMembersAlike)
{
    CXmlClassInfo plain;
    plain.SetDataType(enDataType_Class);
    EXPECT_EQ(GetItemImage(&plain), enTreeImage_Class);
    plain.SetDefinitionInheritance(true);
    EXPECT_EQ(GetItemImage(&plain), enTreeImage_InheritingClass);
    plain.SetLockedByInheritance(true);
    EXPECT_EQ(GetItemImage(&plain), enTreeImage_InheritedClass);
    CXmlMemberInfo member;
    member.SetDataType(enDataType_Long);
    EXPECT_EQ(GetItemImage(&member), enTreeImage_Member);
}


// The tree of a document, with a second view that notes what it hears.
struct TreeFixture : ::testing::Test, IProjectView {
    TreeFixture()
    {
        // Both views are registered before OnNewDocument and SendInitialUpdate, so each of them is
        // attached when the new document sends its first update.
        doc.AddView(&tree);
        doc.AddView(this);
        doc.OnNewDocument();
        doc.SendInitialUpdate();
    }
    ~TreeFixture() override
    {
        doc.RemoveView(this);
    }
    // Records every hint with its sender, letting tests check who notified whom and how often.
    void OnUpdate(IProjectView* sender, int hint) override { heard.emplace_back(sender, hint); }

    // Walks every item depth first and matches by the id string stored on the item, not by
    // pointer; returns nullptr when the element has no item yet, so an item must exist (via a
    // ProjectLoaded rebuild) before the result is dereferenced.
    QTreeWidgetItem* ItemOf(const CXmlBaseElement* element)
    {
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (CProjectTreeView::GetItemElementId(*it).str() == element->GetId().str())
                return *it;
        return nullptr;
    }

    // doc must stay declared before tree: members are built in declaration order and tree's
    // constructor takes &doc.
    CProjectDoc doc;
    CProjectTreeView tree{&doc};
    std::vector<std::pair<IProjectView*, int>> heard;
};

TEST_F(TreeFixture, RebuildShowsMembersInKeyOrderWithTheirImages)
{
    CXmlClassInfo* root = doc.GetProject()->GetRootClass();
    // Appended elements share one name counter across kinds: nested, member and second become
    // NewClass_1, NewMember_2 and NewMember_3.
    auto* nested = static_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
    CXmlBaseElement* member = nested->AppendNewElement(enDataType_Double);
    CXmlBaseElement* second = root->AppendNewElement(enDataType_Boolean);
    // The tree only shows the new elements after this rebuild hint.
    doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);

    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* top = tree.topLevelItem(0);
    EXPECT_EQ(top->text(0), QStringLiteral("Root As Class"));
    ASSERT_EQ(top->childCount(), 2);
    // Keys are the ids: "Class_1" sorts before "Member_3".
    EXPECT_EQ(top->child(0)->text(0), QStringLiteral("NewClass_1 As Class"));
    EXPECT_EQ(top->child(0)->child(0)->text(0), QStringLiteral("NewMember_2 As Double"));
    EXPECT_EQ(top->child(1)->text(0), QStringLiteral("NewMember_3 As Boolean"));
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(top), enTreeImage_Class);
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(ItemOf(member)), enTreeImage_Member);
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(ItemOf(second)), enTreeImage_Member);
    EXPECT_FALSE(top->icon(0).isNull());
    // Nothing is selected after a rebuild: the root class stands for the selection.
    EXPECT_TRUE(tree.selectedItems().isEmpty());
    EXPECT_EQ(tree.GetSelectedElement(), root);
}

TEST_F(TreeFixture, SelectingAnItemTellsTheOtherViews)
{
    CXmlBaseElement* member = doc.GetProject()->GetRootClass()->AppendNewElement(enDataType_Long);
    doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    // Drops the ProjectLoaded hint so only what the selection produces is counted.
    heard.clear();
    ItemOf(member)->setSelected(true);
    EXPECT_EQ(doc.GetSelectedElementId().str(), member->GetId().str());
    EXPECT_EQ(tree.GetSelectedElement(), member);
    ASSERT_EQ(heard.size(), 1u);
    // The tree is the sender, so the document relays the selection to the other views with the
    // tree as origin.
    EXPECT_EQ(heard[0], std::make_pair(static_cast<IProjectView*>(&tree), static_cast<int>(enViewHint_SelectionChanged)));
}

TEST_F(TreeFixture, RenameRelabelsTheSelectedItemOnly)
{
    CXmlClassInfo* root = doc.GetProject()->GetRootClass();
    CXmlBaseElement* member = root->AppendNewElement(enDataType_Long);
    doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    ItemOf(member)->setSelected(true);
    member->SetName(L"Speed");
    root->SetName(L"Top");
    // Only the selected member is relabelled; root keeps its old label although its name changed
    // too.
    doc.UpdateAllViews(nullptr, enViewHint_ElementRenamed);
    EXPECT_EQ(ItemOf(member)->text(0), QStringLiteral("Speed As Long"));
    EXPECT_EQ(ItemOf(root)->text(0), QStringLiteral("Root As Class"));
    // Hint 4 relabels every item and sets the class images anew.
    auto* nested = static_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
    // A rebuild is needed so the new class gets an item before ItemOf(nested) is used.
    doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    nested->SetDefinitionInheritance(true);
    root->SetLockedByInheritance(true);
    member->SetDataType(enDataType_String);
    doc.UpdateAllViews(nullptr, enViewHint_TreeLabelsChanged);
    EXPECT_EQ(ItemOf(root)->text(0), QStringLiteral("Top As Class"));
    EXPECT_EQ(ItemOf(member)->text(0), QStringLiteral("Speed As String"));
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(ItemOf(root)), enTreeImage_InheritedClass);
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(ItemOf(nested)), enTreeImage_InheritingClass);
}

TEST_F(TreeFixture, RenamingWithoutASelectionChangesNoLabel)
{
    CXmlClassInfo* root = doc.GetProject()->GetRootClass();
    root->SetName(L"Top");
    doc.UpdateAllViews(nullptr, enViewHint_ElementRenamed);
    // With nothing selected, the rename hint has no item to relabel.
    EXPECT_EQ(ItemOf(root)->text(0), QStringLiteral("Root As Class"));
    doc.UpdateAllViews(nullptr, enViewHint_TreeLabelsChanged);
    EXPECT_EQ(ItemOf(root)->text(0), QStringLiteral("Top As Class"));
}

TEST_F(TreeFixture, ShowIdsAppendsTheIdToANewClass)
{
    auto* nested = doc.GetProject()->GetRootClass()->AppendNewElement(enDataType_Class);
    tree.SetShowIds(true);
    doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    EXPECT_EQ(ItemOf(nested)->text(0), QStringLiteral("NewClass_1 As Class [Class_1]"));
    // Turning ids off relabels existing items at once, with no update hint.
    tree.SetShowIds(false);
    EXPECT_EQ(ItemOf(nested)->text(0), QStringLiteral("NewClass_1 As Class"));
}

}  // namespace

TEST_F(TreeFixture, ALabelWiderThanTheTreeIsReadByScrollingSideways)
{
    CXmlClassInfo* root = doc.GetProject()->GetRootClass();
    auto* nested = static_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
    CXmlBaseElement* member = nested->AppendNewElement(enDataType_Double);
    member->SetName(L"AMemberWhoseNameIsMuchWiderThanTheTreePaneOfTheMainWindow");
    doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    tree.expandAll();
    // The tree pane's default width.
    tree.resize(200, 300);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));

    QTreeWidgetItem* item = ItemOf(member);
    // Estimated right edge of the label: the item's left plus the icon width plus the text's
    // advance in the tree's font.
    const int labelRight = tree.visualItemRect(item).left() + tree.iconSize().width() +
                           tree.fontMetrics().horizontalAdvance(item->text(0));
    // Guards the premise: the label must really overflow the 200 pixel viewport for the rest of
    // the test to mean anything.
    ASSERT_GT(labelRight, tree.viewport()->width());
    // The column holds the whole label; the tree scrolls to its end.
    EXPECT_GE(tree.columnWidth(0), uitest::FirstColumnHint(tree));
    ASSERT_TRUE(tree.horizontalScrollBar()->isVisible());
    // After scrolling fully right, the label's end must fall inside the viewport.
    tree.horizontalScrollBar()->setValue(tree.horizontalScrollBar()->maximum());
    EXPECT_LE(tree.visualItemRect(item).right(), tree.viewport()->width());
    uitest::Grab(tree, QStringLiteral("project-tree-scrolled"));
}
