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

}  // namespace
}  // namespace vorlan::flight
