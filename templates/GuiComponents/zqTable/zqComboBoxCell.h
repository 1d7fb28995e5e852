// zqComboBoxCell.h : cell holding one of a list of items, each with a numeric key
//

#if !defined(_ZQCOMBOBOXCELL_H_)
#define _ZQCOMBOBOXCELL_H_

#include "zqBaseCell.h"

class zqComboBoxCell : public zqBaseCell
{
public:
    zqComboBoxCell();
    virtual ~zqComboBoxCell();

    void DeleteAllItems();
    void AddItem(const zqString& text, int key);
    // selects the item of the key; no item is selected when no item has it,
    // yet the cell keeps that key
    void SelectItem(int key);
    // the key last selected or chosen, whether an item has it or not, so that
    // a value no item names is stored back unchanged; -1 before any selection
    int GetSelectedItemKey() const;

    virtual void Draw(CDC* dc, const CRect& rect, bool selected);
    virtual bool ActsOnFirstClick() const;
    virtual void OnClick(const CRect& rect, CPoint point);
    virtual void BeginEdit(const CRect& rect);
    virtual void OnListEnd(long key, bool accept);

protected:
    virtual zqString GetDisplayText() const;
    int FindKey(int key) const;

    CStringArray texts_;
    CDWordArray keys_;
    int selected_;
    int key_;
    bool dropped_;
};

#endif // !defined(_ZQCOMBOBOXCELL_H_)
