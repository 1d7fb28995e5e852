/*
 * Tests the project document and the application's file commands: how CProjectDoc passes hints to
 * its views, keeps the modified mark and finds elements, and how New, Open, Save, Save As and the
 * recent-file list behave through the fixture's fake file picker and fake prompt. The plain TEST
 * cases build a bare CProjectDoc. The ProjectDocTest cases start the whole application with Start
 * or Restart, queue picker paths and prompt answers before each Trigger, and then read the frame's
 * title, the tree view, the profile and the files written under Dir(). The failure cases check
 * that a failed load or save leaves the document, its path, title, selection and recent list as
 * they were.
 */
#include "AppTestSupport.h"
#include "model/XmlProject.h"
#include "ui/app/ProjectTreeView.h"
#include "ui/app/RecentFileList.h"

#include <QAction>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using apptest::AppTest;
namespace fs = std::filesystem;

// Returns the text of the tree's first top-level item, which is the root class's label such as
// "Renamed As Class", or an empty string when the tree has no items.
QString TopLabel(CMainFrame& frame)
{
    const QTreeWidgetItem* top = frame.GetTreeView()->topLevelItem(0);
    return top ? top->text(0) : QString();
}

// A view that notes the hints it hears.
struct SpyView : IProjectView {
    // Every spy writes to one log held by reference, so the order of calls across all views lands
    // in a single vector; the log must outlive every spy.
    SpyView(std::vector<std::pair<SpyView*, int>>& log) : log_(log) {}
    void OnUpdate(IProjectView*, int hint) override { log_.emplace_back(this, hint); }
    std::vector<std::pair<SpyView*, int>>& log_;
};

// The second view sends each hint, so for each hint only the first and third views are expected,
// in the order they were added: six hints give twelve entries, (first,0), (third,0), (first,1) and
// so on.
TEST(CProjectDoc, HintsReachEveryViewButTheSenderInOrder)
{
    CProjectDoc doc;
    std::vector<std::pair<SpyView*, int>> log;
    SpyView first(log), second(log), third(log);
    doc.AddView(&first);
    doc.AddView(&second);
    doc.AddView(&third);
    for (int hint = 0; hint <= 5; ++hint)
        doc.UpdateAllViews(&second, hint);
    std::vector<std::pair<SpyView*, int>> expected;
    for (int hint = 0; hint <= 5; ++hint) {
        expected.emplace_back(&first, hint);
        expected.emplace_back(&third, hint);
    }
    EXPECT_EQ(log, expected);
}

// The edit hints follow a change, but what counts is what the project
// holds: an edit taken back (a data type chosen and chosen again) is none.
TEST(CProjectDoc, TheEditHintsLeaveTheModifiedMarkToTheProject)
{
    // Hints 0 to 5 with no change in the project must leave the mark clear. For hints 3 and 4 a
    // rename sets the mark, and putting the saved name back clears it again.
    CProjectDoc doc;
    CXmlClassInfo* root = doc.GetProject()->GetRootClass();
    const zqString name = root->GetName();
    for (int hint = 0; hint <= 5; ++hint) {
        doc.UpdateAllViews(nullptr, hint);
        EXPECT_FALSE(doc.IsModified()) << hint;
    }
    for (int hint : {3, 4}) {
        root->SetName(L"Changed");
        doc.UpdateAllViews(nullptr, hint);
        EXPECT_TRUE(doc.IsModified()) << hint;
        root->SetName(name);
        doc.UpdateAllViews(nullptr, hint);
        EXPECT_FALSE(doc.IsModified()) << hint;
    }
}

TEST(CProjectDoc, FindsElementsByIdFromTheRoot)
{
    CProjectDoc doc;
    CXmlClassInfo* root = doc.GetProject()->GetRootClass();
    CXmlBaseElement* nested = root->AppendNewElement(enDataType_Class);
    CXmlBaseElement* member = static_cast<CXmlClassInfo*>(nested)->AppendNewElement(enDataType_String);
    // The member sits two levels down inside a nested class, so the lookup must descend through
    // classes; an id that no element has gives nullptr.
    EXPECT_EQ(doc.FindElementById(root->GetId()), root);
    EXPECT_EQ(doc.FindElementById(member->GetId()), member);
    EXPECT_EQ(doc.FindElementById(L"Member_99999"), nullptr);
}

using ProjectDocTest = AppTest;

