// The value cells of the table and option-list components (templates/
// GuiComponents), compiled against the stand-ins in include/. A generated
// dialog shows a value with SetValue or SelectItem and stores back what the
// getter returns when its view is left, edited or not.
#include <gtest/gtest.h>

#include "stdafx.h"
#include "DrawUtils.h"
#include "zqComboBoxCell.h"
#include "zqHexadecimalTextCell.h"
#include "zqNumericTextCell.h"

void DrawUtils::DrawRect(CDC*, const CRect&, COLORREF) {}
void DrawUtils::DrawString(CDC*, const zqString&, const CRect&, UINT, LPCTSTR, int, COLORREF) {}
void DrawUtils::DrawString(CDC*, const zqString&, const CRect&, UINT, COLORREF) {}
bool DrawUtils::DrawIcon(CDC*, UINT, const CRect&) { return false; }
bool DrawUtils::DrawBitmap(CDC*, UINT, const CRect&) { return false; }

namespace {

// Records the changes a cell reports and accepts or refuses them.
class RecordingListener : public IZqCellListener
{
public:
    explicit RecordingListener(bool accept = true) : accept_(accept) {}
    bool OnValueChanged(const zqString&, double oldValue, double newValue) override
    {
        form = "double";
        return Record(oldValue, newValue);
    }
    bool OnValueChanged(const zqString&, long oldValue, long newValue) override
    {
        form = "long";
        return Record((double)oldValue, (double)newValue);
    }
    bool OnValueChanged(const zqString&, bool oldValue, bool newValue) override
    {
        return Record(oldValue, newValue);
    }
    bool OnValueChanged(const zqString&, zqString, zqString) override { return accept_; }

    int calls = 0;
    const char* form = "";
    double oldValue = 0;
    double newValue = 0;

private:
    bool Record(double before, double after)
    {
        calls++;
        oldValue = before;
        newValue = after;
        return accept_;
    }
    bool accept_;
};

// The text an in-place editor starts with, as the cell shows it.
template <class Cell> class Shown : public Cell
{
public:
    zqString Text() const { return this->GetDisplayText(); }
};

zqComboBoxCell* FillTwoItems(zqComboBoxCell& cell)
{
    cell.DeleteAllItems();
    cell.AddItem(_T("one"), 1);
    cell.AddItem(_T("two"), 2);
    return &cell;
}

TEST(TemplateCells, ComboBoxGivesBackAKeyNoItemHas)
{
    for (int key : {0, -1, 7}) {
        SCOPED_TRACE(key);
        zqComboBoxCell cell;
        FillTwoItems(cell)->SelectItem(key);
        EXPECT_EQ(cell.GetSelectedItemKey(), key);
    }
}

TEST(TemplateCells, ComboBoxChoiceReplacesAKeyNoItemHas)
{
    zqComboBoxCell cell;
    RecordingListener listener;
    cell.SetCellListener(&listener);
    FillTwoItems(cell)->SelectItem(0);
    cell.OnListEnd(2, true);
    EXPECT_EQ(cell.GetSelectedItemKey(), 2);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.oldValue, 0);
    EXPECT_EQ(listener.newValue, 2);

    RecordingListener refusing(false);
    cell.SetCellListener(&refusing);
    cell.SelectItem(5);
    cell.OnListEnd(1, true);
    cell.OnListEnd(2, false);
    EXPECT_EQ(cell.GetSelectedItemKey(), 5);
    EXPECT_EQ(refusing.calls, 1);
}

TEST(TemplateCells, ComboBoxWithItemKeysAndRefill)
{
    zqComboBoxCell cell;
    FillTwoItems(cell)->SelectItem(2);
    EXPECT_EQ(cell.GetSelectedItemKey(), 2);
    // Before any selection the cell holds no key.
    FillTwoItems(cell);
    EXPECT_EQ(cell.GetSelectedItemKey(), -1);
}

TEST(TemplateCells, HexadecimalCellKeepsValuesBeyondItsBitCount)
{
    const struct {
        int bits;
        long value;
    } cases[] = {{16, -1}, {8, 0x1234}, {4, 16}, {16, 0xFFFF}, {32, -1}, {16, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.value);
        Shown<zqHexadecimalTextCell> cell;
        RecordingListener listener;
        cell.SetCellListener(&listener);
        cell.SetBitCount(c.bits);
        cell.SetValue(c.value);
        EXPECT_EQ(cell.GetValue(), c.value);
        // An edit that leaves the shown text as it was changes nothing.
        cell.OnEditEnd(cell.Text(), true);
        EXPECT_EQ(cell.GetValue(), c.value);
        EXPECT_EQ(listener.calls, 0);
    }
}

TEST(TemplateCells, HexadecimalCellMasksWhatIsEntered)
{
    Shown<zqHexadecimalTextCell> cell;
    RecordingListener listener;
    cell.SetCellListener(&listener);
    cell.SetBitCount(16);
    cell.SetValue(-1);
    cell.OnEditEnd(_T("0x12345"), true);
    EXPECT_EQ(cell.GetValue(), 0x2345);
    EXPECT_EQ(listener.oldValue, -1);
    EXPECT_EQ(listener.newValue, 0x2345);
    EXPECT_EQ(cell.Text(), zqString(_T("0x2345")));
}

TEST(TemplateCells, NumericCellKeepsDecimalsBeyondItsPrecision)
{
    Shown<zqNumericTextCell> cell;
    RecordingListener listener;
    cell.SetCellListener(&listener);
    cell.SetPrecision(2);
    cell.SetValue(1.23456);
    EXPECT_EQ(cell.GetValue(), 1.23456);
    EXPECT_EQ(cell.Text(), zqString(_T("1.23")));
    cell.OnEditEnd(cell.Text(), true);
    EXPECT_EQ(cell.GetValue(), 1.23456);
    EXPECT_EQ(listener.calls, 0);

    cell.OnEditEnd(_T("2.345"), true);
    EXPECT_EQ(cell.GetValue(), 2.35);
    EXPECT_EQ(listener.oldValue, 1.23456);
    EXPECT_EQ(listener.newValue, 2.35);
}

// Without decimals the cell reports whole numbers as longs, but one beyond
// the range of a 32-bit long, before or after the edit, as a double: made a
// long it would be another number.
TEST(TemplateCells, NumericCellWithoutDecimalsReportsNumbersBeyondALongAsDoubles)
{
    const struct {
        double before;
        const wchar_t* entered;
        const char* form;
        double after;
    } cases[] = {
        {3e9, L"3000000001", "double", 3000000001.0},
        {5, L"3000000000", "double", 3e9},
        {3e9, L"7", "double", 7},
        {-2147483649.0, L"-2147483650", "double", -2147483650.0},
        {5, L"2147483647", "long", 2147483647.0},
        {-2147483648.0, L"6", "long", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " to " << zqString(c.entered).c_str());
        Shown<zqNumericTextCell> cell;
        RecordingListener listener;
        cell.SetCellListener(&listener);
        cell.SetPrecision(0);
        cell.SetValue(c.before);
        cell.OnEditEnd(c.entered, true);
        EXPECT_STREQ(listener.form, c.form);
        EXPECT_EQ(listener.oldValue, c.before);
        EXPECT_EQ(listener.newValue, c.after);
        EXPECT_EQ(cell.GetValue(), c.after);
    }
}

} // namespace
