/*
 * Edits a class's name, caption, container caption, description and definition inheritance on the
 * "Global" property page. LoadElement fills the controls and builds the list of classes that can
 * be inherited. StoreElement renames through RenameElement, writes each other field only when it
 * differs, and hands the list choice to StoreInheritance, which locks the chosen class and unlocks
 * a class no longer used. A new choice in the list or a click on the check box stores the whole
 * page at once and notifies the views. Losing focus on the name renames at once, and resizing
 * stretches the wide controls to the right edge.
 */
#include "ui/app/ClassInfoDlgGlobal.h"

#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "ui/app/ProjectDoc.h"
#include "ui/controls/CfgItemName.h"
#include "ui/controls/StringConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>

namespace {

// Pixels left free between the stretched controls and the page's right edge.
constexpr int RightGap = 5;

CXmlClassInfo* AsClass(CXmlBaseElement* element)
{
    // The data type is checked first, so dynamic_cast runs only on elements that claim to be
    // classes.
    return element && element->GetDataType() == enDataType_Class ? dynamic_cast<CXmlClassInfo*>(element)
                                                                  : nullptr;
}

// Whether a class of the project other than `except` uses the definition of
// the class with this Id.
bool IsInheritedByOther(CXmlClassInfo* root, const zqString& id, const CXmlClassInfo* except)
{
    // The root itself is tested first, then every class that CollectElements gathers under it.
    if (root != except && root->GetInheritClassId() == id)
        return true;
    CXmlElementMap classes;
    root->CollectElements(classes, enDataType_Class, true);
    for (const auto& entry : classes) {
        const auto* other = dynamic_cast<const CXmlClassInfo*>(entry.second);
        if (other && other != except && other->GetInheritClassId() == id)
            return true;
    }
    return false;
}

// Sets the field when it differs, and says so.
template <typename Owner, typename Value>
void StoreField(Owner* owner, Value (Owner::*get)() const, void (Owner::*set)(const Value&), const Value& value,
                bool& changed)
{
    // Only operator== is needed, hence the negated comparison instead of !=.
    if (!((owner->*get)() == value)) {
        (owner->*set)(value);
        changed = true;
    }
}

}  // namespace

CClassInfoDlg_Global::CClassInfoDlg_Global(QWidget* parent) : CPropertyEditorDlg(IDD, parent)
{
    QFont pageFont(QStringLiteral("MS Sans Serif"));
    pageFont.setPointSize(8);
    setFont(pageFont);
    resize(DialogRect(QRect(0, 0, 421, 337)).size());

    PlaceControl(new QLabel(QStringLiteral("Class Name :"), this), 0, {5, 6, 49, 11});
    name_ = new CCfgItemName(this);
    PlaceControl(name_, 1009, {84, 5, 302, 12});
    PlaceControl(new QLabel(QStringLiteral("Caption:"), this), 0, {5, 22, 49, 11});
    caption_ = new CCfgEdit(this);
    PlaceControl(caption_, 1010, {84, 22, 302, 12});
    PlaceControl(new QLabel(QStringLiteral("Container caption:"), this), 0, {5, 38, 73, 11});
    containerCaption_ = new CCfgEdit(this);
    PlaceControl(containerCaption_, 1013, {84, 38, 302, 12});
    PlaceControl(new QLabel(QStringLiteral("Description:"), this), 0, {5, 58, 41, 11});
    description_ = new QPlainTextEdit(this);
    // Tab moves to the next control instead of typing a tab character.
    description_->setTabChangesFocus(true);
    PlaceControl(description_, 1011, {84, 56, 302, 50});
    inherit_ = new QCheckBox(QStringLiteral("Inherit definition of class"), this);
    PlaceControl(inherit_, 1084, {83, 112, 94, 11});
    inheritList_ = new QComboBox(this);
    PlaceControl(inheritList_, 1083, {187, 111, 200, 12});
    inheritList_->resize(inheritList_->width(), inheritList_->sizeHint().height());

    // The filter catches the name box losing focus; the destructor removes it again.
    name_->installEventFilter(this);
    connect(inheritList_, &QComboBox::currentIndexChanged, this, &CClassInfoDlg_Global::OnSelchangeInheritList);
    connect(inherit_, &QCheckBox::clicked, this, &CClassInfoDlg_Global::OnInheritClicked);
    UpdateEnabling();
}

