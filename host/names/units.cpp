// The units a person may write, what each measures, and how a value in one
// becomes the simulator's own for the variable it is for.
#include "host/names/units.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/names/names.h"

namespace vorlan::names {
namespace {

// What a unit measures; each quantity has a base unit that the others are
// turned into first.
enum class Quantity : uint8_t {
    none,
    speed,           // kt
    mach,            // Mach
    height,          // ft
    vertical_speed,  // ft/min
    temperature,     // degrees C
    pressure,        // psi
    barometric,      // hPa
    percent,         // %
    angle,           // degrees
    distance,        // nautical miles
    fuel_flow,       // lb/h
    fuel_volume,     // US gallons
    megahertz,       // MHz
    kilohertz,       // kHz
};

// A unit: its base value is value x scale + offset. Rows that are not
// listed are other spellings of a listed one.
struct Unit {
    const char* symbol;
    Quantity    quantity;
    double      scale;
    double      offset = 0;
    bool        listed = true;
};

// clang-format off
constexpr Unit kUnits[] = {
    {.symbol = "kt",     .quantity = Quantity::speed,          .scale = 1},
    {.symbol = "kts",    .quantity = Quantity::speed,          .scale = 1,               .listed = false},
    {.symbol = "knots",  .quantity = Quantity::speed,          .scale = 1,               .listed = false},
    {.symbol = "km/h",   .quantity = Quantity::speed,          .scale = 1 / 1.852},
    {.symbol = "mph",    .quantity = Quantity::speed,          .scale = 1.609344 / 1.852},
    {.symbol = "M",      .quantity = Quantity::mach,           .scale = 1},
    {.symbol = "Mach",   .quantity = Quantity::mach,           .scale = 1,               .listed = false},
    {.symbol = "ft",     .quantity = Quantity::height,         .scale = 1},
    {.symbol = "feet",   .quantity = Quantity::height,         .scale = 1,               .listed = false},
    {.symbol = "m",      .quantity = Quantity::height,         .scale = 1 / 0.3048},
    {.symbol = "fpm",    .quantity = Quantity::vertical_speed, .scale = 1},
    {.symbol = "ft/min", .quantity = Quantity::vertical_speed, .scale = 1,               .listed = false},
    {.symbol = "m/s",    .quantity = Quantity::vertical_speed, .scale = 60 / 0.3048},
    {.symbol = "C",      .quantity = Quantity::temperature,    .scale = 1},
    {.symbol = "°C",     .quantity = Quantity::temperature,    .scale = 1,               .listed = false},
    {.symbol = "degC",   .quantity = Quantity::temperature,    .scale = 1,               .listed = false},
    {.symbol = "F",      .quantity = Quantity::temperature,    .scale = 5.0 / 9,         .offset = -32 * 5.0 / 9},
    {.symbol = "°F",     .quantity = Quantity::temperature,    .scale = 5.0 / 9,         .offset = -32 * 5.0 / 9, .listed = false},
    {.symbol = "K",      .quantity = Quantity::temperature,    .scale = 1,               .offset = -273.15},
    {.symbol = "psi",    .quantity = Quantity::pressure,       .scale = 1},
    {.symbol = "bar",    .quantity = Quantity::pressure,       .scale = 14.503774},
    {.symbol = "hPa",    .quantity = Quantity::barometric,     .scale = 1},
    {.symbol = "mb",     .quantity = Quantity::barometric,     .scale = 1},
    {.symbol = "mbar",   .quantity = Quantity::barometric,     .scale = 1,               .listed = false},
    {.symbol = "inHg",   .quantity = Quantity::barometric,     .scale = 33.8639},
    {.symbol = "%",      .quantity = Quantity::percent,        .scale = 1},
    {.symbol = "deg",    .quantity = Quantity::angle,          .scale = 1},
    {.symbol = "°",      .quantity = Quantity::angle,          .scale = 1,               .listed = false},
    {.symbol = "nm",     .quantity = Quantity::distance,       .scale = 1},
    {.symbol = "km",     .quantity = Quantity::distance,       .scale = 1 / 1.852},
    {.symbol = "pph",    .quantity = Quantity::fuel_flow,      .scale = 1},
    {.symbol = "lb/h",   .quantity = Quantity::fuel_flow,      .scale = 1,               .listed = false},
    {.symbol = "kg/h",   .quantity = Quantity::fuel_flow,      .scale = 2.2046226},
    {.symbol = "gal",    .quantity = Quantity::fuel_volume,    .scale = 1},
    {.symbol = "L",      .quantity = Quantity::fuel_volume,    .scale = 1 / 3.7854118},
    {.symbol = "MHz",    .quantity = Quantity::megahertz,      .scale = 1},
    {.symbol = "kHz",    .quantity = Quantity::kilohertz,      .scale = 1},
};
// clang-format on

// The base units' names, and what a quantity is, for messages.
const char* quantity_text(Quantity quantity) {
    switch (quantity) {
        case Quantity::none: return "a plain number";
        case Quantity::speed: return "a speed";
        case Quantity::mach: return "a Mach number";
        case Quantity::height: return "a height";
        case Quantity::vertical_speed: return "a vertical speed";
        case Quantity::temperature: return "a temperature";
        case Quantity::pressure: return "a pressure";
        case Quantity::barometric: return "a barometric setting";
        case Quantity::percent: return "a percentage";
        case Quantity::angle: return "an angle";
        case Quantity::distance: return "a distance";
        case Quantity::fuel_flow: return "a fuel flow";
        case Quantity::fuel_volume: return "a quantity of fuel";
        case Quantity::megahertz: return "a frequency in MHz";
        case Quantity::kilohertz: return "a frequency in kHz";
    }
    return "";
}

// A measure: the quantity it takes, and the simulator's value for a value in
// the quantity's base unit and back, the way back being the module's own
// sum. The BCD measures are read apart (to_raw is not used).
struct MeasureRow {
    Measure  measure;
    Quantity quantity;
    double   (*to_raw)(double base);
    double   (*reads)(double raw);
    const char* pilot_unit = nullptr;  // printed beside a value whose own units differ from the pilot's
    const char* read_in    = nullptr;  // the unit its instrument reads it in, when not its quantity's own
};

double same(double value) { return value; }

// clang-format off
const MeasureRow kMeasures[] = {
    {Measure::plain,           Quantity::none,           same,                                        same},
    {Measure::knots,           Quantity::speed,          same,                                        same},
    {Measure::knots_x128,      Quantity::speed,          [](double kt) { return kt * 128; },          [](double raw) { return raw / 128; },        "kt"},
    {Measure::mach_units,      Quantity::mach,           [](double m) { return m * 20469.6875; },     [](double raw) { return raw / 20469.6875; }, "M"},
    {Measure::feet,            Quantity::height,         same,                                        same},
    {Measure::radio_metres,    Quantity::height,         [](double ft) { return ft / 3.28; },         [](double raw) { return raw * 3.28; },       "ft"},
    {Measure::vertical_units,  Quantity::vertical_speed, [](double fpm) { return fpm * 1.30048; },    [](double raw) { return raw / 1.30048; },    "ft/min"},
    {Measure::celsius,         Quantity::temperature,    same,                                        same},
    {Measure::celsius_256,     Quantity::temperature,    [](double c) { return c / 256; },            [](double raw) { return raw * 256; },        "C"},
    {Measure::egt_units,       Quantity::temperature,    [](double c) { return c * 19.05 + 95; },     [](double raw) { return (raw - 95) / 19.05; }, "C"},
    {Measure::oil_units,       Quantity::pressure,       [](double psi) { return psi * 144; },        [](double raw) { return raw / 144; },        "psi"},
    {Measure::millibars,       Quantity::barometric,     same,                                        same},
    {Measure::inches_hg,       Quantity::barometric,     [](double hpa) { return hpa / 33.8639; },    [](double raw) { return raw * 33.8639; },    "hPa", "inHg"},
    {Measure::percent,         Quantity::percent,        same,                                        same},
    {Measure::lever,           Quantity::percent,        [](double pc) { return pc * 163.83; },       [](double raw) { return raw / 163.83; },     "%"},
    {Measure::degrees,         Quantity::angle,          same,                                        same},
    {Measure::nautical_miles,  Quantity::distance,       same,                                        same},
    {Measure::pounds_per_hour, Quantity::fuel_flow,      same,                                        same},
    {Measure::gallons,         Quantity::fuel_volume,    same,                                        same},
    {Measure::bcd_mhz,         Quantity::megahertz,      same,                                        same},
    {Measure::bcd_khz,         Quantity::kilohertz,      same,                                        same},
    {Measure::bcd_code,        Quantity::none,           same,                                        same},
};
// clang-format on

const MeasureRow& row_of(Measure measure) {
    for (const MeasureRow& row : kMeasures)
        if (row.measure == measure) return row;
    return kMeasures[0];
}

bool is_bcd(Measure measure) {
    return measure == Measure::bcd_mhz || measure == Measure::bcd_khz || measure == Measure::bcd_code;
}

std::string name_of(uint32_t variable) {
    if (const Named* named = names::variable(variable)) return named->name;
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", variable);
    return text;
}

bool same_letters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The unit written so; failing that, the one unit written so whatever the
// case of its letters (m and M are metres and Mach, and stay apart).
const Unit* find_unit(std::string_view symbol) {
    for (const Unit& unit : kUnits)
        if (symbol == unit.symbol) return &unit;
    const Unit* found = nullptr;
    for (const Unit& unit : kUnits)
        if (same_letters(symbol, unit.symbol)) {
            if (found && found->quantity != unit.quantity) return nullptr;
            found = &unit;
        }
    return found;
}

// The simulator's value for a base value, nudged by the last bits of a
// double where the module's own sum back would fall short of it: a gauge
// that truncates then shows the whole number written (400 C reads 400, not
// 399.99999999999994 truncated to 399).
double to_raw(const MeasureRow& row, double base) {
    double raw = row.to_raw(base);
    for (int n = 0; n < 8 && std::fabs(row.reads(raw)) < std::fabs(base); ++n)
        raw = std::nextafter(raw, base > 0 ? HUGE_VAL : -HUGE_VAL);
    return raw;
}

// A BCD code as the simulator delivers it: the code in the first four bytes.
double packed(uint32_t code) {
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, &code, sizeof code);
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

uint32_t unpacked(double value) {
    uint32_t code;
    std::memcpy(&code, &value, sizeof code);
    return code;
}

uint32_t bcd_of(uint32_t number) {
    uint32_t code = 0;
    for (int shift = 0; number != 0; shift += 4, number /= 10) code |= (number % 10) << shift;
    return code;
}

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A code in hex, as the window shows its digits: 0x2150.
std::optional<double> hex_code(const std::string& text, Measure measure, uint32_t variable, std::string& why) {
    const std::string quoted = "'" + text + "'";
    if (!is_bcd(measure)) {
        why = quoted + " is not a decimal number: a code in hex is for a BCD variable (a frequency, the "
                       "transponder code), and " + name_of(variable) + " is none";
        return std::nullopt;
    }
    const std::string digits = text.substr(2);
    if (digits.empty() || digits.size() > 8 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        why = quoted + " is no BCD code: up to eight digits, each 0 to 9, as the window shows them (0x2150 for "
                       "121.50 MHz)";
        return std::nullopt;
    }
    return packed(static_cast<uint32_t>(std::stoul(digits, nullptr, 16)));
}

// A frequency in the unit of a BCD variable.
std::optional<double> frequency(double value, const std::string& quoted, Measure measure, uint32_t variable,
                                std::string& why) {
    if (measure == Measure::bcd_mhz) {
        const double hundredths = (value - 100) * 100;
        const double whole      = std::round(hundredths);
        if (!(whole >= 0 && whole <= 9999) || std::fabs(hundredths - whole) > 1e-6) {
            why = quoted + ": " + name_of(variable) + " holds a frequency from 100.00 to 199.99 MHz in hundredths "
                  "(121.50MHz)";
            return std::nullopt;
        }
        return packed(bcd_of(static_cast<uint32_t>(whole)));
    }
    if (!(value >= 0 && value <= 999) || value != std::floor(value)) {
        why = quoted + ": " + name_of(variable) + " holds the hundreds, tens and units of kHz, 0 to 999 (345kHz); "
              "the thousands and tenths are adf_frequency_extension's";
        return std::nullopt;
    }
    return packed(bcd_of(static_cast<uint32_t>(value)));
}

// Why a unit is not taken: what it measures and what the variable takes.
std::string misfit(const std::string& quoted, const Unit& unit, Measure measure, uint32_t variable) {
    const Quantity    wanted = row_of(measure).quantity;
    const std::string taken  = units_taken(measure);
    std::string       why    = quoted + " does not fit " + name_of(variable) + ": " + unit.symbol + " is " +
                        quantity_text(unit.quantity) + ", and " + name_of(variable);
    if (is_bcd(measure)) return why + " takes " + taken;
    if (taken.empty()) return why + " takes a plain number";
    return why + " is " + quantity_text(wanted) + " (" + taken + ", or a plain number in the simulator's units)";
}

struct Written {
    double      number;
    std::string unit;
};

// A number and the unit after it, or why the text is neither.
std::optional<Written> split(const std::string& text, std::string& why) {
    const std::string quoted = "'" + text + "'";
    double            number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error == std::errc::invalid_argument) {
        why = quoted + " is not a decimal number (try 1, 0.5 or -2e3, with a unit where it has one: 250kt)";
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range || !std::isfinite(number)) {
        why = quoted + " is not a finite number: the simulator's variables hold finite values";
        return std::nullopt;
    }
    return Written{number, trimmed(std::string_view(end, static_cast<size_t>(text.data() + text.size() - end)))};
}

// The unit a person wrote, among those there are; why not, with the
// nearest one the variable takes.
const Unit* known_unit(const std::string& quoted, const std::string& symbol, Measure measure, uint32_t variable,
                       std::string& why) {
    if (const Unit* unit = find_unit(symbol)) return unit;
    std::vector<std::string> candidates;
    for (const Unit& unit : kUnits)
        if (unit.quantity == row_of(measure).quantity) candidates.push_back(unit.symbol);
    const std::string hint  = nearest_of(symbol, candidates);
    const std::string taken = units_taken(measure);
    why = quoted + ": '" + symbol + "' is no unit panelhost knows; " + name_of(variable) + " takes " +
          (taken.empty() ? std::string("a plain number") : is_bcd(measure) ? taken : taken + " or a plain number") +
          (hint.empty() ? "" : " (did you mean " + hint + "?)");
    return nullptr;
}

}  // namespace

