// What the user types and sees is what the project keeps: values a page
// shows in another form stay as stored while they are only viewed, and what
// is typed into a numeric cell or edit reaches the file as typed.
#include "../controls/UiTestSupport.h"
#include "AppTestSupport.h"
#include "IconTestSupport.h"
#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"
#include "ui/app/GenerationReportDlg.h"
#include "ui/app/MemberInfoDlgValidation.h"
#include "ui/app/MemberInfoDlgValidationStaticEnum.h"
#include "ui/app/ProjectItemView.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/app/PropertyEditorDlg.h"
#include "ui/controls/Cells.h"
#include "ui/controls/NumericEdit.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/TabCtrl.h"
#include "ui/controls/Table.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Item {
    const wchar_t* name;
    long enumValue;
    const wchar_t* value;
};

CXmlMemberInfo* AddMember(CXmlClassInfo* owner, const wchar_t* name, int dataType, int mode,
                          const std::vector<Item>& items = {})
{
    auto* member = static_cast<CXmlMemberInfo*>(owner->AppendNewElement(enDataType_String));
    member->SetName(name);
    member->SetDataType(dataType);
    member->GetMemberValidation()->SetValidationMode(mode);
    for (const Item& item : items)
        member->GetMemberValidation()->GetStaticEnum()->SetItem(item.name, item.enumValue, item.value, L"");
    return member;
}

// Puts a file back as it was before a test saved over it.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

CXmlClassInfo* AddClass(CXmlClassInfo* owner, const wchar_t* name)
{
    auto* nested = static_cast<CXmlClassInfo*>(owner->AppendNewElement(enDataType_Class));
    nested->SetName(name);
    return nested;
}

// Every form the settings check accepts and the generators write as stored,
// and values the pages show rounded, held or not at all.
void BuildProject(CXmlProject& project)
{
    CXmlClassInfo* root = project.GetRootClass();
    AddMember(root, L"HexLong", enDataType_Long, enValidationMode_StaticEnum,
              {{L"A", 1, L"0x10"}, {L"B", 2, L"0xFFFFFFFF"}, {L"C", 3, L"+7"}, {L"D", 4, L"-0x1"}});
    CXmlMemberInfo* scientific = AddMember(root, L"SciDouble", enDataType_Double, enValidationMode_StaticEnum,
                                           {{L"A", 1, L"1.25E-2"}, {L"B", 2, L"0.125"}, {L"C", 3, L"7"}});
    scientific->SetDecimalPlaces(2);
    AddMember(root, L"Flag", enDataType_Boolean, enValidationMode_StaticEnum,
              {{L"Off", 0, L"false"}, {L"On", 1, L"true"}});
    AddMember(root, L"Text", enDataType_String, enValidationMode_Interval);
    CXmlMemberInfo* range = AddMember(root, L"Range", enDataType_Double, enValidationMode_Interval);
    range->SetDecimalPlaces(2);
    range->GetMemberValidation()->GetInterval()->SetPrecision(4);
    range->GetMemberValidation()->GetInterval()->SetMinValue(0.1251);
    range->GetMemberValidation()->GetInterval()->SetMaxValue(99.9999);
    CXmlMemberInfo* fixed = AddMember(root, L"Fixed", enDataType_Long, enValidationMode_Interval);
    fixed->GetMemberValidation()->GetInterval()->SetMinValue(5);
    fixed->GetMemberValidation()->GetInterval()->SetMaxValue(5);
    AddMember(root, L"Plain", enDataType_Long, enValidationMode_StaticEnum, {{L"X", 3, L"12"}});
    CXmlMemberInfo* bounds = AddMember(root, L"Bounds", enDataType_Double, enValidationMode_Interval);
    bounds->SetDecimalPlaces(2);
    bounds->GetMemberValidation()->GetInterval()->SetMaxValue(1);
    AddMember(root, L"Level", enDataType_Long, enValidationMode_StaticEnum,
              {{L"Low", 0, L"1"}, {L"Very High", 3, L"3"}});
    CXmlMemberInfo* ratio = AddMember(root, L"Ratio", enDataType_Double, enValidationMode_Interval);
    ratio->SetDecimalPlaces(3);
    ratio->GetMemberValidation()->GetInterval()->SetMinValue(0.125);
    ratio->GetMemberValidation()->GetInterval()->SetMaxValue(10);
    CXmlMemberInfo* price = AddMember(root, L"Price", enDataType_Double, enValidationMode_StaticEnum,
                                      {{L"Cheap", 1, L"1.255"}});
    price->SetDecimalPlaces(2);
    // Kept with more digits than the member's places, as a hand-edited file holds it.
    CXmlMemberInfo* fine = AddMember(root, L"Fine", enDataType_Double, enValidationMode_Interval);
    fine->SetDecimalPlaces(3);
    fine->GetMemberValidation()->GetInterval()->SetPrecision(5);
    fine->GetMemberValidation()->GetInterval()->SetMinValue(0.12345);
    fine->GetMemberValidation()->GetInterval()->SetMaxValue(7.99999);
    CXmlMemberInfo* span = AddMember(root, L"Span", enDataType_Double, enValidationMode_Interval);
    span->SetDecimalPlaces(4);
    span->GetMemberValidation()->GetInterval()->SetMaxValue(10);
    AddMember(root, L"Angle", enDataType_Double, enValidationMode_StaticEnum, {{L"Right", 1, L"1.571"}})
        ->SetDecimalPlaces(3);

    CXmlClassInfo* odd = AddClass(root, L"OddCardinality");
    odd->GetCardinality()->SetCardinality(3);
    CXmlClassInfo* base = AddClass(root, L"Base");
    CXmlClassInfo* elsewhere = AddClass(root, L"Elsewhere");
    AddMember(base, L"BaseValue", enDataType_Long, enValidationMode_None);
    AddMember(elsewhere, L"OtherValue", enDataType_Long, enValidationMode_None);
    // Base still names the class it inherited before it was inherited itself.
    base->SetInheritClassId(elsewhere->GetId());
    CXmlClassInfo* user = AddClass(root, L"User");
    user->SetDefinitionInheritance(true);
    user->SetInheritClassId(base->GetId());
}

