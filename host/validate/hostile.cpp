#include "host/validate/hostile.h"

#include <bit>
#include <cmath>
#include <limits>

#include "host/sim/sim.h"

namespace vorlan::hostile {
namespace {

using limits = std::numeric_limits<double>;

constexpr double bits(uint64_t pattern) { return std::bit_cast<double>(pattern); }

// clang-format off
constexpr double EDGE_VALUES[] = {
    0.0, -0.0, 1.0, -1.0, 0.5, 0.9999, 2.0,
    limits::quiet_NaN(), -limits::quiet_NaN(), bits(0x7FF0000000000001),  // a signalling NaN
    limits::infinity(), -limits::infinity(), 1e300, -1e300, limits::max(), -limits::max(),
    limits::min(), limits::denorm_min(), -limits::denorm_min(), 1e-300,
    2147483647.0, 2147483648.0, -2147483648.0, -2147483649.0, 4294967295.0, 4294967296.0,
    32767.0, 32768.0, -32768.0, -32769.0, 65535.0, 65536.0, 16383.0, 16384.0,
    1e10, -1e10, 9.3e18, -9.3e18,
    bits(0x00000000FFFFFFFF),  // a BCD variable with every nibble at 15
    bits(0x0000000099999999),  // every digit 9
    bits(0x0000000012345678),
};

constexpr int32_t EDGE_COORDINATES[] = {
    0, 1, -1, 2, 10, 100, -142, 380, 383, 384, 625, 1000, 32767, 32768, -32768, -32769, 65535, 65536,
    std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
    std::numeric_limits<int32_t>::max() - 1, std::numeric_limits<int32_t>::min() + 1,
};

constexpr int32_t SOUND_RESULTS[] = {0, 1, 2, -1, 3, 255, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()};

constexpr uint32_t SERVICE_IDS[] = {SVC_INSTALL, SVC_INIT, SVC_UPDATE, SVC_PRE_DRAW, SVC_CONNECT, SVC_DISCONNECT,
                                    0, 1, 3, 5, 7, 8, 9, 11, 12, 13, 16, 0x80000000u, 0xFFFFFFFFu};

constexpr uint32_t MOUSE_FLAG_VALUES[] = {MOUSE_LEFT_CLICK, MOUSE_LEFT_REPEAT, MOUSE_LEFT_DRAG, MOUSE_REPEAT,
                                          MOUSE_MOVE, 0, 0xFFFFFFFFu, 0x80000000u, 0x40000000u, 0x10000000u};
// clang-format on

template <typename T, size_t N>
T one_of(Choices& choices, const T (&values)[N]) {
    return values[choices.below(N)];
}

int32_t coordinate(Choices& choices) {
    switch (choices.below(3)) {
        case 0: return one_of(choices, EDGE_COORDINATES);
        case 1: return static_cast<int16_t>(choices.below(65536));
        default: return static_cast<int32_t>(choices.any32());
    }
}

MousePoint any_point(Choices& choices) { return {coordinate(choices), coordinate(choices)}; }

// A point inside one of the placement's clickable rows, or else anywhere.
MousePoint point_for(Panel& panel, PlacementId placement, Choices& choices) {
    std::vector<const MouseRecord*> rows;
    for (const MouseRecord& row : panel.records(placement).mouse)
        if (row.kind == MOUSE_CHILD) rows.push_back(&row);
    if (rows.empty() || choices.below(5) == 0) return any_point(choices);
    const MouseRecord& row = *rows[choices.below(static_cast<uint32_t>(rows.size()))];
    const auto inside = [&](int32_t from, int32_t extent) {
        if (extent <= 0) return from;
        return static_cast<int32_t>(int64_t{from} + choices.below(static_cast<uint32_t>(extent)));
    };
    return {inside(row.x, row.width), inside(row.y, row.height)};
}

uint32_t variable_id(Panel& panel, Choices& choices) {
    const std::vector<uint32_t>& read = panel.variables_read();
    if (read.empty() || choices.below(8) == 0)
        return choices.below(2) == 0 ? choices.below(0x1000) : choices.any32();
    return read[choices.below(static_cast<uint32_t>(read.size()))];
}

enum Op : uint8_t {
    PLACE,
    START,
    STOP,
    SERVICE,
    FRAMES,
    FRAMES_PER_TICK,
    SET_VARIABLE,
    SET_BCD,
    SET_TICK,
    CLICK,
    DRAG,
    HOLD,
    SOUND_LOAD,
    SOUND_PLAY,
    REACTIONS,
};

// Each op as often as it should come up.
// clang-format off
constexpr Op OPS[] = {
    PLACE, START, STOP, SERVICE, SERVICE, FRAMES, FRAMES, FRAMES, FRAMES_PER_TICK,
    SET_VARIABLE, SET_VARIABLE, SET_VARIABLE, SET_VARIABLE, SET_BCD, SET_TICK, SET_TICK,
    CLICK, CLICK, CLICK, DRAG, DRAG, HOLD, SOUND_LOAD, SOUND_PLAY, REACTIONS,
};
// clang-format on

PlacementId placement_of(Scene& scene, Choices& choices) {
    return scene.placements[choices.below(static_cast<uint32_t>(scene.placements.size()))];
}

}  // namespace

uint32_t ByteChoices::below(uint32_t n) {
    if (n <= 1) return 0;
    const int bytes = n <= 0x100 ? 1 : n <= 0x10000 ? 2 : 4;
    return static_cast<uint32_t>(take(bytes) % n);
}

uint64_t ByteChoices::take(int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes && at_ < size_; ++i) value |= uint64_t{data_[at_++]} << (8 * i);
    return value;
}

