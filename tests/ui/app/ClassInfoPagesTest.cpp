/*
 * Builds a project in a document, places its tree view and item view side by side, selects classes
 * in the tree and checks the class's global and cardinality pages against the model. Selecting
 * another element in the tree stores the page being left, and so does an enViewHint_StorePages
 * update. The name box, the inheritance box and the inheritance list write to the model at once,
 * while captions, description, cardinality and limits wait for such a store. Rebuild republishes
 * the hand-built project and clears the modified flag, so IsModified afterwards tells whether a
 * page changed anything. Two standalone tests cover the helpers that move multi-line text between
 * the model and a plain text edit.
 */
#include "../controls/UiTestSupport.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "ui/app/ClassInfoDlgCardinality.h"
#include "ui/app/ClassInfoDlgGlobal.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectItemView.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/TabCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tree and the editor of a document, side by side as in the main window.
struct PagesFixture : ::testing::Test {
    // The tree and the view are declared after the splitter, so they are destroyed before it and
    // leave its child list on their own; hosting them together lets tests show a real window when
    // keys or focus matter.
    PagesFixture()
    {
        splitter.addWidget(&tree);
        splitter.addWidget(&view);
        splitter.resize(900, 560);
        splitter.setSizes({200, 700});
        // A new document followed by the initial update gives every view its first state before
        // the root class is taken.
        doc.OnNewDocument();
        doc.SendInitialUpdate();
        root = doc.GetProject()->GetRootClass();
    }

    CXmlClassInfo* AddClass(CXmlClassInfo* parent, const wchar_t* name)
    {
        // The cast relies on enDataType_Class producing a class element.
        auto* info = static_cast<CXmlClassInfo*>(parent->AppendNewElement(enDataType_Class));
        info->SetName(name);
        return info;
    }
    CXmlBaseElement* AddMember(CXmlClassInfo* parent, const wchar_t* name, int dataType = enDataType_String)
    {
        CXmlBaseElement* member = parent->AppendNewElement(dataType);
        member->SetName(name);
        return member;
    }
    // The project the test built counts as loaded: unmodified.
    void Rebuild()
    {
        doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
        doc.SetModifiedFlag(false);
    }
    QTreeWidgetItem* ItemOf(const CXmlBaseElement* element)
    {
        return tree.FindItemById(element->GetId());
    }
    // Selects the element in the tree, as a click does.
    void Select(const CXmlBaseElement* element) { tree.setCurrentItem(ItemOf(element)); }

