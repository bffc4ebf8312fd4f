// Values as a person writes them: a plain number, in the simulator's own
// units exactly as the module reads them (as panelhost has always taken
// them), or a number with a pilot's unit (250kt, 12345ft, 400C, 0.62M,
// -800fpm, 121.50MHz), which is turned into the simulator's units of the
// variable it is for. Each variable's row in the vocabulary says what it
// measures (host/names/<area>.cpp), and so which units it takes; a unit of
// another quantity is refused, naming both.
//
// A BCD variable (a frequency, the transponder code) takes its code: in hex
// with 0x, which reads as its digits (0x2150 is 121.50 MHz), or as the
// plain number the simulator delivers (8528 is the same code); a COM or NAV
// frequency also takes MHz, the ADF's kHz.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan::names {

// What a variable's value measures, in the simulator's own units.
enum class Measure : uint8_t {
    plain,            // a number without a unit: a switch, a position, a count
    knots,            // a speed in knots
    knots_x128,       // a speed in knots x 128
    mach_units,       // Mach x 20469.6875
    feet,             // a height or an altitude in feet
    radio_metres,     // the radio altimeter's metres: x 3.28 is the feet it shows
    vertical_units,   // metres per second x 256: / 1.30048 is feet per minute
    celsius,          // degrees C
    celsius_256,      // units of 256 degrees C
    egt_units,        // (value - 95) / 19.05 is degrees C
    oil_units,        // pounds per square foot: psi x 144
    millibars,        // a barometric setting in millibars (hectopascals)
    inches_hg,        // a barometric setting in inches of mercury
    percent,          // a spool speed in percent
    lever,            // 0 idle .. 16383 full forward, negative in reverse: % of the forward travel
    degrees,          // an angle
    nautical_miles,   // a distance
    pounds_per_hour,  // a fuel flow
    gallons,          // a quantity of fuel
    bcd_mhz,          // BCD: four digits of a frequency of 1xx.xx MHz without the leading 1
    bcd_khz,          // BCD: the hundreds, tens and units of an ADF frequency in kHz
    bcd_code,         // BCD: digits with no unit (the transponder code, the ADF's extension)
};

// What the measure of a variable the vocabulary names is; plain for an id
// it lacks.
Measure measure_of(uint32_t variable);

// The units a measure takes besides a plain number, as names lists them
// ("kt, km/h, mph"), or "" when it takes a plain number only.
std::string units_taken(Measure measure);

// A value for the variable as a person writes it: a plain number, or a
// number with a unit the variable takes (the unit may follow the number at
// once or after a space). Empty, with why saying what is wrong (naming the
// unit and the variable when they do not fit), when it is refused.
std::optional<double> parse_value(uint32_t variable, std::string_view text, std::string& why);

// A tolerance for the variable's value ("within 5kt"): the difference in
// the simulator's units, 0 or more. A BCD variable takes none.
std::optional<double> parse_tolerance(uint32_t variable, std::string_view text, std::string& why);

// The simulator's value of the variable in the pilot's unit, for printing
// beside it ("250 kt", "-800 ft/min", "121.50 MHz"), or "" for a plain one.
std::string pilot_text(uint32_t variable, double value);

// The simulator's value of the variable as a pilot writes it, to six
// figures: with the unit of what it measures ("250 kt", "12345 ft", "90
// deg", "121.50 MHz"), or a plain number for a plain variable; parse_value
// takes it back.
std::string pilot_value(uint32_t variable, double value);

}  // namespace vorlan::names
