/*
 * Drives the category-list page of the class Gui dialog through its buttons, selection and
 * double-clicks, and checks both the rows it shows and the category and field objects behind them.
 * The fixture gives class "Item" two categories, General holding the Count and Label fields and
 * Extra holding Ratio, then shows the page; each test calls LoadElement before acting on it. A
 * modal category or field editor is answered by arming WhenModal before the click that opens it,
 * and refusals are read back from the prompt fake's recorded messages. Each button is found as the
 * child object named "ctl" followed by its id.
 */
#include "ClassGuiTestSupport.h"
#include "ui/app/CategoryEditorDlgs.h"
#include "ui/app/ClassInfoDlgGuiCatList.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/BaseListCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include <memory>

namespace {

using classgui::Click;
using classgui::Ctl;
using classgui::WhenModal;

// Control ids of the page's buttons; Ctl and Click find each one as the child named "ctl" plus the
// id.
enum {
    IDC_INSERT_CATEGORY = 1038,
    IDC_DELETE_CATEGORY = 1039,
    IDC_EDIT_CATEGORY = 1045,
    IDC_ADD_FIELD = 1040,
    IDC_DELETE_FIELD = 1041,
    IDC_EDIT_FIELD = 1044,
    IDC_MOVE_UP = 1043,
    IDC_MOVE_DOWN = 1042,
};

class CatListTest : public classgui::ClassGuiTest {
protected:
    void SetUp() override
    {
        ClassGuiTest::SetUp();
        categories = item->GetGuiCategoryList();
        general = AddCategory(L"General", {count, label});
        extra = AddCategory(L"Extra", {ratio});
        // The page is built after the categories exist, but it shows nothing until a test calls
        // LoadElement.
        page = std::make_unique<CClassInfoDlg_Gui_CatList>();
        page->resize(640, 380);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        list = page->GetListCtrl();
    }
    void TearDown() override
    {
        page.reset();
        ClassGuiTest::TearDown();
    }

    CXmlGuiCategoryInfo* AddCategory(const wchar_t* caption, std::initializer_list<CXmlMemberInfo*> members)
    {
        // Inserting at the current count appends, so categories come in call order; passing -1 for
        // a field appends too, which is why General lists Count before Label.
        CXmlGuiCategoryInfo* category = categories->InsertNewCategory(categories->GetCategoryCount());
        category->SetCaption(caption);
        for (CXmlMemberInfo* member : members)
            category->InsertNewField(-1)->SetMemberId(member->GetId());
        return category;
    }

    // The first-column texts of the rows, field rows marked with "  ".
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            // GetRows runs parallel to the list's top-level items, and a non-null field marks a
            // field row rather than a category row.
            const bool field = page->GetRows().at(static_cast<size_t>(i)).field != nullptr;
            rows << (field ? QStringLiteral("  ") : QString()) + list->topLevelItem(i)->text(0);
        }
        return rows;
    }
    void Select(int row) { list->setCurrentItem(list->topLevelItem(row)); }
    int Selected() const
    {
        const auto selected = list->selectedItems();
        // Gives -1 when nothing is selected, which lets tests check where the selection went after
        // a command.
        return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.front());
    }
    QStringList FieldMembers(const CXmlGuiCategoryInfo* category) const
    {
        QStringList names;
        for (int i = 0; i < category->GetFieldCount(); ++i) {
            const zqString id = category->GetField(i)->GetMemberId();
            const CXmlBaseElement* member = item->FindElementById(id, true);
            // Falls back to the raw id when no member has it, so a field pointing at a removed
            // member shows up as its id, e.g. "Gone".
            names << (member ? ToQString(member->GetName()) : ToQString(id));
        }
        return names;
    }

    // Answers the field editor: picks the member (none for an empty name),
    // types the description and presses OK, then Cancel when OK was refused.
    std::shared_ptr<bool> AnswerField(const QString& member, const QString& description = QString(),
                                      QString* title = nullptr)
    {
        // Captures by value because the answer runs later from the timer, after this function has
        // returned; button 1 is OK and button 2 is Cancel.
        return WhenModal<CCategoryFieldEditorDlg>([=](CCategoryFieldEditorDlg& editor) {
            if (title)
                *title = editor.windowTitle();
            // An empty name leaves the member list as the editor opened it, which is how the "No
            // member selected" refusal is reached.
            if (!member.isEmpty())
                editor.GetMemberList()->setCurrentIndex(editor.GetMemberList()->findText(member));
            // Only a null QString leaves the description alone; an empty but non-null one would
            // clear it.
            if (!description.isNull())
                editor.GetDescriptionEdit()->setPlainText(description);
            Click(&editor, 1);
        });
    }
    std::shared_ptr<bool> AnswerCategory(const QString& caption, bool ok = true)
    {
        return WhenModal<CCategoryInfoEditorDlg>([=](CCategoryInfoEditorDlg& editor) {
            editor.GetCaptionEdit()->setText(caption);
            Click(&editor, ok ? 1 : 2);
        });
    }

    CXmlGuiCategoryInfoList* categories = nullptr;
    CXmlGuiCategoryInfo* general = nullptr;
    CXmlGuiCategoryInfo* extra = nullptr;
    std::unique_ptr<CClassInfoDlg_Gui_CatList> page;
    CBaseListCtrl* list = nullptr;
};