TEST_F(ProjectDocTest, NewNumbersFromZeroAgain)
{
    ASSERT_TRUE(Start({SamplePath()}));
    Trigger(ID_FILE_NEW);
    // The sample was loaded first, yet after New the root is Class_0 again, and the first member
    // appended afterwards is expected to be Member_1.
    EXPECT_EQ(Doc().GetProject()->GetRootClass()->GetId().str(), std::wstring(L"Class_0"));
    EXPECT_EQ(Doc().GetSelectedElementId().str(), std::wstring(L"Class_0"));
    // The title falls back to the untitled name, and the tree holds only the root, with no
    // children.
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("CfgProject - Pellacor"));
    EXPECT_EQ(Frame().GetTreeView()->topLevelItemCount(), 1);
    EXPECT_EQ(Frame().GetTreeView()->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(Doc().GetProject()->GetRootClass()->AppendNewElement(enDataType_String)->GetId().str(),
              std::wstring(L"Member_1"));
}

TEST_F(ProjectDocTest, SaveAsOpenAndSaveThroughThePicker)
{
    ASSERT_TRUE(Start());
    Doc().GetProject()->GetRootClass()->AppendNewElement(enDataType_Long);
    // The hint makes the views show the appended element before the save.
    Doc().UpdateAllViews(nullptr, enViewHint_ProjectLoaded);

    picker.paths = {PathOf("first.xml")};
    Trigger(ID_FILE_SAVE);  // untitled: asks for a name
    ASSERT_EQ(picker.calls, 1);
    // The suggested name is the untitled document name plus .xml, and the filter offers only .xml
    // files.
    EXPECT_EQ(picker.suggestions.at(0), QStringLiteral("CfgProject.xml"));
    EXPECT_EQ(picker.filters.at(0), QStringLiteral("Pellacor Projects (*.xml)"));
    ASSERT_TRUE(fs::exists(Dir() / "first.xml"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("first.xml - Pellacor"));
    // A successful save puts the file at the front of the recent list.
    EXPECT_EQ(App().GetRecentFileList()->GetFiles().value(0), PathOf("first.xml"));

    // A later save writes to the same file without asking.
    // A rename made outside the pages is followed by its hint, so that the
    // pages showing the root class take the new name before they store.
    Doc().GetProject()->GetRootClass()->SetName(L"Renamed");
    Doc().UpdateAllViews(nullptr, enViewHint_ElementRenamed);
    Trigger(ID_FILE_SAVE);
    EXPECT_EQ(picker.calls, 1);
    // The written XML holds the renamed root, so the second save went to first.xml even though no
    // dialog was shown.
    EXPECT_NE(testsupport::ReadBytes(Dir() / "first.xml").find("<Name>Renamed</Name>"), std::string::npos);

    picker.paths = {SamplePath()};
    Trigger(ID_FILE_OPEN);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Sample.xml - Pellacor"));
    // The sample has more than three elements under its root, which tells it apart from the
    // one-member project saved above.
    EXPECT_GT(Frame().GetTreeView()->topLevelItem(0)->childCount(), 3);

    picker.paths = {PathOf("first.xml")};
    Trigger(ID_FILE_OPEN);
    EXPECT_EQ(TopLabel(Frame()), QStringLiteral("Renamed As Class"));
    // The member's label is "New", then its id, then its type, so the id is read back from the
    // loaded project rather than assumed.
    EXPECT_EQ(Frame().GetTreeView()->topLevelItem(0)->child(0)->text(0), QStringLiteral("New") +
              QString::fromStdWString(Doc().GetProject()->GetRootClass()->GetMemberList()->begin()->second->GetId().str()) +
              QStringLiteral(" As Long"));
    // None of the saves or opens above showed a message.
    EXPECT_TRUE(prompt.messages.empty());

    // Cancelled pickers change nothing.
    Trigger(ID_FILE_OPEN);
    // Each queued path was used by an earlier command, so both pickers here return nothing, and
    // the title still names first.xml.
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("first.xml - Pellacor"));
}