CClassInfoDlg_Global::~CClassInfoDlg_Global()
{
    name_->removeEventFilter(this);
}

CXmlClassInfo* CClassInfoDlg_Global::GetRootClass() const
{
    const CProjectDoc* document = GetProjectDoc();
    // Gives null when there is no document or no project, and the inheritance code then does
    // nothing.
    return document && document->GetProject() ? document->GetProject()->GetRootClass() : nullptr;
}

void CClassInfoDlg_Global::LoadElement(CXmlBaseElement* element)
{
    classInfo_ = AsClass(element);
    if (!classInfo_)
        return;
    name_->setText(ToQString(classInfo_->GetName()));
    containerCaption_->setText(ToQString(classInfo_->GetContainerCaption()));
    caption_->setText(ToQString(classInfo_->GetCaption()));
    SetMultiLineText(description_, classInfo_->GetDescription());
    inherit_->setChecked(classInfo_->GetDefinitionInheritance());
    // Only a class without nested classes may inherit, so any other class gets an empty list.
    if (classInfo_->HasNoNestedClasses()) {
        RebuildInheritanceList();
    } else {
        // The list's index signal stores the page, so clearing it must stay silent.
        const QSignalBlocker quiet(inheritList_);
        inheritList_->clear();
    }
    UpdateEnabling();
}

void CClassInfoDlg_Global::RebuildInheritanceList()
{
    // setCurrentIndex below would otherwise fire OnSelchangeInheritList and store during loading.
    const QSignalBlocker quiet(inheritList_);
    inheritList_->clear();
    CXmlClassInfo* root = GetRootClass();
    if (!root)
        return;
    CXmlElementMap classes;
    root->CollectElements(classes, enDataType_Class, true);
    for (const auto& entry : classes) {
        const auto* candidate = dynamic_cast<const CXmlClassInfo*>(entry.second);
        // Skips classes that contain this one, the class itself, and classes that themselves
        // inherit.
        if (!candidate || candidate->FindElementById(classInfo_->GetId(), true) ||
            candidate->GetId() == classInfo_->GetId() || candidate->GetDefinitionInheritance())
            continue;
        AddSortedItem(inheritList_, ToQString(candidate->GetName()), ToQString(candidate->GetId()));
    }
    // The entry is found by the class's Id: names need not be unique.
    const zqString inherited = classInfo_->GetInheritClassId();
    // An unknown Id makes findData return -1, so nothing is selected, as with an empty Id.
    inheritList_->setCurrentIndex(inherited.IsEmpty() ? -1 : inheritList_->findData(ToQString(inherited)));
}

void CClassInfoDlg_Global::UpdateEnabling()
{
    // Without a loaded class both controls are disabled.
    const bool canInherit = classInfo_ && classInfo_->HasNoNestedClasses();
    inherit_->setEnabled(canInherit);
    inheritList_->setEnabled(canInherit && inherit_->isChecked());
}

void CClassInfoDlg_Global::StoreElement()
{
    if (!classInfo_)
        return;
    bool changed = RenameElement(classInfo_, ToZqString(name_->text()));
    // Viewed as a base element, so the template deduces the owner type of the base class's
    // description accessors.
    CXmlBaseElement* element = classInfo_;
    StoreField(classInfo_, &CXmlClassInfo::GetCaption, &CXmlClassInfo::SetCaption, ToZqString(caption_->text()),
               changed);
    StoreField(classInfo_, &CXmlClassInfo::GetContainerCaption, &CXmlClassInfo::SetContainerCaption,
               ToZqString(containerCaption_->text()), changed);
    StoreField(element, &CXmlBaseElement::GetDescription, &CXmlBaseElement::SetDescription,
               GetMultiLineText(description_, classInfo_->GetDescription()), changed);
    // Must run before the stored inheriting flag is updated. StoreInheritance compares that flag
    // with the check box to see whether the user switched it.
    StoreInheritance(changed);
    if (classInfo_->GetDefinitionInheritance() != inherit_->isChecked()) {
        classInfo_->SetDefinitionInheritance(inherit_->isChecked());
        changed = true;
    }
    if (changed)
        MarkModified();
}

