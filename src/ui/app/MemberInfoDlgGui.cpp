/*
 * Chooses how a member is displayed, depending on its data type. shownType_ records the type the
 * mode list was last built for. Rebuild refills the list from DisplayModesOf, reads the current
 * mode through ShownDisplayMode and, for a long shown in hexadecimal, places the bit-count
 * sub-page below the list. ShownDisplayMode and SetShownDisplayMode pass each read and write to
 * the member's GUI element for that type. RefreshElement notices a type changed elsewhere, stores
 * the old type's settings, and only then rebuilds for the new type.
 */
#include "ui/app/MemberInfoDlgGui.h"

#include "model/XmlMemberInfo.h"
#include "ui/app/MemberPageSupport.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/NumericEdit.h"

#include <QCheckBox>

#include <utility>
#include <vector>

namespace {

using ModeEntries = std::vector<std::pair<int, const char*>>;

// The display modes offered for a data type; none for dates and classes.
ModeEntries DisplayModesOf(int dataType)
{
    // The keys are each type's own display-mode values, and each of the four lists begins with its
    // "Keep hidden" entry. Any other type gets an empty list.
    switch (dataType) {
    case enDataType_Long:
        return {{enLongDisplayMode_None, "Keep hidden"},
                {enLongDisplayMode_Decimal, "Decimal Number"},
                {enLongDisplayMode_Hexadecimal, "Hexadecimal Number"},
                {enLongDisplayMode_Smart, "Smart Hexadecimal/Long Number"}};
    case enDataType_Double:
        return {{enDoubleDisplayMode_None, "Keep hidden"}, {enDoubleDisplayMode_GenericNumber, "Generic number"}};
    case enDataType_String:
        return {{enStringDisplayMode_None, "Keep hidden"}, {enStringDisplayMode_GenericString, "Generic String"}};
    case enDataType_Boolean:
        return {{enBooleanDisplayMode_None, "Keep hidden"}, {enBooleanDisplayMode_Checkbox, "CheckBox"}};
    default:
        return {};
    }
}

bool HasDisplayElement(int dataType)
{
    // True only for Long, Double, String and Boolean.
    return !DisplayModesOf(dataType).empty();
}

}  // namespace

// --- the number of bits --------------------------------------------------------

CMemberInfoDlg_Gui_LongHex::CMemberInfoDlg_Gui_LongHex(QWidget* parent)
    : CPropertyEditorDlg(IDD, parent), bitCount_(new CCfgEdit(this))
{
    SetUpPage(this, QStringLiteral("MS Sans Serif"), QSize(339, 187));
    AddPageLabel(this, 0, QStringLiteral("Number of bits:"), {0, 1, 58, 11});
    PlaceControl(bitCount_, 1115, {59, 0, 105, 12});
    LimitToInt32(bitCount_);
}

CMemberInfoDlg_Gui_LongHex::~CMemberInfoDlg_Gui_LongHex() = default;

void CMemberInfoDlg_Gui_LongHex::LoadElement(CXmlBaseElement* element)
{
    // For anything but a long GUI element, longGui_ becomes null and StoreElement writes nothing.
    // The edit keeps its old text.
    longGui_ = dynamic_cast<CXmlMemberGui_Long*>(element);
    if (longGui_)
        bitCount_->setText(QString::number(longGui_->GetHexBitCount()));
}

void CMemberInfoDlg_Gui_LongHex::StoreElement()
{
    if (longGui_)
        longGui_->SetHexBitCount(ReadEditNumber(bitCount_->text()));
}

void CMemberInfoDlg_Gui_LongHex::RefreshElement() {}

// --- the page --------------------------------------------------------------------

CMemberInfoDlg_Gui::CMemberInfoDlg_Gui(QWidget* parent)
    : CPropertyEditorDlg(IDD, parent),
      longHex_(new CMemberInfoDlg_Gui_LongHex),
      displayMode_(new CSortedCfgComboBox(this)),
      readOnly_(new QCheckBox(QStringLiteral("Read Only"), this))
{
    SetUpPage(this, QStringLiteral("MS Sans Serif"), QSize(376, 273));
    AddPageLabel(this, 0, QStringLiteral("Display member as:"), {7, 9, 67, 11});
    PlaceControl(displayMode_, 1114, {82, 7, 151, 12});
    PlaceControl(readOnly_, 1047, {252, 7, 117, 13});
    // Connected to activated, which Qt emits for choices the user makes, not for selections set by
    // code.
    connect(displayMode_, &QComboBox::activated, this, &CMemberInfoDlg_Gui::OnSelChangeDisplayMode);

    MakeSubPage(longHex_, this);
    // Layout returns early until this is set.
    initialised_ = true;
    Layout();
}

CMemberInfoDlg_Gui::~CMemberInfoDlg_Gui() = default;

void CMemberInfoDlg_Gui::LoadElement(CXmlBaseElement* element)
{
    // For a non-member, member_ is cleared and the controls keep what they show. StoreElement and
    // RefreshElement then do nothing.
    auto* member = dynamic_cast<CXmlMemberInfo*>(element);
    if (!member) {
        member_ = nullptr;
        return;
    }
    member_ = member;
    // shownType_ is kept apart from the member's current type, so RefreshElement can compare the
    // two and spot a change.
    shownType_ = member_->GetDataType();
    Rebuild();
}

