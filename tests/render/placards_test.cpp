// The placards of the default cockpit: every lamp, button and switch whose
// art tells a pilot nothing of what it is (a dark housing or a lever that
// other gauges share, with no legend of its own) has its placard lettered
// on its window's background beside it, on no gauge and inside the window;
// and the backgrounds kept in panels/ are what the generator draws today.
// The generator draws with Cairo: these run in the native builds, where the
// Windows suite reads the backgrounds through the bundle's panel.cfg.
#include <map>
#include <set>

#include "support.h"
#if VORLAN_HAVE_RENDER
#include "host/config/panel_config.h"
#include "host/faces/faces.h"
#include "host/panel/bitmaps.h"
#include "panelhost_run.h"
#include "render/art_layout.h"
#include "render/placard_bands.h"
#include "tools/art/placards.h"
#endif

namespace vorlan {
namespace {

#if VORLAN_HAVE_RENDER

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What a gauge shows lettered while nothing of it is lit: the lettering of
// its bitmaps and of its icons' images that are no lamp lit, in order.
std::string dark_lettering(const GaugeRecords& gauge, const std::multimap<std::string, Lettering>& layout) {
    std::string lettering;
    for (const ElementRecord& e : gauge.elements) {
        const faces::IconFace icon  = faces::icon_face(e.bitmap_id);
        const uint32_t        count = e.kind == KIND_ICON ? e.bitmap_count : 1;
        for (uint32_t k = 0; k < count; ++k) {
            if (e.kind == KIND_ICON && faces::lamp_lit(icon, k)) continue;
            const auto [from, to] = layout.equal_range(std::to_string(e.bitmap_id + k));
            for (auto row = from; row != to; ++row) lettering += row->second.text + "|";
        }
    }
    return lettering;
}

// A lamp, a button or a switch: a gauge on a plate or a lamp's housing (not
// an instrument's case, dial or window) that lights a lamp or takes a click.
bool lamp_or_control(const GaugeRecords& gauge) {
    const faces::Face* root = faces::face_of(gauge.elements.front().bitmap_id);
    if (!root || (root->look != faces::Look::Plate && root->look != faces::Look::LampHousing)) return false;
    const bool clicked = std::any_of(gauge.mouse.begin(), gauge.mouse.end(),
                                     [](const MouseRecord& m) { return m.key_event || m.has_action; });
    return clicked || std::any_of(gauge.elements.begin(), gauge.elements.end(), [](const ElementRecord& e) {
               return e.kind == KIND_ICON && faces::is_lamp(faces::icon_face(e.bitmap_id), e.bitmap_count);
           });
}

// The lamps, buttons and switches a pilot cannot tell by their art: dark,
// they are lettered with nothing.
std::set<std::string> needing_placards(const std::vector<GaugeRecords>& gauges,
                                       const std::multimap<std::string, Lettering>& layout) {
    std::set<std::string> needing;
    for (const GaugeRecords& gauge : gauges)
        if (!gauge.elements.empty() && lamp_or_control(gauge) && dark_lettering(gauge, layout).empty())
            needing.insert(gauge.name);
    return needing;
}

// The faults of a panel's backgrounds: a gauge that needs a placard with
// none lettered in a strip beside it, lettering under a gauge or at the
// window's edge. Lettering is whatever differs from the panel's ground.
std::vector<std::string> placard_faults(const Panel& panel, const std::vector<config::PlacedWindow>& windows,
                                        const std::set<std::string>& needing) {
    std::vector<std::string>         faults;
    const std::vector<PlacementView> views = panel.placements();
    for (const config::PlacedWindow& window : windows) {
        const std::string name = "Window" + std::string(window.number < 10 ? "0" : "") + std::to_string(window.number);
        const Bitmap*     background = nullptr;
        for (const Panel::Backdrop& b : panel.backdrops())
            if (b.x == window.x && b.y == window.y) background = b.bitmap.get();
        if (background && (background->width != window.width || background->height != window.height)) {
            faults.push_back(name + ": its background is not the window's size");
            continue;
        }
        const auto lettered = [&](int32_t x, int32_t y) {  // panel pixels
            x -= window.x, y -= window.y;
            return background && x >= 0 && y >= 0 && x < window.width && y < window.height &&
                   background->at(x, y) != render::PANEL_GROUND;
        };
        std::vector<std::pair<std::string, PixelBox>> gauges;
        for (const PlacementId id : window.placements) {
            const PlacementView& view = views[size_t(id.index)];
            gauges.emplace_back(view.label, gauge_box(panel, view));
        }
        const auto under_a_gauge = [&](int32_t x, int32_t y) {
            return std::any_of(gauges.begin(), gauges.end(), [&](const auto& g) { return g.second.holds(x, y); });
        };
        for (const auto& [label, box] : gauges) {
            int ink_under = 0;
            for (int32_t y = box.y0; y < box.y1; ++y)
                for (int32_t x = box.x0; x < box.x1; ++x) ink_under += lettered(x, y);
            if (ink_under) faults.push_back(name + ": its background letters under " + label);
            if (!needing.count(label)) continue;
            int ink_beside = 0;
            for (const PixelBox& band : placard_bands(box))
                for (int32_t y = band.y0; y < band.y1; ++y)
                    for (int32_t x = band.x0; x < band.x1; ++x) ink_beside += lettered(x, y) && !under_a_gauge(x, y);
            if (ink_beside < 10) faults.push_back(name + ": " + label + " has no placard beside it");
        }
        for (int32_t x = 0; x < window.width; ++x)
            for (const int32_t y : {0, window.height - 1})
                if (lettered(window.x + x, window.y + y)) faults.push_back(name + ": its background letters at its edge");
        for (int32_t y = 0; y < window.height; ++y)
            for (const int32_t x : {0, window.width - 1})
                if (lettered(window.x + x, window.y + y)) faults.push_back(name + ": its background letters at its edge");
    }
    return faults;
}

struct Cockpit {
    Panel                             panel;
    std::vector<config::PlacedWindow> windows;
    std::set<std::string>             needing;
    explicit Cockpit(const std::filesystem::path& file = VORLAN_PANELS_DIR "/cockpit.cfg") {
        windows = config::place(panel, config::read_panel_config(file, config::gauge_names(panel.module())));
        std::multimap<std::string, Lettering> layout;
        for (const Lettering& l : read_layout(art_folder_of(module_beside_program()) / "layout.tsv")) layout.emplace(l.name, l);
        const Module              module(module_beside_program());
        std::vector<GaugeRecords> gauges;
        for (GaugeHeader* gauge : module.gauges()) gauges.push_back(read_records(*gauge));
        needing = needing_placards(gauges, layout);
    }
};

TEST(Placards, EveryLampButtonAndSwitchWithoutALegendOfItsOwnHasItsPlacardBesideIt) {
    const Cockpit cockpit;
    // The housings several lamps share, the call buttons and the levers
    // and knobs several switches share, told from the faces; not a lamp
    // lettered dark, a plate lettered or an instrument.
    for (const char* gauge : {"MECH_CALL", "FA_CALL", "HEATER_INOP", "EXTPWR_AVAIL", "ENG3ICE_VALVE", "SPOILERS_EXT",
                              "ANTISKID_INOP", "TOGGLE4", "WINDSHIELD_HEAT", "PITOT", "START_ARM"})
        EXPECT_TRUE(cockpit.needing.count(gauge)) << gauge;
    for (const char* gauge : {"DH_WARN", "BELOW_GS", "START_SWITCHES", "FLOOD_SW", "OMI", "CLOCK", "EPR1"}) EXPECT_FALSE(cockpit.needing.count(gauge)) << gauge;
    for (const std::string& gauge : cockpit.needing) EXPECT_NE(art::placard_of(gauge), nullptr) << gauge << " has no placard's text";
    EXPECT_THAT(placard_faults(cockpit.panel, cockpit.windows, cockpit.needing), IsEmpty());
}

TEST(Placards, AGaugeWithoutItsPlacardOrLetteringUnderAGaugeIsAFault) {
    // Two call buttons on a window whose background letters beside the first
    // and under the second only.
    InFolder here("vorlan-placards");
    const Panel sizes;
    const BitmapSize button = bitmap_size(sizes.art_folder(), 17232);
    ASSERT_GT(button.width, 0);
    const int32_t width = 2 * button.width + 60, height = button.height + 40;
    Bitmap        background{width, height, std::vector<uint32_t>(size_t(width) * size_t(height), render::PANEL_GROUND)};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 12; ++x) {
            background.pixels[size_t(10 + button.height + 3 + y) * size_t(width) + size_t(12 + x)] = faces::WHITE;
            background.pixels[size_t(12 + y) * size_t(width) + size_t(button.width + 42 + x)] = faces::WHITE;
        }
    here.write("calls.bmp", art::background_bmp(background));
    here.write("calls.cfg", "[Window00]\nsize_mm=" + std::to_string(width) + "," + std::to_string(height) +
                                "\nfile=calls.bmp\ngauge00=Vorlan!MECH_CALL, 10, 10\ngauge01=Vorlan!FA_CALL, " +
                                std::to_string(button.width + 40) + ", 10\n");
    const Cockpit calls("calls.cfg");
    EXPECT_THAT(placard_faults(calls.panel, calls.windows, calls.needing),
                ElementsAre("Window00: its background letters under FA_CALL", "Window00: FA_CALL has no placard beside it"));
}

TEST(Placards, TheBackgroundsInPanelsAreWhatTheGeneratorDrawsToday) {
    const std::vector<art::Background> drawn = art::draw_backgrounds(VORLAN_PANELS_DIR "/cockpit.cfg", module_beside_program());
    ASSERT_FALSE(drawn.empty()) << "panels/cockpit.cfg names no background";
    for (const art::Background& today : drawn) {
        const Bitmap kept = read_bitmap(std::filesystem::path(VORLAN_PANELS_DIR) / today.name);
        EXPECT_TRUE(kept.width == today.bitmap.width && kept.height == today.bitmap.height && kept.pixels == today.bitmap.pixels)
            << "panels/" << today.name << " is not what tools/art/placards.cpp draws today: make placards draws it again";
    }
}

#endif

}  // namespace
}  // namespace vorlan
