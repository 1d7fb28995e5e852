// MemDC.h : flicker-free painting through an off-screen bitmap
//
//     CPaintDC dc(this);
//     CMemDC memDC(&dc);      // draw into memDC; it is copied to dc when it goes out of scope

#if !defined(_MEMDC_H_)
#define _MEMDC_H_

class CMemDC : public CDC
{
public:
    CMemDC(CDC* target) : target_(target), oldBitmap_(NULL), offScreen_(FALSE)
    {
        target_->GetClipBox(&area_);
        if (!target_->IsPrinting() && CreateCompatibleDC(target_) &&
            bitmap_.CreateCompatibleBitmap(target_, area_.Width(), area_.Height())) {
            offScreen_ = TRUE;
            oldBitmap_ = SelectObject(&bitmap_);
            SetWindowOrg(area_.left, area_.top);
            FillSolidRect(area_, target_->GetBkColor());
        } else {
            // draw straight into the target
            if (m_hDC != NULL)
                DeleteDC();
            m_bPrinting = target_->m_bPrinting;
            m_hDC = target_->m_hDC;
            m_hAttribDC = target_->m_hAttribDC;
        }
    }

    ~CMemDC()
    {
        if (offScreen_) {
            target_->BitBlt(area_.left, area_.top, area_.Width(), area_.Height(),
                            this, area_.left, area_.top, SRCCOPY);
            SelectObject(oldBitmap_);
        } else {
            // the handles belong to the target
            m_hDC = m_hAttribDC = NULL;
        }
    }

    operator CDC*() { return this; }
    CMemDC* operator->() { return this; }

private:
    CDC* target_;
    CBitmap bitmap_;
    CBitmap* oldBitmap_;
    CRect area_;
    BOOL offScreen_;
};

#endif // !defined(_MEMDC_H_)