TEST_F(CatListTest, RowsShowCategoriesAndTheirFields)
{
    general->SetDescription(L"Basics");
    general->GetField(0)->SetDescription(L"How many");
    page->LoadElement(item);
    // Field rows show the member's caption, not its name, e.g. "Number of parts" for Count.
    EXPECT_EQ(Rows(), (QStringList{"General", "  Number of parts", "  Label text", "Extra", "  Ratio"}));
    ASSERT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Category/Field"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Class Member"));
    EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("Description"));
    EXPECT_EQ(list->columnWidth(1), 150);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QString());
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Basics"));
    // Column 1 names the class member and column 2 holds the field's own description.
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Count"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("How many"));
    // Category rows carry an icon in the first column.
    EXPECT_FALSE(list->topLevelItem(0)->icon(0).isNull());

    // A contracted category hides its fields; a field whose member has gone
    // gets no row.
    extra->SetContracted(true);
    // Removing Label's member drops its row while its field stays in the category, as the
    // unchanged count of 2 shows.
    item->RemoveElementById(label->GetId());
    page->RefreshElement();
    EXPECT_EQ(Rows(), (QStringList{"General", "  Number of parts", "Extra"}));
    EXPECT_EQ(general->GetFieldCount(), 2);
    uitest::Grab(*page, QStringLiteral("category-list-page"));
}

TEST_F(CatListTest, InsertCategoryGoesBeforeTheSelectionAndCancelLeavesTheList)
{
    page->LoadElement(item);
    auto ran = AnswerCategory(QStringLiteral("Ignored"), false);
    Click(page.get(), IDC_INSERT_CATEGORY);
    EXPECT_TRUE(*ran);
    // A cancelled insert adds nothing.
    EXPECT_EQ(categories->GetCategoryCount(), 2);

    // With nothing selected the new category goes first.
    AnswerCategory(QStringLiteral("Top"));
    Click(page.get(), IDC_INSERT_CATEGORY);
    EXPECT_EQ(Rows(), (QStringList{"Top", "General", "  Number of parts", "  Label text", "Extra", "  Ratio"}));

    // Before the category of a selected field row.
    Select(5);
    AnswerCategory(QStringLiteral("Middle"));
    Click(page.get(), IDC_INSERT_CATEGORY);
    EXPECT_EQ(ToQString(categories->GetCategory(2)->GetCaption()), QStringLiteral("Middle"));
    EXPECT_EQ(ToQString(categories->GetCategory(3)->GetCaption()), QStringLiteral("Extra"));
    // The selection follows the Ratio row, which Middle's new row has pushed from 5 to 6.
    EXPECT_EQ(Selected(), 6);
}

TEST_F(CatListTest, CategoryEditorRefusesAnEmptyOrTakenCaption)
{
    page->LoadElement(item);
    const std::pair<QString, QString> refused[] = {
        {QString(), QStringLiteral("Invalid caption")},
        {QStringLiteral("Extra"), QStringLiteral("Caption \"Extra\" already in use")},
    };
    for (const auto& [caption, message] : refused) {
        prompt.messages.clear();
        Select(0);
        auto ran = AnswerCategory(caption);
        Click(page.get(), IDC_EDIT_CATEGORY);
        EXPECT_TRUE(*ran);
        // Each refused caption gives exactly one message, titled with the application title, and
        // leaves the caption unchanged.
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].text, message);
        EXPECT_EQ(prompt.messages[0].caption, GetAppTitle());
        EXPECT_EQ(ToQString(general->GetCaption()), QStringLiteral("General"));
    }

    // Its own caption is accepted; OK writes caption, sort flag and description.
    Select(0);
    prompt.messages.clear();
    WhenModal<CCategoryInfoEditorDlg>([](CCategoryInfoEditorDlg& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Category Info"));
        EXPECT_EQ(editor.GetCaptionEdit()->text(), QStringLiteral("General"));
        EXPECT_GE(editor.width(), 350);
        EXPECT_EQ(editor.minimumSize(), QSize(350, 200));
        uitest::Grab(editor, QStringLiteral("category-info-editor"));
        editor.GetSortedCheck()->setChecked(true);
        editor.GetDescriptionEdit()->setPlainText(QStringLiteral("one\ntwo"));
        Click(&editor, 1);
    });
    Click(page.get(), IDC_EDIT_CATEGORY);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_TRUE(general->GetSorted());
    // The line break typed into the editor is stored as CR LF.
    EXPECT_EQ(general->GetDescription(), zqString(L"one\r\ntwo"));
}

