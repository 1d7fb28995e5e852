// The pages in the window as the user meets them after an edit elsewhere:
// text typed after a rename reaches the box the user clicked, and after a
// tree edit the class pages show the project as it now is, without changing
// it by being looked at.
#include "../controls/UiTestSupport.h"
#include "AppTestSupport.h"
#include "generation/GenerationChecks.h"
#include "model/CategoryInfo.h"
#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/TreeIcons.h"
#include "model/XmlProject.h"
#include "ui/app/ClassInfoDlgGui.h"
#include "ui/app/ClassInfoDlgGuiCatList.h"
#include "ui/app/ClassInfoDlgGuiGrid.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectItemView.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/app/UserPrompt.h"
#include "ui/controls/BaseListCtrl.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/TabCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A case's name as a test name: "-" becomes "_".
std::string TestName(std::string name)
{
    for (char& ch : name)
        if (ch == '-')
            ch = '_';
    return name;
}

// Tabs of a class: Global 0, Gui 1, Cardinality 2, Tree View 3.
enum { GlobalTab = 0, GuiTab = 1, CardinalityTab = 2 };

// The tree and the editor of a document side by side, shown and active, on
// a project with
//   Profile: a map keyed by "Key", rendered as a category list whose
//            category "General" holds the fields Key and Colour;
//   Server:  an array rendered as a grid with the columns Size and Port;
//   Other:   an empty class.
struct EditedPagesFixture : ::testing::Test {
    EditedPagesFixture()
    {
        splitter.addWidget(&tree);
        splitter.addWidget(&view);
        splitter.resize(900, 560);
        splitter.setSizes({200, 700});
        doc.OnNewDocument();
        doc.SendInitialUpdate();
        root = doc.GetProject()->GetRootClass();

        profile = AddClass(L"Profile");
        key = AddMember(profile, L"Key", L"Profile name");
        colour = AddMember(profile, L"Colour", L"Colour");
        AddMember(profile, L"Note", L"Note");
        profile->GetCardinality()->SetCardinality(enCardinality_Map);
        profile->GetCardinality()->SetMapSortKey(L"Key");
        profile->SetRenderingMode(enRenderingMode_CategoryList);
        CXmlGuiCategoryInfo* general = profile->GetGuiCategoryList()->InsertNewCategory(0);
        general->SetCaption(L"General");
        for (const CXmlBaseElement* member : {key, colour})
            general->InsertNewField(general->GetFieldCount())->SetMemberId(member->GetId());

        server = AddClass(L"Server");
        size = AddMember(server, L"Size", L"Size of the pool");
        port = AddMember(server, L"Port", L"Port number");
        server->GetCardinality()->SetCardinality(enCardinality_Array);
        server->SetRenderingMode(enRenderingMode_Grid);
        *server->GetGuiGridInfo()->GetColumnList() = {size->GetId(), port->GetId()};

        other = AddClass(L"Other");
        doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
        doc.SetModifiedFlag(false);
        tree.expandAll();
    }

