// The "Project Settings" sheet: a tree of pages on the left, the chosen page
// under its caption on the right, OK / Cancel / Apply below. A page caption
// "A::B" places the page as B under a node A; choosing a node without a page
// shows the empty-page text instead.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class CProjectDoc;
class CSettingsPage;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CProjectSettingsSheet : public QDialog {
    Q_OBJECT
public:
    explicit CProjectSettingsSheet(const QString& caption, QWidget* parent = nullptr);
    ~CProjectSettingsSheet() override;

    // The tree's width; wider when its labels need it.
    void SetTreeWidth(int pixels);
    // The sheet shows the page and owns it from here on.
    void AddPage(CSettingsPage* page);
    // "%s" stands for the text of the chosen node.
    void SetEmptyPageText(const QString& format);
    void SetActivePage(CSettingsPage* page);
    // The page shown; null while a node without a page is chosen.
    CSettingsPage* GetActivePage() const;
    // In the order they were added.
    const std::vector<CSettingsPage*>& GetPages() const { return pages_; }

    QTreeWidget* GetTree() const { return tree_; }
    QLabel* GetPageCaption() const { return pageCaption_; }
    QLabel* GetEmptyPage() const { return emptyPage_; }
    QPushButton* GetApplyButton() const;
    QDialogButtonBox* GetButtons() const { return buttons_; }

    // Every page stores its settings; Apply is disabled until a page is
    // changed again.
    void ApplyChanges();
    void accept() override;

private:
    QTreeWidgetItem* NodeFor(const QStringList& path);
    void ShowItem(QTreeWidgetItem* item);
    void UpdateApplyButton();
    void FitTreeWidth();

    QTreeWidget* tree_;
    int treeWidth_ = 0;
    QLabel* pageCaption_;
    QStackedWidget* stack_;
    QLabel* emptyPage_;
    QDialogButtonBox* buttons_;
    QString emptyPageFormat_;
    std::vector<CSettingsPage*> pages_;
};

// The sheet of the document's project with the C++, ATL and C# pages, open on
// the C++ page. Whatever a page stores or resets marks the document modified.
std::unique_ptr<CProjectSettingsSheet> CreateProjectSettingsSheet(CProjectDoc& document, QWidget* parent);
