// draw_art: draws every bitmap of the gauge module as a BMP file, from the
// module's records as the host reads them and from the catalogue of what
// the records cannot tell.
//
//   draw_art OUTPUT_FOLDER [--module FILE]
//
// Writes OUTPUT_FOLDER/<id>.bmp for each numbered bitmap and <NAME>.bmp for
// each named one, bitmaps.rc (the resource lines that put them into the
// Windows module), sizes.tsv (id, width, height: for people; the host
// reads the sizes from the BMP headers) and layout.tsv (where the lettering
// and the dials lie, for the checks of the art), and removes every other BMP file
// the folder holds: bitmaps an earlier build drew and this one does not.
// Exit status 2 for a bad command line or module, 1 when a file cannot be
// written.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "host/loader/module.h"
#include "host/panel/bitmaps.h"
#include "host/panel/gauge_records.h"
#include "tools/art/draw.h"
#include "tools/art/plan.h"

namespace {

using namespace vorlan;
using namespace vorlan::art;

void put16(std::string& out, uint32_t v) { out.push_back(char(v & 0xFF)), out.push_back(char((v >> 8) & 0xFF)); }
void put32(std::string& out, uint32_t v) { put16(out, v & 0xFFFF), put16(out, v >> 16); }

// The pixel a BMP stores for one of Cairo's: see-through below half cover,
// else the colour, kept off the key colour.
uint32_t stored_colour(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha < 128) return KEY_COLOUR;
    const auto channel = [&](int shift) { return std::min(255u, (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha); };
    const uint32_t rgb = channel(16) << 16 | channel(8) << 8 | channel(0);
    return rgb == KEY_COLOUR ? KEY_SAFE_BLACK : rgb;
}

// An uncompressed BMP, rows bottom-up: 24 bits a pixel, or 1 bit with a
// palette of the key colour and white.
std::string bmp_of(cairo_surface_t* surface, bool one_bit) {
    cairo_surface_flush(surface);
    const int      w      = cairo_image_surface_get_width(surface);
    const int      h      = cairo_image_surface_get_height(surface);
    const int      stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data   = cairo_image_surface_get_data(surface);
    const uint32_t bits   = one_bit ? 1 : 24;
    const uint32_t row    = ((uint32_t(w) * bits + 31) / 32) * 4;
    const uint32_t palette = one_bit ? 8 : 0;
    const uint32_t offset  = 14 + 40 + palette;
    std::string    out;
    out += "BM";
    put32(out, offset + row * uint32_t(h));
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, uint32_t(w));
    put32(out, uint32_t(h));
    put16(out, 1);
    put16(out, bits);
    put32(out, 0);
    put32(out, row * uint32_t(h));
    put32(out, 2835), put32(out, 2835);  // 72 dots an inch
    put32(out, one_bit ? 2 : 0), put32(out, 0);
    if (one_bit) put32(out, KEY_COLOUR), put32(out, 0xFFFFFF);
    for (int y = h - 1; y >= 0; --y) {
        const auto*  pixels = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        std::string  line(row, '\0');
        for (int x = 0; x < w; ++x) {
            const uint32_t rgb = stored_colour(pixels[x]);
            if (one_bit) {
                if (rgb != KEY_COLOUR) line[size_t(x / 8)] = char(line[size_t(x / 8)] | (0x80 >> (x % 8)));
            } else {
                line[size_t(x) * 3 + 0] = char(rgb & 0xFF);
                line[size_t(x) * 3 + 1] = char((rgb >> 8) & 0xFF);
                line[size_t(x) * 3 + 2] = char((rgb >> 16) & 0xFF);
            }
        }
        out += line;
    }
    return out;
}

// Writes a file only when its content changes, so that what depends on the
// art is not rebuilt for nothing.
void write_if_changed(const std::filesystem::path& file, const std::string& content) {
    {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == content) return;
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

int usage(const std::string& problem) {
    std::cerr << "draw_art: " << problem << "\n"
              << "usage: draw_art OUTPUT_FOLDER [--module FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path    output, module_file;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << "usage: draw_art OUTPUT_FOLDER [--module FILE]\n"
                         "Draws every bitmap of the gauge module (default: the Vorlan.gau beside draw_art) as\n"
                         "OUTPUT_FOLDER/<id>.bmp or <NAME>.bmp, with bitmaps.rc and sizes.tsv.\n";
            return 0;
        }
        if (args[i] == "--module") {
            if (i + 1 >= args.size()) return usage("--module needs a file name");
            module_file = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            return usage("no option " + args[i]);
        } else if (output.empty()) {
            output = args[i];
        } else {
            return usage("one output folder only, not also '" + args[i] + "'");
        }
    }
    if (output.empty()) return usage("no output folder given");
    if (module_file.empty()) module_file = module_beside_program();

    try {
        Module                    module(module_file);
        std::vector<GaugeRecords> gauges;
        for (GaugeHeader* gauge : module.gauges()) gauges.push_back(read_records(*gauge));
        const Plan  plan = make_plan(std::move(gauges));
        const Fonts fonts;
        std::filesystem::create_directories(output);

        std::string rc    = "// Written by tools/art: every bitmap of the module, by number or by name.\n";
        std::string sizes = "# id\twidth\theight (written by tools/art; the host reads the BMP headers)\n";
        int         numbered = 0, named = 0;
        std::set<std::string> drawn;
        Layout                layout;
        for (const Picture& picture : plan.pictures) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.size.width, picture.size.height);
            cairo_t*         cr      = cairo_create(surface);
            draw_picture(cr, plan, picture, fonts, layout);
            cairo_destroy(cr);
            const std::string file = picture.name + ".bmp";
            write_if_changed(output / file, bmp_of(surface, picture.one_bit));
            drawn.insert(file);
            cairo_surface_destroy(surface);
            rc += picture.name + " BITMAP \"" + file + "\"\n";
            sizes += picture.name + "\t" + std::to_string(picture.size.width) + "\t" + std::to_string(picture.size.height) + "\n";
            ++(picture.id ? numbered : named);
        }
        // A bitmap no longer drawn (an id the records changed) must not
        // linger from an earlier build: the host and the resources take
        // every BMP file in the folder.
        int removed = 0;
        for (const auto& entry : std::filesystem::directory_iterator(output)) {
            if (entry.path().extension() != ".bmp" || drawn.count(entry.path().filename().string())) continue;
            std::filesystem::remove(entry.path());
            ++removed;
        }
        write_if_changed(output / "bitmaps.rc", rc);
        write_if_changed(output / "sizes.tsv", sizes);
        write_if_changed(output / "layout.tsv", layout_text(layout));
        std::cout << "draw_art: " << numbered << " numbered and " << named << " named bitmaps from " << plan.gauges.size()
                  << " gauges in " << output.string();
        if (removed) std::cout << "; " << removed << " no longer drawn removed";
        std::cout << "\n";
        return 0;
    } catch (const LoadError& error) {
        std::cerr << "draw_art: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "draw_art: " << error.what() << "\n";
        return 1;
    }
}
