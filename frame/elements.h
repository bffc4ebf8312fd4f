// A gauge's records, built from its descriptions.
//
// How the patterns work, for the engineer who reads them first. A gauge
// never writes the records the host reads (GaugeHeader, Element, MouseArea)
// by hand. It describes them in constexpr values: one description per
// element (ImageDesc, NeedleDesc, IconDesc, ...), the tree the elements form
// (chain, fan, tree), and a GaugeDesc for its mouse list and service
// function. These descriptions are template arguments, and the templates
// below turn them into records: every element's record, its child array, its
// needle's calibration table and the gauge's mouse list are variables of a
// template keyed by the gauge's header and the description, so there is one
// set of records per gauge and no two elements ever share a child array or
// a table. What follows from the tree the frame fills in itself: each
// element's kind, its gauge and its children. A pattern (a switch, a lamp, a
// push button, the four gauges of an engine family) is a description of a
// higher level: a constexpr value saying what the gauge does, from which the
// pattern makes these descriptions and the functions that go with them, so
// that each fact stands in one place.
//
// A gauge file ends with the one line that defines its header:
//
//     VORLAN_GAUGE(CLOCK, gauge_records, Elements, gauge);
//
// defines CLOCK_gauge, registered as "CLOCK", from gauge_records<CLOCK_gauge,
// Elements, gauge>: the builder is named first, then its arguments.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "frame/records.h"

inline constexpr uint32_t GAUGE_VERSION = 800;
inline constexpr uint32_t GAUGE_SIZE_MM = 100;

// Defines NAME_gauge, the header of the gauge registered as "NAME", from the
// builder BUILDER and its template arguments after the header itself.
#define VORLAN_GAUGE(NAME, BUILDER, ...) \
    constinit GaugeHeader NAME##_gauge = BUILDER<NAME##_gauge, __VA_ARGS__>(#NAME)

// A point in the gauge, in pixels of its background bitmap.
struct Point {
    int32_t x;
    int32_t y;
};

// A needle's calibration rows, in dial order. The frame gives every needle
// its own copy.
using Table = std::span<const NonlinearityPoint>;

// ---------------------------------------------------------------- elements

// Each description lists its fields in the order the gauge descriptions give
// them: bitmap, position, pivot, value (variable, then function), mapping,
// flags. Fields left out are zero: no variable, no function, no limit.

struct ImageDesc {  // a StaticImage
    uint32_t       bitmap;
    Point          at;
    uint32_t       flags;
    FailureRecord* failures;
};

struct NeedleDesc {
    uint32_t       bitmap;
    Point          at;
    Point          pivot;   // the point of the bitmap that turns about `at`
    uint32_t       source;  // the needle's own variable
    UpdateFn       update;
    Table          table;   // none: the needle turns by its value in degrees
    int32_t        max_degrees_per_tick;
    uint32_t       flags;
    FailureRecord* failures;
};

struct SliderDesc {
    uint32_t bitmap;
    Point    at;
    uint32_t source_x;
    UpdateFn update_x;
    double   scale_x;  // pixels per unit
    uint32_t source_y;
    UpdateFn update_y;
    double   scale_y;
    uint32_t flags;
};

struct IconDesc {
    uint32_t bitmap;  // the first image; value n shows bitmap + n, -1 nothing
    Point    at;
    uint32_t source;
    UpdateFn update;
    uint32_t image_count;
    uint32_t select_mode;
    double   scale;
    uint32_t flags;
};

struct MovingImageDesc {
    uint32_t bitmap;
    Point    at;
    uint32_t source_x;
    UpdateFn update_x;
    double   min_x, max_x;
    uint32_t source_y;
    UpdateFn update_y;
    double   min_y, max_y;  // min may lie above max: the image then moves the other way
    uint32_t flags;
};

// A counter drum: a MovingImage that moves in y only, from 0 to its travel.
// Its x value is the constant 1.0 on an x range of 0 .. 0, unless a gauge's
// x function also fetches what the y function shows. The roll functions and
// counters of several drums are in frame/drums.h.
inline double VORLAN_CALL drum_x(Element*) { return 1.0; }

