// The wave files the module plays, by the path it passes to the sound
// library ("Sound\M7_2500.WAV"): what a scenario's sound checks and
// panelhost names sounds go by (host/names/sounds.cpp).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vorlan::names {

struct SoundRow {
    const char* path;       // as the module passes it
    const char* what;       // what a pilot hears
    const char* played_by;  // the gauges that play it
};

// Every one, in the order of the module's sound slots.
std::span<const SoundRow> all_sounds();
// The row of a path, written exactly as the module passes it, or null.
const SoundRow* sound(std::string_view path);
// The path nearest to a misspelt one, whatever the case, or "".
std::string nearest_sound(std::string_view path);

}  // namespace vorlan::names
