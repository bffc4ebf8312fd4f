// run: places gauges, runs frames and prints what the panel shows. The first
// frame is printed in full; after it, each frame prints only the lines that
// changed, and a run of frames that change nothing is printed as one line.
#include <map>
#include <optional>

#include "host/cli/cli.h"
#include "host/cli/commands.h"
#include "host/config/panel_config.h"
#include "host/config/power_source.h"
#include "host/names/names.h"
#include "host/panel/panel.h"
#include "host/scenario/runner.h"
#include "host/sim/key_events.h"
#if VORLAN_HAVE_RENDER
#include "host/render/render.h"
#endif

namespace vorlan::cli {
namespace {

// One printed line with the key that Trace matches it by. Equality compares slot and text, which
// is what lets whole frames be compared as vectors.
struct Line {
    std::string slot;  // what the line is about: the same slot in two frames is the same thing
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
};

const char* op_name(int32_t op) {
    switch (op) {
        case SOUND_LOAD: return "load";
        case SOUND_PLAY: return "play";
        case SOUND_STOP: return "stop";
        case SOUND_FREE: return "free";
        default: return "?";
    }
}

// Adds one line for each element of a placement. Names are looked up by the gauge's own name,
// while the text shows the placement's label.
void add_element_lines(const Panel& panel, const PlacementView& placement, std::vector<Line>& lines) {
    for (int n = 1; n <= panel.element_count(placement.id); ++n) {
        const ElementView view = panel.element(placement.id, n);
        std::string       text = format("%s %2d %-6s %5u value %-10g", placement.label.c_str(), n,
                                        kind_name(view.kind), view.bitmap_id, view.value);
        if (view.kind == KIND_NEEDLE) text += format(" at %.1f deg", view.degrees);
        if (view.kind == KIND_ICON)
            text += view.image < 0 ? std::string(" shows nothing") : format(" shows %lld", static_cast<long long>(view.image));
        if (view.hidden) text += " hidden";
        // The value is padded to ten columns, so a line with nothing after it would end in spaces:
        // 5 leaves nine. They are cut before the name is added.
        text.erase(text.find_last_not_of(' ') + 1);
        const std::string name = names::element_name(placement.name, n);
        if (!name.empty()) text += "  \"" + name + "\"";
        // The slot uses the placement's index, not the gauge name, so two placements of one gauge
        // are kept apart.
        lines.push_back({format("element %d %d", placement.id.index, n), text});
    }
}

// Key events and sound calls, each occurrence its own slot; the track hears
// the sound calls too.
void add_event_lines(Panel& panel, TrackWriter& track, std::vector<Line>& lines) {
    // Counts equal texts within this call only. Two equal key events get "event 1 ..." and "event
    // 2 ...", and an event sent once in every frame gets the same slot each time, so Trace sees it
    // as unchanged.
    std::map<std::string, int> seen;
    auto add = [&](std::string text) {
        const int nth = ++seen[text];
        lines.push_back({format("event %d ", nth) + text, text});
    };
    for (const Key& key : panel.sim().take_keys())
        add("key event " + names::event_text(key.event) + format(" value %d", key.value) + unhandled_note(key.event));
    // Taken once and shared: the track hears the calls first, then the same list is printed.
    const std::vector<SoundCall> calls = panel.take_sound_calls();
    track.hear(calls);
    for (const SoundCall& call : calls) {
        std::string text = format("sound %s %s", op_name(call.op), call.path.c_str());
        if (call.op == SOUND_PLAY && call.loop) text += " (looping)";
        // For a load, 1 is the result that means success; any other is printed, with the error
        // text when there is one.
        if (call.op == SOUND_LOAD && call.result != 1)
            text += format(" failed (%d)%s%s", call.result, call.error.empty() ? "" : ": ", call.error.c_str());
        add(text);
    }
}

void print_lines(const std::vector<Line>& lines, std::ostream& out) {
    for (const Line& line : lines) out << "  " << line.text << "\n";
}

// Prints frame by frame what changed since the frame before.
class Trace {
  public:
    explicit Trace(std::ostream& out) : out_(out) {}

    // Compares a frame with the one before. Equal frames are only noted, to be printed later as
    // one run; otherwise the pending run is closed first, so the output stays in frame order.
    // Frame 1 is always printed in full.
    void frame(int number, uint32_t tick, std::vector<Line> lines) {
        // The order of the lines counts too. If they merely change places, the frame gets its
        // heading and a count of unchanged lines.
        if (number > 1 && lines == last_) {
            if (!same_from_) same_from_ = {number, tick};
            same_to_ = {number, tick};
            return;
        }
        end_run();
        out_ << format("frame %d (tick %u)\n", number, tick);
        if (number == 1) {
            print_lines(lines, out_);
        } else {
            int unchanged = 0;
            for (const Line& line : lines) {
                // Matching goes by slot, so a needle that moves is the same line with new text and
                // is printed, while a line whose slot is new has no match and is printed as well.
                const Line* before = find(last_, line.slot);
                if (before && before->text == line.text)
                    ++unchanged;
                else
                    out_ << "  " << line.text << "\n";
            }
            // Slots that were there before and are gone now. An event's slot contains its text, so
            // one that is not sent again shows up here.
            for (const Line& line : last_)
                if (!find(lines, line.slot)) out_ << "  no more: " << line.text << "\n";
            // Naming the previous frame holds even after a run, since each frame of a run equals
            // the last one printed.
            if (unchanged) out_ << format("  (%d more lines as in frame %d)\n", unchanged, number - 1);
        }
        last_          = std::move(lines);
        last_printed_  = number;
    }

