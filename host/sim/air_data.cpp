// The simulator's air data, by the standard atmosphere: what a person (a
// command line, a scenario, the live page) or the autopilot gives, and what
// the air then makes of the rest, tick by tick.
// - The aircraft is at a pressure altitude; the altimeter shows it with its
//   barometric setting (each of the two settings, millibars and inches,
//   follows the other), so a turn of the setting knob changes what the
//   altimeter shows, not where the aircraft is.
// - It climbs and descends at its vertical speed; the altitude and the radio
//   height follow, the radio height stopping at 0, the ground, where the
//   descent ends. An altitude or a radio height moved by hand moves the
//   aircraft: the other follows, and the vertical speed is the rate of the
//   move (a jump of more than 10,000 ft/min is a reposition, and leaves it).
//   Both given at once set the ground's elevation.
// - The outside air is the standard atmosphere's at the pressure altitude,
//   warmer or colder by the deviation an outside air temperature given by
//   hand sets; the total air temperature is what a probe reads at the Mach
//   number.
// - The indicated airspeed stays as given while the aircraft climbs or
//   descends, and the Mach number follows it; a Mach number given by hand
//   (or held) sets the airspeed instead. Given together, both are taken as
//   they are.
// - What is never given starts where a simulator starts: the standard
//   setting (1013.25 mb, 29.92 in), the standard day, on the ground at sea
//   level unless an altitude or a radio height is given (a given altitude
//   off the ground is above a field at sea level).
// Not modelled: the airspeed from thrust and drag (it changes only when
// given), wind, attitude and turning, the navigation deviations, a
// nonstandard lapse rate, supersonic flight. A variable it drives that a
// person gives keeps that value until what it follows moves; a held one
// keeps it always. What it last left in each variable, the pressure
// altitude, the temperature deviation and the ground's elevation are kept in
// variables of the stand-in's own (from STAND_IN_VARS + 0x40) that no module
// reads.
#include "host/sim/air_data.h"

#include <algorithm>
#include <cmath>

#include "host/sim/sim.h"