    void ShowActive()
    {
        splitter.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
        splitter.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&splitter));
    }

    CXmlClassInfo* AddClass(const wchar_t* name)
    {
        auto* info = static_cast<CXmlClassInfo*>(root->AppendNewElement(enDataType_Class));
        info->SetName(name);
        return info;
    }
    CXmlMemberInfo* AddMember(CXmlClassInfo* parent, const wchar_t* name, const wchar_t* caption)
    {
        auto* member = static_cast<CXmlMemberInfo*>(parent->AppendNewElement(enDataType_String));
        member->SetName(name);
        member->SetCaption(caption);
        return member;
    }

    QTreeWidgetItem* ItemOf(const CXmlBaseElement* element) { return tree.FindItemById(element->GetId()); }
    // Selects the element in the tree, as a click does.
    void Select(const CXmlBaseElement* element) { tree.setCurrentItem(ItemOf(element)); }
    void ShowTab(int tab)
    {
        view.GetTabCtrl()->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    template <typename Control>
    Control* Ctl(QWidget* page, int id)
    {
        auto* control = page->findChild<Control*>(QStringLiteral("ctl%1").arg(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    QWidget* Page(enElementPage page) { return view.GetPage(page); }
    auto* CatList() { return static_cast<CClassInfoDlg_Gui*>(Page(enElementPage_ClassGui))->GetCatListPage(); }
    auto* Grid() { return static_cast<CClassInfoDlg_Gui*>(Page(enElementPage_ClassGui))->GetGridPage(); }

    // What the pages show of the class's members.
    QStringList SortKeys()
    {
        QStringList texts;
        auto* list = Ctl<QComboBox>(Page(enElementPage_ClassCardinality), 1058);
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    QString SelectedSortKey()
    {
        auto* list = Ctl<QComboBox>(Page(enElementPage_ClassCardinality), 1058);
        return list->currentIndex() < 0 ? QStringLiteral("(none)") : list->currentText();
    }
    QStringList CategoryRows()
    {
        QStringList rows;
        auto* list = CatList()->GetListCtrl();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + QStringLiteral(" / ") + list->topLevelItem(i)->text(1);
        return rows;
    }
    QStringList GridHeaders()
    {
        QStringList headers;
        QTableWidget* grid = Grid()->GetPreview();
        for (int column = 0; column < grid->columnCount(); ++column)
            headers << (grid->item(0, column) ? grid->item(0, column)->text() : QString());
        return headers;
    }

    // Saves the project to a file of the scratch folder and gives its bytes.
    std::string Saved(const char* name)
    {
        const std::filesystem::path path = folder.Path() / name;
        EXPECT_TRUE(doc.OnSaveDocument(apptest::QPath(path)));
        return testsupport::ReadBytes(path);
    }
    // Types a new name into the name box of the page, as the user does.
    void TypeName(QWidget* page, int nameBox, const QString& name)
    {
        auto* box = Ctl<QLineEdit>(page, nameBox);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, name);
    }

    testsupport::TempFolder folder{"pellacor-pages"};
    CProjectDoc doc;
    QSplitter splitter;
    CProjectTreeView tree{&doc};
    CProjectItemView view{&doc};
    CXmlClassInfo* root = nullptr;
    CXmlClassInfo* profile = nullptr;
    CXmlClassInfo* server = nullptr;
    CXmlClassInfo* other = nullptr;
    CXmlMemberInfo* key = nullptr;
    CXmlMemberInfo* colour = nullptr;
    CXmlMemberInfo* size = nullptr;
    CXmlMemberInfo* port = nullptr;
};

// --- typing after a rename -----------------------------------------------------------

struct RenameCase {
    const char* name;
    bool classPage;
    int nameBox;
    int clickedBox;
    // Tab moves on to the box instead of a click.
    bool byTab = false;
};

class TypingAfterARename : public EditedPagesFixture, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(TypingAfterARename, ReachesTheClickedBoxAndIsStored)
{
    const RenameCase& c = GetParam();
    ShowActive();
    CXmlBaseElement* element = c.classPage ? static_cast<CXmlBaseElement*>(profile) : key;
    Select(element);
    ShowTab(GlobalTab);
    QWidget* page = Page(c.classPage ? enElementPage_ClassGlobal : enElementPage_MemberGlobal);
    ASSERT_EQ(view.GetShownPage(), page);

    // The user clicks into the name box, types a new name, then clicks the
    // other box and types there.
    auto* name = Ctl<QLineEdit>(page, c.nameBox);
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), name);
    name->selectAll();
    QTest::keyClicks(name, "Renamed");
    QWidget* clicked = Ctl<QWidget>(page, c.clickedBox);
    auto* multiLine = qobject_cast<QPlainTextEdit*>(clicked);
    if (c.byTab)
        QTest::keyClick(name, Qt::Key_Tab);
    else
        QTest::mouseClick(multiLine ? multiLine->viewport() : clicked, Qt::LeftButton);

    EXPECT_EQ(element->GetName().str(), std::wstring(L"Renamed"));
    EXPECT_EQ(ItemOf(element)->text(0).section(QLatin1Char(' '), 0, 0), QStringLiteral("Renamed"));
    EXPECT_EQ(QApplication::focusWidget(), clicked);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The keys go where the keyboard sends them: to the focus.
    QTest::keyClicks(QApplication::focusWidget(), "Typed");
    uitest::Grab(splitter, QStringLiteral("typed-after-rename-%1").arg(QString::fromLatin1(c.name)));
    const QString shown = multiLine ? multiLine->toPlainText() : qobject_cast<QLineEdit*>(clicked)->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("Typed"))) << shown.toStdString();

    // Selecting another element stores it.
    Select(other);
    const auto* member = dynamic_cast<const CXmlMemberInfo*>(element);
    zqString stored;
    switch (c.clickedBox) {
    case 1010: stored = profile->GetCaption(); break;
    case 1013: stored = profile->GetContainerCaption(); break;
    case 1011: stored = profile->GetDescription(); break;
    case 1076: stored = member->GetCaption(); break;
    default: stored = element->GetDescription(); break;
    }
    EXPECT_NE(stored.str().find(L"Typed"), std::wstring::npos) << c.clickedBox;
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypingAfterARename,
                         ::testing::Values(RenameCase{"class-caption", true, 1009, 1010},
                                           RenameCase{"class-container-caption", true, 1009, 1013},
                                           RenameCase{"class-description", true, 1009, 1011},
                                           RenameCase{"member-caption", false, 1014, 1076},
                                           RenameCase{"member-description", false, 1014, 1015},
                                           RenameCase{"class-caption-by-tab", true, 1009, 1010, true},
                                           RenameCase{"member-caption-by-tab", false, 1014, 1076, true}),
                         [](const auto& info) { return TestName(info.param.name); });

