/*
 * Edits a member's data type and the number and text limits that go with it: the digit places, the
 * decimal places and the maximum number of characters. LoadElement fills the boxes from a
 * CXmlMemberInfo and enables only the settings the member's type uses. StoreElement writes the
 * boxes back. Choosing a type in the list stores the page at once and asks the views to relabel
 * the tree. The loading_ flag marks boxes filled by the code, so decimalPlacesTyped is emitted
 * only for places the user typed or stepped.
 */
#include "ui/app/MemberInfoDlgDataFormat.h"

#include "model/XmlMemberInfo.h"
#include "ui/app/MemberPageSupport.h"
#include "ui/app/ProjectDoc.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/NumericEdit.h"
#include "ui/controls/StringConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// Makes a spin control at the given rectangle, ties it to its edit and limits it to lower..upper.
CUpDownCtrl* AddUpDown(QWidget* page, int id, QRect units, CCfgEdit* buddy, int lower, int upper)
{
    auto* spin = new CUpDownCtrl(page);
    PlaceControl(spin, id, units);
    spin->SetBuddy(buddy);
    spin->SetRange(lower, upper);
    return spin;
}

}  // namespace

CMemberInfoDlg_DataFormat::CMemberInfoDlg_DataFormat(QWidget* parent)
    : CPropertyEditorDlg(IDD, parent),
      dataType_(new QComboBox(this)),
      digits_(new CCfgEdit(this)),
      decimals_(new CCfgEdit(this)),
      maxChar_(new CCfgEdit(this)),
      multiline_(new QCheckBox(QStringLiteral("Multiline"), this))
{
    SetUpPage(this, QStringLiteral("MS Sans Serif"), QSize(476, 267));
    AddPageLabel(this, 0, QStringLiteral("Data Type:"), {3, 5, 35, 11});
    PlaceControl(dataType_, 1025, {63, 3, 109, 13});
    digitLabel_ = AddPageLabel(this, 1016, QStringLiteral("Digit number:"), {3, 23, 45, 12});
    PlaceControl(digits_, 1017, {63, 21, 109, 13});
    // Digits run from 1 to 20, decimals from 0 to 20 (zero places is allowed), and max char from 1
    // to 2048.
    digitsSpin_ = AddUpDown(this, 1018, {167, 17, 11, 17}, digits_, 1, 20);
    decimalLabel_ = AddPageLabel(this, 1019, QStringLiteral("Decimal places:"), {3, 41, 55, 12});
    PlaceControl(decimals_, 1020, {63, 38, 109, 13});
    decimalsSpin_ = AddUpDown(this, 1021, {167, 37, 11, 12}, decimals_, 0, 20);
    maxCharLabel_ = AddPageLabel(this, 1022, QStringLiteral("Max char:"), {3, 57, 55, 12});
    PlaceControl(maxChar_, 1023, {63, 55, 110, 13});
    maxCharSpin_ = AddUpDown(this, 1024, {168, 54, 11, 12}, maxChar_, 1, 2048);
    PlaceControl(multiline_, 1097, {4, 75, 175, 11});
    for (QLineEdit* number : {static_cast<QLineEdit*>(digits_), static_cast<QLineEdit*>(decimals_),
                              static_cast<QLineEdit*>(maxChar_)})
        LimitToInt32(number);

    // Shown sorted by name; dates and classes are not offered.
    for (int type : {enDataType_String, enDataType_Long, enDataType_Double, enDataType_Boolean})
        dataType_->addItem(ToQString(GetDataTypeStr(type)), type);
    // The list is sorted after it is filled, so an entry's position says nothing about its type.
    // The type is kept as item data, and it is always read back through currentData or itemData.
    dataType_->model()->sort(0);
    // Nothing is selected until a member loads. StoreElement takes index -1 to mean that the
    // member keeps its type.
    dataType_->setCurrentIndex(-1);
    // Qt emits activated only for a choice the user makes, so the setCurrentIndex calls in
    // LoadElement do not store the page.
    connect(dataType_, &QComboBox::activated, this, &CMemberInfoDlg_DataFormat::OnSelChangeDataType);
    // textChanged also fires for setText, which is why LoadElement sets loading_ around its fills.
    connect(decimals_, &QLineEdit::textChanged, this, &CMemberInfoDlg_DataFormat::OnDecimalPlacesChanged);
}

CMemberInfoDlg_DataFormat::~CMemberInfoDlg_DataFormat() = default;

void CMemberInfoDlg_DataFormat::LoadElement(CXmlBaseElement* element)
{
    // A null or non-member element clears the boxes and leaves member_ null, so StoreElement then
    // does nothing. The enabled states stay as they were.
    member_ = dynamic_cast<CXmlMemberInfo*>(element);
    if (!member_) {
        maxChar_->clear();
        decimals_->clear();
        digits_->clear();
        dataType_->setCurrentIndex(-1);
        return;
    }
    // While loading_ is set, the decimals box's textChanged emits nothing.
    loading_ = true;
    maxChar_->setText(QString::number(member_->GetMaxChar()));
    decimals_->setText(QString::number(member_->GetDecimalPlaces()));
    digits_->setText(QString::number(member_->GetDigitPlaces()));
    loading_ = false;
    // A type without an entry (a date, say) shows no selection.
    dataType_->setCurrentIndex(
        dataType_->findText(ToQString(GetDataTypeStr(member_->GetDataType())), Qt::MatchExactly));
    EnableForDataType(member_->GetDataType());
}

void CMemberInfoDlg_DataFormat::StoreElement()
{
    if (!member_)
        return;
    // Setting the places sets the interval's precision too, which a file may
    // hold apart: only places that differ from the member's are written.
    const int decimals = ReadEditNumber(decimals_->text());
    if (decimals != member_->GetDecimalPlaces())
        member_->SetDecimalPlaces(decimals);
    member_->SetDigitPlaces(ReadEditNumber(digits_->text()));
    member_->SetMaxChar(ReadEditNumber(maxChar_->text()));
    // Without a selection the member keeps the type it has.
    if (dataType_->currentIndex() >= 0)
        member_->SetDataType(dataType_->currentData().toInt());
}

void CMemberInfoDlg_DataFormat::RefreshElement() {}

void CMemberInfoDlg_DataFormat::EnableForDataType(int dataType)
{
    // Long and Double use digits, and only Double uses decimals. Only String uses max char and
    // multiline. A Boolean, or a type with no entry, disables them all.
    const bool digits = dataType == enDataType_Long || dataType == enDataType_Double;
    const bool decimals = dataType == enDataType_Double;
    const bool text = dataType == enDataType_String;
    digitLabel_->setEnabled(digits);
    digits_->setEnabled(digits);
    decimalLabel_->setEnabled(decimals);
    decimals_->setEnabled(decimals);
    maxCharLabel_->setEnabled(text);
    maxChar_->setEnabled(text);
    multiline_->setEnabled(text);
}

void CMemberInfoDlg_DataFormat::OnSelChangeDataType(int index)
{
    // The type comes from the entry's item data, not its position. It is stored before the tree is
    // told, so the relabelled tree reads the new type.
    EnableForDataType(dataType_->itemData(index).toInt());
    StoreElement();
    NotifyViews(enViewHint_TreeLabelsChanged);
}

void CMemberInfoDlg_DataFormat::OnDecimalPlacesChanged(const QString& text)
{
    // Places typed and taken back before a store leave the member as it was:
    // only StoreElement writes them.
    if (member_ && !loading_ && !text.isEmpty())
        emit decimalPlacesTyped(ReadEditNumber(text));
}
