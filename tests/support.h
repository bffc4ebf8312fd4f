// What every suite uses: a panel on a fresh copy of the built module, and
// matchers for what the simulator and the sound library received.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/panel/panel.h"

namespace vorlan {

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

inline const std::string kInverters = "Sound\\Vorlan_inverters.wav";
inline const std::string kClick     = "Sound\\Vorlan_click.wav";
inline const std::string kBigClick  = "Sound\\Vorlan_FPDA_bigswitch_click.wav";

}  // namespace vorlan
