/*
 * Implements the generation dialog and the listener side of a run. The first show runs
 * OnInitDialog, which loads the report images and builds a panel per C++ and ATL target from its
 * post-generation record. It then widens the panels to what their lists need and turns layout on.
 * Layout stacks the panels down the left, puts the report list right of them, and places the
 * status line and buttons along the bottom. OnGenerate clears the report, stores the panels'
 * choices into the records and runs each target through a manager from the installed factory. The
 * managers' listener calls add or rewrite report lines, with stepLine_ deciding which line a
 * step's later text replaces.
 */
#include "ui/app/GenerationReportDlg.h"

#include "model/ProjectSettings.h"
#include "model/XmlProject.h"
#include "ui/app/DialogUnits.h"
#include "ui/app/GenerationPrefDlg.h"
#include "ui/controls/BaseListCtrl.h"
#include "ui/controls/Bitmaps.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/Theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <memory>

namespace {

// Background of the status label.
constexpr QColor ControlBackColor(255, 181, 92);
constexpr int Margin = 5;
// The panels' least width; wider when their lists need it.
constexpr int PanelWidth = 300;
// The report's width at the dialog's first size.
constexpr int ReportWidth = 445;
// The least column width once an error line is in the report; it is set back to zero effect when
// OnGenerate clears errorShown_.
constexpr int ErrorColumnWidth = 2000;
// Loaded in this order into reportImages_, so each position equals an enReportImage value: Heading
// first, then Running, Done, Error and Disabled.
constexpr unsigned ReportIcons[] = {130, 160, 166, 182, 189};
// Indent of the managers' lines.
constexpr int StepIndent = 2;

// What the run writes for one target.
struct TargetLines {
    const wchar_t* disabled;
    const wchar_t* nothingToDo;
    const wchar_t* heading;
    const wchar_t* failed;
};

// CSharp, and any value outside the enum, fall out of the switch to the C# lines.
TargetLines LinesOf(enGenerationTarget target)
{
    switch (target) {
    case enGenerationTarget::Cpp:
        return {L"Visual C++ 6.0 Dll : generation is disabled.", L"Visual C++ 6.0 Dll : nothing to do.",
                L"Visual C++ 6.0 Dll generation", L"Visual C++ 6.0 Dll : generation failed"};
    case enGenerationTarget::Atl:
        return {L"Atl Dll : generation is disabled", L"Atl Dll : nothing to do", L"Atl Dll generation",
                L"Atl Dll : generation failed."};
    case enGenerationTarget::CSharp:
        break;
    }
    return {L"C# Dll : generation is disabled", L"C# Dll : nothing to do", L"C# Dll generation",
            L"C# Dll : generation failed."};
}

// Draws a line's image and text moved right by its indent.
class ReportLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Each indent level moves the drawing start one image width right; indent 2 starts 32
        // pixels in.
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() +
                              index.data(CGenerationReportDlg::IndentRole).toInt() * CGenerationReportDlg::ImageSize);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    // Room for the indent too, so that a column as wide as the hint shows
    // the whole line.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += index.data(CGenerationReportDlg::IndentRole).toInt() * CGenerationReportDlg::ImageSize;
        return size;
    }
};

// The object name is "ctl" followed by id. The size is 50 × 14 dialog units in the parent's font,
// so the parent's font must be set before this call.
QPushButton* MakeButton(const QString& text, int id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("ctl%1").arg(id));
    button->resize(DialogUnitsToPixels(QSize(50, 14), parent->font()));
    return button;
}

}  // namespace

