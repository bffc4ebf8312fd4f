// The panel: places gauges by registered name, delivers service calls, walks
// element trees calling update functions, and turns mouse clicks into key
// events or mouse-function calls, as the simulator's panel system does.
//
// Each panel owns everything it runs on: its own copy of the module, its
// simulator stand-in, its sound library state and log, its held mouse button.
// The module's calls to the host services and to the sound library carry no
// context, so for the length of each operation of a panel (a frame, a click,
// a start) those calls are bound to that panel, and the binding before is
// restored afterwards. Two panels in one process never see each other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/records.h"
#include "host/loader/module.h"
#include "host/panel/bitmaps.h"
#include "host/panel/gauge_records.h"
#include "host/panel/views.h"
#include "host/sim/sim.h"

struct FSSoundLibrary;

namespace vorlan {

struct Turning;

class Panel {
  public:
    // Loads a private copy of the module, so each panel starts from the
    // module's initial state.
    explicit Panel(const std::filesystem::path& module_file = module_beside_program());
    // A panel on a module already loaded, its variables as they stand: for
    // a caller that loads the module once and sets its data back itself
    // (the fuzzer, whose coverage counters live in the one copy it loaded).
    explicit Panel(std::shared_ptr<Module> module);
    ~Panel();
    Panel(const Panel&)            = delete;
    Panel& operator=(const Panel&) = delete;

    Sim&    sim() { return sim_; }
    Module& module() { return *module_; }
    // Where the module's bitmaps lie: the art folder beside the module file.
    const std::filesystem::path& art_folder() const { return art_folder_; }

    // ------------------------------------------------------------ placing

    // Places the gauge registered under name at the panel's origin, with the
    // size of its background; an unknown name is a PanelError. With
    // load_bitmaps false the host leaves every image's data as the module
    // has it (zero: no width, no height), as before its bitmaps load.
    PlacementId place(const std::string& name, bool load_bitmaps = true);
    // Places it at (x, y) in panel pixels; a size of 0 takes the
    // background's size. A gauge may be placed any number of times.
    PlacementId place(const std::string& name, int32_t x, int32_t y, int32_t width = 0, int32_t height = 0);
    // Places a gauge the module does not list (a fixture of the caller's
    // own, which must outlive the panel), as if it did.
    PlacementId place(GaugeHeader& gauge, int32_t x = 0, int32_t y = 0);

    // Every placement, in placement order.
    std::vector<PlacementView> placements() const;
    // The first placement of the gauge registered under name; a PanelError
    // when it is not on the panel.
    PlacementId placement(const std::string& name) const;

    // A picture under every gauge (a window's background, from its panel
    // configuration), drawn stretched to its box; later ones over earlier.
    struct Backdrop {
        int32_t                       x      = 0;  // panel pixels
        int32_t                       y      = 0;
        int32_t                       width  = 0;
        int32_t                       height = 0;
        std::shared_ptr<const Bitmap> bitmap;
    };
    void                         add_backdrop(Backdrop backdrop) { backdrops_.push_back(std::move(backdrop)); }
    const std::vector<Backdrop>& backdrops() const { return backdrops_; }

    // ------------------------------------------------------------ running

    // SVC_INSTALL, then SVC_INIT, then SVC_CONNECT, each to every placement
    // in placement order.
    void start();
    // SVC_DISCONNECT to every placement, in reverse order.
    void stop();
    // One service call to one placement, as the host would make it.
    void service(const std::string& name, uint32_t service_id);
    void service(PlacementId placement, uint32_t service_id);

    // Frames: SVC_UPDATE to every placement, then placement by placement
    // SVC_PRE_DRAW and the element updates in tree order. The tick counter
    // advances by one every frames_per_tick frames, before the frame's
    // updates.
    void frame(int count = 1);
    void set_frames_per_tick(int frames) { frames_per_tick_ = frames < 1 ? 1 : frames; }
    // What the simulator does in each frame between the update pass and the
    // draw pass: its variables move on while the host draws. Nothing unless
    // given; an empty function takes it away.
    void between_passes(std::function<void()> change) { between_passes_ = std::move(change); }
    // Frames run since the panel was made.
    uint32_t frames_run() const { return frames_run_; }

    // The module's calls a frame makes, in the frame's order: SVC_UPDATE to
    // every placement, then placement by placement SVC_PRE_DRAW and its
    // elements' update functions as the frame calls them (x before y before
    // the angle). For whoever makes the same calls without the panel: the
    // benchmarks' floor.
    struct ElementCall {
        UpdateFn update;
        Element* element;
    };
    struct PlacementCalls {
        GaugeHeader*             header;
        std::vector<ElementCall> updates;
    };
    std::vector<PlacementCalls> frame_calls() const;

    // ------------------------------------------------------------ mouse