class ValuesAsStoredTest : public apptest::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        const zqString path = ToZqString(PathOf("values.xml"));
        {
            CXmlProject project;
            BuildProject(project);
            ASSERT_TRUE(project.SaveToXmlFile(path));
        }
        // The file as the tool keeps it: members in the order a load gives.
        CXmlProject reloaded;
        ASSERT_TRUE(reloaded.LoadFromXmlFile(path));
        ASSERT_TRUE(reloaded.SaveToXmlFile(path));
        stored_ = testsupport::ReadBytes(Dir() / "values.xml");
        ASSERT_TRUE(Start({PathOf("values.xml")}));
        Frame().resize(1100, 700);
        Frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    CProjectItemView* View() { return Frame().GetItemView(); }
    CXmlBaseElement* Find(const wchar_t* name)
    {
        CXmlClassInfo* root = Doc().GetProject()->GetRootClass();
        return zqString(name) == root->GetName() ? root : root->FindElementByName(name, 0, true);
    }
    // Selects the element in the tree, as a click does, and shows its tab.
    void Show(const wchar_t* name, int tab)
    {
        CXmlBaseElement* element = Find(name);
        ASSERT_NE(element, nullptr);
        Frame().GetTreeView()->setCurrentItem(Frame().GetTreeView()->FindItemById(element->GetId()));
        View()->GetTabCtrl()->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    CMemberInfoDlg_ValidationStaticEnum* EnumPage() { return View()->findChild<CMemberInfoDlg_ValidationStaticEnum*>(); }
    zqTable* Table() { return EnumPage()->GetTable(); }
    zqBaseCell* Cell(int row, int column) { return Table()->GetRow(row)->GetCell(column); }
    void ClickCell(int row, int column)
    {
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          Cell(row, column)->GetRect().ToQRect().center());
    }
    // Types into whatever has the keyboard focus, as the keyboard does.
    static void Type(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, text);
    }
    // Saved with File > Save and read back.
    std::string Save()
    {
        EXPECT_TRUE(Doc().DoFileSave());
        return testsupport::ReadBytes(Dir() / "values.xml");
    }
    // Replaces the text of whatever has the focus with what is typed.
    static void Retype(const QString& text)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
    zqNumericEdit* IntervalEdit(const char* name)
    {
        return View()->findChild<CMemberInfoDlg_ValidationInterval*>()->findChild<zqNumericEdit*>(
            QLatin1String(name));
    }
    // What the file holds of a member's validation: its items, or its bounds.
    std::wstring HeldInFile(const wchar_t* name, const char* file = "values.xml")
    {
        const auto reopened = Reopened(file);
        const auto* member =
            dynamic_cast<const CXmlMemberInfo*>(reopened->GetRootClass()->FindElementByName(name, 0, true));
        if (!member)
            return L"no member";
        std::wstring out;
        for (const std::wstring& item : Items(member))
            out += item + L";";
        const CXmlMemberValidation_Interval* interval = member->GetMemberValidation()->GetInterval();
        return out + L"[" + ToZqString(QString::number(interval->GetMinValue())).str() + L"," +
               ToZqString(QString::number(interval->GetMaxValue())).str() + L"]";
    }
    static std::vector<std::wstring> Items(const CXmlBaseElement* element)
    {
        std::vector<std::wstring> out;
        const auto* member = dynamic_cast<const CXmlMemberInfo*>(element);
        if (!member)
            return out;
        for (const auto* item : *member->GetMemberValidation()->GetStaticEnum()->GetItems())
            out.push_back(item->GetItemName().str() + L"=" + std::to_wstring(item->GetItemEnumValue()) + L":" +
                          item->GetItemValue().str());
        return out;
    }
    // The project as the file holds it now.
    std::unique_ptr<CXmlProject> Reopened(const char* file = "values.xml")
    {
        auto project = std::make_unique<CXmlProject>();
        EXPECT_TRUE(project->LoadFromXmlFile(ToZqString(PathOf(file))));
        return project;
    }
    // The text the saved file holds in the first element of that name after
    // the member's name.
    std::string TextInFile(const wchar_t* member, const char* element)
    {
        const std::string saved = testsupport::ReadBytes(Dir() / "values.xml");
        const size_t at = saved.find("<Name>" + ToQString(member).toStdString() + "</Name>");
        const std::string open = std::string("<") + element + ">";
        const size_t from = saved.find(open, at);
        if (at == std::string::npos || from == std::string::npos)
            return "not in the file";
        const size_t start = from + open.size();
        return saved.substr(start, saved.find('<', start) - start);
    }
    int DecimalPlacesOf(const wchar_t* member)
    {
        return static_cast<CXmlMemberInfo*>(Find(member))->GetDecimalPlaces();
    }
    QLineEdit* DecimalPlaces() { return View()->GetShownPage()->findChild<QLineEdit*>(QStringLiteral("ctl1020")); }
    // Chooses an entry of a list on the shown page with the mouse and the
    // arrow keys, as a user does.
    void ChooseEntry(int id, const QString& text)
    {
        auto* list = View()->GetShownPage()->findChild<QComboBox*>(QStringLiteral("ctl%1").arg(id));
        ASSERT_NE(list, nullptr);
        const int from = list->currentIndex();
        const int to = list->findText(text);
        ASSERT_GE(to, 0);
        QTest::mouseClick(list, Qt::LeftButton);
        for (int step = from; step != to; step += to > from ? 1 : -1)
            QTest::keyClick(list->view(), to > from ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list->view(), Qt::Key_Return);
        ASSERT_EQ(list->currentText(), text);
    }
    // The data type, on the shown Data Format page.
    void ChooseType(const char* name) { ChooseEntry(1025, QString::fromLatin1(name)); }
    // Clicks the up or down arrow beside the decimal places.
    void StepPlaces(Qt::ArrowType arrow)
    {
        for (QToolButton* button :
             View()->GetShownPage()->findChild<QWidget*>(QStringLiteral("ctl1021"))->findChildren<QToolButton*>())
            if (button->arrowType() == arrow)
                QTest::mouseClick(button, Qt::LeftButton);
    }

    std::string stored_;
};