TEST_F(EditedPagesFixture, ClickingAClassInTheTreeLeavesTheFocusInTheTree)
{
    ShowActive();
    tree.setFocus();
    Select(profile);
    EXPECT_EQ(QApplication::focusWidget(), &tree);
    // The arrow keys go on walking the tree.
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(doc.GetSelectedElementId().str(), key->GetId().str());
}

// --- the class pages after a tree edit ------------------------------------------------

struct TreeEditCase {
    const char* name;
    std::function<void(EditedPagesFixture&)> edit;
    // The class whose pages are looked at afterwards.
    CXmlClassInfo* EditedPagesFixture::*shown;
    QStringList sortKeys;
    QString selectedSortKey;
    QStringList categoryRows;
    QStringList gridHeaders;
};

// A drag of the element onto the class, as the mouse makes it.
void DropOnto(EditedPagesFixture& t, const CXmlBaseElement* dragged, const CXmlBaseElement* target)
{
    t.tree.expandAll();
    QWidget& viewport = *t.tree.viewport();
    const QPoint start = t.tree.visualItemRect(t.ItemOf(dragged)).center();
    const QPoint end = t.tree.visualItemRect(t.ItemOf(target)).center();
    uitest::SendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
    uitest::SendMouse(viewport, QEvent::MouseMove, start + QPoint(QApplication::startDragDistance() + 2, 0),
                      Qt::LeftButton);
    uitest::SendMouse(viewport, QEvent::MouseMove, end, Qt::LeftButton);
    uitest::SendMouse(viewport, QEvent::MouseButtonRelease, end, Qt::NoButton);
}

void Remove(EditedPagesFixture& t, const CXmlBaseElement* element)
{
    t.Select(element);
    t.tree.OnRemoveElement();
}

std::vector<TreeEditCase> TreeEditCases()
{
    return {
        {"remove-sort-key-member", [](EditedPagesFixture& t) { Remove(t, t.key); }, &EditedPagesFixture::profile,
         {"Colour", "Note"}, "(none)", {"General / ", "Colour / Colour"}, {}},
        {"remove-field-member", [](EditedPagesFixture& t) { Remove(t, t.colour); }, &EditedPagesFixture::profile,
         {"Key", "Note"}, "Key", {"General / ", "Profile name / Key"}, {}},
        {"remove-column-member", [](EditedPagesFixture& t) { Remove(t, t.size); }, &EditedPagesFixture::server,
         {"Port"}, "(none)", {}, {"Port number"}},
        {"drop-field-member", [](EditedPagesFixture& t) { DropOnto(t, t.colour, t.other); },
         &EditedPagesFixture::profile, {"Key", "Note"}, "Key", {"General / ", "Profile name / Key"}, {}},
        {"drop-column-member", [](EditedPagesFixture& t) { DropOnto(t, t.port, t.other); },
         &EditedPagesFixture::server, {"Size"}, "(none)", {}, {"Size of the pool"}},
        {"rename-sort-key-member",
         [](EditedPagesFixture& t) {
             t.Select(t.key);
             auto* name = t.Ctl<QLineEdit>(t.Page(enElementPage_MemberGlobal), 1014);
             name->setText(QStringLiteral("Code"));
             QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
             QApplication::sendEvent(name, &leave);
         },
         &EditedPagesFixture::profile, {"Code", "Colour", "Note"}, "Code",
         {"General / ", "Profile name / Code", "Colour / Colour"}, {}},
    };
}

