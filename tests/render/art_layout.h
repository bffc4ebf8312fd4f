// Where the art generator put every legend, numeral and dial face: the
// layout.tsv it writes beside the bitmaps, as the art's checks read it.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan {

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    Box    moved(double dx, double dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

inline bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// One row of the layout the art generator wrote.
struct Lettering {
    std::string name;  // the bitmap's file name without .bmp
    std::string kind;  // legend, numeral or dial
    Box         box;
    uint32_t    needle = 0;
    double      value  = 0;
    uint32_t    under  = 0;
    std::string text;
};

inline std::vector<Lettering> read_layout(const std::filesystem::path& file) {
    std::vector<Lettering> rows;
    std::ifstream          in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Lettering          l;
        std::string        text;
        std::getline(fields, l.name, '\t');
        std::getline(fields, l.kind, '\t');
        fields >> l.box.x0 >> l.box.y0 >> l.box.x1 >> l.box.y1 >> l.needle >> l.value >> l.under;
        fields.ignore(1);
        std::getline(fields, text);
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n")) text.replace(at, 2, "\n");
        l.text = text;
        rows.push_back(l);
    }
    return rows;
}

}  // namespace vorlan
