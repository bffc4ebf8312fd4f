// The plan of the art: every bitmap the module's records name, with the
// elements that use it, what it pictures and its size, derived from the
// records as the host reads them and from the catalogue.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/panel/bitmaps.h"
#include "host/panel/views.h"
#include "host/faces/faces.h"

namespace vorlan::art {

using faces::Face;
using faces::Look;
using faces::Labels;

// What a bitmap is to one element that draws it.
enum class Role : uint8_t {
    Background,    // a gauge's root image
    Image,         // another StaticImage
    Needle,
    Slider,
    IconImage,     // one of an icon's images (`image` says which)
    Strip,         // a moving image's strip
    StripWindow,   // a moving image's window, its second bitmap
    Texture,       // a sprite's texture
    SpriteWindow,  // a sprite's window, its second bitmap
};

struct Use {
    const GaugeRecords*  gauge   = nullptr;
    const ElementRecord* element = nullptr;
    Role                 role    = Role::Image;
    uint32_t             image   = 0;  // the icon image's index
};

struct Point2 {
    double x = 0, y = 0;
};

struct Picture {
    uint32_t         id = 0;    // 0 for a named bitmap
    std::string      name;      // the file's name without .bmp: the id, or the bitmap's name
    Face             face;      // the catalogue's row, or an automatic one
    uint32_t         image = 0; // an icon's picture: the row's image it shows
    std::vector<Use> uses;      // every element that draws it, in gauge-table order
    Use              primary;   // the use it is drawn for
    BitmapSize       size;
    bool             one_bit = false;  // stored at one bit a pixel
};

struct Plan {
    std::vector<GaugeRecords> gauges;    // in table order
    std::vector<Picture>      pictures;  // numbered in id order, then the named ones
    const Picture*            find(uint32_t id) const;
};

// The row that draws an element's own bitmap (an icon's: the row of its
// images), or null.
const Face* face_of_element(const ElementRecord& element);

// Reads the module's gauges and plans every bitmap: those the records name
// (icon ranges and the second bitmaps of moving images and sprites
// included), and the spares no record names.
Plan make_plan(std::vector<GaugeRecords> gauges);

// Geometry the drawing shares with the planning.

// Degrees clockwise from straight up, from one point to another.
double bearing(Point2 from, Point2 to);
// A needle's reach: the middle distance from its position to its table's
// points (0 without a table).
double needle_reach(const ElementRecord& needle);
// The window (second bitmap) size of a moving image's strip, and its cell:
// how many pixels one step of the strip's lettering takes, and what a step is
// worth in the element's value.
struct StripCells {
    BitmapSize window;
    double     pitch = 0;   // pixels
    double     step  = 1;   // value
};
StripCells strip_cells(const Face& face, const ElementRecord& strip);
// The value range of a moving image along y (min to max as the record has it).
double strip_travel_range(const ElementRecord& strip);

// The element of the same gauge with the given bitmap, or null.
const ElementRecord* element_with_bitmap(const GaugeRecords& gauge, uint32_t bitmap_id);

}  // namespace vorlan::art
