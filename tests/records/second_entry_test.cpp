// Every gauge's records as the host reads them through the loader, held
// against a second entry typed from the gauges' descriptions: each field of
// each element, calibration row and mouse row must agree.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "host/panel/gauge_records.h"
#include "records/second_entry.h"
#include "support.h"

namespace vorlan::second_entry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> names_of(const std::vector<Gauge>& gauges) {
    std::vector<std::string> names;
    for (const Gauge& g : gauges) names.push_back(g.name);
    return names;
}

const Gauge* entry_for(const std::vector<Gauge>& gauges, const std::string& name) {
    for (const Gauge& g : gauges)
        if (g.name == name) return &g;
    return nullptr;
}

TEST(SecondEntry, ListsEveryGaugeOfTheModuleOnce) {
    Panel                    panel;
    std::vector<std::string> table;
    for (const GaugeHeader* g : panel.module().gauges()) table.push_back(g->name);
    ASSERT_EQ(table.size(), 114u);
    std::vector<std::string> entered = names_of(all_gauges());
    std::sort(entered.begin(), entered.end());
    std::sort(table.begin(), table.end());
    EXPECT_EQ(entered, table);
}

TEST(SecondEntry, EveryGaugesRecordsAgreeWithItFieldByField) {
    Panel                    panel;
    const std::vector<Gauge> gauges = all_gauges();
    std::vector<std::string> faults;
    for (const GaugeHeader* header : panel.module().gauges()) {
        const Gauge* entry = entry_for(gauges, header->name);
        if (!entry) {
            faults.push_back(std::string(header->name) + ": not in the second entry");
            continue;
        }
        for (std::string& line : differences(*entry, read_records(*header))) faults.push_back(std::move(line));
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The counts the records' description gives over the whole module. They
// reach what a gauge's own description leaves unsaid (the flags of the
// elements listed "in draw order", which gauges have a service function):
// one such field changed changes a count. Where the counts and the gauges'
// own tables disagree, the tables hold and the count is the tables':
// child arrays of two and three elements (tables 9 and 4; the count says 13
// and 5), gauges with no mouse list (20 by the tables, which say so of each;
// the count says 19, and 95 lists), moving images 0x4003 and 0x7 (118 and
// 29: the window digits the tables list are 29; the count says 117 and 30).
// The count of static images 0x1, 0x4001 and 0x3 (79, 8, 3) cannot be
// held against the tables, which give the flags of only some of them; their
// sum, 90, is kept, and so is that of the roots among them (81).
TEST(SecondEntry, TheModuleKeepsTheCountsOfItsRecords) {
    Panel                      panel;
    std::map<std::string, int> counts;
    std::set<uint32_t>         named, second_bitmaps;
    auto                       count = [&](const char* format, uint32_t a = 0, uint32_t b = 0) {
        char key[96];
        std::snprintf(key, sizeof key, format, a, b);
        ++counts[key];
    };
    int deepest = 0;
    for (const GaugeHeader* header : panel.module().gauges()) {
        const GaugeRecords records = read_records(*header);
        if (!records.has_service) count("gauges without a service function");
        if (records.mouse.empty()) count("gauges without a mouse list");
        std::map<int, int> children;
        std::vector<int>   depth(records.elements.size() + 1, 0);
        for (const ElementRecord& e : records.elements) {
            count(e.kind == KIND_STATIC_IMAGE && (e.image_flags == 0x1 || e.image_flags == 0x4001 ||
                                                  e.image_flags == 0x3)
                      ? "kind %u flags 0x1, 0x4001 or 0x3"
                      : "kind %u flags 0x%X",
                  e.kind, e.image_flags);
            if (e.parent == 0 && (e.image_flags == 0x1 || e.image_flags == 0x4001 || e.image_flags == 0x3))
                count("roots flags 0x1, 0x4001 or 0x3");
            else if (e.parent == 0)
                count("roots flags 0x%X", e.image_flags);
            if (e.parent) ++children[e.parent];
            depth[static_cast<size_t>(e.number)] = e.parent ? depth[static_cast<size_t>(e.parent)] + 1 : 1;
            deepest = std::max(deepest, depth[static_cast<size_t>(e.number)]);
            if (!e.table.empty()) {
                count("needles with a table");
                counts["calibration rows"] += static_cast<int>(e.table.size());
            }
            for (uint32_t i = 0; i < (e.kind == KIND_ICON ? e.bitmap_count : 1); ++i) named.insert(e.bitmap_id + i);
            if (e.kind == KIND_MOVING_IMAGE || e.kind == KIND_SPRITE) second_bitmaps.insert(e.bitmap_id + 1);
        }
        for (const auto& [parent, n] : children) count("child arrays of %u", static_cast<uint32_t>(n));
        if (!records.mouse.empty()) count("parent help id 0x%X", records.mouse[0].help_id);
        for (const MouseRecord& m : records.mouse) {
            if (m.kind != MOUSE_CHILD) continue;
            count(m.key_event ? "child rows with a key event" : "child rows with a function");
            count("child rows flags 0x%X cursor %u", m.mouse_flags, static_cast<uint32_t>(m.cursor));
        }
    }
    counts["deepest chain"] = deepest;
    counts["distinct bitmaps named"] = static_cast<int>(named.size());
    std::erase_if(second_bitmaps, [&](uint32_t id) { return named.count(id) > 0; });
    counts["second bitmaps named by no record"] = static_cast<int>(second_bitmaps.size());

    const std::map<std::string, int> described = {
        {"kind 0 flags 0x1, 0x4001 or 0x3", 90}, {"kind 0 flags 0x11", 28},  {"kind 0 flags 0x4003", 36},
        {"kind 0 flags 0x5", 5},                  {"kind 0 flags 0x40000000", 1},
        {"kind 1 flags 0x4003", 75},              {"kind 1 flags 0x3", 5},    {"kind 1 flags 0x4002", 1},
        {"kind 3 flags 0x3", 16},                 {"kind 3 flags 0x4003", 9},
        {"kind 4 flags 0x3", 41},                 {"kind 4 flags 0x7", 28},   {"kind 4 flags 0x4003", 13},
        {"kind 4 flags 0x4083", 1},
        {"kind 5 flags 0x4003", 118},             {"kind 5 flags 0x7", 29},   {"kind 5 flags 0x3", 1},
        {"kind 5 flags 0x4002", 1},
        {"kind 6 flags 0x4003", 8},               {"kind 6 flags 0x4002", 1},
        {"roots flags 0x1, 0x4001 or 0x3", 81},   {"roots flags 0x11", 28},   {"roots flags 0x5", 5},
        {"child arrays of 1", 355},               {"child arrays of 2", 9},   {"child arrays of 3", 4},
        {"child arrays of 4", 2},                 {"deepest chain", 22},
        {"needles with a table", 70},             {"calibration rows", 673},
        {"gauges without a service function", 53}, {"gauges without a mouse list", 20},
        {"parent help id 0x0", 56},               {"parent help id 0xAB0D", 2}, {"parent help id 0xAB0E", 1},
        {"parent help id 0xAB23", 10},            {"parent help id 0xAB26", 4}, {"parent help id 0xAB27", 1},
        {"parent help id 0xAB30", 1},             {"parent help id 0xAB86", 19},
        {"child rows with a key event", 55},      {"child rows with a function", 129},
        {"child rows flags 0x20000000 cursor 5", 69}, {"child rows flags 0x20000000 cursor 1", 4},
        {"child rows flags 0x20200000 cursor 1", 51}, {"child rows flags 0x20200000 cursor 2", 51},
        {"child rows flags 0x20200000 cursor 3", 1},  {"child rows flags 0x20200000 cursor 4", 1},
        {"child rows flags 0x20800000 cursor 5", 7},
        {"distinct bitmaps named", 254},          {"second bitmaps named by no record", 27},
    };
    EXPECT_EQ(counts, described);
}

// The comparison itself, on records changed one field at a time: each
// change is one line that names where, what, the entry's value and the
// value found.
TEST(SecondEntry, NamesTheFieldThatDiffers) {
    Panel                    panel;
    const std::vector<Gauge> gauges = all_gauges();
    const Gauge&             epr    = *entry_for(gauges, "EPR1");
    const GaugeRecords       clean  = read_records(*panel.module().find("EPR1"));
    ASSERT_THAT(differences(epr, clean), IsEmpty());

    struct Change {
        void (*apply)(GaugeRecords&);
        const char* line;
    };
    const Change changes[] = {
        {[](GaugeRecords& r) { r.elements[5].table[2].value = 71; },
         "EPR1 element 6 (needle) table row 3 value: expected 70, found 71"},
        {[](GaugeRecords& r) { r.elements[6].table[0].y = 96; },
         "EPR1 element 7 (needle) table row 1 y: expected 95, found 96"},
        {[](GaugeRecords& r) { r.mouse[2].width = 31; },
         "EPR1 mouse row 3 (child) box width: expected 30, found 31"},
        {[](GaugeRecords& r) { r.mouse[0].help_id = 0xAB86; },
         "EPR1 mouse row 1 (parent) help id: expected 0x0, found 0xAB86"},
        {[](GaugeRecords& r) { r.elements[1].image_flags = 0x4001; },
         "EPR1 element 2 (image) image flags: expected 0x4003, found 0x4001"},
        {[](GaugeRecords& r) { r.elements[5].sources[0].sim_var = 0x283; },
         "EPR1 element 6 (needle) value variable: expected 0x270, found 0x283"},
        {[](GaugeRecords& r) { r.elements[3].parent = 2; },
         "EPR1 element 4 (moving) parent: expected 3, found 2"},
        {[](GaugeRecords& r) { r.mouse[1].has_action = false; },
         "EPR1 mouse row 2 (child) function: expected yes, found no"},
    };
    for (const Change& change : changes) {
        GaugeRecords changed = clean;
        change.apply(changed);
        EXPECT_THAT(differences(epr, changed), ElementsAre(change.line));
    }
}

}  // namespace
}  // namespace vorlan::second_entry
