// The host's BMP reader: each input is the content of one bitmap file in
// the art folder. Whatever it holds, the reader gives a bitmap whose pixels
// match its size, or a BitmapError naming the file; never a crash, a read
// outside the file, or another error.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "host/panel/bitmaps.h"

namespace {

std::filesystem::path file;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    file = std::filesystem::temp_directory_path() / ("vorlan-fuzz-bitmap-" + std::to_string(::getpid()) + ".bmp");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    try {
        const vorlan::Bitmap     bitmap = vorlan::read_bitmap(file);
        const vorlan::BitmapSize read   = vorlan::read_bitmap_size(file);
        if (bitmap.width != read.width || bitmap.height != read.height ||
            bitmap.pixels.size() != size_t(bitmap.width) * size_t(bitmap.height)) {
            std::fprintf(stderr, "fuzz_bitmap: a %d x %d bitmap of %zu pixels, whose header says %d x %d\n",
                         bitmap.width, bitmap.height, bitmap.pixels.size(), read.width, read.height);
            std::abort();
        }
    } catch (const vorlan::BitmapError& error) {
        if (std::string(error.what()).rfind(file.string() + ": ", 0) != 0) {
            std::fprintf(stderr, "fuzz_bitmap: an error that does not name the file: %s\n", error.what());
            std::abort();
        }
    }
    return 0;
}
