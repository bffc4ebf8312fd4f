// Drawing one planned bitmap with Cairo, lettered with a font from Debian's
// fonts-dejavu-core.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "tools/art/layout.h"
#include "tools/art/plan.h"

namespace vorlan::art {

// The typefaces the art is lettered in, loaded once from their files.
class Fonts {
  public:
    // A std::runtime_error naming the file when a font cannot be loaded.
    Fonts();
    ~Fonts();
    Fonts(const Fonts&)            = delete;
    Fonts& operator=(const Fonts&) = delete;

    cairo_font_face_t* regular() const { return regular_; }
    cairo_font_face_t* bold() const { return bold_; }

    static constexpr const char* REGULAR_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_FILE    = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  private:
    void*              library_ = nullptr;  // FT_Library
    void*              regular_face_ = nullptr;
    void*              bold_face_    = nullptr;
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_    = nullptr;
};

// Draws the picture on a transparent ARGB32 surface of its size, and puts
// where its lettering and dials lie into the layout.
void draw_picture(cairo_t* cr, const Plan& plan, const Picture& picture, const Fonts& fonts, Layout& layout);

}  // namespace vorlan::art