Measure measure_of(uint32_t variable) {
    const Named* named = names::variable(variable);
    return named ? named->measure : Measure::plain;
}

std::string units_taken(Measure measure) {
    if (measure == Measure::bcd_mhz) return "MHz, or the code in hex (0x2150 for 121.50 MHz)";
    if (measure == Measure::bcd_khz) return "kHz, or the code in hex (0x345 for 345 kHz)";
    if (measure == Measure::bcd_code) return "the code in hex (0x7700)";
    const Quantity quantity = row_of(measure).quantity;
    std::string    list;
    for (const Unit& unit : kUnits)
        if (unit.listed && unit.quantity == quantity) list += (list.empty() ? "" : ", ") + std::string(unit.symbol);
    return list;
}

std::optional<double> parse_value(uint32_t variable, std::string_view written, std::string& why) {
    const std::string text    = trimmed(written);
    const std::string quoted  = "'" + text + "'";
    const Measure     measure = measure_of(variable);
    const bool        hex     = text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex) return hex_code(text, measure, variable, why);
    const std::optional<Written> parts = split(text, why);
    if (!parts) return std::nullopt;
    if (parts->unit.empty()) {
        if (!is_bcd(measure)) return parts->number;
        // A BCD variable's plain number is its code, as the simulator delivers it.
        if (!(parts->number >= 0 && parts->number <= 4294967295.0) || parts->number != std::floor(parts->number)) {
            why = quoted + " is no code for " + name_of(variable) + ": a whole number from 0 to 4294967295, or " +
                  "its digits in hex (0x2150)";
            return std::nullopt;
        }
        return packed(static_cast<uint32_t>(parts->number));
    }
    const Unit* unit = known_unit(quoted, parts->unit, measure, variable, why);
    if (!unit) return std::nullopt;
    const MeasureRow& row = row_of(measure);
    if (unit->quantity != row.quantity || row.quantity == Quantity::none) {
        why = misfit(quoted, *unit, measure, variable);
        return std::nullopt;
    }
    double base = parts->number * unit->scale + unit->offset;
    // A unit's factor leaves the last bits of a double astray (152.4 m is
    // 499.99999999999994 ft): what is written is taken to a billionth.
    if ((unit->scale != 1 || unit->offset != 0) && std::fabs(base) < 1e9) base = std::round(base * 1e9) / 1e9;
    if (is_bcd(measure)) return frequency(base, quoted, measure, variable, why);
    const double raw = to_raw(row, base);
    if (!std::isfinite(raw)) {
        why = quoted + " is not a finite number in the simulator's units";
        return std::nullopt;
    }
    return raw;
}

