// The names a person reads: every variable and key event the gauges' records
// name has one, each name goes to its id and back, and the element names
// point at elements the gauges have. The ids are checked against the tests'
// own vocabulary, not the host's.
#include <set>

#include "host/names/names.h"
#include "host/names/sounds.h"
#include "host/panel/gauge_records.h"
#include "panelhost_run.h"
#include "support.h"
#include "vocabulary/airframe.h"
#include "vocabulary/engines.h"
#include "vocabulary/lighting.h"
#include "vocabulary/navigation.h"
#include "vocabulary/power.h"

namespace vorlan {
namespace {

// A name and the id it must stand for. The two tables below are samples picked by hand to catch a
// name tied to the wrong id; the tests further down go through the whole vocabulary.
struct Case {
    const char* name;
    uint32_t    id;
};

// clang-format off
const Case kVariables[] = {
    {"tick_count",          kTick},
    {"battery_master",      kBatteryMaster},
    {"on_ground",           kOnGround},
    {"engine1_running",     kEngineRunning[0]},
    {"engine4_throttle",    kThrottle[3]},
    {"engine3_n2",          kN2[2]},
    {"engine2_n1",          kN1[1]},
    {"engine3_fuel_lever",  engines::kFuelLeverPosition[2]},
    {"flap_position",       kFlapPosition},
    {"nose_gear_position",  kGearNose},
    {"anticollision_light", lighting::kAnticollision},
    {"marker_beacon",       flight::kMarkerBeacon},
    {"pitot_heat",          airframe::kPitotHeat},
};

// Engine names count from 1 and the arrays from 0, so engine3_motoring_request is kMotoring[2].
// The toggle row does not follow that rule: toggle6_released is entry 4 of its array.
const Case kEvents[] = {
    {"battery_master_toggle",     power::kToggleMaster},
    {"electrics_switch_c_toggle", power::kToggleC},
    {"engine1_starter_off",       engines::kStarterOff[0]},
    {"engine3_motoring_request",  engines::kMotoring[2]},
    {"engine2_lightoff_command",  engines::kLightOff[1]},
    {"engine4_shutdown_command",  engines::kShutdown[3]},
    {"engine3_throttle_set",      engines::kThrottleSet[2]},
    {"nav_lights_toggle",         lighting::kToggleNavLights},
    {"landing_light_on",          lighting::kLandingLightOn},
    {"baro_setting_up",           flight::kBaroUp},
    {"heading_bug_up",            kHeadingSelectUp},
    {"nav1_course_down",          kCourse1Down},
    {"pitot_heat_on",             airframe::kPitotHeatOn},
    {"toggle6_released",          airframe::kToggleEvent[4]},
};
// clang-format on

TEST(Names, VariablesAndKeyEventsGoToTheirIdsAndBack) {
    // Each name is tried three ways: looked up to its id, looked up from the id back to the name,
    // and read by the parser that takes what a user types. All three must agree.
    for (const Case& c : kVariables) {
        SCOPED_TRACE(c.name);
        // An unknown name gives a null pointer, and the next line reads through the result, so
        // this has to be an ASSERT; an EXPECT would go on and crash.
        ASSERT_NE(names::variable(c.name), nullptr);
        EXPECT_EQ(names::variable(c.name)->id, c.id);
        ASSERT_NE(names::variable(c.id), nullptr);
        EXPECT_EQ(names::variable(c.id)->name, c.name);
        std::string why;
        EXPECT_EQ(names::parse_variable(c.name, why), c.id) << why;
    }
    for (const Case& c : kEvents) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(names::event(c.name), nullptr);
        EXPECT_EQ(names::event(c.name)->id, c.id);
        ASSERT_NE(names::event(c.id), nullptr);
        EXPECT_EQ(names::event(c.id)->name, c.name);
    }
    // Printed beside the id; an id the vocabulary lacks is printed alone.
    EXPECT_EQ(names::event_text(engines::kMotoring[2]), "0x102FE engine3_motoring_request");
    EXPECT_EQ(names::variable_text(kBatteryMaster), "0x16C battery_master");
    // 0xFFF0 has no name, so its text is the bare number. The parser below still takes it: an id
    // given as a number need not be in the vocabulary.
    EXPECT_EQ(names::variable_text(0xFFF0), "0xFFF0");
    std::string why;
    EXPECT_EQ(names::parse_variable("0xFFF0", why), 0xFFF0u);
    // Decimal works as well as hex: 65808 is 65536 + 272, which is 0x10110.
    EXPECT_EQ(names::parse_event("65808", why), 0x10110u);
}

TEST(Names, EveryNameAndEveryIdIsOneOfItsKind) {
    // The sets start empty for each list, so names and ids must be unique among the variables and
    // among the events, but the two kinds are not compared with each other.
    for (const auto* list : {&names::all_variables(), &names::all_events()}) {
        std::set<std::string> seen_names;
        std::set<uint32_t>    seen_ids;
        for (const names::Named& named : *list) {
            SCOPED_TRACE(named.name);
            // The insert reports false when the set already holds the value, which is how a
            // duplicate shows.
            EXPECT_TRUE(seen_names.insert(named.name).second) << "named twice";
            EXPECT_TRUE(seen_ids.insert(named.id).second) << "an id with two names";
            EXPECT_FALSE(named.note.empty());
            // What a command line takes: a name of lower-case words.
            EXPECT_EQ(named.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string::npos);
        }
    }
}

// A refused name gives no id and puts the reason in why. The string is reused, so each message has
// to be checked before the next call.
TEST(Names, MisspeltAndMistakenNamesAreToldApart) {
    std::string why;
    EXPECT_EQ(names::parse_variable("batery_master", why), std::nullopt);
    EXPECT_THAT(why, testing::HasSubstr("did you mean battery_master?"));
    EXPECT_EQ(names::parse_variable("battery_master_toggle", why), std::nullopt);
    EXPECT_THAT(why, testing::HasSubstr("is a key event, not a variable"));
    EXPECT_EQ(names::parse_event("engine3_n2", why), std::nullopt);
    EXPECT_THAT(why, testing::HasSubstr("is a variable, not a key event"));
    // Read as octal, 0554 would be 364, which is 0x16C, the battery master: a quiet mix-up with a
    // real variable. The message offers the decimal reading instead, where 554 is 0x22A.
    EXPECT_EQ(names::parse_variable("0554", why), std::nullopt);
    EXPECT_THAT(why, testing::HasSubstr("a leading zero is not taken as octal; write 554 or 0x22A"));
}

// Every variable an element reads and every key event a mouse row sends, in
// every gauge the module has, is in the vocabulary.
TEST(Names, TheRecordsNameNothingTheVocabularyLacks) {
    // The records are read straight from the module, with no panel and nothing placed. A new gauge
    // that uses an id without a name fails here, and the message prints that id.
    Module module(module_beside_program());
    for (GaugeHeader* gauge : module.gauges()) {
        const GaugeRecords records = read_records(*gauge);
        SCOPED_TRACE(records.name);
        for (const ElementRecord& element : records.elements) {
            for (const SourceRecord& source : element.sources) {
                // Zero means that the source reads no simulator variable, so there is no name to
                // look for. A mouse row without a key event is passed over below in the same way.
                if (source.sim_var) {
                    EXPECT_NE(names::variable(source.sim_var), nullptr) << names::variable_text(source.sim_var);
                }
            }
        }
        for (const MouseRecord& row : records.mouse) {
            if (row.key_event) {
                EXPECT_NE(names::event(row.key_event), nullptr) << names::event_text(row.key_event);
            }
        }
    }
}

TEST(Names, ElementNamesPointAtElementsTheGaugesHave) {
    EXPECT_EQ(names::element_name("THROTTLE_QUAD", 17), "fuel lever 3");
    EXPECT_EQ(names::element_number("THROTTLE_QUAD", "fuel lever 3"), 17);
    EXPECT_EQ(names::element_number("THROTTLE_QUAD", "Fuel Lever 3"), 17);  // whatever the case
    EXPECT_EQ(names::element_number("THROTTLE_QUAD", "throttle 1"), 14);
    EXPECT_EQ(names::element_number("START_SWITCHES", "START button 4"), 5);
    EXPECT_EQ(names::element_number("N2E2", "N2 needle"), 3);
    EXPECT_EQ(names::element_number("ENG3ICE_VALVE", "anti-ice valve light 3"), 2);
    EXPECT_EQ(names::element_number("CLOCK", "fuel lever 3"), std::nullopt);
    EXPECT_EQ(names::element_name("THROTTLE_QUAD", 1), "");

    Module module(module_beside_program());
    std::set<std::pair<std::string, std::string>> seen;
    for (const names::NamedElement& named : names::all_elements()) {
        SCOPED_TRACE(named.gauge + " " + named.name);
        EXPECT_TRUE(seen.insert({named.gauge, named.name}).second) << "a name given to two elements of one gauge";
        const GaugeHeader* gauge = module.find(named.gauge);
        if (!gauge) {
            ADD_FAILURE() << "the module has no gauge of that name";
            continue;
        }
        EXPECT_GE(named.number, 1);
        EXPECT_LE(static_cast<size_t>(named.number), read_records(*gauge).elements.size());
    }
}

// The sounds a scenario may name are the files the module loads, every one,
// exactly as it passes them: every gauge placed and started loads them all.
TEST(Names, TheSoundsNamedAreTheFilesTheModuleLoads) {
    Panel panel;
    for (GaugeHeader* gauge : panel.module().gauges()) panel.place(std::string(gauge->name));
    panel.start();
    std::set<std::string> loaded, named;
    for (const SoundCall& call : panel.sound_calls())
        if (call.op == SOUND_LOAD) loaded.insert(call.path);
    for (const names::SoundRow& row : names::all_sounds()) {
        EXPECT_TRUE(named.insert(row.path).second) << row.path << " named twice";
        EXPECT_EQ(names::sound(row.path), &row);
    }
    EXPECT_EQ(named, loaded);
    EXPECT_EQ(names::sound("Sound\\m7_2500.wav"), nullptr);  // as the module passes it, case and all
    EXPECT_EQ(names::nearest_sound("Sound\\m7_2500.wav"), "Sound\\M7_2500.WAV");

    const Result listed = panelhost({"names", "sounds", "RADALT1"});
    EXPECT_EQ(count_of(listed.out, "played by RADALT1"), 10);
    EXPECT_THAT(listed.out, testing::HasSubstr("  Sound\\M7_MIN.WAV                       callout: minimums; played by RADALT1\n"));
}

}  // namespace
}  // namespace vorlan
