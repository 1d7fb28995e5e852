// The project's icon library: the icon files the tree icon sets and the main
// dialog refer to by file name, stored inside the project file as hex text so
// that a project is self-contained, each with a resource id TREE_ICON_nnnn.
#pragma once

#include "model/XmlSerializable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A decoded icon image: width by height pixels, row by row, each 0xAARRGGBB.
class CIconImage {
public:
    CIconImage(int width, int height, std::vector<uint32_t> pixels);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    const std::vector<uint32_t>& GetPixels() const { return pixels_; }
    uint32_t GetPixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

// The largest icon file read: far beyond any real icon (a 256 by 256 image of
// 32 bits takes about 260 KB), and a bound on what a project file can make the
// tool allocate. A larger file is no loadable icon.
inline constexpr uintmax_t MaxIconFileBytes = 16 * 1024 * 1024;

// "Icon" and "ProjectIcons".
zqString GetIconNodeName();
zqString GetProjectIconsNodeName();

// Bytes as upper-case hex pairs, no separators.
zqString EncodeIconHexData(const std::vector<unsigned char>& bytes);
// False (bytes empty) unless text is made of whole pairs of hex digits.
bool DecodeIconHexData(const zqString& text, std::vector<unsigned char>& bytes);

// Decodes the 16x16 and 32x32 images of an .ico file held in memory; a size the
// file lacks is scaled from its nearest image. False, with both left null,
// when the bytes are not a readable icon file.
bool DecodeIconImages(const std::vector<unsigned char>& bytes, std::unique_ptr<CIconImage>& smallIcon,
                      std::unique_ptr<CIconImage>& largeIcon);

class CXmlIcon : public CXmlSerializable {
public:
    CXmlIcon() = default;
    CXmlIcon(const CXmlIcon&) = delete;
    CXmlIcon& operator=(const CXmlIcon&) = delete;
    ~CXmlIcon() override = default;

    // Reads the "Icon" element: the file name and the hex bytes, images decoded
    // in memory; the older form holds the icon file's path as its text. An
    // older-form path that does not load is kept and written back as it was.
    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override {}
    void SetDefaults() override {}

    zqString GetFileName() const { return fileName_; }
    zqString GetHexData() const { return hexData_; }
    zqString GetId() const { return id_; }
    void SetId(const zqString& id) { id_ = id; }
    // Null while no image is loaded.
    const CIconImage* GetSmallIcon() const { return smallIcon_.get(); }
    const CIconImage* GetLargeIcon() const { return largeIcon_.get(); }

    // Takes the images, bytes and name of an icon file; false, with name and
    // bytes unchanged, when the file cannot be read or is no icon.
    bool LoadFromIconFile(const zqString& path);
    // Writes the stored bytes as a file; false when they are damaged (nothing
    // is written then) or the file cannot be written.
    bool SaveToIconFile(const zqString& path);
    // Loads the two images only.
    bool LoadIcons(const zqString& path);
    void DestroyIcons();

private:
    // Decodes HexData into the two images; false leaves none.
    bool LoadIconsFromHexData();

    zqString fileName_;
    zqString hexData_;
    zqString id_;
    // The text of an older-form element whose file did not load; empty
    // otherwise.
    zqString olderFormPath_;
    std::unique_ptr<CIconImage> smallIcon_;
    std::unique_ptr<CIconImage> largeIcon_;
};

class CXmlProjectIcons : public CXmlSerializable {
public:
    // Icons by file name, compared exactly (case-sensitive, by UTF-16 code
    // units); owned.
    using IconMap = std::map<zqString, CXmlIcon*, CodeUnitLess>;

    CXmlProjectIcons() = default;
    CXmlProjectIcons(const CXmlProjectIcons&) = delete;
    CXmlProjectIcons& operator=(const CXmlProjectIcons&) = delete;
    ~CXmlProjectIcons() override;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Deletes every icon and restarts the numbering at TREE_ICON_0001.
    void Clear() override;
    void SetDefaults() override {}

    IconMap* GetIcons() { return &icons_; }
    const IconMap* GetIcons() const { return &icons_; }
    CXmlIcon* GetIcon(const zqString& fileName) const;
    zqString GetIconId(const zqString& fileName) const;
    // Returns the icon already stored under the path's file name, else loads
    // the file and stores it under a new id; null (nothing stored, no id
    // used) when the file is no loadable icon.
    CXmlIcon* AddIcon(const zqString& path);
    void RemoveIcon(const zqString& fileName);
    zqString NextIconId();

private:
    IconMap icons_;
    int iconCounter_ = 0;
};