std::optional<double> parse_tolerance(uint32_t variable, std::string_view written, std::string& why) {
    const std::string text    = trimmed(written);
    const std::string quoted  = "'" + text + "'";
    const Measure     measure = measure_of(variable);
    const std::optional<Written> parts = split(text, why);
    if (!parts) return std::nullopt;
    if (parts->number < 0) {
        why = "a tolerance is 0 or more, not " + quoted;
        return std::nullopt;
    }
    if (parts->unit.empty()) return parts->number;
    const Unit* unit = known_unit(quoted, parts->unit, measure, variable, why);
    if (!unit) return std::nullopt;
    const MeasureRow& row = row_of(measure);
    if (unit->quantity != row.quantity || row.quantity == Quantity::none || is_bcd(measure)) {
        why = misfit(quoted, *unit, measure, variable);
        if (is_bcd(measure)) why = quoted + ": a BCD code is matched as it is, without a tolerance in " + unit->symbol;
        return std::nullopt;
    }
    // A difference: offsets (of the temperatures) fall away.
    return std::fabs(row.to_raw(parts->number * unit->scale) - row.to_raw(0));
}

std::string pilot_text(uint32_t variable, double value) {
    const Measure measure = measure_of(variable);
    char          text[48];
    if (measure == Measure::bcd_mhz || measure == Measure::bcd_khz || measure == Measure::bcd_code) {
        const uint32_t code = unpacked(value);
        if (measure == Measure::bcd_mhz)
            std::snprintf(text, sizeof text, "1%02X.%02X MHz", (code >> 8) & 0xFF, code & 0xFF);
        else if (measure == Measure::bcd_khz)
            std::snprintf(text, sizeof text, "%X kHz", code & 0xFFF);
        else
            std::snprintf(text, sizeof text, "code %X", code);
        return text;
    }
    const MeasureRow& row = row_of(measure);
    if (!row.pilot_unit) return "";
    std::snprintf(text, sizeof text, "%.6g %s", row.reads(value), row.pilot_unit);
    return text;
}

std::string pilot_value(uint32_t variable, double value) {
    const Measure measure = measure_of(variable);
    char text[48];
    if (measure == Measure::bcd_code) {
        std::snprintf(text, sizeof text, "0x%X", unpacked(value));
        return text;
    }
    if (is_bcd(measure)) return pilot_text(variable, value);
    const MeasureRow& row = row_of(measure);
    // The unit its instrument reads it in, or else the quantity's own: the
    // first unit listed for it.
    for (const Unit& unit : kUnits)
        if (row.quantity != Quantity::none && unit.quantity == row.quantity &&
            (!row.read_in || std::string_view(unit.symbol) == row.read_in)) {
            std::snprintf(text, sizeof text, "%.6g", (row.reads(value) - unit.offset) / unit.scale);
            return std::string(text) + " " + unit.symbol;
        }
    std::snprintf(text, sizeof text, "%.6g", row.reads(value));
    return text;
}

}  // namespace vorlan::names
