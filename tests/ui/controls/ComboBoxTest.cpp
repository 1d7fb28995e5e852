/*
 * Checks the keyed drop-down lists and the table cell that edits through one. A typed suite runs
 * the shared keying rules against both list types: fixed-width key texts, order by those texts,
 * exact-key selection, and filling that stays silent. Each list's own drop-down sizing and drawing
 * follow. The cell tests build a placed cell, drive it with clicks, keys and edit calls, and watch
 * its editor, its shown text and the calls recorded by its listener.
 */
#include "ui/controls/Bitmaps.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/ComboBoxCell.h"
#include "ui/controls/Theme.h"

#include "CellTestSupport.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using uitest::Click;
using uitest::Key;
using uitest::Owner;

namespace {

// Reads every shown text in row order, so one comparison checks a whole list's order.
QStringList Entries(const QComboBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

// The keyed behaviour is one for both lists.
template <typename List>
class KeyedList : public ::testing::Test {};
using ListTypes = ::testing::Types<zqComboBox, CCfgComboBox>;
// Each TYPED_TEST below runs once for each type in ListTypes, with TypeParam bound to that type.
TYPED_TEST_SUITE(KeyedList, ListTypes);

// Integer keys are padded to ten characters with the sign in front, so -1 becomes "-000000001",
// still ten long; real keys get ten decimals. Keys then compare correctly as plain text only among
// non-negative integers.
TYPED_TEST(KeyedList, KeysFormatToFixedTexts)
{
    EXPECT_EQ(TypeParam::KeyText(2), "0000000002");
    EXPECT_EQ(TypeParam::KeyText(-1), "-000000001");
    EXPECT_EQ(TypeParam::KeyText(10.25), "10.2500000000");
    EXPECT_EQ(TypeParam::KeyText(9.5), "9.5000000000");
}

// Order follows key text, not key value. "-000000001" < "-000000005" < "-000000010" because the
// ninth character is '0' against '1', and '-' sorts below '0', so the negatives come first.
// "10.0000000000" sorts before "3.0000000000" because '1' < '3'. "B" sorts before "b" by code
// point. A keyless item takes the current item count as its key: after keys 0 and 2 that is 2, so
// it replaces "two".
TYPED_TEST(KeyedList, ListsItemsInTheOrderOfTheirKeyTexts)
{
    const struct {
        const char* name;
        std::function<void(TypeParam&)> fill;
        QStringList expected;
    } cases[] = {
        {"int keys keep numeric order", [](TypeParam& l) { l.AddItem("b", 2); l.AddItem("a", 10); }, {"b", "a"}},
        {"negative keys first, by their text",
         [](TypeParam& l) { l.AddItem("zero", 0); l.AddItem("m10", -10); l.AddItem("m5", -5); l.AddItem("m1", -1); },
         {"m1", "m5", "m10", "zero"}},
        {"real keys by text", [](TypeParam& l) { l.AddItem("three", 3.0); l.AddItem("ten", 10.0); }, {"ten", "three"}},
        {"real keys by text 2", [](TypeParam& l) { l.AddItem("nine", 9.5); l.AddItem("ten", 10.25); }, {"ten", "nine"}},
        {"text keys ordinal",
         [](TypeParam& l) { l.AddItem("lower", QStringLiteral("b")); l.AddItem("upper", QStringLiteral("B")); },
         {"upper", "lower"}},
        {"a key's new text replaces the old",
         [](TypeParam& l) { l.AddItem("old", 1); l.AddItem("other", 2); l.AddItem("new", 1); }, {"new", "other"}},
        {"keyless items count on",
         [](TypeParam& l) { l.AddItem("x", 0); l.AddItem("y", 1); l.AddItem("z"); }, {"x", "y", "z"}},
        {"a keyless item replaces a taken key",
         [](TypeParam& l) { l.AddItem("x", 0); l.AddItem("two", 2); l.AddItem("z"); }, {"x", "z"}},
        {"equal texts both shown", [](TypeParam& l) { l.AddItem("same", 1); l.AddItem("same", 2); }, {"same", "same"}},
    };
    for (const auto& c : cases) {
        TypeParam list;
        c.fill(list);
        EXPECT_EQ(Entries(list), c.expected) << c.name;
        // In every case filling leaves nothing selected, so no choice is made on the user's
        // behalf.
        EXPECT_EQ(list.currentIndex(), -1) << c.name << ": nothing selected after filling";
    }
}

// Keys of both kinds share one list. Selection must hit the exact key: key 1 picks "Debug", not
// "Debug Unicode", and text key "b" picks "ab".
TYPED_TEST(KeyedList, SelectsTheEntryOfExactlyTheKey)
{
    TypeParam list;
    list.AddItem(QStringLiteral("Debug Unicode"), 0);
    list.AddItem(QStringLiteral("Debug"), 1);
    list.AddItem(QStringLiteral("ABC"), QStringLiteral("a"));
    list.AddItem(QStringLiteral("ab"), QStringLiteral("b"));

    list.SelectItem(1);
    EXPECT_EQ(list.GetSelectedItemText(), "Debug");
    int key = -1;
    EXPECT_TRUE(list.GetSelectedItemKey(key));
    EXPECT_EQ(key, 1);

    list.SelectItem(QStringLiteral("b"));
    EXPECT_EQ(list.GetSelectedItemText(), "ab");
    QString textKey;
    EXPECT_TRUE(list.GetSelectedItemKey(textKey));
    EXPECT_EQ(textKey, "b");

    list.SelectItem(7);
    EXPECT_EQ(list.GetSelectedItemText(), "ab") << "an absent key changes nothing";

    // Adding an item drops the selection. The failing getters still reset their out value, so the
    // -1 placed beforehand comes back as 0 and 0.0.
    list.AddItem(QStringLiteral("more"), 5);
    EXPECT_EQ(list.currentIndex(), -1) << "adding clears the selection";
    EXPECT_EQ(list.GetSelectedItemText(), "");
    key = -1;
    EXPECT_FALSE(list.GetSelectedItemKey(key));
    EXPECT_EQ(key, 0);
    double real = -1;
    EXPECT_FALSE(list.GetSelectedItemKey(real));
    EXPECT_EQ(real, 0.0);
}

// Entries with equal texts are told apart only by their keys. setCurrentIndex, as the user's pick,
// must read back the key of that row and not the key of the first matching text.
TYPED_TEST(KeyedList, EqualTextsKeepTheirOwnKeys)
{
    TypeParam list;
    list.AddItem(QStringLiteral("same"), 1);
    list.AddItem(QStringLiteral("same"), 2);
    for (int k : {1, 2}) {
        list.SelectItem(k);
        int key = 0;
        EXPECT_TRUE(list.GetSelectedItemKey(key));
        EXPECT_EQ(key, k);
    }
    list.setCurrentIndex(0);
    int key = 0;
    list.GetSelectedItemKey(key);
    EXPECT_EQ(key, 1) << "the user's choice of the first entry";
}

// 1234.125 is 1234 + 1/8 and exact in binary, so the exact double comparison is sound.
TYPED_TEST(KeyedList, RealKeysReadBack)
{
    TypeParam list;
    list.AddItem(QStringLiteral("half"), 0.5);
    list.AddItem(QStringLiteral("big"), 1234.125);
    list.SelectItem(1234.125);
    double key = 0;
    EXPECT_TRUE(list.GetSelectedItemKey(key));
    EXPECT_EQ(key, 1234.125);
}

// Adding items emits no currentIndexChanged, and one SelectItem emits it once. After
// DeleteAllItems the item count is zero again, so the next keyless item gets key 0.
TYPED_TEST(KeyedList, FillingTellsNothingAndEmptyingLeavesNothing)
{
    TypeParam list;
    QSignalSpy changes(&list, &QComboBox::currentIndexChanged);
    list.AddItem(QStringLiteral("one"));
    list.AddItem(QStringLiteral("two"));
    EXPECT_EQ(changes.count(), 0);
    list.SelectItem(1);
    EXPECT_EQ(changes.count(), 1);
    list.DeleteAllItems();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.GetItemCount(), 0);
    list.AddItem(QStringLiteral("again"));
    int key = -1;
    list.SelectItem(0);
    EXPECT_TRUE(list.GetSelectedItemKey(key));
    EXPECT_EQ(key, 0) << "numbering starts again";
}

// The CRect is given by corners, so (5,6)-(105,28) becomes a 100×22 geometry. Id 1009 names the
// control "ctl1009", which lets the parent find it. WS_DISABLED disables it while WS_VISIBLE keeps
// it shown.
TYPED_TEST(KeyedList, CreatePlacesItInItsParent)
{
    QWidget parent;
    TypeParam list;
    EXPECT_TRUE(list.Create(WS_VISIBLE | WS_DISABLED, CRect(5, 6, 105, 28), &parent, 1009));
    EXPECT_EQ(list.parentWidget(), &parent);
    EXPECT_EQ(list.geometry(), QRect(5, 6, 100, 22));
    EXPECT_EQ(list.objectName(), "ctl1009");
    EXPECT_FALSE(list.isEnabled());
    EXPECT_FALSE(list.isHidden());
    EXPECT_EQ(parent.findChild<QComboBox*>(QStringLiteral("ctl1009")), &list);
}

// ---- the table's list ----

TEST(zqComboBox, DropDownHeightHasAtMostTenRows)
{
    // The cases fit min(entries, 10) × (itemHeight + 1). For 3×15 that is 3×16 = 48, and 25×15 is
    // capped to 10×16 = 160. For 11×9 the cap gives 10×10 = 100, and zero entries also gives 100.
    const struct {
        int entries, itemHeight, height;
    } cases[] = {{3, 15, 48}, {25, 15, 160}, {0, 15, 100}, {10, 15, 160}, {1, 20, 21}, {11, 9, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(zqComboBox::DropDownHeight(c.entries, c.itemHeight), c.height) << c.entries << "x" << c.itemHeight;
}

// The popup width must equal the 160-pixel control width from (10,10)-(170,32). Its height must
// match DropDownHeight for both a short list and a capped one.
TEST(zqComboBox, TheDroppedListTakesTheControlsWidthAndThatHeight)
{
    Owner owner;
    zqComboBox list;
    list.Create(WS_VISIBLE, CRect(10, 10, 170, 32), &owner, 1);
    for (int n : {3, 25}) {
        list.DeleteAllItems();
        for (int i = 0; i < n; ++i)
            list.AddItem(QStringLiteral("Entry %1").arg(i));
        list.showPopup();
        QWidget* popup = list.view()->window();
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->width(), 160) << n;
        EXPECT_EQ(popup->height(), zqComboBox::DropDownHeight(n, list.GetItemHeight())) << n;
        list.hidePopup();
    }
    list.DeleteAllItems();
    list.showPopup();
    // With no entries showPopup opens nothing.
    EXPECT_FALSE(list.view()->window()->isVisible()) << "an empty list does not drop down";
}

// Against a 160×24 face the arrow bitmap sits 2 pixels from the right edge and is centred
// vertically: x = 160 − 16 − 2 = 142, y = (24 − 17) / 2 = 3. Any non-window pixel left of the
// arrow shows that the selected text was drawn.
TEST(zqComboBox, PaintsItsFaceArrowAndText)
{
    Owner owner;
    zqComboBox list;
    list.Create(WS_VISIBLE, CRect(10, 10, 170, 34), &owner, 1);
    list.AddItem(QStringLiteral("Choice"), 4);
    list.SelectItem(4);
    const QImage face = uitest::Grab(list, "zq-combo-box");

    EXPECT_EQ(face.pixelColor(0, 0), GetSysColor(SysColor::Window));
    EXPECT_EQ(face.pixelColor(159, 23), GetSysColor(SysColor::Window));
    const QImage arrow = LoadBitmapResource(171);
    ASSERT_EQ(arrow.size(), QSize(16, 17));
    const QPoint at(160 - 16 - 2, (24 - 17) / 2);
    EXPECT_EQ(face.pixelColor(at + QPoint(8, 8)), arrow.pixelColor(8, 8));
    int inked = 0;
    for (int x = 4; x < at.x() - 2; ++x)
        for (int y = 0; y < 24; ++y)
            inked += face.pixelColor(x, y) != GetSysColor(SysColor::Window);
    EXPECT_GT(inked, 0) << "the selected text is drawn";
}

// ---- the pages' list ----

TEST(CCfgComboBox, EnabledAndDisabledFaces)
{
    // Both lists are filled and selected alike, so any difference in their faces comes from the
    // disabled state only.
    Owner owner(200, 60);
    CCfgComboBox enabled;
    enabled.Create(WS_VISIBLE, CRect(10, 5, 170, 27), &owner, 1);
    CCfgComboBox disabled;
    disabled.Create(WS_VISIBLE | WS_DISABLED, CRect(10, 32, 170, 54), &owner, 2);
    for (CCfgComboBox* list : {&enabled, &disabled}) {
        list->AddItem(QStringLiteral("Release"), 0);
        list->SelectItem(0);
    }
    // This grab of the owner only saves an image of both lists side by side; its result is not
    // checked.
    uitest::Grab(owner, "cfg-combo-boxes");
    const QImage on = uitest::Grab(enabled, "cfg-combo-box");
    const QImage off = uitest::Grab(disabled, "cfg-combo-box-disabled");

    // A one-pixel outline in OUTLINE_COLOR runs round both faces: all four corners and the middle
    // of the bottom edge are checked.
    for (const QImage* face : {&on, &off}) {
        for (QPoint corner : {QPoint(0, 0), QPoint(159, 0), QPoint(0, 21), QPoint(159, 21), QPoint(80, 21)})
            EXPECT_EQ(face->pixelColor(corner), CCfgComboBox::OUTLINE_COLOR) << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(on.pixelColor(1, 1), GetSysColor(SysColor::Window));
    // The disabled face fills with the button-face colour instead of the window colour.
    EXPECT_EQ(off.pixelColor(1, 1), GetSysColor(SysColor::BtnFace));

    // The text takes the edit colour, or the shadow colour when disabled.
    auto hasColour = [](const QImage& image, QColor colour) {
        // The scan starts inside the outline, at rows 1 to 20, and stops at x = 120, before the
        // arrow area.
        for (int x = 4; x < 120; ++x)
            for (int y = 1; y < 21; ++y)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasColour(on, THEME_EDIT_FORE_COLOR));
    EXPECT_FALSE(hasColour(off, THEME_EDIT_FORE_COLOR));
    EXPECT_TRUE(hasColour(off, GetSysColor(SysColor::BtnShadow)));
}

TEST(CCfgComboBox, ListTextsTakeTheEditColour)
{
    CCfgComboBox list;
    // Only the dropped list's palette takes the edit colour. The closed control keeps the
    // application's text colour.
    EXPECT_EQ(list.view()->palette().color(QPalette::Active, QPalette::Text), THEME_EDIT_FORE_COLOR);
    EXPECT_EQ(list.palette().color(QPalette::Active, QPalette::Text),
              QApplication::palette(&list).color(QPalette::Active, QPalette::Text));
}

// ---- the cell ----

struct ComboCellFixture : uitest::Placed<zqComboBoxCell> {
    // Keys 10, 2 and 5 are added out of order, so key order (Two, Five, Ten) differs from
    // insertion order.
    ComboCellFixture() : Placed(CRect(10, 10, 210, 35), QStringLiteral("Mode"))
    {
        cell.AddItem(QStringLiteral("Ten"), 10);
        cell.AddItem(QStringLiteral("Two"), 2);
        cell.AddItem(QStringLiteral("Five"), 5);
    }
    // Null while no edit is open, since GetEditorWindow is null then.
    zqComboBox* Editor() { return qobject_cast<zqComboBox*>(cell.GetEditorWindow()); }
};

// Text selection is exact and case-sensitive. An absent key clears the cell to key 0 and empty
// text, unlike the plain list, which keeps its choice. SetText changes only the shown text. None
// of these calls reaches the listener.
TEST(zqComboBoxCell, SelectsByKeyOrExactTextWithoutTellingAnyone)
{
    ComboCellFixture f;
    f.cell.SelectItem(5);
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 5);
    EXPECT_EQ(f.cell.GetText(), "Five");

    f.cell.SelectItemByText(QStringLiteral("two"));
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 5) << "text selection is case-sensitive";
    f.cell.SelectItemByText(QStringLiteral("Two"));
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 2);
    EXPECT_EQ(f.cell.GetSelectedItemText(), "Two");

