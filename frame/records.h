// The records the panel host reads from the module, laid out exactly as the
// host reads them: packed on 4 bytes (doubles included), host-owned spans kept
// in place. The module and the substitute host share these definitions.
#pragma once

#include <cstddef>
#include <cstdint>

// Every function that crosses to the host or to the sound library uses the
// 32-bit Windows standard calling convention; elsewhere the platform default.
#if defined(_WIN32) && defined(__i386__)
#define VORLAN_CALL __stdcall
#else
#define VORLAN_CALL
#endif

#pragma pack(push, 4)

// ---------------------------------------------------------------- services

enum : uint32_t {
    SVC_INSTALL    = 2,
    SVC_INIT       = 4,
    SVC_UPDATE     = 6,
    SVC_PRE_DRAW   = 10,
    SVC_CONNECT    = 14,
    SVC_DISCONNECT = 15,
};

// A simulator variable as handed to read_sim_var: only the id is the module's;
// the host writes the value (BCD variables as an unsigned 32-bit integer in
// the first four bytes of it).
struct SimVar {
    uint32_t id;
    uint32_t host_a[2];
    double   value;
    uint32_t host_b[2];
};

struct GaugeHeader;
struct Element;

struct MousePoint {
    int32_t x;
    int32_t y;
};

using ServiceFn    = void    (VORLAN_CALL*)(GaugeHeader* gauge, uint32_t service_id, uint32_t extra);
using UpdateFn     = double  (VORLAN_CALL*)(Element* element);
using MouseFn      = int32_t (VORLAN_CALL*)(MousePoint* point, uint32_t mouse_flags);
using ReadSimVarFn = void    (VORLAN_CALL*)(SimVar* var);
using SendKeyFn    = void    (VORLAN_CALL*)(uint32_t event_id, int32_t value);
using ModuleFn     = void    (VORLAN_CALL*)();

// The host's service table. The module calls two entries only; the rest of
// the table is the host's own.
struct HostServices {
    void*        host_a[36];
    SendKeyFn    send_key_event;  // byte 0x90 in the 32-bit build
    void*        host_b[3];
    ReadSimVarFn read_sim_var;    // byte 0xA0 in the 32-bit build
};

struct ImportEntry {
    uint32_t      id;
    HostServices* services;
};

struct ImportTable {
    ImportEntry host;  // id 0x0F; the host fills in its service table
    ImportEntry end;   // {0, null}
};

inline constexpr uint32_t IMPORT_HOST_SERVICES = 0x0F;

// Room for every gauge of the module and the null pointer that ends the list.
inline constexpr int GAUGE_LIST_SLOTS = 115;

struct ModuleLinkage {
    uint32_t     module_id;
    ModuleFn     module_init;
    ModuleFn     module_deinit;
    uint32_t     reserved[2];  // the host's; the module never touches them
    uint32_t     link_version;
    GaugeHeader* gauges[GAUGE_LIST_SLOTS];  // in table order, ended by a null pointer
};

// ---------------------------------------------------------------- gauges

struct MouseArea;

struct GaugeHeader {
    uint32_t    version;      // 800
    const char* name;
    Element**   root;         // a variable holding the root element
    uint32_t    host_a[8];
    uint32_t    size_x_mm;    // 100
    uint32_t    host_b[8];
    MouseArea*  mouse_areas;
    ServiceFn   service;
    uint32_t    user_data;
    uint32_t    host_c[26];
};

enum : uint32_t {
    KIND_STATIC_IMAGE = 0,
    KIND_NEEDLE       = 1,
    KIND_SLIDER       = 3,
    KIND_ICON         = 4,
    KIND_MOVING_IMAGE = 5,
    KIND_SPRITE       = 6,
};

// Image flags: how the host draws an element. The host gives the bits their
// meaning; the module passes them on unchanged and changes only the hidden
// bit, at run time, from update functions.
inline constexpr uint32_t IMAGE_KEYED    = 0x1;     // the bitmap's key colour is see-through
inline constexpr uint32_t IMAGE_REDRAWN  = 0x2;     // erased and drawn again as its value changes
inline constexpr uint32_t IMAGE_LIT      = 0x4;     // drawn at full brightness, panel lights or not
inline constexpr uint32_t IMAGE_PANEL    = 0x10;    // a switch panel's background
inline constexpr uint32_t IMAGE_SMOOTHED = 0x80;    // scaled smoothly
inline constexpr uint32_t IMAGE_BACKLIT  = 0x4000;  // lit from behind with the instrument lights
inline constexpr uint32_t ELEMENT_HIDDEN = 0x40000000;

