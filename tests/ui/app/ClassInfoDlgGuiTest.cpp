/*
 * Checks the class GUI page, whose combo box lists five rendering modes and shows one sub-page per
 * mode. The fixture picks modes the way a user does, by emitting activated, and collects the
 * sub-pages that are visible. Picking a mode only changes what is shown: the rendering mode and
 * every sub-page's settings reach the item at StoreElement. Picking Grid for a class that is not
 * an array raises a question through the base fixture's prompt recorder, and answering OK changes
 * the cardinality at once.
 */
#include "ClassGuiTestSupport.h"
#include "ui/app/ClassInfoDlgGui.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/ProjectItemView.h"
#include "ui/controls/Theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

#include <memory>

namespace {

using classgui::Ctl;

class ClassInfoDlgGuiTest : public classgui::ClassGuiTest {
protected:
    void SetUp() override
    {
        ClassGuiTest::SetUp();
        page = std::make_unique<CClassInfoDlg_Gui>();
        page->resize(520, 420);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        // The mode list is looked up once; its entries carry the mode value as item data.
        modes = Ctl<QComboBox>(page.get(), 1013);
    }
    void TearDown() override
    {
        page.reset();
        ClassGuiTest::TearDown();
    }

    // The user picks the entry of a rendering mode.
    void Pick(int mode)
    {
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so
        // the signal is emitted by hand to run the page's handler.
        modes->setCurrentIndex(modes->findData(mode));
        emit modes->activated(modes->currentIndex());
    }
    int ShownMode() const { return modes->currentData().toInt(); }
    // Collects every visible sub-page rather than just one, so a check against a single page also
    // catches two pages shown at once.
    std::vector<CPropertyEditorDlg*> VisiblePages() const
    {
        std::vector<CPropertyEditorDlg*> visible;
        for (CPropertyEditorDlg* sub :
             {static_cast<CPropertyEditorDlg*>(page->GetNonePage()), static_cast<CPropertyEditorDlg*>(page->GetFlatListPage()),
              static_cast<CPropertyEditorDlg*>(page->GetCatListPage()), static_cast<CPropertyEditorDlg*>(page->GetGridPage()),
              static_cast<CPropertyEditorDlg*>(page->GetCustomFormPage())})
            if (sub->isVisible())
                visible.push_back(sub);
        return visible;
    }

