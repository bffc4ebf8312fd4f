// Values written with a pilot's unit: the gauge shows what the pilot wrote
// (the host's sums land where the module's own sums read them back), a unit
// of another quantity is refused naming both, and a plain number is still
// the simulator's own.
#include "host/names/units.h"

#include "host/names/names.h"
#include "panelhost_run.h"
#include "support.h"

namespace vorlan {
namespace {

using testing::HasSubstr;

uint32_t id_of(const char* name) {
    const names::Named* named = names::variable(std::string_view(name));
    EXPECT_NE(named, nullptr) << name;
    return named ? named->id : 0;
}

double value_of(const char* variable, const char* text) {
    std::string                 why;
    const std::optional<double> value = names::parse_value(id_of(variable), text, why);
    EXPECT_TRUE(value) << variable << "=" << text << ": " << why;
    return value.value_or(0);
}

// A gauge given a value as a pilot writes it, drawn once with the simulator
// holding still: the element shows the number written.
TEST(Units, EachGaugeShowsTheValueWrittenInItsUnit) {
    const struct Case {
        const char* gauge;
        int         element;
        const char* variable;
        const char* written;
        double      shown;
    } cases[] = {
        {"RADALT1", 4, "radio_height",          "500ft",     500},   // x 3.28 and truncated: not 499
        {"RADALT1", 4, "radio_height",          "152.4 m",   500},   // 500 ft in metres
        {"EGT3",    3, "engine3_egt",           "400C",      400},
        {"EGT3",    3, "engine3_egt",           "752F",      400},
        {"EGT3",    3, "engine3_egt",           "7715",      400},   // the simulator's own units, as before
        {"VSI",     3, "vertical_speed",        "-800fpm",   -800},
        {"VSI",     3, "vertical_speed",        "5.08 m/s",  1000},
        {"MACH",    3, "mach_number",           "0.62M",     0.62},
        {"ASI",     4, "max_allowable_speed",   "350kt",     350},
        {"ASI",     5, "indicated_airspeed",    "463km/h",   250},
        {"TAT",     3, "total_air_temperature", "-20C",      -20.0 / 256},
        {"GE_N1E1", 8, "engine1_n1",            "95%",       95},
        {"THROTTLE_QUAD", 11, "engine4_throttle", "100%",    16383},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variable << "=" << c.written);
        Panel panel;
        panel.sim().set_reactive(false);
        panel.sim().set(kBatteryMaster, 1.0);
        panel.place("CLOCK");
        panel.place(c.gauge);
        panel.sim().set(id_of(c.variable), value_of(c.variable, c.written));
        panel.start();
        panel.frame();
        EXPECT_NEAR(panel.value(c.gauge, c.element), c.shown, 1e-6 * std::max(1.0, std::fabs(c.shown)));
    }
}

// Where a gauge truncates, every whole number written reads back whole.
TEST(Units, WholeNumbersReadBackWholeWhereAGaugeTruncates) {
    Panel panel;
    panel.sim().set_reactive(false);
    panel.sim().set(kBatteryMaster, 1.0);
    panel.place("CLOCK");
    panel.place("RADALT1");
    panel.place("EGT2");
    panel.start();
    for (int n = 0; n <= 800; ++n) {
        panel.sim().set(id_of("radio_height"), value_of("radio_height", (std::to_string(n * 3) + "ft").c_str()));
        panel.sim().set(id_of("engine2_egt"), value_of("engine2_egt", (std::to_string(n) + "C").c_str()));
        panel.frame();
        ASSERT_EQ(panel.value("RADALT1", 4), n * 3);
        ASSERT_EQ(panel.value("EGT2", 3), n);
    }
}

// A frequency in MHz, its BCD code in hex and the plain number the simulator
// delivers for that code all tune the radio alike.
TEST(Units, AFrequencyInMegahertzOrItsCodeTunesTheRadio) {
    for (const char* written : {"121.50MHz", "121.5 MHz", "0x2150", "8528"}) {
        SCOPED_TRACE(written);
        Panel panel;
        panel.sim().set(kBatteryMaster, 1.0);
        panel.place("COM1");
        panel.sim().set(id_of("com1_frequency"), value_of("com1_frequency", written));
        EXPECT_EQ(panel.sim().get_bcd(id_of("com1_frequency")), 0x2150u);
        panel.start();
        panel.frame();
        std::vector<double> digits;
        for (int element = 2; element <= 6; ++element) digits.push_back(panel.value("COM1", element));
        EXPECT_EQ(digits, (std::vector<double>{1, 2, 1, 5, 0}));
    }
    EXPECT_EQ(names::pilot_text(id_of("com1_frequency"), value_of("com1_frequency", "0x2150")), "121.50 MHz");
    EXPECT_EQ(names::pilot_text(id_of("vertical_speed"), value_of("vertical_speed", "-800fpm")), "-800 ft/min");
}

TEST(Units, AUnitThatDoesNotFitIsRefusedNamingBoth) {
    const struct Case {
        const char* set;
        const char* says;
    } cases[] = {
        {"engine3_egt=400kt",             "'400kt' does not fit engine3_egt: kt is a speed, and engine3_egt is a temperature (C, F, K"},
        {"battery_master=1kt",            "kt is a speed, and battery_master takes a plain number"},
        {"mach_number=0.62m",             "m is a height, and mach_number is a Mach number (M"},
        {"radio_height=500kt",            "radio_height is a height (ft, m"},
        {"com1_frequency=345kHz",         "kHz is a frequency in kHz, and com1_frequency takes MHz, or the code in hex"},
        {"transponder_code=7700ft",       "transponder_code takes the code in hex (0x7700)"},
        {"indicated_airspeed=250kn",      "'kn' is no unit panelhost knows; indicated_airspeed takes kt, km/h, mph or a plain number (did you mean kt?)"},
        {"com1_frequency=0x21A0",         "'0x21A0' is no BCD code: up to eight digits, each 0 to 9"},
        {"com1_frequency=121.505MHz",     "com1_frequency holds a frequency from 100.00 to 199.99 MHz in hundredths"},
        {"adf_frequency=1345kHz",         "the thousands and tenths are adf_frequency_extension's"},
        {"com1_frequency=-1",             "'-1' is no code for com1_frequency"},
        {"battery_master=0x1",            "a code in hex is for a BCD variable (a frequency, the transponder code), and battery_master is none"},
        {"altitude=12345 ft ft",          "'ft ft' is no unit"},
        {"engine3_egt=infC",              "'infC' is not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const Result result = panelhost({"run", "--set", c.set, "CLOCK"});
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr(c.says));
    }
}

// What the live page shows of every variable, a pilot's value with its
// unit, is a value the variable takes back: as it was, to the figures shown,
// and shown again the same.
TEST(Units, EveryVariableTakesBackTheValueShownForIt) {
    const struct Shown {
        const char* variable;
        const char* written;
        const char* shown;
    } shown[] = {
        {"indicated_airspeed", "250kt",       "250 kt"},
        {"heading",            "90",          "90 deg"},
        {"vertical_speed",     "-800fpm",     "-800 fpm"},
        {"radio_height",       "500ft",       "500 ft"},
        {"baro_setting_inches_hg", "29.92inHg", "29.92 inHg"},
        {"baro_setting_millibars", "1013.2mb",  "1013.2 hPa"},
        {"com1_frequency",     "121.50MHz",   "121.50 MHz"},
        {"battery_master",     "1",           "1"},
    };
    for (const Shown& c : shown) EXPECT_EQ(names::pilot_value(id_of(c.variable), value_of(c.variable, c.written)), c.shown);

    for (const names::Named& variable : names::all_variables()) {
        const names::Measure measure = variable.measure;
        const bool           bcd = measure == names::Measure::bcd_mhz || measure == names::Measure::bcd_khz ||
                         measure == names::Measure::bcd_code;
        for (const double value : bcd ? std::vector<double>{Sim::bcd_value(0x2150), Sim::bcd_value(0x350)}
                                      : std::vector<double>{0, 1, -3.5, 1013.25, 16383, 123456})
        {
            const std::string           text = names::pilot_value(variable.id, value);
            std::string                 why;
            const std::optional<double> back = names::parse_value(variable.id, text, why);
            ASSERT_TRUE(back) << variable.name << " shown as '" << text << "': " << why;
            EXPECT_NEAR(*back, value, 1e-3 * std::max(1.0, std::abs(value))) << variable.name << " shown as '" << text << "'";
            EXPECT_EQ(names::pilot_value(variable.id, *back), text) << variable.name;
        }
    }
}

TEST(Units, NamesTellTheUnitsEachVariableTakes) {
    const struct Case {
        const char* word;
        const char* line;
    } cases[] = {
        {"mach_number",    "mach_number                  Mach x 20469.6875; also takes M\n"},
        {"radio_height",   "(x 3.28: the feet the radio altimeter shows); also takes ft, m\n"},
        {"com1_frequency", "(118.00 MHz is 0x1800); also takes MHz, or the code in hex (0x2150 for 121.50 MHz)\n"},
        {"battery_master", "battery_master               on at exactly 1.0\n"},
    };
    for (const Case& c : cases) {
        const Result listed = panelhost({"names", "variables", c.word});
        ASSERT_EQ(listed.status, 0) << listed.err;
        EXPECT_THAT(listed.out, HasSubstr(c.line));
    }
}

}  // namespace
}  // namespace vorlan
