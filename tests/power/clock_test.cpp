// The clock face, its setting areas, and the power step its service runs.
#include "record_rows.h"

namespace vorlan {
namespace {

using testing::ElementsAre;

struct PowerCase {
    const char* name;
    double      battery_master;
    double      engines[4];
    bool        powered;
};

TEST(Power, AvailableWithTheBatteryMasterOnOrAnyEngineRunning) {
    const PowerCase cases[] = {
        {"battery master on",            1.0,    {0, 0, 0, 0},     true},
        {"battery master at 0.5",        0.5,    {0, 0, 0, 0},     false},
        {"battery master at 0.9999",     0.9999, {0, 0, 0, 0},     false},
        {"battery master at 2.0",        2.0,    {0, 0, 0, 0},     false},
        {"engine 3 alone",               0.0,    {0, 0, 1.0, 0},   true},
        {"engine 1 alone",               0.0,    {1.0, 0, 0, 0},   true},
        {"engine 4 at 2.0 is not on",    0.0,    {0, 0, 0, 2.0},   false},
        {"everything off",               0.0,    {0, 0, 0, 0},     false},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        panel.sim().set(kBatteryMaster, c.battery_master);
        for (int e = 0; e < 4; ++e) panel.sim().set(kEngineRunning[e], c.engines[e]);
        panel.place("CLOCK");
        panel.start();
        panel.take_sound_calls();
        panel.frame(5);
        // Without power the clock stops the inverters' hum on every frame.
        EXPECT_EQ(count_calls(panel.sound_calls(), SOUND_STOP, kInverters), c.powered ? 0 : 5);
    }
}

TEST(Power, FollowsTheBatteryMasterFrameByFrame) {
    Panel panel;
    panel.place("CLOCK");
    panel.start();
    panel.take_sound_calls();
    panel.frame(2);
    EXPECT_EQ(count_calls(panel.take_sound_calls(), SOUND_STOP, kInverters), 2);
    panel.sim().set(kBatteryMaster, 1.0);
    panel.frame(3);
    EXPECT_THAT(panel.take_sound_calls(), testing::IsEmpty());  // power back: the hum is not restarted
    panel.sim().set(kBatteryMaster, 0.0);
    panel.frame();
    EXPECT_EQ(count_calls(panel.take_sound_calls(), SOUND_STOP, kInverters), 1);
}

// The three hands turn about one point.
constexpr MousePoint kPivot = {154, 148};

class ClockFace : public testing::Test {
  protected:
    void SetUp() override {
        panel.place("CLOCK");
        panel.start();
    }
    double hand(int element, uint32_t var, double value) {
        panel.sim().set(var, value);
        panel.frame();
        return panel.element("CLOCK", element).degrees;
    }
    Panel panel;
};

TEST_F(ClockFace, HandsShowTheSimulatorsTimeDirectly) {
    panel.sim().set(0x6, 13.0);
    panel.sim().set(0x7, 15.0);
    panel.sim().set(0x5, 30.0);
    panel.frame();
    EXPECT_EQ(panel.value("CLOCK", 3), 13.0);
    EXPECT_EQ(panel.value("CLOCK", 4), 15.0);
    EXPECT_EQ(panel.value("CLOCK", 5), 30.0);
}

TEST_F(ClockFace, HourHandGoesTwiceAroundTheDialInADay) {
    const double top = hand(3, 0x6, 0.0);
    EXPECT_NEAR(top, 0.0, 3.0);  // (158, 36) is almost straight above the pivot (154, 148)
    EXPECT_NEAR(hand(3, 0x6, 12.0), top, 1e-9);  // one turn along the dial
    EXPECT_NEAR(hand(3, 0x6, 24.0), top, 1e-9);  // two turns
    EXPECT_DOUBLE_EQ(hand(3, 0x6, 3.0), hand(3, 0x6, 15.0));
    EXPECT_NEAR(hand(3, 0x6, 3.0), 90.0, 2.0);
    EXPECT_NEAR(hand(3, 0x6, 9.0), -90.0, 2.0);
    // Half past ten lies half-way between the rows for 10 and 11.
    EXPECT_NEAR(hand(3, 0x6, 10.5), halfway(bearing(kPivot, {61, 92}), bearing(kPivot, {101, 51})), 1e-9);
}

TEST_F(ClockFace, MinutesAndSecondsFollowTheQuarterTable) {
    EXPECT_NEAR(hand(4, 0x7, 15.0), 90.0, 2.0);
    EXPECT_NEAR(std::abs(hand(4, 0x7, 30.0)), 180.0, 2.0);
    EXPECT_NEAR(hand(5, 0x5, 45.0), -90.0, 2.0);
    // Each hand has its table of its own, and goes half-way between two rows.
    EXPECT_NEAR(hand(4, 0x7, 7.5), halfway(bearing(kPivot, {158, 36}), bearing(kPivot, {267, 148})), 1e-9);
    EXPECT_NEAR(hand(5, 0x5, 22.5), halfway(bearing(kPivot, {267, 148}), bearing(kPivot, {157, 259})), 1e-9);
    // The table has no row for 60: beyond 45 the hands carry on round at
    // the rate of the last quarter, and at 60 stand where 0 stands.
    const double quarter = hand(4, 0x7, 45.0) - hand(4, 0x7, 30.0) + 360.0;
    EXPECT_NEAR(hand(4, 0x7, 52.0), hand(4, 0x7, 45.0) + quarter * 7 / 15, 1e-9);
    EXPECT_NEAR(hand(5, 0x5, 59.0), hand(5, 0x5, 45.0) + quarter * 14 / 15, 1e-9);
    EXPECT_NEAR(hand(4, 0x7, 60.0), hand(4, 0x7, 0.0), 2.0);
}

// At 15:52 the hour hand stands most of the way from 3 to 4 and the minute
// hand eight minutes short of the top, not at :45.
TEST_F(ClockFace, At1552TheHandsReadEightMinutesToFour) {
    panel.sim().set(0x6, 15.0 + 52.0 / 60);
    panel.sim().set(0x7, 52.0);
    panel.frame();
    EXPECT_NEAR(panel.element("CLOCK", 4).degrees, -48.0, 2.0);
    EXPECT_NEAR(panel.element("CLOCK", 3).degrees, 90.0 + 30.0 * 52 / 60, 2.0);
}

TEST_F(ClockFace, SettingAreasMakeTheHostSendTheirKeyEvents) {
    const MousePoint points[] = {{1, 213}, {39, 269}, {41, 213}, {209, 260}, {269, 213}, {202, 13}, {252, 60}};
    for (MousePoint p : points) EXPECT_TRUE(panel.click("CLOCK", p)) << p.x << "," << p.y;
    EXPECT_EQ(panel.sim().take_keys(), (Keys{{0x10079, 0}, {0x10079, 0}, {0x1007A, 0}, {0x1007B, 0},
                                             {0x1007C, 0}, {0x1007D, 0}, {0x1007D, 0}}));
    // Just outside every box: right and bottom edges belong to the next pixel.
    for (MousePoint p : {MousePoint{0, 213}, MousePoint{80, 213}, MousePoint{1, 270}, MousePoint{253, 13},
                         MousePoint{202, 61}, MousePoint{150, 150}})
        EXPECT_FALSE(panel.click("CLOCK", p)) << p.x << "," << p.y;
    EXPECT_THAT(panel.sim().keys(), testing::IsEmpty());
}

TEST_F(ClockFace, HeldSettingAreasRepeatButTheTopAreaSendsOnce) {
    panel.press("CLOCK", {50, 230});
    panel.frame(3 * Panel::repeat_frames);
    panel.release();
    panel.frame(3 * Panel::repeat_frames);
    EXPECT_EQ(panel.sim().take_keys(), Keys(4, Key{0x1007A, 0}));

    panel.press("CLOCK", {220, 30});
    panel.frame(5 * Panel::repeat_frames);
    panel.release();
    EXPECT_EQ(panel.sim().take_keys(), (Keys{{0x1007D, 0}}));
}

}  // namespace
}  // namespace vorlan
