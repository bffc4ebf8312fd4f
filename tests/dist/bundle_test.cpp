// The install bundle (tools/dist.sh, made by the Windows build): its note
// lists the module, the cockpit and every sound the module asks for, and
// nothing else. Under wine, the archive as a user unpacks it
// (tests/dist/check-bundle.sh unpacks it before the shards run) holds what
// its note lists, and its Vorlan.gau, loaded from where it lies, places every
// gauge of its panel.cfg and asks for the sounds under its Sound\ and no
// other.
#include <algorithm>
#include <fstream>
#include <set>

#include "host/config/panel_config.h"
#include "support.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;

// The files a note lists under its "Files" heading, as it writes them
// (panel\panel.cfg): the first word of each line after the heading's rule.
std::vector<std::string> listed_files(const fs::path& note) {
    std::ifstream in(note);
    EXPECT_TRUE(in) << "cannot read " << note.string();
    std::vector<std::string> files;
    std::string              line, before;
    bool                     listing = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (listing) {
            const size_t start = line.find_first_not_of(' ');
            if (start != std::string::npos) files.push_back(line.substr(start, line.find(' ', start) - start));
        } else if (before == "Files" && line.find_first_not_of('-') == std::string::npos && !line.empty()) {
            listing = true;
        }
        before = line;
    }
    EXPECT_FALSE(files.empty()) << note.string() << " lists no files under a \"Files\" heading";
    return files;
}

// Every file under a folder, as the note writes its path (backslashes).
std::set<std::string> files_under(const fs::path& folder) {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string path = entry.path().lexically_relative(folder).generic_string();
        std::replace(path.begin(), path.end(), '/', '\\');
        files.insert(path);
    }
    return files;
}

// The wave files a module asks the sound library for: with every gauge
// placed once and started, each loads its slots.
std::set<std::string> sounds_named(Panel& panel) {
    for (const std::string& name : config::gauge_names(panel.module())) panel.place(name);
    panel.start();
    std::set<std::string> sounds;
    for (const SoundCall& call : panel.sound_calls())
        if (call.op == SOUND_LOAD) sounds.insert(call.path);
    panel.stop();
    return sounds;
}

// The note's files: the note, the panel folder's, and the sounds.
struct Listing {
    std::set<std::string> others;
    std::set<std::string> sounds;
    size_t                lines = 0;
};
Listing listing_of(const std::vector<std::string>& files) {
    Listing listing;
    listing.lines = files.size();
    for (const std::string& file : files)
        (file.rfind("Sound\\", 0) == 0 ? listing.sounds : listing.others).insert(file);
    return listing;
}

// The note, the panel folder's panel.cfg and Vorlan.gau, and the windows'
// backgrounds the default cockpit names.
std::set<std::string> beside_the_sounds(Panel& panel) {
    std::set<std::string> files = {"Vorlan-install.txt", "panel\\panel.cfg", "panel\\Vorlan.gau"};
    for (const config::Window& window : config::read_panel_config(VORLAN_PANELS_DIR "/cockpit.cfg", config::gauge_names(panel.module()),
                                                                  config::Backgrounds::named_only)
                                            .windows)
        if (!window.background_name.empty()) files.insert("panel\\" + window.background_name);
    return files;
}

TEST(Bundle, NoteListsTheModuleTheCockpitAndEverySoundTheModuleAsksFor) {
    const Listing note = listing_of(listed_files(VORLAN_DIST_DIR "/Vorlan-install.txt"));
    EXPECT_EQ(note.lines, note.others.size() + note.sounds.size()) << "a file is listed twice";
    Panel panel;
    EXPECT_EQ(note.others, beside_the_sounds(panel));
    EXPECT_EQ(note.sounds, sounds_named(panel));
}

#if defined(_WIN32)
const fs::path kUnpacked = VORLAN_BUNDLE_DIR;

TEST(Bundle, UnpackedHoldsWhatItsNoteLists) {
    ASSERT_TRUE(fs::is_directory(kUnpacked)) << kUnpacked.string()
                                              << " is not there: ctest's dist.bundle unpacks the bundle";
    const std::vector<std::string> listed = listed_files(kUnpacked / "Vorlan-install.txt");
    EXPECT_EQ(files_under(kUnpacked), std::set<std::string>(listed.begin(), listed.end()));
}

TEST(Bundle, ModuleLoadedFromTheUnpackedFolderPlacesItsPanelAndAsksForItsSounds) {
    ASSERT_TRUE(fs::is_directory(kUnpacked)) << kUnpacked.string()
                                              << " is not there: ctest's dist.bundle unpacks the bundle";
    Panel panel{std::make_shared<Module>(kUnpacked / "panel" / "Vorlan.gau")};
    const std::vector<std::string> gauges = config::gauge_names(panel.module());
    EXPECT_EQ(gauges.size(), 114u);
    config::PanelConfig cockpit;
    try {
        cockpit = config::read_panel_config(kUnpacked / "panel" / "panel.cfg", gauges);
    } catch (const config::ConfigError& error) {
        for (const std::string& line : error.errors) ADD_FAILURE() << line;
        return;
    }
    config::place(panel, cockpit);
    std::vector<std::string> placed;
    for (const PlacementView& view : panel.placements()) placed.push_back(view.name);
    std::vector<std::string> listed = gauges;
    std::sort(placed.begin(), placed.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(placed, listed);  // each gauge of the module, none twice

    panel.start();
    std::set<std::string> asked;
    for (const SoundCall& call : panel.sound_calls())
        if (call.op == SOUND_LOAD) asked.insert(call.path);
    std::set<std::string> there;
    for (const std::string& file : files_under(kUnpacked))
        if (file.rfind("Sound\\", 0) == 0) there.insert(file);
    EXPECT_EQ(asked, there);
    panel.stop();
}
#endif

}  // namespace
}  // namespace vorlan
