// names: the vocabulary a person reads and writes, listed.
#include <algorithm>
#include <cctype>

#include "host/cli/cli.h"
#include "host/cli/commands.h"
#include "host/names/names.h"
#include "host/names/sounds.h"

namespace vorlan::cli {
namespace {

// Folds case one byte at a time. The cast to unsigned char is needed because std::tolower is
// undefined for a negative char, which a byte above 0x7F becomes where char is signed.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// True when each word occurs somewhere in text, in any order and ignoring case, so "ear" is found
// in "Gear". An empty word list is always true, which is how names lists everything when no search
// word is given.
bool holds(const std::string& text, const std::vector<std::string>& words) {
    const std::string low = lower(text);
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) { return low.find(lower(w)) != std::string::npos; });
}

}  // namespace

int names(const Options& options, std::ostream& out) {
    bool                     variables = false, events = false, elements = false, sounds = false;
    std::vector<std::string> words;
    for (const std::string& word : options.words) {
        if (word == "variables")
            variables = true;
        else if (word == "events")
            events = true;
        else if (word == "elements")
            elements = true;
        else if (word == "sounds")
            sounds = true;
        else
            words.push_back(word);
    }
    if (!variables && !events && !elements && !sounds) variables = events = elements = sounds = true;

    auto section = [&](const char* heading, const std::vector<std::string>& rows) {
        if (rows.empty()) return;
        out << heading << "\n";
        for (const std::string& row : rows) out << row << "\n";
    };
    std::vector<std::string> variable_rows, event_rows, element_rows, sound_rows;
    if (variables)
        for (const names::Named& named : names::all_variables())
            if (holds(named.name + " " + named.area, words)) {
                const std::string taken = names::units_taken(named.measure);
                variable_rows.push_back(format("  0x%-6X %-28s %s%s%s", named.id, named.name.c_str(), named.note.c_str(),
                                               taken.empty() ? "" : "; also takes ", taken.c_str()));
            }
    if (events)
        for (const names::Named& named : names::all_events())
            if (holds(named.name + " " + named.area, words))
                event_rows.push_back(format("  0x%-6X %-28s %s", named.id, named.name.c_str(), named.note.c_str()));
    if (elements)
        for (const names::NamedElement& element : names::all_elements())
            if (holds(element.gauge + " " + element.name, words))
                element_rows.push_back(format("  %-18s %3d  %s", element.gauge.c_str(), element.number, element.name.c_str()));
    if (sounds)
        for (const names::SoundRow& row : names::all_sounds())
            if (holds(std::string(row.path) + " " + row.what + " " + row.played_by, words))
                sound_rows.push_back(format("  %-38s %s; played by %s", row.path, row.what, row.played_by));
    section("simulator variables (id, name, unit):", variable_rows);
    section("key events (id, name, what the value carries):", event_rows);
    section("elements (gauge, number, name):", element_rows);
    section("sounds (the file as the module plays it, what it is, the gauges that play it):", sound_rows);
    if (variable_rows.empty() && event_rows.empty() && element_rows.empty() && sound_rows.empty()) {
        std::string wanted;
        for (const std::string& word : words) wanted += (wanted.empty() ? "" : " ") + word;
        out << "no name holds '" << wanted << "'\n";
    }
    return EXIT_OK;
}

}  // namespace vorlan::cli
