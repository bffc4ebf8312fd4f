// The simulator's radios, as their tuning knobs step them. The NAV and COM
// frequencies are four BCD digits without the leading 1 (117.95 MHz is
// 0x1795): the whole-megahertz knob wraps within the band (NAV 108 to 117,
// COM 118 to 136 MHz), the fraction knob steps by channel (NAV 50 kHz, COM
// 25 kHz, whose hundredths read .x0, .x2, .x5, .x7) and wraps within the
// megahertz without carrying. The ADF frequency, up to 1799 kHz, is split
// over two variables: the hundreds knob also carries the thousands and wraps
// within 100 to 1799 kHz, the tens and units knobs turn their digit alone.
// Each transponder knob turns one code digit through 0 to 7. Whatever the
// variables held before, a step leaves valid BCD in the band. The course
// knobs are the navigation settings' (navigation.cpp).
#include "host/sim/radios.h"

#include <algorithm>

#include "host/sim/sim.h"

namespace vorlan {
namespace {

constexpr uint32_t VAR_ADF_FREQUENCY = 0x10;  // BCD hundreds, tens and units of kHz
constexpr uint32_t VAR_ADF_EXTENSION = 0x12;  // BCD thousands (third nibble), tenths (lowest)
constexpr uint32_t VAR_COM1          = 0x17;
constexpr uint32_t VAR_NAV1          = 0x18;
constexpr uint32_t VAR_NAV2          = 0x1B;
constexpr uint32_t VAR_TRANSPONDER   = 0x26;  // four BCD digits, each 0 to 7

// A BCD digit by place (0 the lowest nibble), and a code with one digit replaced.
int digit(uint32_t bcd, int place) { return static_cast<int>((bcd >> (4 * place)) & 0xFu); }
uint32_t with_digit(uint32_t bcd, int place, int value) {
    const uint32_t shift = 4u * static_cast<uint32_t>(place);
    return (bcd & ~(0xFu << shift)) | (static_cast<uint32_t>(value) << shift);
}

// v moved into lo .. hi as a dial turns: past one end it comes in at the other.
int wrap(int v, int lo, int hi) {
    const int span = hi - lo + 1;
    return lo + ((v - lo) % span + span) % span;
}

// ---------------------------------------------------------------- VHF

struct Band {
    uint32_t var;
    int      lowest_mhz;
    int      highest_mhz;
    int      channel_khz;
    int      channels() const { return 1000 / channel_khz; }
};

// clang-format off
constexpr Band kBands[] = {
    {.var = VAR_NAV1, .lowest_mhz = 108, .highest_mhz = 117, .channel_khz = 50},
    {.var = VAR_NAV2, .lowest_mhz = 108, .highest_mhz = 117, .channel_khz = 50},
    {.var = VAR_COM1, .lowest_mhz = 118, .highest_mhz = 136, .channel_khz = 25},
};
// clang-format on

// The band of the radio whose frequency lies in var (the key-event table
// names only these three; any other var takes the last).
const Band& band_of(uint32_t var) {
    return *std::find_if(std::begin(kBands), std::end(kBands) - 1, [var](const Band& b) { return b.var == var; });
}

struct Tuned {
    int mhz;
    int channel;  // 0 .. channels - 1 within the megahertz
};

// What a set of digits tunes: off-band megahertz come into the band, and
// hundredths between channels go to the next channel up.
Tuned tuned(const Band& band, uint32_t bcd) {
    const int mhz        = 100 + 10 * digit(bcd, 3) + digit(bcd, 2);
    const int hundredths = 10 * digit(bcd, 1) + digit(bcd, 0);
    const int channel    = (hundredths * 10 + band.channel_khz - 1) / band.channel_khz;
    return {std::clamp(mhz, band.lowest_mhz, band.highest_mhz), std::min(channel, band.channels() - 1)};
}

uint32_t bcd_of(const Band& band, Tuned t) {
    const int tens_units = t.mhz - 100;
    const int hundredths = t.channel * band.channel_khz / 10;  // 25 kHz channels read .x2 and .x7
    return static_cast<uint32_t>((tens_units / 10) << 12 | (tens_units % 10) << 8 | (hundredths / 10) << 4 |
                                 hundredths % 10);
}

// ---------------------------------------------------------------- ADF

constexpr int ADF_LOWEST_KHZ  = 100;
constexpr int ADF_HIGHEST_KHZ = 1799;

}  // namespace

void step_mhz(Sim& sim, const KeyEventRow& row, int32_t) {
    const Band& band = band_of(row.var);
    Tuned       t    = tuned(band, sim.get_bcd(band.var));
    t.mhz            = wrap(t.mhz + static_cast<int>(row.amount), band.lowest_mhz, band.highest_mhz);
    sim.set_bcd(band.var, bcd_of(band, t));
}

void step_channel(Sim& sim, const KeyEventRow& row, int32_t) {
    const Band& band = band_of(row.var);
    Tuned       t    = tuned(band, sim.get_bcd(band.var));
    t.channel        = wrap(t.channel + static_cast<int>(row.amount), 0, band.channels() - 1);
    sim.set_bcd(band.var, bcd_of(band, t));
}

// The hundreds knob: the thousands and hundreds together, by 100 kHz.
void step_adf_hundreds(Sim& sim, const KeyEventRow& row, int32_t) {
    const uint32_t frequency = sim.get_bcd(VAR_ADF_FREQUENCY);
    const uint32_t extension = sim.get_bcd(VAR_ADF_EXTENSION);
    const int      hundreds  = std::min(10 * digit(extension, 2) + digit(frequency, 2),
                                        ADF_HIGHEST_KHZ / 100);  // in hundreds of kHz
    const int stepped = wrap(hundreds + static_cast<int>(row.amount), ADF_LOWEST_KHZ / 100, ADF_HIGHEST_KHZ / 100);
    sim.set_bcd(VAR_ADF_FREQUENCY, with_digit(frequency, 2, stepped % 10));
    sim.set_bcd(VAR_ADF_EXTENSION, with_digit(extension, 2, stepped / 10));
}

// The tens and units knobs: their digit alone, 0 to 9.
void step_adf_digit(Sim& sim, const KeyEventRow& row, int32_t) {
    const uint32_t frequency = sim.get_bcd(VAR_ADF_FREQUENCY);
    const int      value     = std::min(digit(frequency, row.index), 9);
    sim.set_bcd(VAR_ADF_FREQUENCY,
                with_digit(frequency, row.index, wrap(value + static_cast<int>(row.amount), 0, 9)));
}

// Code digits are octal: 7 turns on to 0.
void step_code_digit(Sim& sim, const KeyEventRow& row, int32_t) {
    const uint32_t code  = sim.get_bcd(VAR_TRANSPONDER);
    const int      value = std::min(digit(code, row.index), 7);
    sim.set_bcd(VAR_TRANSPONDER, with_digit(code, row.index, wrap(value + 1, 0, 7)));
}

}  // namespace vorlan
