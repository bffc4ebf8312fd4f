// The panel: places gauges by registered name, delivers service calls, walks
// element trees calling update functions, and turns mouse clicks into key
// events or mouse-function calls, as the simulator's panel system does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/records.h"
#include "host/loader/module.h"
#include "host/sim/sim.h"

namespace vorlan {

// A request the panel cannot carry out: an unknown gauge or element.
struct PanelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the host made of one element in the last frame.
struct ElementView {
    uint32_t kind      = 0;
    uint32_t bitmap_id = 0;
    double   x         = 0;  // the values the element was given, by axis
    double   y         = 0;
    double   angle     = 0;
    double   value     = 0;  // the one that matters for its kind
    double   degrees   = 0;  // a needle's turn, clockwise from straight up
    bool     hidden    = false;
    int64_t  image     = -1;  // the bitmap an icon shows, or -1 for none
};

// The sound library's operations, by their ordinals.
enum SoundOp : int32_t {
    SOUND_LOAD = 1,
    SOUND_PLAY = 7,
    SOUND_STOP = 13,
    SOUND_FREE = 14,
};

struct SoundCall {
    int32_t     op;  // a SoundOp
    std::string path;
    int32_t     loop;
    int32_t     result;
    uint32_t    handle;
};

struct Play {
    std::string path;
    int32_t     loop;
    friend bool operator==(const Play&, const Play&) = default;
};

// The size in pixels the host gives a bitmap when it loads it.
struct BitmapSize {
    int32_t width;
    int32_t height;
};
BitmapSize bitmap_size(uint32_t bitmap_id);

class Panel {
  public:
    // Loads a private copy of the module, so each panel starts from the
    // module's initial state.
    explicit Panel(const std::filesystem::path& module_file = module_beside_program());
    ~Panel();
    Panel(const Panel&)            = delete;
    Panel& operator=(const Panel&) = delete;

    Sim&    sim() { return sim_; }
    Module& module() { return *module_; }

    // Places the gauge registered under name; an unknown name is a PanelError.
    // With load_bitmaps false the host leaves every image's data as the
    // module has it (zero: no width, no height), as before its bitmaps load.
    void place(const std::string& name, bool load_bitmaps = true);

    // SVC_INSTALL, then SVC_INIT, then SVC_CONNECT, each to every placed
    // gauge in placement order.
    void start();
    // SVC_DISCONNECT to every placed gauge, in reverse order.
    void stop();
    // One service call to one gauge, as the host would make it.
    void service(const std::string& name, uint32_t service_id);

    // Frames: SVC_UPDATE to every gauge, then gauge by gauge SVC_PRE_DRAW and
    // the element updates in tree order. The tick counter advances by one
    // every frames_per_tick frames, before the frame's updates.
    void frame(int count = 1);
    void set_frames_per_tick(int frames) { frames_per_tick_ = frames < 1 ? 1 : frames; }

    // Mouse: a click is a press and a release at the same point. A press on a
    // repeating row calls again every repeat_frames frames while held; a move
    // while pressed on a moving row calls again with the new point. A click
    // that hits no row does nothing and returns false.
    bool click(const std::string& name, MousePoint point);
    bool press(const std::string& name, MousePoint point);
    void move_to(MousePoint point);
    void release();
    static constexpr int repeat_frames = 3;

    // Elements are numbered from 1 in tree order.
    ElementView element(const std::string& name, int number) const;
    double      value(const std::string& name, int number) const { return element(name, number).value; }
    int         element_count(const std::string& name) const;

    // Everything the module asked of the sound library since the panel was made.
    std::vector<SoundCall> sound_calls() const;
    std::vector<Play>      sounds() const;  // the plays alone
    // The same, and forgets them.
    std::vector<SoundCall> take_sound_calls();
    std::vector<Play>      take_sounds();
    bool                   sound_playing(const std::string& path) const;
    // Results of coming loads and plays; unscripted ones succeed.
    void script_sound_load(int32_t result);
    void script_sound_play(int32_t result);

    // Called through the service table.
    void read_into(SimVar& var) const;

  private:
    struct Placed;
    struct Held;

    Placed&       placed(const std::string& name);
    const Placed& placed(const std::string& name) const;
    void          activate();
    void          call_service(Placed& gauge, uint32_t service_id);
    void          draw(Placed& gauge);
    void          draw_element(Placed& gauge, size_t index);
    void          act(Placed& gauge, const MouseArea& row, MousePoint point, uint32_t flags);

    std::unique_ptr<Module>  module_;
    Sim                      sim_;
    std::vector<Placed>      gauges_;
    std::unique_ptr<Held>    held_;
    int                      frames_per_tick_ = 1;
    int                      frame_count_     = 0;
    int32_t                  sound_calls_seen_ = 0;
};

}  // namespace vorlan