// The combinations most records use.
inline constexpr uint32_t IMAGE_SWITCH_PANEL = IMAGE_PANEL | IMAGE_KEYED;                   // 0x11
inline constexpr uint32_t IMAGE_MOVING       = IMAGE_REDRAWN | IMAGE_KEYED;                 // 0x3
inline constexpr uint32_t IMAGE_LAMP         = IMAGE_LIT | IMAGE_REDRAWN | IMAGE_KEYED;     // 0x7
inline constexpr uint32_t IMAGE_INSTRUMENT   = IMAGE_BACKLIT | IMAGE_REDRAWN | IMAGE_KEYED; // 0x4003
inline constexpr uint32_t IMAGE_BACKLIT_FACE = IMAGE_BACKLIT | IMAGE_KEYED;                 // 0x4001: a backlit dial, never redrawn

struct FailureRecord {
    uint32_t key;  // 0 ends a list
    uint32_t action;
    uint32_t host;
};

// The head every element kind starts with.
struct Element {
    uint32_t       kind;
    uint32_t       bitmap_id;
    int32_t        x;
    int32_t        y;
    uint32_t       host_a[2];
    int32_t        pivot_x;
    int32_t        pivot_y;
    GaugeHeader*   gauge;
    uint32_t       host_b;
    Element**      children;   // null-terminated, or null
    FailureRecord* failures;
    uint32_t       image_flags;
    uint32_t       extra_flags;
    uint32_t       host_c;
};

struct StaticImage {
    Element element;
    uint32_t image_data[9];  // the host writes the bitmap's width and height first
};

struct NonlinearityPoint {
    int32_t x;  // a pixel point on the dial, gauge coordinates
    int32_t y;
    double  value;
    double  host;
};

struct Needle {
    Element            element;
    SimVar             source;
    uint32_t           host_a[6];
    NonlinearityPoint* table;
    uint32_t           table_rows;
    int32_t            max_degrees_per_tick;  // 0: no limit
    uint32_t           host_b[25];
    UpdateFn           update;
    uint32_t           host_c[2];
};

struct Slider {
    Element  element;
    SimVar   source_x;
    uint32_t host_a;
    double   scale_x;  // pixels per unit
    uint32_t host_b;
    SimVar   source_y;
    uint32_t host_c;
    double   scale_y;
    uint32_t host_d[6];
    UpdateFn update_x;
    UpdateFn update_y;
    uint32_t host_e[4];
};

struct Icon {
    Element  element;
    SimVar   source;
    uint32_t host_a;
    uint32_t select_mode;
    uint32_t host_b;
    double   scale;
    int32_t  offset;
    uint32_t image_count;
    uint32_t host_c[4];
    UpdateFn update;
    uint32_t host_d;
};

struct MovingImage {
    Element  element;
    SimVar   source_x;
    uint32_t host_a;
    double   min_x;
    double   max_x;
    uint32_t host_b;
    SimVar   source_y;
    uint32_t host_c;
    double   min_y;
    double   max_y;
    uint32_t host_d[21];
    UpdateFn update_x;
    UpdateFn update_y;
    uint32_t host_e[4];
};

struct Sprite {
    Element  element;
    SimVar   source_x;
    uint32_t host_a;
    double   scale_x;
    SimVar   source_y;
    uint32_t host_b;
    double   scale_y;
    SimVar   source_angle;
    uint32_t host_c;
    double   scale_angle;
    float    texture_scale_x;
    float    texture_scale_y;
    uint32_t host_d[32];
    UpdateFn update_x;
    UpdateFn update_y;
    UpdateFn update_angle;
    uint32_t host_e[6];
};

// ---------------------------------------------------------------- mouse

enum : uint32_t {
    MOUSE_END        = 0,
    MOUSE_PARENT     = 1,
    MOUSE_CHILD      = 2,
    MOUSE_END_PARENT = 3,
};

enum Cursor : int32_t {
    CURSOR_NONE  = -1,
    CURSOR_UP    = 1,
    CURSOR_DOWN  = 2,
    CURSOR_LEFT  = 3,
    CURSOR_RIGHT = 4,
    CURSOR_HAND  = 5,
};