    // Ends a run of unchanged frames.
    void end_run() {
        if (!same_from_) return;
        // The frame before the run is the one it repeats: if 5 was printed and 6 to 9 were equal,
        // this prints "frames 6 to 9 ... each as frame 5". A run of a single frame gets the
        // shorter wording.
        if (same_from_->first == same_to_.first)
            out_ << format("frame %d (tick %u): as frame %d\n", same_from_->first, same_from_->second,
                           same_from_->first - 1);
        else
            out_ << format("frames %d to %d (ticks %u to %u): each as frame %d\n", same_from_->first,
                           same_to_.first, same_from_->second, same_to_.second, same_from_->first - 1);
        // Without the reset, the next call would print the same run again.
        same_from_.reset();
    }

  private:
    static const Line* find(const std::vector<Line>& lines, const std::string& slot) {
        for (const Line& line : lines)
            if (line.slot == slot) return &line;
        return nullptr;
    }

    std::ostream&                        out_;
    std::vector<Line>                    last_;
    int                                  last_printed_ = 0;
    // First frame of the pending run with its tick; empty when there is none. same_to_ has meaning
    // only while this is set.
    std::optional<std::pair<int, uint32_t>> same_from_;
    std::pair<int, uint32_t>             same_to_{};
};

}  // namespace

int run(const Options& options, std::ostream& out, std::ostream& err) {
    TrackWriter track(options);
    Panel       panel(options.module);
    track.attach(panel);
    apply_settings(options, panel.sim());
    if (options.panel) config::place(panel, config::read_panel_config(*options.panel, config::gauge_names(panel.module())));
    for (const std::string& name : options.gauges) panel.place(name);
    const std::vector<PlacementView> placements = panel.placements();
    std::string                      gauges;
    for (const PlacementView& placement : placements) gauges += " " + placement.name;
    const std::string warning = config::power_warning(
        panel, options.panel ? "add CLOCK to the panel configuration (its gauge00, as panels/cockpit.cfg has it)"
                             : "place CLOCK too, first: panelhost run CLOCK" + gauges);
    if (!warning.empty()) err << "panelhost: " << warning << "\n";

    out << "start\n";
    panel.start();
    std::vector<Line> events;
    add_event_lines(panel, track, events);
    print_lines(events, out);

    Trace trace(out);
    for (int frame = 1; frame <= options.frames; ++frame) {
        panel.frame();
        std::vector<Line> lines;
        for (const PlacementView& placement : placements) add_element_lines(panel, placement, lines);
        add_event_lines(panel, track, lines);
        trace.frame(frame, panel.sim().ticks(), std::move(lines));
    }
    trace.end_run();

    track.take(panel);
    panel.stop();
    out << "stop\n";
    events.clear();
    add_event_lines(panel, track, events);
    print_lines(events, out);
    track.write(out);
    return 0;
}

int fly(const Options& options, std::ostream& out, std::ostream& err) {
    TrackWriter        track(options);
    scenario::Snapshot snapshot;
#if VORLAN_HAVE_RENDER
    // The whole panel, each window below the one before, as the last frame drew it.
    snapshot = [folder = options.pictures, stem = options.scenario.stem().string()](
                   Panel& panel, const std::vector<config::PlacedWindow>&, const std::string& name) {
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / (stem + "-" + name + ".png");
        render::write_png(render::render_panel(panel), file);
        return file.string();
    };
#endif
    scenario::RunOptions flight{.module         = options.module,
                                .panel          = options.panel,
                                .sets           = options.sets,
                                .holds          = options.holds,
                                .progress       = options.terminal,
                                .progress_after = std::chrono::milliseconds(200),
                                .snapshot       = snapshot};
    if (track.wanted()) {
        flight.before_start = [&track](Panel& panel) { track.attach(panel); };
        flight.on_sound_calls = [&track](const std::vector<SoundCall>& calls) { track.hear(calls); };
        flight.before_stop    = [&track](const Panel& panel) { track.take(panel); };
    }
    const int status = scenario::run_scenario(options.scenario, flight, out, err);
    track.write(out);
    return status == scenario::FLIGHT_BAD ? EXIT_BAD_INPUT : status == scenario::FLIGHT_FAILED ? EXIT_FAILED : EXIT_OK;
}

}  // namespace vorlan::cli
