// draw_placards: draws the backgrounds a panel configuration's windows name
// (file=NAME.bmp), the panel's grey lettered with the placards of the
// gauges the window places, and writes them beside the configuration.
//
//   draw_placards CONFIG.cfg [--module FILE]
//
// Exit status 2 for a bad command line, configuration or module, 1 when a
// placard finds no room or a file cannot be written.
#include <fstream>
#include <iostream>
#include <string>

#include "host/config/panel_config.h"
#include "host/loader/module.h"
#include "tools/art/placards.h"

int main(int argc, char** argv) {
    using namespace vorlan;
    std::filesystem::path config, module = module_beside_program();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--module" && i + 1 < argc) module = argv[++i];
        else if (config.empty() && !arg.empty() && arg[0] != '-') config = arg;
        else {
            std::cerr << "usage: draw_placards CONFIG.cfg [--module FILE]\n";
            return 2;
        }
    }
    if (config.empty()) {
        std::cerr << "usage: draw_placards CONFIG.cfg [--module FILE]\n";
        return 2;
    }
    std::vector<art::Background> drawn;
    try {
        drawn = art::draw_backgrounds(config, module);
    } catch (const config::ConfigError& error) {
        for (const std::string& message : error.errors) std::cerr << "draw_placards: " << message << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "draw_placards: " << error.what() << "\n";
        return 1;
    }
    for (const art::Background& background : drawn) {
        const std::filesystem::path file = config.parent_path() / background.name;
        std::ofstream               out(file, std::ios::binary);
        out << art::background_bmp(background.bitmap);
        if (!out.flush()) {
            std::cerr << "draw_placards: " << file.string() << ": cannot be written\n";
            return 1;
        }
        std::cout << "draw_placards: " << file.string() << ", Window" << (background.window < 10 ? "0" : "")
                  << background.window << "'s background\n";
    }
    return 0;
}
