// Inside the panel: one placement, and the binding of the module's calls to
// the panel that makes them. Shared by the panel's source files only.
#pragma once

#include <vector>

#include "host/panel/needle.h"
#include "host/panel/panel.h"

struct FSSoundLibrary;

namespace vorlan {

struct Panel::Placed {
    GaugeHeader*                  header;
    int32_t                       x, y, width, height;  // panel pixels
    std::vector<Element*>         elements;             // tree order
    GaugeRecords                  records;              // the same order
    std::vector<const MouseArea*> clickable;            // child rows, list order
    std::vector<ElementView>      views;                // what the last frame drew
    std::vector<NeedleTurn>       turns;                // needles' last turns, for the turn limit
};

// For its lifetime, the module's calls to the host services and to the sound
// library reach this panel; the binding before comes back at its end.
class Panel::Binding {
  public:
    explicit Binding(Panel& panel);
    ~Binding();
    Binding(const Binding&)            = delete;
    Binding& operator=(const Binding&) = delete;

  private:
    Panel*          previous_panel_;
    FSSoundLibrary* previous_sounds_;
};

}  // namespace vorlan
