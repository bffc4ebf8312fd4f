// What a host may rely on in a gauge module, checked: the records it reads
// (every list ended, every tree strict, every table's row count right) and
// what the module does while it runs (its records stay as they were read,
// its key events are key events, its sounds name files). Each problem is
// one sentence naming the record or the call.
#pragma once

#include <string>
#include <vector>

#include "host/loader/module.h"
#include "host/panel/panel.h"

namespace vorlan::checks {

// The module's own records: Linkage (link version, a gauge list that ends,
// each gauge once, names that are names) and ImportTable (the host's entry).
std::vector<std::string> module_problems(const Module& module);

// One gauge's records: its header, its element tree (strict: no element or
// child array reached twice; every element of a known kind and of this
// gauge; needle tables with the rows they say; icons with images; failure
// lists that end) and its mouse list (ended, parents closed, each child a
// box with a key event or a function).
std::vector<std::string> gauge_problems(const GaugeHeader& gauge);

// Watches a panel while hostile calls play on it.
class Watch {
  public:
    explicit Watch(Panel& panel) : panel_(panel) {}

    // The key events and sound calls since the last look (taken from the
    // panel, so that a long run keeps no log): each key event 0x10000 or
    // above, each sound load naming a file.
    std::vector<std::string> calls();
    // Each placement's records as they stand against those read when it
    // was placed: only the hidden bit of an element's image flags may have
    // changed.
    std::vector<std::string> records() const;

  private:
    Panel& panel_;
};

}  // namespace vorlan::checks
