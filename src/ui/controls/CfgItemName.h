// The edit of an element's name: letters anywhere, digits and '_' anywhere
// but in front of everything, no other printable character. Keys that type
// no character, control characters (Backspace, Esc, the Ctrl shortcuts) and
// pasted text are not filtered.
#pragma once

#include "ui/controls/FilteredEdit.h"

class CCfgItemName : public CFilteredEdit {
    Q_OBJECT
public:
    explicit CCfgItemName(QWidget* parent = nullptr);

protected:
    bool OnChar(QChar ch) override;
};
