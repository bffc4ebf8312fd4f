// What the live panel sends, encoded: JSON text whatever its strings hold,
// base64 both ways, the tiles of a picture that changed, the track as PCM.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#if VORLAN_HAVE_SERVE
#include "host/serve/encoders.h"

namespace vorlan::serve {
namespace {

TEST(Encoders, Base64BothWaysAsTheStandardSpellsIt) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFF\x00\xFE", 3), "/wD+"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64(bytes), text);
        EXPECT_EQ(from_base64(text), bytes) << text;
    }
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v!A==", "=Zm9"}) EXPECT_EQ(from_base64(bad), std::nullopt) << bad;
}

TEST(Encoders, JsonTextReplacesWhatIsNoUtf8AndKeepsTheRest) {
    EXPECT_EQ(json_text({{"title", "Caf\xE9 \xC3\xA9"}}), "{\"title\":\"Caf\xEF\xBF\xBD \xC3\xA9\"}");
}

TEST(Encoders, OnlyTheTilesThatChangedAndAllOfAPictureOfAnotherSize) {
    render::Image before{.width = 130, .height = 70};
    before.pixels.assign(130 * 70, 0xFF000000u);
    render::Image after = before;
    after.pixels[65 * 130 + 129] = 0xFFFFFFFFu;  // the last pixel of the bottom-right tile's first row
    const std::vector<Tile> changed = changed_tiles(after, &before, 64);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ((std::vector<int32_t>{changed[0].x, changed[0].y, changed[0].width, changed[0].height}),
              (std::vector<int32_t>{128, 64, 2, 6}));
    const std::optional<std::string> png = from_base64(changed[0].png);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->substr(1, 3), "PNG");

    EXPECT_TRUE(changed_tiles(after, &after, 64).empty());
    render::Image smaller{.width = 64, .height = 64};
    smaller.pixels.assign(64 * 64, 0u);
    EXPECT_EQ(changed_tiles(after, &smaller, 64).size(), 6u);
    EXPECT_EQ(changed_tiles(after, nullptr, 64).size(), 6u);
}

TEST(Encoders, PcmIsLittleEndianSixteenBitClamped) {
    const std::vector<float> samples = {0.0f, 0.5f, -1.0f, 2.0f, -7.0f, std::nanf("")};
    const std::string        pcm     = pcm16(samples, 1, samples.size());
    const std::string        want    = {'\x00', '\x40', '\x01', '\x80', '\xFF', '\x7F', '\x01', '\x80', '\x00', '\x00'};
    EXPECT_EQ(pcm, want);
}

}  // namespace
}  // namespace vorlan::serve
#endif
