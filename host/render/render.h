// The host's renderer: draws gauges from their records and bitmaps at the
// values the module last returned, as the simulator's panel does, with
// Cairo. Native builds only.
//
// How each kind is drawn:
// - StaticImage: its bitmap, fixed.
// - Needle: the bitmap turned about its pivot, placed at the element's
//   position. With a table, the bitmap's right-hand end (the +x axis from the
//   pivot, as the art draws every needle with a table) points at the turn the
//   host computed from the table, so at a row's value it points at the row's
//   point; without one the bitmap, as drawn, is turned clockwise by the value
//   in degrees. The host's per-tick turn limit holds across frames.
// - Slider: the bitmap moved by each value times its scale.
// - Icon: the bitmap the value selects; nothing at -1.
// - MovingImage: a window, its second bitmap, through which its strip (its
//   bitmap) moves: from the strip's top-left at the value's min to its
//   bottom-right at the max, linearly, a value beyond the range standing at
//   the range's end.
// - Sprite: its texture's middle at the texture's centre point (the pivot,
//   gauge pixels) moved by the x and y values times their scales, turned
//   counter-clockwise by the angle value times its scale, drawn at the
//   texture scales, seen through its window, its second bitmap, at the
//   element's position.
// Elements are drawn in tree order, so children lie over their parents and
// later siblings over earlier ones; an element whose ELEMENT_HIDDEN bit is
// set after its update is not drawn (its children still are). The key colour
// of the bitmaps is see-through. A placement given a size other than its
// background's is scaled to it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/panel/panel.h"

namespace vorlan::render {

// A bitmap the renderer cannot read, or a picture it cannot write.
struct RenderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A picture: 0xAARRGGBB pixels (not premultiplied), row by row from the top.
struct Image {
    int32_t               width  = 0;
    int32_t               height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    friend bool operator==(const Image&, const Image&) = default;
};

// A placement's own pixels, its background from the gauge's origin, and the
// scale at which the placement draws them: a point of the panel picture
// lies at gauge pixel (x - placement x) / scale_x, (y - placement y) / scale_y.
struct GaugeExtent {
    int32_t width   = 1;
    int32_t height  = 1;
    double  scale_x = 1;
    double  scale_y = 1;
};
GaugeExtent gauge_extent(const Panel& panel, const PlacementView& view);

// One placement as the last frame drew it, on a transparent picture of the
// placement's size (the gauge's pixels from its own origin).
Image render_gauge(const Panel& panel, PlacementId placement);

// The panel's dark grey ground, 0xRRGGBB, on which the gauges and the
// windows' backgrounds lie (a window's placards are lettered on it).
inline constexpr uint32_t PANEL_GROUND = 0x2B2E30;

// Every placement at its place, in placement order, over the panel's
// backdrops (the windows' backgrounds) on the panel's dark ground; the
// picture covers them all.
Image render_panel(const Panel& panel);

// The same picture kept from frame to frame, as the simulator keeps its
// panel window: the bitmaps loaded once, and each redraw drawing again only
// the placements whose elements show something else than when they were
// last drawn (and whatever overlaps them), each within its own place. A
// redraw after which nothing changed draws nothing. The panel must outlive
// the picture; a placement added since the last redraw redraws everything.
class PanelPicture {
  public:
    explicit PanelPicture(const Panel& panel);
    ~PanelPicture();
    PanelPicture(const PanelPicture&)            = delete;
    PanelPicture& operator=(const PanelPicture&) = delete;

    enum class Redraw { changed, everything };
    // Brings the picture up to what the panel's last frame drew; returns how
    // many placements were drawn again.
    int redraw(Redraw what = Redraw::changed);
    // The picture as it stands (the first redraw not made yet: an empty one).
    Image image() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// A sheet of pictures, each with its label under it, in rows at most
// `width` pixels wide.
struct Labelled {
    std::string label;
    Image       image;
};
Image contact_sheet(const std::vector<Labelled>& pictures, int32_t width);

// Writes the picture as a PNG file.
void write_png(const Image& image, const std::filesystem::path& file);
// The same PNG file's bytes, for sending.
std::string png_data(const Image& image);

}  // namespace vorlan::render
