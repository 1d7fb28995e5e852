// The "Generation" dialog: an option panel per DLL target (C++, ATL) on the
// left, the report of the last run on the right. "Generate" stores the
// panels' choices into the targets' post-generation records and runs the
// targets C++, ATL, C# through their managers, which report every step to
// this dialog as their listener; each report line is drawn as soon as it is
// added or changed, since the run holds the user-interface thread.
#pragma once

#include "generation/GeneratorListener.h"
#include "model/zqString.h"
#include "ui/app/GenerationManagerFactory.h"

#include <QDialog>
#include <QIcon>

#include <vector>

class CBaseListCtrl;
class CGenerationPrefDlg;
class CXmlProject;
class CXmlProjectPostGen;
class QLabel;
class QPushButton;

class CGenerationReportDlg : public QDialog, public IGeneratorListener {
    Q_OBJECT
public:
    // The data of a report line: its image number and its indent, counted
    // in image widths.
    static constexpr int ImageRole = Qt::UserRole + 1;
    static constexpr int IndentRole = Qt::UserRole + 2;
    static constexpr int ImageSize = 16;

    // Images of the report lines.
    enum enReportImage {
        enReportImage_Heading = 0,
        enReportImage_Running = 1,
        enReportImage_Done = 2,
        enReportImage_Error = 3,
        enReportImage_Disabled = 4,
    };

    explicit CGenerationReportDlg(QWidget* parent = nullptr);
    ~CGenerationReportDlg() override;

    // Before the dialog is shown.
    void SetProject(CXmlProject* project, const zqString& startupDirectory);

    // A new last line.
    void AddReportLine(const zqString& text, int indent, int image);
    // Replaces the last line; nothing while the report is empty.
    void SetLastReportLine(const zqString& text, int indent, int image);

    // Stacks the panels again at their current heights and updates the
    // "Generate" button.
    void RestackPanels();

    // "Generate": stores the panels' choices and runs the three targets.
    void OnGenerate();

    // A step's begin line stays the line of that step: progress, done and
    // skipped change it even when error lines were added after it, and
    // those error lines stay as they are.
    void OnStepBegin(const zqString& text) override;
    void OnStepProgress(const zqString& text) override;
    void OnStepDone(const zqString& text) override;
    void OnStepError(const zqString& text) override;
    void OnStepSkipped(const zqString& text) override;

    const std::vector<CGenerationPrefDlg*>& GetPanels() const { return panels_; }
    CGenerationPrefDlg* GetCppPanel() const { return cppPanel_; }
    CGenerationPrefDlg* GetAtlPanel() const { return atlPanel_; }
    CBaseListCtrl* GetReportList() const { return reportList_; }
    QLabel* GetStatusText() const { return statusText_; }
    QPushButton* GetCloseButton() const { return closeButton_; }
    QPushButton* GetGenerateButton() const { return generateButton_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void OnInitDialog();
    CGenerationPrefDlg* CreatePanel(const zqString& title, CXmlProjectPostGen* record,
                                    std::initializer_list<int> configurations);
    void LayoutControls();
    void StackPanels();
    // The report's left edge: right of the panels.
    int ReportLeft() const;
    void UpdateEnableState();
    void StorePanel(const CGenerationPrefDlg* panel, CXmlProjectPostGen* record) const;
    void RunTargets();
    void RunTarget(enGenerationTarget target, bool enabled, int action);
    // Appends a line and returns its row.
    int AppendLine(const zqString& text, int indent, int image);
    void SetLine(int row, const zqString& text, int indent, int image);
    // The line a step's done, skipped or progress text goes to.
    int StepLine() const;
    // The column as wide as the list, as its widest line, and after an
    // error line at least the width kept for errors.
    void FitReportColumn();

    QPushButton* closeButton_;
    QLabel* statusText_;
    QPushButton* generateButton_;
    CBaseListCtrl* reportList_;
    bool layoutEnabled_ = false;
    bool initialised_ = false;
    CXmlProject* project_ = nullptr;
    zqString startupDirectory_;
    std::vector<QIcon> reportImages_;
    std::vector<CGenerationPrefDlg*> panels_;
    int panelWidth_;
    CGenerationPrefDlg* cppPanel_ = nullptr;
    CGenerationPrefDlg* atlPanel_ = nullptr;
    // The row of the running step's begin line; -1 outside a step.
    int stepLine_ = -1;
    // The width the widest line of the report needs.
    int widestLine_ = 0;
    bool errorShown_ = false;
};
