// The module's bitmaps as the host loads them. The art lies beside the
// module, in its folder art/, one BMP file a bitmap, named after the
// bitmap's number (art/2384.bmp) or its name (art/BMP_CLOCK2_BG.bmp); the
// Windows module carries the same files as resources. The art generator
// (tools/art) writes them; their headers are the one record of each
// bitmap's size.
//
// Transparency: one key colour for the whole set, pure black (0, 0, 0).
// A pixel of that colour is see-through; the art draws its blacks as
// KEY_SAFE_BLACK instead.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorlan {

inline constexpr uint32_t KEY_COLOUR     = 0x000000;  // 0xRRGGBB
inline constexpr uint32_t KEY_SAFE_BLACK = 0x080808;

struct BitmapSize {
    int32_t width  = 0;
    int32_t height = 0;
    friend bool operator==(const BitmapSize&, const BitmapSize&) = default;
};

// A bitmap's pixels as 0xRRGGBB, row by row from the top.
struct Bitmap {
    int32_t               width  = 0;
    int32_t               height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// A file that is not a BMP this host reads; the message names the file.
struct BitmapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The art folder of a module file: art/ beside it.
std::filesystem::path art_folder_of(const std::filesystem::path& module_file);
// The file of a numbered or a named bitmap in an art folder.
std::filesystem::path bitmap_file(const std::filesystem::path& art_folder, uint32_t bitmap_id);
std::filesystem::path bitmap_file(const std::filesystem::path& art_folder, const std::string& name);

// The size in the bitmap's file header, or 0 x 0 when the folder has no such
// bitmap or its file is no BMP. Sizes are read once per file and process.
BitmapSize bitmap_size(const std::filesystem::path& art_folder, uint32_t bitmap_id);

// Reads an uncompressed BMP of 1, 4, 8, 24 or 32 bits a pixel; a
// BitmapError for anything else, or for a file that cannot be read.
Bitmap read_bitmap(const std::filesystem::path& file);
// Only the size from the header; the same errors.
BitmapSize read_bitmap_size(const std::filesystem::path& file);
// The same two from a file's bytes already read; file names it in messages.
Bitmap     parse_bitmap(const std::string& data, const std::filesystem::path& file);
BitmapSize parse_bitmap_size(const std::string& data, const std::filesystem::path& file);

}  // namespace vorlan
