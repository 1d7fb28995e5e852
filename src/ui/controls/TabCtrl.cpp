/*
 * Implements the tab controls: CBaseTabCtrl, a QTabWidget with selectable draw styles, its private
 * bar CBaseTabBar, and CEnTabCtrl, which colours and draws tabs by look flags shared by every
 * instance. Without owner drawing, Qt paints the tabs. Owner-drawn, the bar paints the style's tab
 * shapes and calls the owner's virtual DrawItem on each. In the full style the bar paints nothing;
 * the control's paintEvent fills the background, then calls DrawDisplayBorder, DrawItem and
 * DrawTabBorder through one shared TabDrawItem, current tab last. CEnTabCtrl overrides these hooks
 * and the face and label colours, deriving shades with DarkenColor and LightenColor.
 */
#include "ui/controls/TabCtrl.h"

#include "ui/controls/Painting.h"
#include "ui/controls/Theme.h"

#include <QPainter>
#include <QPaintDevice>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace {

// For example, 200 * 0.9f is 179.99999… and gives 179.
int Channel(int channel, float factor)
{
    // The product is taken in double so that a factor such as 1.4f, stored
    // slightly below 1.4, truncates as the stored value says.
    return static_cast<int>(channel * static_cast<double>(factor));
}

// GetItemText cuts tab text to this many characters.
constexpr int MaxTabText = 99;
constexpr int PictureRoom = 19;  // a 16-pixel picture and its gap

}  // namespace

QColor DarkenColor(QColor colour, float factor)
{
    // The factor is kept within 0 to 1, so this can only darken.
    factor = std::clamp(factor, 0.0f, 1.0f);
    return QColor(Channel(colour.red(), factor), Channel(colour.green(), factor), Channel(colour.blue(), factor));
}

QColor LightenColor(QColor colour, float factor)
{
    // The factor is at least 1, and each channel is capped: 100 * 1.5f gives 150, and 200 * 1.4f
    // gives 279, capped to 255.
    factor = std::max(factor, 1.0f);
    return QColor(std::min(Channel(colour.red(), factor), 255), std::min(Channel(colour.green(), factor), 255),
                  std::min(Channel(colour.blue(), factor), 255));
}

// The tab row of CBaseTabCtrl: Qt's own painting in style 0, the owner's
// DrawItem per tab over the style's tab shapes when the tabs are
// owner-drawn, and nothing in style 2, where the control paints the row
// itself underneath.
class CBaseTabBar : public QTabBar {
public:
    explicit CBaseTabBar(CBaseTabCtrl* owner) : QTabBar(owner), m_owner(owner) {}

protected:
    // Drawn by the owner, every label leaves room for a picture once any tab
    // has one; a tab without its own picture is made that much wider.
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (m_owner->m_ownerDrawFixed && tabIcon(index).isNull() && m_owner->HasImageList())
            size.rwidth() += PictureRoom;
        return size;
    }

    void paintEvent(QPaintEvent* e) override
    {
        if (m_owner->m_drawStyle == enTabDrawStyle_Full)
            return;
        if (!m_owner->m_ownerDrawFixed) {
            QTabBar::paintEvent(e);
            return;
        }
        QPainter dc(this);
        dc.setFont(font());
        const int current = currentIndex();
        // Two passes: the first draws the other tabs and the second the current one, so it lands
        // over its neighbours.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < count(); ++i) {
                if ((i == current) != (pass == 1))
                    continue;
                QStyleOptionTab option;
                initStyleOption(&option, i);
                // The style's shape is drawn first, then the owner's content on top, shrunk 2
                // pixels per side to stay inside the shape's border.
                style()->drawControl(QStyle::CE_TabBarTabShape, &option, &dc, this);
                TabDrawItem item;
                item.window = m_owner;
                item.dc = &dc;
                item.itemID = i;
                item.itemState = i == current ? ODS_SELECTED : 0;
                item.rcItem = CRect::FromQRect(tabRect(i));
                item.rcItem.DeflateRect(2, 2);
                m_owner->DrawItem(item);
            }
        }
    }