namespace vorlan {
namespace air_data {

namespace {

constexpr double TROPOPAUSE_FT    = 36089.24;
constexpr double SEA_LEVEL_C      = 15.0;
constexpr double LAPSE_C_PER_FT   = 0.0019812;
constexpr double TROPOPAUSE_C     = -56.5;
constexpr double KELVIN           = 273.15;
constexpr double EXPONENT         = 5.25588;   // g / (lapse x R)
constexpr double FT_SCALE         = 6.87559e-6;  // lapse / sea-level temperature, per foot
constexpr double STRATOSPHERE_FT  = 20805.8;   // scale height above the tropopause, feet
constexpr double SPEED_OF_SOUND_KT = 661.4786;  // at sea level, standard

double ratio_at_tropopause() { return std::pow(1.0 - FT_SCALE * TROPOPAUSE_FT, EXPONENT); }

}  // namespace

double standard_temperature_c(double pa) {
    return pa < TROPOPAUSE_FT ? SEA_LEVEL_C - LAPSE_C_PER_FT * pa : TROPOPAUSE_C;
}

double pressure_ratio(double pa) {
    if (pa < TROPOPAUSE_FT) return std::pow(std::max(1e-9, 1.0 - FT_SCALE * pa), EXPONENT);
    return ratio_at_tropopause() * std::exp(-(pa - TROPOPAUSE_FT) / STRATOSPHERE_FT);
}

double pressure_altitude(double ratio) {
    if (ratio >= ratio_at_tropopause()) return (1.0 - std::pow(ratio, 1.0 / EXPONENT)) / FT_SCALE;
    return TROPOPAUSE_FT - STRATOSPHERE_FT * std::log(ratio / ratio_at_tropopause());
}

double indicated_altitude(double pa, double baro_mb) {
    return (1.0 - std::pow(pressure_ratio(pa) * STANDARD_MB / baro_mb, 1.0 / EXPONENT)) / FT_SCALE;
}

double pressure_altitude_at(double indicated, double baro_mb) {
    const double ratio = baro_mb / STANDARD_MB * std::pow(std::max(1e-9, 1.0 - FT_SCALE * indicated), EXPONENT);
    return pressure_altitude(ratio);
}

double mach_for(double knots, double pa) {
    const double v       = std::clamp(knots, 0.0, SPEED_OF_SOUND_KT) / SPEED_OF_SOUND_KT;
    const double impact  = std::pow(1.0 + 0.2 * v * v, 3.5) - 1.0;  // over the sea-level pressure
    const double over_p  = impact / pressure_ratio(pa);
    return std::min(1.0, std::sqrt(5.0 * (std::pow(over_p + 1.0, 2.0 / 7.0) - 1.0)));
}

double airspeed_for(double mach, double pa) {
    const double m      = std::clamp(mach, 0.0, 1.0);
    const double impact = pressure_ratio(pa) * (std::pow(1.0 + 0.2 * m * m, 3.5) - 1.0);
    return SPEED_OF_SOUND_KT * std::sqrt(5.0 * (std::pow(impact + 1.0, 2.0 / 7.0) - 1.0));
}

double total_temperature_c(double outside_c, double mach) {
    return (outside_c + KELVIN) * (1.0 + 0.2 * mach * mach) - KELVIN;
}

}  // namespace air_data

namespace {

// What the model last left in each variable it keeps, and its own state.
constexpr uint32_t OWN       = STAND_IN_VARS + 0x40;
constexpr uint32_t SEEN      = OWN + 0;  // 1.0 once the model has run

}  // namespace

double air_data::outside_air_c(const Sim& sim) {
    const double given = sim.get(VAR_OUTSIDE_AIR);
    if (sim.get(SEEN) == 1.0 || given != 0.0) return given;
    return standard_temperature_c(pressure_altitude_at(sim.get(VAR_ALTITUDE), STANDARD_MB));
}

namespace {

using namespace air_data;

constexpr uint32_t PRESSURE_ALTITUDE = OWN + 1;
constexpr uint32_t DEVIATION = OWN + 2;  // the outside air's, from the standard day, degrees C
constexpr uint32_t ELEVATION = OWN + 3;  // the ground's, feet as the altimeter shows them
constexpr uint32_t LAST      = OWN + 0x10;  // + the slot below

enum Slot : uint32_t { AIRSPEED, MACH, ALTITUDE, BARO_MB, BARO_IN_HG, OUTSIDE_AIR, TOTAL_AIR, RADIO_HEIGHT, SLOTS };
constexpr uint32_t VARS[SLOTS] = {VAR_AIRSPEED,   VAR_MACH,        VAR_ALTITUDE,  VAR_BARO_MB,
                                  VAR_BARO_IN_HG, VAR_OUTSIDE_AIR, VAR_TOTAL_AIR, VAR_RADIO_HEIGHT};

// Faster than this, a move by hand is a reposition, not a climb or descent.
constexpr double REPOSITION_FPM = 10000.0;

class Step {
  public:
    explicit Step(Sim& sim) : sim_(sim), first_(sim.get(SEEN) != 1.0) {}

    bool   first() const { return first_; }
    double now(Slot slot) const { return sim_.get(VARS[slot]); }
    // Given by hand since the last tick (on the first, given at all).
    bool   moved(Slot slot) const { return now(slot) != sim_.get(LAST + slot); }
    void   put(Slot slot, double value) { sim_.set(VARS[slot], value); }
    double last(Slot slot) const { return sim_.get(LAST + slot); }
    void   keep() {
        for (uint32_t slot = 0; slot < SLOTS; ++slot) sim_.set(LAST + slot, sim_.get(VARS[slot]));
        sim_.set(SEEN, 1.0);
    }
    Sim& sim() { return sim_; }