void CMemberInfoDlg_Gui::StoreElement()
{
    // A type without display modes stores nothing, not even the read-only box.
    if (!member_ || !HasDisplayElement(shownType_))
        return;
    // A mode without an entry shows no selection and stays as it is.
    int mode = 0;
    if (displayMode_->GetSelectedItemKey(mode))
        SetShownDisplayMode(mode);
    member_->SetReadOnly(readOnly_->isChecked());
    // A sub-page that is shown writes its own element too: for a hexadecimal long, this is the bit
    // count.
    if (shownSubPage_)
        shownSubPage_->StoreElement();
}

void CMemberInfoDlg_Gui::RefreshElement()
{
    // If the type has not changed, nothing happens.
    if (!member_ || member_->GetDataType() == shownType_)
        return;
    // The list still offers the old type's modes: they go to its element first.
    StoreElement();
    shownType_ = member_->GetDataType();
    Rebuild();
}

void CMemberInfoDlg_Gui::OnSelChangeDisplayMode()
{
    // The chosen mode is stored first, so Rebuild reads it back. For example, picking Hexadecimal
    // for a long stores that mode, and Rebuild then shows the bit-count sub-page.
    StoreElement();
    if (member_)
        Rebuild();
}

int CMemberInfoDlg_Gui::ShownDisplayMode() const
{
    // Types without modes give -1. Rebuild calls this only when the type has entries.
    switch (shownType_) {
    case enDataType_Long: return member_->GetMemberGui_Long()->GetDisplayMode();
    case enDataType_Double: return member_->GetMemberGui_Double()->GetDisplayMode();
    case enDataType_String: return member_->GetMemberGui_String()->GetDisplayMode();
    case enDataType_Boolean: return member_->GetMemberGui_Boolean()->GetDisplayMode();
    default: return -1;
    }
}

void CMemberInfoDlg_Gui::SetShownDisplayMode(int mode)
{
    switch (shownType_) {
    case enDataType_Long: member_->GetMemberGui_Long()->SetDisplayMode(mode); break;
    case enDataType_Double: member_->GetMemberGui_Double()->SetDisplayMode(mode); break;
    case enDataType_String: member_->GetMemberGui_String()->SetDisplayMode(mode); break;
    case enDataType_Boolean: member_->GetMemberGui_Boolean()->SetDisplayMode(mode); break;
    default: break;
    }
}

void CMemberInfoDlg_Gui::Rebuild()
{
    // The read-only check is loaded for every type, including those without modes.
    readOnly_->setChecked(member_->GetReadOnly());
    const ModeEntries entries = DisplayModesOf(shownType_);
    if (!entries.empty()) {
        displayMode_->DeleteAllItems();
        for (const auto& [key, text] : entries)
            displayMode_->AddItem(QString::fromLatin1(text), key);
        const int mode = ShownDisplayMode();
        displayMode_->SelectItem(mode);  // the refill left nothing selected
        // Only a long in hexadecimal mode has a sub-page. longHex_ is reloaded from the member's
        // long GUI element before it is shown.
        if (shownType_ == enDataType_Long && mode == enLongDisplayMode_Hexadecimal) {
            HideSubPage();
            longHex_->LoadElement(member_->GetMemberGui_Long());
            ShowSubPage(longHex_);
        } else {
            // A mode without an entry hides the sub-page too: it would show,
            // and store into, the element of the member shown before.
            HideSubPage();
        }
    } else {
        // No display element: the list keeps its entries but shows no choice
        // of the member shown before, nor its sub-page.
        displayMode_->SelectNone();
        HideSubPage();
    }
    // Read Only is enabled only when the type has modes and the shown mode is not 0. For types
    // without modes it is disabled but keeps its check.
    readOnly_->setEnabled(entries.empty() ? false : ShownDisplayMode() != 0);
}

void CMemberInfoDlg_Gui::HideSubPage()
{
    if (shownSubPage_)
        shownSubPage_->hide();
    // While shownSubPage_ is null, Layout does nothing and StoreElement stores no sub-page.
    shownSubPage_ = nullptr;
}

void CMemberInfoDlg_Gui::ShowSubPage(CPropertyEditorDlg* page)
{
    HideSubPage();
    shownSubPage_ = page;
    // Layout is what places and shows the page, so before initialised_ is set the page would stay
    // hidden.
    Layout();
}

void CMemberInfoDlg_Gui::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    Layout();
}

void CMemberInfoDlg_Gui::Layout()
{
    if (!initialised_ || !shownSubPage_)
        return;
    // QRect::bottom() is the last row inside the list, so +1 reaches its edge and 5 more leaves a
    // gap. For example, a bottom of 18 gives a top of 24, and a page 300 high leaves 300 - 5 - 24
    // = 271 for the sub-page.
    const int top = displayMode_->geometry().bottom() + 1 + 5;
    shownSubPage_->setGeometry(5, top, width() - 10, height() - 5 - top);
    shownSubPage_->show();
}
