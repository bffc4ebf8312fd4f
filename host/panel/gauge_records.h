// Reading a gauge's records the way the host walks them: the element tree in
// tree order (an element before its children, children in array order) and
// the mouse list in list order.
#pragma once

#include <stdexcept>
#include <vector>

#include "frame/records.h"
#include "host/panel/views.h"

namespace vorlan {

// A request the panel cannot carry out (an unknown gauge or element), or
// records it cannot read (a tree or list that does not end).
struct PanelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// More than this many elements or mouse rows in one gauge is a tree or list
// that does not end.
inline constexpr size_t MAX_RECORD_ROWS = 4096;

// The gauge's elements in tree order.
std::vector<Element*> elements_in_tree_order(const GaugeHeader& gauge);

// The gauge's records as plain values, needle angles computed.
GaugeRecords read_records(const GaugeHeader& gauge);

// The text a kind goes by in listings ("needle", "icon", ...).
const char* kind_name(uint32_t kind);

}  // namespace vorlan