    CClassInfoDlg_Global* Global()
    {
        return static_cast<CClassInfoDlg_Global*>(view.GetPage(enElementPage_ClassGlobal));
    }
    CClassInfoDlg_Cardinality* Cardinality()
    {
        return static_cast<CClassInfoDlg_Cardinality*>(view.GetPage(enElementPage_ClassCardinality));
    }
    template <typename Control>
    Control* Ctl(QWidget* page, int id)
    {
        // Controls are found by the object name "ctl" followed by the id; a miss is reported with
        // the id, and the function still returns null.
        auto* control = page->findChild<Control*>(QStringLiteral("ctl%1").arg(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    QStringList ListTexts(QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    CProjectDoc doc;
    QSplitter splitter;
    CProjectTreeView tree{&doc};
    CProjectItemView view{&doc};
    CXmlClassInfo* root = nullptr;
};

// --- Global ----------------------------------------------------------------

TEST(MultiLineText, ShowsLinesAndGivesThemBackWithCrLf)
{
    QPlainTextEdit edit;
    // Mixed breaks go in, and the box shows each of them as a plain newline.
    SetMultiLineText(&edit, L"one\r\ntwo\nthree");
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("one\ntwo\nthree"));
    // Unchanged, the text keeps the line breaks it came with.
    EXPECT_EQ(GetMultiLineText(&edit, L"one\r\ntwo\nthree").str(), std::wstring(L"one\r\ntwo\nthree"));
    edit.appendPlainText(QStringLiteral("four"));
    // Once the box is edited, every break comes back as CRLF, including the one that was a bare
    // LF.
    EXPECT_EQ(GetMultiLineText(&edit, L"one\r\ntwo\nthree").str(), std::wstring(L"one\r\ntwo\r\nthree\r\nfour"));
}

// Whatever the box turns into a line break of its own (a bare carriage
// return, a separator) or shows otherwise, an unchanged box gives the text
// back as it came.
TEST(MultiLineText, AnUnchangedBoxGivesBackWhatItWasGiven)
{
    // Each text holds something the box shows differently: bare CRs, a CR before a CRLF, the
    // Unicode line and paragraph separators, and a no-break space.
    const wchar_t* texts[] = {L"first\rsecond", L"\r", L"a\r\r\nb", L"a\u2028b\u2029c", L"no\u00a0break"};
    for (const wchar_t* text : texts) {
        QPlainTextEdit edit;
        SetMultiLineText(&edit, text);
        // ToUtf8 puts the failing text into the failure message.
        EXPECT_EQ(GetMultiLineText(&edit, text).str(), std::wstring(text)) << CString(text).ToUtf8();
    }
}

TEST_F(PagesFixture, GlobalShowsAndStoresTheClassTexts)
{
    CXmlClassInfo* gear = AddClass(root, L"Gear");
    gear->SetCaption(L"Gear caption");
    gear->SetContainerCaption(L"Gears");
    gear->SetDescription(L"first\r\nsecond");
    Rebuild();
    Select(gear);
    ASSERT_EQ(Global()->GetClassInfo(), gear);
    // 1009, 1010 and 1013 hold the name, caption and container caption, and 1011 holds the
    // description, with CRLF shown as a plain newline.
    EXPECT_EQ(Ctl<QLineEdit>(Global(), 1009)->text(), QStringLiteral("Gear"));
    EXPECT_EQ(Ctl<QLineEdit>(Global(), 1010)->text(), QStringLiteral("Gear caption"));
    EXPECT_EQ(Ctl<QLineEdit>(Global(), 1013)->text(), QStringLiteral("Gears"));
    auto* description = Ctl<QPlainTextEdit>(Global(), 1011);
    EXPECT_EQ(description->toPlainText(), QStringLiteral("first\nsecond"));
    EXPECT_FALSE(doc.IsModified());

    // Storing what is shown changes nothing.
    doc.UpdateAllViews(nullptr, enViewHint_StorePages);
    EXPECT_FALSE(doc.IsModified());

    Ctl<QLineEdit>(Global(), 1010)->setText(QStringLiteral("New caption"));
    // Enter in the description starts a new line; Escape leaves the page open.
    splitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
    description->moveCursor(QTextCursor::End);
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, "third");
    QTest::keyClick(description, Qt::Key_Escape);
    EXPECT_TRUE(Global()->isVisible());
    // Leaving Gear for Root stores the page: the new caption, and the description with its third
    // line, all breaks as CRLF.
    Select(root);
    EXPECT_EQ(gear->GetCaption().str(), std::wstring(L"New caption"));
    EXPECT_EQ(gear->GetDescription().str(), std::wstring(L"first\r\nsecond\r\nthird"));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PagesFixture, LeavingTheNameBoxStoresTheNameAndRelabelsTheTree)
{
    CXmlClassInfo* gear = AddClass(root, L"Gear");
    Rebuild();
    Select(gear);
    auto* caption = Ctl<QLineEdit>(Global(), 1010);
    caption->setText(QStringLiteral("not yet"));
    auto* name = Ctl<QLineEdit>(Global(), 1009);
    name->setText(QStringLiteral("Wheel"));
    // A synthetic focus-out, as from Tab, triggers the immediate name store without showing a
    // window.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(name, &leave);
    EXPECT_EQ(gear->GetName().str(), std::wstring(L"Wheel"));
    // The tree label is rebuilt from the new name.
    EXPECT_EQ(ItemOf(gear)->text(0), QStringLiteral("Wheel As Class"));
    EXPECT_TRUE(doc.IsModified());
    // Only the name is stored at once.
    EXPECT_TRUE(gear->GetCaption().IsEmpty());
    EXPECT_EQ(caption->text(), QStringLiteral("not yet"));
}

TEST_F(PagesFixture, InheritanceOffersEveryClassButRootItselfItsContainersAndInheritingOnes)
{
    CXmlClassInfo* outer = AddClass(root, L"outer");
    CXmlClassInfo* inner = AddClass(outer, L"Inner");
    CXmlClassInfo* user = AddClass(root, L"User");
    CXmlClassInfo* copy = AddClass(root, L"Copy");
    copy->SetDefinitionInheritance(true);
    CXmlClassInfo* base = AddClass(root, L"base");
    Rebuild();

    // outer contains Inner, Copy already inherits, and base and User are plain; each case lists
    // what the shown class is offered, in name order ignoring case. Root, the shown class, classes
    // containing it and Copy never appear, and outer, which contains a class, gets an empty list
    // and a disabled box.
    const struct {
        CXmlClassInfo* shown;
        QStringList offered;
        bool boxEnabled;
    } cases[] = {
        {inner, {"base", "User"}, true},
        {user, {"base", "Inner", "outer"}, true},
        {base, {"Inner", "outer", "User"}, true},
        {outer, {}, false},
    };
    auto* box = Ctl<QCheckBox>(Global(), 1084);
    auto* list = Ctl<QComboBox>(Global(), 1083);
    for (const auto& c : cases) {
        Select(c.shown);
        EXPECT_EQ(ListTexts(list), c.offered) << ToQString(c.shown->GetName()).toStdString();
        // No class is preselected, and the list stays disabled because no shown class has
        // inheritance turned on.
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(box->isEnabled(), c.boxEnabled);
        EXPECT_FALSE(list->isEnabled());
    }
}

TEST_F(PagesFixture, InheritanceEnablingFollowsNestedClassesAndTheBox)
{
    CXmlClassInfo* plain = AddClass(root, L"Plain");
    Rebuild();
    Select(plain);
    auto* box = Ctl<QCheckBox>(Global(), 1084);
    auto* list = Ctl<QComboBox>(Global(), 1083);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(list->isEnabled());
    // The box writes the flag to the model at once and enables the list to match.
    box->click();
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(plain->GetDefinitionInheritance());
    box->click();
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(plain->GetDefinitionInheritance());
}

TEST_F(PagesFixture, ChoosingAnInheritedClassMovesTheLockAndRelabelsTheTree)
{
    CXmlClassInfo* user = AddClass(root, L"User");
    CXmlClassInfo* first = AddClass(root, L"First");
    CXmlClassInfo* second = AddClass(root, L"Second");
    Rebuild();
    Select(user);
    auto* box = Ctl<QCheckBox>(Global(), 1084);
    auto* list = Ctl<QComboBox>(Global(), 1083);
    box->click();
    // Choosing from the list stores the inherited id immediately, locks the chosen class and
    // updates both tree icons.
    list->setCurrentIndex(list->findText(QStringLiteral("First")));
    EXPECT_EQ(user->GetInheritClassId().str(), first->GetId().str());
    EXPECT_TRUE(first->GetLockedByInheritance());
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(ItemOf(first)), enTreeImage_InheritedClass);
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(ItemOf(user)), enTreeImage_InheritingClass);