// panelWidth_ starts at the least width; OnInitDialog may widen it.
CGenerationReportDlg::CGenerationReportDlg(QWidget* parent) : QDialog(parent), panelWidth_(PanelWidth)
{
    setObjectName(QStringLiteral("dialog165"));
    setWindowTitle(QStringLiteral("Generation"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont dialogFont(QStringLiteral("Tahoma"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    // Margin, panel column, margin, report, margin: 5 + 300 + 5 + 445 + 5 = 760 pixels wide, 420
    // high.
    resize(2 * Margin + PanelWidth + ReportWidth + Margin, 420);

    closeButton_ = MakeButton(QStringLiteral("Close"), 1, this);
    closeButton_->setDefault(true);
    statusText_ = new QLabel(this);
    statusText_->setObjectName(QStringLiteral("ctl1122"));
    statusText_->setAutoFillBackground(true);
    QPalette statusColours = statusText_->palette();
    statusColours.setColor(QPalette::Window, ControlBackColor);
    statusText_->setPalette(statusColours);
    generateButton_ = MakeButton(QStringLiteral("Generate"), 2, this);
    reportList_ = new CBaseListCtrl(this);
    reportList_->setObjectName(QStringLiteral("ctl1099"));
    reportList_->setHeaderHidden(true);
    reportList_->setColumnCount(1);
    reportList_->header()->setStretchLastSection(false);
    reportList_->setSelectionMode(QAbstractItemView::SingleSelection);
    reportList_->setIconSize(QSize(ImageSize, ImageSize));
    reportList_->setItemDelegate(new ReportLineDelegate(reportList_));
    // Lines are never cut: the column is as wide as the list or as its
    // widest line, and the list scrolls sideways to what lies beyond.
    reportList_->setTextElideMode(Qt::ElideNone);
    reportList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The column is refitted on every viewport resize, including one caused by a scrollbar
    // appearing or disappearing.
    reportList_->viewport()->installEventFilter(this);

    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(generateButton_, &QPushButton::clicked, this, &CGenerationReportDlg::OnGenerate);
}

CGenerationReportDlg::~CGenerationReportDlg() = default;

void CGenerationReportDlg::SetProject(CXmlProject* project, const zqString& startupDirectory)
{
    // OnInitDialog reads project_ on the first show to build the panels; with a null project there
    // are no panels and Generate does nothing.
    project_ = project;
    startupDirectory_ = startupDirectory;
}

void CGenerationReportDlg::showEvent(QShowEvent* e)
{
    // OnInitDialog runs only on the first show, before the base class handles the event.
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    QDialog::showEvent(e);
}

void CGenerationReportDlg::OnInitDialog()
{
    // The images are loaded before any line can be added; SetLine gives an empty icon for numbers
    // outside this list.
    for (unsigned id : ReportIcons)
        reportImages_.push_back(LoadIconResource(id));
    FitReportColumn();

    // Only C++ and ATL get panels, with five and seven configurations; C# has none, so its record
    // keeps the action it already had.
    if (project_) {
        CXmlProjectSettings* settings = project_->GetProjectSettings();
        cppPanel_ = CreatePanel(L"Cpp Generation", settings->GetProjectSettings_Cpp()->GetProjectPostGen(),
                                {enConfiguration_All, enConfiguration_Debug, enConfiguration_Release,
                                 enConfiguration_DebugUnicode, enConfiguration_ReleaseUnicode});
        atlPanel_ = CreatePanel(L"Atl Generation", settings->GetProjectSettings_Atl()->GetProjectPostGen(),
                                {enConfiguration_All, enConfiguration_Debug, enConfiguration_ReleaseMinDependency,
                                 enConfiguration_ReleaseMinSize, enConfiguration_DebugUnicode,
                                 enConfiguration_ReleaseUnicodeMinDependency, enConfiguration_ReleaseUnicodeMinSize});
    }

    // The panels show every choice whole, and the report keeps its room beside them.
    for (const CGenerationPrefDlg* panel : panels_)
        panelWidth_ = std::max(panelWidth_, panel->GetWidthShowingLists());
    // The report keeps ReportWidth beside the panels. If the lists need 360, ReportLeft is 370 and
    // the dialog becomes at least 370 + 445 + 5 = 820 wide. Layout is still off, so this resize
    // places nothing yet.
    resize(std::max(width(), ReportLeft() + ReportWidth + Margin), height());

    UpdateEnableState();
    // Layout is enabled only now, after the panels exist and the status text is set. It is called
    // directly because no resize event may follow. The column is then refitted to the list's new
    // viewport.
    layoutEnabled_ = true;
    LayoutControls();
    FitReportColumn();
    closeButton_->setFocus(Qt::OtherFocusReason);
}

CGenerationPrefDlg* CGenerationReportDlg::CreatePanel(const zqString& title, CXmlProjectPostGen* record,
                                                      std::initializer_list<int> configurations)
{
    auto* panel = new CGenerationPrefDlg(this);
    // Every panel offers the same four actions and three test-project actions. The record's stored
    // ids are preselected, and InitDialog comes last because it fills the lists from these calls.
    for (int action : {enGeneratorAction_DoNotGenerate, enGeneratorAction_GenerateOnly,
                       enGeneratorAction_GenerateAndOpen, enGeneratorAction_GenerateAndCompile})
        panel->AddAction(action);
    panel->SetAction(record->GetGeneratorActionId());
    for (int configuration : configurations)
        panel->AddConfiguration(configuration);
    panel->SetConfiguration(record->GetConfigurationId());
    for (int testProject : {enTestProjectAction_DoNotGenerate, enTestProjectAction_GenerateOnly,
                            enTestProjectAction_GenerateAndOpen})
        panel->AddTestProjectAction(testProject);
    panel->SetTestProjectAction(record->GetTestProjectActionId());
    panel->SetTitle(title);
    panel->InitDialog();
    panel->show();
    panels_.push_back(panel);
    return panel;
}

void CGenerationReportDlg::LayoutControls()
{
    if (!layoutEnabled_)
        return;
    const QRect client = rect();
    // Both buttons are 50 × 14 units: Close sits in the bottom-right corner, and Generate sits one
    // button width and a margin to its left. The status line is 20 high, 25 pixels above the
    // buttons' top. The report runs from the top margin to 10 pixels above the status line.
    closeButton_->move(client.width() - Margin - closeButton_->width(),
                       client.height() - Margin - closeButton_->height());
    generateButton_->move(closeButton_->x() - closeButton_->width() - Margin, closeButton_->y());
    statusText_->setGeometry(Margin, closeButton_->y() - 25, client.width() - 2 * Margin, 20);
    StackPanels();
    reportList_->setGeometry(client.left() + ReportLeft(), Margin, client.width() - ReportLeft() - Margin,
                             statusText_->y() - 10 - Margin);
    repaint();
}

void CGenerationReportDlg::StackPanels()
{
    // Panels are stacked from y = 5, each 5 pixels below the one before; two collapsed 20-pixel
    // panels sit at 5 and 30.
    int y = Margin;
    for (CGenerationPrefDlg* panel : panels_) {
        panel->setGeometry(Margin, y, panelWidth_, panel->height());
        y += panel->height() + Margin;
    }
}

// With the least panel width this is 5 + 300 + 5 = 310.
int CGenerationReportDlg::ReportLeft() const { return Margin + panelWidth_ + Margin; }

void CGenerationReportDlg::RestackPanels()
{
    StackPanels();
    UpdateEnableState();
    repaint();
}

void CGenerationReportDlg::UpdateEnableState()
{
    // Generate is enabled when at least one panel's action is not DoNotGenerate; with no panels it
    // stays disabled.
    bool anyAction = false;
    for (const CGenerationPrefDlg* panel : panels_)
        anyAction = anyAction || panel->GetAction() != enGeneratorAction_DoNotGenerate;
    generateButton_->setEnabled(anyAction);
    statusText_->setText(anyAction
                             ? QStringLiteral("Press \"Generate\" to get your settings !!!")
                             : QStringLiteral("To generate your settings you have to select \"Debug\" and/or "
                                              "\"Release\" build!"));
}

void CGenerationReportDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    LayoutControls();
}

bool CGenerationReportDlg::eventFilter(QObject* watched, QEvent* e)
{
    // Every event is still passed on; the filter only watches for viewport resizes.
    if (watched == reportList_->viewport() && e->type() == QEvent::Resize)
        FitReportColumn();
    return QDialog::eventFilter(watched, e);
}

void CGenerationReportDlg::FitReportColumn()
{
    // The column is at least the viewport width and the widest line, and at least 2000 after an
    // error; setColumnWidth is called only when the width differs.
    int width = std::max(reportList_->viewport()->width(), widestLine_);
    if (errorShown_)
        width = std::max(width, ErrorColumnWidth);
    if (reportList_->columnWidth(0) != width)
        reportList_->setColumnWidth(0, width);
}

void CGenerationReportDlg::paintEvent(QPaintEvent* e)
{
    QPainter dc(this);
    // WA_OpaquePaintEvent means Qt does not clear the background first, so the exposed area is
    // filled here.
    dc.fillRect(e->rect(), THEME_BACK_COLOR);
}

// --- the run ----------------------------------------------------------------

void CGenerationReportDlg::OnGenerate()
{
    if (!project_)
        return;
    // Resetting widestLine_ and errorShown_ lets the column shrink back to the viewport width for
    // the new run.
    reportList_->clear();
    stepLine_ = -1;
    widestLine_ = 0;
    errorShown_ = false;
    FitReportColumn();
    CXmlProjectSettings* settings = project_->GetProjectSettings();
    // The choices are stored before RunTargets because the run reads each action from the records,
    // not from the panels; a missing panel leaves its record as it was.
    StorePanel(cppPanel_, settings->GetProjectSettings_Cpp()->GetProjectPostGen());
    StorePanel(atlPanel_, settings->GetProjectSettings_Atl()->GetProjectPostGen());
    RunTargets();
}

void CGenerationReportDlg::StorePanel(const CGenerationPrefDlg* panel, CXmlProjectPostGen* record) const
{
    if (!panel)
        return;
    record->SetGeneratorActionId(panel->GetAction());
    record->SetConfigurationId(panel->GetConfiguration());
    record->SetTestProjectActionId(panel->GetTestProjectAction());
}

void CGenerationReportDlg::RunTargets()
{
    CXmlProjectSettings* settings = project_->GetProjectSettings();
    CXmlProjectSettings_Cpp* cpp = settings->GetProjectSettings_Cpp();
    CXmlProjectSettings_Atl* atl = settings->GetProjectSettings_Atl();
    CXmlProjectSettings_CSharp* cSharp = settings->GetProjectSettings_CSharp();
    // Targets run in the order C++, ATL, C#. The closing line is added after all three, even when
    // one failed.
    RunTarget(enGenerationTarget::Cpp, cpp->GetEnabled(), cpp->GetProjectPostGen()->GetGeneratorActionId());
    RunTarget(enGenerationTarget::Atl, atl->GetEnabled(), atl->GetProjectPostGen()->GetGeneratorActionId());
    RunTarget(enGenerationTarget::CSharp, cSharp->GetEnabled(), cSharp->GetProjectPostGen()->GetGeneratorActionId());
    AddReportLine(L"Code generation complete.", 0, enReportImage_Done);
}

void CGenerationReportDlg::RunTarget(enGenerationTarget target, bool enabled, int action)
{
    const TargetLines lines = LinesOf(target);
    // The enabled check comes before the action check; both write a single line with the Disabled
    // image and create no manager.
    if (!enabled) {
        AddReportLine(lines.disabled, 0, enReportImage_Disabled);
        return;
    }
    if (action == enGeneratorAction_DoNotGenerate) {
        AddReportLine(lines.nothingToDo, 0, enReportImage_Disabled);
        return;
    }
    // The manager lives only for this call and is destroyed when RunTarget returns. The heading
    // goes in first, so the manager's step lines follow it. The listener is set before Generate.
    // C# never gets StartTestProject, and a failed Generate runs no post steps.
    std::unique_ptr<IGenerationManager> manager = GetGenerationManagerFactory().CreateManager(target);
    AddReportLine(lines.heading, 0, enReportImage_Heading);
    manager->SetListener(this);
    if (manager->Generate(startupDirectory_, project_)) {
        manager->RunBuildScript();
        if (target != enGenerationTarget::CSharp)
            manager->StartTestProject();
    } else {
        AddReportLine(lines.failed, 0, enReportImage_Error);
    }
}

// --- report lines -----------------------------------------------------------

int CGenerationReportDlg::AppendLine(const zqString& text, int indent, int image)
{
    // The item's constructor appends it as the last top-level item, so count − 1 is its row.
    new QTreeWidgetItem(reportList_);
    const int row = reportList_->topLevelItemCount() - 1;
    SetLine(row, text, indent, image);
    return row;
}

void CGenerationReportDlg::SetLine(int row, const zqString& text, int indent, int image)
{
    // A row outside the report, such as −1 when the report is empty, gives null and nothing
    // changes.
    QTreeWidgetItem* item = reportList_->topLevelItem(row);
    if (!item)
        return;
    item->setText(0, ToQString(text));
    item->setData(0, ImageRole, image);
    item->setData(0, IndentRole, indent);
    // The image number is stored even when it has no icon, in which case the line gets an empty
    // icon.
    item->setIcon(0, image >= 0 && image < static_cast<int>(reportImages_.size()) ? reportImages_[image] : QIcon());
    // The size hint comes from ReportLineDelegate and so already includes the indent.
    widestLine_ = std::max(widestLine_, reportList_->sizeHintForIndex(reportList_->indexFromItem(item)).width());
    FitReportColumn();
    // The run keeps the thread until it ends: the line is drawn now or not at all.
    reportList_->viewport()->repaint();
}

void CGenerationReportDlg::AddReportLine(const zqString& text, int indent, int image)
{
    AppendLine(text, indent, image);
    // A plain line ends any step, so later progress, done or skipped text goes to the last line.
    stepLine_ = -1;
}

void CGenerationReportDlg::SetLastReportLine(const zqString& text, int indent, int image)
{
    SetLine(reportList_->topLevelItemCount() - 1, text, indent, image);
}

int CGenerationReportDlg::StepLine() const
{
    // Outside a step this is the last line.
    return stepLine_ >= 0 ? stepLine_ : reportList_->topLevelItemCount() - 1;
}

void CGenerationReportDlg::OnStepBegin(const zqString& text)
{
    // After a begin at row 3 and an error at row 4, OnStepDone still rewrites row 3.
    stepLine_ = AppendLine(text, StepIndent, enReportImage_Running);
}

void CGenerationReportDlg::OnStepProgress(const zqString& text)
{
    SetLine(StepLine(), text, StepIndent, enReportImage_Running);
}

void CGenerationReportDlg::OnStepDone(const zqString& text)
{
    SetLine(StepLine(), text, StepIndent, enReportImage_Done);
}

void CGenerationReportDlg::OnStepError(const zqString& text)
{
    // The flag is set before AppendLine so that the FitReportColumn call inside SetLine already
    // widens the column to 2000. stepLine_ is left alone so the step's begin line stays the
    // target.
    errorShown_ = true;
    AppendLine(text, StepIndent, enReportImage_Error);
}

void CGenerationReportDlg::OnStepSkipped(const zqString& text)
{
    SetLine(StepLine(), text, StepIndent, enReportImage_Disabled);
}
