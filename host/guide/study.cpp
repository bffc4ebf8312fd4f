// Studying a gauge: placed alone to see what it reads, sends and loads; then
// each of its areas clicked on a powered panel of its own, against the same
// frames without the click.
#include "host/guide/study.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "host/faces/faces.h"
#include "host/names/names.h"
#include "host/panel/panel.h"

namespace vorlan::guide {
namespace {

// Frames run before a click, and after it, so that what it started shows.
constexpr int SETTLE_FRAMES = 3;

uint32_t variable_named(const char* name) {
    const names::Named* named = names::variable(std::string_view(name));
    if (!named) throw std::logic_error(std::string("the vocabulary has no variable ") + name);
    return named->id;
}

// What one element shows, for telling a change: its value, or for an icon
// the index of its image (-1 for none).
struct Shown {
    double value  = 0;
    bool   hidden = false;
};

std::vector<Shown> shown_by(const Panel& panel, PlacementId id) {
    std::vector<Shown> shown;
    const int count = panel.element_count(id);
    for (int n = 1; n <= count; ++n) {
        const ElementView view = panel.element(id, n);
        shown.push_back({view.kind == KIND_ICON ? static_cast<double>(view.image_index) : view.value, view.hidden});
    }
    return shown;
}

bool holds(const MouseRecord& row, MousePoint point) {
    return row.x <= point.x && point.x < row.x + row.width && row.y <= point.y && point.y < row.y + row.height;
}

std::string number_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string file_of(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "a, b and c"
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string part_words(const std::string& gauge, const ElementRecord& element) {
    const std::string name = names::element_name(gauge, element.number);
    if (!name.empty()) return "the " + name;
    return std::string("its ") + kind_name(element.kind) + " (element " + std::to_string(element.number) + ")";
}

// With figures, the values the study's panel showed before and after.
std::string change_words(const std::string& gauge, const ElementRecord& element, const Change& change,
                         const MouseRecord& row, bool figures) {
    const std::string part = part_words(gauge, element);
    if (change.hidden_before != change.hidden_after) return (change.hidden_after ? "hides " : "shows ") + part;
    if (element.kind == KIND_ICON) {
        if (is_lamp(element)) {
            const faces::IconFace face = faces::icon_face(element.bitmap_id);
            const bool lit_before = faces::lamp_lit(face, int64_t(change.before)), lit_after = faces::lamp_lit(face, int64_t(change.after));
            if (lit_before != lit_after) return (lit_after ? "lights " : "puts out ") + part;
        }
        if (change.after < 0) return "blanks " + part;
        if (change.before < 0) return "shows " + part + (figures ? " at position " + number_text(change.after) : "");
        return "moves " + part +
               (figures ? " from position " + number_text(change.before) + " to " + number_text(change.after) : "");
    }
    // A drum's or a window's value is where its strip stands, a sprite's or
    // a slider's where it has moved to: no figure a pilot reads. A needle's
    // is the dial's.
    if (element.kind == KIND_MOVING_IMAGE) return "turns " + part;
    if (element.kind != KIND_NEEDLE) return "moves " + part;
    // The way the value went, unless the area's arrow says the other: then
    // it went round (a clock's hour from 0 back to 23).
    const bool  rose    = change.after > change.before;
    const bool  against = (rose && row.cursor == CURSOR_DOWN) || (!rose && row.cursor == CURSOR_UP);
    const char* way     = against ? " round" : rose ? " up" : " down";
    return (row.mouse_flags & MOUSE_REPEAT ? "steps " : "moves ") + part + way +
           (figures ? " (from " + number_text(change.before) + " to " + number_text(change.after) + ")" : "");
}

std::string key_words(const Key& key) {
    const names::Named* named = names::event(key.event);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%X", key.event);
    std::string text = named ? named->name : hex;
    if (key.value != 0) text += " (value " + std::to_string(key.value) + ")";
    return text;
}

std::string effect_words(const GaugeStudy& gauge, const MouseRecord& row, const Effect& effect, bool figures) {
    std::vector<std::string> clauses;
    std::vector<std::string> keys;
    for (const Key& key : effect.keys) {
        const std::string words = key_words(key);
        if (std::find(keys.begin(), keys.end(), words) == keys.end()) keys.push_back(words);
    }
    if (!keys.empty()) clauses.push_back("sends " + listed(keys));
    for (const Change& change : effect.changes) {
        const std::string words =
            change_words(gauge.name, gauge.records.elements[static_cast<size_t>(change.element - 1)], change, row, figures);
        if (std::find(clauses.begin(), clauses.end(), words) == clauses.end()) clauses.push_back(words);
    }
    std::vector<std::string> plays;
    for (const Play& play : effect.plays) {
        const std::string words = file_of(play.path) + (play.loop ? " (looping)" : "");
        if (std::find(plays.begin(), plays.end(), words) == plays.end()) plays.push_back(words);
    }
    if (!plays.empty()) clauses.push_back("plays " + listed(plays));
    if (clauses.empty()) return "";
    std::string text;
    for (const std::string& clause : clauses) text += (text.empty() ? "" : "; ") + clause;
    return text;
}

// One state's words when every state saw the same, else each state's.
std::string what_words(const AreaStudy& area, std::string Effect::*words) {
    if (!area.point) {
        std::vector<std::string> earlier;
        for (int number : area.covered_by) earlier.push_back(std::to_string(number));
        return "never takes a click: area" + std::string(earlier.size() == 1 ? " " : "s ") + listed(earlier) +
               ", listed before it, hold all of it";
    }
    const bool same = std::all_of(area.effects.begin(), area.effects.end(),
                                  [&](const Effect& effect) { return effect.*words == area.effects.front().*words; });
    if (same && !(area.effects.front().*words).empty()) return area.effects.front().*words;
    if (same) return "nothing seen on this gauge, cold and dark or powered, on the ground";
    std::string text;
    for (const Effect& effect : area.effects)
        text += (text.empty() ? "" : "; ") + std::string(effect.state == STUDY_STATES[0].words ? "Cold and dark" : "Powered") +
                ": " + ((effect.*words).empty() ? "nothing seen on this gauge" : effect.*words);
    return text;
}

// What a study shares between gauges: what CLOCK alone reads on the powered
// panel, which the gauges placed beside it must not be given.
struct Context {
    std::filesystem::path module;
    std::set<uint32_t>    clock_reads;
};

constexpr const char* POWER_GAUGE = "CLOCK";

// A panel on the ground in one of the study's states: CLOCK first (unless it
// is the gauge studied), then the gauge; started, settled, and its key
// events and sound calls so far taken.
struct StudyPanel {
    StudyPanel(const Context& context, const std::string& name, const StudyState& state) : panel(context.module) {
        if (name != POWER_GAUGE) panel.place(POWER_GAUGE);
        id = panel.place(name);
        set_study_state(panel.sim(), state);
        panel.note_variables_read(true);
        panel.start();
        panel.frame(SETTLE_FRAMES);
        panel.sim().take_keys();
        panel.take_sound_calls();
    }
    Panel       panel;
    PlacementId id;
};

Context context_for(const std::filesystem::path& module) {
    Context context{.module = module};
    for (const StudyState& state : STUDY_STATES) {
        Panel clock(module);
        clock.place(POWER_GAUGE);
        set_study_state(clock.sim(), state);
        clock.note_variables_read(true);
        clock.start();
        clock.frame(2 * SETTLE_FRAMES);
        context.clock_reads.insert(clock.variables_read().begin(), clock.variables_read().end());
    }
    return context;
}

GaugeStudy study(const Context& context, const std::string& name) {
    GaugeStudy gauge{.name = name};
    std::set<uint32_t>       reads, sends;
    std::vector<std::string> sounds;
    auto heard = [&](const std::string& path) {
        if (std::find(sounds.begin(), sounds.end(), path) == sounds.end()) sounds.push_back(path);
    };

    // Alone: what it reads, sends and loads of itself, clicked area after area.
    {
        Panel             alone(context.module);
        const PlacementId id = alone.place(name);
        set_study_state(alone.sim(), STUDY_STATES[1]);
        alone.note_variables_read(true);
        alone.start();
        alone.frame(SETTLE_FRAMES);
        gauge.records = alone.records(id);
        for (const MouseRecord& row : gauge.records.mouse) {
            if (row.kind != MOUSE_CHILD) continue;
            alone.click(id, {row.x + row.width / 2, row.y + row.height / 2});
            alone.frame(SETTLE_FRAMES);
        }
        reads.insert(alone.variables_read().begin(), alone.variables_read().end());
        for (const Key& key : alone.sim().keys()) sends.insert(key.event);
        for (const SoundCall& call : alone.sound_calls())
            if (call.op == SOUND_LOAD || call.op == SOUND_PLAY) heard(call.path);
        alone.stop();
    }
    for (const ElementRecord& element : gauge.records.elements) {
        for (const SourceRecord& source : element.sources)
            if (source.sim_var != 0) reads.insert(source.sim_var);
        if (is_lamp(element)) gauge.lamps.push_back(element.number);
    }

    std::vector<MouseRecord> rows;
    for (const MouseRecord& row : gauge.records.mouse)
        if (row.kind == MOUSE_CHILD) rows.push_back(row);
    for (size_t i = 0; i < rows.size(); ++i) {
        AreaStudy area{.number = static_cast<int>(i + 1), .row = rows[i], .point = free_point(rows, i)};
        const MousePoint middle = {rows[i].x + rows[i].width / 2, rows[i].y + rows[i].height / 2};
        for (size_t j = 0; j < i; ++j)
            if (holds(rows[j], middle)) area.covered_by.push_back(static_cast<int>(j + 1));
        if (rows[i].key_event != 0) sends.insert(rows[i].key_event);
        area.how = mouse_words(rows[i]);
        gauge.areas.push_back(std::move(area));
    }

    // In each state, each area clicked on a panel of its own, against the
    // same frames without a click.
    for (const StudyState& state : STUDY_STATES) {
        std::vector<Shown> unclicked;
        std::set<uint32_t> unclicked_keys;
        {
            StudyPanel control(context, name, state);
            control.panel.frame(SETTLE_FRAMES);
            unclicked = shown_by(control.panel, control.id);
            for (const Key& key : control.panel.sim().keys()) unclicked_keys.insert(key.event);
        }
        for (AreaStudy& area : gauge.areas) {
            Effect effect{.state = state.words};
            if (area.point) {
                StudyPanel clicked(context, name, state);
                clicked.panel.click(clicked.id, *area.point);
                clicked.panel.frame(SETTLE_FRAMES);
                for (const Key& key : clicked.panel.sim().keys())
                    if (!unclicked_keys.count(key.event)) effect.keys.push_back(key);
                for (const SoundCall& call : clicked.panel.sound_calls())
                    if (call.op == SOUND_PLAY) effect.plays.push_back({call.path, call.loop});
                const std::vector<Shown> shown = shown_by(clicked.panel, clicked.id);
                for (size_t n = 0; n < shown.size(); ++n) {
                    const Shown& a = unclicked[n];
                    const Shown& b = shown[n];
                    if (std::abs(a.value - b.value) > 1e-9 || a.hidden != b.hidden)
                        effect.changes.push_back({.element       = static_cast<int>(n + 1),
                                                  .kind          = gauge.records.elements[n].kind,
                                                  .before        = a.value,
                                                  .after         = b.value,
                                                  .hidden_before = a.hidden,
                                                  .hidden_after  = b.hidden});
                }
                for (uint32_t id : clicked.panel.variables_read())
                    if (!context.clock_reads.count(id) || name == POWER_GAUGE) reads.insert(id);
                for (const Key& key : effect.keys) sends.insert(key.event);
                for (const Play& play : effect.plays) heard(play.path);
            }
            effect.words = effect_words(gauge, area.row, effect, true);
            effect.brief = effect_words(gauge, area.row, effect, false);
            area.effects.push_back(std::move(effect));
        }
    }
    for (AreaStudy& area : gauge.areas) {
        area.what  = what_words(area, &Effect::words);
        area.brief = what_words(area, &Effect::brief);
    }
    gauge.reads.assign(reads.begin(), reads.end());
    gauge.sends.assign(sends.begin(), sends.end());
    gauge.sounds = sounds;
    return gauge;
}

}  // namespace

void set_study_state(Sim& sim, const StudyState& state) {
    sim.set(variable_named("battery_master"), state.battery ? 1.0 : 0.0);
    sim.set(variable_named("on_ground"), 1.0);
}

bool is_lamp(const ElementRecord& element) {
    return element.kind == KIND_ICON && faces::is_lamp(faces::icon_face(element.bitmap_id), element.bitmap_count);
}

std::string mouse_words(const MouseRecord& row) {
    std::string how = "click";
    if (row.mouse_flags & MOUSE_REPEAT) how += "; hold to repeat";
    if (row.mouse_flags & MOUSE_MOVE) how += " or drag";
    switch (row.cursor) {
        case CURSOR_UP: return how + " (up arrow)";
        case CURSOR_DOWN: return how + " (down arrow)";
        case CURSOR_LEFT: return how + " (left arrow)";
        case CURSOR_RIGHT: return how + " (right arrow)";
        case CURSOR_HAND: return how + " (hand)";
        default: return how;
    }
}

std::optional<MousePoint> free_point(const std::vector<MouseRecord>& rows, size_t index) {
    const MouseRecord& row = rows[index];
    if (row.width <= 0 || row.height <= 0) return std::nullopt;
    const MousePoint middle = {row.x + row.width / 2, row.y + row.height / 2};
    std::optional<MousePoint> best;
    int64_t                   best_distance = 0;
    for (int32_t y = row.y; y < row.y + row.height; ++y)
        for (int32_t x = row.x; x < row.x + row.width; ++x) {
            const MousePoint point = {x, y};
            const bool taken = std::any_of(rows.begin(), rows.begin() + static_cast<ptrdiff_t>(index),
                                           [&](const MouseRecord& earlier) { return holds(earlier, point); });
            if (taken) continue;
            const int64_t dx = x - middle.x, dy = y - middle.y, distance = dx * dx + dy * dy;
            if (!best || distance < best_distance) best = point, best_distance = distance;
        }
    return best;
}

GaugeStudy study_gauge(const std::filesystem::path& module, const std::string& name) {
    return study(context_for(module), name);
}

std::vector<GaugeStudy> study_gauges(const std::filesystem::path& module, const std::vector<std::string>& names) {
    const Context           context = context_for(module);
    std::vector<GaugeStudy> gauges;
    for (const std::string& name : names) gauges.push_back(study(context, name));
    return gauges;
}

}  // namespace vorlan::guide