TEST_F(ProjectDocTest, SaveWritesWhatThePagesHoldFirst)
{
    struct StoringView : IProjectView {
        // Filled in after Start, once Doc() can be reached.
        CProjectDoc* doc = nullptr;
        void OnUpdate(IProjectView*, int hint) override
        {
            // Only the store hint changes the project, so finding the caption in the file shows
            // that the save sent StorePages to the views before writing.
            if (hint == enViewHint_StorePages)
                doc->GetProject()->GetRootClass()->SetCaption(L"Stored on save");
        }
    } view;
    ASSERT_TRUE(Start());
    view.doc = &Doc();
    Doc().AddView(&view);
    picker.paths = {PathOf("pages.xml")};
    Trigger(ID_FILE_SAVE_AS);
    // The view is a local of this test, so it is taken off the document before it is destroyed,
    // leaving the document no pointer to it.
    Doc().RemoveView(&view);
    EXPECT_NE(testsupport::ReadBytes(Dir() / "pages.xml").find("Stored on save"), std::string::npos);
}

TEST_F(ProjectDocTest, ANonXmlFileGivesTheParseErrorBoxAndKeepsTheProject)
{
    ASSERT_TRUE(Start({SamplePath()}));
    // A file with an .xml name but no XML content.
    std::ofstream(Dir() / "notes.xml") << "this is not XML at all";
    CXmlProject* before = Doc().GetProject();
    const zqString selected = Doc().GetSelectedElementId();
    const int items = Frame().GetTreeView()->topLevelItem(0)->childCount();
    // With the mark set, the open first asks about the unsaved changes; answering No lets it go on
    // to the load, which then fails.
    Doc().SetModifiedFlag();
    prompt.answers = {PromptAnswer::No};

    EXPECT_FALSE(App().OpenDocumentFile(PathOf("notes.xml")));
    ASSERT_EQ(prompt.messages.size(), 2u);  // the modified question, then the error
    EXPECT_EQ(prompt.messages[1].caption, QStringLiteral("Project Parse Error"));
    EXPECT_TRUE(prompt.messages[1].text.startsWith(QStringLiteral("****** Parse Error ******")));
    EXPECT_TRUE(prompt.messages[1].text.contains(QStringLiteral("notes.xml")));
    // After the failed load the same project object, selection, tree, title and modified mark
    // remain, and the recent list still starts with the sample rather than notes.xml.
    EXPECT_EQ(Doc().GetProject(), before);
    EXPECT_EQ(Doc().GetSelectedElementId().str(), selected.str());
    EXPECT_EQ(Frame().GetTreeView()->topLevelItem(0)->childCount(), items);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Sample.xml - Pellacor"));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(App().GetRecentFileList()->GetFiles().value(0), SamplePath());
}

TEST_F(ProjectDocTest, AFileThatIsNoRegularFileOrTooLargeGivesTheParseErrorBox)
{
    ASSERT_TRUE(Start({SamplePath()}));
    // A FIFO with an .xml name; opening a FIFO for reading can block until a writer appears, so it
    // is expected to be refused by its file type.
    ASSERT_EQ(::mkfifo((Dir() / "fifo.xml").c_str(), 0600), 0);
    std::ofstream(Dir() / "sparse.xml") << "<Project/>";
    // resize_file extends the file to 64 << 30 bytes, that is 64 GiB, while only ten bytes were
    // written, so the size check rather than the content has to reject it.
    fs::resize_file(Dir() / "sparse.xml", std::uintmax_t{64} << 30);
    CXmlProject* before = Doc().GetProject();
    // Each case pairs a path with the text the error box must contain; /dev/zero is a device, not
    // a regular file, and reading it never ends.
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {PathOf("fifo.xml"), QStringLiteral("it is not a regular file")},
        {PathOf("sparse.xml"), QStringLiteral("Document too large")},
        {QStringLiteral("/dev/zero"), QStringLiteral("it is not a regular file")},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so each open is shown to give exactly one message.
        prompt.messages.clear();
        EXPECT_FALSE(App().OpenDocumentFile(c.path)) << c.path.toStdString();
        ASSERT_EQ(prompt.messages.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(prompt.messages[0].caption, QStringLiteral("Project Parse Error"));
        EXPECT_TRUE(prompt.messages[0].text.contains(c.reason)) << prompt.messages[0].text.toStdString();
        EXPECT_EQ(Doc().GetProject(), before);
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Sample.xml - Pellacor"));
    }
}

