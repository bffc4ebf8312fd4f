// Panels drawn: each input is the text of a panel configuration and, after
// a line "%%", lines "NAME X Y [WIDTH HEIGHT]" that place gauges straight on
// the panel, anywhere at all (the readers refuse what a panel cannot hold;
// the renderer must draw whatever it is given). The panel runs a frame and
// is drawn whole, runs more and is drawn again where it changed, and its
// gauges one by one; the pictures are no larger than a panel's picture may
// be. Never a crash, a hang or an error other than a ConfigError.
//
// The module is the one beside this program, loaded once and its data set
// back before each input.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/module_data.h"
#include "host/config/panel_config.h"
#include "host/panel/limits.h"
#include "host/panel/panel.h"
#include "host/render/render.h"

namespace {

constexpr const char* FILE_NAME  = "panel.cfg";
constexpr size_t      MAX_PLACED = 12;  // more only make an input slow

vorlan::fuzz::LoadedModule* loaded = nullptr;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz_render: %s\n", what.c_str());
    std::abort();
}

void check_size(const vorlan::render::Image& image, const char* what) {
    if (image.width < 0 || image.height < 0 || image.width > vorlan::PANEL_EXTENT || image.height > vorlan::PANEL_EXTENT ||
        int64_t(image.width) * image.height > vorlan::PICTURE_PIXELS ||
        image.pixels.size() != size_t(image.width) * size_t(image.height))
        fail(std::string(what) + " of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    loaded = vorlan::fuzz::load_module_beside_program();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    const std::string text(reinterpret_cast<const char*>(input), size);
    const size_t      split = text.find("\n%%\n");
    vorlan::config::PanelConfig config;
    try {
        config = vorlan::config::parse_panel_config(split == std::string::npos ? text : text.substr(0, split + 1), FILE_NAME,
                                                    loaded->names);
    } catch (const vorlan::config::ConfigError&) {
        config = {};  // refused: the gauges placed straight are drawn alone
    } catch (const std::exception& error) {
        fail(std::string("the reader failed otherwise: ") + error.what());
    }
    size_t placed = 0;
    for (const auto& window : config.windows) placed += window.gauges.size();

    struct Straight {
        std::string name;
        int32_t     x, y, width, height;
    };
    std::vector<Straight> straight;
    if (split != std::string::npos) {
        std::istringstream lines(text.substr(split + 4));
        std::string        line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            Straight           s{};
            if (!(words >> s.name >> s.x >> s.y)) continue;
            if (!(words >> s.width >> s.height)) s.width = s.height = 0;
            if (std::find(loaded->names.begin(), loaded->names.end(), s.name) == loaded->names.end()) continue;
            straight.push_back(s);
        }
    }
    if (placed + straight.size() > MAX_PLACED || placed + straight.size() == 0) return -1;  // not kept in the corpus

    loaded->data.restore();
    try {
        vorlan::Panel panel(loaded->module);
        vorlan::config::place(panel, config);
        for (const Straight& s : straight) {
            try {
                panel.place(s.name, s.x, s.y, s.width, s.height);
            } catch (const vorlan::PanelError&) {
                // a place the panel refuses, with its reason
            }
        }
        // A picture of millions of pixels only makes an input slow; one
        // whose gauges lie far out is drawn (they are left out of it).
        int64_t right = 0, bottom = 0;
        for (const vorlan::PlacementView& view : panel.placements()) {
            const vorlan::render::GaugeExtent extent = vorlan::render::gauge_extent(panel, view);
            const int64_t w = int64_t(extent.width * extent.scale_x), h = int64_t(extent.height * extent.scale_y);
            if (std::llabs(view.x) > vorlan::PANEL_EXTENT || std::llabs(view.y) > vorlan::PANEL_EXTENT ||
                w > vorlan::PANEL_EXTENT || h > vorlan::PANEL_EXTENT)
                continue;
            right = std::max(right, view.x + w), bottom = std::max(bottom, view.y + h);
        }
        if (std::min<int64_t>(right, vorlan::PANEL_EXTENT) * std::min<int64_t>(bottom, vorlan::PANEL_EXTENT) > 4 << 20)
            return -1;
        panel.start();
        panel.frame();
        vorlan::render::PanelPicture picture(panel);
        picture.redraw(vorlan::render::PanelPicture::Redraw::everything);
        check_size(picture.image(), "a picture");
        panel.frame(4);
        picture.redraw();
        check_size(picture.image(), "a picture drawn again");
        const std::vector<vorlan::PlacementView> views = panel.placements();
        if (!views.empty())
            check_size(vorlan::render::render_gauge(panel, views[size % views.size()].id), "a gauge's picture");
        panel.stop();
    } catch (const std::exception& error) {
        fail(std::string("a panel could not be drawn: ") + error.what());
    }
    return 0;
}
