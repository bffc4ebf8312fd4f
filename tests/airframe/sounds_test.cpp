// Which airframe gauges load a sound slot on connect and free it on
// disconnect, and which touch the sound library not at all.
#include "airframe_panel.h"

namespace vorlan::airframe {
namespace {

TEST(AirframeSounds, SwitchesLoadTheirClickOnConnectAndFreeItOnDisconnect) {
    struct Case {
        const char*        gauge;
        const std::string* slot;  // null: none
    };
    const Case cases[] = {
        {"PITOT", &kClick},          {"ENGICE_INBD", &kClick},          {"ENGICE_OUTBD", &kClick},
        {"SCOOPS_ICE", &kClick},     {"ANTISKID_SW", &kClick},          {"WINDSHIELD_HEAT", &kBigClick},
        {"PITOT_AMPS", nullptr},     {"HEATER_INOP", nullptr},          {"ENG1ICE_VALVE", nullptr},
        {"ENG4ICE_VALVE", nullptr},  {"AIRBRAKE_PRESS", nullptr},       {"HYDBRAKE_PRESS", nullptr},
        {"HYDSYS_PRESS", nullptr},   {"HYDSPLR_PRESS", nullptr},        {"GEAR_HANDLE", nullptr},
        {"ANTISKID_INOP", nullptr},  {"TOGGLE2", nullptr},              {"TOGGLE6", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        // A fresh panel for each gauge keeps one gauge's sound calls out of the next gauge's list.
        Panel panel;
        panel.place(c.gauge);
        panel.service(c.gauge, SVC_INSTALL);
        panel.service(c.gauge, SVC_INIT);
        // Install and init must leave the sound library alone, so whatever is collected below
        // comes from connect, the frame or disconnect.
        EXPECT_THAT(panel.take_sound_calls(), testing::IsEmpty());
        panel.service(c.gauge, SVC_CONNECT);
        // A frame runs while connected so that a sound call made during it would show up as an
        // extra entry and fail the exact comparison.
        panel.frame();
        panel.service(c.gauge, SVC_DISCONNECT);
        // Order and count both matter: PITOT must give one load of kClick, then one free of it,
        // while a null slot such as GEAR_HANDLE must give an empty list.
        const Calls expected =
            c.slot ? Calls{{SOUND_LOAD, *c.slot}, {SOUND_FREE, *c.slot}} : Calls{};
        EXPECT_EQ(ops_of(panel.take_sound_calls()), expected);
    }
}

}  // namespace
}  // namespace vorlan::airframe
