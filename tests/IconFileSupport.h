// Small .ico files made in memory, for the tests that load icons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

// Writes the low 16 bits of v, low byte first; higher bits are dropped. For example, 0x1234 gives
// 0x34, then 0x12.
inline void Put16(std::vector<unsigned char>& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Four bytes, little endian: the low half, then the high half.
inline void Put32(std::vector<unsigned char>& out, unsigned v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// size is both the width and the height in pixels.
struct IcoImage {
    int size;
    uint32_t argb;  // one colour for the whole image
};

// A minimal .ico file: one 32-bit uncompressed bitmap per image.
inline std::vector<unsigned char> MakeIco(const std::vector<IcoImage>& images)
{
    std::vector<std::vector<unsigned char>> bodies;
    for (const IcoImage& image : images) {
        const int n = image.size;
        // Each row of the 1-bit mask is padded to whole 32-bit words. For example, n=16 gives
        // (16+31)/32*4 = 4 bytes, and n=48 gives 8.
        const unsigned maskRow = static_cast<unsigned>((n + 31) / 32 * 4);
        std::vector<unsigned char> body;
        Put32(body, 40);
        Put32(body, static_cast<unsigned>(n));
        // The height counts the colour image and the mask together, so it is twice the width.
        Put32(body, static_cast<unsigned>(2 * n));
        Put16(body, 1);
        Put16(body, 32);
        Put32(body, 0);
        // Compression is 0, then the pixel and mask bytes. For example, n=16 gives 1024 + 4*16 =
        // 1088.
        Put32(body, static_cast<unsigned>(n * n * 4) + maskRow * static_cast<unsigned>(n));
        // Resolution and palette fields, all zero.
        for (int i = 0; i < 4; ++i)
            Put32(body, 0);
        for (int i = 0; i < n * n; ++i)
            Put32(body, image.argb);  // little endian: B, G, R, A
        // An all-zero mask.
        body.insert(body.end(), maskRow * static_cast<unsigned>(n), 0);
        bodies.push_back(std::move(body));
    }
    std::vector<unsigned char> file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, static_cast<unsigned>(images.size()));
    // A 6-byte header plus one 16-byte directory entry per image. With one image, the first body
    // starts at 22.
    unsigned offset = static_cast<unsigned>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        file.push_back(static_cast<unsigned char>(images[i].size));
        file.push_back(static_cast<unsigned char>(images[i].size));
        file.push_back(0);
        file.push_back(0);
        Put16(file, 1);
        Put16(file, 32);
        Put32(file, static_cast<unsigned>(bodies[i].size()));
        // Each entry points past the bodies before it.
        Put32(file, offset);
        offset += static_cast<unsigned>(bodies[i].size());
    }
    for (const auto& body : bodies)
        file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace testsupport