    // Switching to Second moves the lock: First is released and gets the plain class icon back.
    list->setCurrentIndex(list->findText(QStringLiteral("Second")));
    EXPECT_EQ(user->GetInheritClassId().str(), second->GetId().str());
    EXPECT_FALSE(first->GetLockedByInheritance());
    EXPECT_TRUE(second->GetLockedByInheritance());
    EXPECT_EQ(CProjectTreeView::GetItemImageIndex(ItemOf(first)), enTreeImage_Class);

    // Clearing the box keeps the inherited class and its lock.
    box->click();
    EXPECT_FALSE(user->GetDefinitionInheritance());
    EXPECT_EQ(user->GetInheritClassId().str(), second->GetId().str());
    EXPECT_TRUE(second->GetLockedByInheritance());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PagesFixture, AClassInheritedByAnotherKeepsItsLock)
{
    CXmlClassInfo* user = AddClass(root, L"User");
    CXmlClassInfo* other = AddClass(root, L"Other");
    CXmlClassInfo* shared = AddClass(root, L"Shared");
    CXmlClassInfo* next = AddClass(root, L"Next");
    // User and Other both inherit Shared, which starts locked.
    for (CXmlClassInfo* info : {user, other}) {
        info->SetInheritClassId(shared->GetId());
        info->SetDefinitionInheritance(true);
    }
    shared->SetLockedByInheritance(true);
    Rebuild();
    Select(user);
    auto* list = Ctl<QComboBox>(Global(), 1083);
    EXPECT_EQ(list->currentText(), QStringLiteral("Shared"));
    // Shared stays locked after User leaves it, because Other still inherits it; the lock is
    // released only when Other leaves too.
    list->setCurrentIndex(list->findText(QStringLiteral("Next")));
    EXPECT_TRUE(next->GetLockedByInheritance());
    EXPECT_TRUE(shared->GetLockedByInheritance());

    Select(other);
    list->setCurrentIndex(list->findText(QStringLiteral("Next")));
    EXPECT_FALSE(shared->GetLockedByInheritance());
}

