// What a panel can hold, in pixels: where a gauge or a window may lie, how
// large it may be, and how large the picture of the whole panel is drawn.
// The readers refuse what lies outside with the file and the line; the
// renderer clips whatever it is given to its picture.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorlan {

// A position lies within ±PANEL_EXTENT; a width or a height is 1 to it; the
// windows one below the other are at most this tall.
inline constexpr int32_t PANEL_EXTENT = 32767;

// The most pixels a panel's picture holds (256 MB of them); beyond, the
// picture is cut at its bottom.
inline constexpr int64_t PICTURE_PIXELS = int64_t(64) << 20;

// A window's background picture: at most this many bytes in its file and
// pixels in all (a window of the largest screen, twice over).
inline constexpr size_t  BACKGROUND_FILE_BYTES = size_t(16) << 20;
inline constexpr int64_t BACKGROUND_PIXELS     = int64_t(16) << 20;

}  // namespace vorlan
