#include "host/config/panel_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "host/files/text_file.h"
#include "host/names/names.h"
#include "host/panel/bitmaps.h"
#include "host/panel/limits.h"

namespace vorlan::config {
namespace {

// Text of nothing but white space gives an empty string. Carriage returns go too, so files with
// Windows line ends read the same.
std::string trim(std::string_view text) {
    const char* space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(space);
    return std::string(text.substr(first, last - first + 1));
}

std::string lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char above 0x7F may have; hence the
    // cast to unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The number after a prefix (the 07 of "gauge07"), if the rest is digits.
std::optional<int> numbered(const std::string& key, std::string_view prefix) {
    // The prefix must be given in lower case, since only the key is lowered. A bare "gauge" has no
    // number and is refused by the length test.
    if (key.size() <= prefix.size() || lower(key.substr(0, prefix.size())) != prefix) return std::nullopt;
    const std::string digits = key.substr(prefix.size());
    // Four digits at most keep stoi within range: "gauge0007" gives 7, "gauge00007" gives nothing.
    if (digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(digits);
}

// Pads to two digits but does not cut: 7 gives "07", 123 gives "123".
std::string two_digits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// Keys of a window that place and show it on the simulator's screen; this
// host has no screen to place it on.
constexpr const char* SCREEN_KEYS[] = {"file_1024",   "ident",       "visible",          "window_pos",
                                       "window_size", "zoom_factor", "background_color", "sizeable", "nomenu",
                                       "type",       "child_3d",    "no_luminous"};

// Lets the reader accept these keys without using their values, instead of reporting them as
// unknown.
bool screen_key(const std::string& key) {
    const std::string name = lower(key);
    return std::any_of(std::begin(SCREEN_KEYS), std::end(SCREEN_KEYS), [&](const char* k) { return name == k; });
}

struct Error {
    int         line;
    std::string text;
};

class Reader {
  public:
    Reader(const std::string& file, const std::vector<std::string>& known, Backgrounds backgrounds)
        : file_(file), known_(known), backgrounds_(backgrounds) {}

    PanelConfig read(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string        raw;
        int                number = 0;
        while (std::getline(in, raw)) {
            ++number;
            // Left in place, the mark would hide the '[' of a first-line section, since trim does
            // not remove it.
            if (number == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // a byte-order mark
            line(number, raw);
        }
        finish(number);
        if (!errors_.empty()) {
            // finish reports against the lines of windows read long before, so the errors are out
            // of order by now. The stable sort keeps those of one line in the order they were
            // found.
            std::stable_sort(errors_.begin(), errors_.end(), [](const Error& a, const Error& b) { return a.line < b.line; });
            std::vector<std::string> messages;
            for (const Error& error : errors_) messages.push_back(file_ + ":" + std::to_string(error.line) + ": " + error.text);
            throw ConfigError(std::move(messages));
        }
        PanelConfig config{.file = file_, .windows = {}};
        // The map yields windows by number, whatever their order in the text. A window without a
        // title keeps an empty one.
        for (auto& [window_number, window] : windows_) {
            if (auto title = titles_.find(window_number); title != titles_.end()) window.title = title->second.text;
            // Gauges are placed in the order of their numbers, not of their lines. No two are
            // equal, because first_time refuses a repeated number.
            std::sort(window.gauges.begin(), window.gauges.end(),
                      [](const GaugeLine& a, const GaugeLine& b) { return a.number < b.number; });
            config.windows.push_back(std::move(window));
        }
        return config;
    }

  private:
    // In other, lines are skipped without a word until the next section; none holds until the
    // first section, and a key there is an error.
    enum class Section { none, window, titles, other };

    struct Title {
        std::string text;
        int         line;
    };

    void error(int line, std::string text) { errors_.push_back({line, std::move(text)}); }

    std::string section_name() const { return "[Window" + two_digits(window_) + "]"; }

    void line(int number, const std::string& raw) {
        std::string text = trim(raw);
        if (text.empty() || text[0] == ';' || text.rfind("//", 0) == 0) return;
        // Something is left before the "//", because a line that starts with it has already
        // returned; so text[0] below is there to read. A ';' starts a comment only at the head of
        // a line.
        if (const size_t comment = text.find("//"); comment != std::string::npos) text = trim(text.substr(0, comment));
        // Tested before the skip below, since a new section is what ends a skipped one.
        if (text[0] == '[') return section(number, text);
        if (section_ == Section::other) return;
        // The first '=' divides the line; later ones stay in the value.
        const size_t equals = text.find('=');
        if (section_ == Section::none)
            return error(number, "'" + text + "' comes before any section: a panel begins with [Window00]");
        if (equals == std::string::npos)
            return error(number, "'" + text + "' is not a KEY=VALUE line");
        const std::string key   = trim(text.substr(0, equals));
        const std::string value = trim(text.substr(equals + 1));
        if (section_ == Section::titles) return title(number, key, value);
        window_key(number, key, value);
    }

    void section(int number, const std::string& text) {
        if (text.back() != ']') {
            section_ = Section::other;
            return error(number, "'" + text + "' is no section name: it does not end with ']'");
        }
        const std::string name = trim(text.substr(1, text.size() - 2));
        if (lower(name) == "window titles") {
            section_ = Section::titles;
            return;
        }
        const std::optional<int> window = numbered(name, "window");
        if (!window) {
            section_ = Section::other;  // the simulator's own: views, virtual cockpits
            return;
        }
        section_ = Section::window;
        window_  = *window;
        if (*window >= MAX_WINDOWS) {
            section_ = Section::other;
            return error(number, "[" + name + "]: windows are numbered from 00 to " + std::to_string(MAX_WINDOWS - 1));
        }
        keys_.clear();
        if (auto first = windows_.find(*window); first != windows_.end()) {
            section_ = Section::other;
            return error(number, section_name() + " is given twice (first at line " + std::to_string(first->second.line) + ")");
        }
        windows_[*window] = Window{.number = *window, .title = {}, .width = 0, .height = 0, .position = -1, .line = number, .gauges = {}};
    }

    // Titles are held apart because their section may come before the windows it names; finish and
    // read match them up by number. Of two titles for one window the first is kept.
    void title(int number, const std::string& key, const std::string& value) {
        const std::optional<int> window = numbered(key, "window");
        if (!window) return error(number, "in [Window Titles], '" + key + "' names no window (Window00 to Window63)");
        if (auto first = titles_.find(*window); first != titles_.end())
            return error(number, "the title of Window" + two_digits(*window) + " is given twice (first at line " +
                                     std::to_string(first->second.line) + ")");
        titles_[*window] = {value, number};
    }

    // A key is given once in its window; gaugeNN keys are one key for each
    // number, however many digits it is written with.
    bool first_time(int number, const std::string& key) {
        // Case does not matter: SIZE_MM after size_mm is a repeat. A key counts as given even if
        // its value turns out bad.
        const std::string name = lower(key);
        if (auto first = keys_.find(name); first != keys_.end()) {
            error(number, key + " is given twice in " + section_name() + " (first at line " +
                              std::to_string(first->second) + ")");
            return false;
        }
        keys_[name] = number;
        return true;
    }

    void window_key(int number, const std::string& key, const std::string& value) {
        Window& window = windows_[window_];
        if (lower(key) == "size_mm") {
            if (!first_time(number, key)) return;
            size_lines_[window_] = number;
            return size(number, value, window);
        }
        if (const std::optional<int> gauge = numbered(key, "gauge")) {
            if (!first_time(number, "gauge" + two_digits(*gauge))) return;
            return gauge_line(number, *gauge, key, value, window);
        }
        if (lower(key) == "position") {
            if (!first_time(number, key)) return;
            return position(number, value, window);
        }
        if (lower(key) == "file") {
            if (!first_time(number, key)) return;
            return background(number, value, window);
        }
        if (screen_key(key)) {
            first_time(number, key);
            return;
        }
        error(number, "'" + key + "' is no key of a window: it takes size_mm=WIDTH,HEIGHT, gaugeNN=Vorlan!NAME, X, Y and file=NAME.bmp");
    }

    // A position (within ±PANEL_EXTENT) or a size (1 to PANEL_EXTENT).
    std::optional<int32_t> whole_number(int line, const std::string& text, const std::string& what, bool positive) {
        int64_t    value = 0;
        const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || end != text.data() + text.size() || problem == std::errc::invalid_argument) {
            error(line, what + " '" + text + "' is not a whole number");
            return std::nullopt;
        }
        if (positive && problem == std::errc{} && value <= 0) {
            error(line, what + " '" + text + "' is not above 0");
            return std::nullopt;
        }
        if (problem != std::errc{} || value < (positive ? 1 : -PANEL_EXTENT) || value > PANEL_EXTENT) {
            error(line, what + " '" + text + "' lies outside what a panel holds: " +
                            (positive ? "1 to " : "-" + std::to_string(PANEL_EXTENT) + " to ") + std::to_string(PANEL_EXTENT));
            return std::nullopt;
        }
        return static_cast<int32_t>(value);
    }

    // Empty fields are kept, so "A, 1,,2" gives four and the third can be reported as no number.
    // Empty text gives one empty field.
    static std::vector<std::string> fields(const std::string& text) {
        std::vector<std::string> out;
        size_t                   from = 0;
        for (size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
            out.push_back(trim(text.substr(from, comma - from)));
        out.push_back(trim(text.substr(from)));
        return out;
    }

    // Where the simulator shows the window on its screen, one of nine
    // places: 0 top left, 1 top centre, 2 top right, 3 to 5 the middle row,
    // 6 to 8 the bottom row.
    void position(int line, const std::string& value, Window& window) {
        const std::string text = trim(value);
        if (text.size() != 1 || text[0] < '0' || text[0] > '8')
            return error(line, "position takes one of the screen's nine places, 0 (top left) to 8 (bottom right), not '" +
                                   value + "'");
        window.position = text[0] - '0';
    }

    // The window's background: a BMP file beside the configuration, named
    // without a folder, so that a configuration (which a scenario of the
    // live page may name) opens no other file.
    void background(int line, const std::string& name, Window& window) {
        const bool plain = !name.empty() && name != "." && name != ".." &&
                           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
        if (!plain)
            return error(line, "file takes the name of a BMP file beside the configuration, without a folder, not '" +
                                   name + "'");
        window.background_name = name;
        if (backgrounds_ == Backgrounds::named_only) return;
        const std::filesystem::path path = std::filesystem::path(file_).parent_path() / name;
        std::string                 why;
        const std::optional<std::string> data = files::read_small_file(path, why, BACKGROUND_FILE_BYTES);
        if (!data) return error(line, "the background '" + name + "' cannot be read: " + why);
        try {
            const BitmapSize size = parse_bitmap_size(*data, name);
            if (int64_t(size.width) * size.height > BACKGROUND_PIXELS)
                return error(line, "the background '" + name + "' is " + std::to_string(size.width) + " x " +
                                       std::to_string(size.height) + " pixels: a window's background holds at most " +
                                       std::to_string(BACKGROUND_PIXELS >> 20) + " million");
            window.background = std::make_shared<const Bitmap>(parse_bitmap(*data, name));
        } catch (const BitmapError& bad) {
            error(line, std::string("the background ") + bad.what());
        }
    }

    void size(int line, const std::string& value, Window& window) {
        const std::vector<std::string> parts = fields(value);
        if (parts.size() != 2) return error(line, "size_mm takes WIDTH,HEIGHT, not '" + value + "'");
        // Both numbers are read before either is judged, so two bad ones give two errors; the
        // window changes only if both are good.
        const auto width  = whole_number(line, parts[0], "the width", true);
        const auto height = whole_number(line, parts[1], "the height", true);
        if (width && height) {
            window.width  = *width;
            window.height = *height;
        }
    }

    // A line of the wrong shape gets the usage message alone. Past that, the module or gauge name
    // and each number are all checked before giving up, so a misspelt gauge with a bad x is told
    // as two errors, and no half-read gauge joins the window.
    void gauge_line(int line, int number, const std::string& key, const std::string& value, Window& window) {
        const std::string usage = key + " takes MODULE!GAUGE, X, Y[, WIDTH[, HEIGHT]], not '" + value + "'";
        const size_t      bang  = value.find('!');
        if (bang == std::string::npos) return error(line, usage);
        const std::string              module = trim(value.substr(0, bang));
        const std::vector<std::string> parts  = fields(value.substr(bang + 1));
        if (parts.size() < 3 || parts.size() > 5) return error(line, usage);
        bool good = true;
        // The module's name is compared without case, but the gauge's name must match exactly.
        if (lower(module) != "vorlan") {
            error(line, key + " names the module '" + module + "': this panel's gauges come from Vorlan alone");
            good = false;
        } else if (!known(line, parts[0])) {
            good = false;
        }
        // A width or height of 0 means not given. No written size can be 0, since whole_number
        // demands one above it; place relies on this.
        GaugeLine gauge{.number = number, .name = parts[0], .x = 0, .y = 0, .width = 0, .height = 0, .line = line};
        const auto x = whole_number(line, parts[1], key + "'s x", false);
        const auto y = whole_number(line, parts[2], key + "'s y", false);
        std::optional<int32_t> width, height;
        if (parts.size() > 3) width = whole_number(line, parts[3], key + "'s width", true);
        if (parts.size() > 4) height = whole_number(line, parts[4], key + "'s height", true);
        // An empty width is a fault only if the line had that field; otherwise it was just left
        // out.
        if (!x || !y || (parts.size() > 3 && !width) || (parts.size() > 4 && !height) || !good) return;
        gauge.x      = *x;
        gauge.y      = *y;
        gauge.width  = width.value_or(0);
        gauge.height = height.value_or(0);
        window.gauges.push_back(gauge);
    }

    bool known(int line, const std::string& name) {
        if (std::find(known_.begin(), known_.end(), name) != known_.end()) return true;
        // The message suggests the nearest known name, or the list command if there is none near.
        const std::string nearest = names::nearest_of(name, known_);
        error(line, "no gauge named '" + name + "' in Vorlan" +
                        (nearest.empty() ? " (panelhost list shows them)" : "; did you mean " + nearest + "?"));
        return false;
    }

    void finish(int last_line) {
        if (windows_.empty()) {
            error(std::max(last_line, 1), "no [Window00] section: a panel needs at least one window");
            return;
        }
        int expected = 0;
        for (const auto& [number, window] : windows_) {
            if (number != expected)
                error(window.line, section_name_of(number) + " follows " +
                                       (expected == 0 ? std::string("no [Window00]") : section_name_of(expected - 1)) +
                                       ": windows are numbered from 00 without gaps, and " +
                                       section_name_of(expected) + " is missing");
            expected = number + 1;
            if (!size_lines_.count(number))
                error(window.line, section_name_of(number) + " has no size: give it size_mm=WIDTH,HEIGHT");
        }
        // The windows lie one below the other in the panel's picture.
        int64_t bottom = 0;
        for (const auto& [number, window] : windows_) {
            bottom += (bottom ? WINDOW_GAP : 0) + window.height;
            if (bottom > PANEL_EXTENT && size_lines_.count(number)) {
                error(size_lines_[number], section_name_of(number) + " ends " + std::to_string(bottom) +
                                               " pixels down the panel, one window below the other: a panel is at most " +
                                               std::to_string(PANEL_EXTENT) + " tall");
                break;
            }
        }
        for (const auto& [number, title] : titles_)
            if (!windows_.count(number))
                error(title.line, "Window" + two_digits(number) + " has a title but no [Window" + two_digits(number) +
                                      "] section");
    }

    static std::string section_name_of(int number) { return "[Window" + two_digits(number) + "]"; }

    const std::string&              file_;
    const std::vector<std::string>& known_;
    const Backgrounds               backgrounds_;
    Section                         section_ = Section::none;
    int                             window_  = 0;
    std::map<int, Window>           windows_;
    std::map<int, Title>            titles_;
    std::map<std::string, int>      keys_;  // of the window being read: key in lower case, its line
    std::map<int, int>              size_lines_;  // window number, the line of its size_mm
    std::vector<Error>              errors_;
};

}  // namespace

// The base class copies the first message before the list is moved into errors, because bases are
// initialised first. what() thus gives the first error, and errors holds them all.
ConfigError::ConfigError(std::vector<std::string> list)
    : std::runtime_error(list.empty() ? std::string("bad panel configuration") : list.front()), errors(std::move(list)) {}

PanelConfig parse_panel_config(std::string_view text, const std::string& file,
                               const std::vector<std::string>& known_gauges, Backgrounds backgrounds) {
    return Reader(file, known_gauges, backgrounds).read(text);
}

PanelConfig read_panel_config(const std::filesystem::path& file, const std::vector<std::string>& known_gauges,
                              Backgrounds backgrounds) {
    std::string                      why;
    const std::optional<std::string> text = files::read_text_file(file, why);
    if (!text) throw ConfigError({file.string() + ": cannot read the panel configuration: " + why});
    return parse_panel_config(*text, file.string(), known_gauges, backgrounds);
}

// Keeps the module's own order and leaves out gauges whose name is null, which no configuration
// could refer to.
std::vector<std::string> gauge_names(const Module& module) {
    std::vector<std::string> names;
    for (GaugeHeader* gauge : module.gauges())
        if (gauge->name) names.emplace_back(gauge->name);
    return names;
}

std::vector<PlacedWindow> place(Panel& panel, const PanelConfig& config) {
    std::vector<PlacedWindow> placed;
    int32_t                   top = 0;
    for (const Window& window : config.windows) {
        PlacedWindow& out = placed.emplace_back(PlacedWindow{.number     = window.number,
                                                             .title      = window.title,
                                                             .position   = window.position,
                                                             .x          = 0,
                                                             .y          = top,
                                                             .width      = window.width,
                                                             .height     = window.height,
                                                             .placements = {}});
        top += window.height + WINDOW_GAP;
        if (window.background)
            panel.add_backdrop({.x = out.x, .y = out.y, .width = out.width, .height = out.height, .bitmap = window.background});
        for (const GaugeLine& gauge : window.gauges) {
            int32_t height = gauge.height;
            // A width alone keeps the background's proportions.
            if (gauge.width && !height) {
                if (const GaugeHeader* header = panel.module().find(gauge.name)) {
                    const std::vector<Element*> elements = elements_in_tree_order(*header);
                    const BitmapSize size = elements.empty() ? BitmapSize{} : bitmap_size(panel.art_folder(), elements.front()->bitmap_id);
                    if (size.width > 0)
                        height = static_cast<int32_t>(std::lround(double(size.height) * gauge.width / size.width));
                }
            }
            out.placements.push_back(panel.place(gauge.name, out.x + gauge.x, out.y + gauge.y, gauge.width, height));
        }
    }
    return placed;
}

}  // namespace vorlan::config