  private:
    Sim& sim_;
    bool first_;
};

double radio_feet(double radio) { return radio * FEET_PER_RADIO_METRE; }
double radio_units(double feet) { return std::max(0.0, feet) / FEET_PER_RADIO_METRE; }

// The setting both windows show; the standard one where none was given.
double barometric_setting(Step& s) {
    const bool mb = s.moved(BARO_MB), in = s.moved(BARO_IN_HG);
    if (s.first() && s.now(BARO_MB) == 0.0 && s.now(BARO_IN_HG) == 0.0) {
        s.put(BARO_MB, STANDARD_MB);
        s.put(BARO_IN_HG, STANDARD_MB / MB_PER_IN_HG);
    } else if (mb && !in) {
        s.put(BARO_IN_HG, s.now(BARO_MB) / MB_PER_IN_HG);
    } else if (in && !mb) {
        s.put(BARO_MB, s.now(BARO_IN_HG) * MB_PER_IN_HG);
    }
    const double setting = s.now(BARO_MB);
    return setting > 100.0 && setting < 2000.0 ? setting : STANDARD_MB;
}

// Moves the aircraft for one tick; its pressure altitude after it.
double move(Step& s, double setting) {
    Sim&         sim   = s.sim();
    const double alt   = s.now(ALTITUDE);
    const double radio = radio_feet(s.now(RADIO_HEIGHT));
    if (s.first()) {
        if (s.moved(ALTITUDE) && s.moved(RADIO_HEIGHT)) {
            sim.set(ELEVATION, alt - radio);
        } else if (s.moved(RADIO_HEIGHT)) {
            s.put(ALTITUDE, radio);
        } else if (sim.get(VAR_ON_GROUND) == 1.0) {
            sim.set(ELEVATION, alt);
        } else {
            s.put(RADIO_HEIGHT, radio_units(alt));
        }
        return pressure_altitude_at(s.now(ALTITUDE), setting);
    }
    const bool by_hand = s.moved(ALTITUDE) || s.moved(RADIO_HEIGHT);
    double     feet    = 0;  // how far it moved
    if (s.moved(ALTITUDE) && s.moved(RADIO_HEIGHT)) {
        sim.set(ELEVATION, alt - radio);
        feet = alt - s.last(ALTITUDE);
    } else if (s.moved(RADIO_HEIGHT)) {
        feet = radio - radio_feet(s.last(RADIO_HEIGHT));
        s.put(ALTITUDE, alt + feet);
    } else if (s.moved(ALTITUDE)) {
        feet = alt - s.last(ALTITUDE);
        s.put(RADIO_HEIGHT, radio_units(radio + feet));
    }
    if (by_hand) {
        const double fpm = feet * 60.0 * TICKS_PER_SECOND;
        if (std::fabs(fpm) <= REPOSITION_FPM) sim.set(VAR_VERTICAL_SPEED, fpm * UNITS_PER_FPM);
        return pressure_altitude_at(s.now(ALTITUDE), setting);
    }
    // On its vertical speed, down to the ground at most; a turn of the
    // setting knob moves what the altimeter shows, not the aircraft.
    feet = sim.get(VAR_VERTICAL_SPEED) / UNITS_PER_FPM / 60.0 / TICKS_PER_SECOND;
    if (feet < 0 && radio + feet < 0) {
        feet = -radio;
        sim.set(VAR_VERTICAL_SPEED, 0.0);
    }
    const double pa = sim.get(PRESSURE_ALTITUDE) + feet;
    if (s.moved(BARO_MB) || s.moved(BARO_IN_HG))
        s.put(ALTITUDE, indicated_altitude(pa, setting));
    else if (feet != 0)
        s.put(ALTITUDE, alt + feet);
    if (feet != 0) s.put(RADIO_HEIGHT, radio_units(radio + feet));
    // What was held stays: where the altimeter is pinned, so is the aircraft.
    return sim.held(VAR_ALTITUDE) ? pressure_altitude_at(s.now(ALTITUDE), setting) : pa;
}

void step_air_data(Sim& sim) {
    Step         s(sim);
    const double setting = barometric_setting(s);
    const double before  = sim.get(PRESSURE_ALTITUDE);
    const double pa      = move(s, setting);
    const bool   climbed = s.first() || pa != before;
    sim.set(PRESSURE_ALTITUDE, pa);

    // The outside air: a temperature given by hand sets the day's deviation.
    if (s.moved(OUTSIDE_AIR))
        sim.set(DEVIATION, s.now(OUTSIDE_AIR) - standard_temperature_c(pa));
    else if (climbed)
        s.put(OUTSIDE_AIR, standard_temperature_c(pa) + sim.get(DEVIATION));

    // The speed: the airspeed stays, unless the Mach number is the one given.
    const bool airspeed = s.moved(AIRSPEED) || sim.held(VAR_AIRSPEED);
    const bool mach     = s.moved(MACH) || sim.held(VAR_MACH);
    if (mach && !airspeed)
        s.put(AIRSPEED, airspeed_for(s.now(MACH) / MACH_UNITS, pa));
    else if (!(mach && airspeed) && (airspeed || climbed))
        s.put(MACH, mach_for(s.now(AIRSPEED), pa) * MACH_UNITS);

    // The probe's temperature, unless given.
    if (!s.moved(TOTAL_AIR) && (s.first() || s.now(OUTSIDE_AIR) != s.last(OUTSIDE_AIR) || s.now(MACH) != s.last(MACH)))
        s.put(TOTAL_AIR, total_temperature_c(s.now(OUTSIDE_AIR), s.now(MACH) / MACH_UNITS) / 256.0);
    s.keep();
}

constexpr Model models[] = {step_air_data};

}  // namespace

std::span<const Model> air_data_models() { return models; }

}  // namespace vorlan