namespace {

// A project whose load throws what it is given.
template <typename Throw>
struct ThrowingProject : CXmlProject {
    // The functor is called first, so the return is never reached and the load always ends in the
    // chosen exception.
    bool LoadFromXmlFile(const zqString&) override { Throw()(); return true; }
};

template <typename Throw>
struct ThrowingLoadDoc : CProjectDoc {
    // Every project that this document makes through NewProject is a ThrowingProject, so a load
    // through it throws.
    std::unique_ptr<CXmlProject> NewProject() const override { return std::make_unique<ThrowingProject<Throw>>(); }
};

// Three kinds of throw: a standard allocation failure, a standard exception with a message, and a
// value that is no std::exception at all.
struct ThrowBadAlloc {
    void operator()() const { throw std::bad_alloc(); }
};
struct ThrowRuntimeError {
    void operator()() const { throw std::runtime_error("broken"); }
};
struct ThrowInt {
    void operator()() const { throw 42; }
};

template <typename Throw>
void ExpectOpenReportsTheThrow(const QString& path, apptest::FakePrompt& prompt, const QString& reason)
{
    // A bare document with no application frame; its messages are read from the fake prompt passed
    // in.
    ThrowingLoadDoc<Throw> doc;
    CXmlProject* before = doc.GetProject();
    prompt.messages.clear();
    // Starts as true, so EXPECT_FALSE also fails when the call throws and never assigns.
    bool opened = true;
    EXPECT_NO_THROW(opened = doc.OnOpenDocument(path));
    EXPECT_FALSE(opened);
    EXPECT_EQ(doc.GetProject(), before);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].caption, QStringLiteral("Project Parse Error"));
    EXPECT_TRUE(prompt.messages[0].text.startsWith(QStringLiteral("****** Parse Error ******")));
    EXPECT_TRUE(prompt.messages[0].text.contains(reason)) << prompt.messages[0].text.toStdString();
    // The message must name the file as well as the reason.
    EXPECT_TRUE(prompt.messages[0].text.contains(path)) << prompt.messages[0].text.toStdString();
}

} // namespace

// A bad_alloc is expected to read as a memory shortage, a runtime_error to carry its own text, and
// any other thrown value to get the general could-not-be-loaded text.
TEST_F(ProjectDocTest, AnOpenNeverLetsAnExceptionThrough)
{
    ExpectOpenReportsTheThrow<ThrowBadAlloc>(SamplePath(), prompt, QStringLiteral("Not enough memory"));
    ExpectOpenReportsTheThrow<ThrowRuntimeError>(SamplePath(), prompt, QStringLiteral("broken"));
    ExpectOpenReportsTheThrow<ThrowInt>(SamplePath(), prompt, QStringLiteral("could not be loaded"));
}

TEST_F(ProjectDocTest, AMissingFileIsReportedAndChangesNothing)
{
    ASSERT_TRUE(Start());
    // Opening a file that is not there fails with one message naming the path, and the untitled
    // title stays.
    EXPECT_FALSE(App().OpenDocumentFile(PathOf("absent.xml")));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_TRUE(prompt.messages[0].text.contains(PathOf("absent.xml")));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("CfgProject - Pellacor"));
}

TEST_F(ProjectDocTest, AFileNamedOnTheCommandLineThatDoesNotLoadEndsTheStart)
{
    // The root element is never closed, so the file exists but does not parse.
    std::ofstream(Dir() / "broken.xml") << "<Project>";
    EXPECT_FALSE(Start({PathOf("broken.xml")}));
    // A failed command-line load ends the start, and no main frame remains.
    EXPECT_EQ(App().GetMainFrame(), nullptr);
    // A file that does not exist ends the start in the same way.
    EXPECT_FALSE(Start({PathOf("absent.xml")}));
}