class PagesAfterATreeEdit : public EditedPagesFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(PagesAfterATreeEdit, ShowTheProjectAsItIsAndViewingChangesNothing)
{
    const TreeEditCase c = TreeEditCases()[GetParam()];
    CXmlClassInfo* shown = this->*c.shown;
    ShowActive();
    const QString name = QString::fromLatin1(c.name);
    // The class's pages are open before the edit.
    Select(shown);
    ShowTab(GuiTab);
    c.edit(*this);
    EXPECT_TRUE(doc.IsModified());
    Select(shown);
    ASSERT_EQ(view.GetShownElement(), shown);

    EXPECT_EQ(SortKeys(), c.sortKeys);
    EXPECT_EQ(SelectedSortKey(), c.selectedSortKey);
    if (shown == profile)
        EXPECT_EQ(CategoryRows(), c.categoryRows);
    else
        EXPECT_EQ(GridHeaders(), c.gridHeaders);
    for (int tab = 0; tab < 4; ++tab) {
        ShowTab(tab);
        uitest::Grab(view, QStringLiteral("after-%1-tab%2").arg(name).arg(tab));
    }

    // Taken as saved, the project is not changed by looking at it: the sort
    // key and the fields and columns of members that are gone stay.
    doc.SetModifiedFlag(false);
    const std::wstring sortKey = profile->GetCardinality()->GetMapSortKey().str();
    const std::vector<zqString> columns = *server->GetGuiGridInfo()->GetColumnList();
    const int fields = profile->GetGuiCategoryList()->GetCategory(0)->GetFieldCount();
    for (CXmlClassInfo* info : {profile, server, profile}) {
        Select(root);
        Select(info);
        for (int tab = 0; tab < 4; ++tab)
            ShowTab(tab);
    }
    Select(root);
    doc.UpdateAllViews(nullptr, enViewHint_StorePages);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(profile->GetCardinality()->GetMapSortKey().str(), sortKey);
    EXPECT_EQ(*server->GetGuiGridInfo()->GetColumnList(), columns);
    EXPECT_EQ(profile->GetGuiCategoryList()->GetCategory(0)->GetFieldCount(), fields);
}

INSTANTIATE_TEST_SUITE_P(Edits, PagesAfterATreeEdit, ::testing::Range<size_t>(0, TreeEditCases().size()),
                         [](const auto& info) { return TestName(TreeEditCases()[info.param].name); });

TEST_F(EditedPagesFixture, AKeyWhoseMemberIsGoneStaysUntilTheUserPicksAnother)
{
    Select(key);
    tree.OnRemoveElement();
    ASSERT_EQ(view.GetShownElement(), profile);
    doc.SetModifiedFlag(false);
    for (int round = 0; round < 2; ++round) {
        Select(other);
        Select(profile);
        ShowTab(CardinalityTab);
    }
    Select(other);
    EXPECT_EQ(profile->GetCardinality()->GetMapSortKey().str(), std::wstring(L"Key"));
    EXPECT_FALSE(doc.IsModified());

    Select(profile);
    auto* list = Ctl<QComboBox>(Page(enElementPage_ClassCardinality), 1058);
    const int note = list->findText(QStringLiteral("Note"));
    ASSERT_GE(note, 0);
    list->setCurrentIndex(note);
    emit list->activated(note);
    Select(other);
    EXPECT_EQ(profile->GetCardinality()->GetMapSortKey().str(), std::wstring(L"Note"));
    EXPECT_TRUE(doc.IsModified());
}

