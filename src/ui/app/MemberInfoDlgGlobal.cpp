/*
 * Edits a member's name, caption, description and persistence mode. The name is written by
 * StoreElement and also each time its box loses focus, which an event filter catches; the views
 * are then told the element was renamed. RefreshElement reloads only the name. Layout stretches
 * each control to 5 pixels short of the page's right edge, once after construction and again on
 * each resize.
 */
#include "ui/app/MemberInfoDlgGlobal.h"

#include "model/XmlMemberInfo.h"
#include "ui/app/MemberPageSupport.h"
#include "ui/app/ProjectDoc.h"
#include "ui/controls/CfgItemName.h"
#include "ui/controls/StringConvert.h"

#include <QEvent>
#include <QPlainTextEdit>

CMemberInfoDlg_Global::CMemberInfoDlg_Global(QWidget* parent)
    : CPropertyEditorDlg(IDD, parent),
      name_(new CCfgItemName(this)),
      caption_(new CCfgEdit(this)),
      description_(new QPlainTextEdit(this)),
      persistence_(new CSortedCfgComboBox(this))
{
    SetUpPage(this, QStringLiteral("MS Sans Serif"), QSize(452, 290));
    AddPageLabel(this, 0, QStringLiteral("Member Name:"), {3, 3, 49, 11});
    PlaceControl(name_, 1014, {59, 3, 355, 12});
    AddPageLabel(this, 0, QStringLiteral("Caption:"), {3, 20, 49, 11});
    PlaceControl(caption_, 1076, {59, 20, 355, 12});
    AddPageLabel(this, 0, QStringLiteral("Description:"), {4, 40, 40, 11});
    PlaceControl(description_, 1015, {59, 39, 355, 50});
    description_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus out of the description instead of inserting a tab character.
    description_->setTabChangesFocus(true);
    AddPageLabel(this, 0, QStringLiteral("Persistence:"), {4, 95, 40, 11});
    // The list drops down below its face; the template's height is the drop-down's.
    PlaceControl(persistence_, 1124, {59, 93, 354, 12});
    // The page filters the name box's events, so eventFilter sees its FocusOut.
    name_->installEventFilter(this);

    persistence_->AddItem(QStringLiteral("No persistance (this class member will not be saved)."),
                          enPersistanceMode_None);
    persistence_->AddItem(QStringLiteral("Xml Child node persistance"), enPersistanceMode_ChildNode);
    persistence_->AddItem(QStringLiteral("Xml Attribute"), enPersistanceMode_Attribute);
    persistence_->AddItem(QStringLiteral("#text Node"), enPersistanceMode_TextNode);
    persistence_->AddItem(QStringLiteral("CDATA"), enPersistanceMode_CData);
    // Child node is the default, and LoadElement selects it again when no member is loaded.
    persistence_->SelectItem(enPersistanceMode_ChildNode);
    // Layout returns early until this is set, so a resize that comes before the controls are
    // placed does nothing.
    initialised_ = true;
    Layout();
}

CMemberInfoDlg_Global::~CMemberInfoDlg_Global() = default;

void CMemberInfoDlg_Global::LoadElement(CXmlBaseElement* element)
{
    member_ = dynamic_cast<CXmlMemberInfo*>(element);
    if (member_) {
        name_->setText(ToQString(member_->GetName()));
        caption_->setText(ToQString(member_->GetCaption()));
        SetMultiLineText(description_, member_->GetDescription());
        // A code without an entry shows nothing, so that no other choice is stored.
        persistence_->SelectNone();
        persistence_->SelectItem(member_->GetPersistanceMode());
    } else {
        name_->clear();
        caption_->clear();
        description_->clear();
        // With no member the boxes are cleared and persistence goes back to child node.
        // StoreElement ignores them while member_ is null.
        persistence_->SelectItem(enPersistanceMode_ChildNode);
    }
    name_->repaint();
    caption_->repaint();
    description_->repaint();
}

void CMemberInfoDlg_Global::StoreElement()
{
    if (!member_)
        return;
    RenameElement(member_, ToZqString(name_->text()));
    member_->SetCaption(ToZqString(caption_->text()));
    // A description shown unchanged keeps the line breaks it came with.
    member_->SetDescription(GetMultiLineText(description_, member_->GetDescription()));
    int mode = 0;
    // Only a selected entry's key is written. While the list shows no choice, the member keeps its
    // mode.
    if (persistence_->GetSelectedItemKey(mode))
        member_->SetPersistanceMode(mode);
}

void CMemberInfoDlg_Global::RefreshElement()
{
    // The caption, description and persistence keep whatever the boxes show.
    if (member_)
        name_->setText(ToQString(member_->GetName()));
}

void CMemberInfoDlg_Global::OnKillFocusName()
{
    if (!member_)
        return;
    RenameElement(member_, ToZqString(name_->text()));
    NotifyViews(enViewHint_ElementRenamed);
}

bool CMemberInfoDlg_Global::eventFilter(QObject* watched, QEvent* e)
{
    // Leaving the name box writes the name and notifies the views. The event still goes on to the
    // base class, so it is not consumed.
    if (watched == name_ && e->type() == QEvent::FocusOut)
        OnKillFocusName();
    return CPropertyEditorDlg::eventFilter(watched, e);
}

void CMemberInfoDlg_Global::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    Layout();
}

void CMemberInfoDlg_Global::Layout()
{
    if (!initialised_)
        return;
    // For example, a box at x = 59 on a page 500 pixels wide gets a width of 500 - 59 - 5 = 436.
    // Each control's x, y and height are kept.
    for (QWidget* control : std::initializer_list<QWidget*>{name_, caption_, description_, persistence_}) {
        QRect place = control->geometry();
        place.setWidth(width() - place.x() - 5);
        control->setGeometry(place);
    }
}
