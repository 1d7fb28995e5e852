// Crossing between the model's strings and Qt's.
#pragma once

#include "model/zqString.h"

#include <QString>

inline zqString ToZqString(const QString& text)
{
    return zqString(text.toStdWString().c_str());
}

inline QString ToQString(const CString& text)
{
    return QString::fromWCharArray(text.GetString(), text.GetLength());
}