// The save fails: the target is a folder, a read-only file, a FIFO or a link
// to the null device (left as they are), or lies in a read-only folder.
TEST_F(ProjectDocTest, ASaveThatCannotWriteIsReportedAndKeepsTheDocument)
{
    ASSERT_TRUE(Start());
    picker.paths = {PathOf("kept.xml")};
    // The first save gives the document a path, so each failed Save As below can be checked
    // against kept.xml.
    Trigger(ID_FILE_SAVE_AS);
    // The mark is set so the test can see that a failed save does not clear it.
    Doc().SetModifiedFlag();
    fs::create_directory(Dir() / "folder.xml");
    fs::create_directory(Dir() / "locked");
    ::chmod((Dir() / "locked").c_str(), 0555);
    std::ofstream(Dir() / "readonly.xml") << "old";
    ::chmod((Dir() / "readonly.xml").c_str(), 0444);
    ASSERT_EQ(::mkfifo((Dir() / "fifo.xml").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", Dir() / "null.xml");
    const QStringList special = {PathOf("fifo.xml"), PathOf("null.xml")};
    // Identity is taken before the loop and compared after it, to show the FIFO and the link are
    // left as they were and not replaced by a file.
    const std::string fifoBefore = testsupport::Identity(Dir() / "fifo.xml");
    const std::string nullBefore = testsupport::Identity(Dir() / "null.xml");
    std::vector<QString> targets = {PathOf("folder.xml"), PathOf("readonly.xml"), special[0], special[1]};
    if (::geteuid() != 0)  // the administrator writes into read-only folders
        targets.push_back(PathOf("locked/project.xml"));
    for (const QString& target : targets) {
        prompt.messages.clear();
        picker.paths = {target};
        Trigger(ID_FILE_SAVE_AS);
        ASSERT_EQ(prompt.messages.size(), 1u) << target.toStdString();
        EXPECT_TRUE(prompt.messages[0].text.contains(target)) << prompt.messages[0].text.toStdString();
        // The read-only text is expected only for readonly.xml and the no-regular-file text only
        // for the FIFO and the link; the folder and the locked folder get neither.
        EXPECT_EQ(prompt.messages[0].text.contains(QStringLiteral("The file is read-only.")),
                  target == PathOf("readonly.xml"))
            << prompt.messages[0].text.toStdString();
        EXPECT_EQ(prompt.messages[0].text.contains(QStringLiteral("The path names no regular file.")),
                  special.contains(target))
            << prompt.messages[0].text.toStdString();
        EXPECT_EQ(prompt.messages[0].caption, QStringLiteral("Pellacor"));
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("kept.xml - Pellacor"));
        // A failed save adds nothing to the recent list and keeps the document's path and mark.
        EXPECT_EQ(App().GetRecentFileList()->GetFiles(), QStringList{PathOf("kept.xml")});
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Doc().GetPathName(), PathOf("kept.xml"));
    }
    EXPECT_EQ(testsupport::ReadBytes(Dir() / "readonly.xml"), "old");
    EXPECT_EQ(testsupport::Identity(Dir() / "fifo.xml"), fifoBefore);
    EXPECT_EQ(testsupport::Identity(Dir() / "null.xml"), nullBefore);
    ::chmod((Dir() / "locked").c_str(), 0755);
}

// The project file's path is this machine's own, from the file dialogs, the
// command line or the recent-file list: a backslash is part of its name.
TEST_F(ProjectDocTest, ABackslashInTheProjectFileNameIsNoSeparator)
{
    fs::create_directory(Dir() / "we");
    // The decoy sits where a backslash read as a separator would lead, and it must stay untouched.
    std::ofstream(Dir() / "we" / "ird.xml") << "decoy";
    ASSERT_TRUE(Start());
    Doc().GetProject()->GetRootClass()->SetName(L"Weird");
    Doc().UpdateAllViews(nullptr, enViewHint_TreeLabelsChanged);
    // On this platform the backslash is an ordinary character, so this names one file called
    // we\ird.xml directly in Dir().
    picker.paths = {PathOf("we\\ird.xml")};
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_NE(testsupport::ReadBytes(Dir() / "we\\ird.xml").find("<Name>Weird</Name>"), std::string::npos);
    EXPECT_EQ(testsupport::ReadBytes(Dir() / "we" / "ird.xml"), "decoy");

    // Named again on the command line (from the folder it is in) and saved:
    // the same file.
    Restart({QStringLiteral("we\\ird.xml")});
    EXPECT_EQ(Doc().GetPathName(), PathOf("we\\ird.xml"));
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(TopLabel(Frame()), QStringLiteral("Weird As Class"));
    Doc().GetProject()->GetRootClass()->SetName(L"Again");
    Doc().UpdateAllViews(nullptr, enViewHint_TreeLabelsChanged);
    // The plain Save goes to the loaded path, the backslash file once more, and leaves the decoy
    // alone.
    Trigger(ID_FILE_SAVE);
    EXPECT_NE(testsupport::ReadBytes(Dir() / "we\\ird.xml").find("<Name>Again</Name>"), std::string::npos);
    EXPECT_EQ(testsupport::ReadBytes(Dir() / "we" / "ird.xml"), "decoy");
}

