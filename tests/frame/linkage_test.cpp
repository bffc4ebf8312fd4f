// What the host finds when it loads the module: the two exported records, the
// gauge table and the way bad modules and bad names are refused.
#include <fstream>

#include "host/loader/module.h"
#include "support.h"

namespace vorlan {
namespace {

// The registered names in table order.
const char* const kTableOrder[] = {
    "FLOOD_SW", "ASI", "MACH", "ADI", "HSI", "VSI", "ALT", "RMI", "DME1", "DME2", "EPR1", "EPR2", "EPR3",
    "EPR4", "OLD_EPR1", "OLD_EPR2", "OLD_EPR3", "OLD_EPR4", "N2E1", "N2E2", "N2E3", "N2E4", "EGT1", "EGT2",
    "EGT3", "EGT4", "FFFU1", "FFFU2", "FFFU3", "FFFU4", "TAT", "TOTAL_FUEL", "LOWOILPRESS4", "FLAPS",
    "AUTOPILOT1", "CLOCK", "OMI", "TOGGLE2", "TOGGLE3", "TOGGLE4", "TOGGLE5", "TOGGLE6", "AIRBRAKE_PRESS",
    "HYDBRAKE_PRESS", "HYDSYS_PRESS", "HYDSPLR_PRESS", "TAS", "ALT_SEL", "THROTTLE_QUAD", "GEAR_HANDLE",
    "PITOT", "RADALT1", "START_SWITCHES", "FU_RESET", "BATTERYSW", "EMERLIGHTS", "EMERWARN",
    "SMOKING_SIGN", "SEATBELT_SIGN", "ANTICOLLISION", "NAV_LIGHTS", "WING_FLOOD_LIGHTS", "LANDING_LIGHT1",
    "TAXI_LIGHTS", "SPERRY_HSI", "SPERRY_ADI", "BOWTIE", "OMI2", "NAV_CONTROLLER", "ZEVO_ASI", "DH_WARN",
    "OVRSPD_WARN", "ALT_WARN", "SPOILERS_EXT", "BELOW_GS", "TRIM_SOUND", "STARTER_PRESS",
    "WINDSHIELD_HEAT", "IGNITION_OVERRIDE", "IGNITION_CONT", "STALL_TEST", "HEATER_INOP", "PITOT_AMPS",
    "ENGICE_INBD", "ENGICE_OUTBD", "SCOOPS_ICE", "ENG1ICE_VALVE", "ENG2ICE_VALVE", "ENG3ICE_VALVE",
    "ENG4ICE_VALVE", "STARTMAN_SEL", "START_ARM", "FA_CALL", "MECH_CALL", "EXTPWR_AVAIL", "ALT_SEL60",
    "GE_N1E1", "GE_N1E2", "GE_N1E3", "GE_N1E4", "GE_N2E1", "GE_N2E2", "GE_N2E3", "GE_N2E4", "ADF", "NAV1",
    "NAV2", "COM1", "COM2", "XPNDR", "XPNDR2", "ANTISKID_SW", "ANTISKID_INOP", "GPWS",
};

TEST(Linkage, CarriesTheModuleIdentityAndItsGaugesInTableOrder) {
    Module module(module_beside_program(), true);
    const ModuleLinkage& linkage = module.linkage();
    EXPECT_EQ(linkage.module_id, 0x13u);
    EXPECT_EQ(linkage.reserved[0], 0u);
    EXPECT_EQ(linkage.reserved[1], 0u);
    EXPECT_EQ(linkage.link_version, 0x800u);
    ASSERT_NE(linkage.module_init, nullptr);
    ASSERT_NE(linkage.module_deinit, nullptr);
    linkage.module_init();  // both do nothing, and must be callable
    linkage.module_deinit();

    std::vector<std::string> names;
    for (GaugeHeader* gauge : module.gauges()) names.push_back(gauge->name);
    EXPECT_THAT(names, testing::ElementsAreArray(kTableOrder));
    // What each gauge's records hold is checked in gauge_table_test.cpp.
}

// 61 gauges have a service function and 53 none. The gauges without a mouse
// list at all are those whose descriptions say they have none; the others,
// lamps and dials among them, carry at least the parent row.
TEST(Linkage, WhichGaugesHaveAServiceFunctionAndWhichNoMouseList) {
    Module                   module(module_beside_program(), true);
    int                      without_service = 0;
    std::vector<std::string> without_mouse_list;
    for (GaugeHeader* gauge : module.gauges()) {
        if (gauge->service == nullptr) ++without_service;
        if (gauge->mouse_areas == nullptr) without_mouse_list.push_back(gauge->name);
    }
    EXPECT_EQ(without_service, 53);
    EXPECT_THAT(without_mouse_list,
                testing::UnorderedElementsAre("VSI", "DME1", "DME2", "LOWOILPRESS4", "AIRBRAKE_PRESS",
                                              "HYDBRAKE_PRESS", "HYDSYS_PRESS", "HYDSPLR_PRESS", "TAS", "BOWTIE",
                                              "DH_WARN", "TRIM_SOUND", "STARTER_PRESS", "PITOT_AMPS",
                                              "ENG1ICE_VALVE", "ENG2ICE_VALVE", "ENG3ICE_VALVE", "ENG4ICE_VALVE",
                                              "EXTPWR_AVAIL", "XPNDR"));
}

TEST(Linkage, ImportTableTakesTheHostServicesAndEndsWithZeros) {
    Module module(module_beside_program(), true);
    const ImportTable& imports = module.imports();
    EXPECT_EQ(imports.host.id, 0x0Fu);
    EXPECT_EQ(imports.host.services, &module.services());  // filled by the loader
    EXPECT_EQ(imports.end.id, 0u);
    EXPECT_EQ(imports.end.services, nullptr);
}

TEST(Loader, RefusesAMissingFileAndALibraryThatIsNoModule) {
    try {
        Module missing("no-such-dir/Missing.gau");
        FAIL() << "a missing module loaded";
    } catch (const LoadError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Missing.gau"));
    }
    // The sound library is a library, but exports no Linkage.
#if defined(_WIN32)
    const auto library = module_beside_program().parent_path() / "FSSound.dll";
#else
    const auto library = module_beside_program().parent_path() / "libFSSound.so";
#endif
    try {
        Module not_a_module(library, true);
        FAIL() << "a library without Linkage loaded";
    } catch (const LoadError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("FSSound"));
        EXPECT_THAT(error.what(), testing::HasSubstr("Linkage"));
    }
}

TEST(Panel, AnUnknownGaugeNameIsAnErrorThatNamesIt) {
    Panel panel;
    try {
        panel.place("NO_SUCH_GAUGE");
        FAIL() << "an unknown gauge was placed";
    } catch (const PanelError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("NO_SUCH_GAUGE"));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("CLOCK")));
    }
}

