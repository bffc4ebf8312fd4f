// The lookups over every area's tables, built once on first use.
#include "host/names/names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>

namespace vorlan::names {
namespace {

// Replaces every '#', and returns text without one unchanged, which elements() relies on when only
// the gauge or only the name holds '#'. The engine must be a single digit.
std::string with_engine(std::string_view text, int engine) {
    std::string out(text);
    for (char& c : out)
        if (c == '#') c = static_cast<char>('0' + engine);
    return out;
}

// The note a row carries: a variable's unit, an event's value.
std::string row_note(const VariableRow& row) { return row.unit; }
std::string row_note(const EventRow& row) { return row.value; }
Measure     row_measure(const VariableRow& row) { return row.measure; }
Measure     row_measure(const EventRow&) { return Measure::plain; }

bool per_engine(std::string_view text) { return text.find('#') != std::string_view::npos; }

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Every (name, id) a row stands for: one, or one per engine.
template <typename Row, typename Add>
void expand(const Row& row, Add add) {
    // Without '#' only the first id counts. With '#' but a single id, all four engine names get
    // that id, because slot 0 is used unless count is 4.
    if (!per_engine(row.name)) {
        add(std::string(row.name), row.id.ids[0]);
        return;
    }
    for (int engine = 1; engine <= 4; ++engine)
        add(with_engine(row.name, engine), row.id.ids[static_cast<size_t>(row.id.count == 4 ? engine - 1 : 0)]);
}

// The maps hold positions in list, so they may be filled only after the sort, and list must not
// change afterwards.
struct Index {
    std::vector<Named>             list;  // id order
    std::map<uint32_t, size_t>     by_id;
    std::map<std::string, size_t>  by_name;
};

template <typename Row>
Index build(std::span<const Row> (*rows_of)(const AreaNames&)) {
    Index index;
    for (const AreaNames& area : areas())
        for (const Row& row : rows_of(area))
            expand(row, [&](std::string name, uint32_t id) {
                index.list.push_back({.id      = id,
                                       .name    = std::move(name),
                                       .note    = row_note(row),
                                       .area    = area.area,
                                       .measure = row_measure(row)});
            });
    std::sort(index.list.begin(), index.list.end(), [](const Named& a, const Named& b) { return a.id < b.id; });
    for (size_t i = 0; i < index.list.size(); ++i) {
        index.by_id.emplace(index.list[i].id, i);
        index.by_name.emplace(index.list[i].name, i);
    }
    return index;
}

// Built on the first call and never changed after that, so the pointers and references the lookups
// hand out stay valid until the program's statics are destroyed.
const Index& variables() {
    static const Index index = build<VariableRow>([](const AreaNames& area) { return area.variables; });
    return index;
}

const Index& events() {
    static const Index index = build<EventRow>([](const AreaNames& area) { return area.events; });
    return index;
}

struct ElementIndex {
    std::vector<NamedElement>                      list;
    std::map<std::pair<std::string, int>, size_t>  by_number;
    std::map<std::pair<std::string, std::string>, size_t> by_name;  // the name in lower case
};

const ElementIndex& elements() {
    static const ElementIndex index = [] {
        ElementIndex built;
        for (const AreaNames& area : areas())
            for (const ElementRow& row : area.elements) {
                // Either sign makes four entries. EGT# with one(3) gives EGT1 to EGT4, each with
                // number 3; LOWOILPRESS4 with engines(2, 3, 4, 5) gives the one gauge four times,
                // with numbers 2 to 5.
                const bool family = per_engine(row.gauge) || row.element.count == 4;
                for (int engine = 1; engine <= (family ? 4 : 1); ++engine) {
                    const size_t slot = row.element.count == 4 ? static_cast<size_t>(engine - 1) : 0;
                    built.list.push_back({.gauge  = with_engine(row.gauge, engine),
                                          .number = static_cast<int>(row.element.ids[slot]),
                                          .name   = with_engine(row.name, engine)});
                }
            }
        std::sort(built.list.begin(), built.list.end(), [](const NamedElement& a, const NamedElement& b) {
            return a.gauge != b.gauge ? a.gauge < b.gauge : a.number < b.number;
        });
        for (size_t i = 0; i < built.list.size(); ++i) {
            built.by_number.emplace(std::pair{built.list[i].gauge, built.list[i].number}, i);
            built.by_name.emplace(std::pair{built.list[i].gauge, lower(built.list[i].name)}, i);
        }
        return built;
    }();
    return index;
}

const Named* find(const Index& index, uint32_t id) {
    auto found = index.by_id.find(id);
    return found == index.by_id.end() ? nullptr : &index.list[found->second];
}

const Named* find(const Index& index, std::string_view name) {
    auto found = index.by_name.find(std::string(name));
    return found == index.by_name.end() ? nullptr : &index.list[found->second];
}

// Sixteen characters are enough: the longest id is 0x and eight digits, plus the closing zero.
std::string text(const Index& index, uint32_t id) {
    char number[16];
    std::snprintf(number, sizeof number, "0x%X", id);
    const Named* named = find(index, id);
    return named ? std::string(number) + " " + named->name : std::string(number);
}

// Edits (insertions, deletions, substitutions) from one text to the other.
size_t distance(std::string_view a, std::string_view b) {
    // One row of the edit table is kept and overwritten. Before step i, row[j] holds the edits
    // between the first i - 1 characters of a and the first j of b; diagonal saves the value to
    // the upper left, which the previous step has already overwritten. From "flap" to "flaps" the
    // result is 1.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0]          = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j]             = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal           = above;
        }
    }
    return row[b.size()];
}

