// The collapsible option panel of one target in the generation dialog: a
// 20-pixel header with the title and a picture of the chosen action, and
// below it the lists of the post-generation action, the build configuration
// and the test-project action. Every change makes the generation dialog
// re-stack its panels and update its "Generate" button.
#pragma once

#include "model/zqString.h"

#include <QWidget>

#include <vector>

class CCfgComboBox;
class CCoolButton;

class CGenerationPrefDlg : public QWidget {
    Q_OBJECT
public:
    explicit CGenerationPrefDlg(QWidget* parent = nullptr);
    ~CGenerationPrefDlg() override;

    // Before InitDialog: the codes offered, the codes preselected, the title.
    void AddAction(int code) { actionCodes_.push_back(code); }
    void AddConfiguration(int code) { configurationCodes_.push_back(code); }
    void AddTestProjectAction(int code) { testProjectCodes_.push_back(code); }
    void SetAction(int code) { storedAction_ = code; }
    void SetConfiguration(int code) { storedConfiguration_ = code; }
    void SetTestProjectAction(int code) { storedTestProjectAction_ = code; }
    void SetTitle(const zqString& title) { title_ = title; }
    const zqString& GetTitle() const { return title_; }

    // Fills the lists, selecting the stored codes, and lays the panel out
    // collapsed.
    void InitDialog();

    // The code chosen in each list. A list without a selection (a stored
    // code the panel does not offer) gives the stored code back, so that
    // storing the choices never changes it.
    int GetAction() const;
    int GetConfiguration() const;
    int GetTestProjectAction() const;

    // The panel's width at which every list shows each of its entries whole
    // (after InitDialog).
    int GetWidthShowingLists() const;

    bool IsExpanded() const { return expanded_; }
    // Expands or collapses the panel and has the parent re-stack.
    void OnDetails();

    CCfgComboBox* GetActionList() const { return actionList_; }
    CCfgComboBox* GetConfigurationList() const { return configurationList_; }
    CCfgComboBox* GetTestProjectList() const { return testProjectList_; }
    CCoolButton* GetDetailsButton() const { return detailsButton_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void LayoutControls();
    void RestackParent();
    void OnActionChanged();

    CCoolButton* detailsButton_;
    CCfgComboBox* testProjectList_;
    CCfgComboBox* configurationList_;
    CCfgComboBox* actionList_;
    std::vector<int> actionCodes_;
    std::vector<int> configurationCodes_;
    std::vector<int> testProjectCodes_;
    int storedAction_ = 0;
    int storedConfiguration_ = 0;
    int storedTestProjectAction_ = 0;
    zqString title_;
    bool initialised_ = false;
    bool expanded_ = false;
};
