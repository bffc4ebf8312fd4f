// The size in pixels the host gives each bitmap when it loads it, from the
// bitmap-size table beside the resources (res/bitmap_sizes.tsv).
#pragma once

#include <cstdint>

namespace vorlan {

struct BitmapSize {
    int32_t width  = 0;
    int32_t height = 0;
};

// The listed size, or 0 x 0 for a bitmap the table does not list.
BitmapSize bitmap_size(uint32_t bitmap_id);

}  // namespace vorlan