private:
    CBaseTabCtrl* m_owner;
};

CBaseTabCtrl::CBaseTabCtrl(int drawStyle, QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new CBaseTabBar(this));
    // Qt's eliding is off because the owner-drawn paths shorten labels themselves.
    tabBar()->setElideMode(Qt::ElideNone);
    SetDrawStyle(drawStyle);
}

CBaseTabCtrl::~CBaseTabCtrl() = default;

void CBaseTabCtrl::SetBackgroundColor(const QColor& colour)
{
    m_backgroundColor = colour;
    update();
    tabBar()->update();
}

bool CBaseTabCtrl::SetDrawStyle(int style)
{
    // Out-of-range styles are refused and change nothing.
    if (style < enTabDrawStyle_System || style > enTabDrawStyle_Full)
        return false;
    m_drawStyle = style;
    // The full style fills the whole client area in PaintBackground, so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent, style == enTabDrawStyle_Full);
    SetOwnerDrawFixed(style != enTabDrawStyle_System);
    return true;
}

void CBaseTabCtrl::SetOwnerDrawFixed(bool on)
{
    m_ownerDrawFixed = on;
    // The bar paints separately from the control, so both need a repaint.
    update();
    tabBar()->update();
}

CRect CBaseTabCtrl::GetItemRect(int index) const
{
    // An invalid index gives an empty rectangle.
    if (index < 0 || index >= count())
        return CRect();
    // The row keeps two pixels above the tabs, into which the current tab grows.
    CRect r = CRect::FromQRect(tabBar()->tabRect(index).translated(tabBar()->geometry().topLeft()));
    r.top += 2;
    return r;
}

CRect CBaseTabCtrl::GetDisplayRect() const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return CRect::FromQRect(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
}

bool CBaseTabCtrl::HasImageList() const
{
    // True as soon as any tab has an icon; a control without tabs returns false.
    for (int i = 0; i < count(); ++i)
        if (!tabIcon(i).isNull())
            return true;
    return false;
}

QString CBaseTabCtrl::GetItemText(int index) const
{
    return tabText(index).left(MaxTabText);
}

// The base hooks draw nothing, so a full-style base control paints only its background.
void CBaseTabCtrl::DrawItem(TabDrawItem&) {}
void CBaseTabCtrl::DrawDisplayBorder(TabDrawItem&) {}
void CBaseTabCtrl::DrawTabBorder(TabDrawItem&) {}

QColor CBaseTabCtrl::GetTabFaceColor(bool) const
{
    return GetSysColor(SysColor::BtnFace, palette());
}

QColor CBaseTabCtrl::GetTabLabelColor(bool) const
{
    return GetSysColor(SysColor::WindowText, palette());
}

void CBaseTabCtrl::paintEvent(QPaintEvent* e)
{
    if (m_drawStyle != enTabDrawStyle_Full) {
        QTabWidget::paintEvent(e);
        return;
    }
    QPainter dc(this);
    PaintFull(dc);
}

void CBaseTabCtrl::PaintFull(QPainter& dc)
{
    PaintBackground(dc);
    dc.setFont(tabBar()->font());

    TabDrawItem item;
    item.window = this;
    item.dc = &dc;
    item.rcItem = CRect::FromQRect(rect());
    // The display border spans from 2 pixels above the content area to the control's bottom.
    item.rcItem.top = GetDisplayRect().top - 2;
    DrawDisplayBorder(item);

    const int current = currentIndex();
    // With tab rect y 0 to 20, the other tabs get 2 to 18 and the current one 0 to 22, so the
    // current tab covers the border line under it.
    for (int i = count() - 1; i >= 0; --i) {
        if (i == current)
            continue;
        item.itemID = i;
        item.itemState = 0;
        item.rcItem = GetItemRect(i);
        item.rcItem.bottom -= 2;
        DrawItem(item);
        DrawTabBorder(item);
    }
    // currentIndex is -1 when there are no tabs.
    if (current >= 0) {
        item.itemID = current;
        item.itemState = ODS_SELECTED;
        item.rcItem = GetItemRect(current);
        item.rcItem.top -= 2;
        item.rcItem.bottom += 2;
        DrawItem(item);
        DrawTabBorder(item);
    }
}

