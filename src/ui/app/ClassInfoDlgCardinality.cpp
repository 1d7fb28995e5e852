/*
 * Edits a class's cardinality on a property page: radio buttons pick single instance, array or
 * map, and check boxes with integer edits give each container an optional minimum and maximum. A
 * combo offers the class's non-class members as the map sort key. LoadElement copies the model
 * into the controls, and a click on a button changes only cardinality_ and which controls are
 * enabled. StoreElement writes everything back, passes each range through StoreSizeLimits, and
 * marks the document modified only when a snapshot of the stored values has changed.
 * RefreshElement reloads only the cardinality.
 */
#include "ui/app/ClassInfoDlgCardinality.h"

#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"
#include "ui/controls/StringConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <tuple>

namespace {

// The stored value that means "no limit"; a checked box with its edit stands for any other value.
constexpr int NoLimit = -1;

// Up to nine digits and no sign.
QLineEdit* MakeIntegerEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Nine digits at most keep the value below 999,999,999, so it always fits an int. An empty
    // text passes the validator too.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edit));
    return edit;
}

int EditValue(const QLineEdit* edit)
{
    // The edit's text goes through zqString's own conversion rather than QString's.
    return ToZqString(edit->text()).ToInt();
}

void LoadLimit(QCheckBox* box, QLineEdit* edit, int value)
{
    // Without a limit the edit keeps whatever it showed.
    box->setChecked(value != NoLimit);
    if (value != NoLimit)
        edit->setText(QString::number(value));
}

// The minimum an unchecked box stands for is 0; a stored -1 is shown the
// same way and says the same, so it is kept.
int MinimumShown(const QCheckBox* box, const QLineEdit* edit, int stored)
{
    if (box->isChecked())
        return EditValue(edit);
    // For example, a stored 5 with its box unchecked is stored as 0, while a stored -1 stays -1.
    return stored == NoLimit ? NoLimit : 0;
}

// Gathers every value StoreElement may write, so one comparison tells whether anything changed.
// The sort key is copied into a std::wstring, so the snapshot does not depend on the stored
// string.
auto Snapshot(const CXmlClassCardinality* c)
{
    return std::make_tuple(c->GetCardinality(), c->GetArrayMinSize(), c->GetArrayMaxSize(), c->GetMapMinSize(),
                           c->GetMapMaxSize(), std::wstring(c->GetMapSortKey().str()), c->GetDisplayToolbar(),
                           c->GetUseContainerNode());
}

}  // namespace

void StoreSizeLimits(CXmlClassCardinality* cardinality, bool map, int minSize, int maxSize)
{
    // Member pointers pick the array or the map setters, so one body serves both ranges.
    auto setMin = map ? &CXmlClassCardinality::SetMapMinSize : &CXmlClassCardinality::SetArrayMinSize;
    auto setMax = map ? &CXmlClassCardinality::SetMapMaxSize : &CXmlClassCardinality::SetArrayMaxSize;
    const int storedMin = map ? cardinality->GetMapMinSize() : cardinality->GetArrayMinSize();
    const int storedMax = map ? cardinality->GetMapMaxSize() : cardinality->GetArrayMaxSize();
    // Unchanged limits make no setter calls, so a stored pair is never reordered or clamped for
    // nothing.
    if (minSize == storedMin && maxSize == storedMax)
        return;
    // For example, with 2..5 stored and 8..10 wanted, the pair is consistent and 8 is above 5. The
    // maximum becomes 10 first, then the minimum 8. Setting the minimum first would run into the
    // old maximum of 5.
    const bool consistent = maxSize == NoLimit || maxSize >= minSize;
    // A new minimum above the old maximum would be clamped by it: the new
    // maximum goes first then.
    if (consistent && storedMax != NoLimit && minSize > storedMax) {
        (cardinality->*setMax)(maxSize);
        (cardinality->*setMin)(minSize);
    } else {
        (cardinality->*setMin)(minSize);
        (cardinality->*setMax)(maxSize);
    }
}