struct DrumDesc {
    uint32_t bitmap;  // a strip of digits; the record names it and the next one
    Point    at;
    uint32_t source;  // the drum's own variable, if its y function reads one
    UpdateFn update_x = drum_x;
    UpdateFn roll;    // the y value: where the strip stands
    double   travel;  // y runs from 0 to this
    uint32_t flags;
};

struct SpriteDesc {
    uint32_t       bitmap;
    Point          at;
    Point          centre;  // the texture's centre
    float          texture_scale_x, texture_scale_y;
    uint32_t       source_x;
    UpdateFn       update_x;
    double         scale_x;
    uint32_t       source_y;
    UpdateFn       update_y;
    double         scale_y;
    uint32_t       source_angle;
    UpdateFn       update_angle;
    double         scale_angle;
    uint32_t       flags;
    FailureRecord* failures;
};

// ---------------------------------------------------------------- trees

// The tree of a gauge's elements, in the order the host walks it: an
// element, then its children in order, each with its own children first.
// Descriptions are named by reference: tree<bezel, tree<face>, tree<needle>>.
template <const auto& Desc, typename... Children>
struct tree {};

// An element whose children have no children of their own.
template <const auto& Parent, const auto&... Leaves>
using fan = tree<Parent, tree<Leaves>...>;

// Elements each drawn on top of the one before: each the only child of the
// one before it.
template <const auto& First, const auto&... Rest>
struct chain_of {
    using type = tree<First, typename chain_of<Rest...>::type>;
};
template <const auto& Last>
struct chain_of<Last> {
    using type = tree<Last>;
};
template <const auto&... Descs>
using chain = typename chain_of<Descs...>::type;

// ---------------------------------------------------------------- mouse

struct Box {
    int32_t x, y, width, height;
};

constexpr MouseArea mouse_row(Box box, Cursor cursor, MouseFlags flags) {
    return {.kind        = MOUSE_CHILD,
            .x           = box.x,
            .y           = box.y,
            .width       = box.width,
            .height      = box.height,
            .cursor      = cursor,
            .mouse_flags = flags};
}

// A clickable row that calls a mouse function, and one that makes the host
// send a key event itself (with value 0), calling nothing in the module.
constexpr MouseArea mouse_call(Box box, Cursor cursor, MouseFlags flags, MouseFn action) {
    MouseArea row = mouse_row(box, cursor, flags);
    row.action    = action;
    return row;
}
constexpr MouseArea mouse_key(Box box, Cursor cursor, MouseFlags flags, uint32_t key_event) {
    MouseArea row = mouse_row(box, cursor, flags);
    row.key_event = key_event;
    return row;
}

// A gauge's mouse list: the parent row carrying the help id, the clickable
// rows in order, then the end-of-parent row and the end row. A list with no
// clickable row is the parent row alone; a gauge may also have no list.
struct MouseList {
    bool                       listed;
    uint32_t                   help_id;
    std::span<const MouseArea> rows;
};

constexpr MouseList mouse_list(uint32_t help_id, std::span<const MouseArea> rows) {
    return {.listed = true, .help_id = help_id, .rows = rows};
}
constexpr MouseList no_clickable_row(uint32_t help_id) { return {.listed = true, .help_id = help_id}; }
inline constexpr MouseList NO_MOUSE_LIST = {};

// What a gauge has besides its elements.
struct GaugeDesc {
    MouseList mouse;
    ServiceFn service;  // null: the gauge has none
};

// The service function of the gauges that have one but act on no id.
inline void VORLAN_CALL ignore_service(GaugeHeader*, uint32_t, uint32_t) {}

// ---------------------------------------------------------------- records

