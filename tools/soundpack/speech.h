// Spoken sounds, synthesised with espeak-ng's library at the pack's rate.
#pragma once

#include <string>

#include "synth.h"

namespace soundpack {

struct Voice {
    const char* name;   // an espeak-ng voice and variant, "en-us+m3" ("en" is British)
    int         words_per_minute;
    int         pitch;  // 0 to 100, 50 is the voice's own
};

// The text spoken, from its first sound to its last (silence around it cut),
// with its loudest sample at full scale. Throws std::runtime_error when the
// synthesiser cannot start or fails.
Samples speak(const Voice& voice, const std::string& text);

// Releases the synthesiser, if it was started.
void stop_speaking();

}  // namespace soundpack
