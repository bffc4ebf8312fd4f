// The loaded module's writable data (its records and variables, nothing
// else: the module has no heap), kept as it was just after loading and put
// back before each input, so that every input starts from the module's
// initial state in the one copy that stays loaded. The fuzzer cannot load a
// fresh copy for each input: the coverage counters of a copy unloaded would
// be left behind in the fuzzer's tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/loader/module.h"

namespace vorlan::fuzz {

class ModuleData {
  public:
    // Keeps the writable data of the loaded library that holds address.
    explicit ModuleData(const void* address);
    void restore() const;
    size_t size() const;

  private:
    struct Span {
        uint8_t*             at;
        std::vector<uint8_t> bytes;
    };
    std::vector<Span> spans_;
};

// The module beside the program, loaded once for the target's life, with
// its data as it was at loading and its gauges' registered names.
struct LoadedModule {
    std::shared_ptr<Module>  module;
    ModuleData               data;
    std::vector<std::string> names;
};
// Loads it; the fuzzer ends the process without freeing it.
LoadedModule* load_module_beside_program();

}  // namespace vorlan::fuzz