void CClassInfoDlg_Global::StoreInheritance(bool& changed)
{
    CXmlClassInfo* root = GetRootClass();
    if (!root)
        return;
    const zqString oldId = classInfo_->GetInheritClassId();
    CXmlClassInfo* chosen = nullptr;
    if (inheritList_->currentIndex() >= 0)
        chosen = AsClass(root->FindElementById(ToZqString(inheritList_->currentData().toString()), true));
    // Locking the chosen class empties its own inheritance: only a choice
    // the user made (another class, or inheriting switched) does it, not
    // viewing the class.
    const bool choiceMade = inherit_->isChecked() != classInfo_->GetDefinitionInheritance();
    // For example, with A stored and A still chosen, the lock is applied again only when
    // inheriting was switched. Choosing B always sets B's Id and locks B.
    if (chosen && (!(oldId == chosen->GetId()) || choiceMade)) {
        // Reapplying the same choice counts as a change only if B was unlocked or still had an
        // inherit Id of its own.
        if (!(oldId == chosen->GetId()) || !chosen->GetLockedByInheritance() || !chosen->GetInheritClassId().IsEmpty())
            changed = true;
        classInfo_->SetInheritClassId(chosen->GetId());
        chosen->SetLockedByInheritance(true);
    }
    // The class inherited before keeps its lock while this class still uses
    // it, and while any other class does.
    if (oldId.IsEmpty() || (chosen && oldId == chosen->GetId()))
        return;
    if (classInfo_->GetInheritClassId() == oldId || IsInheritedByOther(root, oldId, classInfo_))
        return;
    if (CXmlClassInfo* previous = AsClass(root->FindElementById(oldId, true))) {
        // Unlocking counts as a change only when the previous class was locked or still had an
        // inherit Id.
        if (previous->GetLockedByInheritance() || !previous->GetInheritClassId().IsEmpty())
            changed = true;
        previous->SetLockedByInheritance(false);
    }
}

void CClassInfoDlg_Global::RefreshElement()
{
    if (classInfo_)
        name_->setText(ToQString(classInfo_->GetName()));
}

bool CClassInfoDlg_Global::eventFilter(QObject* watched, QEvent* e)
{
    // Focus taken by a popup, such as a context menu, does not count as leaving the name box.
    if (watched == name_ && e->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        OnKillFocusName();
    // The event is always passed on; the filter only watches.
    return CPropertyEditorDlg::eventFilter(watched, e);
}

void CClassInfoDlg_Global::OnKillFocusName()
{
    if (!classInfo_)
        return;
    // Leaving the box without a new name tells nobody.
    if (RenameElement(classInfo_, ToZqString(name_->text())))
        NotifyViews(enViewHint_ElementRenamed);
}

void CClassInfoDlg_Global::OnSelchangeInheritList()
{
    // A new choice is written to the model at once, not when the page is left.
    StoreElement();
    NotifyViews(enViewHint_TreeLabelsChanged);
}

void CClassInfoDlg_Global::OnInheritClicked()
{
    StoreElement();
    // Enabling follows the store, which may have changed the class's inheriting flag.
    UpdateEnabling();
    NotifyViews(enViewHint_TreeLabelsChanged);
}

void CClassInfoDlg_Global::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    const int right = width() - RightGap;
    for (QWidget* control : std::initializer_list<QWidget*>{name_, caption_, containerCaption_, description_,
                                                             inheritList_}) {
        QRect r = control->geometry();
        // For example, a width of 600 and a left edge of 130 give a width of 465. Never below 0 on
        // a narrow page.
        r.setWidth(std::max(0, right - r.left()));
        control->setGeometry(r);
    }
}
