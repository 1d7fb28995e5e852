// zqOptionGroup.h : a titled group of options of the option list, collapsible
//

#if !defined(_ZQOPTIONGROUP_H_)
#define _ZQOPTIONGROUP_H_

#include "zqOptionRow.h"

class zqOptionGroup
{
public:
    zqOptionGroup(CWnd* owner, const zqString& caption);
    virtual ~zqOptionGroup();

    zqString GetCaption() const;
    void SetDescription(const zqString& description);
    zqString GetDescription() const;
    // sorted groups keep their rows in caption order, others in the order added
    void SetSorted(bool sorted);

    zqOptionRow* AddRow(const zqString& caption, const zqString& name, enZqCellType type);
    int GetRowCount() const;
    zqOptionRow* GetRow(int index);

    void SetExpanded(bool expanded);
    bool IsExpanded() const;

private:
    void Sort();

    CWnd* owner_;
    zqString caption_;
    zqString description_;
    CPtrArray rows_;
    bool sorted_;
    bool expanded_;
};

#endif // !defined(_ZQOPTIONGROUP_H_)
