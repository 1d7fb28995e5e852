// The right pane: the editor of the element selected in the tree. A title
// strip over a tab control whose tabs show the property pages of the element,
// one tab set for classes and one for members. The eight pages are made once
// and kept; the pages of the shown set are loaded from the element, stored
// into it and refreshed as the document's hints say.
#pragma once

#include "ui/app/ProjectDoc.h"
#include "ui/controls/Bitmaps.h"
#include "ui/controls/Rect.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class CEnTabCtrl;
class CPropertyEditorDlg;
class CXmlBaseElement;

// The pages of the view, in the order in which their windows are created.
enum enElementPage {
    enElementPage_ClassCardinality = 0,
    enElementPage_ClassGlobal,
    enElementPage_ClassGui,
    enElementPage_ClassTreeView,
    enElementPage_MemberGlobal,
    enElementPage_MemberValidation,
    enElementPage_MemberDataFormat,
    enElementPage_MemberGui,
    enElementPage_Count
};

using ElementPages = std::array<std::unique_ptr<CPropertyEditorDlg>, enElementPage_Count>;

// The tool's eight element pages, without parent.
ElementPages CreateElementPages();

// The rectangle of the page over a tab control at `tabCtrl` whose selected
// tab is `tabHeight` high: 5 pixels inside on the left, right and bottom,
// and below the tab row with 5 pixels to spare.
CRect GetPageRect(const CRect& tabCtrl, int tabHeight);

class CProjectItemView : public QWidget, public IProjectView {
    Q_OBJECT
public:
    static constexpr int TitleStripHeight = 50;
    static constexpr int TabCtrlId = 1001;

    explicit CProjectItemView(CProjectDoc* document, QWidget* parent = nullptr);
    // With pages of the caller's making (the view takes them).
    CProjectItemView(CProjectDoc* document, ElementPages pages, QWidget* parent = nullptr);
    ~CProjectItemView() override;

    CProjectDoc* GetDocument() const { return document_; }
    void OnInitialUpdate() override;
    void OnUpdate(IProjectView* sender, int hint) override;

    // Null until the first initial update.
    CEnTabCtrl* GetTabCtrl() const { return tabCtrl_; }
    CPropertyEditorDlg* GetPage(enElementPage page) const { return pages_[page].get(); }
    const std::vector<CPropertyEditorDlg*>& GetPageSet() const { return pageSet_; }
    CPropertyEditorDlg* GetShownPage() const { return shownPage_; }
    CXmlBaseElement* GetShownElement() const { return shownElement_; }
    int GetLastClassTab() const { return lastClassTab_; }
    int GetLastMemberTab() const { return lastMemberTab_; }

    QSize sizeHint() const override { return QSize(100, 100); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void StorePages();
    void Reload();
    void SetUpTabSet(bool isClass);
    void PlaceActivePage();
    void OnTabChanged();
    void LayOut();
    // Takes the focus out of the pages without letting them store.
    void LeavePagesQuietly();

    CProjectDoc* document_;
    ElementPages pages_;
    std::vector<CPropertyEditorDlg*> pageSet_;
    int lastClassTab_ = 0;
    int lastMemberTab_ = 0;
    CXmlBaseElement* shownElement_ = nullptr;
    CPropertyEditorDlg* shownPage_ = nullptr;
    CTitleStripBmp titleStrip_;
    CEnTabCtrl* tabCtrl_ = nullptr;
    // Stand-ins for the tab widget's page area; the pages lie over it instead.
    std::array<QWidget*, 4> tabPlaceholders_{};
    QFont tabFont_;
    bool initialised_ = false;
};
