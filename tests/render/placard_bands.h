// Where the placard of a gauge is looked for on its window's background: a
// strip under the gauge and one over it, each a few pixels deep and a few
// wider than the gauge either side.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "host/render/render.h"

namespace vorlan {

struct PixelBox {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 just past the box
    bool    holds(int32_t x, int32_t y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The box a placement draws in, panel pixels.
inline PixelBox gauge_box(const Panel& panel, const PlacementView& view) {
    const render::GaugeExtent extent = render::gauge_extent(panel, view);
    return {view.x, view.y, view.x + int32_t(std::lround(extent.width * extent.scale_x)),
            view.y + int32_t(std::lround(extent.height * extent.scale_y))};
}

inline constexpr int32_t PLACARD_DEPTH = 18;  // how far from the gauge's edge a placard may reach
inline constexpr int32_t PLACARD_WIDER = 8;   // and how far beyond its sides

inline std::array<PixelBox, 2> placard_bands(const PixelBox& gauge) {
    return {PixelBox{gauge.x0 - PLACARD_WIDER, gauge.y1, gauge.x1 + PLACARD_WIDER, gauge.y1 + PLACARD_DEPTH},
            PixelBox{gauge.x0 - PLACARD_WIDER, gauge.y0 - PLACARD_DEPTH, gauge.x1 + PLACARD_WIDER, gauge.y0}};
}

}  // namespace vorlan
