/*
 * The member's Validation page: a combo box picks the validation mode, and below it the page shows
 * either that mode's sub-page (numeric interval, static enumeration, dynamic-enumeration
 * placeholder) or a message panel painted in the background. LoadElement hands the member to every
 * sub-page before selecting the stored mode; StoreElement writes the mode and lets only the
 * selected sub-page store; RefreshElement passes a data-type change on to the sub-pages. The
 * interval keeps, per bound, the number typed apart from the edit's text, so a change of places or
 * type reformats without losing it. Page and interval remember what the member held at load or
 * last store and compare against it.
 */
#include "ui/app/MemberInfoDlgValidation.h"

#include "model/XmlMemberInfo.h"
#include "ui/app/MemberInfoDlgValidationStaticEnum.h"
#include "ui/app/MemberPageSupport.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/NumericEdit.h"
#include "ui/controls/Painting.h"
#include "ui/controls/Theme.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// Icon resource that DrawBackground paints at the message panel's top-left corner, 16 pixels
// square.
constexpr unsigned MessageIcon = 175;
// Message texts set by OnModeChange: the first for "No validation", the second for a mode that
// IsModeAllowed rejects for the member's data type.
const char* const NoValidationText = "No validation selected";
const char* const NotSupportedText = "The data type currently selected does not support this kind of validation.";

}  // namespace

// --- the numeric interval --------------------------------------------------------

CMemberInfoDlg_ValidationInterval::CMemberInfoDlg_ValidationInterval(QWidget* parent)
    : CPropertyEditorDlg(IDD, parent),
      min_(new zqNumericEdit(this)),
      max_(new zqNumericEdit(this)),
      bounds_{Bound{min_}, Bound{max_}}
{
    SetUpPage(this, QStringLiteral("Tahoma"), QSize(336, 167));
    AddPageLabel(this, 0, QStringLiteral("Min value:"), {13, 9, 43, 12});
    PlaceControl(min_, 1030, {65, 7, 72, 13});
    AddPageLabel(this, 0, QStringLiteral("Max value:"), {13, 27, 43, 12});
    PlaceControl(max_, 1033, {65, 25, 73, 13});
    // textEdited fires only for the user's keystrokes, not for SetValue. The flag it sets is what
    // TakeTyping later turns into the bound's number.
    for (Bound& bound : bounds_)
        connect(bound.edit, &QLineEdit::textEdited, this, [&bound] { bound.typing = true; });
}

CMemberInfoDlg_ValidationInterval::~CMemberInfoDlg_ValidationInterval() = default;

// Only Long and Double members take an interval; with no member bound this is false.
bool CMemberInfoDlg_ValidationInterval::IsUsable() const
{
    return member_ && (member_->GetDataType() == enDataType_Long || member_->GetDataType() == enDataType_Double);
}

// A non-member element casts to null; Update then clears and disables both edits. In that case
// decimalPlaces_ and storedDataType_ keep their previous values.
void CMemberInfoDlg_ValidationInterval::LoadElement(CXmlBaseElement* element)
{
    member_ = dynamic_cast<CXmlMemberInfo*>(element);
    showsStoredInterval_ =
        member_ && member_->GetMemberValidation()->GetValidationMode() == enValidationMode_Interval;
    if (member_) {
        decimalPlaces_ = member_->GetDecimalPlaces();
        storedDataType_ = member_->GetDataType();
    }
    for (Bound& bound : bounds_)
        bound.typed = bound.typing = false;
    // Not a refresh, so the places just loaded are used rather than being reset again.
    Update(false);
}

void CMemberInfoDlg_ValidationInterval::RefreshElement()
{
    Update(true);
}

// The places are always kept, but only a Double redraws now, because a Long shows 0 places anyway.
// A later retyping Update replaces them with the member's stored places.
void CMemberInfoDlg_ValidationInterval::FollowDecimalPlaces(int places)
{
    decimalPlaces_ = places;
    if (dataType_ == enDataType_Double)
        Update(true);
}

// Reads the text with the precision it was typed in, before Update changes that precision. For
// example, 1.234 typed with 3 places stays 1.234 in the bound after the places drop to 1, even
// though the edit then shows it with 1 place.
void CMemberInfoDlg_ValidationInterval::TakeTyping(Bound& bound)
{
    if (!bound.typing)
        return;
    bound.number = bound.edit->GetValueAsTyped();
    bound.typed = true;
    bound.typing = false;
}

