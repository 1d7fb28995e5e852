#include "ui/controls/CfgItemName.h"

CCfgItemName::CCfgItemName(QWidget* parent) : CFilteredEdit(parent) {}

bool CCfgItemName::OnChar(QChar ch)
{
    const char16_t c = ch.unicode();
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
        return true;
    if ((c >= u'0' && c <= u'9') || c == u'_') {
        // Where the character lands: the start of the selection it replaces, else the caret.
        const int landing = hasSelectedText() ? selectionStart() : cursorPosition();
        return landing > 0;
    }
    return !ch.isPrint();
}
