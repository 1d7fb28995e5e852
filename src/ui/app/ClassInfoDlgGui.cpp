/*
 * Builds the class page that picks a rendering mode in a combo box and shows the matching sub-page
 * in the area under it, plus three pages that only show a notice. The five sub-pages are members
 * that start hidden; PlacePages gives them all the same rectangle and ShowPage switches between
 * them. LoadElement passes the element to each sub-page before it selects the stored mode.
 * StoreElement lets each sub-page store before it writes the selected mode. When the user picks
 * Grid, the class's cardinality may be set to Array at once, after the user agrees.
 */
#include "ui/app/ClassInfoDlgGui.h"

#include "model/XmlClassInfo.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/ProjectDoc.h"
#include "ui/app/UserPrompt.h"

#include <QComboBox>
#include <QLabel>

// --- the pages of the modes without settings ---------------------------------

CClassInfoDlg_Gui_Notice::CClassInfoDlg_Gui_Notice(unsigned templateId, QSize units, const QString& notice,
                                                   QRect noticeUnits, QWidget* parent)
    : CPropertyEditorDlg(templateId, parent)
{
    // Qt::Widget makes the page a child inside its host rather than a window of its own.
    setWindowFlags(Qt::Widget);
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    // The font is set first because the dialog-unit conversion is based on font().
    resize(DialogUnitsToPixels(units, font()));
    auto* label = new QLabel(notice, this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(label, 0, noticeUnits);
}

// Keeps the element only when it is a class info and null otherwise; a notice page has nothing to
// load, store or refresh.
void CClassInfoDlg_Gui_Notice::LoadElement(CXmlBaseElement* element)
{
    m_classInfo = dynamic_cast<CXmlClassInfo*>(element);
}

// Each notice page passes its own template id, size and notice text; the sizes and rectangles are
// in dialog units.
CClassInfoDlg_Gui_None::CClassInfoDlg_Gui_None(QWidget* parent)
    : CClassInfoDlg_Gui_Notice(IDD, QSize(342, 290), QStringLiteral("None"), QRect(50, 86, 171, 46), parent)
{
}

CClassInfoDlg_Gui_FlatList::CClassInfoDlg_Gui_FlatList(QWidget* parent)
    : CClassInfoDlg_Gui_Notice(IDD, QSize(328, 236),
                               QStringLiteral("FlatList Rendering. Feature currently not implemented."),
                               QRect(56, 93, 199, 38), parent)
{
}

CClassInfoDlg_Gui_CustomForm::CClassInfoDlg_Gui_CustomForm(QWidget* parent)
    : CClassInfoDlg_Gui_Notice(IDD, QSize(309, 222),
                               QStringLiteral("Custom Form: Feature currently not implemented"),
                               QRect(69, 82, 175, 32), parent)
{
}

// --- the Gui page ----------------------------------------------------------------

CClassInfoDlg_Gui::CClassInfoDlg_Gui(QWidget* parent)
    : CPropertyEditorDlg(IDD, parent), m_renderingMode(nullptr), m_none(this), m_flatList(this), m_catList(this),
      m_grid(this), m_customForm(this)
{
    setWindowFlags(Qt::Widget);
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    resize(DialogUnitsToPixels(QSize(315, 249), font()));
    PlaceControl(new QLabel(QStringLiteral("Class rendering mode:"), this), 0, QRect(0, 0, 86, 9));
    m_renderingMode = new QComboBox(this);
    PlaceControl(m_renderingMode, 1013, QRect(0, 14, 192, 73));
    // The template's height includes the dropped list; the box keeps its own.
    m_renderingMode->resize(m_renderingMode->width(), m_renderingMode->sizeHint().height());

    // Every sub-page starts hidden, so nothing shows below the list until a load or a pick calls
    // ShowPage.
    for (CPropertyEditorDlg* page : SubPages())
        page->hide();
    // The combo box must be placed before this call, because the pages' top edge is taken from its
    // geometry.
    PlacePages();

    // Each entry carries its mode as item data, so SelectMode and SelectedMode map between modes
    // and entries without relying on list order.
    const std::pair<const char*, int> modes[] = {
        {"None", enRenderingMode_None},
        {"Flat List", enRenderingMode_FlatList},
        {"Category List", enRenderingMode_CategoryList},
        {"Grid", enRenderingMode_Grid},
        {"Custom Dialog", enRenderingMode_CustomDialog},
    };
    for (const auto& [text, mode] : modes)
        m_renderingMode->addItem(QString::fromLatin1(text), mode);
    // Starts with no entry selected; while the index stays -1, StoreElement writes no mode.
    m_renderingMode->setCurrentIndex(-1);
    // Only the user's picks: the page selects entries itself while loading.
    connect(m_renderingMode, &QComboBox::activated, this, &CClassInfoDlg_Gui::OnSelchangeRenderingMode);
    m_initialized = true;
}

CClassInfoDlg_Gui::~CClassInfoDlg_Gui() = default;

void CClassInfoDlg_Gui::LoadElement(CXmlBaseElement* element)
{
    m_classInfo = dynamic_cast<CXmlClassInfo*>(element);
    if (!m_classInfo)
        return;
    // Each sub-page loads the element whatever the mode, so a page is already filled when the user
    // later switches to it.
    for (CPropertyEditorDlg* page : SubPages())
        page->LoadElement(element);
    // The stored mode is shown as it is: the Grid question is asked only when
    // the user picks Grid. A mode without an entry selects none.
    if (SelectMode(m_classInfo->GetRenderingMode()))
        ShowPage(PageOfMode(m_classInfo->GetRenderingMode()));
    else
        m_renderingMode->setCurrentIndex(-1);
}

void CClassInfoDlg_Gui::StoreElement()
{
    const bool chosen = m_renderingMode->currentIndex() >= 0;
    const int mode = SelectedMode();
    for (CPropertyEditorDlg* page : SubPages())
        page->StoreElement();
    // A stored mode the list does not offer stays until the user picks one.
    if (m_classInfo && chosen)
        m_classInfo->SetRenderingMode(mode);
}

void CClassInfoDlg_Gui::RefreshElement()
{
    for (CPropertyEditorDlg* page : SubPages())
        page->RefreshElement();
}

// The fixed order is None, Flat List, Category List, Grid, Custom Dialog; load, store and refresh
// walk it front to back.
std::array<CPropertyEditorDlg*, 5> CClassInfoDlg_Gui::SubPages()
{
    return {&m_none, &m_flatList, &m_catList, &m_grid, &m_customForm};
}

// With no entry selected this gives 0; callers tell that apart from a real choice by checking the
// index themselves.
int CClassInfoDlg_Gui::SelectedMode() const
{
    const int index = m_renderingMode->currentIndex();
    return index < 0 ? 0 : m_renderingMode->itemData(index).toInt();
}

bool CClassInfoDlg_Gui::SelectMode(int mode)
{
    const int index = m_renderingMode->findData(mode);
    if (index < 0)
        return false;
    m_renderingMode->setCurrentIndex(index);
    return true;
}

// None and any value outside the four listed modes both show the None page.
CPropertyEditorDlg* CClassInfoDlg_Gui::PageOfMode(int mode)
{
    switch (mode) {
    case enRenderingMode_FlatList: return &m_flatList;
    case enRenderingMode_CategoryList: return &m_catList;
    case enRenderingMode_Grid: return &m_grid;
    case enRenderingMode_CustomDialog: return &m_customForm;
    default: return &m_none;
    }
}

void CClassInfoDlg_Gui::OnSelchangeRenderingMode()
{
    if (!m_classInfo || m_renderingMode->currentIndex() < 0)
        return;
    const int mode = SelectedMode();
    CXmlClassCardinality* cardinality = m_classInfo->GetCardinality();
    // Example: the user picks Grid while the cardinality is anything but Array, and a warning
    // offers OK and Cancel.
    if (mode == enRenderingMode_Grid && cardinality->GetCardinality() != enCardinality_Array) {
        const PromptAnswer answer = GetUserPrompt().MessageBox(
            this, QStringLiteral("Grid Mode requires a cardinality set to \"Array\"."), QStringLiteral("Warning"),
            PromptButtons::OkCancel, PromptIcon::Warning);
        if (answer != PromptAnswer::Ok) {
            // Back to the stored mode, which is not asked about again: the
            // user keeps the cardinality. A stored mode without an entry
            // selects none again, so that the next store keeps it; the page
            // shown stays.
            const int stored = m_classInfo->GetRenderingMode();
            if (SelectMode(stored))
                ShowPage(PageOfMode(stored));
            else
                m_renderingMode->setCurrentIndex(-1);
            return;
        }
        // OK changes the cardinality in the model at once, not at StoreElement, and the views are
        // told so that their tree labels can change with it.
        cardinality->SetCardinality(enCardinality_Array);
        NotifyViews(enViewHint_TreeLabelsChanged);
    }
    ShowPage(PageOfMode(mode));
}

// Hides the page shown before unless it is the same page, then shows the new one and remembers it
// for the next switch.
void CClassInfoDlg_Gui::ShowPage(CPropertyEditorDlg* page)
{
    if (m_shownPage && m_shownPage != page)
        m_shownPage->hide();
    page->show();
    m_shownPage = page;
}

void CClassInfoDlg_Gui::PlacePages()
{
    // bottom() is the last pixel row of the combo box, so +1 is the first row below it and +5 adds
    // a gap. A box at y 21 that is 20 high has bottom 40, so the pages start at 46.
    const int top = m_renderingMode->geometry().bottom() + 1 + 5;
    // The pages span the full width and the rest of the height; the height is clamped at 0 when
    // the page is shorter than that.
    const QRect area(0, top, width(), std::max(0, height() - top));
    for (CPropertyEditorDlg* page : SubPages())
        page->setGeometry(area);
}

void CClassInfoDlg_Gui::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    if (m_initialized)
        PlacePages();
}