namespace records {

constexpr Element head(uint32_t kind, uint32_t bitmap, Point at, Point pivot, uint32_t flags,
                       FailureRecord* failures, GaugeHeader* gauge, Element** children) {
    return {.kind        = kind,
            .bitmap_id   = bitmap,
            .x           = at.x,
            .y           = at.y,
            .pivot_x     = pivot.x,
            .pivot_y     = pivot.y,
            .gauge       = gauge,
            .children    = children,
            .failures    = failures,
            .image_flags = flags};
}

constexpr StaticImage record(const ImageDesc& d, GaugeHeader* g, Element** c, NonlinearityPoint*) {
    return {.element = head(KIND_STATIC_IMAGE, d.bitmap, d.at, {}, d.flags, d.failures, g, c)};
}

constexpr Needle record(const NeedleDesc& d, GaugeHeader* g, Element** c, NonlinearityPoint* table) {
    return {.element              = head(KIND_NEEDLE, d.bitmap, d.at, d.pivot, d.flags, d.failures, g, c),
            .source               = {.id = d.source},
            .table                = table,
            .table_rows           = static_cast<uint32_t>(d.table.size()),
            .max_degrees_per_tick = d.max_degrees_per_tick,
            .update               = d.update};
}

constexpr Slider record(const SliderDesc& d, GaugeHeader* g, Element** c, NonlinearityPoint*) {
    return {.element  = head(KIND_SLIDER, d.bitmap, d.at, {}, d.flags, nullptr, g, c),
            .source_x = {.id = d.source_x},
            .scale_x  = d.scale_x,
            .source_y = {.id = d.source_y},
            .scale_y  = d.scale_y,
            .update_x = d.update_x,
            .update_y = d.update_y};
}

constexpr Icon record(const IconDesc& d, GaugeHeader* g, Element** c, NonlinearityPoint*) {
    return {.element     = head(KIND_ICON, d.bitmap, d.at, {}, d.flags, nullptr, g, c),
            .source      = {.id = d.source},
            .select_mode = d.select_mode,
            .scale       = d.scale,
            .offset      = 0,
            .image_count = d.image_count,
            .update      = d.update};
}

constexpr MovingImage record(const MovingImageDesc& d, GaugeHeader* g, Element** c, NonlinearityPoint*) {
    return {.element  = head(KIND_MOVING_IMAGE, d.bitmap, d.at, {}, d.flags, nullptr, g, c),
            .source_x = {.id = d.source_x},
            .min_x    = d.min_x,
            .max_x    = d.max_x,
            .source_y = {.id = d.source_y},
            .min_y    = d.min_y,
            .max_y    = d.max_y,
            .update_x = d.update_x,
            .update_y = d.update_y};
}

constexpr MovingImage record(const DrumDesc& d, GaugeHeader* g, Element** c, NonlinearityPoint*) {
    return record(MovingImageDesc{.bitmap   = d.bitmap,
                                  .at       = d.at,
                                  .update_x = d.update_x,
                                  .min_x    = 0.0,
                                  .max_x    = 0.0,
                                  .source_y = d.source,
                                  .update_y = d.roll,
                                  .min_y    = 0.0,
                                  .max_y    = d.travel,
                                  .flags    = d.flags},
                  g, c, nullptr);
}

constexpr Sprite record(const SpriteDesc& d, GaugeHeader* g, Element** c, NonlinearityPoint*) {
    return {.element         = head(KIND_SPRITE, d.bitmap, d.at, d.centre, d.flags, d.failures, g, c),
            .source_x        = {.id = d.source_x},
            .scale_x         = d.scale_x,
            .source_y        = {.id = d.source_y},
            .scale_y         = d.scale_y,
            .source_angle    = {.id = d.source_angle},
            .scale_angle     = d.scale_angle,
            .texture_scale_x = d.texture_scale_x,
            .texture_scale_y = d.texture_scale_y,
            .update_x        = d.update_x,
            .update_y        = d.update_y,
            .update_angle    = d.update_angle};
}

template <typename Desc>
using Record = decltype(record(std::declval<const Desc&>(), nullptr, nullptr, nullptr));

template <std::size_t N>
constexpr std::array<NonlinearityPoint, N> copy_of(Table rows) {
    std::array<NonlinearityPoint, N> copy{};
    for (std::size_t i = 0; i < N; ++i) copy[i] = rows[i];
    return copy;
}

// A needle's own calibration table.
template <GaugeHeader& G, const NeedleDesc& D>
constinit std::array<NonlinearityPoint, D.table.size()> needle_table = copy_of<D.table.size()>(D.table);

template <GaugeHeader& G, const auto& D>
constexpr NonlinearityPoint* table_of() {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(D)>, NeedleDesc>) {
        if constexpr (D.table.size() > 0) return needle_table<G, D>.data();
    }
    return nullptr;
}

