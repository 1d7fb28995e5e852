/*
 * Tests how dialog cells are classified and how grid columns are laid out. ClassifyCell, for
 * grids, and ClassifyOptionCell, for option lists, choose a CellKind from a member's data type,
 * validation mode, display mode and read-only flag. ResolveGridColumns turns a class's grid column
 * list into column numbers. Members are built on a throwaway owner class, one at a time. The grid
 * test runs once without and once with the row-number column, which shifts every shown member by
 * one.
 */
#include "generation/DialogCells.h"

#include "model/GridInfo.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Sets the same display mode in all four GUI sections, so whichever section the member's data type
// reads sees it. A refused attach fails the test but does not stop it.
CXmlMemberInfo* Member(CXmlClassInfo& owner, int dataType, const wchar_t* name, int displayMode)
{
    auto* member = static_cast<CXmlMemberInfo*>(CreateProjectElement(dataType));
    member->SetName(name);
    member->GetMemberGui_Long()->SetDisplayMode(displayMode);
    member->GetMemberGui_Double()->SetDisplayMode(displayMode);
    member->GetMemberGui_String()->SetDisplayMode(displayMode);
    member->GetMemberGui_Boolean()->SetDisplayMode(displayMode);
    EXPECT_TRUE(owner.AttachElement(member));
    return member;
}

TEST(DialogCells, KindByValidationTypeAndDisplayMode)
{
    // Only one row tells the two kinds apart: a read-only dynamic-enum string is a Text cell in a
    // grid but a Caption in an option list. A static-enum string and a date member are hidden in
    // both. A binary long with no validation gets None, yet with a static enum it becomes a
    // ComboBox.
    const struct {
        int validation;
        int dataType;
        int displayMode;
        bool readOnly;
        CellKind grid;
        CellKind option;
    } cases[] = {
        {enValidationMode_StaticEnum, enDataType_Double, 1, true, CellKind::ComboBox, CellKind::ComboBox},
        {enValidationMode_StaticEnum, enDataType_Long, enLongDisplayMode_Binary, false, CellKind::ComboBox,
         CellKind::ComboBox},
        {enValidationMode_StaticEnum, enDataType_String, 0, false, CellKind::Hidden, CellKind::Hidden},
        {enValidationMode_None, enDataType_Long, enLongDisplayMode_Decimal, false, CellKind::Num, CellKind::Num},
        {enValidationMode_None, enDataType_Long, enLongDisplayMode_Hexadecimal, true, CellKind::Hex, CellKind::Hex},
        {enValidationMode_None, enDataType_Long, enLongDisplayMode_Binary, false, CellKind::None, CellKind::None},
        {enValidationMode_Interval, enDataType_Long, enLongDisplayMode_Smart, false, CellKind::Smart, CellKind::Smart},
        {enValidationMode_Interval, enDataType_Double, 1, false, CellKind::Num, CellKind::Num},
        {enValidationMode_None, enDataType_String, 1, false, CellKind::Text, CellKind::Text},
        {enValidationMode_DynamicEnum, enDataType_String, 1, true, CellKind::Text, CellKind::Caption},
        {enValidationMode_None, enDataType_Boolean, 1, true, CellKind::CheckBox, CellKind::CheckBox},
        {enValidationMode_None, enDataType_Date, 1, false, CellKind::Hidden, CellKind::Hidden},
    };
    CXmlClassInfo owner;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.validation << " " << c.dataType << " " << c.displayMode << " "
                                        << c.readOnly);
        // Every case reuses the name V. Removing each member by its id after its checks keeps the
        // owner holding one member at a time.
        CXmlMemberInfo* member = Member(owner, c.dataType, L"V", c.displayMode);
        member->GetMemberValidation()->SetValidationMode(c.validation);
        member->SetReadOnly(c.readOnly);
        EXPECT_EQ(ClassifyCell(*member), c.grid);
        EXPECT_EQ(ClassifyOptionCell(*member), c.option);
        owner.RemoveElementById(member->GetId());
    }
}

// Shown members take consecutive columns; hidden ones take none; entries that
// name nothing, a nested class or a nested class's member leave no trace but
// count in the table's columns.
TEST(DialogCells, GridColumnsAndTheirNumbers)
{
    CXmlClassInfo grid;
    CXmlMemberInfo* a = Member(grid, enDataType_String, L"A", 1);
    CXmlMemberInfo* hidden = Member(grid, enDataType_Long, L"H", 0);
    CXmlMemberInfo* b = Member(grid, enDataType_Long, L"B", enLongDisplayMode_Binary);
    auto* nested = static_cast<CXmlClassInfo*>(CreateProjectElement(enDataType_Class));
    nested->SetName(L"N");
    ASSERT_TRUE(grid.AttachElement(nested));
    CXmlMemberInfo* inner = Member(*nested, enDataType_String, L"I", 1);
    // The column list holds seven entries: a, hidden, an id that names nothing, b, the nested
    // class, its inner member, and c.
    CXmlMemberInfo* c = Member(grid, enDataType_Boolean, L"C", 1);
    *grid.GetGuiGridInfo()->GetColumnList() = {a->GetId(),      hidden->GetId(), L"Missing", b->GetId(),
                                               nested->GetId(), inner->GetId(),  c->GetId()};

    // columnCount counts every one of the seven entries, plus one for the row-number column. Trace
    // with numbers on: first is 1, so a gets column 1, b gets 2, c gets 3, and the count is 8.
    for (bool numbers : {false, true}) {
        SCOPED_TRACE(numbers);
        grid.GetGuiGridInfo()->SetColumnCountEnabled(numbers);
        const GridLayout layout = ResolveGridColumns(grid);
        // The first shown member takes column 1 when the row-number column occupies column 0.
        const int first = numbers ? 1 : 0;
        EXPECT_EQ(layout.rowNumbers, numbers);
        EXPECT_EQ(layout.columnCount, 7 + first);
        std::vector<std::pair<const CXmlMemberInfo*, int>> seen;
        for (const GridColumn& column : layout.columns)
            seen.emplace_back(column.member, column.column);
        // The missing id, the nested class and its inner member produce no GridColumn. The hidden
        // member keeps an entry with column -1. b, whose kind is None, still takes a column.
        EXPECT_EQ(seen, (std::vector<std::pair<const CXmlMemberInfo*, int>>{
                            {a, first}, {hidden, -1}, {b, first + 1}, {c, first + 2}}));
    }
    // A cell of kind None is not written back into its member.
    EXPECT_FALSE(IsStoredBack(*b, CellKind::None));
}

} // namespace