    // A click is a press and a release at the same point, in the gauge's own
    // pixels. A press on a repeating row calls again every repeat_frames
    // frames while held; a move while pressed on a moving row calls again
    // with the new point. A click that hits no row does nothing and returns
    // false. Name-addressed calls address the gauge's first placement. The
    // row's function is given the event's flags: a left click unless the
    // caller says otherwise (the simulator passes other buttons' flags too).
    bool click(const std::string& name, MousePoint point);
    bool click(PlacementId placement, MousePoint point, uint32_t flags = MOUSE_LEFT_CLICK);
    bool press(const std::string& name, MousePoint point);
    bool press(PlacementId placement, MousePoint point, uint32_t flags = MOUSE_LEFT_CLICK);
    void move_to(MousePoint point);
    void release();
    static constexpr int repeat_frames = 3;
    // The clickable row a press at point takes: its number among the
    // gauge's clickable rows, from 1 in list order, or 0 for none. Rows are
    // tested in list order and the first whose box holds the point wins.
    int row_at(const std::string& name, MousePoint point) const;
    int row_at(PlacementId placement, MousePoint point) const;

    // ------------------------------------------------------------ reading back

    // Elements are numbered from 1 in tree order; the view is what the last
    // frame drew.
    ElementView element(const std::string& name, int number) const;
    ElementView element(PlacementId placement, int number) const;
    double      value(const std::string& name, int number) const { return element(name, number).value; }
    double      value(PlacementId placement, int number) const { return element(placement, number).value; }
    int         element_count(const std::string& name) const;
    int         element_count(PlacementId placement) const;

    // The placement's records as the host read them when it was placed.
    const GaugeRecords& records(const std::string& name) const;
    const GaugeRecords& records(PlacementId placement) const;
    // The header the placement was placed from, to read its records again.
    const GaugeHeader&  header(PlacementId placement) const;

    // Everything the module asked of the sound library since the panel was
    // made, or since the last take.
    std::vector<SoundCall> sound_calls() const;
    std::vector<Play>      sounds() const;  // the plays alone
    // The same, and forgets them.
    std::vector<SoundCall> take_sound_calls();
    std::vector<Play>      take_sounds();
    // Whether a sound of this file is playing now.
    bool                   sound_playing(const std::string& path) const;
    // Results of coming loads and plays; unscripted ones succeed.
    void script_sound_load(int32_t result);
    void script_sound_play(int32_t result);

    // ------------------------------------------------------------ the sound track

    // Whether this build's sound library mixes (the Windows one records the
    // calls only).
    static bool can_mix_sound();
    // From now on the panel's sound library finds the module's wave files
    // under folder (the one that holds Sound/), decodes them and mixes every
    // sound that plays into one track: a file that is missing or no audio
    // fails to load and its slot stays silent. Given before the first sound
    // call (before start); a PanelError when it comes later or when this
    // build cannot mix.
    void set_sound_folder(const std::filesystem::path& folder);
    // What has been heard by the end of the current tick, and what still
    // rings on from it (see FSSound's mixer); the panel goes on mixing. A
    // PanelError without a sound folder.
    SoundTrack sound_track() const;
    // What has been heard by the end of the current tick and was not taken
    // before (at the track's rate), taken: the panel forgets it, so that a
    // panel that runs for hours and takes its sound as it goes holds only
    // what is still to come; sound_track then starts where this left off. A
    // PanelError without a sound folder.
    std::vector<float> take_sound_heard();

    // Called through the service table.
    void read_into(SimVar& var) const {
        var.value = sim_.get(var.id);
        if (noting_reads_) note_read(var.id);
    }

    // While on, the panel notes every simulator variable the module reads,
    // itself or through its elements' sources (those of the gauges placed,
    // as soon as they are): what a validator turns hostile. The ids come in
    // ascending order, each once.
    void                         note_variables_read(bool on);
    const std::vector<uint32_t>& variables_read() const { return variables_read_; }

  private:
    void note_read(uint32_t id) const;
    struct Placed;
    struct Held {
        const MouseArea* row;
        MousePoint       point;
        const char*      gauge;  // its name, for a report of a crash in its function
        int              frames_held = 0;
    };
    class Binding;

    PlacementId   add(GaugeHeader& gauge, int32_t x, int32_t y, int32_t width, int32_t height, bool load_bitmaps);
    Placed&       placed(PlacementId placement);
    const Placed& placed(PlacementId placement) const;
    void          call_service(Placed& gauge, uint32_t service_id);
    static void   plan_drawing(Placed& gauge, const Sim& sim);
    void          note_sources(const Placed& gauge) const;
    void          draw(Placed& gauge);
    void          draw_steps(Placed& gauge);
    void          turn_needles(uint32_t tick);
    void          keep_drawn();
    static void   keep_drawn(Placed& gauge);
    void          act(const MouseArea& row, MousePoint point, uint32_t flags, const char* gauge);

    std::shared_ptr<Module>              module_;
    std::filesystem::path                art_folder_;
    Sim                                  sim_;
    FSSoundLibrary*                      sounds_ = nullptr;
    std::vector<std::unique_ptr<Placed>> placed_;
    std::vector<Backdrop>                backdrops_;
    std::vector<Turning*>                turning_;  // every placement's needles with a turn limit, in order
    uint32_t                             needles_tick_ = 0;  // the tick the needles last turned in
    std::optional<Held>                  held_;
    int                                  frames_per_tick_ = 1;
    std::function<void()>                between_passes_;
    uint32_t                             frames_run_      = 0;
    bool                                 noting_reads_    = false;
    mutable std::vector<uint32_t>        variables_read_;
};

// Writes a track as a 16-bit mono WAV file. False, and the reason, when the
// file cannot be written or this build cannot write sound.
bool write_sound_track(const std::filesystem::path& file, const SoundTrack& track, std::string* error);

}  // namespace vorlan