    f.cell.SelectItem(3);
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 0);
    EXPECT_EQ(f.cell.GetText(), "");

    f.cell.SelectItem(10);
    f.cell.SetText(QStringLiteral("shown"));
    EXPECT_EQ(f.cell.GetText(), "shown");
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 10);
    EXPECT_TRUE(f.listener.calls.empty());
}

// The first click selects the cell and the second opens the editor. The editor's entries are in
// key-text order, "0000000002" < "0000000005" < "0000000010", and it sits on the current choice.
TEST(zqComboBoxCell, ASecondClickOpensTheListInKeyOrderOnTheCurrentChoice)
{
    ComboCellFixture f;
    f.cell.SelectItem(5);
    Click(f.cell, {20, 20});
    EXPECT_TRUE(f.cell.IsSelected());
    EXPECT_FALSE(f.cell.IsEditing());
    Click(f.cell, {20, 20});
    EXPECT_TRUE(f.cell.IsEditing());
    zqComboBox* editor = f.Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Entries(*editor), (QStringList{"Two", "Five", "Ten"}));
    EXPECT_EQ(editor->GetSelectedItemText(), "Five");
    // The editor fills the cell rect (10,10)-(210,35) except for a 6-pixel left inset: x 16, width
    // 194, height 25.
    EXPECT_EQ(editor->geometry(), QRect(16, 10, 194, 25));
    QWidget* popup = editor->view()->window();
    EXPECT_TRUE(popup->isVisible()) << "the list drops down";
    uitest::Grab(f.owner, "combo-cell-editing");

    // Moving the cell during an edit moves the open editor with the same inset.
    f.cell.SetRect(CRect(10, 40, 210, 60));
    EXPECT_EQ(editor->geometry(), QRect(16, 40, 194, 20));
    Key(f.cell, VK_ESCAPE);
    EXPECT_EQ(f.cell.GetEditorWindow(), nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(editor->isVisible());
}