TEST_F(CatListTest, DeleteCategoryOnAFieldRowDeletesItsCategory)
{
    page->LoadElement(item);
    // With no selection, Delete Category does nothing.
    Click(page.get(), IDC_DELETE_CATEGORY);
    EXPECT_EQ(categories->GetCategoryCount(), 2);
    // Row 2 is General's Label field, so its category General is the one deleted.
    Select(2);
    Click(page.get(), IDC_DELETE_CATEGORY);
    ASSERT_EQ(categories->GetCategoryCount(), 1);
    EXPECT_EQ(categories->GetCategory(0), extra);
    EXPECT_EQ(Rows(), (QStringList{"Extra", "  Ratio"}));
}

TEST_F(CatListTest, AddFieldInsertsBeforeTheSelectedFieldAndCancelRemovesIt)
{
    page->LoadElement(item);
    // With no selection, Add Field adds nothing.
    Click(page.get(), IDC_ADD_FIELD);
    EXPECT_EQ(general->GetFieldCount(), 2);

    // Row 2 is the Label field, so the new field goes in at General's index 1, between Count and
    // Label.
    Select(2);
    QString title;
    auto ran = AnswerField(QStringLiteral("Enabled"), QStringLiteral("On or off"), &title);
    Click(page.get(), IDC_ADD_FIELD);
    EXPECT_TRUE(*ran);
    EXPECT_EQ(title, QStringLiteral("Add Category Field"));
    EXPECT_EQ(FieldMembers(general), (QStringList{"Count", "Enabled", "Label"}));
    EXPECT_EQ(general->GetField(1)->GetDescription(), zqString(L"On or off"));
    EXPECT_EQ(general->GetField(1)->GetClassInfo(), item);

    // On a category row the field goes first; Cancel takes it out again.
    Select(0);
    WhenModal<CCategoryFieldEditorDlg>([](CCategoryFieldEditorDlg& editor) { Click(&editor, 2); });
    Click(page.get(), IDC_ADD_FIELD);
    EXPECT_EQ(FieldMembers(general), (QStringList{"Count", "Enabled", "Label"}));
}

TEST_F(CatListTest, FieldEditorRefusals)
{
    page->LoadElement(item);
    const std::pair<QString, QString> refused[] = {
        {QString(), QStringLiteral("No member selected")},
        {QStringLiteral("Ratio"), QStringLiteral("Member \"Ratio\" already in use")},
        {QStringLiteral("Hidden"), QStringLiteral("Invalid caption")},
    };
    for (const auto& [member, message] : refused) {
        prompt.messages.clear();
        // Row 1 is General's Count field; Ratio is refused even though it sits in a different
        // category, and Hidden is refused because its caption is empty.
        Select(1);
        AnswerField(member);
        Click(page.get(), IDC_ADD_FIELD);
        ASSERT_EQ(prompt.messages.size(), 1u) << member.toStdString();
        EXPECT_EQ(prompt.messages[0].text, message);
        EXPECT_EQ(prompt.messages[0].caption, GetAppTitle());
        // A refused OK followed by the fixture's Cancel leaves General's fields as they were.
        EXPECT_EQ(FieldMembers(general), (QStringList{"Count", "Label"}));
    }
}

