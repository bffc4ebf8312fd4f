// A crash in the module's own code, told as the module's: while a command
// runs the module, a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL) that comes
// while a gauge's call runs is reported with the gauge, the call and the
// signal, and the command that puts that gauge through validate's checks,
// and panelhost ends with exit status 1. A fault in the host's own code is
// left to the system, as any program's.
#pragma once

#include <filesystem>

namespace vorlan::cli {

class ModuleCrashReport {
  public:
    explicit ModuleCrashReport(const std::filesystem::path& module);
    ~ModuleCrashReport();
    ModuleCrashReport(const ModuleCrashReport&)            = delete;
    ModuleCrashReport& operator=(const ModuleCrashReport&) = delete;
};

}  // namespace vorlan::cli