// Down steps in key order from Five (5) to Ten (10), and two Ups reach Two. Enter commits but
// returns false, so the table handles the key itself. The listener gets the field name with the
// old and new texts.
TEST(zqComboBoxCell, UpAndDownMoveInTheListEnterCommitsAndTheTableGoesOn)
{
    ComboCellFixture f;
    f.cell.SelectItem(5);
    f.cell.Select(false);
    f.cell.BeginEdit(false);

    const auto down = Key(f.cell, VK_DOWN);
    EXPECT_TRUE(down.result);
    EXPECT_TRUE(down.needsRedraw);
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 10);
    EXPECT_TRUE(f.cell.IsEditing());
    EXPECT_TRUE(Key(f.cell, VK_UP).result);
    EXPECT_TRUE(Key(f.cell, VK_UP).result);
    EXPECT_EQ(f.cell.GetSelectedItemText(), "Two");

    const auto enter = Key(f.cell, VK_RETURN);
    EXPECT_FALSE(enter.result) << "the table moves on with Enter";
    EXPECT_TRUE(enter.needsRedraw);
    EXPECT_FALSE(f.cell.IsEditing());
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 2);
    EXPECT_EQ(f.cell.GetText(), "Two");
    ASSERT_EQ(f.listener.calls.size(), 1u);
    EXPECT_EQ(f.listener.calls[0].field, "Mode");
    EXPECT_EQ(f.listener.calls[0].oldValue, "Five");
    EXPECT_EQ(f.listener.calls[0].newValue, "Two");
}

