// panelhost: runs the gauge module without the simulator. `panelhost --help`
// tells the commands.
#include <cstdio>
#include <iostream>

#if defined(_WIN32)
#include <io.h>
#define VORLAN_ISATTY(fd) _isatty(fd)
#define VORLAN_FILENO(file) _fileno(file)
#else
#include <unistd.h>
#define VORLAN_ISATTY(fd) isatty(fd)
#define VORLAN_FILENO(file) fileno(file)
#endif

#include "host/cli/cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Progress is shown only to a person at a terminal, never into a pipe or a file.
    const bool terminal = VORLAN_ISATTY(VORLAN_FILENO(stdout)) != 0;
    return vorlan::cli::panelhost(args, std::cout, std::cerr, terminal);
}
