/*
 * Both combo boxes are painted by hand over CKeyedComboBox: zqComboBox fills its client area with
 * the window colour, draws the arrow picture at the right and the selected text in the space left
 * over. CCfgComboBox first draws an outlined face, filled by enabled state, and then the same
 * arrow and text. Both use ArrowPosition with the same bitmap, so the arrow stands in the same
 * spot in either control. zqComboBox also repaints whenever its current index changes and resizes
 * its popup after the base has shown it. CCfgComboBox builds its width hint from the same pixel
 * offsets its painter uses.
 */
#include "ui/controls/ComboBox.h"

#include "ui/controls/Painting.h"
#include "ui/controls/Theme.h"
#include "ui/controls/WindowCodes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr unsigned kArrowBitmap = 171;

// Where the arrow picture stands: right-aligned 2 pixels in from the right
// edge, centred vertically (rounding down).
QPoint ArrowPosition(const CRect& client, QSize bitmap)
{
    // Example: a client 100 wide and 21 high with a 12 x 8 picture gives x = 100 - 12 - 2 = 86 and
    // y = (21 - 8) / 2 = 6.
    return QPoint(client.right - bitmap.width() - 2, client.top + (client.Height() - bitmap.height()) / 2);
}

}  // namespace

zqComboBox::zqComboBox(QWidget* parent) : CKeyedComboBox(parent)
{
    // paintEvent fills the whole client area itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The face shows the selected text, so each index change needs a repaint; repaint() paints at
    // once rather than queueing.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { repaint(); });
}

bool zqComboBox::Create(unsigned style, const CRect& rect, QWidget* parent, unsigned id)
{
    const bool created = CKeyedComboBox::Create(style, rect, parent, id);
    // Set after the base Create, so it replaces whatever focus policy Create left.
    setFocusPolicy(Qt::StrongFocus);
    return created;
}

int zqComboBox::DropDownHeight(int entries, int itemHeight)
{
    if (entries <= 0)
        return 100;
    // Example: 25 entries of height 16 give min(25, 10) * 17 = 170 pixels; 3 entries give 51.
    return std::min(entries, 10) * (itemHeight + 1);
}

int zqComboBox::GetItemHeight() const
{
    // The first row's hint stands for every row; with no rows, the line height of the view's font.
    if (count() > 0)
        return view()->sizeHintForRow(0);
    return QFontMetrics(view()->font()).height();
}

void zqComboBox::showPopup()
{
    CKeyedComboBox::showPopup();
    // The popup frame holding the list; when the base did not show it, it is left unsized.
    QWidget* list = view()->window();
    if (!list->isVisible())
        return;
    list->resize(width(), DropDownHeight(GetItemCount(), GetItemHeight()));
}

void zqComboBox::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect client = CRect::FromQRect(rect());
    FillSolidRect(dc, client, GetSysColor(SysColor::Window));
    const CRect arrow = DrawBitmapAt(dc, kArrowBitmap, ArrowPosition(client, GetBitmapSize(kArrowBitmap)),
                                     enDrawBitmap_Left);
    // The text ends where the arrow begins: right edge 100 and a 12-pixel arrow give a text right
    // of 86, the arrow's x.
    CRect textArea(client.left + 4, client.top, client.right - (arrow.Width() + 2), client.bottom);
    DrawTextWithFont(dc, GetSelectedItemText(), &textArea, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER,
                     GetSysColor(SysColor::BtnText), font());
}

void zqComboBox::focusOutEvent(QFocusEvent* e)
{
    if (QApplication::focusWidget() == nullptr)
        return;
    CKeyedComboBox::focusOutEvent(e);
}

CCfgComboBox::CCfgComboBox(QWidget* parent) : CKeyedComboBox(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette list = view()->palette();
    // Active and inactive groups both get the theme colour, so the entries keep it whether or not
    // the window has focus.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        list.setColor(group, QPalette::Text, THEME_EDIT_FORE_COLOR);
    view()->setPalette(list);
}

CCfgComboBox::~CCfgComboBox()
{
    DeleteAllItems();
}

QSize CCfgComboBox::sizeHint() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    // The face's text runs from 4 pixels in to 2 pixels before the arrow,
    // which stands 2 pixels in from the right edge; one pixel to spare.
    QSize hint = CKeyedComboBox::sizeHint();
    // Example: a widest entry of 80 and a 12-pixel arrow give 4 + 80 + 2 + 12 + 2 + 1 = 101; the
    // height stays the base's.
    hint.setWidth(4 + widest + 2 + GetBitmapSize(kArrowBitmap).width() + 2 + 1);
    return hint;
}

void CCfgComboBox::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect client = CRect::FromQRect(rect());
    DrawFace(dc, client);
    DrawArrowAndText(dc, client);
}

void CCfgComboBox::DrawFace(QPainter& dc, const CRect& client)
{
    // With its right and bottom edges moved in, the outline frames the whole client area.
    const CRect face(client.left, client.top, client.right - 1, client.bottom - 1);
    FillSolidRect(dc, face, GetSysColor(isEnabled() ? SysColor::Window : SysColor::BtnFace));
    DrawRectOutline(dc, face, OUTLINE_COLOR);
}

void CCfgComboBox::DrawArrowAndText(QPainter& dc, const CRect& client)
{
    const QPoint arrow = ArrowPosition(client, GetBitmapSize(kArrowBitmap));
    DrawBitmapAt(dc, kArrowBitmap, arrow, enDrawBitmap_Left);
    CRect textArea(client.left + 4, client.top, arrow.x() - 2, client.bottom);
    DrawTextWithFont(dc, GetSelectedItemText(), &textArea, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                     isEnabled() ? THEME_EDIT_FORE_COLOR : GetSysColor(SysColor::BtnShadow), font());
}
