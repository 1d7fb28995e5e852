/*
 * Keeps the project's icon files inside the project file as hex text and decodes them into 16 by
 * 16 and 32 by 32 ARGB images with Qt's image reader. Raw .ico bytes come either from a file or
 * from the hex text and pass through DecodeIconImages, which reads every image in the icon and
 * picks or scales one for each size. CXmlIcon holds one icon's file name, hex bytes and images,
 * plus the path of an older-form element it could not load. CXmlProjectIcons owns the icons in a
 * map keyed by file name and hands out TREE_ICON ids from a counter that Clear restarts.
 */
#include "model/ProjectIcons.h"

#include "model/FileUtils.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace {

// The text after the last folder separator: an icon's name in the library.
zqString FileNameOfPath(const zqString& path)
{
    // ReverseFind gives -1 for an absent character, so the later of the two separators wins and a
    // bare name comes back whole. Example: "a\b/c.ico" and "c.ico" both give "c.ico".
    const int last = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return zqString(path.Mid(last + 1));
}

// Upper- and lower-case digits are both accepted; -1 marks any character that is not a hex digit.
int HexDigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

std::unique_ptr<CIconImage> ToIconImage(const QImage& source)
{
    // After the conversion, every pixel is one QRgb in 0xAARRGGBB form, whatever the icon's own
    // colour depth.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // The pixel count is computed in size_t, so width times height cannot overflow int.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Each row is copied from its own scan line to offset y * width in the flat vector.
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::copy(line, line + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    return std::make_unique<CIconImage>(width, height, std::move(pixels));
}

// The image of exactly size by size pixels, else the smallest that is at
// least that large, else the largest, scaled to size.
std::unique_ptr<CIconImage> PickImage(const std::vector<QImage>& images, int size)
{
    const QImage* best = nullptr;
    for (const QImage& image : images) {
        // An exact square match is returned unscaled.
        if (image.width() == size && image.height() == size)
            return ToIconImage(image);
    }
    // One pass keeps the best candidate. An image that covers size beats one that does not; among
    // covering images the smaller area wins, and among the rest the larger area wins. Ties keep
    // the earlier image. Example for size 16: from 48x48, 24x24 and 8x8 it picks 24x24, and from
    // 8x8 and 12x12 it picks 12x12 and scales it up.
    for (const QImage& image : images) {
        const bool covers = image.width() >= size && image.height() >= size;
        if (!best) {
            best = &image;
            continue;
        }
        const bool bestCovers = best->width() >= size && best->height() >= size;
        const qint64 area = qint64(image.width()) * image.height();
        const qint64 bestArea = qint64(best->width()) * best->height();
        if ((covers && !bestCovers) || (covers && bestCovers && area < bestArea) ||
            (!covers && !bestCovers && area > bestArea))
            best = &image;
    }
    // Reached only when images is empty.
    if (!best)
        return nullptr;
    // The aspect ratio is ignored, so the result is always size by size, even from a non-square
    // image.
    return ToIconImage(best->scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

CIconImage::CIconImage(int width, int height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels))
{
}

zqString GetIconNodeName() { return L"Icon"; }
zqString GetProjectIconsNodeName() { return L"ProjectIcons"; }

zqString EncodeIconHexData(const std::vector<unsigned char>& bytes)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    // Example: bytes 0x1F 0xA0 give "1FA0", and no bytes give empty text.
    std::wstring text(bytes.size() * 2, L'0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return zqString(CString(std::move(text)));
}

bool DecodeIconHexData(const zqString& text, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    const int length = text.GetLength();
    // Odd-length text fails at once; empty text succeeds with no bytes, which DecodeIconImages
    // then rejects.
    if (length % 2 != 0)
        return false;
    const wchar_t* p = text.GetString();
    bytes.reserve(static_cast<size_t>(length / 2));
    for (int i = 0; i < length; i += 2) {
        // Example: "1fa0" decodes to 0x1F 0xA0; lower case is read even though the encoder writes
        // upper case.
        const int high = HexDigitValue(p[i]);
        const int low = HexDigitValue(p[i + 1]);
        // One bad digit discards everything decoded so far, so a caller never gets a partial
        // result.
        if (high < 0 || low < 0) {
            bytes.clear();
            return false;
        }
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

bool DecodeIconImages(const std::vector<unsigned char>& bytes, std::unique_ptr<CIconImage>& smallIcon,
                      std::unique_ptr<CIconImage>& largeIcon)
{
    // Both outputs are reset up front, so every false return leaves them null.
    smallIcon.reset();
    largeIcon.reset();
    if (bytes.empty())
        return false;

    // fromRawData does not copy, so the buffer reads bytes in place; bytes outlives data, buffer
    // and reader within this call.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    // The format is given as "ico" rather than guessed from the content.
    QImageReader reader(&buffer, "ico");
    // Only icon files count, whatever else the bytes might decode as.
    reader.setAutoDetectImageFormat(false);

    std::vector<QImage> images;
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        // The first image is read from the start; each later one needs jumpToImage, and a failed
        // jump ends the loop with the images read so far. Null or zero-sized images are skipped.
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (!image.isNull() && image.width() > 0 && image.height() > 0)
            images.push_back(std::move(image));
    }
    if (images.empty())
        return false;

    smallIcon = PickImage(images, 16);
    largeIcon = PickImage(images, 32);
    // Either both images are set or both are null.
    if (!smallIcon || !largeIcon) {
        smallIcon.reset();
        largeIcon.reset();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

void CXmlIcon::DestroyIcons()
{
    smallIcon_.reset();
    largeIcon_.reset();
}

bool CXmlIcon::LoadIcons(const zqString& path)
{
    // The images are dropped first, so a failure leaves none; the name, hex text and id are not
    // touched.
    DestroyIcons();
    std::vector<unsigned char> bytes;
    // A file that cannot be read or is larger than MaxIconFileBytes gives false.
    if (!ReadWholeFile(path, bytes, MaxIconFileBytes))
        return false;
    return DecodeIconImages(bytes, smallIcon_, largeIcon_);
}

bool CXmlIcon::LoadIconsFromHexData()
{
    DestroyIcons();
    std::vector<unsigned char> bytes;
    if (!DecodeIconHexData(hexData_, bytes))
        return false;
    return DecodeIconImages(bytes, smallIcon_, largeIcon_);
}

bool CXmlIcon::LoadFromIconFile(const zqString& path)
{
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, bytes, MaxIconFileBytes))
        return false;
    // The images are decoded into locals, so a failed decode leaves the current images, bytes and
    // name as they were.
    std::unique_ptr<CIconImage> smallIcon;
    std::unique_ptr<CIconImage> largeIcon;
    if (!DecodeIconImages(bytes, smallIcon, largeIcon))
        return false;
    smallIcon_ = std::move(smallIcon);
    largeIcon_ = std::move(largeIcon);
    // The hex text is made from the file's bytes rather than from the images, so SaveToIconFile
    // writes back exactly those bytes. The id stays as it was.
    hexData_ = EncodeIconHexData(bytes);
    fileName_ = FileNameOfPath(path);
    // Cleared so that the writer uses the current form with name and hex instead of the stored
    // path.
    olderFormPath_.Empty();
    return true;
}

bool CXmlIcon::SaveToIconFile(const zqString& path)
{
    std::vector<unsigned char> bytes;
    // The hex is decoded before any file is opened, so damaged hex writes nothing.
    if (!DecodeIconHexData(hexData_, bytes))
        return false;
    return WriteWholeFile(path, bytes);
}

bool CXmlIcon::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetIconNodeName());
    // The element is attached before it is filled. An older-form icon that did not load is written
    // as its path text alone, with no name or hex.
    AppendToParent(document, parent, element);
    if (!olderFormPath_.IsEmpty()) {
        element.SetText(olderFormPath_);
        return true;
    }
    AppendMemberNode(L"FileName", fileName_, element, document);
    // The id is not written; the project reader assigns a new one on each load.
    AppendCDATAMemberNode(hexData_, element, document);
    return true;
}

bool CXmlIcon::BuildFromXml(XmlNode node)
{
    olderFormPath_.Empty();
    zqString text;
    ExtractTextNode(node, text);
    if (!text.IsEmpty()) {
        // Older files held the icon file's path instead of its bytes. One that
        // does not load keeps its path, so that a save does not lose it.
        if (!LoadFromIconFile(text))
            olderFormPath_ = text;
        return true;
    }
    ExtractMemberNode(node, L"FileName", fileName_);
    ExtractCDATAMemberNode(node, hexData_);
    // The name is the library key and later a file name under the generated
    // project: keep only its last component, so it can never name a folder.
    fileName_ = FileNameOfPath(fileName_);
    // Decoded in memory; damaged hex leaves the icon without images but keeps
    // the text so that saving writes it back unchanged.
    LoadIconsFromHexData();
    return true;
}

// ---------------------------------------------------------------------------

CXmlProjectIcons::~CXmlProjectIcons() { Clear(); }

// Resetting the counter makes the next id TREE_ICON_0001.
void CXmlProjectIcons::Clear()
{
    for (auto& entry : icons_)
        delete entry.second;
    icons_.clear();
    iconCounter_ = 0;
}

CXmlIcon* CXmlProjectIcons::GetIcon(const zqString& fileName) const
{
    auto it = icons_.find(fileName);
    // Exact lookup; null when no icon has that name.
    return it == icons_.end() ? nullptr : it->second;
}

zqString CXmlProjectIcons::GetIconId(const zqString& fileName) const
{
    const CXmlIcon* icon = GetIcon(fileName);
    return icon ? icon->GetId() : zqString();
}

CXmlIcon* CXmlProjectIcons::AddIcon(const zqString& path)
{
    // Only the last path component is looked up, so a different path with the same file name
    // returns the stored icon without reading the new file.
    const zqString key = FileNameOfPath(path);
    if (CXmlIcon* existing = GetIcon(key))
        return existing;
    auto icon = std::make_unique<CXmlIcon>();
    if (!icon->LoadFromIconFile(path))
        return nullptr;
    // An id is taken only after a successful load, so a failed add uses no number.
    icon->SetId(NextIconId());
    CXmlIcon* added = icon.release();
    // The key is the icon's own file name, which LoadFromIconFile set from this same path, so it
    // equals key.
    icons_[added->GetFileName()] = added;
    return added;
}

void CXmlProjectIcons::RemoveIcon(const zqString& fileName)
{
    // An unknown name does nothing. The counter is not lowered, so a removed icon's id is not
    // handed out again until Clear.
    auto it = icons_.find(fileName);
    if (it == icons_.end())
        return;
    delete it->second;
    icons_.erase(it);
}

zqString CXmlProjectIcons::NextIconId()
{
    // The counter stops at INT32_MAX rather than overflowing, and from then on every call returns
    // the same id. Example: a counter at 6 yields TREE_ICON_0007, and 12345 yields TREE_ICON_12345
    // with five digits.
    if (iconCounter_ < INT32_MAX)
        ++iconCounter_;
    return FormatZq(L"TREE_ICON_%04d", iconCounter_);
}

bool CXmlProjectIcons::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetProjectIconsNodeName());
    AppendToParent(document, parent, element);
    // Icons are written in map order, which sorts them by file name in code units.
    for (auto& entry : icons_)
        entry.second->AppendToDOMDocument(document, element);
    return true;
}

bool CXmlProjectIcons::BuildFromXml(XmlNode node)
{
    // Clear restarts the counter, so ids follow element order on every load rather than being kept
    // from the file.
    Clear();
    const zqString iconName = GetIconNodeName();
    for (XmlNode child : node.ChildNodes()) {
        if (child.NodeType() != XmlNodeType_Element || child.NodeName() != CString(iconName))
            continue;
        auto icon = std::make_unique<CXmlIcon>();
        icon->BuildFromXml(child);
        // The id is taken before the duplicate check, so a replaced duplicate leaves a gap in the
        // numbering.
        icon->SetId(NextIconId());
        // A new map slot starts out null, and deleting null does nothing.
        CXmlIcon*& slot = icons_[icon->GetFileName()];
        // A later icon of the same name takes the earlier one's place.
        delete slot;
        slot = icon.release();
    }
    return true;
}
