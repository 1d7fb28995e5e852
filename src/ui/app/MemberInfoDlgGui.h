// The member page "Gui": how the generated user interface shows the member,
// and for a Long shown in hexadecimal the sub-page with its number of bits.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CCfgEdit;
class CSortedCfgComboBox;
class CXmlMemberGui_Long;
class CXmlMemberInfo;
class QCheckBox;

class CMemberInfoDlg_Gui_LongHex : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 184 };
    explicit CMemberInfoDlg_Gui_LongHex(QWidget* parent = nullptr);
    ~CMemberInfoDlg_Gui_LongHex() override;

    // Binds a Long display element only.
    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    CXmlMemberGui_Long* GetLongGui() const { return longGui_; }

private:
    CXmlMemberGui_Long* longGui_ = nullptr;
    CCfgEdit* bitCount_;
};

class CMemberInfoDlg_Gui : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 183 };
    explicit CMemberInfoDlg_Gui(QWidget* parent = nullptr);
    ~CMemberInfoDlg_Gui() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    CXmlMemberInfo* GetMember() const { return member_; }
    CMemberInfoDlg_Gui_LongHex* GetLongHexPage() const { return longHex_; }
    // The sub-page shown below the list; null when none.
    CPropertyEditorDlg* GetShownSubPage() const { return shownSubPage_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The display mode of the shown type's display element; -1 for a type
    // without one.
    int ShownDisplayMode() const;
    void SetShownDisplayMode(int mode);
    // Fills the list for the shown type and shows the sub-page of its mode.
    void Rebuild();
    void HideSubPage();
    void ShowSubPage(CPropertyEditorDlg* page);
    void Layout();
    void OnSelChangeDisplayMode();

    CXmlMemberInfo* member_ = nullptr;
    int shownType_ = 0;
    CPropertyEditorDlg* shownSubPage_ = nullptr;
    CMemberInfoDlg_Gui_LongHex* longHex_;
    CSortedCfgComboBox* displayMode_;
    QCheckBox* readOnly_;
    bool initialised_ = false;
};