// Tabs: class Global 0, Gui 1, Cardinality 2, Tree View 3; member Global 0,
// Data Format 1, Validation 2, Gui 3.
TEST_F(ValuesAsStoredTest, ViewingChangesNothing)
{
    const wchar_t* viewed[] = {L"HexLong", L"SciDouble", L"Flag",   L"Text",           L"Range",
                               L"Fixed",   L"Plain",     L"Level",  L"Ratio",          L"Price",
                               L"Fine",    L"Bounds",    L"OddCardinality", L"Base",   L"User"};
    for (const wchar_t* name : viewed) {
        SCOPED_TRACE(ToQString(name).toStdString());
        for (int tab = 0; tab < 4; ++tab)
            Show(name, tab);
        if (zqString(name) == L"HexLong")
            uitest::Grab(Frame(), QStringLiteral("values-as-stored-hex"));
        if (zqString(name) == L"SciDouble") {
            // The table shows the values as they are stored.
            EXPECT_EQ(Cell(1, 3)->GetText(), QStringLiteral("1.25E-2"));
            EXPECT_EQ(Cell(2, 3)->GetText(), QStringLiteral("0.125"));
            EXPECT_EQ(Cell(3, 3)->GetText(), QStringLiteral("7"));
        }
        Show(L"Root", 0);
        EXPECT_FALSE(Doc().IsModified());
    }
    const std::string saved = Save();
    const auto differ = std::mismatch(saved.begin(), saved.end(), stored_.begin(), stored_.end());
    EXPECT_TRUE(saved == stored_) << "first difference: "
                                  << saved.substr(std::max<std::ptrdiff_t>(differ.first - saved.begin() - 200, 0), 300);
}

