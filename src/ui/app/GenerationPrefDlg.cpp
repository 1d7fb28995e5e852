/*
 * Builds the collapsible option panel of one target: a header painted with the title, the list
 * labels and a row of step pictures for the chosen action, and three lists for the action, the
 * configuration and the test-project action. The constructor creates the controls and places them
 * in pixels converted from dialog units. The caller adds the codes and stored choices, then calls
 * InitDialog, which fills the lists, connects their signals and enables LayoutControls. After
 * that, a list change, the details button or a click in the header repaints the panel and asks a
 * CGenerationReportDlg parent to re-stack its panels.
 */
#include "ui/app/GenerationPrefDlg.h"

#include "model/ProjectSettings.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/GenerationReportDlg.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/CoolButton.h"
#include "ui/controls/Painting.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/Theme.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Height of the header band in pixels: a collapsed panel is exactly this high, and a left click
// released above it toggles the details.
constexpr int HeaderHeight = 20;
// After layout every list starts at x = 120 and is the panel width minus 125 wide. A 400-pixel
// panel gives lists 275 wide, ending 5 pixels short of the panel's right edge;
// GetWidthShowingLists adds the 125 back.
constexpr int ListLeft = 120;
constexpr int ListRightMargin = 125;
// The labels start here, left of the lists, in each list's own row.
constexpr int LabelLeft = 5;
constexpr QColor OutlineColor(86, 109, 217);
constexpr QColor TitleColor(28, 50, 157);

// The details button's pictures: 194 until the first toggle and while
// expanded, 193 while collapsed.
constexpr unsigned ExpandedBitmap = 194;
constexpr unsigned CollapsedBitmap = 193;

// The header's pictures by image number: generate, open project, compile and
// the arrow between them.
constexpr unsigned HeaderIcons[] = {192, 190, 191, 160};

// The template's size of the panel and places of the lists (dialog units);
// the layout keeps the lists' tops and heights.
constexpr QSize TemplateUnits(341, 58);
// One top per list, in the order action, configuration, test project; the constructor's loop
// relies on this order.
constexpr int ListTopUnits[] = {14, 28, 42};
constexpr int ListHeightUnits = 12;

// code is returned only when GetSelectedItemKey reports a selection; otherwise the caller's stored
// code comes back unchanged.
int SelectedCode(const CCfgComboBox* list, int stored)
{
    int code = 0;
    return list->GetSelectedItemKey(code) ? code : stored;
}

// Items appear in the order of codes, each keyed by its code and labelled by the converter; the
// stored code is selected after all of them are added.
void FillList(CCfgComboBox* list, const std::vector<int>& codes, zqString (*text)(int), int selected)
{
    for (int code : codes)
        list->AddItem(ToQString(text(code)), code);
    list->SelectItem(selected);
}

}  // namespace

// The font is set before resize because DialogUnitsToPixels converts with font(); any later font
// change would leave the sizes in the old font's units.
CGenerationPrefDlg::CGenerationPrefDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dialog188"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont panelFont(QStringLiteral("Tahoma"));
    panelFont.setPointSize(8);
    setFont(panelFont);
    resize(DialogUnitsToPixels(TemplateUnits, font()));

    detailsButton_ = new CCoolButton(ExpandedBitmap, ExpandedBitmap, ExpandedBitmap, this);
    detailsButton_->setObjectName(QStringLiteral("ctl1141"));
    detailsButton_->setText(QStringLiteral("details"));
    testProjectList_ = new CCfgComboBox(this);
    testProjectList_->setObjectName(QStringLiteral("ctl1134"));
    configurationList_ = new CCfgComboBox(this);
    configurationList_->setObjectName(QStringLiteral("ctl1133"));
    actionList_ = new CCfgComboBox(this);
    actionList_->setObjectName(QStringLiteral("ctl1132"));
    // Tab follows the lists from the top down.
    setTabOrder(actionList_, configurationList_);
    setTabOrder(configurationList_, testProjectList_);

    // Same order as ListTopUnits: the action list sits at 14 units, configuration at 28, test
    // project at 42. The x of 67 units and width of 272 units hold only until LayoutControls moves
    // the lists to ListLeft.
    CCfgComboBox* lists[] = {actionList_, configurationList_, testProjectList_};
    for (int i = 0; i < 3; ++i) {
        const QSize origin = DialogUnitsToPixels(QSize(67, ListTopUnits[i]), font());
        const QSize size = DialogUnitsToPixels(QSize(272, ListHeightUnits), font());
        lists[i]->setGeometry(QRect(QPoint(origin.width(), origin.height()), size));
    }
}

CGenerationPrefDlg::~CGenerationPrefDlg() = default;

void CGenerationPrefDlg::InitDialog()
{
    FillList(actionList_, actionCodes_, GetGeneratorActionStr, storedAction_);
    FillList(configurationList_, configurationCodes_, GetConfigurationStr, storedConfiguration_);
    FillList(testProjectList_, testProjectCodes_, GetTestProjectActionStr, storedTestProjectAction_);
    // Connected after the stored codes are selected: only the user's choices
    // are news for the parent.
    connect(actionList_, &QComboBox::currentIndexChanged, this, &CGenerationPrefDlg::OnActionChanged);
    connect(configurationList_, &QComboBox::currentIndexChanged, this, &CGenerationPrefDlg::RestackParent);
    connect(testProjectList_, &QComboBox::currentIndexChanged, this, &CGenerationPrefDlg::RestackParent);
    connect(detailsButton_, &QAbstractButton::clicked, this, &CGenerationPrefDlg::OnDetails);
    // LayoutControls returns early until this flag is set, so resizes made while building the
    // panel never moved the lists.
    initialised_ = true;
    detailsButton_->SizeToBitmap();
    // expanded_ is still false here, so this layout makes the panel HeaderHeight (20 pixels) high.
    LayoutControls();
}

