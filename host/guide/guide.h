// The pilot's guide: static HTML pages with pictures, made from the module's
// records, the host's names and the renderer, so that it always tells what
// the module does.
//
//   index.html          what is where: the panel's windows, the first flight, the sounds
//   windowNN.html       one page per window of the panel configuration: its
//                       picture, each gauge outlined and linked, and a section
//                       per gauge: its picture with its clickable areas drawn
//                       on it and listed (what a click on each was seen to
//                       do), its lamps and when they come on, the variables it
//                       reads with their units, the key events it sends, the
//                       sounds it asks for
//   first-flight.html   scripted flights as step lists, a picture at each step
//   sounds.html         every wave file, to listen to, and who asks for it
//   pictures/, sound/   the pictures, and the sound pack's files
//   style.css
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorlan {
class Panel;
}

namespace vorlan::guide {

struct GuideOptions {
    std::filesystem::path              module;
    std::filesystem::path              panel;    // the panel configuration the guide describes
    std::filesystem::path              folder;   // where the guide is written (made if missing)
    std::vector<std::filesystem::path> flights;  // scenario files for the first-flight page
    std::filesystem::path              sound_folder;  // the folder that holds Sound/, or empty: no sounds to hear
    // The simulator's state at which the gauges are drawn, and how many
    // frames they run before.
    std::function<void(Panel&)> picture_state;
    std::string                 picture_state_words;  // that state, for the pictures' captions
    int                         picture_frames = 90;
};

struct GuideSummary {
    int  pages    = 0;
    int  gauges   = 0;  // sections
    int  pictures = 0;
    int  sounds   = 0;  // wave files copied to hear
    bool flights_held = true;  // every flight's checks held
};

// A folder the guide cannot be written into; the message names it.
struct GuideError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes the guide, telling on progress what it is doing; a ConfigError for
// a bad panel configuration, a GuideError for a folder it cannot write into
// (a file, or a folder holding anything but an earlier guide, which it
// clears first).
GuideSummary write_guide(const GuideOptions& options, std::ostream& progress);

// A page's fragment id for a placement's label (NAME, or NAME#2): letters,
// digits, '_' and '-' only.
std::string anchor_of(const std::string& label);

}  // namespace vorlan::guide