TEST_F(ValuesAsStoredTest, AnEditedRowReachesTheFileAndTheOthersStayAsStored)
{
    Show(L"HexLong", 2);
    EXPECT_EQ(Cell(1, 3)->GetText(), QStringLiteral("0x10"));
    // A click through a cell without typing changes nothing either.
    ClickCell(1, 3);
    ClickCell(3, 2);
    ClickCell(2, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("32"));
    ClickCell(1, 4);
    Show(L"Root", 0);
    EXPECT_TRUE(Doc().IsModified());
    Save();
    EXPECT_EQ(Items(Reopened()->GetRootClass()->FindElementByName(L"HexLong", 0, true)),
              std::vector<std::wstring>({L"A=1:0x10", L"B=2:32", L"C=3:+7", L"D=4:-0x1"}));
}

TEST_F(ValuesAsStoredTest, ANumberTypedIntoANewRowIsTheNumberTyped)
{
    Show(L"Plain", 2);
    QTest::mouseClick(EnumPage()->findChild<QPushButton*>(QStringLiteral("ctl1108")), Qt::LeftButton);
    ASSERT_EQ(Table()->GetRowCount(), 3);
    EXPECT_EQ(Cell(2, 2)->GetText(), QString());
    ClickCell(2, 2);
    Type(QStringLiteral("7"));
    ClickCell(2, 3);
    Type(QStringLiteral("100"));
    // A cell showing a number takes what is typed after it.
    ClickCell(1, 2);
    Type(QStringLiteral("5"));
    ClickCell(1, 4);
    uitest::Grab(Frame(), QStringLiteral("values-as-stored-typed-row"));
    Show(L"Root", 0);
    Save();
    EXPECT_EQ(Items(Reopened()->GetRootClass()->FindElementByName(L"Plain", 0, true)),
              std::vector<std::wstring>({L"X=35:12", L"=7:100"}));
}

