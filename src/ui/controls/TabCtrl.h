// Tab controls that can paint themselves completely, and the tool's look for them.
#pragma once

#include "ui/controls/Bitmaps.h"
#include "ui/controls/Rect.h"

#include <QColor>
#include <QTabWidget>

#include <cstdint>

class QPainter;

enum enTabDrawStyle {
    enTabDrawStyle_System = 0,         // Qt paints the control
    enTabDrawStyle_OwnerDrawTabs = 1,  // the tabs ask DrawItem, Qt paints the rest
    enTabDrawStyle_Full = 2,           // the control paints everything itself
};

// The tool's look, shared by every CEnTabCtrl of the process.
enum enTabLook : std::uint32_t {
    enTabLook_Flat = 0x01,       // unselected faces take the background colour
    enTabLook_Color = 0x02,      // faces and labels derive from the background colour
    enTabLook_Selection = 0x04,  // the selected face is lightened
    enTabLook_Gradient = 0x08,   // faces are vertical gradients
    enTabLook_BackTabs = 0x10,   // unselected tabs have full borders and darker faces
};

inline constexpr unsigned ODT_TAB = 101;
inline constexpr unsigned ODA_DRAWENTIRE = 0x0001;
inline constexpr unsigned ODS_SELECTED = 0x0001;

// What the drawing operations of a tab control get for one tab or for the
// display area.
struct TabDrawItem {
    unsigned ctlType = ODT_TAB;
    unsigned itemAction = ODA_DRAWENTIRE;
    unsigned itemState = 0;       // ODS_SELECTED for the current tab
    int itemID = -1;              // the tab's index
    QWidget* window = nullptr;    // the control
    QPainter* dc = nullptr;
    CRect rcItem;                 // in the painter's coordinates
};

// Each channel times factor (clamped to 0..1), truncated.
QColor DarkenColor(QColor colour, float factor);
// Each channel times factor (at least 1), truncated and kept to 255.
QColor LightenColor(QColor colour, float factor);

class CBaseTabBar;

// A tab widget whose draw style decides how much of it is painted here: in
// style 2 the background, a title strip continuing the one drawn above the
// control, the display-area border and every tab (the current one last, so
// that it overlaps its neighbours) go through the virtual drawing operations.
class CBaseTabCtrl : public QTabWidget {
    Q_OBJECT
public:
    explicit CBaseTabCtrl(int drawStyle = enTabDrawStyle_System, QWidget* parent = nullptr);
    ~CBaseTabCtrl() override;

    // The colour faces and labels derive from; an invalid colour means none.
    void SetBackgroundColor(const QColor& colour);
    QColor GetBackgroundColor() const { return m_backgroundColor; }
    // False for a style outside 0..2, which changes nothing.
    bool SetDrawStyle(int style);
    int GetDrawStyle() const { return m_drawStyle; }
    void RemoveTitleStrip() { m_titleStripBitmap = 0; }
    unsigned GetTitleStripBitmap() const { return m_titleStripBitmap; }
    // Whether the tabs are drawn by DrawItem rather than by the style.
    bool IsOwnerDrawFixed() const { return m_ownerDrawFixed; }

    // A tab's rectangle and the display area, in this control's coordinates.
    CRect GetItemRect(int index) const;
    CRect GetDisplayRect() const;
    // Whether any tab shows a picture: then every label leaves room for one.
    bool HasImageList() const;
    // A tab's label as the drawing operations get it: at most 99 characters.
    QString GetItemText(int index) const;

    virtual void DrawItem(TabDrawItem& item);
    virtual void DrawDisplayBorder(TabDrawItem& item);
    virtual void DrawTabBorder(TabDrawItem& item);
    virtual QColor GetTabFaceColor(bool selected) const;
    virtual QColor GetTabLabelColor(bool selected) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void PaintBackground(QPainter& dc);
    void SetOwnerDrawFixed(bool on);

private:
    friend class CBaseTabBar;
    void PaintFull(QPainter& dc);

    QColor m_backgroundColor;
    int m_drawStyle = enTabDrawStyle_System;
    CTitleStripBmp m_titleStrip;
    unsigned m_titleStripBitmap = 169;
    bool m_ownerDrawFixed = false;
};

// The tool's tabs: two-band or gradient faces, lightened and darkened
// borders, colours derived from the background colour and labels shortened
// with an ellipsis, as the look flags say.
class CEnTabCtrl : public CBaseTabCtrl {
    Q_OBJECT
public:
    explicit CEnTabCtrl(QWidget* parent = nullptr);

    // Sets the look of every CEnTabCtrl (flags, or 0 when disabled) and
    // returns it; existing controls show it at their next paint.
    static std::uint32_t SetCustomLook(bool enable, std::uint32_t flags);
    static std::uint32_t GetCustomLook() { return s_lookFlags; }

    void DrawItem(TabDrawItem& item) override;
    void DrawDisplayBorder(TabDrawItem& item) override;
    void DrawTabBorder(TabDrawItem& item) override;
    QColor GetTabFaceColor(bool selected) const override;
    QColor GetTabLabelColor(bool selected) const override;

private:
    // The background colour when the look derives from it, else the button face.
    QColor LookBaseColor() const;

    static std::uint32_t s_lookFlags;
};