TEST_F(CatListTest, EditFieldOffersDirectMembersAndAcceptsItsOwnMember)
{
    page->LoadElement(item);
    Select(2);
    QStringList offered;
    QString title;
    QString caption;
    WhenModal<CCategoryFieldEditorDlg>([&](CCategoryFieldEditorDlg& editor) {
        title = editor.windowTitle();
        caption = editor.GetCaptionEdit()->text();
        for (int i = 0; i < editor.GetMemberList()->count(); ++i)
            offered << editor.GetMemberList()->itemText(i);
        EXPECT_EQ(editor.GetCategoryEdit()->text(), QStringLiteral("General"));
        EXPECT_EQ(editor.GetMemberList()->currentText(), QStringLiteral("Label"));
        uitest::Grab(editor, QStringLiteral("category-field-editor"));
        editor.GetDescriptionEdit()->setPlainText(QStringLiteral("Shown text"));
        Click(&editor, 1);
    });
    Click(page.get(), IDC_EDIT_FIELD);
    EXPECT_EQ(title, QStringLiteral("Edit Category Field"));
    EXPECT_EQ(caption, QStringLiteral("Label text"));
    // Only direct plain members are offered, sorted by name rather than in insertion order, and
    // the nested class Part is left out.
    EXPECT_EQ(offered, (QStringList{"Count", "Enabled", "Hidden", "Label", "Ratio"}));
    // Keeping the field's own member (Label) raises no "already in use" refusal.
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(general->GetField(1)->GetDescription(), zqString(L"Shown text"));
    // The row's description column refreshes after OK.
    EXPECT_EQ(list->topLevelItem(2)->text(2), QStringLiteral("Shown text"));
}

TEST_F(CatListTest, AddFieldWithoutPlainMembersTellsTheUser)
{
    // Afterwards the class holds only its nested class, so there is no plain member to offer.
    for (CXmlMemberInfo* member : {count, ratio, label, enabled, uncaptioned})
        item->RemoveElementById(member->GetId());
    page->LoadElement(item);
    Select(0);
    Click(page.get(), IDC_ADD_FIELD);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Selected class has no members !"));
    EXPECT_EQ(prompt.messages[0].caption, GetAppTitle());
    EXPECT_EQ(general->GetFieldCount(), 2);
}

TEST_F(CatListTest, MovesKeepTheMovedRowSelected)
{
    AddCategory(L"Last", {enabled});
    page->LoadElement(item);
    // The rows are now General, its two fields, Extra, Ratio, Last and Enabled, so row 5 is Last;
    // two moves up bring it to the top.
    Select(5);
    Click(page.get(), IDC_MOVE_UP);
    Click(page.get(), IDC_MOVE_UP);
    EXPECT_EQ(Rows(), (QStringList{"Last", "  Enabled", "General", "  Number of parts", "  Label text", "Extra",
                                   "  Ratio"}));
    EXPECT_EQ(Selected(), 0);
    // At the top a further move up changes nothing.
    Click(page.get(), IDC_MOVE_UP);
    EXPECT_EQ(categories->GetCategory(0)->GetCaption(), zqString(L"Last"));

    // Row 3 is General's Count field; moving it down swaps it with Label, and the selection
    // follows it to row 4.
    Select(3);
    Click(page.get(), IDC_MOVE_DOWN);
    EXPECT_EQ(FieldMembers(general), (QStringList{"Label", "Count"}));
    EXPECT_EQ(Selected(), 4);
    // A field already last in its category stays put instead of crossing into the next category.
    Click(page.get(), IDC_MOVE_DOWN);
    EXPECT_EQ(FieldMembers(general), (QStringList{"Label", "Count"}));
    Click(page.get(), IDC_MOVE_UP);
    EXPECT_EQ(FieldMembers(general), (QStringList{"Count", "Label"}));
    EXPECT_EQ(Selected(), 3);
}

TEST_F(CatListTest, FieldCommandsActOnTheFieldShownWhenAFieldHasNoRow)
{
    // General holds Count, a field whose member has gone, then Label.
    general->InsertNewField(1)->SetMemberId(L"Gone");
    page->LoadElement(item);
    ASSERT_EQ(Rows(), (QStringList{"General", "  Number of parts", "  Label text", "Extra", "  Ratio"}));

    // Row 2 shows Label, which is field index 2 because "Gone" has no row, so the editor must open
    // on Label.
    Select(2);
    QString caption;
    WhenModal<CCategoryFieldEditorDlg>([&](CCategoryFieldEditorDlg& editor) {
        caption = editor.GetCaptionEdit()->text();
        Click(&editor, 2);
    });
    Click(page.get(), IDC_EDIT_FIELD);
    EXPECT_EQ(caption, QStringLiteral("Label text"));

    Select(2);
    // Adding at the Label row inserts before Label, which means after the hidden "Gone" field.
    AnswerField(QStringLiteral("Enabled"));
    Click(page.get(), IDC_ADD_FIELD);
    EXPECT_EQ(FieldMembers(general), (QStringList{"Count", "Gone", "Enabled", "Label"}));

    // Row 3 is now the Label row, so Label is the field deleted and "Gone" is kept.
    Select(3);
    Click(page.get(), IDC_DELETE_FIELD);
    EXPECT_EQ(FieldMembers(general), (QStringList{"Count", "Gone", "Enabled"}));
}