TEST_F(ProjectDocTest, TheRecentFileListKeepsFourNewestFirst)
{
    ASSERT_TRUE(Start());
    // Five saves in turn; the list keeps four, newest first (e, d, c, b), and a is dropped.
    const char* names[] = {"a.xml", "b.xml", "c.xml", "d.xml", "e.xml"};
    for (const char* name : names) {
        picker.paths = {PathOf(name)};
        Trigger(ID_FILE_SAVE_AS);
    }
    // Opening one already listed moves it to the front.
    ASSERT_TRUE(App().OpenDocumentFile(PathOf("c.xml")));
    // c moves from third place to the front, giving c, e, d, b.
    const QStringList expected = {PathOf("c.xml"), PathOf("e.xml"), PathOf("d.xml"), PathOf("b.xml")};
    EXPECT_EQ(App().GetRecentFileList()->GetFiles(), expected);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Frame().GetCommand(ID_FILE_MRU_FILE1 + i)->text(),
                  QStringLiteral("&%1 %2").arg(i + 1).arg(expected[i]));
        EXPECT_TRUE(Frame().GetCommand(ID_FILE_MRU_FILE1 + i)->isEnabled());
    }
    // sync writes the settings out so the stored keys can be read back: File1 to File4, with File1
    // the newest.
    Profile().sync();
    Profile().beginGroup(QStringLiteral("Recent File List"));
    EXPECT_EQ(Profile().childKeys(), (QStringList{"File1", "File2", "File3", "File4"}));
    EXPECT_EQ(Profile().value(QStringLiteral("File1")).toString(), PathOf("c.xml"));
    Profile().endGroup();

    // The next start reads the same list; a listed file that is gone leaves it.
    Restart();
    EXPECT_EQ(App().GetRecentFileList()->GetFiles(), expected);
    // d.xml is the third entry (ID_FILE_MRU_FILE1 + 2); once it is deleted, choosing it fails and
    // removes it, leaving c, e, b and hiding the fourth entry.
    fs::remove(Dir() / "d.xml");
    Frame().GetCommand(ID_FILE_MRU_FILE1 + 2)->trigger();
    EXPECT_EQ(App().GetRecentFileList()->GetFiles(),
              (QStringList{PathOf("c.xml"), PathOf("e.xml"), PathOf("b.xml")}));
    EXPECT_FALSE(Frame().GetCommand(ID_FILE_MRU_FILE1 + 3)->isVisible());
    // The third entry is now b.xml, so the same command opens it.
    Frame().GetCommand(ID_FILE_MRU_FILE1 + 2)->trigger();
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("b.xml - Pellacor"));
}

TEST_F(ProjectDocTest, NewAfterAnEditAsksWhetherToSave)
{
    ASSERT_TRUE(Start());
    Doc().GetProject()->GetRootClass()->SetName(L"Edited");
    Doc().UpdateAllViews(nullptr, enViewHint_TreeLabelsChanged);
    ASSERT_TRUE(Doc().IsModified());
    EXPECT_EQ(TopLabel(Frame()), QStringLiteral("Edited As Class"));

    // Cancel on the save question keeps the edited project and its mark.
    prompt.answers = {PromptAnswer::Cancel};
    Trigger(ID_FILE_NEW);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Save changes to CfgProject?"));
    EXPECT_EQ(TopLabel(Frame()), QStringLiteral("Edited As Class"));
    EXPECT_TRUE(Doc().IsModified());

    // Yes saves through the picker first; cancelling it cancels the New.
    prompt.answers = {PromptAnswer::Yes};
    // Yes with no path queued: the picker is cancelled, so the New is cancelled too and the edit
    // stays.
    Trigger(ID_FILE_NEW);
    EXPECT_EQ(TopLabel(Frame()), QStringLiteral("Edited As Class"));

    prompt.answers = {PromptAnswer::Yes};
    picker.paths = {PathOf("edited.xml")};
    // Yes with a path saves the edit to edited.xml and then starts the new project, whose root is
    // labelled "Root As Class".
    Trigger(ID_FILE_NEW);
    EXPECT_NE(testsupport::ReadBytes(Dir() / "edited.xml").find("<Name>Edited</Name>"), std::string::npos);
    EXPECT_EQ(TopLabel(Frame()), QStringLiteral("Root As Class"));
    EXPECT_FALSE(Doc().IsModified());

    Doc().SetModifiedFlag();
    prompt.answers = {PromptAnswer::No};
    // No discards the change without saving. That makes four questions so far (Cancel, Yes, Yes,
    // No); the cancelled picker added no message.
    Trigger(ID_FILE_NEW);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(prompt.messages.size(), 4u);
    // Unmodified, New asks nothing.
    Trigger(ID_FILE_NEW);
    EXPECT_EQ(prompt.messages.size(), 4u);
}

}  // namespace