    std::unique_ptr<CClassInfoDlg_Gui> page;
    QComboBox* modes = nullptr;
};

TEST_F(ClassInfoDlgGuiTest, ListsTheFiveModesAndShowsThePageOfEachOneAtATime)
{
    // Entry i carries mode value i, so the item data and the index match for all five entries.
    ASSERT_EQ(modes->count(), 5);
    const char* texts[] = {"None", "Flat List", "Category List", "Grid", "Custom Dialog"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(modes->itemText(i), QString::fromLatin1(texts[i]));
        EXPECT_EQ(modes->itemData(i).toInt(), i);
    }
    item->SetRenderingMode(enRenderingMode_CategoryList);
    page->LoadElement(item);
    EXPECT_EQ(ShownMode(), enRenderingMode_CategoryList);
    EXPECT_EQ(VisiblePages(), std::vector<CPropertyEditorDlg*>{page->GetCatListPage()});

    // With array cardinality, Grid can be picked without the question that the later tests bring
    // up.
    item->GetCardinality()->SetCardinality(enCardinality_Array);
    const std::pair<int, CPropertyEditorDlg*> shown[] = {
        {enRenderingMode_None, page->GetNonePage()},
        {enRenderingMode_FlatList, page->GetFlatListPage()},
        {enRenderingMode_Grid, page->GetGridPage()},
        {enRenderingMode_CustomDialog, page->GetCustomFormPage()},
    };
    for (const auto& [mode, sub] : shown) {
        Pick(mode);
        EXPECT_EQ(VisiblePages(), std::vector<CPropertyEditorDlg*>{sub}) << mode;
        EXPECT_EQ(page->GetShownPage(), sub);
        // Nothing reaches the model before the page stores.
        EXPECT_EQ(item->GetRenderingMode(), enRenderingMode_CategoryList);
    }
    // The last pick, Custom Dialog, is the one stored, and no prompt was raised along the way.
    page->StoreElement();
    EXPECT_EQ(item->GetRenderingMode(), enRenderingMode_CustomDialog);
    EXPECT_TRUE(prompt.messages.empty());

    // The sub-pages lie below the list over the page's whole width.
    const QRect area = page->GetCustomFormPage()->geometry();
    // The sub-pages start 5 pixels below the list: bottom() is the list's last pixel row, so +1 is
    // the first row under it.
    EXPECT_EQ(area.top(), modes->geometry().bottom() + 1 + 5);
    EXPECT_EQ(area.width(), page->width());
    EXPECT_EQ(area.bottom(), page->height() - 1);
    const QImage grab = uitest::Grab(*page, QStringLiteral("class-gui-page"));
    // A pixel near the top right corner, beside the list, shows the theme background.
    EXPECT_EQ(grab.pixelColor(page->width() - 3, 3), THEME_BACK_COLOR);
}

TEST_F(ClassInfoDlgGuiTest, HiddenSubPagesStoreTheirSettingsToo)
{
    // Sorted starts false, so the check below shows that the stored value came from the hidden
    // category-list page.
    item->GetGuiCategoryList()->SetSorted(false);
    page->LoadElement(item);
    EXPECT_EQ(page->GetShownPage(), page->GetNonePage());
    // Neither of these sub-pages is shown, because None is the current mode; 1074 is the same id
    // the grid page test uses for its button-bar box.
    Ctl<QCheckBox>(page->GetCatListPage(), 1139)->setChecked(true);
    Ctl<QCheckBox>(page->GetGridPage(), 1074)->setChecked(true);
    page->StoreElement();
    EXPECT_TRUE(item->GetGuiCategoryList()->GetSorted());
    EXPECT_TRUE(item->GetGuiGridInfo()->GetButtonBarEnabled());
    EXPECT_EQ(item->GetRenderingMode(), enRenderingMode_None);
}

TEST_F(ClassInfoDlgGuiTest, GridAsksForAnArrayAndOkMakesTheClassAnArrayAtOnce)
{
    // The page is hosted in an item view of a real document, so the cardinality change reaches the
    // views as an update hint, which the spy records.
    CProjectDoc document;
    CProjectItemView view(&document);
    struct HintSpy : IProjectView {
        void OnUpdate(IProjectView*, int hint) override { hints.push_back(hint); }
        std::vector<int> hints;
    } spy;
    document.AddView(&spy);
    // Reparenting makes the page a Qt child of the view, and the view would delete it on
    // destruction while the unique_ptr still holds it.
    page->setParent(&view);
    // Back to the fixture before the view goes, whatever fails.
    struct Unhost {
        QWidget* page;
        ~Unhost() { page->setParent(nullptr); }
    } unhost{page.get()};

    page->LoadElement(item);
    // One queued answer: OK, for the single question expected.
    prompt.answers = {PromptAnswer::Ok};
    Pick(enRenderingMode_Grid);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Grid Mode requires a cardinality set to \"Array\"."));
    EXPECT_EQ(prompt.messages[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(prompt.messages[0].buttons, PromptButtons::OkCancel);
    // OK makes the item an array immediately, without a store, and sends exactly one
    // TreeLabelsChanged hint to the views.
    EXPECT_EQ(item->GetCardinality()->GetCardinality(), enCardinality_Array);
    EXPECT_EQ(spy.hints, std::vector<int>{enViewHint_TreeLabelsChanged});
    EXPECT_EQ(page->GetShownPage(), page->GetGridPage());

    // An array asks nothing.
    Pick(enRenderingMode_None);
    Pick(enRenderingMode_Grid);
    EXPECT_EQ(prompt.messages.size(), 1u);
    document.RemoveView(&spy);
}

TEST_F(ClassInfoDlgGuiTest, CancelledGridQuestionReturnsToTheStoredModeWithoutAskingAgain)
{
    // Both non-array cardinalities get the same treatment; no answer is queued, and the
    // expectations are those of a cancelled question.
    for (int cardinality : {enCardinality_SingleInstance, enCardinality_Map}) {
        item->GetCardinality()->SetCardinality(cardinality);
        item->SetRenderingMode(enRenderingMode_CategoryList);
        page->LoadElement(item);
        // Flat List is picked but not stored, so cancelling the Grid question goes back to the
        // stored Category List rather than to Flat List.
        Pick(enRenderingMode_FlatList);
        prompt.messages.clear();
        Pick(enRenderingMode_Grid);
        EXPECT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(item->GetCardinality()->GetCardinality(), cardinality);
        EXPECT_EQ(ShownMode(), enRenderingMode_CategoryList);
        EXPECT_EQ(page->GetShownPage(), page->GetCatListPage());
    }

    // A stored Grid whose class is no longer an array loads without a
    // question, and a cancelled question keeps the Grid page.
    item->SetRenderingMode(enRenderingMode_Grid);
    prompt.messages.clear();
    page->LoadElement(item);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(page->GetShownPage(), page->GetGridPage());
    Pick(enRenderingMode_None);
    Pick(enRenderingMode_Grid);
    EXPECT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(ShownMode(), enRenderingMode_Grid);
    EXPECT_EQ(page->GetShownPage(), page->GetGridPage());
    EXPECT_EQ(item->GetCardinality()->GetCardinality(), enCardinality_Map);
}

TEST_F(ClassInfoDlgGuiTest, EscapeAndEnterLeaveThePageOpen)
{
    page->LoadElement(item);
    // Each key goes to the page and to a sub-page; neither key closes the page or switches away
    // from the None sub-page shown after loading.
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        QTest::keyClick(page.get(), static_cast<Qt::Key>(key));
        QTest::keyClick(page->GetCatListPage(), static_cast<Qt::Key>(key));
        EXPECT_TRUE(page->isVisible());
        EXPECT_TRUE(page->GetNonePage()->isVisible());
    }
}

}  // namespace