CClassInfoDlg_Cardinality::CClassInfoDlg_Cardinality(QWidget* parent) : CPropertyEditorDlg(IDD, parent)
{
    QFont pageFont(QStringLiteral("Tahoma"));
    pageFont.setPointSize(8);
    setFont(pageFont);
    // The size is given in dialog units and converted by DialogRect, like every PlaceControl
    // rectangle below.
    resize(DialogRect(QRect(0, 0, 319, 228)).size());

    auto addBox = [this](int id, const char* text, QRect units) {
        auto* box = new QCheckBox(QString::fromLatin1(text), this);
        PlaceControl(box, id, units);
        return box;
    };
    auto addEdit = [this](int id, QRect units) {
        QLineEdit* edit = MakeIntegerEdit(this);
        PlaceControl(edit, id, units);
        return edit;
    };
    const char* radioTexts[3] = {"Single Instance", "Array", "Map"};
    const QRect radioUnits[3] = {{7, 7, 74, 13}, {7, 25, 46, 13}, {7, 90, 46, 12}};
    for (int i = 0; i < 3; ++i) {
        radios_[i] = new QRadioButton(QString::fromLatin1(radioTexts[i]), this);
        PlaceControl(radios_[i], 1050 + i, radioUnits[i]);
        // The button's index is passed as the cardinality code. SetRadioButtons and StoreElement
        // also index radios_ by that code, so the three must stay in this order.
        connect(radios_[i], &QRadioButton::clicked, this, [this, i] { OnCardinalityClicked(i); });
    }
    arrayMinBox_ = addBox(1059, "Min Size", {42, 35, 41, 15});
    arrayMin_ = addEdit(1053, {86, 36, 86, 14});
    arrayMaxBox_ = addBox(1060, "Max Size", {42, 51, 41, 15});
    arrayMax_ = addEdit(1054, {86, 53, 86, 14});
    mapMinBox_ = addBox(1061, "Min Size", {40, 101, 41, 15});
    mapMin_ = addEdit(1055, {84, 102, 86, 14});
    mapMaxBox_ = addBox(1062, "Max Size", {40, 117, 41, 15});
    mapMax_ = addEdit(1056, {84, 119, 86, 14});
    sortKeyLabel_ = new QLabel(QStringLiteral("Sort Key:"), this);
    PlaceControl(sortKeyLabel_, 1057, {50, 139, 32, 13});
    sortKey_ = new QComboBox(this);
    PlaceControl(sortKey_, 1058, {83, 137, 87, 12});
    // Keeps the combo's natural height instead of the 12 units of its rectangle.
    sortKey_->resize(sortKey_->width(), sortKey_->sizeHint().height());
    displayToolbar_ = addBox(1112, "Display toolbar on container node view", {0, 178, 188, 8});
    useContainerNode_ = addBox(1113, "Create XML Container Node for array/map", {0, 190, 188, 8});
    // Checking a box enables its edit, but only inside the section of the chosen cardinality.
    for (QCheckBox* box : {arrayMinBox_, arrayMaxBox_, mapMinBox_, mapMaxBox_})
        connect(box, &QCheckBox::clicked, this, &CClassInfoDlg_Cardinality::UpdateEnabling);

    // Before any element is loaded, the page shows cardinality_'s initial 0.
    SetRadioButtons();
    UpdateEnabling();
}

CClassInfoDlg_Cardinality::~CClassInfoDlg_Cardinality() = default;

void CClassInfoDlg_Cardinality::LoadElement(CXmlBaseElement* element)
{
    // Anything but a class leaves classInfo_ null, and the controls keep what they showed.
    classInfo_ = element && element->GetDataType() == enDataType_Class ? dynamic_cast<CXmlClassInfo*>(element)
                                                                        : nullptr;
    if (!classInfo_)
        return;
    const CXmlClassCardinality* cardinality = classInfo_->GetCardinality();
    cardinality_ = cardinality->GetCardinality();
    LoadLimit(arrayMinBox_, arrayMin_, cardinality->GetArrayMinSize());
    LoadLimit(arrayMaxBox_, arrayMax_, cardinality->GetArrayMaxSize());
    LoadLimit(mapMinBox_, mapMin_, cardinality->GetMapMinSize());
    LoadLimit(mapMaxBox_, mapMax_, cardinality->GetMapMaxSize());

    {
        // The list is cleared with its signals blocked, so emptying it emits no index change.
        const QSignalBlocker quiet(sortKey_);
        sortKey_->clear();
    }
    // Members that are classes are not offered as sort keys.
    for (const auto& entry : *classInfo_->GetMemberList()) {
        if (entry.second->GetDataType() != enDataType_Class)
            AddSortedItem(sortKey_, ToQString(entry.second->GetName()));
    }
    // Only the member of exactly that name is the key.
    SelectExactItem(sortKey_, ToQString(cardinality->GetMapSortKey()));

    displayToolbar_->setChecked(cardinality->GetDisplayToolbar());
    useContainerNode_->setChecked(cardinality->GetUseContainerNode());
    SetRadioButtons();
    UpdateEnabling();
}

