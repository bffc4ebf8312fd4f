// What the module is running now, on the thread that calls it: the gauge and
// what it was asked, so that a crash in the module's own code can be told as
// the module's ("the module crashed in ASI's update"). Read by a signal
// handler: plain pointers to text the host owns, set and put back around
// each call.
#pragma once

#include <cstdint>

namespace vorlan {

struct ModuleCall {
    const char* gauge = nullptr;  // its registered name
    const char* what  = nullptr;  // "update", "pre-draw", "element update", "mouse function", ...
};

// The call running now; null while the host's own code runs. A frame points
// it at calls its placements keep, one store a call.
inline thread_local const ModuleCall* current_module_call = nullptr;

// For its lifetime, the module runs a gauge's call.
class InModule {
  public:
    InModule(const char* gauge, const char* what) : call_{gauge, what}, before_(current_module_call) {
        current_module_call = &call_;
    }
    ~InModule() { current_module_call = before_; }
    InModule(const InModule&)            = delete;
    InModule& operator=(const InModule&) = delete;

  private:
    ModuleCall        call_;
    const ModuleCall* before_;
};

// What a service call asks, as the report names it.
constexpr const char* service_name(uint32_t service_id) {
    switch (service_id) {
        case 2: return "install";
        case 4: return "init";
        case 6: return "update";
        case 10: return "pre-draw";
        case 14: return "connect";
        case 15: return "disconnect";
        default: return "service call";
    }
}

}  // namespace vorlan