// What a child row takes, and the flag bits the host passes with an event.
// The rows use three values: a left click (MOUSE_LEFT_CLICK), a left click
// repeated while held (MOUSE_LEFT_REPEAT) and one followed while the pointer
// moves with the button held (MOUSE_LEFT_DRAG).
enum MouseFlags : uint32_t {
    MOUSE_REPEAT      = 0x00200000,  // called again while held
    MOUSE_MOVE        = 0x00800000,  // called again as the pointer moves
    MOUSE_LEFT_CLICK  = 0x20000000,
    MOUSE_LEFT_REPEAT = MOUSE_LEFT_CLICK | MOUSE_REPEAT,
    MOUSE_LEFT_DRAG   = MOUSE_LEFT_CLICK | MOUSE_MOVE,
};

struct MouseArea {
    uint32_t kind;
    int32_t  x;
    int32_t  y;
    int32_t  width;
    int32_t  height;
    int32_t  cursor;
    uint32_t help_id;
    uint32_t mouse_flags;
    uint32_t key_event;  // sent by the host itself, or 0
    MouseFn  action;
    uint32_t extra;
};

#pragma pack(pop)

// ---------------------------------------------------------------- layout

static_assert(sizeof(SimVar) == 28 && offsetof(SimVar, value) == 12);
static_assert(sizeof(NonlinearityPoint) == 24 && offsetof(NonlinearityPoint, value) == 8);
static_assert(sizeof(FailureRecord) == 12);
static_assert(sizeof(MousePoint) == 8);

#if UINTPTR_MAX == 0xFFFFFFFFu
// The host reads these offsets; they are fixed for 4-byte pointers.
static_assert(offsetof(HostServices, send_key_event) == 0x90);
static_assert(offsetof(HostServices, read_sim_var) == 0xA0);
static_assert(sizeof(ImportTable) == 16);
static_assert(offsetof(ModuleLinkage, link_version) == 20 && offsetof(ModuleLinkage, gauges) == 24);

static_assert(offsetof(GaugeHeader, name) == 4 && offsetof(GaugeHeader, root) == 8);
static_assert(offsetof(GaugeHeader, size_x_mm) == 44);
static_assert(offsetof(GaugeHeader, mouse_areas) == 80 && offsetof(GaugeHeader, service) == 84);
static_assert(offsetof(GaugeHeader, user_data) == 88 && sizeof(GaugeHeader) == 196);

static_assert(offsetof(Element, pivot_x) == 24 && offsetof(Element, gauge) == 32);
static_assert(offsetof(Element, children) == 40 && offsetof(Element, failures) == 44);
static_assert(offsetof(Element, image_flags) == 48 && sizeof(Element) == 60);

static_assert(offsetof(StaticImage, image_data) == 60 && sizeof(StaticImage) == 96);

static_assert(offsetof(Needle, source) == 60 && offsetof(Needle, table) == 112);
static_assert(offsetof(Needle, table_rows) == 116 && offsetof(Needle, max_degrees_per_tick) == 120);
static_assert(offsetof(Needle, update) == 224 && sizeof(Needle) == 236);

static_assert(offsetof(Slider, scale_x) == 92 && offsetof(Slider, source_y) == 104);
static_assert(offsetof(Slider, scale_y) == 136 && offsetof(Slider, update_x) == 168);
static_assert(offsetof(Slider, update_y) == 172 && sizeof(Slider) == 192);

static_assert(offsetof(Icon, select_mode) == 92 && offsetof(Icon, scale) == 100);
static_assert(offsetof(Icon, offset) == 108 && offsetof(Icon, image_count) == 112);
static_assert(offsetof(Icon, update) == 132 && sizeof(Icon) == 140);

static_assert(offsetof(MovingImage, min_x) == 92 && offsetof(MovingImage, source_y) == 112);
static_assert(offsetof(MovingImage, min_y) == 144 && offsetof(MovingImage, update_x) == 244);
static_assert(offsetof(MovingImage, update_y) == 248 && sizeof(MovingImage) == 268);

static_assert(offsetof(Sprite, scale_x) == 92 && offsetof(Sprite, source_y) == 100);
static_assert(offsetof(Sprite, scale_y) == 132 && offsetof(Sprite, source_angle) == 140);
static_assert(offsetof(Sprite, scale_angle) == 172 && offsetof(Sprite, texture_scale_x) == 180);
static_assert(offsetof(Sprite, update_x) == 316 && offsetof(Sprite, update_angle) == 324);
static_assert(sizeof(Sprite) == 352);

static_assert(offsetof(MouseArea, cursor) == 20 && offsetof(MouseArea, key_event) == 32);
static_assert(offsetof(MouseArea, action) == 36 && sizeof(MouseArea) == 44);
#endif
