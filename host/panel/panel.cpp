#include "host/panel/panel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "host/sound/fssound.h"

namespace vorlan {

// ---------------------------------------------------------------- placed gauges

struct Panel::Placed {
    GaugeHeader*          header;
    std::vector<Element*> elements;  // tree order
    std::vector<ElementView> views;
    std::vector<std::optional<double>> last_degrees;  // for the turn limit
};

struct Panel::Held {
    size_t           gauge;
    const MouseArea* row;
    MousePoint       point;
    int              frames_held = 0;
};

namespace {

Panel* active_panel = nullptr;

void VORLAN_CALL host_read_sim_var(SimVar* var) {
    if (active_panel && var) active_panel->read_into(*var);
}

void VORLAN_CALL host_send_key_event(uint32_t event_id, int32_t value) {
    if (active_panel) active_panel->sim().send_key(event_id, value);
}

void collect(Element* element, std::vector<Element*>& out) {
    if (!element) return;
    out.push_back(element);
    if (!element->children) return;
    for (Element** child = element->children; *child; ++child) collect(*child, out);
}

// Degrees clockwise from straight up, from the needle's place to a dial point.
double bearing(const Element& needle, int32_t x, int32_t y) {
    const double dx = x - needle.x;
    const double dy = y - needle.y;
    return std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
}

double wrap_degrees(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// The needle's turn for a value: interpolated between neighbouring rows in
// dial order (rows may repeat a point; values may fall); beyond the ends the
// needle stays at the nearer end row. Without a table the value is the turn.
double needle_degrees(const Needle& needle, double value) {
    const NonlinearityPoint* rows  = needle.table;
    const uint32_t           count = needle.table_rows;
    if (!rows || count == 0) return value;
    if (std::isnan(value)) value = rows[0].value;
    for (uint32_t i = 0; i + 1 < count; ++i) {
        const double lo = std::min(rows[i].value, rows[i + 1].value);
        const double hi = std::max(rows[i].value, rows[i + 1].value);
        if (value < lo || value > hi) continue;
        const double a0 = bearing(needle.element, rows[i].x, rows[i].y);
        const double a1 = bearing(needle.element, rows[i + 1].x, rows[i + 1].y);
        if (value == rows[i].value) return a0;  // on a row: exactly its point
        if (value == rows[i + 1].value) return a1;
        const double span = rows[i + 1].value - rows[i].value;
        const double t    = span == 0.0 ? 0.0 : (value - rows[i].value) / span;
        return wrap_degrees(a0 + t * wrap_degrees(a1 - a0));
    }
    const NonlinearityPoint& first = rows[0];
    const NonlinearityPoint& last  = rows[count - 1];
    const NonlinearityPoint& end =
        std::abs(value - first.value) <= std::abs(value - last.value) ? first : last;
    return bearing(needle.element, end.x, end.y);
}

double limit_turn(double target, std::optional<double> last, int32_t max_per_tick) {
    if (!last || max_per_tick <= 0) return target;
    const double change = wrap_degrees(target - *last);
    const double step   = std::clamp(change, -double(max_per_tick), double(max_per_tick));
    return wrap_degrees(*last + step);
}

void fill(const Panel& panel, SimVar& source) {
    if (source.id != 0) panel.read_into(source);
}

// The value of one axis: the update function's result, or else the source's.
double axis(Element* element, SimVar& source, UpdateFn update) {
    if (update) return update(element);
    return source.id != 0 ? source.value : 0.0;
}

bool hits(const MouseArea& row, MousePoint p) {
    return row.x <= p.x && p.x < row.x + row.width && row.y <= p.y && p.y < row.y + row.height;
}

// The clickable rows of a gauge's mouse list, in list order.
std::vector<const MouseArea*> child_rows(const GaugeHeader& gauge) {
    std::vector<const MouseArea*> rows;
    if (!gauge.mouse_areas) return rows;
    for (const MouseArea* row = gauge.mouse_areas; row->kind != MOUSE_END; ++row)
        if (row->kind == MOUSE_CHILD) rows.push_back(row);
    return rows;
}

}  // namespace

BitmapSize bitmap_size(uint32_t bitmap_id) {
    // Until the art exists, the sizes the records were laid out for.
    struct Entry {
        uint32_t   id;
        BitmapSize size;
    };
    static constexpr Entry sizes[] = {
        {8960, {310, 300}},   // clock bezel
        {8976, {310, 300}},   // clock face
        {9360, {625, 384}},   // throttle quadrant
    };
    for (const Entry& entry : sizes)
        if (entry.id == bitmap_id) return entry.size;
    return {0, 0};
}

// ---------------------------------------------------------------- panel

Panel::Panel(const std::filesystem::path& module_file)
    : module_(std::make_unique<Module>(module_file, /*private_copy=*/true)) {
    fssound_reset();
    module_->services().read_sim_var   = host_read_sim_var;
    module_->services().send_key_event = host_send_key_event;
    activate();
}

Panel::~Panel() {
    if (active_panel == this) active_panel = nullptr;
}

void Panel::activate() { active_panel = this; }

void Panel::read_into(SimVar& var) const {
    var.value = const_cast<Sim&>(sim_).get(var.id);
}

void Panel::place(const std::string& name, bool load_bitmaps) {
    GaugeHeader* header = module_->find(name);
    if (!header) throw PanelError("no gauge named '" + name + "' in " + module_->file().string());
    Placed gauge{header, {}, {}, {}};
    if (header->root) collect(*header->root, gauge.elements);
    gauge.views.resize(gauge.elements.size());
    gauge.last_degrees.resize(gauge.elements.size());
    // Loading a background bitmap: its size goes at the start of the image data.
    for (Element* element : gauge.elements) {
        if (element->kind != KIND_STATIC_IMAGE || !load_bitmaps) continue;
        const BitmapSize size = bitmap_size(element->bitmap_id);
        auto* image = reinterpret_cast<StaticImage*>(element);
        std::memcpy(&image->image_data[0], &size.width, 4);
        std::memcpy(&image->image_data[1], &size.height, 4);
    }
    gauges_.push_back(std::move(gauge));
}

Panel::Placed& Panel::placed(const std::string& name) {
    for (Placed& gauge : gauges_)
        if (name == gauge.header->name) return gauge;
    throw PanelError("gauge '" + name + "' is not on the panel");
}

const Panel::Placed& Panel::placed(const std::string& name) const {
    return const_cast<Panel*>(this)->placed(name);
}

void Panel::call_service(Placed& gauge, uint32_t service_id) {
    activate();
    if (gauge.header->service) gauge.header->service(gauge.header, service_id, 0);
}

void Panel::start() {
    for (uint32_t id : {SVC_INSTALL, SVC_INIT, SVC_CONNECT})
        for (Placed& gauge : gauges_) call_service(gauge, id);
}

void Panel::stop() {
    for (auto gauge = gauges_.rbegin(); gauge != gauges_.rend(); ++gauge)
        call_service(*gauge, SVC_DISCONNECT);
}

void Panel::service(const std::string& name, uint32_t service_id) {
    call_service(placed(name), service_id);
}

void Panel::frame(int count) {
    for (int n = 0; n < count; ++n) {
        if (frame_count_++ % frames_per_tick_ == 0) sim_.tick();
        if (held_ && held_->row->mouse_flags & MOUSE_REPEAT) {
            if (++held_->frames_held % repeat_frames == 0)
                act(gauges_[held_->gauge], *held_->row, held_->point, MOUSE_REPEAT);
        }
        for (Placed& gauge : gauges_) call_service(gauge, SVC_UPDATE);
        for (Placed& gauge : gauges_) {
            call_service(gauge, SVC_PRE_DRAW);
            draw(gauge);
        }
    }
}

void Panel::draw(Placed& gauge) {
    activate();
    for (size_t i = 0; i < gauge.elements.size(); ++i) draw_element(gauge, i);
}

void Panel::draw_element(Placed& gauge, size_t index) {
    Element*     element = gauge.elements[index];
    ElementView& view    = gauge.views[index];
    view.kind      = element->kind;
    view.bitmap_id = element->bitmap_id;
    switch (element->kind) {
        case KIND_NEEDLE: {
            auto* needle = reinterpret_cast<Needle*>(element);
            fill(*this, needle->source);
            view.value   = axis(element, needle->source, needle->update);
            view.degrees = limit_turn(needle_degrees(*needle, view.value), gauge.last_degrees[index],
                                      needle->max_degrees_per_tick);
            gauge.last_degrees[index] = view.degrees;
            break;
        }
        case KIND_SLIDER: {
            auto* slider = reinterpret_cast<Slider*>(element);
            fill(*this, slider->source_x);
            fill(*this, slider->source_y);
            view.x     = axis(element, slider->source_x, slider->update_x);
            view.y     = axis(element, slider->source_y, slider->update_y);
            view.value = slider->source_y.id || slider->update_y ? view.y : view.x;
            break;
        }
        case KIND_ICON: {
            auto* icon = reinterpret_cast<Icon*>(element);
            fill(*this, icon->source);
            view.value = axis(element, icon->source, icon->update);
            const double index_value = std::trunc(view.value);
            view.image = index_value >= 0 && index_value < icon->image_count
                             ? int64_t(icon->element.bitmap_id) + int64_t(index_value)
                             : -1;
            break;
        }
        case KIND_MOVING_IMAGE: {
            auto* image = reinterpret_cast<MovingImage*>(element);
            fill(*this, image->source_x);
            fill(*this, image->source_y);
            view.x     = axis(element, image->source_x, image->update_x);
            view.y     = axis(element, image->source_y, image->update_y);
            view.value = image->source_y.id || image->update_y ? view.y : view.x;
            break;
        }
        case KIND_SPRITE: {
            auto* sprite = reinterpret_cast<Sprite*>(element);
            fill(*this, sprite->source_x);
            fill(*this, sprite->source_y);
            fill(*this, sprite->source_angle);
            view.x     = axis(element, sprite->source_x, sprite->update_x);
            view.y     = axis(element, sprite->source_y, sprite->update_y);
            view.angle = axis(element, sprite->source_angle, sprite->update_angle);
            view.value = view.angle;
            break;
        }
        default:
            break;
    }
    // The flags as they stand after the update functions ran.
    view.hidden = (element->image_flags & ELEMENT_HIDDEN) != 0;
}

// ---------------------------------------------------------------- mouse

void Panel::act(Placed& gauge, const MouseArea& row, MousePoint point, uint32_t flags) {
    activate();
    if (row.key_event != 0) {
        sim_.send_key(row.key_event, 0);
    } else if (row.action) {
        MousePoint copy = point;
        row.action(&copy, flags);
    }
    (void)gauge;
}

bool Panel::press(const std::string& name, MousePoint point) {
    release();
    Placed& gauge = placed(name);
    for (const MouseArea* row : child_rows(*gauge.header)) {
        if (!hits(*row, point)) continue;
        act(gauge, *row, point, MOUSE_LEFT_CLICK);
        const size_t index = static_cast<size_t>(&gauge - gauges_.data());
        held_ = std::make_unique<Held>(Held{index, row, point});
        return true;
    }
    return false;
}

void Panel::move_to(MousePoint point) {
    if (!held_) return;
    held_->point = point;
    if (held_->row->mouse_flags & MOUSE_MOVE) act(gauges_[held_->gauge], *held_->row, point, MOUSE_MOVE);
}

void Panel::release() { held_.reset(); }

bool Panel::click(const std::string& name, MousePoint point) {
    const bool hit = press(name, point);
    release();
    return hit;
}

// ---------------------------------------------------------------- reading back

ElementView Panel::element(const std::string& name, int number) const {
    const Placed& gauge = placed(name);
    if (number < 1 || static_cast<size_t>(number) > gauge.views.size())
        throw PanelError("gauge '" + name + "' has no element " + std::to_string(number));
    return gauge.views[static_cast<size_t>(number - 1)];
}

int Panel::element_count(const std::string& name) const {
    return static_cast<int>(placed(name).elements.size());
}

namespace {

std::vector<SoundCall> calls_from(int32_t first) {
    std::vector<SoundCall> calls;
    for (int32_t i = first; i < fssound_call_count(); ++i) {
        FSSoundCall call{};
        fssound_call(i, &call);
        calls.push_back({call.op, call.path, call.loop, call.result, call.handle});
    }
    return calls;
}

std::vector<Play> plays_of(const std::vector<SoundCall>& calls) {
    std::vector<Play> plays;
    for (const SoundCall& call : calls)
        if (call.op == FSSOUND_PLAY) plays.push_back({call.path, call.loop});
    return plays;
}

}  // namespace

std::vector<SoundCall> Panel::sound_calls() const { return calls_from(sound_calls_seen_); }
std::vector<Play>      Panel::sounds() const { return plays_of(sound_calls()); }

std::vector<SoundCall> Panel::take_sound_calls() {
    std::vector<SoundCall> calls = sound_calls();
    sound_calls_seen_            = fssound_call_count();
    return calls;
}

std::vector<Play> Panel::take_sounds() { return plays_of(take_sound_calls()); }

bool Panel::sound_playing(const std::string& path) const {
    // The newest handle loaded for the path tells.
    std::vector<SoundCall> calls = calls_from(0);
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        if (call->op == FSSOUND_PLAY && call->path == path && fssound_is_playing(call->handle))
            return true;
    return false;
}

void Panel::script_sound_load(int32_t result) { fssound_script_load(result); }
void Panel::script_sound_play(int32_t result) { fssound_script_play(result); }

}  // namespace vorlan
