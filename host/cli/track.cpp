// --wav: the sound track of a run, mixed from the sound pack and written as a
// WAV file, with a list of what the module asked to play in it.
#include <system_error>

#include "host/cli/commands.h"
#include "host/panel/panel.h"

namespace vorlan::cli {
namespace {

// The track's folder must be there before the run, not only at its end.
void check_writable(const std::filesystem::path& file) {
    // A bare "run.wav" has an empty parent path, which the folder test below would refuse; made
    // absolute, its parent is the current folder.
    std::error_code             ec;
    const std::filesystem::path where  = std::filesystem::absolute(file, ec);
    const std::filesystem::path folder = where.parent_path();
    if (std::filesystem::is_directory(where, ec))
        throw InputError("cannot write the sound track to " + file.string() + ": it is a folder");
    if (!std::filesystem::is_directory(folder, ec))
        throw InputError("cannot write the sound track to " + file.string() + ": there is no folder " +
                         folder.string());
}

// The pack is judged by its Sound subfolder alone; named only picks the message, which tells the
// user either to correct the option or to build the pack.
void check_pack(const std::filesystem::path& folder, bool named) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder / "Sound", ec)) return;
    if (named)
        throw InputError("no sound pack in " + folder.string() + ": there is no " + (folder / "Sound").string() +
                         " (--sound-folder names the folder that holds Sound/)");
    throw InputError("no sound pack beside panelhost: there is no " + (folder / "Sound").string() +
                     " (the build makes it: cmake --build --preset native; or name the folder that holds Sound/ "
                     "with --sound-folder)");
}

}  // namespace

// Without a wanted track nothing is checked and folder_ stays empty. Otherwise a missing pack or
// an unusable target throws here, so no TrackWriter exists to attach to a panel.
TrackWriter::TrackWriter(const Options& options) : file_(options.wav) {
    if (!wanted()) return;
    const bool named = !options.sound_folder.empty();
    folder_          = named ? options.sound_folder : module_beside_program().parent_path();
    check_pack(folder_, named);
    check_writable(file_);
}

void TrackWriter::attach(Panel& panel) const {
    if (wanted()) panel.set_sound_folder(folder_);
}

// Joins plays of the same path and looping on the same or the next tick into one entry. Plays on
// ticks 10, 11 and 12 give one entry from 10 to 12; another on tick 14 is 2 past the last and
// starts a new one. The entries stay in asked_ between calls, so a row may span several batches.
void TrackWriter::hear(const std::vector<SoundCall>& calls) {
    if (!wanted()) return;
    for (const SoundCall& call : calls) {
        if (call.op != SOUND_PLAY) continue;
        Asked* going = nullptr;
        for (Asked& asked : asked_)
            if (asked.path == call.path && asked.loop == (call.loop != 0) && call.tick - asked.last_tick <= 1)
                going = &asked;
        if (going)
            going->last_tick = call.tick;
        else
            asked_.push_back({.tick = call.tick, .last_tick = call.tick, .path = call.path, .loop = call.loop != 0});
    }
}

// Has to come before write, which does nothing while track_ is empty.
void TrackWriter::take(const Panel& panel) {
    if (wanted()) track_ = panel.sound_track();
}

// The file is written first, so a failure throws before the summary claims there is a track.
void TrackWriter::write(std::ostream& out) const {
    if (!track_) return;
    const SoundTrack& track = *track_;
    std::string       error;
    if (!write_sound_track(file_, track, &error)) throw std::runtime_error("cannot write the sound track: " + error);
    out << format("\nsound track: %s, %.1f s of 16-bit mono at %d Hz, from tick %u%s\n", file_.string().c_str(),
                  track.seconds(), track.rate, track.origin_tick,
                  track.cut_short ? " (the run went on longer: the track holds its start)" : "");
    if (asked_.empty()) {
        out << "  the module asked to play nothing\n";
        return;
    }
    out << "  the module asked to play:\n";
    for (const Asked& asked : asked_) {
        // The place in the track, not in the run: sample 33075 at 22050 Hz is 1.50 s. The cast
        // comes before the division to keep the fraction.
        const double seconds = static_cast<double>(track.sample_at(asked.tick)) / track.rate;
        std::string  line    = format("  %8.2f s  tick %6u  %s", seconds, asked.tick, asked.path.c_str());
        if (asked.loop) line += ", looping";
        // Both ends count: first tick 10 and last tick 12 make 3 ticks.
        if (asked.last_tick > asked.tick) line += format(", asked for on %d ticks in a row", asked.last_tick - asked.tick + 1);
        out << line << "\n";
    }
}

}  // namespace vorlan::cli
