// The class page "Gui": the class's rendering mode and, below it, the page
// of that mode. Every mode's page is loaded, stored and refreshed whatever
// the mode, so a hidden page still writes its settings.
#pragma once

#include "ui/app/ClassInfoDlgGuiCatList.h"
#include "ui/app/ClassInfoDlgGuiGrid.h"
#include "ui/app/PropertyEditorDlg.h"

#include <array>

class CXmlClassInfo;
class QComboBox;

// A rendering mode with nothing to edit: a notice only.
class CClassInfoDlg_Gui_Notice : public CPropertyEditorDlg {
    Q_OBJECT
public:
    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override {}
    void RefreshElement() override {}

protected:
    // A template: its id and size, the notice and where it stands (in
    // dialog units).
    CClassInfoDlg_Gui_Notice(unsigned templateId, QSize units, const QString& notice, QRect noticeUnits,
                             QWidget* parent);

private:
    CXmlClassInfo* m_classInfo = nullptr;
};

class CClassInfoDlg_Gui_None : public CClassInfoDlg_Gui_Notice {
    Q_OBJECT
public:
    enum { IDD = 141 };
    explicit CClassInfoDlg_Gui_None(QWidget* parent = nullptr);
};

class CClassInfoDlg_Gui_FlatList : public CClassInfoDlg_Gui_Notice {
    Q_OBJECT
public:
    enum { IDD = 142 };
    explicit CClassInfoDlg_Gui_FlatList(QWidget* parent = nullptr);
};

class CClassInfoDlg_Gui_CustomForm : public CClassInfoDlg_Gui_Notice {
    Q_OBJECT
public:
    enum { IDD = 144 };
    explicit CClassInfoDlg_Gui_CustomForm(QWidget* parent = nullptr);
};

class CClassInfoDlg_Gui : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 136 };
    explicit CClassInfoDlg_Gui(QWidget* parent = nullptr);
    ~CClassInfoDlg_Gui() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    // The page of each mode, for the host and for tests.
    CClassInfoDlg_Gui_None* GetNonePage() { return &m_none; }
    CClassInfoDlg_Gui_FlatList* GetFlatListPage() { return &m_flatList; }
    CClassInfoDlg_Gui_CatList* GetCatListPage() { return &m_catList; }
    CClassInfoDlg_Gui_Grid* GetGridPage() { return &m_grid; }
    CClassInfoDlg_Gui_CustomForm* GetCustomFormPage() { return &m_customForm; }
    // The page of the mode shown; null before the first choice.
    CPropertyEditorDlg* GetShownPage() const { return m_shownPage; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The user picked an entry of the rendering-mode list.
    void OnSelchangeRenderingMode();
    // In the order they are loaded, stored and refreshed.
    std::array<CPropertyEditorDlg*, 5> SubPages();
    int SelectedMode() const;
    // Selects the entry of the mode; false when the list has none.
    bool SelectMode(int mode);
    CPropertyEditorDlg* PageOfMode(int mode);
    void ShowPage(CPropertyEditorDlg* page);
    void PlacePages();

    QComboBox* m_renderingMode;
    CClassInfoDlg_Gui_None m_none;
    CClassInfoDlg_Gui_FlatList m_flatList;
    CClassInfoDlg_Gui_CatList m_catList;
    CClassInfoDlg_Gui_Grid m_grid;
    CClassInfoDlg_Gui_CustomForm m_customForm;
    CPropertyEditorDlg* m_shownPage = nullptr;
    CXmlClassInfo* m_classInfo = nullptr;
    bool m_initialized = false;
};
