// A listener independent of the pack's own making: Debian's speech recogniser
// (pocketsphinx, with its US-English model) decoding what it hears against a
// closed list of phrases, and saying which one it heard. It is told nothing
// of what it should hear; the tests compare.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sound/callout_flights.h"

namespace vorlan::sound {

inline const std::filesystem::path kRecogniser = "pocketsphinx_batch";
inline const std::filesystem::path kModel      = "/usr/share/pocketsphinx/model/en-us";

// Why the listener cannot be run on this machine, or "" when it can.
inline std::string listener_missing() {
    const char* path  = std::getenv("PATH");
    bool        found = false;
    std::istringstream folders(path ? path : "");
    for (std::string folder; !found && std::getline(folders, folder, ':');)
        found = !folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / kRecogniser);
    const char* install = " (tools/deps.sh native installs pocketsphinx and pocketsphinx-en-us)";
    if (!found) return "the listener is missing: no " + kRecogniser.string() + " on PATH" + install;
    for (const auto& file : {kModel / "en-us" / "mdef", kModel / "cmudict-en-us.dict"})
        if (!std::filesystem::exists(file)) return "the listener's model is missing: no " + file.string() + install;
    return "";
}

// What the listener hears in each clip (mono, at the track's rate, as a
// cockpit speaker plays it: a third of a second of silence before and
// after), by the clip's name (letters, digits and '_'): one of the phrases
// (lower-case words of the recogniser's dictionary), or "" for none.
// Failures of the recogniser itself fail the test.
inline std::map<std::string, std::string> hear(const std::vector<std::pair<std::string, std::vector<float>>>& clips,
                                               const std::vector<std::string>& phrases) {
    std::map<std::string, std::string> heard;
    const TempFolder                   folder("vorlan-listener");
    {
        std::ofstream grammar(folder.path / "phrases.gram");
        grammar << "#JSGF V1.0;\ngrammar phrases;\npublic <phrase> = ";
        for (size_t i = 0; i < phrases.size(); ++i) grammar << (i ? "\n  | " : "") << phrases[i];
        grammar << " ;\n";
    }
    std::ofstream list(folder.path / "clips.ctl");
    for (const auto& [name, samples] : clips) {
        // Raw 16-bit samples, as the recogniser reads them with no header.
        std::vector<int16_t> pcm(kTrackRate / 3, 0);
        for (float sample : samples)
            pcm.push_back(static_cast<int16_t>(std::lrint(std::fmax(-1.0f, std::fmin(1.0f, sample)) * 32767.0f)));
        pcm.resize(pcm.size() + kTrackRate / 3, 0);
        std::ofstream(folder.path / (name + ".raw"), std::ios::binary)
            .write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
        list << name << "\n";
        heard[name] = "";
    }
    list.close();
    // The model's own feature settings apply; at 22050 Hz a frame needs the
    // longer transform.
    const auto        quoted  = [](const std::filesystem::path& path) { return "'" + path.string() + "'"; };
    const std::string command = kRecogniser.string() + " -adcin yes -adchdr 0 -samprate 22050 -nfft 1024" +
                                " -cepdir " + quoted(folder.path) + " -cepext .raw -ctl " +
                                quoted(folder.path / "clips.ctl") + " -jsgf " + quoted(folder.path / "phrases.gram") +
                                " -hmm " + quoted(kModel / "en-us") + " -dict " +
                                quoted(kModel / "cmudict-en-us.dict") + " -hyp " + quoted(folder.path / "heard.txt") +
                                " -logfn " + quoted(folder.path / "log.txt");
    if (std::system(command.c_str()) != 0) {
        std::ifstream      log(folder.path / "log.txt");
        std::ostringstream text;
        text << log.rdbuf();
        ADD_FAILURE() << command << " failed:\n" << text.str().substr(text.str().size() > 3000 ? text.str().size() - 3000 : 0);
        return heard;
    }
    // One line a clip: the words heard, then "(name score)".
    std::ifstream hypotheses(folder.path / "heard.txt");
    for (std::string line; std::getline(hypotheses, line);) {
        const size_t open = line.rfind(" (");
        const size_t name_end = line.find(' ', open + 2);
        if (open == std::string::npos || name_end == std::string::npos) {
            if (line.rfind("(", 0) != 0) ADD_FAILURE() << "the recogniser wrote " << line;
            continue;
        }
        heard[line.substr(open + 2, name_end - open - 2)] = line.substr(0, open);
    }
    return heard;
}

}  // namespace vorlan::sound
