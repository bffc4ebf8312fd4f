#include "host/panel/bitmaps.h"

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

namespace vorlan {
namespace {

// BMP numbers are little-endian. Putting them together from single bytes gives the same result on
// any host and needs no alignment: the bytes 36 00 in hex give 54.
uint32_t u16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t u32(const unsigned char* p) { return u16(p) | u16(p + 2) << 16; }
// Copies the bit pattern, so a stored 0xFFFFFFFE comes out as -2. The height needs this, since its
// sign carries the row order.
int32_t  s32(const unsigned char* p) {
    const uint32_t v = u32(p);
    int32_t        s;
    std::memcpy(&s, &v, 4);
    return s;
}

// The parts of the two headers a reader needs (BITMAPFILEHEADER, then a
// BITMAPINFOHEADER or a later one of the same start).
struct Header {
    // Counted from the start of the file, not from the end of the headers.
    uint32_t pixel_offset;
    int32_t  width;
    int32_t  height;  // negative: rows from the top
    uint32_t bits;
    uint32_t compression;
    // 0 stands for the full palette of the bit depth.
    uint32_t palette_size;
    // The palette starts this many bytes after the file header, so a longer, later header moves
    // it.
    uint32_t info_size;
};

constexpr size_t FILE_HEADER = 14;
constexpr size_t INFO_HEADER = 40;
// With both sides at most 16384, a bitmap has at most 2^28 pixels, and negating an accepted height
// cannot overflow.
constexpr int32_t MAX_SIDE   = 1 << 14;

// Needs the first 54 bytes of the file, whether or not more follow. The size test comes first
// because the furthest field read ends at byte 50. Whether palette and pixels fit is left to
// read_bitmap, as the size reader does not load them.
Header parse_header(const std::string& data, const std::filesystem::path& file) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    if (data.size() < FILE_HEADER + INFO_HEADER || p[0] != 'B' || p[1] != 'M')
        throw BitmapError(file.string() + ": not a BMP file");
    Header h{.pixel_offset = u32(p + 10),
             .width        = s32(p + 18),
             .height       = s32(p + 22),
             .bits         = u16(p + 28),
             .compression  = u32(p + 30),
             .palette_size = u32(p + 46),
             .info_size    = u32(p + 14)};
    if (h.info_size < INFO_HEADER) throw BitmapError(file.string() + ": an old BMP header this host does not read");
    // In 64 bits: the height may be the one 32-bit value without a negative.
    const int64_t rows = h.height < 0 ? -int64_t{h.height} : h.height;
    if (h.width <= 0 || rows <= 0 || h.width > MAX_SIDE || rows > MAX_SIDE)
        throw BitmapError(file.string() + ": a BMP of " + std::to_string(h.width) + " x " + std::to_string(h.height) +
                          " pixels, which this host does not take");
    // 3 (bit fields) is allowed for 32 bits a pixel in the usual order.
    if (h.compression != 0 && !(h.compression == 3 && h.bits == 32))
        throw BitmapError(file.string() + ": a compressed BMP, which this host does not read");
    // The depths below 24 all divide 8, so a palette index never crosses a byte boundary; the
    // unpacking in read_bitmap relies on that.
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24 && h.bits != 32)
        throw BitmapError(file.string() + ": a BMP of " + std::to_string(h.bits) + " bits a pixel");
    return h;
}

// Reads in blocks of 4096 bytes and tests the limit only between blocks, so the result can be
// longer than asked: a limit of 54 yields up to 4096 bytes. A short last block sets the stream's
// fail state but still has a count above 0, so it is kept; the next read then counts 0 and ends
// the loop.
std::string read_file(const std::filesystem::path& file, size_t most = SIZE_MAX) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BitmapError(file.string() + ": cannot be read");
    std::string data;
    char        chunk[4096];
    while (data.size() < most && in.read(chunk, sizeof chunk).gcount() > 0)
        data.append(chunk, static_cast<size_t>(in.gcount()));
    return data;
}

}  // namespace

// A bare file name has an empty parent path, so the path is made absolute first. If that fails,
// the path is used as given and nothing is thrown for it.
std::filesystem::path art_folder_of(const std::filesystem::path& module_file) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(module_file, ec);
    return (ec ? module_file : absolute).parent_path() / "art";
}

