// render and sheet: pictures of gauges, of a panel configuration's windows
// and of every gauge of the module, as PNG files. The renderer needs Cairo,
// which only the native build has.
#include "host/cli/cli.h"
#include "host/cli/commands.h"
#include "host/config/panel_config.h"
#include "host/config/power_source.h"
#include "host/names/names.h"
#include "host/panel/panel.h"
#include "host/sim/engines.h"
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

#endif

// The contact sheet's state, as a pilot would read it off the panel on an
// ILS approach: power on, the four engines at approach thrust, 1,500 ft
// above a field at 300 ft (QNH 1009), 160 kt with flaps 25 and the gear
// down, 800 ft/min down the glideslope, turning onto the localizer over the
// outer marker, radios tuned. The Mach number, the temperatures and the
// engines' figures follow from it (the stand-in's air data and engines), so
// nothing drifts while the sheet runs.
struct SheetValue {
    const char* variable;
    const char* value;
};
// clang-format off
constexpr SheetValue SHEET_STATE[] = {
    {"battery_master",          "1"},
    {"on_ground",               "0"},
    {"panel_light",             "1"},
    {"pitot_heat",              "1"},
    {"indicated_airspeed",      "160kt"},
    {"max_allowable_speed",     "205kt"},   // flaps 25
    {"speed_reference",         "145kt"},
    {"altitude",                "1800ft"},
    {"radio_height",            "1500ft"},
    {"baro_setting_millibars",  "1009"},
    {"vertical_speed",          "-800fpm"},
    {"pitch",                   "2.5deg"},
    {"bank",                    "12deg"},   // onto the localizer from the left
    {"heading",                 "38deg"},
    {"heading_bug",             "45deg"},
    {"nav1_course",             "45deg"},
    {"nav2_course",             "210deg"},
    {"course_deviation",        "30"},
    {"glideslope_deviation",    "-20"},     // a little below the glide path
    {"nav1_to_from",            "1"},
    {"inclinometer",            "20"},
    {"dme1_distance",           "4.9nm"},
    {"dme2_distance",           "45.6nm"},
    {"bearing_single_pointer",  "20deg"},
    {"bearing_double_pointer",  "80deg"},
    {"bearing_third",           "140deg"},
    {"marker_beacon",           "1"},       // the outer marker
    {"nav1_frequency",          "110.90MHz"},
    {"nav2_frequency",          "117.50MHz"},
    {"com1_frequency",          "118.40MHz"},
    {"adf_frequency",           "345kHz"},
    {"adf_frequency_extension", "0x0"},
    {"transponder_code",        "0x4721"},
    {"fuel_tank1_quantity",     "2500gal"},
    {"fuel_tank2_quantity",     "1800gal"},
    {"fuel_tank3_quantity",     "1800gal"},
    {"fuel_weight",             "6.7"},
    {"clock_hour",              "10"},
    {"clock_minutes",           "8"},
    {"clock_seconds",           "36"},
    {"flap_handle",             "9827"},    // 25
    {"flap_position",           "9827"},
    {"spoilers_armed",          "1"},
    {"longitudinal_trim",       "0.1"},
    {"gear_handle",             "16383"},
    {"nose_gear_position",      "16383"},
    {"left_gear_position",      "16383"},
    {"right_gear_position",     "16383"},
};
// clang-format on

// The throttles a little apart, as a crew's hand leaves them.
constexpr double SHEET_THROTTLES[4] = {0.44, 0.45, 0.445, 0.435};

}  // namespace

const char* const SHEET_STATE_WORDS =
    "Drawn on an ILS approach: the power on, the engines at approach thrust, 1,500 ft above the field at 160 kt "
    "with the gear and flaps down, 800 ft/min down the glideslope, turning onto the localizer over the outer "
    "marker, the radios tuned.";

void set_sheet_state(Panel& panel) {
    Sim& sim = panel.sim();
    for (const SheetValue& v : SHEET_STATE) {
        std::string                   why;
        const std::optional<uint32_t> id    = names::parse_variable(v.variable, why);
        const std::optional<double>   value = id ? names::parse_value(*id, v.value, why) : std::nullopt;
        if (!value) throw std::logic_error(std::string("the sheet's state: ") + why);
        sim.set(*id, *value);
    }
    for (int e = 0; e < 4; ++e) {
        const engines::EngineVars& vars    = engines::ENGINE_VARS[e];
        const double               lever   = SHEET_THROTTLES[e] * engines::FULL_TRAVEL;
        const engines::Figures     settled = engines::settled_at(engines::power_for(lever));
        sim.set(vars.running, 1.0);
        sim.set(vars.fuel_lever, engines::FULL_TRAVEL);
        sim.set(vars.throttle, lever);
        sim.set(vars.n1, settled.n1);
        sim.set(vars.n2, settled.n2);
        sim.set(vars.egt, engines::egt_units(settled.egt_c));
        sim.set(vars.fuel_flow, settled.fuel_flow);
        sim.set(vars.oil_pressure, settled.oil_psi * engines::OIL_UNITS_PER_PSI);
    }
}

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
