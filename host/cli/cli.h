// panelhost, the command a person runs, as a function: the tests run it too.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vorlan::cli {

// Exit statuses.
inline constexpr int EXIT_OK        = 0;
inline constexpr int EXIT_FAILED    = 1;  // the host itself failed, or a scenario's expectation
inline constexpr int EXIT_BAD_INPUT = 2;  // a bad command line, a missing or bad file, an unknown gauge

// Runs panelhost with its arguments (the program's name left out), writing
// what it shows to out and its errors to err; returns the exit status. With
// terminal, out is a terminal, and long runs show their progress on it.
int panelhost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool terminal = false);

}  // namespace vorlan::cli