// Esc restores key 5 and tells no one. When the listener refuses, its call is still recorded, but
// the cell keeps Five. Reopening on the same choice and pressing Enter makes no call, because
// nothing changed.
TEST(zqComboBoxCell, EscDiscardsAndARefusalKeepsTheChoice)
{
    ComboCellFixture f;
    f.cell.SelectItem(5);
    f.cell.Select(false);
    f.cell.BeginEdit(false);
    Key(f.cell, VK_DOWN);
    EXPECT_FALSE(Key(f.cell, VK_ESCAPE).result);
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 5);
    EXPECT_EQ(f.cell.GetText(), "Five");
    EXPECT_TRUE(f.listener.calls.empty());

    f.listener.accept = false;
    f.cell.BeginEdit(false);
    Key(f.cell, VK_UP);
    Key(f.cell, VK_RETURN);
    EXPECT_EQ(f.listener.calls.size(), 1u);
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 5);
    EXPECT_EQ(f.cell.GetText(), "Five");

    // Reopened on the same choice and closed: no change, nobody told.
    f.cell.BeginEdit(false);
    Key(f.cell, VK_RETURN);
    EXPECT_EQ(f.listener.calls.size(), 1u);
}

// Plain Down on a selected cell that is not editing is left to the table. Holding Control, which
// the key press on the owner sets, makes Down open the editor.
TEST(zqComboBoxCell, CtrlDownOpensASelectedCell)
{
    ComboCellFixture f;
    f.cell.Select(false);
    EXPECT_FALSE(Key(f.cell, VK_DOWN).result);
    EXPECT_FALSE(f.cell.IsEditing());

    QTest::keyPress(&f.owner, Qt::Key_Control, Qt::ControlModifier);
    const auto ctrlDown = Key(f.cell, VK_DOWN);
    QTest::keyRelease(&f.owner, Qt::Key_Control, Qt::NoModifier);
    EXPECT_TRUE(ctrlDown.result);
    EXPECT_TRUE(ctrlDown.needsRedraw);
    EXPECT_TRUE(f.cell.IsEditing());
}