int CGenerationPrefDlg::GetAction() const { return SelectedCode(actionList_, storedAction_); }
int CGenerationPrefDlg::GetConfiguration() const { return SelectedCode(configurationList_, storedConfiguration_); }
int CGenerationPrefDlg::GetTestProjectAction() const
{
    return SelectedCode(testProjectList_, storedTestProjectAction_);
}

// Widest size hint plus ListRightMargin, because layout gives the lists the panel width minus that
// margin. For example, a widest hint of 230 gives 355, and the lists then get exactly 230.
int CGenerationPrefDlg::GetWidthShowingLists() const
{
    int widest = 0;
    for (const CCfgComboBox* list : {actionList_, configurationList_, testProjectList_})
        widest = std::max(widest, list->sizeHint().width());
    return widest + ListRightMargin;
}

void CGenerationPrefDlg::LayoutControls()
{
    if (!initialised_)
        return;
    // Each list keeps its y and height from the constructor; only its x and width change.
    // Expanded, the panel ends 5 pixels below the test-project list; collapsed, it is 20 high.
    const int clientWidth = width();
    for (CCfgComboBox* list : {actionList_, configurationList_, testProjectList_}) {
        list->setGeometry(ListLeft, list->y(), clientWidth - ListRightMargin, list->height());
        list->show();
    }
    detailsButton_->move(clientWidth - 18, 2);
    const QRect testProject = testProjectList_->geometry();
    resize(clientWidth, expanded_ ? testProject.y() + testProject.height() + 5 : HeaderHeight);
    repaint();
}

void CGenerationPrefDlg::RestackParent()
{
    // Without a CGenerationReportDlg parent, qobject_cast yields null and nothing is re-stacked,
    // so the panel also works on its own.
    if (auto* report = qobject_cast<CGenerationReportDlg*>(parentWidget()))
        report->RestackPanels();
}

void CGenerationPrefDlg::OnDetails()
{
    // The height changes in LayoutControls before RestackParent, so the parent stacks the panels
    // with the new height.
    expanded_ = !expanded_;
    const unsigned bitmap = expanded_ ? ExpandedBitmap : CollapsedBitmap;
    detailsButton_->SetBitmaps(bitmap, bitmap, bitmap);
    detailsButton_->repaint();
    LayoutControls();
    RestackParent();
    repaint();
    for (CCfgComboBox* list : {actionList_, configurationList_, testProjectList_})
        list->repaint();
}

void CGenerationPrefDlg::OnActionChanged()
{
    // The header's picture shows the action.
    repaint();
    RestackParent();
}

void CGenerationPrefDlg::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayoutControls();
}

void CGenerationPrefDlg::mouseReleaseEvent(QMouseEvent* e)
{
    // Only a left-button release inside the panel and above y = 20 toggles, so clicks in the lists
    // below never collapse the panel. The base handler runs in every case.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) &&
        e->position().y() < HeaderHeight)
        OnDetails();
    QWidget::mouseReleaseEvent(e);
}

void CGenerationPrefDlg::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect client = CRect::FromQRect(rect());
    FillSolidRect(dc, client, THEME_BACK_COLOR);
    DrawRectOutline(dc, CRect(client.left, client.top, client.right - 1, client.bottom - 1), OutlineColor);

    const unsigned format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    // The title sits 5 pixels in from each side, vertically centred in the 20-pixel header.
    CRect titleBand(client.left + 5, client.top, client.right - 5, client.top + HeaderHeight);
    DrawTextInFont(dc, ToQString(title_), &titleBand, format, QString::fromLatin1(THEME_FONT_FACE), 12, TitleColor,
                   true);

    const std::pair<const char*, CCfgComboBox*> labels[] = {
        {"Action :", actionList_}, {"Configuration :", configurationList_}, {"Test Project :", testProjectList_}};
    // Each label uses its list's rectangle with the left edge moved to LabelLeft, so DT_VCENTER
    // centres it on the list's row.
    for (const auto& [text, list] : labels) {
        CRect area = CRect::FromQRect(list->geometry());
        area.left = LabelLeft;
        DrawTextInFont(dc, QString::fromLatin1(text), &area, format, QString::fromLatin1(THEME_FONT_FACE), 11,
                       TitleColor, false);
    }

    // The steps the chosen action takes, joined by arrows.
    std::vector<int> pictures;
    // The numbers index HeaderIcons: 0 is generate, 3 the arrow, 1 open project and 2 compile. Any
    // other action, or a list without a selection, draws nothing.
    int action = 0;
    if (actionList_->GetSelectedItemKey(action)) {
        switch (action) {
        case enGeneratorAction_GenerateOnly: pictures = {0}; break;
        case enGeneratorAction_GenerateAndOpen: pictures = {0, 3, 1}; break;
        case enGeneratorAction_GenerateAndCompile: pictures = {0, 3, 1, 3, 2}; break;
        default: break;
        }
    }
    // Pictures are 16 pixels apart from the lists' left edge at y = 2, so the five of
    // GenerateAndCompile take 80 pixels.
    const int x0 = actionList_->x();
    for (size_t i = 0; i < pictures.size(); ++i)
        DrawIconResource(dc, HeaderIcons[pictures[i]], QPoint(x0 + 16 * static_cast<int>(i), 2), 16);
}