TEST_F(CatListTest, DoubleClickContractsACategoryAndEditsAField)
{
    page->LoadElement(item);
    Select(0);
    // A double-click on a category row flips its contracted flag, hiding its field rows; a second
    // double-click shows them again.
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_TRUE(general->GetContracted());
    EXPECT_EQ(Rows(), (QStringList{"General", "Extra", "  Ratio"}));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_FALSE(general->GetContracted());

    // Row 4 is Extra's Ratio field, and double-clicking a field opens the field editor.
    Select(4);
    auto ran = WhenModal<CCategoryFieldEditorDlg>([](CCategoryFieldEditorDlg& editor) { Click(&editor, 2); });
    emit list->itemDoubleClicked(list->topLevelItem(4), 0);
    EXPECT_TRUE(*ran);
}

TEST_F(CatListTest, SortGroupsWaitsForStore)
{
    categories->SetSorted(false);
    page->LoadElement(item);
    // The checkbox with id 1139 only changes the category list's sorted flag when StoreElement
    // runs.
    auto* sortGroups = Ctl<QCheckBox>(page.get(), 1139);
    EXPECT_FALSE(sortGroups->isChecked());
    sortGroups->click();
    EXPECT_FALSE(categories->GetSorted());
    page->StoreElement();
    EXPECT_TRUE(categories->GetSorted());
}

// OK in the category and field editors keeps a description the user did not
// change as it came (a hand-edited file's bare line ends), and stores an
// edited one with CR LF line breaks.
TEST_F(CatListTest, EditorsKeepAnUnchangedDescriptionAsItCame)
{
    CXmlGuiCategoryField* field = general->GetField(0);
    // The cases are a lone CR, an LF with a trailing CR LF, and a non-breaking space, none of
    // which must be rewritten.
    for (const wchar_t* text : {L"one\rtwo", L"one\ntwo\r\n", L"a\u00a0b"}) {
        // Labels any failure with the case being run.
        SCOPED_TRACE(CString(text).ToUtf8());
        general->SetDescription(text);
        field->SetDescription(text);
        CCategoryInfoEditorDlg category;
        category.SetData(general, categories);
        category.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&category));
        // OK without any edit must leave the stored text identical to the input, line ends
        // included.
        Click(&category, 1);
        EXPECT_EQ(general->GetDescription().str(), std::wstring(text));
        CCategoryFieldEditorDlg fieldEditor;
        fieldEditor.SetData(item, field, categories, general->GetCaption());
        fieldEditor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fieldEditor));
        Click(&fieldEditor, 1);
        EXPECT_EQ(field->GetDescription().str(), std::wstring(text));
    }
    CCategoryInfoEditorDlg category;
    category.SetData(general, categories);
    category.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&category));
    category.GetDescriptionEdit()->appendPlainText(QStringLiteral("c"));
    uitest::Grab(category, "category-editor-edited-description");
    Click(&category, 1);
    // Once edited, the text is stored with a CR LF break and the non-breaking space is kept.
    EXPECT_EQ(general->GetDescription().str(), std::wstring(L"a\u00a0b\r\nc"));
}

TEST(CategoryFieldEditor, TheCategoryBoxLooksReadOnly)
{
    CCategoryFieldEditorDlg editor;
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QLineEdit* category = editor.GetCategoryEdit();
    ASSERT_TRUE(category->isReadOnly());
    const QImage grab = uitest::Grab(editor, "category-field-editor");
    // The dialog's face, where a box that takes typing has the edit colour.
    const QColor face = editor.palette().color(QPalette::Window);
    EXPECT_EQ(category->palette().color(QPalette::Active, QPalette::Base), face);
    EXPECT_EQ(grab.pixelColor(category->geometry().center()), face);
    // Checks that the dialog face really differs from the application's edit colour, so the two
    // checks above can fail.
    EXPECT_NE(face, QApplication::palette().color(QPalette::Active, QPalette::Base));
}

}  // namespace
