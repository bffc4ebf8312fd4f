// Writing the pilot's guide: the gauges studied, the flights flown, the
// pictures drawn, then the pages.
#include "host/guide/guide.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "host/config/panel_config.h"
#include "host/guide/first_flight.h"
#include "host/guide/study.h"
#include "host/names/names.h"
#include "host/names/sounds.h"
#include "host/panel/panel.h"
#include "host/render/render.h"

namespace vorlan::guide {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- text

std::string esc(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string hex(uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

std::string two_digits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::string window_page(int number) { return "window" + two_digits(number) + ".html"; }

std::string file_of(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void write_text(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw GuideError(file.string() + ": cannot be written");
}

// The title of a flight: its opening comment up to the first comma, colon
// or full stop.
std::string flight_title(const FlightStudy& flight) {
    std::string title = flight.intro.substr(0, flight.intro.find_first_of(",:."));
    if (title.empty()) title = flight.name;
    return title;
}

// ---------------------------------------------------------------- pictures

// A part of a picture, the panel's ground where it reaches past the picture.
render::Image crop(const render::Image& image, int32_t x, int32_t y, int32_t width, int32_t height) {
    constexpr uint32_t GROUND = 0xFF2B2E30;
    render::Image part{.width = width, .height = height, .pixels = std::vector<uint32_t>(size_t(width) * size_t(height), GROUND)};
    for (int32_t row = 0; row < height; ++row)
        for (int32_t column = 0; column < width; ++column) {
            const int32_t from_x = x + column, from_y = y + row;
            if (from_x >= 0 && from_y >= 0 && from_x < image.width && from_y < image.height)
                part.pixels[size_t(row) * size_t(width) + size_t(column)] = image.at(from_x, from_y);
        }
    return part;
}

// ---------------------------------------------------------------- what the flights showed

struct Moment {
    const FlightStudy* flight;
    const FlightStep*  step;
    bool               on;  // a lamp: came on (or went off)
};

std::string step_anchor(const FlightStudy& flight, const FlightStep& step) {
    return flight.name + "-" + std::to_string(step.number);
}

std::string step_link(const Moment& moment) {
    return "<a href=\"first-flight.html#" + step_anchor(*moment.flight, *moment.step) + "\">" +
           esc(moment.flight->name) + ".scn, step " + std::to_string(moment.step->number) + "</a>";
}

// A timeline line without its tick stamp.
std::string event_of(const std::string& line) {
    if (line.rfind("tick ", 0) != 0) return line;
    size_t at = line.find_first_not_of(' ', 5);
    at        = at == std::string::npos ? line.size() : line.find_first_not_of("0123456789", at);
    at        = at == std::string::npos ? line.size() : line.find_first_not_of(' ', at);
    return at == std::string::npos ? "" : line.substr(at);
}

struct Seen {
    std::map<std::string, std::vector<Moment>> lamps;   // "LABEL N": when it came on or went off
    std::map<std::string, std::vector<Moment>> sounds;  // wave file name: the steps it was asked for in
};

Seen seen_in(const std::vector<FlightStudy>& flights) {
    Seen seen;
    for (const FlightStudy& flight : flights)
        for (const FlightStep& step : flight.steps)
            for (const std::string& line : step.timeline) {
                const std::string event = event_of(line);
                for (const bool on : {true, false}) {
                    const std::string prefix = on ? "lamp on: " : "lamp off: ";
                    if (event.rfind(prefix, 0) != 0) continue;
                    std::istringstream words(event.substr(prefix.size()));
                    std::string        label, number;
                    words >> label >> number;
                    std::vector<Moment>& moments = seen.lamps[label + " " + number];
                    const bool known = std::any_of(moments.begin(), moments.end(), [&](const Moment& m) {
                        return m.step == &step && m.on == on;
                    });
                    if (!known) moments.push_back({&flight, &step, on});
                }
                if (event.rfind("sound Sound\\", 0) == 0) {
                    std::string file = event.substr(12);
                    file             = file.substr(0, file.find_first_of(",: "));
                    std::vector<Moment>& moments = seen.sounds[file];
                    if (moments.empty() || moments.back().step != &step) moments.push_back({&flight, &step, true});
                }
            }
    return seen;
}

// ---------------------------------------------------------------- pages

// What marks a page as the guide's, so that a guide written again may
// clear the one before.
constexpr const char* GENERATOR = "<meta name=\"generator\" content=\"panelhost guide\">";

// Makes the folder ready for a guide: made when missing; a guide written
// there before is cleared first (its pages, pictures and sounds), and a
// folder that holds anything else is refused, so that nothing of the
// user's is overwritten.
void make_ready(const fs::path& folder) {
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        throw GuideError(folder.string() + " is a file, not a folder to write the guide into");
    if (fs::is_directory(folder, ec) && !fs::is_empty(folder, ec)) {
        std::ifstream index(folder / "index.html");
        std::string   head((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
        if (head.find(GENERATOR) == std::string::npos)
            throw GuideError(folder.string() + " is not empty and holds no guide: name an empty or a new folder");
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            const bool        ours = name == "pictures" || name == "sound" || name == "style.css" ||
                              (entry.is_regular_file() && entry.path().extension() == ".html");
            if (ours) fs::remove_all(entry.path());
        }
    }
    fs::create_directories(folder / "pictures");
}

struct Site {
    std::vector<config::PlacedWindow>      windows;
    std::vector<PlacementView>             placements;  // of the configured panel
    std::map<std::string, GaugeStudy>      studies;     // by gauge name
    std::map<std::string, render::Image>   gauge_pictures;  // by label, at the gauge's own size
    std::map<std::string, int>             window_of;   // label: its window's number
    std::vector<FlightStudy>               flights;
    Seen                                   seen;
    std::set<std::string>                  hearable;    // wave files copied into sound/
    std::string                            state_words;
};

std::string page(const std::string& title, const Site& site, const std::string& body) {
    std::string nav = "<a href=\"index.html\">Contents</a>";
    for (const config::PlacedWindow& window : site.windows)
        nav += " <a href=\"" + window_page(window.number) + "\">" +
               esc(window.title.empty() ? "Window" + two_digits(window.number) : window.title) + "</a>";
    if (!site.flights.empty()) nav += " <a href=\"first-flight.html\">First flight</a>";
    nav += " <a href=\"sounds.html\">Sounds</a>";
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n" + std::string(GENERATOR) +
           "\n<title>" + esc(title) +
           " · Vorlan pilot's guide</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n<nav>" +
           nav + "</nav>\n<main>\n<h1>" + esc(title) + "</h1>\n" + body + "</main>\n</body>\n</html>\n";
}

std::string gauge_link(const Site& site, const std::string& label, const std::string& fragment = "") {
    const auto window = site.window_of.find(label);
    if (window == site.window_of.end()) return esc(label);
    return "<a href=\"" + window_page(window->second) + "#" + anchor_of(label) + fragment + "\">" + esc(label) + "</a>";
}

std::string sound_link(const std::string& file) {
    return "<a href=\"sounds.html#" + anchor_of(file) + "\">" + esc(file) + "</a>";
}

std::string audio(const Site& site, const std::string& file) {
    if (!site.hearable.count(file)) return "";
    return " <audio controls preload=\"none\" src=\"sound/" + esc(file) + "\"></audio>";
}

// An area's box clipped to the gauge's picture (a lever's box may reach past
// the gauge, where no click can land), and where it reaches past, in words.
struct OnPicture {
    int32_t     x = 0, y = 0, width = 0, height = 0;
    std::string beyond;
};

OnPicture on_picture(const MouseRecord& row, const render::Image& image) {
    OnPicture box;
    box.x      = std::clamp(row.x, 0, image.width);
    box.y      = std::clamp(row.y, 0, image.height);
    box.width  = std::clamp(row.x + row.width, 0, image.width) - box.x;
    box.height = std::clamp(row.y + row.height, 0, image.height) - box.y;
    std::vector<std::string> past;
    if (row.y < 0) past.push_back(std::to_string(-row.y) + " px above");
    if (row.y + row.height > image.height) past.push_back(std::to_string(row.y + row.height - image.height) + " px below");
    if (row.x < 0) past.push_back(std::to_string(-row.x) + " px left of");
    if (row.x + row.width > image.width) past.push_back(std::to_string(row.x + row.width - image.width) + " px right of");
    for (size_t i = 0; i < past.size(); ++i) box.beyond += (i ? " and " : "") + past[i];
    if (!box.beyond.empty()) box.beyond = "it reaches " + box.beyond + " the gauge, where no click lands: the part on the gauge is outlined";
    return box;
}

constexpr int32_t SMALL_GAUGE = 200;  // pixels wide

// A picture of a gauge with its clickable areas outlined and numbered, each
// outline a link to its row in the list.
std::string gauge_figure(const Site& site, const PlacementView& placement, const GaugeStudy& study) {
    const render::Image& image  = site.gauge_pictures.at(placement.label);
    const std::string    anchor = anchor_of(placement.label);
    std::string svg = "<svg class=\"areas\" viewBox=\"0 0 " + std::to_string(image.width) + " " +
                      std::to_string(image.height) + "\" preserveAspectRatio=\"none\">";
    for (const AreaStudy& area : study.areas) {
        const OnPicture box = on_picture(area.row, image);
        if (box.width <= 0 || box.height <= 0) continue;
        svg += "<a href=\"#" + anchor + "-area-" + std::to_string(area.number) + "\"><rect class=\"area\" data-area=\"" +
               std::to_string(area.number) + "\" x=\"" + std::to_string(box.x) + "\" y=\"" + std::to_string(box.y) +
               "\" width=\"" + std::to_string(box.width) + "\" height=\"" + std::to_string(box.height) +
               "\"><title>" + std::to_string(area.number) + ": " + esc(area.what) + "</title></rect><text x=\"" +
               std::to_string(box.x + 2) + "\" y=\"" + std::to_string(box.y + 2) + "\">" + std::to_string(area.number) +
               "</text></a>";
    }
    svg += "</svg>";
    // A small gauge is shown twice its size, its outlines with it.
    const int32_t shown = image.width < SMALL_GAUGE ? 2 * image.width : image.width;
    return "<div class=\"picture\" style=\"width:" + std::to_string(shown) + "px\"><img src=\"pictures/gauge-" +
           anchor + ".png\" width=\"" + std::to_string(image.width) + "\" height=\"" + std::to_string(image.height) +
           "\" alt=\"" + esc(placement.name) + "\">" + svg + "</div>";
}

std::string gauge_section(const Site& site, const PlacementView& placement, const config::PlacedWindow& window) {
    const GaugeStudy&  study  = site.studies.at(placement.name);
    const std::string  anchor = anchor_of(placement.label);
    std::ostringstream html;
    html << "<section class=\"gauge\" id=\"" << anchor << "\" data-gauge=\"" << esc(placement.name) << "\">\n<h2>"
         << esc(placement.label) << "</h2>\n<p class=\"where\">In " << esc(window.title) << " at "
         << placement.x - window.x << ", " << placement.y - window.y << ", " << placement.width << " × "
         << placement.height << " pixels: <code>gaugeNN=Vorlan!" << esc(placement.name) << "</code>.</p>\n";

    std::vector<std::string> parts;
    for (const ElementRecord& element : study.records.elements) {
        const std::string name = names::element_name(placement.name, element.number);
        if (!name.empty()) parts.push_back(name);
    }
    if (!parts.empty()) {
        html << "<p class=\"parts\">Its parts: ";
        for (size_t i = 0; i < parts.size(); ++i) html << (i ? ", " : "") << esc(parts[i]);
        html << ".</p>\n";
    }
    html << "<figure>" << gauge_figure(site, placement, study) << "<figcaption>" << esc(site.state_words);
    if (!study.areas.empty()) html << " The outlines are its clickable areas, numbered as listed below.";
    html << "</figcaption></figure>\n";

    if (!study.areas.empty()) {
        html << "<h3>Clickable areas</h3>\n<table class=\"areas\">\n<tr><th>#</th><th>Where</th><th>Mouse</th>"
                "<th>What a click does</th></tr>\n";
        for (const AreaStudy& area : study.areas) {
            const MouseRecord& row = area.row;
            const OnPicture box = on_picture(row, site.gauge_pictures.at(placement.label));
            html << "<tr id=\"" << anchor << "-area-" << area.number << "\"><td>" << area.number << "</td><td>"
                 << row.x << ", " << row.y << ", " << row.width << " × " << row.height
                 << (box.beyond.empty() ? "" : " (" + esc(box.beyond) + ")") << "</td><td>" << esc(area.how)
                 << "</td><td>" << esc(area.what) << "</td></tr>\n";
        }
        html << "</table>\n";
    } else {
        html << "<p>It has no clickable area: it only shows.</p>\n";
    }

    if (!study.lamps.empty()) {
        html << "<h3>Lamps</h3>\n<ul class=\"lamps\">\n";
        for (int number : study.lamps) {
            const std::string name = names::element_name(placement.name, number);
            html << "<li>" << (name.empty() ? "element " + std::to_string(number) : esc(name));
            const auto moments = site.seen.lamps.find(placement.label + " " + std::to_string(number));
            if (moments != site.seen.lamps.end()) {
                for (const bool on : {true, false}) {
                    std::vector<std::string> links;
                    for (const Moment& moment : moments->second)
                        if (moment.on == on) links.push_back(step_link(moment));
                    if (links.empty()) continue;
                    html << (on ? ": comes on in " : "; goes out in ");
                    for (size_t i = 0; i < links.size(); ++i) html << (i ? ", " : "") << links[i];
                }
            } else if (!site.flights.empty()) {
                html << ": does not come on in the first flights";
            }
            html << "</li>\n";
        }
        html << "</ul>\n";
    }

    if (!study.reads.empty()) {
        html << "<h3>What it reads</h3>\n<table class=\"reads\">\n<tr><th>Simulator variable</th><th>Id</th>"
                "<th>Unit</th></tr>\n";
        for (uint32_t id : study.reads) {
            const names::Named* named = names::variable(id);
            html << "<tr><td>" << (named ? esc(named->name) : "(not named)") << "</td><td>" << hex(id) << "</td><td>"
                 << (named ? esc(named->note) : "") << "</td></tr>\n";
        }
        html << "</table>\n";
    }
    if (!study.sends.empty()) {
        html << "<h3>What it sends</h3>\n<table class=\"sends\">\n<tr><th>Key event</th><th>Id</th>"
                "<th>Its value</th></tr>\n";
        for (uint32_t id : study.sends) {
            const names::Named* named = names::event(id);
            html << "<tr><td>" << (named ? esc(named->name) : "(not named)") << "</td><td>" << hex(id) << "</td><td>"
                 << (named ? esc(named->note) : "") << "</td></tr>\n";
        }
        html << "</table>\n";
    }
    if (!study.sounds.empty()) {
        html << "<h3>What it plays</h3>\n<ul class=\"sounds\">\n";
        for (const std::string& path : study.sounds) {
            const names::SoundRow* named = names::sound(path);
            html << "<li>" << sound_link(file_of(path)) << (named ? ": " + esc(named->what) : "")
                 << audio(site, file_of(path)) << "</li>\n";
        }
        html << "</ul>\n";
    }
    html << "</section>\n";
    return html.str();
}

std::string window_body(const Site& site, const config::PlacedWindow& window) {
    std::ostringstream html;
    html << "<p>" << window.width << " × " << window.height << " pixels, " << window.placements.size()
         << " gauges. " << esc(site.state_words) << " Each gauge is outlined; a click on one goes to its section.</p>\n";
    html << "<figure><div class=\"picture window\" style=\"width:" << window.width << "px\"><img src=\"pictures/window-"
         << two_digits(window.number) << ".png\" width=\"" << window.width << "\" height=\"" << window.height
         << "\" alt=\"" << esc(window.title) << "\"><svg class=\"areas\" viewBox=\"0 0 " << window.width << " "
         << window.height << "\" preserveAspectRatio=\"none\">";
    for (PlacementId id : window.placements) {
        const PlacementView& placement = site.placements[static_cast<size_t>(id.index)];
        html << "<a href=\"#" << anchor_of(placement.label) << "\"><rect class=\"gauge-outline\" x=\""
             << placement.x - window.x << "\" y=\"" << placement.y - window.y << "\" width=\"" << placement.width
             << "\" height=\"" << placement.height << "\"><title>" << esc(placement.label) << "</title></rect></a>";
    }
    html << "</svg></div></figure>\n<p class=\"index\">";
    for (PlacementId id : window.placements) {
        const PlacementView& placement = site.placements[static_cast<size_t>(id.index)];
        html << "<a href=\"#" << anchor_of(placement.label) << "\">" << esc(placement.label) << "</a> ";
    }
    html << "</p>\n";
    for (PlacementId id : window.placements)
        html << gauge_section(site, site.placements[static_cast<size_t>(id.index)], window);
    return html.str();
}

// What a command made seen and heard, from its share of the timeline, as
// list items: the lamps that came on and went out, the sounds asked for, the
// key events the simulator received, and the command's own result (a
// check's verdict, how long a wait took).
std::string seen_items(const FlightCommand& command) {
    std::vector<std::string> lamps_on, lamps_off, sounds, keys, results;
    auto add = [](std::vector<std::string>& list, const std::string& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    };
    const std::string own = "line " + std::to_string(command.line) + ": ";
    for (const std::string& line : command.timeline) {
        std::string event = event_of(line);
        if (event.rfind(own, 0) == 0) {
            std::string result = event.substr(own.size());
            if (result.rfind(command.text, 0) == 0) result = result.substr(command.text.size());
            if (result.rfind(": ", 0) == 0) result = result.substr(2);
            if (!result.empty()) add(results, result);
            continue;
        }
        const size_t repeat = event.find(": again,");
        if (repeat != std::string::npos) event = event.substr(0, repeat);
        if (event.find(": stopped (") != std::string::npos || event.find(": no more at its pace") != std::string::npos ||
            event.find(": still repeating") != std::string::npos)
            continue;
        if (event.rfind("lamp on: ", 0) == 0) add(lamps_on, event.substr(9));
        if (event.rfind("lamp off: ", 0) == 0) add(lamps_off, event.substr(10));
        if (event.rfind("sound Sound\\", 0) == 0) add(sounds, event.substr(12));
        if (event.rfind("key ", 0) == 0) {
            std::istringstream words(event.substr(4));
            std::string        id, name;
            words >> id >> name;
            if (!name.empty() && name.back() == ',') name.pop_back();
            add(keys, name.empty() ? id : name);
        }
    }
    std::ostringstream html;
    auto list = [&](const char* what, const std::vector<std::string>& items) {
        if (items.empty()) return;
        html << "<li><b>" << what << ":</b> ";
        for (size_t i = 0; i < items.size(); ++i) html << (i ? "; " : "") << esc(items[i]);
        html << "</li>\n";
    };
    list("Result", results);
    list("Lamps on", lamps_on);
    list("Lamps out", lamps_off);
    list("Heard", sounds);
    list("The simulator receives", keys);
    const std::string items = html.str();
    return items.empty() ? "" : "<ul class=\"seen\">\n" + items + "</ul>\n";
}

// The area of a placed gauge that takes a click at a point: the first that
// holds it.
const AreaStudy* area_at(const GaugeStudy& study, MousePoint point) {
    for (const AreaStudy& area : study.areas) {
        const MouseRecord& row = area.row;
        if (row.x <= point.x && point.x < row.x + row.width && row.y <= point.y && point.y < row.y + row.height)
            return &area;
    }
    return nullptr;
}

std::string flights_body(const Site& site) {
    std::ostringstream html;
    html << "<p>Scripted flights on the default cockpit, step by step as a crew flies them: what to do, what the "
            "panel shows and says, and the gauges of each step as they stand at its end. Each flight is flown by "
            "the host as these pages are made, and checks what it expects at every step; a command's link goes to "
            "the area of the gauge it clicks.</p>\n<ul>\n";
    for (const FlightStudy& flight : site.flights)
        html << "<li><a href=\"#" << flight.name << "\">" << esc(flight_title(flight)) << "</a></li>\n";
    html << "</ul>\n";
    for (const FlightStudy& flight : site.flights) {
        html << "<section class=\"flight\" id=\"" << flight.name << "\">\n<h2>" << esc(flight_title(flight))
             << "</h2>\n<p>" << esc(flight.intro) << "</p>\n";
        if (flight.status != 0)
            html << "<p class=\"failed\">This flight's checks did not all hold when these pages were made"
                 << (flight.errors.empty() ? "" : ": " + esc(flight.errors)) << ".</p>\n";
        html << "<ol class=\"steps\">\n";
        for (const FlightStep& step : flight.steps) {
            html << "<li class=\"step\" id=\"" << step_anchor(flight, step) << "\">\n<h3>Step " << step.number
                 << "</h3>\n<p>" << esc(step.heading) << "</p>\n<ul class=\"commands\">\n";
            for (const FlightCommand& command : step.commands) {
                html << "<li><code>" << esc(command.text) << "</code>";
                if (!command.label.empty()) {
                    const auto placement = std::find_if(site.placements.begin(), site.placements.end(),
                                                        [&](const PlacementView& p) { return p.label == command.label; });
                    if (placement != site.placements.end()) {
                        const AreaStudy* area = area_at(site.studies.at(placement->name), command.point);
                        if (area)
                            html << ": " << gauge_link(site, command.label, "-area-" + std::to_string(area->number))
                                 << " area " << area->number << " (" << esc(area->how) << ")";
                    }
                }
                if (!command.note.empty()) html << " <span class=\"note\">(" << esc(command.note) << ")</span>";
                html << "\n" << seen_items(command) << "</li>\n";
            }
            html << "</ul>\n<div class=\"pictures\">";
            for (const std::string& picture : step.pictures) {
                const std::string label = picture.substr(picture.rfind('-') + 1, picture.size() - picture.rfind('-') - 5);
                html << "<figure><img src=\"" << esc(picture) << "\" alt=\"" << esc(label) << "\"><figcaption>"
                     << gauge_link(site, label) << "</figcaption></figure>";
            }
            for (const std::string& picture : step.panel_pictures)
                html << "<figure class=\"panel\"><a href=\"" << esc(picture) << "\"><img src=\"" << esc(picture)
                     << "\" alt=\"the whole panel\"></a><figcaption>The whole panel</figcaption></figure>";
            html << "</div>\n<details><summary>The flight's timeline in this step</summary><pre>";
            for (const std::string& line : step.timeline) html << esc(line) << "\n";
            html << "</pre></details>\n</li>\n";
        }
        html << "</ol>\n</section>\n";
    }
    return html.str();
}

std::string sounds_body(const Site& site) {
    std::map<std::string, std::vector<std::string>> askers;  // file: the gauges that ask for it
    for (const PlacementView& placement : site.placements)
        for (const std::string& path : site.studies.at(placement.name).sounds) {
            std::vector<std::string>& labels = askers[file_of(path)];
            if (std::find(labels.begin(), labels.end(), placement.label) == labels.end())
                labels.push_back(placement.label);
        }
    std::ostringstream html;
    html << "<p>The wave files the module asks the sound library for, as <code>Sound\\NAME</code>, and the gauges "
            "that ask for each"
         << (site.hearable.empty() ? " (no sound pack was found when these pages were made: nothing to listen to)"
                                   : "")
         << ".</p>\n<table class=\"sounds\">\n<tr><th>Wave file</th><th>What it is</th><th>Listen</th>"
            "<th>Asked for by</th><th>Heard in the first flight</th></tr>\n";
    for (const auto& [file, labels] : askers) {
        const names::SoundRow* named = names::sound("Sound\\" + file);
        html << "<tr id=\"" << anchor_of(file) << "\"><td>" << esc(file) << "</td><td>"
             << (named ? esc(named->what) : "") << "</td><td>" << audio(site, file) << "</td><td>";
        for (size_t i = 0; i < labels.size(); ++i) html << (i ? ", " : "") << gauge_link(site, labels[i]);
        html << "</td><td>";
        const auto moments = site.seen.sounds.find(file);
        if (moments != site.seen.sounds.end())
            for (size_t i = 0; i < moments->second.size(); ++i) html << (i ? ", " : "") << step_link(moments->second[i]);
        html << "</td></tr>\n";
    }
    html << "</table>\n";
    return html.str();
}

std::string index_body(const Site& site, const GuideOptions& options) {
    std::ostringstream html;
    html << "<p>Every gauge of the cockpit as the simulator shows it, what each of its areas does when clicked, "
            "what its lamps tell, what it reads from the simulator and sends to it, and what it plays. These pages "
            "are made by <code>panelhost guide</code> from the module itself ("
         << esc(options.module.filename().string()) << "), its records and the host's names, for the panel "
         << "configuration <code>" << esc(options.panel.filename().string()) << "</code>: "
         << site.placements.size() << " gauges in " << site.windows.size() << " windows.</p>\n<h2>The windows</h2>\n"
         << "<ul class=\"windows\">\n";
    for (const config::PlacedWindow& window : site.windows) {
        html << "<li><a href=\"" << window_page(window.number) << "\"><img class=\"thumbnail\" src=\"pictures/window-"
             << two_digits(window.number) << ".png\" alt=\"" << esc(window.title) << "\"><br>Window"
             << two_digits(window.number) << ": " << esc(window.title) << "</a>: ";
        for (size_t i = 0; i < window.placements.size(); ++i) {
            const PlacementView& placement = site.placements[static_cast<size_t>(window.placements[i].index)];
            html << (i ? ", " : "") << gauge_link(site, placement.label);
        }
        html << "</li>\n";
    }
    html << "</ul>\n";
    if (!site.flights.empty()) {
        html << "<h2>First flight</h2>\n<ul>\n";
        for (const FlightStudy& flight : site.flights)
            html << "<li><a href=\"first-flight.html#" << flight.name << "\">" << esc(flight_title(flight)) << "</a>: "
                 << flight.steps.size() << " steps</li>\n";
        html << "</ul>\n";
    }
    html << "<h2>Sounds</h2>\n<p><a href=\"sounds.html\">Every wave file</a>, and who asks for it.</p>\n";
    return html.str();
}

constexpr const char* STYLE = R"(body { font-family: "DejaVu Sans", sans-serif; margin: 0; color: #222; background: #f4f4f0; }
nav { background: #2b2e30; padding: 0.5em 1em; position: sticky; top: 0; z-index: 2; }
@media print { nav { position: static; } }
nav a { color: #e8e4d0; margin-right: 1em; text-decoration: none; }
main { max-width: 80em; margin: 0 auto; padding: 1em; }
h2 { margin-top: 2em; border-bottom: 1px solid #bbb; }
section.gauge { background: #fff; padding: 0.5em 1em 1em; margin: 1.5em 0; border-radius: 4px; }
figure { margin: 0.5em 0; }
.picture { position: relative; max-width: 100%; background: #2b2e30; }
.picture img { display: block; width: 100%; height: auto; }
.picture svg.areas { position: absolute; left: 0; top: 0; width: 100%; height: 100%; }
rect.area { fill: rgba(255, 200, 0, 0.12); stroke: #ffc800; stroke-width: 1; vector-effect: non-scaling-stroke; }
rect.area:hover, rect.gauge-outline:hover { fill: rgba(255, 200, 0, 0.35); }
rect.gauge-outline { fill: transparent; stroke: #ffc800; stroke-width: 1; vector-effect: non-scaling-stroke; }
svg text { fill: #ffc800; font-size: 9px; dominant-baseline: hanging; pointer-events: none; }
table { border-collapse: collapse; margin: 0.5em 0; }
td, th { border: 1px solid #ccc; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
tr:target { background: #fff3b0; }
figcaption { font-size: 0.9em; color: #555; }
.pictures { display: flex; flex-wrap: wrap; gap: 1em; align-items: flex-end; }
.pictures figure.panel img { width: 320px; }
li.step { margin-bottom: 2em; }
ul.windows li { margin-bottom: 1.5em; }
img.thumbnail { width: 360px; border: 1px solid #999; }
.failed { color: #a00; font-weight: bold; }
.note { color: #666; }
pre { font-size: 0.8em; overflow-x: auto; }
audio { height: 2em; vertical-align: middle; margin-left: 0.5em; }
ul.sounds li { margin: 0.2em 0; }
)";

}  // namespace

std::string anchor_of(const std::string& label) {
    std::string anchor;
    for (char c : label) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        anchor += plain ? c : '-';
    }
    return anchor;
}

GuideSummary write_guide(const GuideOptions& options, std::ostream& progress) {
    GuideSummary summary;
    Site         site;
    make_ready(options.folder);

    // The panel as configured, drawn at the picture state: the windows.
    Panel panel(options.module);
    const config::PanelConfig configured =
        config::read_panel_config(options.panel, config::gauge_names(panel.module()));
    site.windows    = config::place(panel, configured);
    site.placements = panel.placements();
    if (site.placements.empty()) throw PanelError(options.panel.string() + ": its windows place no gauge");
    for (const config::PlacedWindow& window : site.windows)
        for (PlacementId id : window.placements) site.window_of[site.placements[static_cast<size_t>(id.index)].label] = window.number;
    if (options.picture_state) options.picture_state(panel);
    panel.start();
    panel.frame(options.picture_frames);
    const render::Image whole = render::render_panel(panel);
    for (const config::PlacedWindow& window : site.windows) {
        render::write_png(crop(whole, window.x, window.y, window.width, window.height),
                          options.folder / "pictures" / ("window-" + two_digits(window.number) + ".png"));
        ++summary.pictures;
    }

    // Each gauge at its own size, at the same state.
    {
        Panel own(options.module);
        std::vector<PlacementId> ids;
        for (const PlacementView& placement : site.placements) ids.push_back(own.place(placement.name));
        if (options.picture_state) options.picture_state(own);
        own.start();
        own.frame(options.picture_frames);
        for (size_t i = 0; i < ids.size(); ++i) {
            render::Image image = render::render_gauge(own, ids[i]);
            render::write_png(image, options.folder / "pictures" / ("gauge-" + anchor_of(site.placements[i].label) + ".png"));
            site.gauge_pictures[site.placements[i].label] = std::move(image);
            ++summary.pictures;
        }
    }

    progress << "guide: studying " << site.placements.size() << " gauges, each area clicked on a panel of its own\n"
             << std::flush;
    std::vector<std::string> names;
    for (const PlacementView& placement : site.placements)
        if (std::find(names.begin(), names.end(), placement.name) == names.end()) names.push_back(placement.name);
    for (GaugeStudy& study : study_gauges(options.module, names)) site.studies.emplace(study.name, std::move(study));

    for (const fs::path& scenario : options.flights) {
        progress << "guide: flying " << scenario.string() << "\n" << std::flush;
        site.flights.push_back(fly_for_guide(scenario, options.module, options.folder));
        if (site.flights.back().status != 0) summary.flights_held = false;
        for (const FlightStep& step : site.flights.back().steps)
            summary.pictures += static_cast<int>(step.pictures.size() + step.panel_pictures.size());
    }
    site.seen = seen_in(site.flights);

    if (!options.sound_folder.empty()) {
        fs::create_directories(options.folder / "sound");
        for (const auto& [name, study] : site.studies)
            for (const std::string& path : study.sounds) {
                const std::string file = file_of(path);
                const fs::path    from = options.sound_folder / "Sound" / file;
                std::error_code   ec;
                if (site.hearable.count(file) || !fs::is_regular_file(from, ec)) continue;
                fs::copy_file(from, options.folder / "sound" / file, fs::copy_options::overwrite_existing);
                site.hearable.insert(file);
            }
        summary.sounds = static_cast<int>(site.hearable.size());
    }
    site.state_words = options.picture_state_words;

    write_text(options.folder / "style.css", STYLE);
    write_text(options.folder / "index.html", page("Vorlan: the pilot's guide", site, index_body(site, options)));
    for (const config::PlacedWindow& window : site.windows) {
        write_text(options.folder / window_page(window.number),
                   page("Window" + two_digits(window.number) + ": " + window.title, site, window_body(site, window)));
        summary.gauges += static_cast<int>(window.placements.size());
    }
    if (!site.flights.empty())
        write_text(options.folder / "first-flight.html", page("First flight", site, flights_body(site)));
    write_text(options.folder / "sounds.html", page("Sounds", site, sounds_body(site)));
    summary.pages = static_cast<int>(site.windows.size()) + (site.flights.empty() ? 2 : 3);
    return summary;
}

}  // namespace vorlan::guide
