// The loaded module's writable data (its records and variables, nothing
// else: the module has no heap), kept as it was just after loading and put
// back before each input, so that every input starts from the module's
// initial state in the one copy that stays loaded. The fuzzer cannot load a
// fresh copy for each input: the coverage counters of a copy unloaded would
// be left behind in the fuzzer's tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

}  // namespace vorlan::fuzz
