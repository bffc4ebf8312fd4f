// serve: the live panel in a browser. The server (host/serve/) needs
// cpp-httplib and the renderer, which only the native build has.
#include <csignal>
#include <system_error>

#include "host/cli/cli.h"
#include "host/cli/commands.h"
#include "host/config/panel_config.h"
#include "host/config/power_source.h"
#include "host/loader/module.h"
#if VORLAN_HAVE_SERVE
#include "host/serve/server.h"
#endif

namespace vorlan::cli {
namespace {

// The panel served when none is named: the default cockpit, and until that
// is written the example panel.
constexpr const char* DEFAULT_PANELS[] = {"panels/cockpit.cfg", "panels/example.cfg"};

// The folders whose scenarios the page may fly when none is named: the
// scenarios of the current folder, or else of the checkout.
std::vector<std::filesystem::path> default_scenario_folders() {
    const std::filesystem::path checkout = module_beside_program().parent_path() / ".." / "..";
    std::error_code             ec;
    for (const std::filesystem::path& folder : {std::filesystem::path("."), checkout})
        if (std::filesystem::is_directory(folder / "scenarios", ec)) return {(folder / "scenarios").lexically_normal()};
    return {};
}

#if VORLAN_HAVE_SERVE
volatile std::sig_atomic_t stop_requested = 0;
extern "C" void request_stop(int) { stop_requested = 1; }
#endif

}  // namespace

std::filesystem::path shipped_file(const std::string& relative) {
    const std::filesystem::path checkout = module_beside_program().parent_path() / ".." / "..";
    std::error_code             ec;
    for (const std::filesystem::path& folder : {std::filesystem::path("."), checkout})
        if (std::filesystem::is_regular_file(folder / relative, ec)) return (folder / relative).lexically_normal();
    return {};
}

std::filesystem::path default_panel() {
    for (const char* panel : DEFAULT_PANELS)
        if (std::filesystem::path found = shipped_file(panel); !found.empty()) return found;
    throw InputError(std::string("no default panel: there is no ") + DEFAULT_PANELS[0] + " or " + DEFAULT_PANELS[1] +
                     " here or in the checkout (--panel FILE.cfg names one)");
}

int serve(const Options& options, std::ostream& out, std::ostream& err) {
#if VORLAN_HAVE_SERVE
    serve::LiveOptions live{.module = options.module, .panel = options.panel ? *options.panel : default_panel(),
                            .sets = options.sets, .holds = options.holds};
    live.scenario_folders = options.scenario_folders.empty() ? default_scenario_folders() : options.scenario_folders;
    for (const std::filesystem::path& folder : live.scenario_folders) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            throw InputError("no scenario folder " + folder.string() + " (--scenarios names a folder)");
    }
    const std::filesystem::path sounds =
        options.sound_folder.empty() ? module_beside_program().parent_path() : options.sound_folder;
    std::error_code ec;
    if (std::filesystem::is_directory(sounds / "Sound", ec))
        live.sound_folder = sounds;
    else if (!options.sound_folder.empty())
        throw InputError("no sound pack in " + sounds.string() + ": there is no " + (sounds / "Sound").string());

    serve::LiveServer server(live);
    std::vector<std::string> placed;
    for (const config::Window& window :
         config::read_panel_config(live.panel, config::gauge_names(Module(options.module))).windows)
        for (const config::GaugeLine& gauge : window.gauges) placed.push_back(gauge.name);
    const std::string warning =
        config::power_warning(placed, "add CLOCK to the panel configuration (its gauge00, as panels/cockpit.cfg has it)");
    if (!warning.empty()) err << "panelhost: " << warning << "\n";
    int port = 0;
    try {
        port = server.bind(options.address, options.port);
    } catch (const std::runtime_error& error) {
        throw InputError(error.what() + std::string(" (is another server there?)"));
    }
    const bool ipv6 = options.address.find(':') != std::string::npos;
    std::string folders;
    for (const std::filesystem::path& folder : live.scenario_folders) folders += (folders.empty() ? "" : ", ") + folder.string();
    out << "serve: " << live.panel.string() << " at http://" << (ipv6 ? "[" + options.address + "]" : options.address)
        << ":" << port << "/"
        << (live.sound_folder.empty() ? " (no sound pack: silent)" : "") << "\n"
        << "serve: the page flies scenarios from " << (folders.empty() ? "no folder" : folders) << "\n"
        << "serve: Ctrl-C stops it\n"
        << std::flush;
    stop_requested = 0;
    std::signal(SIGINT, request_stop);
    std::signal(SIGTERM, request_stop);
    server.run([] { return stop_requested != 0; });
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    out << "serve: stopped\n";
    return EXIT_OK;
#else
    (void)options, (void)out, (void)err;
    (void)default_scenario_folders;
    throw InputError("this Windows build of panelhost has no live panel (its server and renderer are Linux "
                     "libraries here); the Linux build's panelhost serves");
#endif
}

}  // namespace vorlan::cli
