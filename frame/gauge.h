// What a gauge file includes: how its records are built from descriptions,
// the host's two services and the variables several gauges share, the
// numeric and drum helpers, sound playback, and the small update functions
// that many gauges use.
#pragma once

#include "frame/drums.h"
#include "frame/elements.h"
#include "frame/host.h"
#include "frame/numeric.h"
#include "frame/records.h"
#include "frame/sound.h"

// Sets or clears the hidden bit of an element's image flags, the one field
// an update function may change in its own element.
inline void set_hidden(Element* element, bool hidden) {
    if (hidden)
        element->image_flags |= ELEMENT_HIDDEN;
    else
        element->image_flags &= ~ELEMENT_HIDDEN;
}

// An element's own variable (a needle's or an icon's source), which the host
// has read before it calls the element's update function. The function may
// read it there or write over it.
template <typename Kind>
SimVar& own_variable(Element* element) {
    return reinterpret_cast<Kind*>(element)->source;
}

// The update function of a needle or an icon that shows its own variable as
// the host read it.
template <typename Kind>
double VORLAN_CALL show_own_variable(Element* element) {
    return own_variable<Kind>(element).value;
}

// A lamp icon shows its image at 0 and nothing at -1.
constexpr double lamp(bool lit) { return lit ? 0.0 : -1.0; }

// The update function of an element that shows a module value as it stands:
// a switch's position (its image index), a setting, a computed reading.
template <auto* Value>
double VORLAN_CALL show(Element*) {
    return static_cast<double>(*Value);
}
