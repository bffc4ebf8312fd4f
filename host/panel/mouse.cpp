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

void Panel::act(const MouseArea& row, MousePoint point, uint32_t flags) {
    if (row.key_event != 0) {
        sim_.send_key(row.key_event, 0);
    } else if (row.action) {
        MousePoint copy = point;  // the module may not write the host's own
        row.action(&copy, flags);
    }
}

bool Panel::press(const std::string& name, MousePoint point) { return press(placement(name), point); }

bool Panel::press(PlacementId placement, MousePoint point, uint32_t flags) {
    release();
    Placed& gauge = placed(placement);
    Binding bound(*this);
    for (const MouseArea* row : gauge.clickable) {
        if (!hits(*row, point)) continue;
        act(*row, point, flags);
        held_ = Held{.row = row, .point = point};
        return true;
    }
    return false;
}

void Panel::move_to(MousePoint point) {
    if (!held_) return;
    held_->point = point;
    Binding bound(*this);
    if (held_->row->mouse_flags & MOUSE_MOVE) act(*held_->row, point, MOUSE_MOVE);
}

void Panel::release() { held_.reset(); }

bool Panel::click(const std::string& name, MousePoint point) { return click(placement(name), point); }

bool Panel::click(PlacementId placement, MousePoint point, uint32_t flags) {
    const bool hit = press(placement, point, flags);
    release();
    return hit;
}

}  // namespace vorlan
