// panelhost: runs the gauge module without the simulator. `panelhost --help`
// tells the commands.
#include <iostream>

#include "host/cli/cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return vorlan::cli::panelhost(args, std::cout, std::cerr);
}
