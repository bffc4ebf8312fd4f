// guide: the pilot's guide, written by host/guide/ (which draws with the
// renderer, a Linux library here).
#include "host/cli/cli.h"
#include "host/cli/commands.h"
#include "host/loader/module.h"
#if VORLAN_HAVE_GUIDE
#include "host/guide/guide.h"
#endif

namespace vorlan::cli {
namespace {

// The flights of the first-flight page, as they ship.
constexpr const char* FIRST_FLIGHTS[] = {"scenarios/cold_and_dark.scn", "scenarios/ils_approach.scn"};

}  // namespace

int guide(const Options& options, std::ostream& out) {
#if VORLAN_HAVE_GUIDE
    guide::GuideOptions written{.module = options.module,
                                .panel  = options.panel ? *options.panel : default_panel(),
                                .folder = options.output};
    for (const char* flight : FIRST_FLIGHTS)
        if (std::filesystem::path found = shipped_file(flight); !found.empty()) written.flights.push_back(found);
    std::error_code ec;
    const std::filesystem::path pack = module_beside_program().parent_path();
    if (std::filesystem::is_directory(pack / "Sound", ec)) written.sound_folder = pack;
    written.picture_state       = set_sheet_state;
    written.picture_state_words = SHEET_STATE_WORDS;

    guide::GuideSummary summary;
    try {
        summary = guide::write_guide(written, out);
    } catch (const guide::GuideError& error) {
        throw InputError(error.what());
    }
    out << "guide: " << summary.pages << " pages, " << summary.gauges << " gauges, " << summary.pictures
        << " pictures" << (summary.sounds ? ", " + std::to_string(summary.sounds) + " sounds" : ", no sound pack")
        << " in " << options.output.string() << "; open " << (options.output / "index.html").string() << "\n";
    if (!summary.flights_held) {
        out << "guide: a first flight's checks did not all hold: the first-flight page says which\n";
        return EXIT_FAILED;
    }
    return EXIT_OK;
#else
    (void)options, (void)out;
    throw InputError("this Windows build of panelhost cannot write the guide (it draws with the renderer, a "
                     "Linux library here); the Linux build's panelhost writes it");
#endif
}

}  // namespace vorlan::cli