void CClassInfoDlg_Cardinality::StoreElement()
{
    if (!classInfo_)
        return;
    CXmlClassCardinality* cardinality = classInfo_->GetCardinality();
    // The snapshot is taken before any setter runs, so the final comparison sees every write
    // below.
    const auto before = Snapshot(cardinality);
    StoreSizeLimits(cardinality, false, MinimumShown(arrayMinBox_, arrayMin_, cardinality->GetArrayMinSize()),
                    arrayMaxBox_->isChecked() ? EditValue(arrayMax_) : NoLimit);
    StoreSizeLimits(cardinality, true, MinimumShown(mapMinBox_, mapMin_, cardinality->GetMapMinSize()),
                    mapMaxBox_->isChecked() ? EditValue(mapMax_) : NoLimit);
    // A key that names no member of the class offers no entry; it stays as
    // it is until the user picks one.
    if (sortKey_->currentIndex() >= 0)
        cardinality->SetMapSortKey(ToZqString(sortKey_->currentText()));
    // A stored code outside the three checks no button and stays as it is.
    for (int code : {enCardinality_SingleInstance, enCardinality_Array, enCardinality_Map}) {
        if (radios_[code]->isChecked())
            cardinality->SetCardinality(code);
    }
    cardinality->SetDisplayToolbar(displayToolbar_->isChecked());
    cardinality->SetUseContainerNode(useContainerNode_->isChecked());
    // A store that writes back identical values leaves the document unmodified.
    if (Snapshot(cardinality) != before)
        MarkModified();
}

void CClassInfoDlg_Cardinality::RefreshElement()
{
    if (!classInfo_)
        return;
    // Only the cardinality is reloaded. Limits, sort key and options keep their edited state.
    cardinality_ = classInfo_->GetCardinality()->GetCardinality();
    SetRadioButtons();
    UpdateEnabling();
}

void CClassInfoDlg_Cardinality::OnCardinalityClicked(int cardinality)
{
    // The model is not touched here; the choice reaches it only through StoreElement.
    cardinality_ = cardinality;
    UpdateEnabling();
}

void CClassInfoDlg_Cardinality::SetRadioButtons()
{
    // Exclusive buttons cannot all be cleared, which a code outside the three needs.
    for (QRadioButton* radio : radios_)
        radio->setAutoExclusive(false);
    for (int i = 0; i < 3; ++i)
        radios_[i]->setChecked(i == cardinality_);
    for (QRadioButton* radio : radios_)
        radio->setAutoExclusive(true);
}

void CClassInfoDlg_Cardinality::UpdateEnabling()
{
    const bool array = cardinality_ == enCardinality_Array;
    const bool map = cardinality_ == enCardinality_Map;
    // An edit is enabled only when its section is active and its box is checked. An unchecked box
    // disables its edit even in the active section.
    arrayMinBox_->setEnabled(array);
    arrayMaxBox_->setEnabled(array);
    arrayMin_->setEnabled(array && arrayMinBox_->isChecked());
    arrayMax_->setEnabled(array && arrayMaxBox_->isChecked());
    mapMinBox_->setEnabled(map);
    mapMaxBox_->setEnabled(map);
    mapMin_->setEnabled(map && mapMinBox_->isChecked());
    mapMax_->setEnabled(map && mapMaxBox_->isChecked());
    sortKeyLabel_->setEnabled(map);
    sortKey_->setEnabled(map);
    // Both container options apply to arrays and maps alike, so a single instance greys them out.
    displayToolbar_->setEnabled(array || map);
    useContainerNode_->setEnabled(array || map);
}
