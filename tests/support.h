// What every suite uses: a panel on a fresh copy of the built module, the
// vocabulary of simulator variables and wave files, and matchers and counts
// for what the simulator and the sound library received.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#if defined(_WIN32)
#include <process.h>
#define VORLAN_GETPID _getpid
#else
#include <unistd.h>
#define VORLAN_GETPID getpid
#endif

#include "host/panel/panel.h"
#include "vocabulary/simulator.h"
#include "vocabulary/sounds.h"

namespace vorlan {

// A path in the temporary folder that is this process's own: the suites run
// side by side (natively and under the sanitizers they share one folder),
// and a fixed name would have one suite read another's file.
inline std::filesystem::path own_temp_path(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(VORLAN_GETPID()));
}

inline std::ostream& operator<<(std::ostream& out, const Key& key) {
    return out << "{0x" << std::hex << key.event << std::dec << ", " << key.value << "}";
}
inline std::ostream& operator<<(std::ostream& out, const Play& play) {
    return out << "{" << play.path << ", " << play.loop << "}";
}

// How often the module asked the sound library to do op with a file.
inline int count_calls(const std::vector<SoundCall>& calls, int32_t op, const std::string& path) {
    int count = 0;
    for (const SoundCall& call : calls)
        if (call.op == op && call.path == path) ++count;
    return count;
}

// How often the simulator received a key event.
inline int count_keys(const Keys& keys, uint32_t event) {
    int count = 0;
    for (const Key& key : keys)
        if (key.event == event) ++count;
    return count;
}

// A switch gauge's position as the next frame draws it: the value of its
// icon, element 2.
inline double switch_shown(Panel& panel, const std::string& gauge) {
    panel.frame();
    return panel.value(gauge, 2);
}

// The sound library's calls as (operation, file).
using Calls = std::vector<std::pair<int32_t, std::string>>;
inline Calls ops_of(const std::vector<SoundCall>& calls) {
    Calls ops;
    for (const SoundCall& call : calls) ops.emplace_back(call.op, call.path);
    return ops;
}

// A 2 x 1 BMP of 8 bits a pixel with a palette of two colours: a header of
// 54 bytes, the palette, one row of pixels padded to 4 bytes.
inline std::string tiny_bmp() {
    std::string data(54 + 8 + 4, '\0');
    auto put = [&](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) data[at + i] = char(value >> (8 * i));
    };
    data[0] = 'B', data[1] = 'M';
    put(2, uint32_t(data.size()), 4);
    put(10, 54 + 8, 4);  // the pixels' offset
    put(14, 40, 4);      // the info header's size
    put(18, 2, 4);       // width
    put(22, 1, 4);       // height: one row, bottom up
    put(26, 1, 2);       // planes
    put(28, 8, 2);       // bits a pixel
    put(46, 2, 4);       // colours in the palette
    put(54, 0x00FF0000, 4);  // colour 0: red (blue, green, red, unused)
    put(58, 0x000000FF, 4);  // colour 1: blue
    data[62] = 1, data[63] = 0;
    return data;
}

}  // namespace vorlan
