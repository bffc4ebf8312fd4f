// What the records cannot tell about a bitmap: what it pictures (a case, a
// dial, a lamp with its legend, a lever), its lettering, and a size where
// nothing in the records implies one. Keyed by bitmap id; a bitmap the
// catalogue does not list is drawn as its element's kind suggests.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vorlan::art {

enum class Look : uint8_t {
    Automatic,  // as the element's kind and place suggest
    // backgrounds and faces
    Case,       // an instrument case: a dark plate with screws and a round opening
    Dial,       // a dial: ticks and numerals at a needle table's points, and a title
    Plate,      // a panel plate, lettered; unlit lamps under its lamp icons
    Window,     // a black window: counter or frequency digits show through it
    LampHousing,// an unlit lamp or push button, lettered or blank
    Bezel,      // a ring drawn over what lies inside it
    Cover,      // a plate with holes where the icons beneath it show
    SliderScale,// marks at the ends of a slider's travel (texts: one for each end)
    Text,       // lettering alone
    DecimalPoint,
    // icons
    Lamp,       // a lit lamp, lettered
    MarkerLamps,// image k lights the k-th of a row of lamps
    Lever,      // a toggle lever; `positions` says where image k stands: U, C or D
    BigLever,   // a large bat-handled lever, the same positions
    Knob,       // a rotary knob, image k turned to first_angle + k * step_angle
    Button,     // a push button: image 0 dark, 1 pressed, 2 lit
    Flag,       // a warning flag, lettered
    GearHandle, // image 0 the handle up, 1 down
    FuelLever,  // image 0 closed (down), 1 open (up)
    // strips behind moving images
    Digits,     // 0 to 9 and 0 again
    BlankDigits,// a hatched blank in place of 0, then 1 up
    Hundreds,   // 000, 100, ... 900 and 000 again
    Tape,       // thousands of feet, -1 up, on a tape
    Wheel,      // a ridged thumbwheel
    // sprite textures
    Card,       // a compass card
    Sphere,     // an attitude sphere: sky, ground, pitch ladder
    BankRing,   // a bank scale on a ring
    DeviationBar,
    MachDisc,   // a disc lettered with Mach numbers
    // needles and sliders
    Pointer,    // a needle
    Hand,       // a clock hand
    Bug,        // a marker at the rim
    Arrow,      // a course or TO/FROM arrow
    KnobPointer,// a knob turned by a needle's table: a disc with a pointer mark
    Triangle,   // a small pointer moved by a slider
    Bar,        // a command bar
    Ball,       // an inclinometer ball
    Runway,     // the rising runway symbol
    Handle,     // a lever handle of the throttle quadrant
};

// How a dial letters its table's rows.
enum class Labels : uint8_t {
    Values,  // value x label_scale, where that is whole (or with `decimals`)
    Hours,   // clock hours: 0 is 12
    Ring,    // ten numerals evenly round the dial from the first row: 0 to 9
    Texts,   // `labels`, one a row ('|' between them)
};

struct Art {
    uint32_t    id;
    Look        look;
    const char* text = "";         // lettering: '\n' between lines; for plates '|' between placed texts
    uint32_t    colour = 0;        // 0xRRGGBB of a lamp or a paint; 0: the look's own
    Labels      labels = Labels::Values;
    double      label_scale = 1;   // dials
    int         decimals = 0;
    const char* label_texts = "";  // Labels::Texts
    uint32_t    table_of = 0;      // dials: letter this needle bitmap's table (0: each needle's over the dial)
    const char* positions = "";    // levers: U, C or D for each image
    double      first_angle = 0;   // knobs: degrees clockwise from up of image 0
    double      step_angle = 0;    //        and how far each next image turns
    uint32_t    like = 0;          // drawn as this bitmap is (named bitmaps, unnamed spares)
    int32_t     width = 0;         // a size the records do not imply; 0: derived
    int32_t     height = 0;        // (strips: their window's; wheels: the strip's)
};

// The catalogue's entry for a numbered bitmap, or null.
const Art* find_art(uint32_t id);

// The bitmaps no record names, each with its entry.
struct Spare {
    uint32_t    id;     // 0 for a named one
    const char* name;   // the named ones
    Art         art;
};
std::span<const Spare> spares();

// Palette.
inline constexpr uint32_t WHITE   = 0xF0F0E8;
inline constexpr uint32_t AMBER   = 0xFFB020;
inline constexpr uint32_t RED     = 0xF03028;
inline constexpr uint32_t GREEN   = 0x38E060;
inline constexpr uint32_t BLUE    = 0x4090FF;
inline constexpr uint32_t ORANGE  = 0xFF7A1A;

}  // namespace vorlan::art