// An item added mid-edit shows up in the open editor in its key place. DeleteAllItems empties both
// the cell and the editor, and committing afterwards leaves empty text and key 0.
TEST(zqComboBoxCell, ItemsAddedDuringAnEditReachTheListAndDeleteAllEmptiesBoth)
{
    ComboCellFixture f;
    f.cell.SelectItem(2);
    f.cell.Select(false);
    f.cell.BeginEdit(false);
    f.cell.AddItem(QStringLiteral("Zero"), 0);
    EXPECT_EQ(Entries(*f.Editor()), (QStringList{"Zero", "Two", "Five", "Ten"}));

    f.cell.DeleteAllItems();
    EXPECT_EQ(f.Editor()->count(), 0);
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 0);
    EXPECT_EQ(f.cell.GetSelectedItemText(), "");
    f.cell.EndEdit(true, true);
    EXPECT_EQ(f.cell.GetText(), "");
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 0);

    f.cell.BeginEdit(false);
    EXPECT_EQ(f.Editor()->count(), 0) << "nothing is left to offer";
    f.cell.EndEdit(false, false);
}

// Relative to the cell (10,10)-(210,35) the arrow lands at x = 210 − 16 − 2 = 192, y = 10 + (25 −
// 17) / 2 = 14. An unselected cell shows the white background there.
TEST(zqComboBoxCell, DrawsTheArrowWhenSelectedAndFollowsTheListWhileEditing)
{
    ComboCellFixture f;
    f.cell.SetBackColor(Qt::white);
    f.cell.SelectItem(2);
    const QImage arrow = LoadBitmapResource(171);
    const QPoint at(210 - 16 - 2, 10 + (25 - 17) / 2);
    auto paint = [&] {
        return uitest::Painted(220, 45, [&](QPainter& dc) { f.cell.Draw(dc); });
    };
    EXPECT_EQ(paint().pixelColor(at + QPoint(8, 8)), QColor(Qt::white));
    f.cell.Select(false);
    const QImage selected = uitest::SaveGrab(paint(), "combo-cell-selected");
    EXPECT_EQ(selected.pixelColor(at + QPoint(8, 8)), arrow.pixelColor(8, 8));

    // While editing, Down changes GetText to "Five" before any commit, so the cell's text follows
    // the list.
    f.cell.BeginEdit(false);
    Key(f.cell, VK_DOWN);
    paint();
    EXPECT_EQ(f.cell.GetText(), "Five");
    f.cell.EndEdit(false, false);
}

// SetVisible(true) opens an edit, and SetVisible(false) discards the Down move, leaving key 2.
TEST(zqComboBoxCell, ShowingOpensAndHidingDiscards)
{
    ComboCellFixture f;
    f.cell.SelectItem(2);
    f.cell.SetVisible(true);
    EXPECT_TRUE(f.cell.IsEditing());
    Key(f.cell, VK_DOWN);
    f.cell.SetVisible(false);
    EXPECT_FALSE(f.cell.IsEditing());
    EXPECT_EQ(f.cell.GetSelectedItemKey(), 2);
}

}  // namespace