void CMemberInfoDlg_ValidationInterval::Update(bool refresh)
{
    for (Bound& bound : bounds_)
        TakeTyping(bound);
    // With no member the type is 0. A change counts as retyping only on a refresh and only against
    // the type last shown.
    const int dataType = member_ ? member_->GetDataType() : 0;
    const bool retyped = refresh && dataType != dataType_;
    dataType_ = dataType;
    // A new type comes with the places stored beside it.
    if (retyped && member_)
        decimalPlaces_ = member_->GetDecimalPlaces();
    // Long shows whole numbers. Both edits are limited to the range ValueLimitsOf gives for the
    // type.
    if (IsUsable()) {
        const int precision = dataType == enDataType_Double ? decimalPlaces_ : 0;
        const ValueLimits limits = ValueLimitsOf(dataType);
        const CXmlMemberValidation_Interval* interval = member_->GetMemberValidation()->GetInterval();
        const double stored[2] = {interval->GetMinValue(), interval->GetMaxValue()};
        for (int i = 0; i < 2; ++i) {
            Bound& bound = bounds_[i];
            bound.edit->SetPrecision(precision);
            bound.edit->SetValueLimits(limits.lowest, limits.highest);
            bound.edit->setEnabled(true);
            // The number typed, or what the member holds, in the type and
            // places chosen now.
            bound.edit->SetValue(bound.typed ? bound.number : stored[i]);
        }
    } else {
        // A non-numeric member only disables the edits. Their text and any typed numbers survive,
        // so switching back to Long or Double shows them again; only an unbound page forgets them.
        for (Bound& bound : bounds_) {
            if (!member_) {
                bound.edit->clear();
                bound.typed = bound.typing = false;
            }
            bound.edit->setEnabled(false);
        }
    }
}

// Three cases: a Double bound the user typed is stored clamped to the limits but unrounded; a
// typed Long bound, or any bound after a type change, is stored as the edit's current value;
// otherwise the member's stored value is kept.
double CMemberInfoDlg_ValidationInterval::ValueToStore(Bound& bound, double stored, bool retyped) const
{
    // A Double's number typed is kept unrounded; a Long holds the whole
    // number its edit shows, and so does a bound stored under another type.
    if (bound.typed && member_->GetDataType() == enDataType_Double)
        return bound.edit->ClampValue(bound.number);
    return bound.typed || retyped ? bound.edit->GetValueAsTyped() : stored;
}

void CMemberInfoDlg_ValidationInterval::StoreElement()
{
    // A member that is not numeric gets no interval written at all.
    if (!IsUsable())
        return;
    for (Bound& bound : bounds_)
        TakeTyping(bound);
    CXmlMemberValidation_Interval* interval = member_->GetMemberValidation()->GetInterval();
    // Bounds stored under another data type are stored as the page shows
    // them in this one; otherwise a bound the user left keeps its stored
    // value, unrounded.
    const bool retyped = member_->GetDataType() != storedDataType_;
    // Nothing typed, same type, and the member already holds an interval: its bounds stay exactly
    // as stored. When the mode was something else, even untyped bounds are written here.
    if (showsStoredInterval_ && !retyped && !bounds_[0].typed && !bounds_[1].typed)
        return;
    double minimum = ValueToStore(bounds_[0], interval->GetMinValue(), retyped);
    const double maximum = ValueToStore(bounds_[1], interval->GetMaxValue(), retyped);
    // The minimum must lie below the maximum. For example, min 10 and max 10 store min 9, and min
    // 12 and max 5 store min 4; the maximum is always kept.
    const bool corrected = !(minimum < maximum);
    if (corrected)
        minimum = maximum - 1;
    interval->SetMinValue(minimum);
    interval->SetMaxValue(maximum);
    // From now on the edits show and compare with what the member holds: a
    // bound typed back after this store is a change like any other.
    storedDataType_ = member_->GetDataType();
    showsStoredInterval_ = true;
    // Only the minimum edit changes here, because the maximum is stored as it was chosen.
    if (corrected)
        min_->SetValue(minimum);
    for (Bound& bound : bounds_)
        bound.typed = bound.typing = false;
}

// --- the dynamic enumeration's placeholder ----------------------------------------

CMemberInfoDlg_ValidationDynamicEnum::CMemberInfoDlg_ValidationDynamicEnum(QWidget* parent)
    : CPropertyEditorDlg(IDD, parent)
{
    // Placeholder page that shows a single label; its Load, Store and Refresh do nothing.
    SetUpPage(this, QStringLiteral("Tahoma"), QSize(354, 215));
    AddPageLabel(this, 0, QStringLiteral("Dynamic Enum"), {91, 85, 137, 33});
}

CMemberInfoDlg_ValidationDynamicEnum::~CMemberInfoDlg_ValidationDynamicEnum() = default;

// --- the page --------------------------------------------------------------------

