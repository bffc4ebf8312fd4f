// The distance readouts: DME1, DME2 and the two windows of SPERRY_HSI, each
// showing its own receiver's miles on hundreds, tens and units drums.
#include "flight/navigation_panel.h"

namespace vorlan::flight {
namespace {

// A window's flag and its drums: hundreds, tens, units.
struct Window {
    const char* name;
    const char* gauge;
    uint32_t    distance;
    int         flag;
    int         drums[3];
};

const Window kWindows[] = {
    {"DME1",                    "DME1",       kDme1Distance, 3,  {4, 5, 6}},
    {"DME2",                    "DME2",       kDme2Distance, 3,  {4, 5, 6}},
    {"SPERRY_HSI's DME2 window", "SPERRY_HSI", kDme2Distance, 8,  {9, 10, 11}},
    {"SPERRY_HSI's DME1 window", "SPERRY_HSI", kDme1Distance, 12, {13, 14, 15}},
};

TEST(Distance, EveryWindowShowsItsReceiversMiles) {
    const struct {
        const char* name;
        double      miles;
        double      drums[3];
    } cases[] = {
        {"5.3 nm",                                  5.3,   {0, 0, 5.3}},
        {"123.4 nm",                                123.4, {10, 20, 3.4}},
        {"99.95 nm: hundreds and tens rolling on",  99.95, {9, 99, 9.95}},
        {"180 nm, whole",                           180.0, {10, 80, 0}},
        {"negative: 0, 0, 0",                       -7.5,  {0, 0, 0}},
    };
    for (const Window& w : kWindows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ", " + c.name);
            Instruments dme({w.gauge});
            // The other receiver is far off.
            const uint32_t other = w.distance == kDme1Distance ? kDme2Distance : kDme1Distance;
            dme.show({{w.distance, c.miles}, {other, 876.5}});
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(dme.panel.value(w.gauge, w.drums[i]), c.drums[i], 1e-9) << "drum " << i;
                EXPECT_EQ(dme.panel.element(w.gauge, w.drums[i]).x, 1.0);  // moved in y only
            }
            EXPECT_EQ(dme.panel.element(w.gauge, w.flag).image, -1);  // the flag is never drawn
        }
    }
}

TEST(Distance, ReadoutsTakeNoClick) {
    for (const char* gauge : {"DME1", "DME2"}) {
        SCOPED_TRACE(gauge);
        Instruments dme({gauge});
        EXPECT_FALSE(dme.panel.click(gauge, {40, 30}));
        EXPECT_THAT(dme.panel.sim().keys(), testing::IsEmpty());
    }
}

// The drums take the distance from their own variable, on 0 .. 99 and the
// units on 0 .. 9.99; the flag has one image and no variable.
TEST(Distance, RecordsAsTheHostReadsThem) {
    for (const char* gauge : {"DME1", "DME2"}) {
        SCOPED_TRACE(gauge);
        const uint32_t distance = std::string(gauge) == "DME1" ? kDme1Distance : kDme2Distance;
        Panel panel;
        panel.place(gauge);
        const GaugeRecords& dme = panel.records(gauge);
        EXPECT_FALSE(dme.has_service);
        EXPECT_TRUE(dme.mouse.empty());
        expect_chain(dme, {{KIND_STATIC_IMAGE, 6144, 1, 0, 0, 0, 0, 0x1},
                           {KIND_STATIC_IMAGE, 6160, 1, 0, 0, 0, 0, 0x4003},
                           {KIND_ICON, 6176, 1, 20, 34, 0, 0, 0x4003},
                           {KIND_MOVING_IMAGE, 6192, 2, 20, 23, 0, 0, 0x4003},
                           {KIND_MOVING_IMAGE, 6192, 2, 47, 23, 0, 0, 0x4003},
                           {KIND_MOVING_IMAGE, 6208, 2, 73, 20, 0, 0, 0x4003}});
        EXPECT_EQ(std::make_tuple(dme.elements[2].sources[0].sim_var, dme.elements[2].sources[0].has_update),
                  std::make_tuple(0u, true));
        for (int n = 4; n <= 6; ++n) {
            const std::vector<SourceRecord>& drum = dme.elements[n - 1].sources;
            EXPECT_EQ(std::make_tuple(drum[0].sim_var, drum[0].has_update, drum[0].max), std::make_tuple(0u, true, 0.0));
            EXPECT_EQ(std::make_tuple(drum[1].sim_var, drum[1].has_update, drum[1].min, drum[1].max),
                      std::make_tuple(distance, true, 0.0, n == 6 ? 9.99 : 99.0))
                << n;
        }
    }
}

}  // namespace
}  // namespace vorlan::flight
