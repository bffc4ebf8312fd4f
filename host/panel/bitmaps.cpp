#include "host/panel/bitmaps.h"

namespace vorlan {
namespace {

struct Row {
    uint32_t   id;
    BitmapSize size;
};

constexpr Row rows[] = {
#include "bitmap_sizes.inc"
    {0, {0, 0}},  // ends the table, which may otherwise be empty
};

}  // namespace

BitmapSize bitmap_size(uint32_t bitmap_id) {
    for (const Row& row : rows)
        if (row.id == bitmap_id && row.id != 0) return row.size;
    return {};
}

}  // namespace vorlan