TEST_F(PagesFixture, TheInheritedClassIsFoundByItsIdNotItsName)
{
    CXmlClassInfo* user = AddClass(root, L"User");
    // Two classes named Twin and one named twin: only the id can tell the inherited one apart.
    AddClass(root, L"Twin");
    CXmlClassInfo* twin = AddClass(root, L"Twin");
    AddClass(root, L"twin");
    user->SetInheritClassId(twin->GetId());
    user->SetDefinitionInheritance(true);
    twin->SetLockedByInheritance(true);
    Rebuild();
    Select(user);
    auto* list = Ctl<QComboBox>(Global(), 1083);
    ASSERT_GE(list->currentIndex(), 0);
    // The list entry carries the class id as item data, and the selected entry holds the second
    // Twin's id.
    EXPECT_EQ(list->currentData().toString(), ToQString(twin->GetId()));
    // A store with the entry unchanged keeps the id and the lock.
    doc.UpdateAllViews(nullptr, enViewHint_StorePages);
    EXPECT_EQ(user->GetInheritClassId().str(), twin->GetId().str());
    EXPECT_TRUE(twin->GetLockedByInheritance());
}

TEST_F(PagesFixture, AClassWithNestedClassesNeverChangesItsInheritance)
{
    CXmlClassInfo* user = AddClass(root, L"User");
    CXmlClassInfo* base = AddClass(root, L"Base");
    user->SetInheritClassId(base->GetId());
    user->SetDefinitionInheritance(true);
    base->SetLockedByInheritance(true);
    // The nested class gives User an empty list, and storing must not clear the inheritance that
    // was already set.
    AddClass(user, L"Nested");
    Rebuild();
    Select(user);
    EXPECT_EQ(Ctl<QComboBox>(Global(), 1083)->count(), 0);
    doc.UpdateAllViews(nullptr, enViewHint_StorePages);
    EXPECT_EQ(user->GetInheritClassId().str(), base->GetId().str());
    EXPECT_TRUE(base->GetLockedByInheritance());
}

TEST_F(PagesFixture, ANewProjectWhileTheNameBoxHasTheFocusStoresNothing)
{
    CXmlClassInfo* gear = AddClass(root, L"Gear");
    Rebuild();
    splitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
    // The window must be active for the name box to really take focus.
    splitter.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splitter));
    Select(gear);
    auto* name = Ctl<QLineEdit>(Global(), 1009);
    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    name->setText(QStringLiteral("Typed"));
    // The old project is gone when the hint arrives.
    doc.OnNewDocument();
    // The new root is named Root, so neither the typed text nor Gear reaches the new project, and
    // the page shows the new root.
    EXPECT_EQ(doc.GetProject()->GetRootClass()->GetName().str(), std::wstring(L"Root"));
    EXPECT_EQ(Global()->GetClassInfo(), doc.GetProject()->GetRootClass());
    EXPECT_EQ(name->text(), QStringLiteral("Root"));
}

