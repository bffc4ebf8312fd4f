// What the pack says, as a listener of its own hears it (listener.h): every
// spoken file is heard as its own words among all the pack's phrases and
// the words a listener could take them for; a file with a wrong word is
// caught; and each callout of the ILS approach's track is heard as itself.
#include <gtest/gtest.h>

#if VORLAN_HAVE_MIXER

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sound/listener.h"

namespace vorlan::sound {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The spoken files and their words.
const std::map<std::string, std::string> kSpoken = {
    {"M7_2500.WAV", "two thousand five hundred"},
    {"M7_1000.WAV", "one thousand"},
    {"M7_500.WAV", "five hundred"},
    {"M7_100.WAV", "one hundred"},
    {"M7_50.WAV", "fifty"},
    {"M7_40.WAV", "forty"},
    {"M7_30.WAV", "thirty"},
    {"M7_20.WAV", "twenty"},
    {"M7_10.WAV", "ten"},
    {"M7_MIN.WAV", "minimums"},
    {"Vorlan_glideslope.wav", "glide slope"},
    {"Vorlan_sinkrate.wav", "sink rate"},
    {"Vorlan_pullup.wav", "pull up"},
    {"Vorlan_external_elec.wav", "cockpit ground connecting ground power now"},
    {"Vorlan_cockpit2ground2.wav", "ground cockpit please connect the air cart roger connecting the air cart"},
    {"Vorlan_external_air_off.wav", "ground power and air cart disconnected"},
    {"Vorlan_clear421.wav", "ground equipment removed you are clear to start four two and one"},
};

// What a listener could take them for: other heights, the teens beside the
// tens, a word short or long, other warnings, the ground crew's calls with
// one word changed.
const std::vector<std::string> kNearMisses = {
    "twenty five hundred", "two thousand", "fifteen hundred", "nine hundred", "two hundred",
    "fifteen", "fourteen", "thirteen", "twelve", "two", "minimum", "approaching minimums",
    "terrain", "too low terrain", "bank angle",
    "cockpit ground disconnecting ground power now",
    "ground cockpit please disconnect the air cart roger disconnecting the air cart",
    "ground power and air cart connected",
    "ground equipment removed you are clear to start one two and four",
};

std::vector<std::string> closed_list() {
    std::vector<std::string> phrases = kNearMisses;
    for (const auto& [file, words] : kSpoken) phrases.push_back(words);
    return phrases;
}

// A name the listener takes: the file's, without its dot.
std::string clip_name(std::string file) {
    for (char& c : file)
        if (c == '.') c = '_';
    return file;
}

// Each spoken file of the pack in root that is not heard as its own words,
// with what was heard instead.
std::vector<std::string> misheard(const std::filesystem::path& root) {
    std::vector<std::pair<std::string, std::vector<float>>> clips;
    for (const auto& [file, words] : kSpoken) clips.emplace_back(clip_name(file), clip_of("Sound\\" + file, root));
    const std::map<std::string, std::string> heard = hear(clips, closed_list());
    std::vector<std::string>                 wrong;
    for (const auto& [file, words] : kSpoken) {
        const std::string& got = heard.at(clip_name(file));
        if (got != words) wrong.push_back(file + ": heard \"" + got + "\", not \"" + words + "\"");
    }
    return wrong;
}

TEST(Listener, HearsEverySpokenFileAsItsOwnWords) {
    const std::string missing = listener_missing();
    ASSERT_EQ(missing, "") << missing;
    EXPECT_THAT(misheard(kPack), IsEmpty());
}

// A pack whose callouts say the word next to theirs, in the callouts' own
// voice (soundpack --callout): each is caught, and named with what was heard.
TEST(Listener, CatchesAFileWithTheWrongWord) {
    const std::string missing = listener_missing();
    ASSERT_EQ(missing, "") << missing;
    const TempFolder pack("vorlan-wrong-words");
    std::filesystem::copy(kPack / "Sound", pack.path / "Sound");
    for (const auto& [file, words] : std::map<std::string, std::string>{
             {"M7_10.WAV", "two"}, {"M7_50.WAV", "fifteen"}, {"M7_MIN.WAV", "minimum"},
             {"M7_2500.WAV", "twenty five hundred"}}) {
        const std::string command = "'" + (kPack / "soundpack").string() + "' --callout '" + words + "' '" +
                                    (pack.path / "Sound" / file).string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    EXPECT_THAT(misheard(pack.path), ElementsAre("M7_10.WAV: heard \"two\", not \"ten\"",
                                                 "M7_2500.WAV: heard \"twenty five hundred\", not \"two thousand five hundred\"",
                                                 "M7_50.WAV: heard \"fifteen\", not \"fifty\"",
                                                 "M7_MIN.WAV: heard \"minimum\", not \"minimums\""));
}

// Each callout as the approach's track holds it, from a third of a second
// before the tick that first asked for it to a third after its words.
TEST(Listener, HearsEachCalloutOfTheIlsApproachTrack) {
    const std::string missing = listener_missing();
    ASSERT_EQ(missing, "") << missing;
    const IlsFlight flight = fly_ils_approach();
    ASSERT_EQ(flight.status, scenario::FLIGHT_PASSED) << flight.timeline;

    std::vector<std::pair<std::string, std::vector<float>>> moments;
    for (const std::string& callout : kCallouts) {
        const std::vector<int64_t> asked = runs_asked(flight.calls, callout);
        ASSERT_EQ(asked.size(), 1u) << callout;
        const size_t margin = kTrackRate / 3;
        const size_t start  = flight.track.sample_at(static_cast<uint32_t>(asked.front()));
        const size_t from   = start - std::min(start, margin);
        const size_t to     = std::min(flight.track.samples.size(), start + heard_length(clip_of(callout)) + margin);
        ASSERT_LT(from, to) << callout;
        moments.emplace_back(clip_name(callout.substr(6)),
                             std::vector<float>(flight.track.samples.begin() + static_cast<std::ptrdiff_t>(from),
                                                flight.track.samples.begin() + static_cast<std::ptrdiff_t>(to)));
    }
    const std::map<std::string, std::string> heard = hear(moments, closed_list());
    for (const std::string& callout : kCallouts) {
        const std::string file = callout.substr(6);
        EXPECT_EQ(heard.at(clip_name(file)), kSpoken.at(file)) << callout << " in the track";
    }
}

}  // namespace
}  // namespace vorlan::sound

#else

TEST(Listener, NotInThisBuild) { GTEST_SKIP() << "the pack and its tracks are made with libsndfile: native builds only"; }

#endif
