/*
 * Holds a font description and builds its QFont lazily. Each setter and each assignment sets
 * m_changed, and GetFont rebuilds the font once on its next call. It then hands out the same
 * object until the description changes again.
 */
#include "ui/controls/FontInfo.h"

#include "ui/controls/Painting.h"

zqFontInfo::zqFontInfo(const zqFontInfo& other)
    : m_faceName(other.m_faceName), m_size(other.m_size), m_bold(other.m_bold)
{
}

zqFontInfo& zqFontInfo::operator=(const zqFontInfo& other)
{
    if (this != &other) {
        m_faceName = other.m_faceName;
        m_size = other.m_size;
        m_bold = other.m_bold;
    }
    m_changed = true;
    return *this;
}

zqFontInfo::~zqFontInfo()
{
    DeleteFont();
}

void zqFontInfo::SetFaceName(const QString& faceName)
{
    m_faceName = faceName;
    m_changed = true;
}

int zqFontInfo::SetSize(int size)
{
    m_size = size;
    m_changed = true;
    return m_size;
}

void zqFontInfo::SetBold(bool bold)
{
    m_bold = bold;
    m_changed = true;
}

QFont* zqFontInfo::GetFont()
{
    if (!m_changed && m_font)
        return m_font.get();
    // The old font is deleted, so pointers returned by earlier GetFont calls are no longer valid.
    DeleteFont();
    m_font = std::make_unique<QFont>(MakeFont());
    m_changed = false;
    return m_font.get();
}

void zqFontInfo::DeleteFont()
{
    m_font.reset();
}

QFont zqFontInfo::MakeFont() const
{
    return ::MakeFont(m_faceName, -m_size, m_bold);
}