uint64_t seed_for(uint64_t seed, const std::string& gauge) {
    uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a of the name
    for (unsigned char c : gauge) hash = (hash ^ c) * 0x100000001B3ull;
    uint64_t z = seed ^ hash;  // then a splitmix64 step, so near seeds part
    z          = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z          = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double variable_value(Choices& choices) {
    switch (choices.below(5)) {
        case 0:
        case 1: return one_of(choices, EDGE_VALUES);
        case 2: return static_cast<int16_t>(choices.below(65536));
        case 3: return static_cast<int32_t>(choices.any32()) / static_cast<double>(1u << choices.below(16));
        default: return bits(choices.any64());  // any bit pattern: BCD garbage, NaN payloads
    }
}

int32_t sound_result(Choices& choices) {
    return choices.below(4) == 0 ? static_cast<int32_t>(choices.any32()) : one_of(choices, SOUND_RESULTS);
}

uint32_t service_id(Choices& choices) {
    return choices.below(6) == 0 ? choices.any32() : one_of(choices, SERVICE_IDS);
}

uint32_t mouse_flags(Choices& choices) {
    return choices.below(6) == 0 ? choices.any32() : one_of(choices, MOUSE_FLAG_VALUES);
}

std::span<const double> edge_values() { return EDGE_VALUES; }

void step(Scene& scene, Choices& choices) {
    Panel&   panel = scene.panel;
    const Op op    = one_of(choices, OPS);
    if (op == PLACE || scene.placements.empty()) {
        if (scene.placeable.empty() || scene.placements.size() >= scene.max_placements) return;
        const std::string& name = scene.placeable[choices.below(static_cast<uint32_t>(scene.placeable.size()))];
        const bool         unsized = choices.below(8) == 0;  // before its bitmaps load: no width, no height
        scene.placements.push_back(unsized ? panel.place(name, false)
                                           : panel.place(name, coordinate(choices), coordinate(choices)));
        return;
    }
    switch (op) {
        case START: panel.start(); break;
        case STOP: panel.stop(); break;
        case SERVICE: panel.service(placement_of(scene, choices), service_id(choices)); break;
        case FRAMES: panel.frame(1 + static_cast<int>(choices.below(4))); break;
        case FRAMES_PER_TICK: panel.set_frames_per_tick(1 + static_cast<int>(choices.below(4))); break;
        case SET_VARIABLE: panel.sim().set(variable_id(panel, choices), variable_value(choices)); break;
        case SET_BCD: panel.sim().set_bcd(variable_id(panel, choices), choices.any32()); break;
        case SET_TICK: {
            const double now = panel.sim().get(VAR_TICK);
            switch (choices.below(4)) {
                case 0: panel.sim().set(VAR_TICK, variable_value(choices)); break;
                case 1: panel.sim().set(VAR_TICK, now + static_cast<int16_t>(choices.below(65536))); break;
                case 2: panel.sim().set(VAR_TICK, 4294967295.0 - choices.below(4)); break;  // about to wrap
                default: panel.sim().set(VAR_TICK, 2147483647.0 - choices.below(4)); break;
            }
            break;
        }
        case CLICK: {
            const PlacementId placement = placement_of(scene, choices);
            panel.click(placement, point_for(panel, placement, choices), mouse_flags(choices));
            break;
        }
        case DRAG: {
            const PlacementId placement = placement_of(scene, choices);
            panel.press(placement, point_for(panel, placement, choices), mouse_flags(choices));
            for (uint32_t moves = 1 + choices.below(4); moves > 0; --moves) {
                panel.move_to(choices.below(2) == 0 ? any_point(choices) : point_for(panel, placement, choices));
                if (choices.below(2) == 0) panel.frame();
            }
            panel.release();
            break;
        }
        case HOLD: {
            const PlacementId placement = placement_of(scene, choices);
            panel.press(placement, point_for(panel, placement, choices), mouse_flags(choices));
            panel.frame(1 + static_cast<int>(choices.below(2 * Panel::repeat_frames + 2)));
            panel.release();
            break;
        }
        case SOUND_LOAD: panel.script_sound_load(sound_result(choices)); break;
        case SOUND_PLAY: panel.script_sound_play(sound_result(choices)); break;
        case REACTIONS: panel.sim().set_reactive(choices.below(4) != 0); break;
        case PLACE: break;
    }
}

void sweep(Scene& scene) {
    Panel& panel = scene.panel;
    panel.start();
    panel.frame(3);
    std::vector<std::pair<PlacementId, MousePoint>> middles;
    for (PlacementId placement : scene.placements)
        for (const MouseRecord& row : panel.records(placement).mouse)
            if (row.kind == MOUSE_CHILD)
                middles.push_back({placement, {static_cast<int32_t>(row.x + int64_t{row.width} / 2),
                                               static_cast<int32_t>(row.y + int64_t{row.height} / 2)}});
    for (const auto& [placement, middle] : middles) {
        panel.click(placement, middle);
        panel.frame();
    }
    for (uint32_t id : SERVICE_IDS) {
        for (PlacementId placement : scene.placements) panel.service(placement, id);
        panel.frame();
    }
    // Each variable at each edge, the others as they were; now and then a
    // row clicked meanwhile, in turn.
    const std::vector<uint32_t> read = panel.variables_read();
    size_t                      next_row = 0;
    for (uint32_t id : read) {
        const double before = panel.sim().get(id);
        for (double value : EDGE_VALUES) {
            panel.sim().set(id, value);
            panel.frame();
            if (!middles.empty()) {
                const auto& [placement, middle] = middles[next_row++ % middles.size()];
                panel.click(placement, middle);
            }
        }
        panel.sim().set(id, before);
    }
    // Calls after the stop, and a second stop.
    panel.stop();
    panel.frame();
    for (const auto& [placement, middle] : middles) panel.click(placement, middle);
    panel.stop();
}

}  // namespace vorlan::hostile
