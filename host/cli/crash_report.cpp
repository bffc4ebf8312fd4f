#include "host/cli/crash_report.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#if !defined(_WIN32)
#include <unistd.h>
#else
#include <io.h>
#endif

#include "host/panel/module_call.h"

namespace vorlan::cli {
namespace {

constexpr int SIGNALS[] = {SIGSEGV, SIGFPE, SIGILL,
#if !defined(_WIN32)
                           SIGBUS
#endif
};

// What the handler writes, made before any crash: the handler itself may
// only copy text and write it.
char validate_command[4096];

void write_text(const char* text) {
#if defined(_WIN32)
    (void)_write(2, text, static_cast<unsigned>(std::strlen(text)));
#else
    (void)!write(2, text, std::strlen(text));
#endif
}

const char* signal_name(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
#if !defined(_WIN32)
        case SIGBUS: return "SIGBUS";
#endif
        default: return "?";
    }
}

extern "C" void on_crash(int signal) {
    const ModuleCall* running = current_module_call;
    const ModuleCall  call    = running ? *running : ModuleCall{};
    if (!call.gauge) {
        // The host's own fault: the system's to report, as it would have.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    // What the command printed so far goes out first (the module's code
    // holds no lock of the host's streams).
    std::fflush(stdout);
    char number[8] = {};
    int  at        = 6;
    for (int n = signal; n > 0 && at >= 0; n /= 10) number[at--] = static_cast<char>('0' + n % 10);
    write_text("panelhost: the module crashed in ");
    write_text(call.gauge);
    write_text("'s ");
    write_text(call.what ? call.what : "call");
    write_text(", signal ");
    write_text(number + at + 1);
    write_text(" (");
    write_text(signal_name(signal));
    write_text(")\n  check the gauge with: ");
    write_text(validate_command);
    write_text(" --gauge ");
    write_text(call.gauge);
    write_text("\n");
    std::_Exit(1);
}

#if !defined(_WIN32)
struct sigaction before[sizeof SIGNALS / sizeof SIGNALS[0]];
// A stack of its own, so that a module that overflowed its stack is told too.
char alternate_stack[64 * 1024];
#else
void (*before[sizeof SIGNALS / sizeof SIGNALS[0]])(int);
#endif

}  // namespace

ModuleCrashReport::ModuleCrashReport(const std::filesystem::path& module) {
    const std::string command = "panelhost validate " + module.string();
    std::strncpy(validate_command, command.c_str(), sizeof validate_command - 1);
#if !defined(_WIN32)
    stack_t stack{};
    stack.ss_sp   = alternate_stack;
    stack.ss_size = sizeof alternate_stack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = on_crash;
    action.sa_flags   = SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(SIGNALS); ++i) sigaction(SIGNALS[i], &action, &before[i]);
#else
    for (size_t i = 0; i < std::size(SIGNALS); ++i) before[i] = std::signal(SIGNALS[i], on_crash);
#endif
}

ModuleCrashReport::~ModuleCrashReport() {
#if !defined(_WIN32)
    for (size_t i = 0; i < std::size(SIGNALS); ++i) sigaction(SIGNALS[i], &before[i], nullptr);
#else
    for (size_t i = 0; i < std::size(SIGNALS); ++i) std::signal(SIGNALS[i], before[i]);
#endif
}

}  // namespace vorlan::cli
