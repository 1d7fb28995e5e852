// The class page "Cardinality": a single instance, an array or a map, the
// container's size limits, the map's sort key and two container options.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CXmlClassCardinality;
class CXmlClassInfo;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Stores a range's limits, -1 for no maximum. A consistent pair (no maximum,
// or a maximum not below the minimum) is kept whole whatever the range held
// before; an inconsistent one is set minimum first, as the model clamps it.
// Limits equal to those stored are left alone, however they are ordered.
void StoreSizeLimits(CXmlClassCardinality* cardinality, bool map, int minSize, int maxSize);

class CClassInfoDlg_Cardinality : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 146 };
    explicit CClassInfoDlg_Cardinality(QWidget* parent = nullptr);
    ~CClassInfoDlg_Cardinality() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    CXmlClassInfo* GetClassInfo() const { return classInfo_; }
    int GetEditedCardinality() const { return cardinality_; }

private:
    void OnCardinalityClicked(int cardinality);
    void SetRadioButtons();
    void UpdateEnabling();

    QLineEdit* mapMin_;
    QLineEdit* mapMax_;
    QLineEdit* arrayMin_;
    QLineEdit* arrayMax_;
    QLabel* sortKeyLabel_;
    QCheckBox* mapMinBox_;
    QCheckBox* mapMaxBox_;
    QCheckBox* arrayMinBox_;
    QCheckBox* arrayMaxBox_;
    QCheckBox* displayToolbar_;
    QCheckBox* useContainerNode_;
    QComboBox* sortKey_;
    QRadioButton* radios_[3];
    // The cardinality the radio buttons show, stored only with the page.
    int cardinality_ = 0;
    CXmlClassInfo* classInfo_ = nullptr;
};
