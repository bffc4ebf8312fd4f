// The host's BMP reader on files it cannot take: each is refused with an
// error that names the file, and none is read beyond its end.
#include <cstring>
#include <fstream>
#include <limits>

#include "support.h"

namespace vorlan {
namespace {

using testing::HasSubstr;

struct BmpFile {
    explicit BmpFile(const std::string& data) : path(own_temp_path("vorlan-reader-test.bmp")) {
        std::ofstream(path, std::ios::binary) << data;
    }
    ~BmpFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    std::filesystem::path path;
};

TEST(BitmapReader, ReadsAPalettedBitmap) {
    const BmpFile file(tiny_bmp());
    const Bitmap  bitmap = read_bitmap(file.path);
    EXPECT_EQ(bitmap.pixels, (std::vector<uint32_t>{0x0000FF, 0xFF0000}));
}

TEST(BitmapReader, RefusesWhatItCannotTakeNamingTheFile) {
    struct Case {
        const char* what;
        size_t      at;     // the field changed
        uint32_t    value;
        int         bytes;
        const char* says;
    };
    const Case cases[] = {
        // -height would be the one 32-bit value without a negative.
        {"the lowest height",          22, 0x80000000u, 4, "a BMP of 2 x -2147483648 pixels"},
        {"no width",                   18, 0,           4, "a BMP of 0 x 1 pixels"},
        {"a header longer than the file", 14, 0xFFFFFFF0u, 4, "its header does not fit the file"},
        {"a palette past the end",     46, 200,         4, "its palette does not fit the file"},
        {"pixels past the end",        10, 0xFFFFFF00u, 4, "its pixels do not fit the file"},
        {"a pixel beyond the palette", 63, 7,           1, "a pixel names no colour of its palette"},
        {"sixteen bits a pixel",       28, 16,          2, "a BMP of 16 bits a pixel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string data = tiny_bmp();
        for (int i = 0; i < c.bytes; ++i) data[c.at + i] = char(c.value >> (8 * i));
        const BmpFile file(data);
        try {
            read_bitmap(file.path);
            ADD_FAILURE() << "read";
        } catch (const BitmapError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.path.string() + ": " + c.says));
        }
    }
}

}  // namespace
}  // namespace vorlan
