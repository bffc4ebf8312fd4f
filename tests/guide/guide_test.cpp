// The pilot's guide's own reading of the module: where a click on an area
// must go, what clicking each area was seen to do, told in the host's names,
// and a scenario cut into steps with each command's share of the timeline.
// The pages themselves are opened in a browser (tests/browser/guide.test.mjs).
#if VORLAN_HAVE_GUIDE
#include <fstream>
#include <sstream>

#include "host/cli/cli.h"
#include "host/guide/first_flight.h"
#include "host/guide/study.h"
#include "support.h"

namespace vorlan {
namespace {

MouseRecord box(int32_t x, int32_t y, int32_t width, int32_t height) {
    return {.kind = MOUSE_CHILD, .x = x, .y = y, .width = width, .height = height};
}

TEST(GuideStudy, AClickGoesWhereNoEarlierAreaTakesIt) {
    struct Case {
        const char*               what;
        std::vector<MouseRecord>  rows;
        size_t                    index;
        std::optional<MousePoint> point;
    };
    const Case cases[] = {
        {"alone: its middle", {box(10, 20, 30, 10)}, 0, MousePoint{25, 25}},
        {"a later area over it does not count", {box(10, 20, 30, 10), box(0, 0, 100, 100)}, 0, MousePoint{25, 25}},
        {"an earlier area over its middle: the free point nearest it",
         {box(0, 0, 26, 100), box(10, 20, 30, 10)}, 1, MousePoint{26, 25}},
        {"covered whole by earlier areas: never clicked",
         {box(0, 0, 25, 100), box(25, 0, 75, 100), box(10, 20, 30, 10)}, 2, std::nullopt},
        {"no size", {box(10, 20, 0, 10)}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<MousePoint> point = guide::free_point(c.rows, c.index);
        EXPECT_EQ(point.has_value(), c.point.has_value()) << c.what;
        if (point && c.point) {
            EXPECT_TRUE(point->x == c.point->x && point->y == c.point->y) << c.what;
        }
    }
}

// One area's words, as the guide tells them.
std::string what_of(const guide::GaugeStudy& study, int area) {
    return study.areas.at(static_cast<size_t>(area - 1)).what;
}

TEST(GuideStudy, EachAreaIsToldByWhatAClickOnItWasSeenToDo) {
    const std::filesystem::path module = module_beside_program();
    // A function row moving the gauge's own needle, in both states alike;
    // nothing of CLOCK's, placed beside it for power, is told as the gauge's.
    EXPECT_EQ(what_of(guide::study_gauge(module, "ASI"), 2), "steps the reference bug up (from 104 to 105)");
    // The hour knob's down arrow takes the hour from 0 round to 23.
    EXPECT_EQ(what_of(guide::study_gauge(module, "CLOCK"), 1),
                "sends clock_left_knob_down; steps the hour hand round (from 0 to 23)");
    // Where the states differ, each is told: the battery lever toward
    // battery does what it does only while the battery is off.
    const guide::GaugeStudy battery = guide::study_gauge(module, "BATTERYSW");
    EXPECT_THAT(what_of(battery, 2),
                ::testing::AllOf(::testing::StartsWith("Cold and dark: sends battery_master_toggle"),
                                 ::testing::HasSubstr("plays Vorlan_FPDA_bigswitch_click.wav and "
                                                      "Vorlan_inverters.wav (looping)"),
                                 ::testing::EndsWith("Powered: nothing seen on this gauge")));
    EXPECT_THAT(battery.reads, ::testing::Contains(kBatteryMaster));
    // A lever the gauge's function sets from the point, and the key event
    // it sends for it.
    const guide::GaugeStudy quadrant = guide::study_gauge(module, "THROTTLE_QUAD");
    EXPECT_THAT(what_of(quadrant, 16), ::testing::StartsWith("sends engine3_throttle_set (value "));
    EXPECT_EQ(quadrant.areas.at(15).how, "click or drag (hand)");
    // What it asks for: every sound it loads, and no lamp it does not have.
    const guide::GaugeStudy radalt = guide::study_gauge(module, "RADALT1");
    EXPECT_EQ(radalt.sounds.size(), 10u);
    EXPECT_EQ(radalt.sounds.back(), kCalloutMinimums);
    // The DH light, dark on its first image and lit on its second, is its
    // lamp; the warning flag, shown or not, is none.
    EXPECT_EQ(radalt.lamps, (std::vector<int>{3}));
}

TEST(GuideFlight, AScenarioIsCutIntoItsParagraphsEachCommandWithWhatItDid) {
    const std::filesystem::path folder = own_temp_path("guide-flight");
    std::filesystem::create_directories(folder);
    const std::filesystem::path scenario = folder / "power_on.scn";
    std::ofstream(scenario) << "# Powering the panel.\n"
                            << "panel " << VORLAN_PANELS_DIR << "/example.cfg\n"
                            << "run 1\n"
                            << "\n"
                            << "# The battery: its lever\n"
                            << "# toward battery.\n"
                            << "click BATTERYSW 12 45\n"
                            << "run 1\n"
                            << "expect variable battery_master = 1   # on\n";
    const guide::FlightStudy flight = guide::fly_for_guide(scenario, module_beside_program(), folder);

    EXPECT_EQ(flight.status, 0) << flight.errors;
    EXPECT_EQ(flight.intro, "Powering the panel.");
    ASSERT_EQ(flight.steps.size(), 2u);
    EXPECT_EQ(flight.steps[0].heading, "At the start.");
    EXPECT_EQ(flight.steps[0].commands.size(), 2u);
    const guide::FlightStep& battery = flight.steps[1];
    EXPECT_EQ(battery.heading, "The battery: its lever toward battery.");
    ASSERT_EQ(battery.commands.size(), 3u);
    EXPECT_EQ(battery.commands[0].label, "BATTERYSW");
    EXPECT_THAT(battery.commands[0].timeline, ::testing::Contains(::testing::HasSubstr("key 0x102C1 battery_master_toggle")));
    EXPECT_THAT(battery.commands[1].timeline, ::testing::Not(::testing::Contains(::testing::HasSubstr("battery_master_toggle"))));
    EXPECT_EQ(battery.commands[2].note, "on");
    EXPECT_THAT(battery.commands[2].timeline, ::testing::Contains(::testing::HasSubstr(": ok (")));
    ASSERT_EQ(battery.pictures.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / battery.pictures[0])) << battery.pictures[0];
    std::filesystem::remove_all(folder);
}

TEST(GuideFolder, AFolderHoldingAnythingButAGuideIsRefusedAndLeftAsItIs) {
    const std::filesystem::path folder = own_temp_path("guide-folder");
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "index.html") << "<p>the user's own page</p>\n";
    std::ostringstream out, err;
    EXPECT_EQ(cli::panelhost({"guide", "-o", folder.string()}, out, err), cli::EXIT_BAD_INPUT);
    EXPECT_THAT(err.str(), ::testing::HasSubstr(folder.string() + " is not empty and holds no guide"));
    std::ifstream kept(folder / "index.html");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "<p>the user's own page</p>\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vorlan
#endif