std::string nearest(const Index& index, std::string_view name) {
    std::vector<std::string> candidates;
    for (const Named& named : index.list) candidates.push_back(named.name);
    return nearest_of(name, candidates);
}

// An id written in decimal or in hex with 0x.
std::optional<uint32_t> parse_id(std::string_view text, const char* what, std::string& why) {
    // The prefix is skipped here because from_chars does not accept it in base 16. A bare "0x" is
    // too short to count as hex, so it is read as decimal, stops at the x and is refused below.
    const bool  hex   = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last  = text.data() + text.size();
    uint32_t    id    = 0;
    const auto [end, error] = std::from_chars(first, last, id, hex ? 16 : 10);
    const std::string quoted = "'" + std::string(text) + "'";
    // The whole text must be used up, so "12a" is refused, and so is a sign, which from_chars does
    // not take for this unsigned type. An overflowing number such as 4294967296 still has all its
    // digits consumed, so it passes this test and gets its own message next.
    if (text.empty() || first == last || end != last || error == std::errc::invalid_argument) {
        why = quoted + " is not a " + what + " id: write it in decimal (364) or in hex with 0x (0x16C)";
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        why = quoted + " is not a " + what + " id: ids go up to 0xFFFFFFFF";
        return std::nullopt;
    }
    // "0554" has been read as 554 by now, so the message offers 554 or 0x22A. A lone "0" is
    // accepted, and so are zeros after 0x.
    if (!hex && text.size() > 1 && text[0] == '0') {
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, "write %u or 0x%X", id, id);
        why = quoted + " is not a " + what + " id: a leading zero is not taken as octal; " + numbers;
        return std::nullopt;
    }
    return id;
}

// This first character alone decides between name and id, so a variable or event name in the
// tables has to start with a letter or an underscore to be found by the parsers.
bool written_as_name(std::string_view text) {
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_');
}

// A name, or else an id; the other kind's names are told apart.
std::optional<uint32_t> parse_named(std::string_view text, const Index& index, const Index& other, const char* what,
                                    const char* other_what, std::string& why) {
    // The wanted kind is searched first, so a name that both kinds share resolves without
    // complaint. The match is exact in case; only the hint ignores case. On success why is left
    // untouched.
    if (!written_as_name(text)) return parse_id(text, what, why);
    if (const Named* named = find(index, text)) return named->id;
    const std::string quoted = "'" + std::string(text) + "'";
    if (find(other, text)) {
        why = quoted + " is a " + other_what + ", not a " + what;
        return std::nullopt;
    }
    const std::string hint = nearest(index, text);
    why = quoted + " is no " + what + " name or id" + (hint.empty() ? "" : " (did you mean " + hint + "?)") +
          "; panelhost names lists them";
    return std::nullopt;
}

}  // namespace

std::optional<uint32_t> parse_variable(std::string_view text, std::string& why) {
    return parse_named(text, variables(), events(), "variable", "key event", why);
}

std::optional<uint32_t> parse_event(std::string_view text, std::string& why) {
    return parse_named(text, events(), variables(), "key event", "variable", why);
}

std::span<const AreaNames> areas() {
    // The array is static because the returned span points into it. A new area needs its function
    // added here and the size raised to match.
    static const std::array<AreaNames, 9> all = {simulator_names(), power_names(),     lighting_names(),
                                                 engine_names(),    flight_names(),    autopilot_names(),
                                                 radio_names(),     warning_names(),   airframe_names()};
    return all;
}

const Named* variable(uint32_t id) { return find(variables(), id); }
const Named* variable(std::string_view name) { return find(variables(), name); }
const Named* event(uint32_t id) { return find(events(), id); }
const Named* event(std::string_view name) { return find(events(), name); }
const std::vector<Named>& all_variables() { return variables().list; }
const std::vector<Named>& all_events() { return events().list; }

// Takes the gauge as expanded, N2E2 rather than N2E#, and in exact case.
std::string element_name(std::string_view gauge, int number) {
    const ElementIndex& index = elements();
    auto found = index.by_number.find({std::string(gauge), number});
    return found == index.by_number.end() ? std::string() : index.list[found->second].name;
}

std::optional<int> element_number(std::string_view gauge, std::string_view name) {
    const ElementIndex& index = elements();
    auto found = index.by_name.find({std::string(gauge), lower(name)});
    if (found == index.by_name.end()) return std::nullopt;
    return index.list[found->second].number;
}

const std::vector<NamedElement>& all_elements() { return elements().list; }

// The nearest within a few edits, whatever the case, preferring one the
// misspelt text is the start of.
std::string nearest_of(std::string_view name, const std::vector<std::string>& candidates) {
    const std::string wanted = lower(name);
    std::string       best;
    size_t            best_distance = std::max<size_t>(2, wanted.size() / 4) + 1;
    for (const std::string& candidate : candidates) {
        const std::string low = lower(candidate);
        if (low.rfind(wanted, 0) == 0 && wanted.size() >= 4) return candidate;
        // Texts that differ in length by so much differ by as many edits at
        // least: a name of megabytes is compared with nothing.
        const size_t apart = wanted.size() > low.size() ? wanted.size() - low.size() : low.size() - wanted.size();
        if (apart >= best_distance) continue;
        const size_t d = distance(wanted, low);
        if (d < best_distance) {
            best_distance = d;
            best          = candidate;
        }
    }
    return best;
}

std::string variable_text(uint32_t id) { return text(variables(), id); }
std::string event_text(uint32_t id) { return text(events(), id); }

std::string nearest_variable(std::string_view name) { return nearest(variables(), name); }
std::string nearest_event(std::string_view name) { return nearest(events(), name); }

}  // namespace vorlan::names
