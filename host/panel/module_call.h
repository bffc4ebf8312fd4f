// What the module is running now, on the thread that calls it: the gauge and
// what it was asked, so that a crash in the module's own code can be told as
// the module's ("the module crashed in ASI's update"). Read by a signal
// handler: plain pointers to text the host owns, set and put back around
// each call.
#pragma once

#include <cstdint>

namespace vorlan {

struct ModuleCall {
    const char* gauge = nullptr;  // its registered name; null: the host's own code runs
    const char* what  = nullptr;  // "update", "pre-draw", "element update", "mouse function", ...
};

inline thread_local ModuleCall current_module_call;

// For its lifetime, the module runs a gauge's call.
class InModule {
  public:
    InModule(const char* gauge, const char* what) : before_(current_module_call) { current_module_call = {gauge, what}; }
    ~InModule() { current_module_call = before_; }
    InModule(const InModule&)            = delete;
    InModule& operator=(const InModule&) = delete;

  private:
    ModuleCall before_;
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