void CBaseTabCtrl::PaintBackground(QPainter& dc)
{
    const CRect client = CRect::FromQRect(rect());
    FillSolidRect(dc, client, THEME_BACK_COLOR);
    if (m_titleStripBitmap != 0) {
        // The strip begins 50 pixels above the control, continuing the one
        // drawn above it, so only its lower part shows behind the tab row.
        const int h = GetBitmapSize(m_titleStripBitmap).height();
        // The strip's bitmaps and rectangle are set on every paint, so they follow the control's
        // current width.
        m_titleStrip.SetBitmaps(m_titleStripBitmap, 168);
        m_titleStrip.SetRect(CRect(0, -50, client.right, h - 50));
        m_titleStrip.Draw(dc);
    }
}

// Shared by every CEnTabCtrl; 0 means no custom look.
std::uint32_t CEnTabCtrl::s_lookFlags = 0;

CEnTabCtrl::CEnTabCtrl(QWidget* parent) : CBaseTabCtrl(enTabDrawStyle_System, parent)
{
    // Only controls built while flags are set become owner-drawn; a later SetCustomLook changes
    // the colours at the next paint but not the draw style.
    if (s_lookFlags != 0)
        SetOwnerDrawFixed(true);
}

std::uint32_t CEnTabCtrl::SetCustomLook(bool enable, std::uint32_t flags)
{
    // Disabling always stores 0, whatever flags are passed.
    s_lookFlags = enable ? flags : 0;
    return s_lookFlags;
}

QColor CEnTabCtrl::LookBaseColor() const
{
    // The background colour counts only with enTabLook_Color and when it is valid; otherwise
    // button face is used.
    if ((s_lookFlags & enTabLook_Color) && GetBackgroundColor().isValid())
        return GetBackgroundColor();
    return GetSysColor(SysColor::BtnFace, palette());
}

QColor CEnTabCtrl::GetTabFaceColor(bool selected) const
{
    const QColor face = GetSysColor(SysColor::BtnFace, palette());
    if (selected)
        return (s_lookFlags & enTabLook_Selection) ? LightenColor(LookBaseColor(), 1.4f) : face;
    // Back tabs, or any look that is not flat, darken the base to 90% (a channel of 200 becomes
    // 179); flat without back tabs uses the background colour.
    if ((s_lookFlags & enTabLook_BackTabs) || !(s_lookFlags & enTabLook_Flat))
        return DarkenColor(LookBaseColor(), 0.9f);
    return GetBackgroundColor().isValid() ? GetBackgroundColor() : face;
}

QColor CEnTabCtrl::GetTabLabelColor(bool selected) const
{
    if (selected)
        return GetSysColor(SysColor::WindowText, palette());
    // Other tabs draw their labels at half the brightness of the background or of button face.
    if ((s_lookFlags & (enTabLook_Color | enTabLook_Flat)) && GetBackgroundColor().isValid())
        return DarkenColor(GetBackgroundColor(), 0.5f);
    return DarkenColor(GetSysColor(SysColor::BtnFace, palette()), 0.5f);
}