std::filesystem::path bitmap_file(const std::filesystem::path& art_folder, uint32_t bitmap_id) {
    return art_folder / (std::to_string(bitmap_id) + ".bmp");
}

std::filesystem::path bitmap_file(const std::filesystem::path& art_folder, const std::string& name) {
    return art_folder / (name + ".bmp");
}

BitmapSize read_bitmap_size(const std::filesystem::path& file) {
    return parse_bitmap_size(read_file(file, FILE_HEADER + INFO_HEADER), file);
}

BitmapSize parse_bitmap_size(const std::string& data, const std::filesystem::path& file) {
    const Header h = parse_header(data, file);
    return {h.width, h.height < 0 ? -h.height : h.height};
}

// The lock is held during the file read too, so threads asking for the same file at once cause one
// read. A failure is stored as 0 x 0 like any other result, so a file that appears later is not
// noticed. The key is the path as spelled: another spelling of the same folder gets its own entry.
BitmapSize bitmap_size(const std::filesystem::path& art_folder, uint32_t bitmap_id) {
    static std::mutex                                    lock;
    static std::map<std::filesystem::path, BitmapSize> known;
    const std::filesystem::path                          file = bitmap_file(art_folder, bitmap_id);
    std::lock_guard<std::mutex>                          held(lock);
    if (auto found = known.find(file); found != known.end()) return found->second;
    BitmapSize size{};
    try {
        size = read_bitmap_size(file);
    } catch (const BitmapError&) {
        // No such bitmap: no known size, as the simulator would find none.
    }
    known[file] = size;
    return size;
}

Bitmap read_bitmap(const std::filesystem::path& file) { return parse_bitmap(read_file(file), file); }

Bitmap parse_bitmap(const std::string& data, const std::filesystem::path& file) {
    const Header      h    = parse_header(data, file);
    const auto*       p    = reinterpret_cast<const unsigned char*>(data.data());
    const int32_t     rows = h.height < 0 ? -h.height : h.height;

    std::vector<uint32_t> palette;
    if (h.bits <= 8) {
        const uint32_t colours = h.palette_size ? h.palette_size : 1u << h.bits;
        // A header longer than the file would wrap the palette's place round
        // a 32-bit size.
        if (h.info_size > data.size() - FILE_HEADER) throw BitmapError(file.string() + ": its header does not fit the file");
        const size_t at = FILE_HEADER + h.info_size;
        if (colours > 256 || at + size_t(colours) * 4 > data.size())
            throw BitmapError(file.string() + ": its palette does not fit the file");
        for (uint32_t i = 0; i < colours; ++i) {
            const unsigned char* c = p + at + size_t(i) * 4;  // blue, green, red, unused
            palette.push_back(uint32_t(c[2]) << 16 | uint32_t(c[1]) << 8 | c[0]);
        }
    }
    const size_t stride = ((size_t(h.width) * h.bits + 31) / 32) * 4;
    if (h.pixel_offset > data.size() || data.size() - h.pixel_offset < stride * size_t(rows))
        throw BitmapError(file.string() + ": its pixels do not fit the file");

    Bitmap bitmap{.width = h.width, .height = rows, .pixels = std::vector<uint32_t>(size_t(h.width) * size_t(rows))};
    for (int32_t y = 0; y < rows; ++y) {
        const int32_t        stored = h.height < 0 ? y : rows - 1 - y;  // bottom-up unless the height is negative
        const unsigned char* row    = p + h.pixel_offset + stride * size_t(stored);
        for (int32_t x = 0; x < h.width; ++x) {
            uint32_t colour = 0;
            if (h.bits >= 24) {
                const unsigned char* c = row + size_t(x) * (h.bits / 8);
                colour                 = uint32_t(c[2]) << 16 | uint32_t(c[1]) << 8 | c[0];
            } else {
                const size_t   bit   = size_t(x) * h.bits;
                const unsigned shift = unsigned(8 - h.bits - bit % 8);
                const uint32_t index = (row[bit / 8] >> shift) & ((1u << h.bits) - 1);
                if (index >= palette.size()) throw BitmapError(file.string() + ": a pixel names no colour of its palette");
                colour = palette[index];
            }
            bitmap.pixels[size_t(y) * size_t(h.width) + size_t(x)] = colour;
        }
    }
    return bitmap;
}

}  // namespace vorlan
