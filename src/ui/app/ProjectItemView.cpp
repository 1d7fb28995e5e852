#include "ui/app/ProjectItemView.h"

#include "ui/controls/Bitmaps.h"
#include "ui/controls/Painting.h"
#include "ui/controls/Theme.h"

#include <QPainter>

namespace {

constexpr unsigned TitleStripLeft = 169;
constexpr unsigned TitleStripFill = 168;

}  // namespace

CProjectItemView::CProjectItemView(CProjectDoc* document, QWidget* parent)
    : QWidget(parent), document_(document)
{
    setObjectName(QStringLiteral("projectItemView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    if (document_)
        document_->AddView(this);
}

CProjectItemView::~CProjectItemView()
{
    if (document_)
        document_->RemoveView(this);
}

void CProjectItemView::OnUpdate(IProjectView*, int) {}

void CProjectItemView::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect client = CRect::FromQRect(rect());
    FillSolidRect(dc, client, THEME_BACK_COLOR);
    CTitleStripBmp strip;
    strip.SetBitmaps(TitleStripLeft, TitleStripFill);
    // As tall as its left picture, so that the fill continues it evenly.
    strip.SetRect(CRect(client.left, client.top, client.right,
                        client.top + GetBitmapSize(TitleStripLeft).height()));
    strip.Draw(dc);
}
