// Texts between the model's strings and Qt's.
#pragma once

#include "model/zqString.h"

#include <QString>

inline QString ToQString(const CString& text)
{
    return QString::fromStdWString(text.str());
}

inline zqString ToZqString(const QString& text)
{
    return zqString(CString(text.toStdWString()));
}
