// The demo's sound track: written where the demo says, as long as it says,
// and holding each sound the demo lists as asked for, from the tick it gives.
#include <gtest/gtest.h>

#if VORLAN_HAVE_MIXER

#include <sndfile.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "host/cli/cli.h"
#include "sound/track_measures.h"
#include "support.h"

namespace vorlan {
namespace {

using sound::kTick;

const std::filesystem::path kPack = VORLAN_SOUND_ROOT;

struct Listed {
    double      seconds;
    uint32_t    tick;
    std::string path;
    bool        looping;
};

// The demo's account of its track: the length it gives and what it lists.
struct Account {
    std::string         file;
    double              seconds = 0;
    uint32_t            origin  = 0;
    std::vector<Listed> asked;
};

Account account_of(const std::string& output) {
    Account            account;
    std::istringstream in(output.substr(std::min(output.size(), output.find("\nsound track: "))));
    std::string        line;
    std::getline(in, line);  // the blank line before
    std::getline(in, line);
    const size_t comma = line.find(", ");
    if (comma == std::string::npos) return account;
    account.file = line.substr(13, comma - 13);
    std::sscanf(line.c_str() + comma, ", %lf s of 16-bit mono at 22050 Hz, from tick %u", &account.seconds,
                &account.origin);
    while (std::getline(in, line)) {
        Listed listed{};
        char   path[256] = "";
        if (std::sscanf(line.c_str(), " %lf s tick %u %255[^,\n]", &listed.seconds, &listed.tick, path) != 3) continue;
        listed.path    = path;
        listed.looping = line.find(", looping") != std::string::npos;
        account.asked.push_back(listed);
    }
    return account;
}

std::vector<float> read_wav(const std::filesystem::path& file, SF_INFO& info) {
    info             = {};
    SNDFILE* sound   = sf_open(file.c_str(), SFM_READ, &info);
    std::vector<float> samples;
    if (!sound) return samples;
    samples.resize(static_cast<size_t>(info.frames));
    sf_readf_float(sound, samples.data(), info.frames);
    sf_close(sound);
    return samples;
}

// How much of the clip the track holds from sample at on: the track's part
// along the clip, as a share of the clip itself (1 when it is there whole,
// whatever else plays with it; 0 when it is not there).
double share_of(const std::vector<float>& track, const std::vector<float>& clip, size_t at) {
    const size_t length = std::min(clip.size(), track.size() - std::min(track.size(), at));
    double       along = 0, itself = 0;
    for (size_t i = 0; i < length; ++i) {
        along += double{track[at + i]} * clip[i];
        itself += double{clip[i]} * clip[i];
    }
    return itself > 0 ? along / itself : 0.0;
}

TEST(DemoTrack, HoldsEachSoundTheDemoAskedForFromItsTick) {
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / ("vorlan-demo-" + std::to_string(getpid()) + ".wav");
    std::ostringstream out, err;
    ASSERT_EQ(cli::panelhost({"demo", "--wav", file.string()}, out, err), cli::EXIT_OK) << err.str();
    const Account account = account_of(out.str());
    EXPECT_EQ(account.file, file.string()) << out.str();
    EXPECT_EQ(account.origin, 0u);

    SF_INFO                  info;
    const std::vector<float> track = read_wav(file, info);
    std::filesystem::remove(file);
    ASSERT_FALSE(track.empty()) << "no track at " << file;
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 22050);
    EXPECT_NEAR(static_cast<double>(track.size()) / 22050, account.seconds, 0.05);
    EXPECT_GT(account.seconds, 60.0) << "the start takes over a minute";

    // The start of engine 3, as the demo's steps ask for it.
    std::vector<std::string> paths;
    for (const Listed& listed : account.asked) paths.push_back(listed.path);
    EXPECT_EQ(paths, (std::vector<std::string>{kBigClick, kInverters, kExternalElec, kCockpitToGround, kAirCart,
                                               kClick, kSpoolUp}));
    std::vector<std::vector<float>> clips;
    for (const Listed& listed : account.asked) {
        std::string error;
        const auto  clip = sound::decode(kPack / "Sound" / listed.path.substr(6), sound::kTrackRate, &error);
        ASSERT_TRUE(clip) << error;
        clips.push_back(clip->samples);
    }
    for (size_t i = 0; i < account.asked.size(); ++i) {
        const Listed& listed = account.asked[i];
        SCOPED_TRACE(listed.path + " at tick " + std::to_string(listed.tick));
        EXPECT_NEAR(listed.seconds, listed.tick / 18.0, 0.005);
        EXPECT_EQ(listed.looping, listed.path == kInverters || listed.path == kAirCart);
        // Looked for in the track with the other sounds played once taken
        // out: the hum, far under the switch's clunk that starts it, would
        // be lost in its share.
        std::vector<float> rest = track;
        for (size_t other = 0; other < account.asked.size(); ++other) {
            if (other == i || account.asked[other].looping) continue;
            const size_t from = account.asked[other].tick * kTick;
            for (size_t k = 0; k < clips[other].size() && from + k < rest.size(); ++k) rest[from + k] -= clips[other][k];
        }
        const size_t at = listed.tick * kTick;
        EXPECT_NEAR(share_of(rest, clips[i], at), 1.0, 0.1);
        // Not a tick earlier or later.
        EXPECT_LT(share_of(rest, clips[i], at + kTick), 0.5);
        EXPECT_LT(share_of(rest, clips[i], at - kTick), 0.5);
    }
}

}  // namespace
}  // namespace vorlan

#else

TEST(DemoTrack, NotInThisBuild) { GTEST_SKIP() << "the demo's track is mixed with libsndfile: native builds only"; }

#endif