// Every gauge on one panel, run twice alike, once with every id the module
// does not handle sent to every gauge between the frames: nothing differs.
struct PanelRun {
    Keys                     keys;
    std::vector<Play>        sounds;
    std::vector<ElementView> views;
};

PanelRun run_all_gauges(bool send_unhandled_ids) {
    Panel panel;
    panel.sim().set(kBatteryMaster, 1.0);
    panel.sim().set(kPanelLight, 1.0);
    std::vector<std::string> names;
    for (GaugeHeader* gauge : panel.module().gauges()) names.push_back(gauge->name);
    for (const std::string& name : names) panel.place(name);
    panel.start();
    panel.frame();
    if (send_unhandled_ids)
        for (const std::string& name : names)
            for (uint32_t id : {0u, 1u, 3u, 5u, 7u, 8u, 9u, 11u, 12u, 13u, 16u, 99u, 0xFFFFFFFFu})
                panel.service(name, id);
    panel.frame(3);
    PanelRun run{panel.sim().keys(), panel.sounds(), {}};
    for (const std::string& name : names)
        for (int n = 1; n <= panel.element_count(name); ++n) run.views.push_back(panel.element(name, n));
    return run;
}

TEST(Services, IdsAGaugeDoesNotHandleChangeNothing) {
    const PanelRun plain = run_all_gauges(false);
    const PanelRun probed = run_all_gauges(true);
    EXPECT_EQ(probed.keys, plain.keys);
    EXPECT_EQ(probed.sounds, plain.sounds);
    ASSERT_EQ(probed.views.size(), plain.views.size());
    for (size_t i = 0; i < plain.views.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probed.views[i].value, plain.views[i].value);
        EXPECT_EQ(probed.views[i].hidden, plain.views[i].hidden);
    }
}

}  // namespace
}  // namespace vorlan
