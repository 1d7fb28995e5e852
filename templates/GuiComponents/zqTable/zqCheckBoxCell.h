// zqCheckBoxCell.h : cell holding a yes/no value, toggled by a click or the space bar
//

#if !defined(_ZQCHECKBOXCELL_H_)
#define _ZQCHECKBOXCELL_H_

#include "zqBaseCell.h"

class zqCheckBoxCell : public zqBaseCell
{
public:
    zqCheckBoxCell();
    virtual ~zqCheckBoxCell();

    void SetChecked(BOOL checked, bool redraw = true);
    bool GetChecked() const;

    virtual void Draw(CDC* dc, const CRect& rect, bool selected);
    virtual bool ActsOnFirstClick() const;
    virtual void OnClick(const CRect& rect, CPoint point);
    virtual void BeginEdit(const CRect& rect);

protected:
    void Toggle();

    bool checked_;
};

#endif // !defined(_ZQCHECKBOXCELL_H_)
