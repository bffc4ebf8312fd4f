// Mouse: hit-testing a gauge's rows, key-event rows sent by the host itself,
// function rows called with the point, held and dragged presses.
#include "host/panel/placed.h"

namespace vorlan {
namespace {

// In 64 bits: a box at the edge of the 32-bit range must not wrap round.
bool hits(const MouseArea& row, MousePoint p) {
    const int64_t right = int64_t{row.x} + row.width, bottom = int64_t{row.y} + row.height;
    return row.x <= p.x && p.x < right && row.y <= p.y && p.y < bottom;
}

}  // namespace

void Panel::act(const MouseArea& row, MousePoint point, uint32_t flags, const char* gauge) {
    if (row.key_event != 0) {
        sim_.send_key(row.key_event, 0);
    } else if (row.action) {
        MousePoint     copy = point;  // the module may not write the host's own
        const InModule running(gauge, "mouse function");
        row.action(&copy, flags);
    }
}

int Panel::row_at(const std::string& name, MousePoint point) const { return row_at(placement(name), point); }

int Panel::row_at(PlacementId placement, MousePoint point) const {
    const std::vector<const MouseArea*>& rows = placed(placement).clickable;
    for (size_t i = 0; i < rows.size(); ++i)
        if (hits(*rows[i], point)) return static_cast<int>(i + 1);
    return 0;
}

bool Panel::press(const std::string& name, MousePoint point) { return press(placement(name), point); }

bool Panel::press(PlacementId placement, MousePoint point, uint32_t flags) {
    release();
    const int number = row_at(placement, point);
    if (number == 0) return false;
    const Placed&    gauge = placed(placement);
    const MouseArea* row   = gauge.clickable[static_cast<size_t>(number - 1)];
    Binding bound(*this);
    act(*row, point, flags, gauge.records.name.c_str());
    held_ = Held{.row = row, .point = point, .gauge = gauge.records.name.c_str()};
    return true;
}

void Panel::move_to(MousePoint point) {
    if (!held_) return;
    held_->point = point;
    Binding bound(*this);
    if (held_->row->mouse_flags & MOUSE_MOVE) act(*held_->row, point, MOUSE_MOVE, held_->gauge);
}

void Panel::release() { held_.reset(); }

bool Panel::click(const std::string& name, MousePoint point) { return click(placement(name), point); }

bool Panel::click(PlacementId placement, MousePoint point, uint32_t flags) {
    const bool hit = press(placement, point, flags);
    release();
    return hit;
}

}  // namespace vorlan
