// Rules every gauge in the module's table keeps, as the host reads its records
// and the sound library hears it: checked on each gauge the module lists, so
// the checks grow as gauges land, and each shown failing on a gauge of the
// test's own that breaks it.
#include <algorithm>
#include <array>
#include <functional>

#include "host/cli/commands.h"
#include "host/sound/fssound.h"
#include "support.h"

namespace vorlan {
namespace {

using cli::format;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// ---------------------------------------------------------------- records

// A row with nothing but its kind (and a parent row's help id): box 0, no
// cursor, no flags, no key event, no function.
bool plain(const MouseRecord& row) {
    return row.x == 0 && row.y == 0 && row.width == 0 && row.height == 0 && row.cursor == CURSOR_NONE &&
           row.mouse_flags == 0 && row.key_event == 0 && !row.has_action;
}

bool takes_a_left_click(uint32_t flags) {
    return flags == MOUSE_LEFT_CLICK || flags == MOUSE_LEFT_REPEAT || flags == MOUSE_LEFT_DRAG;
}

// What breaks the rules in a gauge's records, one line a fault.
std::vector<std::string> record_faults(const GaugeRecords& gauge) {
    std::vector<std::string> faults;
    if (gauge.version != 800) faults.push_back(format("record version %u, not 800", gauge.version));
    if (gauge.size_x_mm != 100) faults.push_back(format("%u mm wide, not 100", gauge.size_x_mm));
    if (gauge.user_data != 0) faults.push_back(format("user data %u, not 0", gauge.user_data));

    if (gauge.elements.empty()) faults.push_back("no root element");
    else if (gauge.elements[0].kind != KIND_STATIC_IMAGE) faults.push_back("the root element is no StaticImage");
    for (const ElementRecord& e : gauge.elements) {
        if (!e.own_gauge) faults.push_back(format("element %d names another gauge as its own", e.number));
        if (e.same_element_as)
            faults.push_back(format("element %d is element %d reached again: two parents", e.number, e.same_element_as));
        if (e.same_children_as)
            faults.push_back(format("element %d holds the child array of element %d", e.number, e.same_children_as));
        if (e.extra_flags) faults.push_back(format("element %d has extra flags 0x%X", e.number, e.extra_flags));
    }

    // No list at all, or: a parent row, the clickable rows, the end of the
    // parent and the end of the list.
    const std::vector<MouseRecord>& rows = gauge.mouse;
    if (rows.empty()) return faults;
    const size_t last = rows.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const MouseRecord& row    = rows[i];
        const int          number = static_cast<int>(i + 1);
        if (row.extra) faults.push_back(format("mouse row %d has extra 0x%X", number, row.extra));
        if (i == 0) {
            if (row.kind != MOUSE_PARENT || !plain(row))
                faults.push_back("mouse row 1 is no parent row of box 0, no cursor and no flags");
        } else if (i == last) {
            if (row.kind != MOUSE_END || !plain(row) || row.help_id)
                faults.push_back(format("mouse row %d, the last, is no plain end row", number));
        } else if (i + 1 == last) {
            if (row.kind != MOUSE_END_PARENT || !plain(row) || row.help_id)
                faults.push_back(format("mouse row %d, before the last, is no plain end of the parent", number));
        } else if (row.kind != MOUSE_CHILD) {
            faults.push_back(format("mouse row %d is of kind %u among the clickable rows", number, row.kind));
        } else {
            if (row.key_event && row.has_action)
                faults.push_back(format("mouse row %d has both a key event and a function", number));
            if (!row.key_event && !row.has_action)
                faults.push_back(format("mouse row %d has neither a key event nor a function", number));
            if (!takes_a_left_click(row.mouse_flags))
                faults.push_back(format("mouse row %d takes flags 0x%08X: no left click, held or dragged", number,
                                        row.mouse_flags));
            if (row.cursor < CURSOR_UP || row.cursor > CURSOR_HAND)
                faults.push_back(format("mouse row %d shows cursor %d", number, row.cursor));
        }
    }
    if (rows.size() < 3) faults.push_back("the mouse list has no parent, end of parent and end rows");
    return faults;
}

// The faults of a gauge's records as the host reads them when the gauge is
// placed alone: one of the module's, by name, or a fixture's header.
template <typename Gauge>
std::vector<std::string> faults_of(Gauge& gauge) {
    Panel panel;
    try {
        return record_faults(panel.records(panel.place(gauge)));
    } catch (const PanelError& error) {
        return {error.what()};
    }
}

std::vector<std::string> module_gauges() {
    Panel panel;
    std::vector<std::string> names;
    for (GaugeHeader* gauge : panel.module().gauges()) names.push_back(gauge->name);
    return names;
}

TEST(GaugeTable, EveryGaugeKeepsTheRecordRules) {
    const std::vector<std::string> gauges = module_gauges();
    ASSERT_FALSE(gauges.empty());
    for (const std::string& gauge : gauges) EXPECT_THAT(faults_of(gauge), IsEmpty()) << gauge;
}

// ---------------------------------------------------------------- sounds

// The sound library's calls of a gauge placed alone, at each step from its
// start to its stop, with one frame between.
struct SoundRun {
    Calls install, init, connect, frame, disconnect;
};

template <typename Gauge>
SoundRun run_alone(Gauge& gauge) {
    Panel             panel;
    const PlacementId id = panel.place(gauge);
    SoundRun          run;
    const auto        step = [&](uint32_t service_id, Calls& calls) {
        panel.service(id, service_id);
        calls = ops_of(panel.take_sound_calls());
    };
    step(SVC_INSTALL, run.install);
    step(SVC_INIT, run.init);
    step(SVC_CONNECT, run.connect);
    panel.frame();
    run.frame = ops_of(panel.take_sound_calls());
    step(SVC_DISCONNECT, run.disconnect);
    return run;
}

std::vector<std::string> paths_of(int32_t op, std::initializer_list<const Calls*> steps) {
    std::vector<std::string> paths;
    for (const Calls* calls : steps)
        for (const auto& [call, path] : *calls)
            if (call == op) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A gauge frees on disconnect every sound it loaded from its start up to its
// first frame.
std::vector<std::string> sound_faults(const SoundRun& run) {
    const std::vector<std::string> loaded =
        paths_of(SOUND_LOAD, {&run.install, &run.init, &run.connect, &run.frame});
    const std::vector<std::string> freed = paths_of(SOUND_FREE, {&run.disconnect});
    std::vector<std::string>       unfreed, faults;
    std::set_difference(loaded.begin(), loaded.end(), freed.begin(), freed.end(), std::back_inserter(unfreed));
    for (const std::string& path : unfreed) faults.push_back("loads " + path + " and does not free it on disconnect");
    return faults;
}

TEST(GaugeTable, EveryGaugeFreesOnDisconnectTheSoundsItLoads) {
    for (const std::string& gauge : module_gauges()) EXPECT_THAT(sound_faults(run_alone(gauge)), IsEmpty()) << gauge;
}

// The slots each gauge loads, in the order it loads and frees them: on
// connect, and three warnings on install. A gauge not listed loads none.
struct GaugeSounds {
    const char*              gauge;
    uint32_t                 loaded_on;
    std::vector<std::string> slots;
};

std::vector<GaugeSounds> sounds_of_gauges() {
    std::vector<GaugeSounds> table;
    for (const char* gauge : {"FLOOD_SW", "ANTICOLLISION", "NAV_LIGHTS", "WING_FLOOD_LIGHTS", "LANDING_LIGHT1",
                              "TAXI_LIGHTS", "PITOT", "ENGICE_INBD", "ENGICE_OUTBD", "SCOOPS_ICE", "STARTMAN_SEL",
                              "START_ARM", "ANTISKID_SW"})
        table.push_back({gauge, SVC_CONNECT, {kClick}});
    for (const char* gauge : {"BATTERYSW", "EMERLIGHTS", "WINDSHIELD_HEAT", "IGNITION_OVERRIDE", "IGNITION_CONT"})
        table.push_back({gauge, SVC_CONNECT, {kBigClick}});
    for (const char* gauge : {"SMOKING_SIGN", "SEATBELT_SIGN"}) table.push_back({gauge, SVC_CONNECT, {kChime}});
    // clang-format off
    const GaugeSounds others[] = {
        {"CLOCK",         SVC_CONNECT, {kInverters}},
        {"FA_CALL",       SVC_CONNECT, {kDingDong}},
        {"MECH_CALL",     SVC_CONNECT, {kExternalElec, kAirCart, kCockpitToGround, kAirOff, kAllClear}},
        {"FLAPS",         SVC_CONNECT, {kGearWarning}},
        {"ALT_SEL",       SVC_CONNECT, {kAltitudeAlert}},
        {"ALT_SEL60",     SVC_CONNECT, {kAltitudeAlert}},
        {"THROTTLE_QUAD", SVC_CONNECT, {kSpoolUp, kTakeoffWarning}},
        {"RADALT1",       SVC_CONNECT, {kCallout2500, kCallout1000, kCallout500, kCallout100, kCallout50,
                                        kCallout40, kCallout30, kCallout20, kCallout10, kCalloutMinimums}},
        {"OVRSPD_WARN",   SVC_CONNECT, {kOverspeed}},
        {"STALL_TEST",    SVC_CONNECT, {kStickShaker}},
        {"TRIM_SOUND",    SVC_INSTALL, {kTrimSound}},
        {"BELOW_GS",      SVC_INSTALL, {kGlideslope}},
        {"GPWS",          SVC_INSTALL, {kSinkRate, kPullUp}},
    };
    // clang-format on
    table.insert(table.end(), std::begin(others), std::end(others));
    return table;
}

TEST(GaugeTable, EveryGaugeLoadsTheSlotsOfItsOwnAndNoOthers) {
    const std::vector<GaugeSounds> table = sounds_of_gauges();
    for (const std::string& gauge : module_gauges()) {
        SCOPED_TRACE(gauge);
        const auto listed = std::find_if(table.begin(), table.end(), [&](const GaugeSounds& g) { return g.gauge == gauge; });
        Calls loads, frees;
        if (listed != table.end()) {
            for (const std::string& slot : listed->slots) {
                loads.emplace_back(SOUND_LOAD, slot);
                frees.emplace_back(SOUND_FREE, slot);
            }
        }
        const bool on_install = listed != table.end() && listed->loaded_on == SVC_INSTALL;
        const SoundRun run    = run_alone(gauge);
        EXPECT_EQ(run.install, on_install ? loads : Calls{});
        EXPECT_THAT(run.init, IsEmpty());
        EXPECT_EQ(run.connect, on_install ? Calls{} : loads);
        EXPECT_EQ(run.disconnect, frees);
    }
}

// ---------------------------------------------------------------- fixtures

int32_t VORLAN_CALL does_nothing(MousePoint*, uint32_t) { return 0; }

// A gauge of the test's own that keeps every rule: a background holding a
// face and a lamp, the lamp holding its glass, and a mouse list with a
// key-event row and a function row. A case breaks one rule in it. It must
// outlive the panel it is placed on.
struct Fixture {
    Fixture() {
        const auto image = [&](uint32_t bitmap, Element** children) {
            return StaticImage{.element = {.kind = KIND_STATIC_IMAGE, .bitmap_id = bitmap, .gauge = &header,
                                           .children = children, .image_flags = IMAGE_KEYED}};
        };
        background = image(1, background_children);
        face       = image(2, nullptr);
        glass      = image(4, nullptr);
        lamp = {.element = {.kind = KIND_ICON, .bitmap_id = 3, .gauge = &header, .children = lamp_children,
                            .image_flags = IMAGE_LAMP},
                .image_count = 1};
        background_children[0] = &face.element;
        background_children[1] = &lamp.element;
        lamp_children[0]       = &glass.element;
        glass_alone[0]         = &glass.element;
        root                   = &background.element;
        // clang-format off
        mouse[0] = {.kind = MOUSE_PARENT,     .cursor = CURSOR_NONE, .help_id = 0xAB86};
        mouse[1] = {.kind = MOUSE_CHILD, .width = 10, .height = 10, .cursor = CURSOR_HAND,
                    .mouse_flags = MOUSE_LEFT_CLICK,  .key_event = 0x10000};
        mouse[2] = {.kind = MOUSE_CHILD, .x = 10, .width = 10, .height = 10, .cursor = CURSOR_UP,
                    .mouse_flags = MOUSE_LEFT_REPEAT, .action = does_nothing};
        mouse[3] = {.kind = MOUSE_END_PARENT, .cursor = CURSOR_NONE};
        mouse[4] = {.kind = MOUSE_END,        .cursor = CURSOR_NONE};
        // clang-format on
        header = {.version = 800, .name = "FIXTURE", .root = &root, .size_x_mm = 100, .mouse_areas = mouse};
    }
    Fixture(const Fixture&) = delete;

    StaticImage background{}, face{}, glass{};
    Icon        lamp{};
    Element*    background_children[3] = {};
    Element*    lamp_children[2]       = {};
    Element*    glass_alone[2]         = {};  // a child array of its own for the glass
    Element*    root                   = nullptr;
    MouseArea   mouse[5]               = {};
    GaugeHeader header{};
};

// A list the host reads to its limit without finding its end.
std::array<MouseArea, MAX_RECORD_ROWS + 1> endless_rows() {
    std::array<MouseArea, MAX_RECORD_ROWS + 1> rows{};
    for (MouseArea& row : rows)
        row = {.kind = MOUSE_CHILD, .width = 1, .height = 1, .cursor = CURSOR_HAND, .mouse_flags = MOUSE_LEFT_CLICK,
               .key_event = 0x10000};
    rows[0] = {.kind = MOUSE_PARENT, .cursor = CURSOR_NONE};
    return rows;
}

struct BrokenRule {
    const char*                    rule;
    std::function<void(Fixture&)>  breaks;
    const char*                    fault;  // a part of what the check says
};

TEST(GaugeTable, EachRecordRuleFailsOnAGaugeThatBreaksIt) {
    static Fixture other;  // a gauge of its own, whose glass another copies
    static auto    endless = endless_rows();
    const BrokenRule cases[] = {
        {"record version",      [](Fixture& f) { f.header.version = 700; },                      "record version 700"},
        {"width",               [](Fixture& f) { f.header.size_x_mm = 90; },                     "90 mm"},
        {"user data",           [](Fixture& f) { f.header.user_data = 1; },                      "user data 1"},
        {"root",                [](Fixture& f) { f.root = &f.lamp.element; },                    "root"},
        {"one parent",          [](Fixture& f) { f.face.element.children = f.glass_alone; },     "two parents"},
        {"own child array",     [](Fixture& f) { f.face.element.children = f.lamp_children; },   "child array of element 2"},
        {"own gauge",           [](Fixture& f) { f.lamp_children[0] = &other.glass.element; },   "element 4 names another"},
        {"no extra flags",      [](Fixture& f) { f.face.element.extra_flags = 1; },              "extra flags"},
        {"list ended",          [](Fixture& f) { f.header.mouse_areas = endless.data(); },       "does not end"},
        {"end of parent",       [](Fixture& f) { f.mouse[3] = f.mouse[4]; },                     "end of the parent"},
        {"plain parent row",    [](Fixture& f) { f.mouse[0].cursor = CURSOR_HAND; },             "row 1"},
        {"plain end row",       [](Fixture& f) { f.mouse[4].help_id = 0xAB86; },                 "end row"},
        {"not both",            [](Fixture& f) { f.mouse[1].action = does_nothing; },            "both"},
        {"not neither",         [](Fixture& f) { f.mouse[2].action = nullptr; },                 "neither"},
        {"a left click",        [](Fixture& f) { f.mouse[1].mouse_flags = 0x20400000; },         "0x20400000"},
        {"a cursor",            [](Fixture& f) { f.mouse[2].cursor = CURSOR_NONE; },             "cursor -1"},
        {"no extra in a row",   [](Fixture& f) { f.mouse[2].extra = 1; },                        "extra 0x1"},
    };
    {
        Fixture kept;
        EXPECT_THAT(faults_of(kept.header), IsEmpty());
    }
    for (const BrokenRule& c : cases) {
        SCOPED_TRACE(c.rule);
        Fixture broken;
        c.breaks(broken);
        EXPECT_THAT(faults_of(broken.header), Contains(HasSubstr(c.fault)));
    }
}

// The fixture's slot: a handle the sound library fills.
uint32_t fixture_handle = 0;

void VORLAN_CALL loads_and_frees(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_CONNECT) sound_load(&fixture_handle, kChime.c_str());
    if (service_id == SVC_DISCONNECT) sound_free(&fixture_handle);
}

void VORLAN_CALL loads_and_forgets(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id == SVC_INSTALL) sound_load(&fixture_handle, kChime.c_str());
}

TEST(GaugeTable, TheSoundRuleFailsOnAGaugeThatKeepsASoundLoaded) {
    const struct {
        ServiceFn                service;
        std::vector<std::string> faults;
    } cases[] = {
        {loads_and_frees, {}},
        {loads_and_forgets, {"loads " + kChime + " and does not free it on disconnect"}},
    };
    for (const auto& c : cases) {
        Fixture gauge;
        gauge.header.service = c.service;
        EXPECT_EQ(sound_faults(run_alone(gauge.header)), c.faults);
    }
}

}  // namespace
}  // namespace vorlan
