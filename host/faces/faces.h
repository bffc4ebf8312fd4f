// What a pilot reads on each bitmap that the records cannot tell: what it
// pictures (a case, a dial, a lamp, a knob), its lettering and colours, the
// numbers a dial carries, and, for an icon, what each of its images shows (a
// knob's angle and the legend of that position, a lever's place, a lamp lit
// or dark). One row a bitmap id, an icon's row at its first image. The art
// generator (tools/art) draws every bitmap from these rows and the records;
// the host's observers of lamps (the scenario timeline, the live panel) ask
// them whether an image is a lamp lit. Where the records decide (a dial's
// numerals stand at its needle's table points, a drum's digits fit its
// window) the rows say nothing.
#pragma once

#include <cstdint>
#include <span>

namespace vorlan::faces {

enum class Look : uint8_t {
    Automatic,  // as the element's kind and place suggest
    // backgrounds and faces
    Case,       // an instrument case: a dark plate with screws and a round opening
    Dial,       // a dial: ticks and numerals at a needle table's points, and a title
    Plate,      // a panel plate, lettered, with the legends of the controls on it
    Window,     // a black window: counter or frequency digits show through it
    LampHousing,// an unlit lamp or push button, its legend dim
    Bezel,      // a ring drawn over what lies inside it
    Cover,      // a plate with holes where the icons beneath it show
    SliderScale,// marks at the ends of a slider's travel (texts: one for each end)
    Text,       // lettering alone
    DecimalPoint,
    // icons
    Lamp,       // a lamp: its images lit or dark as `images` says
    MarkerLamps,// image k lights the k-th of a row of lamps
    Lever,      // a toggle lever; each image's `place` says where it stands
    BigLever,   // a large bat-handled lever, the same places
    Knob,       // a rotary knob, each image turned to its `angle`
    Button,     // a push button: its images dark, pressed or lit as `images` says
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
    BankRing,   // a bank scale on a ring turning with the sphere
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

// How a dial letters its needle's table.
enum class Labels : uint8_t {
    Values,  // the values of `scales` (or, without one, of the table's rows), times label_scale
    Hours,   // clock hours: 0 is 12
    Texts,   // `label_texts`, one a table row (',' between them)
};

// The numbers a dial carries for one of its needles: every `step` from
// `from` to `to` in the needle's own units, numbered as value x
// label_scale with `decimals` places, with `minor` ticks between (0: five
// or ten a step). Each stands where the host's needle rule points the needle
// for that value, on the table or beyond its ends.
struct Scale {
    uint32_t needle = 0;     // the needle's bitmap (0: every needle of the dial)
    double   from = 0, to = 0, step = 0;
    double   minor = 0;
    double   label_scale = 0;  // 0: the face's
    // Printed as magnitudes, the sign told by a legend (a vertical-speed
    // dial's UP and DN): the numbers then grow away from zero both ways.
    bool     magnitudes = false;
};

// One image of an icon as a pilot reads it.
struct Image {
    const char* legend = "";     // knobs and levers: lettered beside the control for this position
    double      angle  = 0;      // knobs: where the pointer stands, degrees clockwise from up
    char        place  = 'C';    // levers: U up, C centred, D down
    bool        lit    = false;  // lamps and buttons: the lamp shows lit
    uint32_t    colour = 0;      // a lamp of its own colour (0xRRGGBB; 0: the face's)
};

struct Face {
    uint32_t    id;
    Look        look;
    const char* text = "";         // lettering: '\n' between lines; for plates '|' between placed texts
    uint32_t    colour = 0;        // 0xRRGGBB of a lamp or a paint; 0: the look's own
    Labels      labels = Labels::Values;
    double      label_scale = 1;   // dials
    int         decimals = 0;
    const char* label_texts = "";  // Labels::Texts
    uint32_t    table_of = 0;      // dials: letter this needle bitmap's table (0: each needle's over the dial)
    uint32_t    like = 0;          // drawn as this bitmap is (named bitmaps, unnamed spares, lit lettering)
    int32_t     width = 0;         // a size the records do not imply; 0: derived
    int32_t     height = 0;        // (strips: their window's; wheels: the strip's)
    double      reach = 1;         // hands: the length, a fraction of the way to the table's points
    double      knob = 0;          // knobs: the radius in pixels (0: as the image allows)
    double      legend_gap = 8;    // knobs: from the knob's rim to its legends
    bool        numerals_outside = false;  // dials: the numerals outside the ticks, where a bug rides inside them
    double      numeral = 0;       // dials: the numerals' size in pixels (0: as the dial's size allows)
    double      travel_from = 0;   // sliders: the range of the value that moves them, as the
    double      travel_to   = 0;   // simulator gives it (equal: not known)
    std::span<const Scale> scales = {};
    std::span<const Image> images = {};  // icons: one an image, in image order
};

// The row of a bitmap id, or null.
const Face* face_of(uint32_t id);

// What an icon element shows, from its first bitmap id: the row whose
// images hold it (an icon may begin at a later image of another icon's
// row, as two selectors share knob images), and where among them it
// begins. Null when no row describes it.
struct IconFace {
    const Face* face  = nullptr;
    uint32_t    first = 0;  // the row's image that is the icon's image 0
    // The icon's image `image` as the row describes it, or null (no image,
    // or one the row does not list).
    const Image* image(int64_t image) const;
};
IconFace icon_face(uint32_t bitmap_id);

// Whether an icon shows a lamp: some image of it is a lamp lit.
bool is_lamp(const IconFace& icon, uint32_t image_count);
// Whether the image an icon shows (-1: none) is a lamp lit.
bool lamp_lit(const IconFace& icon, int64_t image);

// The bitmaps no record names, each with its row.
struct Spare {
    uint32_t    id;     // 0 for a named one
    const char* name;   // the named ones
    Face        face;
};
std::span<const Spare> spares();

// Palette.
inline constexpr uint32_t WHITE   = 0xF0F0E8;
inline constexpr uint32_t AMBER   = 0xFFB020;
inline constexpr uint32_t RED     = 0xF03028;
inline constexpr uint32_t GREEN   = 0x38E060;
inline constexpr uint32_t BLUE    = 0x4090FF;
inline constexpr uint32_t ORANGE  = 0xFF7A1A;

}  // namespace vorlan::faces
