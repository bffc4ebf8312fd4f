// render and sheet: pictures of gauges, of a panel configuration's windows
// and of every gauge of the module, as PNG files. The renderer needs Cairo,
// which only the native build has.
#include "host/cli/cli.h"
#include "host/cli/commands.h"
#include "host/config/panel_config.h"
#include "host/config/power_source.h"
#include "host/panel/panel.h"
#if VORLAN_HAVE_RENDER
#include "host/render/render.h"
#endif

namespace vorlan::cli {
namespace {

#if VORLAN_HAVE_RENDER

void start_with(Panel& panel, const Options& options) {
    apply_settings(options, panel.sim());
    panel.start();
    panel.frame(options.frames);
}

// What the sheet sets, so that every gauge shows its moving parts: power on,
// engines running, the aircraft climbing through 12,345 feet at 250 knots
// in a gentle left turn on a course with the localizer and glideslope alive.
struct SheetValue {
    uint32_t id;
    double   value;
};
// clang-format off
constexpr SheetValue SHEET_STATE[] = {
    {0x16C, 1.0},                                  // battery master
    {0x83, 1.0}, {0xA6, 1.0}, {0xC9, 1.0}, {0xEC, 1.0},           // engines running
    {0x270, 72.0}, {0x283, 74.0}, {0x296, 73.0}, {0x2A9, 71.0},   // N1 %
    {0x271, 84.0}, {0x284, 86.0}, {0x297, 85.0}, {0x2AA, 83.0},   // N2 %
    {0x90, 9620.0}, {0xB3, 9810.0}, {0xD6, 9715.0}, {0xF9, 9525.0},  // EGT near 500 C
    {0x27E, 4800.0}, {0x291, 5100.0}, {0x2A4, 4950.0}, {0x2B7, 4700.0},  // fuel flow pph
    {0x94, 6000.0}, {0xB7, 6000.0}, {0xDA, 6000.0}, {0xFD, 2000.0},  // oil pressure: engine 4 low
    {0x80, 9000.0}, {0xA3, 9000.0}, {0xC6, 9000.0}, {0xE9, -2000.0}, // throttles; 4 in reverse
    {0x82, 16383.0}, {0xA5, 16383.0}, {0xC8, 16383.0}, {0xEB, 16383.0},  // fuel levers open
    {0x3D, 250.0}, {0x3F, 350.0 * 128}, {0x40, 0.62 * 20469.6875}, {0x74, 240.0},
    {0x4A, 12345.0}, {0x4B, 1013.0}, {0x4C, 29.92}, {0x41, 1500 * 1.30048},
    {0x4D, 4.0}, {0x4F, 12.0}, {0x51, 45.0}, {0x6B, 60.0}, {0x2D, 30.0}, {0x36, 210.0},
    {0x28, 30.0}, {0x29, -40.0}, {0x355, 1.0}, {0x45, 20.0},
    {0x1F, 12.3}, {0x23, 45.6}, {0x27, 20.0}, {0x3B, 80.0}, {0x226, 140.0},
    {0x15E, 12.0 / 256}, {0x155, -20.0},
    {0x12F, 2500.0}, {0x130, 1800.0}, {0x131, 1800.0}, {0x132, 6.7},
    {0x6, 10.0}, {0x7, 8.0}, {0x5, 36.0},
    {0x266, 900 / 3.28}, {0x149, 6551.0}, {0x148, 6551.0}, {0x145, 4000.0}, {0x30F, 0.1},
    {0x14B, 16383.0}, {0x14C, 16383.0}, {0x14D, 16383.0}, {0x14E, 16383.0},
    {0x162, 2.0}, {0xA, 1.0}, {0xD, 1.0}, {0x3C, 0.0},
};
// clang-format on

#endif

}  // namespace

#if VORLAN_HAVE_RENDER

const char* const SHEET_STATE_WORDS =
    "Drawn with the power on and the engines running, climbing through 12,345 ft at 250 kt in a gentle left "
    "turn, the radios tuned.";

void set_sheet_state(Panel& panel) {
    for (const SheetValue& v : SHEET_STATE) panel.sim().set(v.id, v.value);
    panel.sim().set_bcd(0x18, 0x1090);  // NAV 1 110.90
    panel.sim().set_bcd(0x1B, 0x1175);  // NAV 2 117.50
    panel.sim().set_bcd(0x17, 0x1840);  // COM 1 118.40
    panel.sim().set_bcd(0x10, 0x345);   // ADF 345.0
    panel.sim().set_bcd(0x12, 0x0);
    panel.sim().set_bcd(0x26, 0x4721);  // transponder
}

#endif

int render(const Options& options, std::ostream& out, std::ostream& err) {
#if VORLAN_HAVE_RENDER
    Panel panel(options.module);
    if (options.panel) {
        const std::vector<config::PlacedWindow> windows =
            config::place(panel, config::read_panel_config(*options.panel, config::gauge_names(panel.module())));
        const size_t placed = panel.placements().size();
        if (placed == 0) throw PanelError(options.panel->string() + ": its windows place no gauge");
        const std::string warning =
            config::power_warning(panel, "add CLOCK to the panel configuration (its gauge00, as panels/cockpit.cfg has it)");
        if (!warning.empty()) err << "panelhost: " << warning << "\n";
        start_with(panel, options);
        render::write_png(render::render_panel(panel), options.output);
        out << "render: " << placed << " gauges of " << windows.size() << " windows in " << options.output.string() << "\n";
        return EXIT_OK;
    }
    const PlacementId id = panel.place(options.gauges.front());
    const std::string warning = config::power_warning(
        panel, "render draws one gauge, so draw it from a panel configuration that places CLOCK with it (render "
               "--panel FILE.cfg), or see it powered with panelhost run CLOCK " + options.gauges.front());
    if (!warning.empty()) err << "panelhost: " << warning << "\n";
    start_with(panel, options);
    render::write_png(render::render_gauge(panel, id), options.output);
    out << "render: " << options.gauges.front() << " after " << options.frames << " frames in " << options.output.string() << "\n";
    return EXIT_OK;
#else
    (void)options, (void)out, (void)err;
    throw std::runtime_error("this build has no renderer (it needs Cairo; the native panelhost draws)");
#endif
}

int sheet(const Options& options, std::ostream& out) {
#if VORLAN_HAVE_RENDER
    Panel panel(options.module);
    std::vector<PlacementId> ids;
    for (GaugeHeader* gauge : panel.module().gauges()) ids.push_back(panel.place(std::string(gauge->name)));
    set_sheet_state(panel);
    apply_settings(options, panel.sim());
    panel.start();
    panel.frame(options.frames);
    std::vector<render::Labelled> pictures;
    for (const PlacementId id : ids) pictures.push_back({panel.records(id).name, render::render_gauge(panel, id)});
    render::write_png(render::contact_sheet(pictures, 2000), options.output);
    out << "sheet: " << pictures.size() << " gauges after " << options.frames << " frames in " << options.output.string() << "\n";
    return EXIT_OK;
#else
    (void)options, (void)out;
    throw std::runtime_error("this build has no renderer (it needs Cairo; the native panelhost draws)");
#endif
}

}  // namespace vorlan::cli
