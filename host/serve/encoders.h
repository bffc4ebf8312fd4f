// What the live panel sends, made from what the host holds: JSON text that
// never throws, base64, a picture's changed tiles as PNG pictures, and a
// stretch of the sound track as 16-bit PCM. Pure functions: nothing here
// touches the panel, the pages or the clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/render/render.h"

namespace vorlan::serve {

// The JSON text of a value; text that is no UTF-8 (a file's Latin-1 name, a
// byte of a request's path) has each bad byte replaced by U+FFFD rather
// than thrown.
std::string json_text(const nlohmann::json& value);

// Base64 (RFC 4648, with padding), and back: nothing for text that is no
// base64.
std::string                base64(const std::string& bytes);
std::optional<std::string> from_base64(const std::string& text);

// A tile of a picture, where it lies and its PNG picture.
struct Tile {
    int32_t     x = 0, y = 0, width = 0, height = 0;
    std::string png;  // base64 of the PNG file's bytes
};
nlohmann::json tile_json(const Tile& tile);

// The tiles (size pixels square, smaller at the right and bottom edges) of
// a picture that differ from the one before it: all of them when there is
// none before, or when its size was another. In rows from the top left.
std::vector<Tile> changed_tiles(const render::Image& image, const render::Image* before, int32_t size);

// Samples of a track from one index to another (both within it) as 16-bit
// little-endian PCM, each clamped to the range a sample holds.
std::string pcm16(const std::vector<float>& samples, size_t from, size_t to);

}  // namespace vorlan::serve