// Settings the pages have no entry for: a rendering mode outside the list, a
// minimum of -1 (no limit), an icon the library does not hold. Looking at
// every page stores them as they are.
TEST_F(EditedPagesFixture, ViewingSettingsThePagesCannotShowChangesNothing)
{
    other->SetRenderingMode(9);
    other->GetCardinality()->SetCardinality(enCardinality_Array);
    other->GetCardinality()->SetArrayMinSize(-1);
    other->GetTreeIcons()->SetIconCollapsedSelected(L"missing.ico");
    doc.SetModifiedFlag(false);
    ShowActive();
    for (CXmlClassInfo* info : {other, profile, other}) {
        Select(info);
        for (int tab = 0; tab < 4; ++tab)
            ShowTab(tab);
    }
    EXPECT_EQ(Ctl<QComboBox>(Page(enElementPage_ClassGui), 1013)->currentIndex(), -1);
    uitest::Grab(view, QStringLiteral("class-pages-unlisted-settings"));
    Select(root);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(other->GetRenderingMode(), 9);
    EXPECT_EQ(other->GetCardinality()->GetArrayMinSize(), -1);
    EXPECT_EQ(other->GetTreeIcons()->GetIconCollapsedSelected().str(), std::wstring(L"missing.ico"));
}

// --- a rename of the map's key member -----------------------------------------------

struct KeyRenameCase {
    const char* name;
    // The member renamed: the key member, or another one.
    CXmlMemberInfo* EditedPagesFixture::*member;
    QString newName;
    // The name box is left (hint 3) before another element is selected;
    // otherwise the selection stores the page.
    bool leaveBox;
    std::wstring storedKey;
};

void PrintTo(const KeyRenameCase& c, std::ostream* os) { *os << c.name; }

class RenamingAMember : public EditedPagesFixture, public ::testing::WithParamInterface<KeyRenameCase> {};

TEST_P(RenamingAMember, TakesTheMapKeyAlongOnlyWhenItIsTheKey)
{
    const KeyRenameCase& c = GetParam();
    ShowActive();
    CXmlMemberInfo* member = this->*c.member;
    Select(member);
    ShowTab(GlobalTab);
    TypeName(Page(enElementPage_MemberGlobal), 1014, c.newName);
    if (c.leaveBox)
        tree.setFocus();
    Select(profile);
    ShowTab(CardinalityTab);
    uitest::Grab(view, QStringLiteral("key-after-rename-%1").arg(QString::fromLatin1(c.name)));

    EXPECT_EQ(member->GetName().str(), ToZqString(c.newName).str());
    EXPECT_EQ(profile->GetCardinality()->GetMapSortKey().str(), c.storedKey);
    EXPECT_EQ(SelectedSortKey(), QString::fromStdWString(c.storedKey));
    EXPECT_TRUE(doc.IsModified());

    // Saved and read again, the key names its member and the class passes
    // the check both targets make before they generate.
    Select(root);
    Saved("renamed.xml");
    CXmlProject loaded;
    ASSERT_TRUE(loaded.LoadFromXmlFile(ToZqString(apptest::QPath(folder.Path() / "renamed.xml"))));
    auto* loadedProfile =
        static_cast<CXmlClassInfo*>(loaded.GetRootClass()->FindElementById(profile->GetId(), true));
    ASSERT_NE(loadedProfile, nullptr);
    EXPECT_EQ(loadedProfile->GetCardinality()->GetMapSortKey().str(), c.storedKey);
    ASSERT_NE(loadedProfile->FindMapKeyMember(), nullptr);
    EXPECT_EQ(loadedProfile->FindMapKeyMember()->GetId().str(), key->GetId().str());
    std::vector<std::wstring> refusals;
    EXPECT_TRUE(CheckClassTree(&loaded, [&refusals](const zqString& line) { refusals.push_back(line.str()); }));
    EXPECT_EQ(refusals, std::vector<std::wstring>{});
}

