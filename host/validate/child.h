// Running panelhost again in a child process, so that whatever a module does
// there (crash, hang, corrupt its memory) cannot take the parent down: the
// parent learns how the child ended and what it printed.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vorlan::validation {

struct ChildEnd {
    bool        started   = false;  // false: the program could not be run (why)
    bool        timed_out = false;  // killed after the time it was given
    bool        crashed   = false;  // a signal, or a Windows exception code
    int         status    = 0;      // the exit status, or the signal
    std::string why;                // how it ended, in words, when not with an exit status
    std::string out;                // what it wrote to standard output
    std::string err;                // and to standard error
};

// The panelhost program: the running one, or the one beside the running
// program (a test suite runs it from beside itself).
std::filesystem::path panelhost_program();

// Runs program with args, waits at most timeout, and tells how it ended.
// Safe to call from several threads at once.
ChildEnd run_child(const std::filesystem::path& program, const std::vector<std::string>& args,
                   std::chrono::milliseconds timeout);

// In a child: a crash ends the process with its exception code at once, with
// no error box and no debugger started (Windows; nothing to do elsewhere).
void end_quietly_on_crash();

}  // namespace vorlan::validation