CMemberInfoDlg_Validation::CMemberInfoDlg_Validation(QWidget* parent)
    : CPropertyEditorDlg(IDD, parent),
      mode_(new CCfgComboBox(this)),
      interval_(new CMemberInfoDlg_ValidationInterval),
      staticEnum_(new CMemberInfoDlg_ValidationStaticEnum),
      dynamicEnum_(new CMemberInfoDlg_ValidationDynamicEnum)
{
    SetUpPage(this, QStringLiteral("Tahoma"), QSize(393, 214));
    AddPageLabel(this, 0, QStringLiteral("Validation mode :"), {8, 8, 59, 11});
    PlaceControl(mode_, 1103, {68, 7, 105, 12});
    // Each entry's key is its mode value, so SelectItem and GetSelectedItemKey work in modes, not
    // in list positions.
    mode_->AddItem(QStringLiteral("No validation"), enValidationMode_None);
    mode_->AddItem(QStringLiteral("Numeric interval"), enValidationMode_Interval);
    mode_->AddItem(QStringLiteral("Static Enumerative"), enValidationMode_StaticEnum);
    mode_->AddItem(QStringLiteral("Dynamic Enumerative"), enValidationMode_DynamicEnum);
    mode_->SelectItem(enValidationMode_None);
    // activated fires only when the user makes a choice. A selection made in code therefore calls
    // OnModeChange itself, as LoadElement does.
    connect(mode_, &QComboBox::activated, this, &CMemberInfoDlg_Validation::OnModeChange);

    MakeSubPage(interval_, this);
    MakeSubPage(staticEnum_, this);
    MakeSubPage(dynamicEnum_, this);
    // LayoutSubPage does nothing until this point, so resizes during setup cannot lay out
    // sub-pages that are not ready yet.
    initialised_ = true;
    // The page opens with the no-validation message, which matches messageVisible_'s initial true.
    message_ = QString::fromLatin1(NoValidationText);
    LayoutSubPage();
}

CMemberInfoDlg_Validation::~CMemberInfoDlg_Validation() = default;

// Interval accepts Long and Double; Static Enumerative also accepts String. None, Dynamic
// Enumerative and any other value pass for every type; for example, a Boolean with Static
// Enumerative returns false.
bool CMemberInfoDlg_Validation::IsModeAllowed(int mode, int dataType)
{
    switch (mode) {
    case enValidationMode_Interval: return dataType == enDataType_Long || dataType == enDataType_Double;
    case enValidationMode_StaticEnum:
        return dataType == enDataType_Long || dataType == enDataType_Double || dataType == enDataType_String;
    default: return true;
    }
}

CPropertyEditorDlg* CMemberInfoDlg_Validation::SubPageOf(int mode) const
{
    switch (mode) {
    case enValidationMode_Interval: return interval_;
    case enValidationMode_StaticEnum: return staticEnum_;
    case enValidationMode_DynamicEnum: return dynamicEnum_;
    default: return nullptr;
    }
}

// Sub-pages are loaded first so that the one OnModeChange shows already holds this member.
void CMemberInfoDlg_Validation::LoadElement(CXmlBaseElement* element)
{
    member_ = dynamic_cast<CXmlMemberInfo*>(element);
    interval_->LoadElement(element);
    staticEnum_->LoadElement(element);
    dynamicEnum_->LoadElement(element);
    if (member_) {
        // A mode without an entry shows no selection, so that no other mode is stored.
        mode_->setCurrentIndex(-1);
        mode_->SelectItem(member_->GetMemberValidation()->GetValidationMode());
        dataType_ = member_->GetDataType();
        storedMode_ = member_->GetMemberValidation()->GetValidationMode();
    } else {
        mode_->SelectItem(enValidationMode_None);
        dataType_ = 0;
        storedMode_ = enValidationMode_None;
    }
    // OnModeChange is called explicitly because a selection made in code does not emit activated.
    storedDataType_ = dataType_;
    OnModeChange();
}

void CMemberInfoDlg_Validation::StoreElement()
{
    if (!member_)
        return;
    int mode = 0;
    // No selection means a stored mode the list does not offer; the member then keeps that mode
    // untouched.
    if (!mode_->GetSelectedItemKey(mode))
        return;
    // The places stored on the Data Format page, even ones never followed
    // (an emptied box stores 0): the numbers are shown as the file holds them.
    FollowDecimalPlaces(member_->GetDecimalPlaces());
    CXmlMemberValidation* validation = member_->GetMemberValidation();
    if (!IsModeAllowed(mode, dataType_)) {
        // A mode the data type does not support is not kept once the user
        // chose it or changed the type under it; a stored one only viewed
        // (a Boolean's true/false enumeration) stays with its items.
        if (mode != storedMode_ || dataType_ != storedDataType_)
            validation->SetValidationMode(enValidationMode_None);
    } else {
        validation->SetValidationMode(mode);
        // Only the selected mode's sub-page stores. Edits made on the other sub-pages are not
        // written.
        if (CPropertyEditorDlg* subPage = mode == enValidationMode_None ? nullptr : SubPageOf(mode))
            subPage->StoreElement();
    }
    // From now on the page compares with what the member holds.
    storedMode_ = validation->GetValidationMode();
    storedDataType_ = dataType_;
}

