// The placards of a panel: the windows' backgrounds, the panel's own grey
// lettered beside the lamps, buttons and switches whose art carries no
// legend of their own (a housing or a lever that several gauges share), as
// a real panel letters them beside the control.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "host/panel/bitmaps.h"

namespace vorlan::art {

// What is lettered beside a gauge, wherever it is placed: capitals, '\n'
// between lines.
struct Placard {
    const char* gauge;
    const char* text;
};
std::span<const Placard> placards();
// The placard of a gauge, or null.
const char* placard_of(const std::string& gauge);

// One window's background as drawn: the file name its file= key gives, and
// its pixels, the window's size.
struct Background {
    std::string name;
    int         window = 0;
    Bitmap      bitmap;
};

// Draws the background of every window of the configuration that names
// one, with the gauges placed as the module's art sizes them. Each placard
// stands centred under its gauge or, where there is no room, over it, on
// no gauge and inside the window; a std::runtime_error names the gauge
// whose placard finds no room.
std::vector<Background> draw_backgrounds(const std::filesystem::path& config_file,
                                         const std::filesystem::path& module_file);

// A background as an uncompressed 4-bit BMP file: its sixteen colours from
// the panel's grey to the placards' white.
std::string background_bmp(const Bitmap& bitmap);

}  // namespace vorlan::art