template <GaugeHeader& G, const auto& D, typename... Children>
constexpr Element* element_of(tree<D, Children...>*);

template <GaugeHeader& G, const auto& D, typename... Children>
constinit Element* child_array[sizeof...(Children) + 1] = {
    element_of<G>(static_cast<Children*>(nullptr))...,
    nullptr,
};

template <GaugeHeader& G, const auto& D, typename... Children>
constexpr Element** children_of() {
    if constexpr (sizeof...(Children) == 0)
        return nullptr;
    else
        return child_array<G, D, Children...>;
}

template <GaugeHeader& G, const auto& D, typename... Children>
constinit Record<std::remove_cvref_t<decltype(D)>> element_record =
    record(D, &G, children_of<G, D, Children...>(), table_of<G, D>());

template <GaugeHeader& G, const auto& D, typename... Children>
constexpr Element* element_of(tree<D, Children...>*) {
    return &element_record<G, D, Children...>.element;
}

// The variable the header's root field points at.
template <GaugeHeader& G, typename Tree>
constinit Element* root = element_of<G>(static_cast<Tree*>(nullptr));

// The descriptions of a tree, in tree order, as a list of types, one per
// description, for the checks below: two places name the same description
// exactly when their types are the same. (Types, not addresses: the
// addresses of two descriptions do not always compare in a constant
// expression.)
template <const auto& D>
struct desc_tag {};
template <typename... Tags>
struct tag_list {};

template <typename... A, typename... B>
constexpr tag_list<A..., B...> operator+(tag_list<A...>, tag_list<B...>) {
    return {};
}

template <const auto& D, typename... Children>
constexpr auto tags_of(tree<D, Children...>*) {
    return (tag_list<desc_tag<D>>{} + ... + tags_of(static_cast<Children*>(nullptr)));
}

template <typename Tag, typename... All>
constexpr std::size_t times(tag_list<All...>) {
    return (std::size_t{std::is_same_v<Tag, All>} + ... + 0);
}

template <typename... Tags>
constexpr bool all_distinct(tag_list<Tags...> list) {
    return ((times<Tags>(list) == 1) && ...);
}

template <const auto& D, typename... Children>
constexpr bool root_is_image(tree<D, Children...>*) {
    return std::is_same_v<std::remove_cvref_t<decltype(D)>, ImageDesc>;
}

template <const MouseList& M>
constexpr std::array<MouseArea, M.rows.size() + 3> mouse_rows() {
    std::array<MouseArea, M.rows.size() + 3> list{};
    list[0] = {.kind = MOUSE_PARENT, .cursor = CURSOR_NONE, .help_id = M.help_id};
    for (std::size_t i = 0; i < M.rows.size(); ++i) list[i + 1] = M.rows[i];
    list[M.rows.size() + 1] = {.kind = MOUSE_END_PARENT, .cursor = CURSOR_NONE};
    list[M.rows.size() + 2] = {.kind = MOUSE_END, .cursor = CURSOR_NONE};
    return list;
}

template <GaugeHeader& G, const MouseList& M>
constinit std::array<MouseArea, M.rows.size() + 3> mouse_areas = mouse_rows<M>();

template <GaugeHeader& G, const MouseList& M>
constexpr MouseArea* mouse_areas_of() {
    if constexpr (M.listed)
        return mouse_areas<G, M>.data();
    else
        return nullptr;
}

}  // namespace records

// The header of a gauge with the elements Tree and the mouse list and service
// of D.
template <GaugeHeader& G, typename Tree, const GaugeDesc& D>
constexpr GaugeHeader gauge_records(const char* name) {
    static_assert(records::root_is_image(static_cast<Tree*>(nullptr)), "a gauge's root is a StaticImage");
    static_assert(records::all_distinct(records::tags_of(static_cast<Tree*>(nullptr))),
                  "each element of a tree has its own description");
    return {.version     = GAUGE_VERSION,
            .name        = name,
            .root        = &records::root<G, Tree>,
            .size_x_mm   = GAUGE_SIZE_MM,
            .mouse_areas = records::mouse_areas_of<G, D.mouse>(),
            .service     = D.service};
}