// Acts only when the data type changed. The sub-pages are refreshed before dataType_ moves on, and
// OnModeChange then checks the mode against the new type.
void CMemberInfoDlg_Validation::RefreshElement()
{
    if (!member_ || member_->GetDataType() == dataType_)
        return;
    interval_->RefreshElement();
    staticEnum_->RefreshElement();
    dynamicEnum_->RefreshElement();
    dataType_ = member_->GetDataType();
    OnModeChange();
}

// Only the interval and the static enumeration format numbers; the dynamic placeholder has none.
void CMemberInfoDlg_Validation::FollowDecimalPlaces(int places)
{
    if (!member_)
        return;
    interval_->FollowDecimalPlaces(places);
    staticEnum_->FollowDecimalPlaces(places);
}

// The previous sub-page is always hidden first. Then exactly one of four outcomes applies:
// nothing, the no-validation message, the not-supported message, or the mode's sub-page.
void CMemberInfoDlg_Validation::OnModeChange()
{
    if (shownSubPage_)
        shownSubPage_->hide();
    shownSubPage_ = nullptr;
    const int dataType = member_ ? member_->GetDataType() : 0;
    int mode = 0;
    if (!mode_->GetSelectedItemKey(mode)) {
        // A stored mode the list does not offer: nothing to show or say.
        SetMessage(QString(), false);
    } else if (mode == enValidationMode_None) {
        SetMessage(QString::fromLatin1(NoValidationText), true);
    } else if (!IsModeAllowed(mode, dataType)) {
        SetMessage(QString::fromLatin1(NotSupportedText), true);
    } else {
        shownSubPage_ = SubPageOf(mode);
        SetMessage(QString(), false);
    }
    // LayoutSubPage shows the chosen sub-page and repaints, which is how the new message gets
    // drawn.
    LayoutSubPage();
}

// Only records the text; DrawBackground paints it on the next repaint.
void CMemberInfoDlg_Validation::SetMessage(const QString& text, bool visible)
{
    message_ = text;
    messageVisible_ = visible;
}

// The combo box's lower edge in page coordinates, used as the top for both the sub-page and the
// message panel.
int CMemberInfoDlg_Validation::ListBottom() const
{
    return mode_->geometry().y() + mode_->geometry().height();
}

void CMemberInfoDlg_Validation::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    LayoutSubPage();
}

void CMemberInfoDlg_Validation::LayoutSubPage()
{
    if (!initialised_)
        return;
    if (shownSubPage_) {
        // The sub-page fills the page with a 5-pixel margin below the list. For example, a list
        // bottom of 30 on a page 300 high gives top 35 and height 260.
        const int top = ListBottom() + 5;
        shownSubPage_->setGeometry(5, top, width() - 10, height() - 5 - top);
        shownSubPage_->show();
    }
    repaint();
}

void CMemberInfoDlg_Validation::DrawBackground(QPainter& dc)
{
    CPropertyEditorDlg::DrawBackground(dc);
    if (!messageVisible_)
        return;
    CRect panel = CRect::FromQRect(rect());
    // The panel is at most 200 pixels tall, anchored to the bottom, and never starts above 5
    // pixels below the list. For example, height 400 and list bottom 30 give top 200, and after
    // the margin the panel is 195 tall.
    panel.top = std::max(panel.bottom - 200, ListBottom() + 5);
    panel.left += 5;
    panel.right -= 5;
    panel.bottom -= 5;
    // 36 is the icon's 10-pixel inset, its 16-pixel size and a 10-pixel margin; a shorter panel is
    // not drawn.
    if (panel.Height() < 36)
        return;
    const QPalette& colours = QApplication::palette();
    FillSolidRect(dc, panel, colours.color(QPalette::ToolTipBase));
    DrawRectOutline(dc, CRect(panel.left, panel.top, panel.right - 1, panel.bottom - 1),
                    GetSysColor(SysColor::BtnShadow));
    DrawIconResource(dc, MessageIcon, QPoint(panel.left + 10, panel.top + 10), 16);
    // The text starts 36 pixels in: a 10-pixel inset, the 16-pixel icon and a 10-pixel gap.
    const CRect textRect(panel.left + 36, panel.top + 10, panel.right - 10, panel.bottom - 10);
    dc.setFont(font());
    dc.setPen(colours.color(QPalette::ToolTipText));
    dc.setBackgroundMode(Qt::TransparentMode);
    dc.drawText(textRect.ToQRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, message_);
}
