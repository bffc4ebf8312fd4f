#include "host/serve/encoders.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorlan::serve {

std::string json_text(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {
constexpr char BASE64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string base64(const std::string& bytes) {
    std::string text;
    text.reserve(4 * ((bytes.size() + 2) / 3));
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t   left = std::min<size_t>(3, bytes.size() - at);
        uint32_t       word = 0;
        for (size_t i = 0; i < 3; ++i) word = word << 8 | (i < left ? uint8_t(bytes[at + i]) : 0u);
        for (size_t i = 0; i < 4; ++i) text += i <= left ? BASE64[(word >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

std::optional<std::string> from_base64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t at = 0; at < text.size(); at += 4) {
        uint32_t word = 0;
        int      pads = 0;
        for (size_t i = 0; i < 4; ++i) {
            const char c = text[at + i];
            if (c == '=' && at + 4 == text.size() && i >= 2) {
                ++pads;
                word <<= 6;
                continue;
            }
            const char* found = c ? std::strchr(BASE64, c) : nullptr;
            if (!found || pads) return std::nullopt;  // a letter after padding, or none of base64's
            word = word << 6 | uint32_t(found - BASE64);
        }
        for (int i = 0; i < 3 - pads; ++i) bytes += char((word >> (16 - 8 * i)) & 0xFF);
    }
    return bytes;
}

nlohmann::json tile_json(const Tile& tile) {
    return {{"x", tile.x}, {"y", tile.y}, {"width", tile.width}, {"height", tile.height}, {"png", tile.png}};
}

std::vector<Tile> changed_tiles(const render::Image& image, const render::Image* before, int32_t size) {
    const bool        all = !before || before->width != image.width || before->height != image.height;
    std::vector<Tile> tiles;
    for (int32_t ty = 0; ty < image.height; ty += size) {
        for (int32_t tx = 0; tx < image.width; tx += size) {
            const int32_t w = std::min(size, image.width - tx), h = std::min(size, image.height - ty);
            bool          changed = all;
            for (int32_t y = ty; !changed && y < ty + h; ++y) {
                const size_t at = size_t(y) * size_t(image.width) + size_t(tx);
                changed = std::memcmp(&image.pixels[at], &before->pixels[at], size_t(w) * sizeof(uint32_t)) != 0;
            }
            if (!changed) continue;
            render::Image tile{.width = w, .height = h};
            tile.pixels.resize(size_t(w) * size_t(h));
            for (int32_t y = 0; y < h; ++y)
                std::memcpy(&tile.pixels[size_t(y) * size_t(w)], &image.pixels[size_t(ty + y) * size_t(image.width) + size_t(tx)],
                            size_t(w) * sizeof(uint32_t));
            tiles.push_back({tx, ty, w, h, base64(render::png_data(tile))});
        }
    }
    return tiles;
}

std::string pcm16(const std::vector<float>& samples, size_t from, size_t to) {
    std::string pcm;
    pcm.reserve((to - from) * 2);
    for (size_t i = from; i < to; ++i) {
        const float clamped = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
        const auto  sample  = static_cast<int16_t>(std::lround(clamped * 32767));
        pcm += static_cast<char>(sample & 0xFF);
        pcm += static_cast<char>((sample >> 8) & 0xFF);
    }
    return pcm;
}

}  // namespace vorlan::serve
