// The warnings' and callouts' names (RADALT1, DH_WARN, GPWS, BELOW_GS,
// OVRSPD_WARN, STALL_TEST, TRIM_SOUND, SPOILERS_EXT, FLAPS): variables and
// key events of this area alone, by name. Variables other areas read too
// belong in simulator.h, wave files in sounds.h.
#pragma once

#include <cstdint>

namespace vorlan::warnings {

inline constexpr uint32_t kRadioHeight  = 0x266;  // metres
inline constexpr uint32_t kTrimPosition = 0x13E;  // only its whole part counts

// The radio altimeter's images: the DH lamp unlit and lit, the red flag.
inline constexpr int64_t kDhLampUnlit  = 10576;
inline constexpr int64_t kDhLampLit    = 10577;
inline constexpr int64_t kWarningFlag  = 10592;

// The lamps' lit images.
inline constexpr int64_t kDhWarnLight          = 16656;
inline constexpr int64_t kPullUpLight          = 17936;
inline constexpr int64_t kBelowGlideslopeLight = 16784;
inline constexpr int64_t kOverspeedLight       = 16688;
inline constexpr int64_t kSpoilersLight        = 16752;

// The stall-test switch on the lever art: normal (centred) and test (down).
inline constexpr int64_t kStallTestNormal = 12561;
inline constexpr int64_t kStallTestTest   = 12562;

}  // namespace vorlan::warnings
