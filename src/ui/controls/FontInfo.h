// A font described by face, size and weight, built when first needed.
#pragma once

#include <QFont>
#include <QString>

#include <memory>

class zqFontInfo {
public:
    zqFontInfo() = default;
    // Copies take the description only; the built font stays with its owner
    // and the copy builds its own on its next use.
    zqFontInfo(const zqFontInfo& other);
    zqFontInfo& operator=(const zqFontInfo& other);
    virtual ~zqFontInfo();

    void SetFaceName(const QString& faceName);
    QString GetFaceName() const { return m_faceName; }
    // Character height in pixels, not cell height.
    int SetSize(int size);
    int GetSize() const { return m_size; }
    void SetBold(bool bold);
    bool IsBold() const { return m_bold; }

    // The built font, built again first when missing or when the description changed.
    QFont* GetFont();
    // The font built now, or null; builds nothing.
    QFont* GetCachedFont() const { return m_font.get(); }
    void DeleteFont();

    // A new font of the description, independent of the built one.
    QFont MakeFont() const;

private:
    QString m_faceName = QStringLiteral("tahoma");
    int m_size = 8;
    bool m_bold = false;
    std::unique_ptr<QFont> m_font;
    bool m_changed = true;
};
