// Loads a gauge module the way the simulator does: opens the library, finds
// Linkage and ImportTable, and hands over the service table before any call.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/records.h"
#include "host/loader/image.h"

namespace vorlan {

// A module that cannot be loaded; the message names the file and what is wrong.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Module {
  public:
    // Opens the file itself. With private_copy, a copy of the file is opened
    // instead, so that the module's variables start fresh even when the same
    // file is already loaded in this process.
    explicit Module(const std::filesystem::path& file, bool private_copy = false);
    ~Module();
    Module(const Module&)            = delete;
    Module& operator=(const Module&) = delete;

    const std::filesystem::path& file() const { return file_; }
    ModuleLinkage&               linkage() const { return *linkage_; }
    ImportTable&                 imports() const { return *imports_; }

    // The gauges of the Linkage list, in table order, up to the null pointer
    // that ends it; a LoadError when there is none within MAX_GAUGES.
    std::vector<GaugeHeader*> gauges() const;
    // The gauge registered under name, or null.
    GaugeHeader* find(const std::string& name) const;

    // The service table the module was handed.
    HostServices& services() { return services_; }

  private:
    std::filesystem::path file_;
    std::filesystem::path copy_;
    void*                 library_ = nullptr;
    ModuleLinkage*        linkage_ = nullptr;
    ImportTable*          imports_ = nullptr;
    HostServices          services_{};
    Image                 image_;  // where the module lies in memory
};

// A module's gauge list has at most this many entries before its null
// pointer, and its import table this many before its {0, null}: a list that
// runs on is no list.
inline constexpr size_t MAX_GAUGES        = 4096;
inline constexpr size_t MAX_IMPORT_ENTRIES = 64;

// Where the built module lies: beside the running program.
std::filesystem::path module_beside_program();

}  // namespace vorlan