// --- Cardinality -------------------------------------------------------------

struct LimitCase {
    // One store case: which range is edited (array or map), the limits in the model beforehand,
    // what the min and max boxes and edits are set to, and the limits expected after StoreElement.
    const char* name;
    bool map;
    int storedMin, storedMax;
    bool minChecked;
    const char* minText;
    bool maxChecked;
    const char* maxText;
    int expectedMin, expectedMax;
    // Prints the case by its name in gtest output.
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class LimitStoreCases : public PagesFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitStoreCases, StoresBothLimits)
{
    const LimitCase& c = GetParam();
    CXmlClassInfo* items = AddClass(root, L"Items");
    CXmlClassCardinality* cardinality = items->GetCardinality();
    // Both maxima start at -1, meaning no limit, and are then overwritten in both ranges with the
    // case's stored limits, so the check of the unedited range has a known value.
    cardinality->SetArrayMaxSize(-1);
    cardinality->SetMapMaxSize(-1);
    for (bool map : {false, true}) {
        StoreSizeLimits(cardinality, map, c.storedMin, c.storedMax);
    }
    ASSERT_EQ(c.map ? cardinality->GetMapMinSize() : cardinality->GetArrayMinSize(), c.storedMin);
    ASSERT_EQ(c.map ? cardinality->GetMapMaxSize() : cardinality->GetArrayMaxSize(), c.storedMax);
    Rebuild();
    Select(items);
    // The map controls are 1061/1062 and 1055/1056, and the array controls are 1059/1060 and
    // 1053/1054; each max control's id is its min control's id plus one.
    const int boxes = c.map ? 1061 : 1059;
    const int edits = c.map ? 1055 : 1053;
    Ctl<QCheckBox>(Cardinality(), boxes)->setChecked(c.minChecked);
    Ctl<QLineEdit>(Cardinality(), edits)->setText(QString::fromLatin1(c.minText));
    Ctl<QCheckBox>(Cardinality(), boxes + 1)->setChecked(c.maxChecked);
    Ctl<QLineEdit>(Cardinality(), edits + 1)->setText(QString::fromLatin1(c.maxText));
    // StoreElement is called directly, with the page still shown.
    Cardinality()->StoreElement();
    EXPECT_EQ(c.map ? cardinality->GetMapMinSize() : cardinality->GetArrayMinSize(), c.expectedMin);
    EXPECT_EQ(c.map ? cardinality->GetMapMaxSize() : cardinality->GetArrayMaxSize(), c.expectedMax);
    // The other range is stored as its controls show it.
    EXPECT_EQ(c.map ? cardinality->GetArrayMaxSize() : cardinality->GetMapMaxSize(), c.storedMax);
}

