// The benchmarks' floor is the module's share of a frame alone: the very
// calls a panel frame makes, in the frame's own order, with nothing of the
// host around them. Two gauges of every kind of element that calls log
// each call; the frame's log and the floor's must be the same.
#include "support.h"

#if VORLAN_HAVE_BENCHMARK

#include <string>
#include <vector>

#include "host/bench/workload.h"

namespace vorlan {
namespace {

std::vector<std::string> calls;
Panel*                   reading = nullptr;  // whose services a function reads through

constexpr uint32_t kAirspeed = 0x3D;

template <char Gauge, char What>
double VORLAN_CALL logged(Element*) {
    calls.push_back(std::string{Gauge, ' ', What});
    return 0;
}

// The airspeed as the module reads it itself, through the host's service.
template <char Gauge>
double VORLAN_CALL reads_airspeed(Element*) {
    SimVar var{.id = kAirspeed};
    reading->module().services().read_sim_var(&var);
    calls.push_back(std::string{Gauge, ' ', 'r', ' '} + std::to_string(static_cast<int>(var.value)));
    return var.value;
}

template <char Gauge>
void VORLAN_CALL service(GaugeHeader*, uint32_t id, uint32_t) {
    if (id == SVC_UPDATE || id == SVC_PRE_DRAW) calls.push_back(std::string{Gauge, ' '} + (id == SVC_UPDATE ? "update" : "pre-draw"));
}

// A background, a needle with a variable of its own, a slider (x then y)
// and a sprite (x, y, angle) under it, and an icon that reads for itself.
template <char Name>
struct Gauge {
    Gauge() {
        needle = {.element = {.kind = KIND_NEEDLE, .bitmap_id = 2, .gauge = &header}, .source = {.id = kAirspeed},
                  .update = logged<Name, 'n'>};
        slider = {.element = {.kind = KIND_SLIDER, .bitmap_id = 2, .gauge = &header}, .update_x = logged<Name, 'x'>,
                  .update_y = logged<Name, 'y'>};
        sprite = {.element = {.kind = KIND_SPRITE, .bitmap_id = 2, .gauge = &header}, .update_x = logged<Name, 'X'>,
                  .update_y = logged<Name, 'Y'>, .update_angle = logged<Name, 'A'>};
        icon   = {.element = {.kind = KIND_ICON, .bitmap_id = 2, .gauge = &header}, .image_count = 1,
                  .update = reads_airspeed<Name>};
        children[0] = &needle.element;
        children[1] = &slider.element;
        children[2] = &sprite.element;
        children[3] = &icon.element;
        background  = {.element = {.kind = KIND_STATIC_IMAGE, .bitmap_id = 1, .gauge = &header, .children = children}};
        root        = &background.element;
        header      = {.version = 800, .name = name, .root = &root, .size_x_mm = 100, .service = service<Name>};
    }
    Gauge(const Gauge&) = delete;

    char        name[2] = {Name, 0};
    Needle      needle{};
    Slider      slider{};
    Sprite      sprite{};
    Icon        icon{};
    Element*    children[5] = {};
    StaticImage background{};
    Element*    root = nullptr;
    GaugeHeader header{};
};

TEST(Floor, MakesTheFramesCallsInTheFramesOrderAndGivesTheTickBack) {
    Gauge<'A'> a;
    Gauge<'B'> b;
    Panel      panel;
    reading = &panel;
    panel.place(a.header);
    panel.place(b.header);
    panel.sim().set(kAirspeed, 250);
    panel.start();

    calls.clear();
    panel.frame();
    const std::vector<std::string> frame = calls;
    const std::vector<std::string> order = {
        "A update", "B update",                                                          //
        "A pre-draw", "A n", "A x", "A y", "A X", "A Y", "A A", "A r 250",                //
        "B pre-draw", "B n", "B x", "B y", "B X", "B Y", "B A", "B r 250"};
    ASSERT_EQ(frame, order);

    bench::ModuleFloor floor(panel);
    const uint32_t     tick = panel.sim().ticks();
    panel.sim().set(kAirspeed, 260);  // the floor reads the variables as they stand when it is entered
    calls.clear();
    floor.enter();
    floor.frame();
    floor.frame();
    floor.leave();
    std::vector<std::string> twice = order;
    twice.insert(twice.end(), order.begin(), order.end());
    for (std::string& call : twice)
        if (call.ends_with("r 250")) call.replace(call.size() - 3, 3, "260");
    EXPECT_EQ(calls, twice);
    EXPECT_EQ(panel.sim().ticks(), tick + 2);  // the panel goes on from where the floor's frames left it

    // Left, the floor has given the panel its services back.
    calls.clear();
    panel.sim().set(kAirspeed, 270);
    panel.frame();
    EXPECT_EQ(calls.back(), "B r 270");
    reading = nullptr;
}

}  // namespace
}  // namespace vorlan

#endif
