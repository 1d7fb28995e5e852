// The member page "Data Format": the data type and the number and text
// settings that depend on it.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CCfgEdit;
class CUpDownCtrl;
class CXmlMemberInfo;
class QCheckBox;
class QComboBox;
class QLabel;

class CMemberInfoDlg_DataFormat : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 139 };
    explicit CMemberInfoDlg_DataFormat(QWidget* parent = nullptr);
    ~CMemberInfoDlg_DataFormat() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    CXmlMemberInfo* GetMember() const { return member_; }

signals:
    // The decimal places the box shows were typed or stepped. Nothing is
    // written into the member before the page stores; the pages that format
    // numbers take them for what is typed next.
    void decimalPlacesTyped(int places);

private:
    // Which settings apply to a data type: their labels and edits are
    // switched together, and nothing is cleared.
    void EnableForDataType(int dataType);
    // The user chose a data type: it is written at once and the tree relabelled.
    void OnSelChangeDataType(int index);
    // Other decimal places typed or stepped; a box emptied on the way to
    // another number tells nobody.
    void OnDecimalPlacesChanged(const QString& text);

    CXmlMemberInfo* member_ = nullptr;
    QComboBox* dataType_;
    QLabel* digitLabel_;
    CCfgEdit* digits_;
    CUpDownCtrl* digitsSpin_;
    QLabel* decimalLabel_;
    CCfgEdit* decimals_;
    CUpDownCtrl* decimalsSpin_;
    QLabel* maxCharLabel_;
    CCfgEdit* maxChar_;
    CUpDownCtrl* maxCharSpin_;
    // Enabled for text members; the member keeps no value for it.
    QCheckBox* multiline_;
    // The boxes are being filled from the member, not typed in.
    bool loading_ = false;
};
