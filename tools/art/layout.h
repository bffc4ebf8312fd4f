// Where the art put its lettering and its dials, bitmap by bitmap, for the
// checks that hold the pictures to what a pilot needs: every legend inside
// its bitmap, clear of the others and of what is drawn over it, every
// numeral where its needle points for its value. draw_art writes it beside
// the bitmaps as layout.tsv (see write_layout).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorlan::art {

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bitmap pixels, x1 and y1 not included
};

struct Lettering {
    enum class Kind { legend, numeral, dial };
    std::string name;                // the bitmap's file name without .bmp
    Kind        kind = Kind::legend;
    Box         box;                 // the ink; a dial's: the face's circle's bounds
    std::string text;                // one line a line, '\n' between; a dial: empty
    uint32_t    needle = 0;          // numerals and dials: the bitmap of the needle they serve
    double      value  = 0;          // numerals: the needle's value they stand for
    uint32_t    under  = 0;          // a lamp's dark legend: the bitmap of the lamp drawn over it
};

class Layout {
  public:
    void add(Lettering lettering) { rows_.push_back(std::move(lettering)); }
    const std::vector<Lettering>& rows() const { return rows_; }

  private:
    std::vector<Lettering> rows_;
};

// The rows as text, one a line, fields split by tabs:
//   NAME KIND X0 Y0 X1 Y1 NEEDLE VALUE UNDER TEXT
// (KIND legend, numeral or dial; a text's line breaks written as "\n").
std::string layout_text(const Layout& layout);

}  // namespace vorlan::art