INSTANTIATE_TEST_SUITE_P(
    Names, RenamingAMember,
    ::testing::Values(KeyRenameCase{"key-to-a-longer-name", &EditedPagesFixture::key, "KeyName", true, L"KeyName"},
                      KeyRenameCase{"key-to-another-name", &EditedPagesFixture::key, "Code", true, L"Code"},
                      KeyRenameCase{"key-stored-by-the-selection", &EditedPagesFixture::key, "Keys", false, L"Keys"},
                      KeyRenameCase{"another-member", &EditedPagesFixture::colour, "Key2", true, L"Key"}),
    [](const auto& info) { return TestName(info.param.name); });

// --- what looking at the pages leaves as it was ------------------------------------------

// Restores the prompt in place before the test.
struct PromptFake {
    PromptFake() : previous(SetUserPrompt(&prompt)) {}
    ~PromptFake() { SetUserPrompt(previous); }
    apptest::FakePrompt prompt;
    IUserPrompt* previous;
};

// A rendering mode the list has no entry for (a hand-edited 9) on a map:
// picking Grid asks, and Cancel leaves the page and the project as they were.
TEST_F(EditedPagesFixture, CancellingGridOnAnUnlistedModeKeepsTheProject)
{
    other->SetRenderingMode(9);
    other->GetCardinality()->SetCardinality(enCardinality_Map);
    doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
    const std::string saved = Saved("before.xml");
    doc.SetModifiedFlag(false);
    PromptFake fake;
    ShowActive();
    Select(other);
    ShowTab(GuiTab);
    auto* modes = Ctl<QComboBox>(Page(enElementPage_ClassGui), 1013);
    ASSERT_EQ(modes->currentIndex(), -1);
    auto* gui = static_cast<CClassInfoDlg_Gui*>(Page(enElementPage_ClassGui));
    CPropertyEditorDlg* shownPage = gui->GetShownPage();

    modes->setCurrentIndex(modes->findData(enRenderingMode_Grid));
    emit modes->activated(modes->currentIndex());
    ASSERT_EQ(fake.prompt.messages.size(), 1u);
    EXPECT_EQ(fake.prompt.messages[0].text, QStringLiteral("Grid Mode requires a cardinality set to \"Array\"."));
    EXPECT_EQ(modes->currentIndex(), -1);
    EXPECT_EQ(gui->GetShownPage(), shownPage);
    uitest::Grab(view, QStringLiteral("grid-cancelled-on-unlisted-mode"));

    Select(root);
    EXPECT_EQ(other->GetRenderingMode(), 9);
    EXPECT_EQ(other->GetCardinality()->GetCardinality(), enCardinality_Map);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Saved("after.xml"), saved);
}

// A description holding a bare carriage return (or a no-break space), as a
// hand-edited file gives it, is kept while the Global pages show it.
TEST_F(EditedPagesFixture, ViewingDescriptionsWithBareLineEndsChangesNothing)
{
    const wchar_t* texts[] = {L"first\rsecond", L"one\r\rtwo\r\n", L"\r", L"a\u00a0b\rc\nd"};
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(CString(text).ToUtf8());
        key->SetDescription(text);
        profile->SetDescription(text);
        doc.UpdateAllViews(nullptr, enViewHint_ProjectLoaded);
        const std::string saved = Saved("before.xml");
        doc.SetModifiedFlag(false);
        ShowActive();
        for (const CXmlBaseElement* element : {static_cast<const CXmlBaseElement*>(key),
                                               static_cast<const CXmlBaseElement*>(profile)}) {
            Select(element);
            ShowTab(GlobalTab);
        }
        uitest::Grab(view, QStringLiteral("bare-line-ends-class-global"));
        Select(other);
        doc.UpdateAllViews(nullptr, enViewHint_StorePages);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(key->GetDescription().str(), std::wstring(text));
        EXPECT_EQ(profile->GetDescription().str(), std::wstring(text));
        EXPECT_EQ(Saved("after.xml"), saved);
    }

    // An edit stores the box's lines with CR LF, the no-break space kept.
    Select(key);
    auto* box = Ctl<QPlainTextEdit>(Page(enElementPage_MemberGlobal), 1015);
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(QStringLiteral("e"));
    Select(other);
    EXPECT_EQ(key->GetDescription().str(), std::wstring(L"a\u00a0b\r\nc\r\nde"));
}

}  // namespace
