// The simulator stand-in's key-event table: every event a gauge's mouse row
// names and every event the vocabulary lists has its row, no event two; an
// event the stand-in does not know is logged and told as unhandled; and what
// the rows do that no gauge suite sees.
#include <set>
#include <sstream>

#include "host/names/names.h"
#include "host/scenario/runner.h"
#include "host/sim/key_events.h"
#include "panelhost_run.h"
#include "support.h"

namespace vorlan {
namespace {

TEST(KeyEventTable, HasOneRowForEveryEventAGaugeNamesOrTheVocabularyLists) {
    Panel panel;
    for (GaugeHeader* gauge : panel.module().gauges())
        for (const MouseRecord& row : panel.records(panel.place(gauge->name)).mouse) {
            if (!row.key_event) continue;
            EXPECT_NE(key_event_row(row.key_event), nullptr)
                << gauge->name << "'s mouse row sends " << names::event_text(row.key_event);
        }
    for (const names::Named& event : names::all_events())
        EXPECT_NE(key_event_row(event.id), nullptr) << names::event_text(event.id);

    std::set<uint32_t> seen;
    for (const KeyEventRow& row : key_event_table())
        EXPECT_TRUE(seen.insert(row.event).second) << names::event_text(row.event) << " has two rows";
}

// An event the table lacks reaches the log with its value and changes
// nothing; the timeline of a flight says the stand-in does not know it.
TEST(KeyEventTable, AnEventTheStandInDoesNotKnowIsLoggedAsUnhandled) {
    constexpr uint32_t kUnknown = 0x1FFFE;
    ASSERT_EQ(key_event_row(kUnknown), nullptr);
    Sim sim;
    sim.send_key(kUnknown, 7);
    EXPECT_EQ(sim.keys(), (Keys{{kUnknown, 7}}));

    InFolder here{"vorlan-key-events"};
    here.write("flight.scn", "place CLOCK\nrun 1\n");
    scenario::RunOptions options;
    options.module       = module_beside_program();
    options.before_start = [](Panel& panel) { panel.sim().send_key(kUnknown, 7); };
    std::ostringstream out, err;
    EXPECT_EQ(scenario::run_scenario("flight.scn", options, out, err), scenario::FLIGHT_PASSED) << err.str();
    EXPECT_THAT(out.str(), testing::HasSubstr(
                               "key 0x1FFFE, value 7 (unhandled: the simulator stand-in does not know this event)\n"));
    EXPECT_THAT(out.str(), testing::Not(testing::HasSubstr("battery_master_toggle, value 0 (unhandled")));
}

// What the clock-setting, starter-off and spoiler-disarm rows do.
TEST(KeyEventTable, ClockStarterAndSpoilerRows) {
    constexpr uint32_t kSecond = 0x5, kHour = 0x6, kMinute = 0x7, kSpoilersArmed = 0x144, kEngine3N2 = 0x297;
    struct Case {
        const char*                              what;
        std::vector<std::pair<uint32_t, double>> before;
        Keys                                     keys;
        uint32_t                                 var;
        double                                   after;  // a tick later
    };
    const Case cases[] = {
        {"the hour steps up round the clock",       {{kHour, 23}},         {{0x1007A, 0}},               kHour,          0},
        {"and down",                                {{kHour, 0}},          {{0x10079, 0}},               kHour,          23},
        {"the minute steps up round the hour",      {{kMinute, 59}},       {{0x1007C, 0}},               kMinute,        0},
        {"and down",                                {{kMinute, 10}},       {{0x1007B, 0}},               kMinute,        9},
        {"the button starts the seconds from 0",    {{kSecond, 42}},       {{0x1007D, 0}},               kSecond,        0},
        {"a motoring request turns engine 3",       {},                    {{0x102FE, 0}},               kEngine3N2,     1.5 / 18},
        {"the starter off takes it back",           {},                    {{0x102FE, 0}, {0x10193, 0}}, kEngine3N2,     0},
        {"the spoilers disarmed on the ground",     {{kSpoilersArmed, 1}}, {{0x10210, 0}},               kSpoilersArmed, 0},
    };
    for (const Case& c : cases) {
        Sim sim;
        for (const auto& [var, value] : c.before) sim.set(var, value);
        for (const Key& key : c.keys) sim.send_key(key.event, key.value);
        sim.tick();
        EXPECT_DOUBLE_EQ(sim.get(c.var), c.after) << c.what;
    }
}

}  // namespace
}  // namespace vorlan