// A store shows the numbers it wrote as the file holds them: a new row left
// blank holds 0.
TEST_F(ValuesAsStoredTest, AfterAStoreANewRowShowsWhatTheFileHolds)
{
    const struct {
        const wchar_t* member;
        const char* value;
        const wchar_t* held;
    } cases[] = {{L"Plain", "0", L"X=3:12;=0:0;[0,0]"}, {L"Angle", "0.000", L"Right=1:1.571;=0:0.000;[0,0]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToQString(c.member).toStdString());
        ASSERT_TRUE(Doc().OnOpenDocument(PathOf("values.xml")));
        Show(c.member, 2);
        QTest::mouseClick(EnumPage()->findChild<QPushButton*>(QStringLiteral("ctl1108")), Qt::LeftButton);
        Trigger(ID_FILE_SAVE);
        EXPECT_EQ(HeldInFile(c.member), c.held);
        EXPECT_EQ(Cell(2, 2)->GetText(), QStringLiteral("0"));
        EXPECT_EQ(Cell(2, 3)->GetText(), QString::fromLatin1(c.value));
        Show(L"Root", 0);
        EXPECT_FALSE(Doc().IsModified()) << "the row shown is the row stored";
        WriteBytes(Dir() / "values.xml", stored_);
    }
}

TEST_F(ValuesAsStoredTest, CtrlASelectsTheIntervalsTextBeforeTyping)
{
    Show(L"Bounds", 2);
    auto* min = View()->findChild<CMemberInfoDlg_ValidationInterval*>()->findChild<zqNumericEdit*>(
        QStringLiteral("ctl1030"));
    ASSERT_NE(min, nullptr);
    ASSERT_EQ(min->text(), QStringLiteral("0.00"));
    QTest::mouseClick(min, Qt::LeftButton);
    QTest::keyClick(min, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(min, QStringLiteral("0.5"));
    EXPECT_EQ(min->text(), QStringLiteral("0.5"));
    Show(L"Root", 0);
    Save();
    const auto reopened = Reopened();
    const auto* bounds =
        dynamic_cast<const CXmlMemberInfo*>(reopened->GetRootClass()->FindElementByName(L"Bounds", 0, true));
    ASSERT_NE(bounds, nullptr);
    EXPECT_DOUBLE_EQ(bounds->GetMemberValidation()->GetInterval()->GetMinValue(), 0.5);
    EXPECT_DOUBLE_EQ(bounds->GetMemberValidation()->GetInterval()->GetMaxValue(), 1);
}

// A page compares with what the project holds now: an edit stored by File >
// Save or GO! and then typed back is a change like any other.
TEST_F(ValuesAsStoredTest, AnEditTakenBackAfterAStoreReachesTheFile)
{
    struct Case {
        const char* what;
        const wchar_t* member;
        std::function<void(const QString&)> type;
        const char* edited;
        const char* original;
        bool go;
        const wchar_t* heldEdited;
        const wchar_t* heldOriginal;
    };
    const auto typeInCell = [this](int row, int column) {
        return [this, row, column](const QString& text) {
            ClickCell(row, column);
            Retype(text);
            ClickCell(1, 4);  // leaves the cell
        };
    };
    const auto typeMin = [this](const QString& text) {
        QTest::mouseClick(IntervalEdit("ctl1030"), Qt::LeftButton);
        Retype(text);
        QTest::mouseClick(IntervalEdit("ctl1033"), Qt::LeftButton);
    };
    const std::wstring level = L"Low=0:1;Very High=3:3;[0,0]";
    const Case cases[] = {
        {"item name", L"Level", typeInCell(2, 1), "Top", "Very High", false, L"Low=0:1;Top=3:3;[0,0]",
         level.c_str()},
        {"associated value", L"Level", typeInCell(2, 3), "5", "3", false, L"Low=0:1;Very High=3:5;[0,0]",
         level.c_str()},
        {"interval's min", L"Ratio", typeMin, "0.5", "0.125", false, L"[0.5,10]", L"[0.125,10]"},
        {"item name, GO!", L"Level", typeInCell(2, 1), "Top", "Very High", true, L"Low=0:1;Top=3:3;[0,0]",
         level.c_str()},
        {"interval's min, GO!", L"Ratio", typeMin, "0.5", "0.125", true, L"[0.5,10]", L"[0.125,10]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Doc().OnOpenDocument(PathOf("values.xml")));
        Show(c.member, 2);
        c.type(QString::fromLatin1(c.edited));
        if (c.go) {
            // The generation dialog opened and closed: the pages were stored.
            icontest::AnswerModal<CGenerationReportDlg>([](CGenerationReportDlg& dialog) { dialog.reject(); });
            Trigger(ID_GENERATE);
            // As on Windows, the frame is active again once the dialog closed.
            Frame().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
            EXPECT_TRUE(Doc().IsModified());
        } else {
            Trigger(ID_FILE_SAVE);
            EXPECT_EQ(HeldInFile(c.member), c.heldEdited);
            EXPECT_FALSE(Doc().IsModified());
        }

        c.type(QString::fromLatin1(c.original));
        Show(L"Root", 0);
        // Back to what the file holds after GO!; a change to it after Save.
        EXPECT_EQ(Doc().IsModified(), !c.go);
        if (!c.go) {
            prompt.messages.clear();
            EXPECT_FALSE(Doc().SaveModified()) << "closing asks, and Cancel keeps the project";
            EXPECT_EQ(prompt.messages.size(), 1u);
        }
        Trigger(ID_FILE_SAVE);
        EXPECT_EQ(HeldInFile(c.member), c.heldOriginal);
    }
}

// Ctrl+S with a cell's editor open takes what it holds; what is typed into
// the same editor afterwards is taken too.
TEST_F(ValuesAsStoredTest, ACellEditorOpenAcrossCtrlSKeepsWhatIsTypedAfter)
{
    Show(L"Level", 2);
    ClickCell(1, 2);
    Retype(QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(HeldInFile(L"Level"), L"Low=9:1;Very High=3:3;[0,0]");
    ASSERT_TRUE(Cell(1, 2)->IsEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    Type(QStringLiteral("0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Cell(1, 2)->GetText(), QStringLiteral("0"));
    Show(L"Root", 0);
    EXPECT_TRUE(Doc().IsModified());
    Save();
    EXPECT_EQ(HeldInFile(L"Level"), L"Low=0:1;Very High=3:3;[0,0]");
}

// Typing is told by the keys that reached the editor: a number typed as the
// editor shows it is the number typed.
TEST_F(ValuesAsStoredTest, ANumberTypedAsTheEditorShowsItIsStored)
{
    Show(L"Price", 2);
    EXPECT_EQ(Cell(1, 3)->GetText(), QStringLiteral("1.255"));
    ClickCell(1, 3);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QStringLiteral("1.25"));
    Retype(QStringLiteral("1.25"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Cell(1, 3)->GetText(), QStringLiteral("1.25"));

    // 0 typed into a new row's blank enumeration value.
    QTest::mouseClick(EnumPage()->findChild<QPushButton*>(QStringLiteral("ctl1108")), Qt::LeftButton);
    ASSERT_EQ(Cell(2, 2)->GetText(), QString());
    ClickCell(2, 2);
    Type(QStringLiteral("0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Cell(2, 2)->GetText(), QStringLiteral("0"));
    uitest::Grab(Frame(), QStringLiteral("values-as-stored-typed-as-shown"));
    Show(L"Root", 0);
    Save();
    EXPECT_EQ(HeldInFile(L"Price"), L"Cheap=1:1.25;=0:0.00;[0,0]");
}

// A type change is the user's: the interval the page shows in the new type is
// the one stored.
TEST_F(ValuesAsStoredTest, AfterATypeChangeTheIntervalShownIsStored)
{
    Show(L"Range", 1);
    auto* type = View()->GetShownPage()->findChild<QComboBox*>(QStringLiteral("ctl1025"));
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->currentText(), QStringLiteral("Double"));
    QTest::mouseClick(type, Qt::LeftButton);
    QTest::keyClick(type->view(), Qt::Key_Down);
    QTest::keyClick(type->view(), Qt::Key_Return);
    ASSERT_EQ(type->currentText(), QStringLiteral("Long"));
    Show(L"Range", 2);
    EXPECT_EQ(IntervalEdit("ctl1030")->text(), QStringLiteral("0"));
    EXPECT_EQ(IntervalEdit("ctl1033")->text(), QStringLiteral("100"));
    Show(L"Root", 0);
    Save();
    EXPECT_EQ(HeldInFile(L"Range"), L"[0,100]");
}

// Bounds typed after the decimal places changed have the new places.
TEST_F(ValuesAsStoredTest, BoundsTypedAfterAPlacesChangeHaveTheNewPlaces)
{
    Show(L"Ratio", 1);
    auto* places = View()->GetShownPage()->findChild<QLineEdit*>(QStringLiteral("ctl1020"));
    ASSERT_NE(places, nullptr);
    ASSERT_EQ(places->text(), QStringLiteral("3"));
    QTest::mouseClick(places, Qt::LeftButton);
    Retype(QStringLiteral("4"));
    Show(L"Ratio", 2);
    QTest::mouseClick(IntervalEdit("ctl1030"), Qt::LeftButton);
    Retype(QStringLiteral("0.1234"));
    QTest::mouseClick(IntervalEdit("ctl1033"), Qt::LeftButton);
    Retype(QStringLiteral("7.6543"));
    QTest::mouseClick(IntervalEdit("ctl1030"), Qt::LeftButton);
    EXPECT_EQ(IntervalEdit("ctl1030")->text(), QStringLiteral("0.1234"));
    EXPECT_EQ(IntervalEdit("ctl1033")->text(), QStringLiteral("7.6543"));
    Show(L"Root", 0);
    const std::string saved = Save();
    EXPECT_EQ(HeldInFile(L"Ratio"), L"[0.1234,7.6543]");
    EXPECT_NE(saved.find("0.1234"), std::string::npos);
}

// A change of data type, of decimal places or of validation mode taken back
// before any store leaves the member as it was: the file stays byte for byte
// and the project unmodified. Only a Double enumeration's associated values go with a type
// change, as they always have.
TEST_F(ValuesAsStoredTest, AChangeTakenBackLeavesTheMemberAsItWas)
{
    using Act = std::function<void(const wchar_t*)>;
    const auto typeTrip = [this](const char* other) -> Act {
        return [this, other](const wchar_t* member) {
            Show(member, 1);
            ChooseType(other);
            Show(member, 2);
            Show(member, 1);
            ChooseType("Double");
        };
    };
    // The places the member has, and one more.
    const auto more = [this] { return QString::number(DecimalPlaces()->text().toInt() + 1); };
    const struct {
        const char* what;
        bool typeChange;
        Act act;
    } trips[] = {
        {"Double, Long, Double", true, typeTrip("Long")},
        {"Double, String, Double", true, typeTrip("String")},
        {"Double, Boolean, Double", true, typeTrip("Boolean")},
        {"no validation, then the mode again", false,
         [this](const wchar_t* member) {
             Show(member, 2);
             const QString mode =
                 View()->GetShownPage()->findChild<QComboBox*>(QStringLiteral("ctl1103"))->currentText();
             ChooseEntry(1103, QStringLiteral("No validation"));
             Show(member, 1);
             Show(member, 2);
             ChooseEntry(1103, mode);
         }},
        {"places typed up and back", false,
         [&](const wchar_t* member) {
             Show(member, 1);
             const QString before = DecimalPlaces()->text();
             QTest::mouseClick(DecimalPlaces(), Qt::LeftButton);
             Retype(more());
             Retype(before);
         }},
        {"places with the arrow keys", false,
         [this](const wchar_t* member) {
             Show(member, 1);
             QTest::mouseClick(DecimalPlaces(), Qt::LeftButton);
             QTest::keyClick(DecimalPlaces(), Qt::Key_Up);
             QTest::keyClick(DecimalPlaces(), Qt::Key_Down);
         }},
        {"places with the arrow buttons", false,
         [this](const wchar_t* member) {
             Show(member, 1);
             StepPlaces(Qt::DownArrow);
             StepPlaces(Qt::UpArrow);
         }},
        {"a digit typed in front and deleted", false,
         [this](const wchar_t* member) {
             Show(member, 1);
             QTest::mouseClick(DecimalPlaces(), Qt::LeftButton);
             QTest::keyClick(DecimalPlaces(), Qt::Key_Home);
             Type(QStringLiteral("1"));
             QTest::keyClick(DecimalPlaces(), Qt::Key_Backspace);
         }},
        {"places with the Validation tab viewed between", false,
         [&](const wchar_t* member) {
             Show(member, 1);
             const QString before = DecimalPlaces()->text();
             QTest::mouseClick(DecimalPlaces(), Qt::LeftButton);
             Retype(more());
             Show(member, 2);
             Show(member, 1);
             QTest::mouseClick(DecimalPlaces(), Qt::LeftButton);
             Retype(before);
         }},
    };
    // The example's interval, one kept with other places than the member's,
    // and a Double enumeration whose value has more digits than the places.
    const struct {
        const char* file;
        const wchar_t* member;
        const wchar_t* heldAfterRetype;
    } subjects[] = {
        {"example.xml", L"Ratio", nullptr},
        {"values.xml", L"Fine", nullptr},
        {"values.xml", L"Price", L"Cheap=1:0.00;[0,0]"},
    };
    fs::copy_file(testsupport::SourceRoot() / "examples" / "Sample.xml", Dir() / "example.xml");
    ASSERT_TRUE(App().OpenDocumentFile(PathOf("example.xml")));
    ASSERT_TRUE(Doc().DoFileSave());
    const std::string example = testsupport::ReadBytes(Dir() / "example.xml");

    for (const auto& subject : subjects) {
        const std::string stored = zqString(subject.member) == L"Ratio" ? example : stored_;
        for (const auto& trip : trips) {
            SCOPED_TRACE(ToQString(subject.member).toStdString() + ": " + trip.what);
            ASSERT_TRUE(App().OpenDocumentFile(PathOf(subject.file)));
            // As on Windows, the frame is active again once a list's drop-down closed.
            Frame().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
            trip.act(subject.member);
            Show(subject.member, 2);
            Show(L"Root", 0);
            const bool changes = trip.typeChange && subject.heldAfterRetype;
            EXPECT_EQ(Doc().IsModified(), changes);
            Trigger(ID_FILE_SAVE);
            if (changes) {
                EXPECT_EQ(HeldInFile(subject.member, subject.file), subject.heldAfterRetype);
                WriteBytes(Dir() / subject.file, stored);
                continue;
            }
            const std::string saved = testsupport::ReadBytes(Dir() / subject.file);
            const auto differ = std::mismatch(saved.begin(), saved.end(), stored.begin(), stored.end());
            EXPECT_TRUE(saved == stored)
                << "first difference: "
                << saved.substr(std::max<std::ptrdiff_t>(differ.first - saved.begin() - 200, 0), 300);
        }
    }
}

// A number typed is shown in the places chosen, while they are typed and
// after a store alike, and keeps its value until a store: a store writes the
// number, and the page then shows what the file holds; places taken back
// before a store show it and store it as typed. Places lowered through a type
// change (which stores them) round it too; a type change taken back shows it
// as typed again. What is typed next is formatted with the places chosen.
TEST_F(ValuesAsStoredTest, ANumberTypedIsShownInThePlacesChosenAndKeepsItsValueUntilAStore)
{
    struct Subject {
        const char* what;
        const wchar_t* member;
        // The file's element that holds the number.
        const char* element;
        std::function<void(const QString&)> type;
        std::function<QString()> shown;
        const char* typed;
        const char* shownTyped;
    };
    const auto typeBound = [this](const char* into, const char* then) {
        return [this, into, then](const QString& text) {
            QTest::mouseClick(IntervalEdit(into), Qt::LeftButton);
            Retype(text);
            QTest::mouseClick(IntervalEdit(then), Qt::LeftButton);
        };
    };
    const auto bound = [this](const char* name) { return [this, name] { return IntervalEdit(name)->text(); }; };
    const Subject subjects[] = {
        {"Ratio's min (3 places)", L"Ratio", "MinValue", typeBound("ctl1030", "ctl1033"), bound("ctl1030"),
         "0.375", "0.375"},
        {"Span's max (4 places)", L"Span", "MaxValue", typeBound("ctl1033", "ctl1030"), bound("ctl1033"),
         "7.12345", "7.1235"},
        {"Angle's associated value (3 places)", L"Angle", "ItemValue",
         [this](const QString& text) {
             ClickCell(1, 3);
             Retype(text);
             ClickCell(1, 4);
         },
         [this] { return Cell(1, 3)->GetText(); }, "3.1416", "3.142"},
    };
    // Acts on the Data Format page with the places box focused. A type
    // change discards an enumeration's values, so those rows are for the
    // interval only.
    using Act = std::function<void(const wchar_t*)>;
    const auto typeChange = [this](const wchar_t* member) {
        ChooseType("Long");
        Show(member, 2);
        EXPECT_FALSE(IntervalEdit("ctl1030")->text().contains(QLatin1Char('.'))) << "a Long shows whole numbers";
        EXPECT_FALSE(IntervalEdit("ctl1033")->text().contains(QLatin1Char('.')));
        Show(member, 1);
        ChooseType("Double");
        // As on Windows, the frame is active again once the drop-down closed.
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        // The widgets learn of it from an event still queued.
        QApplication::processEvents();
    };
    const auto down = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); };
    const auto up = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); };
    const struct {
        const char* what;
        bool changesType;
        Act act;
        // What each subject shows then, before and after the store, and
        // what the file holds.
        const char* shown[3];
        // Before the store the number is still shown as typed.
        bool shownOnStore = false;
    } changes[] = {
        {"2 typed", false, [](const wchar_t*) { Retype(QStringLiteral("2")); }, {"0.38", "7.12", "3.14"}},
        {"Down with the arrow key", false, [&](const wchar_t*) { down(); }, {"0.38", "7.123", "3.14"}},
        {"Down with the arrow key twice", false,
         [&](const wchar_t*) {
             down();
             down();
         },
         {"0.4", "7.12", "3.1"}},
        {"the down arrow button", false, [this](const wchar_t*) { StepPlaces(Qt::DownArrow); },
         {"0.38", "7.123", "3.14"}},
        {"2 typed, Long, Double", true,
         [&](const wchar_t* member) {
             Retype(QStringLiteral("2"));
             typeChange(member);
         },
         {"0.38", "7.12", nullptr}},
        {"Down, Validation viewed, Up", false,
         [&](const wchar_t* member) {
             down();
             Show(member, 2);
             Show(member, 1);
             QTest::mouseClick(DecimalPlaces(), Qt::LeftButton);
             up();
         },
         {"0.375", "7.1235", "3.142"}},
        {"2 typed, Long, Validation viewed, Double, places typed back", true,
         [&](const wchar_t* member) {
             const QString before = DecimalPlaces()->text();
             Retype(QStringLiteral("2"));
             typeChange(member);
             QTest::mouseClick(DecimalPlaces(), Qt::LeftButton);
             Retype(before);
         },
         {"0.375", "7.1235", nullptr}},
        // An empty box is no places yet; the store writes 0.
        {"the box emptied", false,
         [](const wchar_t*) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
         },
         {"0", "7", "3"}, true},
        {"14 typed", false, [](const wchar_t*) { Retype(QStringLiteral("14")); },
         {"0.37500000000000", "7.12350000000000", "3.14200000000000"}},
        {"Down then Up", false,
         [&](const wchar_t*) {
             down();
             up();
         },
         {"0.375", "7.1235", "3.142"}},
        {"2 then the places again", false,
         [&](const wchar_t*) {
             const QString before = DecimalPlaces()->text();
             Retype(QStringLiteral("2"));
             Retype(before);
         },
         {"0.375", "7.1235", "3.142"}},
        {"Long, then Double again", true, typeChange, {"0.375", "7.1235", nullptr}},
    };
    for (size_t s = 0; s < std::size(subjects); ++s) {
        const Subject& subject = subjects[s];
        for (const auto& change : changes) {
            const char* expected = change.shown[s];
            if (!expected)
                continue;
            SCOPED_TRACE(std::string(subject.what) + ", " + change.what);
            ASSERT_TRUE(Doc().OnOpenDocument(PathOf("values.xml")));
            // As on Windows, the frame is active again once a list's drop-down closed.
            Frame().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
            Show(subject.member, 2);
            subject.type(QString::fromLatin1(subject.typed));
            EXPECT_EQ(subject.shown(), QString::fromLatin1(subject.shownTyped));
            Show(subject.member, 1);
            QTest::mouseClick(DecimalPlaces(), Qt::LeftButton);
            change.act(subject.member);
            Show(subject.member, 2);
            EXPECT_EQ(subject.shown(), QString::fromLatin1(change.shownOnStore ? subject.shownTyped : expected))
                << "before the store";
            if (&change == &changes[0])
                uitest::Grab(Frame(), QStringLiteral("values-as-stored-typed-in-fewer-places-%1").arg(s));
            Trigger(ID_FILE_SAVE);
            EXPECT_FALSE(Doc().IsModified());
            EXPECT_EQ(subject.shown(), QString::fromLatin1(expected)) << "after the store";
            EXPECT_EQ(TextInFile(subject.member, subject.element), expected);
            // What is typed next has the places chosen.
            const int places = DecimalPlacesOf(subject.member);
            if (s == 0 && places > 0) {
                QTest::mouseClick(IntervalEdit("ctl1033"), Qt::LeftButton);
                Retype(QStringLiteral("9.87654321"));
                QTest::mouseClick(IntervalEdit("ctl1030"), Qt::LeftButton);
                EXPECT_EQ(IntervalEdit("ctl1033")->text(), FormatDecimal(9.87654321, places));
            }
            WriteBytes(Dir() / "values.xml", stored_);
        }
    }
}

}  // namespace