// The rows trace the store rules: an unchecked max gives -1 and an unchecked min gives 0; min 8
// with max 3 gives 8 and 9; min 20 above max 15 gives 0 and 15; an empty min edit stores 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitStoreCases,
    ::testing::Values(LimitCase{"RaisedPast", false, 0, 10, true, "20", true, "30", 20, 30},
                      LimitCase{"LoweredPast", false, 20, 30, true, "0", true, "10", 0, 10},
                      LimitCase{"MapRaisedPast", true, 0, 10, true, "20", true, "30", 20, 30},
                      LimitCase{"MinimumWithoutMaximum", false, 0, 10, true, "25", false, "10", 25, -1},
                      LimitCase{"UncheckedMinimumIsZero", true, 3, 10, false, "3", true, "7", 0, 7},
                      LimitCase{"MaximumBelowMinimumIsMinimumPlusOne", false, 0, 10, true, "8", true, "3", 8, 9},
                      LimitCase{"MinimumAboveBothIsZero", true, 0, 10, true, "20", true, "15", 0, 15},
                      LimitCase{"EmptyTextIsZero", false, 5, 10, true, "", true, "12", 0, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagesFixture, LimitsShowAsBoxesAndTheirValues)
{
    CXmlClassInfo* first = AddClass(root, L"First");
    first->GetCardinality()->SetArrayMinSize(0);
    first->GetCardinality()->SetArrayMaxSize(12);
    CXmlClassInfo* second = AddClass(root, L"Second");
    second->GetCardinality()->SetArrayMaxSize(-1);
    second->GetCardinality()->SetCardinality(enCardinality_Array);
    Rebuild();
    Select(first);
    // The limits 0 and 12 show as checked boxes with their values.
    EXPECT_TRUE(Ctl<QCheckBox>(Cardinality(), 1059)->isChecked());
    EXPECT_EQ(Ctl<QLineEdit>(Cardinality(), 1053)->text(), QStringLiteral("0"));
    EXPECT_TRUE(Ctl<QCheckBox>(Cardinality(), 1060)->isChecked());
    EXPECT_EQ(Ctl<QLineEdit>(Cardinality(), 1054)->text(), QStringLiteral("12"));
    Select(second);
    // No limit: the box is cleared and the edit keeps what it showed.
    EXPECT_FALSE(Ctl<QCheckBox>(Cardinality(), 1060)->isChecked());
    EXPECT_EQ(Ctl<QLineEdit>(Cardinality(), 1054)->text(), QStringLiteral("12"));
    // Typing takes digits only.
    auto* edit = Ctl<QLineEdit>(Cardinality(), 1053);
    edit->clear();
    // The minus and the letter are refused, and of the ten digits typed only nine are kept, so the
    // final 0 is lost.
    QTest::keyClicks(edit, "-12a34567890");
    EXPECT_EQ(edit->text(), QStringLiteral("123456789"));
}

TEST_F(PagesFixture, TheSortKeyIsTheMemberOfExactlyThatName)
{
    CXmlClassInfo* items = AddClass(root, L"Items");
    // None of Items' members is named exactly Key: key differs in case and KeyOld is longer, and
    // the nested class is not a candidate.
    AddMember(items, L"KeyOld");
    AddMember(items, L"key");
    AddMember(items, L"Amount", enDataType_Long);
    AddClass(items, L"Nested");
    items->GetCardinality()->SetMapSortKey(L"Key");
    CXmlClassInfo* keyed = AddClass(root, L"Keyed");
    AddMember(keyed, L"Key");
    AddMember(keyed, L"KeyOld");
    keyed->GetCardinality()->SetMapSortKey(L"KeyOld");
    Rebuild();
    auto* list = Ctl<QComboBox>(Cardinality(), 1058);

    Select(items);
    // Members are listed in name order ignoring case, and the unmatched key leaves no entry
    // selected.
    EXPECT_EQ(ListTexts(list), (QStringList{"Amount", "key", "KeyOld"}));
    EXPECT_EQ(list->currentIndex(), -1);
    // A key that names no member stays until the user picks another.
    Select(keyed);
    // Leaving Items stored nothing that changed its key, and the document is not marked modified.
    EXPECT_EQ(items->GetCardinality()->GetMapSortKey().str(), std::wstring(L"Key"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(list->currentText(), QStringLiteral("KeyOld"));
    Select(items);
    // Coming back to Items stores Keyed with its matching key unchanged.
    EXPECT_EQ(keyed->GetCardinality()->GetMapSortKey().str(), std::wstring(L"KeyOld"));
}

TEST_F(PagesFixture, TheRadioButtonsChooseTheCardinalityStoredWithThePage)
{
    CXmlClassInfo* items = AddClass(root, L"Items");
    Rebuild();
    Select(items);
    auto* map = Ctl<QRadioButton>(Cardinality(), 1052);
    EXPECT_TRUE(Ctl<QRadioButton>(Cardinality(), 1050)->isChecked());
    map->click();
    // The page holds the choice and has not written it to the model yet.
    EXPECT_EQ(Cardinality()->GetEditedCardinality(), enCardinality_Map);
    EXPECT_EQ(items->GetCardinality()->GetCardinality(), enCardinality_SingleInstance);
    // A refresh shows the model's cardinality again.
    doc.UpdateAllViews(nullptr, enViewHint_TreeLabelsChanged);
    EXPECT_TRUE(Ctl<QRadioButton>(Cardinality(), 1050)->isChecked());
    map->click();
    // The expectations below take 1112 and 1113 into the display-toolbar and use-container-node
    // settings.
    Ctl<QCheckBox>(Cardinality(), 1112)->setChecked(true);
    Ctl<QCheckBox>(Cardinality(), 1113)->setChecked(false);
    // Selecting Root stores the page for Items.
    Select(root);
    EXPECT_EQ(items->GetCardinality()->GetCardinality(), enCardinality_Map);
    EXPECT_TRUE(items->GetCardinality()->GetDisplayToolbar());
    EXPECT_FALSE(items->GetCardinality()->GetUseContainerNode());
}

TEST_F(PagesFixture, CardinalityEnablingFollowsTheChoiceAndTheBoxes)
{
    CXmlClassInfo* items = AddClass(root, L"Items");
    items->GetCardinality()->SetArrayMaxSize(-1);
    Rebuild();
    Select(items);
    // The order is: array boxes, array edits, map boxes, map edits, 1057, the sort key list 1058,
    // and the two boxes 1112 and 1113.
    const int controls[] = {1059, 1060, 1053, 1054, 1061, 1062, 1055, 1056, 1057, 1058, 1112, 1113};
    // Per cardinality, the controls enabled, in the order above; the array
    // maximum's box and the map minimum's box are unchecked.
    const struct {
        int radio;
        std::vector<int> enabled;
    } cases[] = {
        {1050, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1051, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {1052, {0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1}},
    };
    // The map minimum's box starts unchecked, so its edit is disabled in the map case; the array
    // maximum has no limit, which clears its box.
    Ctl<QCheckBox>(Cardinality(), 1061)->setChecked(false);
    for (const auto& c : cases) {
        Ctl<QRadioButton>(Cardinality(), c.radio)->click();
        for (size_t i = 0; i < std::size(controls); ++i)
            EXPECT_EQ(Ctl<QWidget>(Cardinality(), controls[i])->isEnabled(), c.enabled[i] == 1)
                << "radio " << c.radio << " control " << controls[i];
    }
    // A box's click updates its edit.
    Ctl<QCheckBox>(Cardinality(), 1061)->click();
    EXPECT_TRUE(Ctl<QLineEdit>(Cardinality(), 1055)->isEnabled());
}

TEST_F(PagesFixture, GrabsOfBothPages)
{
    CXmlClassInfo* items = AddClass(root, L"Items");
    AddMember(items, L"Key");
    items->GetCardinality()->SetCardinality(enCardinality_Map);
    items->SetCaption(L"Items caption");
    Rebuild();
    splitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
    Select(items);
    const QImage global = uitest::Grab(view, QStringLiteral("class-page-global"));
    // A point 3 pixels inside each page must show the page background in the grab of the whole
    // view.
    const QPoint inPage = Global()->mapTo(&view, QPoint(3, 3));
    EXPECT_EQ(global.pixelColor(inPage), uitest::Rgb(212, 225, 238));
    // Tab index 2 brings up the cardinality page.
    view.GetTabCtrl()->setCurrentIndex(2);
    EXPECT_TRUE(Cardinality()->isVisible());
    const QImage cardinality = uitest::Grab(view, QStringLiteral("class-page-cardinality"));
    EXPECT_EQ(cardinality.pixelColor(Cardinality()->mapTo(&view, QPoint(3, Cardinality()->height() - 3))),
              uitest::Rgb(212, 225, 238));
}

}  // namespace