void CEnTabCtrl::DrawItem(TabDrawItem& item)
{
    QPainter& dc = *item.dc;
    // Selection is read from currentIndex, not from itemState.
    const bool selected = item.itemID == currentIndex();
    CRect r = item.rcItem;
    // Other tabs' rectangles arrive 2 pixels short at the bottom, and this restores them; the
    // current tab gives up its bottom row.
    r.bottom += selected ? -1 : 2;
    const QColor face = GetTabFaceColor(selected);

    // On devices of at least 16 bits, bands 2 pixels tall interpolate with integers: height 10,
    // red 200 to 100, band i=4 gives 200 + 4*(-100)/10 = 160.
    if ((s_lookFlags & enTabLook_Gradient) && dc.device()->depth() >= 16) {
        const QColor end = selected ? GetSysColor(SysColor::BtnFace, palette()) : DarkenColor(LookBaseColor(), 0.7f);
        const int height = r.Height();
        auto step = [height](int from, int to, int i) { return from + (i * (to - from)) / height; };
        for (int i = 0; i < height; i += 2) {
            const QColor band(step(face.red(), end.red(), i), step(face.green(), end.green(), i),
                              step(face.blue(), end.blue(), i));
            FillSolidRect(dc, CRect(r.left, r.top + i, r.right, r.top + i + 2), band);
        }
    } else if (selected) {
        DrawTwoBandGradient(dc, r, QColor(236, 238, 242), QColor(190, 207, 224), QColor(126, 161, 196),
                            QColor(221, 232, 243));
    } else {
        DrawTwoBandGradient(dc, r, QColor(253, 253, 253), QColor(239, 239, 239), QColor(223, 223, 223),
                            QColor(255, 255, 255));
    }

    r.left += 3;
    r.top += selected ? 4 : 3;
    dc.setBackgroundMode(Qt::TransparentMode);

    QString text = GetItemText(item.itemID);
    // Once any tab has an icon, every label moves 19 pixels right, matching the width tabSizeHint
    // adds, so labels line up with or without their own picture.
    if (HasImageList()) {
        const QIcon icon = tabIcon(item.itemID);
        if (!icon.isNull())
            dc.drawPixmap(r.TopLeft(), icon.pixmap(iconSize(), 1.0));
        r.left += PictureRoom;
    }
    r.right -= 3;
    // The label is shortened before drawing, so DT_CENTER centres the shortened text; DT_NOPREFIX
    // shows '&' literally.
    FitTextWithEllipsis(text, dc.fontMetrics(), r.Width());
    dc.setPen(GetTabLabelColor(selected));
    DrawTextFormatted(dc, text, &r, DT_CENTER | DT_NOPREFIX);
}

void CEnTabCtrl::DrawDisplayBorder(TabDrawItem& item)
{
    const QColor face = GetTabFaceColor(false);
    // The frame's light and dark edges come from the unselected face, lightened by 1.5 and
    // darkened by 0.75.
    Draw3dRect(*item.dc, item.rcItem, LightenColor(face, 1.5f), DarkenColor(face, 0.75f));
}

void CEnTabCtrl::DrawTabBorder(TabDrawItem& item)
{
    QPainter& dc = *item.dc;
    const CRect& r = item.rcItem;
    const bool selected = item.itemID == currentIndex();
    const QColor face = GetTabFaceColor(selected);
    const QColor light = LightenColor(face, 1.5f);
    const QColor dark = DarkenColor(face, 0.75f);

    // Raised edges, light on the left and top and dark on the right: the selected tab's sides stop
    // a pixel above its bottom, a back tab's run one below. Other tabs get only dark separators,
    // the left one drawn a pixel outside.
    if (selected || (s_lookFlags & enTabLook_BackTabs)) {
        const int b = selected ? r.bottom - 1 : r.bottom + 1;
        FillSolidRect(dc, CRect(r.left, r.top, r.left + 1, b), light);
        FillSolidRect(dc, CRect(r.left, r.top, r.right, r.top + 1), light);
        FillSolidRect(dc, CRect(r.right - 1, r.top, r.right, b), dark);
    } else {
        FillSolidRect(dc, CRect(r.left - 1, r.top, r.left, r.bottom), dark);
        FillSolidRect(dc, CRect(r.right - 1, r.top, r.right, r.bottom), dark);
    }
}
