// Panel configurations, in the convention of the simulator's own: INI
// sections [Window00] to [Window63], numbered from 00 without gaps, each with
// a size and the gauges it places:
//
//     [Window Titles]
//     Window00=Engine start
//
//     [Window00]
//     size_mm=640,400
//     gauge00=Vorlan!CLOCK, 10, 10
//     gauge01=Vorlan!THROTTLE_QUAD, 0, 320, 625, 384
//
// A gauge line is MODULE!NAME, X, Y[, WIDTH[, HEIGHT]] in the window's
// pixels; a width alone scales the height with it, neither keeps the
// background's size. Section names and keys are read whatever the case of
// their letters; a line starting with ';' or '//' is a comment, and so is
// what follows '//' on a line. Sections other than the windows and their
// titles (views, virtual cockpits) are the simulator's and left unread, as
// are the window keys that only size and show a window on the screen; a
// window's position (one of the screen's nine places, 0 top left to 8
// bottom right) is read, for the live page to lay the windows out as the
// screen would. A window's file=NAME.bmp is its background, lettered with
// the placards of what it holds: a plain file name, looked for beside the
// configuration, read as a BMP and drawn under the window's gauges,
// stretched to the window's size.
//
// Every error names the file and the line, and all of them are reported at
// once: nothing runs on a configuration with errors.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/panel/panel.h"

namespace vorlan::config {

inline constexpr int MAX_WINDOWS = 64;

struct GaugeLine {
    int         number = 0;  // the NN of gaugeNN
    std::string name;        // the registered gauge name
    int32_t     x      = 0;  // in the window's pixels
    int32_t     y      = 0;
    int32_t     width  = 0;  // 0: not given
    int32_t     height = 0;
    int         line   = 0;
};

struct Window {
    int                    number = 0;  // the NN of WindowNN
    std::string            title;       // from [Window Titles], or ""
    int32_t                width  = 0;  // size_mm, in pixels
    int32_t                height = 0;
    int                    position = -1;  // where the simulator shows it: 0 top left to 8 bottom right; -1 not given
    int                    line   = 0;  // the line of its section
    std::vector<GaugeLine> gauges;      // in the order of their numbers
    std::string            background_name;  // file=, as given; "" for none
    std::shared_ptr<const Bitmap> background;  // its pictures, when read
};

struct PanelConfig {
    std::string         file;     // as the user gave it
    std::vector<Window> windows;  // in the order of their numbers
};

// A configuration with errors: each one "FILE:LINE: what is wrong", in the
// order of the lines.
struct ConfigError : std::runtime_error {
    explicit ConfigError(std::vector<std::string> errors);
    std::vector<std::string> errors;
};

// Whether the windows' backgrounds are read, or only their names (for the
// program that draws them).
enum class Backgrounds { read, named_only };

// Reads a configuration whose gauges must be among known_gauges (the
// module's registered names); a ConfigError with every error it has.
PanelConfig read_panel_config(const std::filesystem::path& file, const std::vector<std::string>& known_gauges,
                              Backgrounds backgrounds = Backgrounds::read);
// The same, from text; file names the text in messages, and its folder is
// where the backgrounds lie.
PanelConfig parse_panel_config(std::string_view text, const std::string& file,
                               const std::vector<std::string>& known_gauges,
                               Backgrounds backgrounds = Backgrounds::read);

// The registered names of a module's gauges.
std::vector<std::string> gauge_names(const Module& module);

// What a configuration put on a panel: each window, where it lies on the
// panel, and its placements in the order of its gauge lines.
struct PlacedWindow {
    int                      number = 0;
    std::string              title;
    int                      position = -1;  // the window's position key, -1 when not given
    int32_t                  x      = 0;  // the window's top left, panel pixels
    int32_t                  y      = 0;
    int32_t                  width  = 0;
    int32_t                  height = 0;
    std::vector<PlacementId> placements;
};

// The panel lays the windows out one below the other, this far apart, so
// that a picture of the panel shows every window.
inline constexpr int32_t WINDOW_GAP = 10;

// Places every gauge of the configuration, window by window, each at its
// place in its window, over the window's background.
std::vector<PlacedWindow> place(Panel& panel, const PanelConfig& config);

}  // namespace vorlan::config
