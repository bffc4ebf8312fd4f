#include "host/scenario/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/files/text_file.h"
#include "host/names/names.h"
#include "host/panel/limits.h"
#include "host/sim/sim.h"

namespace vorlan::scenario {
namespace {

// What is wrong with one line.
struct Bad {
    // Without the file and line number, which parse_script puts in front.
    std::string why;
};

// The text never includes the quotes. The flag keeps a quoted word from being taken for a keyword
// or an element number.
struct Word {
    std::string text;
    bool        quoted = false;
};

// The words of a line, a comment left out; the line as written without it.
std::vector<Word> split(const std::string& line, std::string& text) {
    std::vector<Word> words;
    // end_of_text follows the last word, so trailing spaces and a comment stay out of the text.
    size_t            at = 0, end_of_text = 0;
    while (at < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[at]))) {
            ++at;
            continue;
        }
        // A comment starts only where a word could start: "a#b" is one word, and a '#' between
        // quotes is ordinary text.
        if (line[at] == '#') break;
        Word word;
        if (line[at] == '"') {
            const size_t close = line.find('"', at + 1);
            if (close == std::string::npos) throw Bad{"a quoted word has no closing quote"};
            // There is no escape for a quote inside quotes. An empty pair still makes a word, with
            // empty text.
            word = {line.substr(at + 1, close - at - 1), true};
            at   = close + 1;
        } else {
            // An unquoted word runs to the next space, so a quote in the middle of it is part of
            // the word.
            const size_t start = at;
            while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
            word = {line.substr(start, at - start), false};
        }
        words.push_back(std::move(word));
        end_of_text = at;
    }
    text = line.substr(0, end_of_text);
    // "  run 5 s  # wait" becomes "run 5 s". For a line without words the text is already empty,
    // and the erase does nothing.
    text.erase(0, text.find_first_not_of(" \t"));
    return words;
}

// A cursor over the words of one line. take and expect throw when the line does not fit, while
// accept leaves the position alone and returns false, which is how optional parts are tried.
class Words {
  public:
    explicit Words(std::vector<Word> words) : words_(std::move(words)) {}

    bool done() const { return at_ >= words_.size(); }
    // The next word without taking it, or "" at the end.
    const std::string& peek() const {
        // Gives the end of the line something to return a reference to. An empty quoted word looks
        // the same here; done tells them apart.
        static const std::string none;
        return done() ? none : words_[at_].text;
    }
    bool peek_quoted() const { return !done() && words_[at_].quoted; }
    // what completes the message "it lacks ...". Callers that have already looked at the word pass
    // an empty string, as the message can't then be needed.
    std::string take(const char* what) {
        if (done()) throw Bad{std::string("it lacks ") + what};
        return words_[at_++].text;
    }
    // Takes the word when it is this one.
    bool accept(std::string_view word) {
        if (done() || words_[at_].quoted || words_[at_].text != word) return false;
        ++at_;
        return true;
    }
    void expect(std::string_view word, const char* form) {
        if (!accept(word)) throw Bad{std::string("the form is: ") + form};
    }
    // The words not yet taken, all taken.
    std::vector<Word> rest() {
        std::vector<Word> taken(words_.begin() + static_cast<std::ptrdiff_t>(at_), words_.end());
        at_ = words_.size();
        return taken;
    }
    // Closes a form: words left over are an error, so a misspelt optional part is reported instead
    // of being ignored.
    void end(const char* form) {
        if (!done()) throw Bad{"'" + words_[at_].text + "' is one word too many; the form is: " + form};
    }

  private:
    std::vector<Word> words_;
    size_t            at_ = 0;
};

// from_chars ignores the locale and accepts no leading space or plus sign. The whole word has to
// be used up: "1.5x" stops at the x and is refused.
double number(const std::string& text, const char* what) {
    double     value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument)
        throw Bad{std::string(what) + " '" + text + "' is not a decimal number (try 1, 0.5 or -2e3)"};
    // 1e999 is out of range, and from_chars reads "inf" and "nan" as numbers, so both need this
    // second test.
    if (error == std::errc::result_out_of_range || !std::isfinite(value))
        throw Bad{std::string(what) + " '" + text + "' is not a finite number"};
    return value;
}

int32_t whole(const std::string& text, const char* what) {
    int32_t    value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value that does not fit 32 bits, such as 2147483648, gets the same message as one that is
    // no number.
    if (text.empty() || end != text.data() + text.size() || error != std::errc{})
        throw Bad{std::string(what) + " '" + text + "' is not a whole number"};
    return value;
}

// A gauge's place (within ±PANEL_EXTENT) or size (1 to PANEL_EXTENT).
int32_t on_panel(const std::string& text, const char* what, bool size) {
    const int32_t value = whole(text, what);
    const int32_t least = size ? 1 : -PANEL_EXTENT;
    if (value < least || value > PANEL_EXTENT)
        throw Bad{std::string(what) + " '" + text + "' lies outside what a panel holds: " + std::to_string(least) + " to " +
                  std::to_string(PANEL_EXTENT)};
    return value;
}

int count(const std::string& text, const char* what) {
    const int32_t value = whole(text, what);
    if (value < 0) throw Bad{std::string(what) + " '" + text + "' is below 0"};
    return value;
}

// TIME: N ticks (the unit may be left out), N s, N min; 18 ticks a second.
int duration(Words& words, const char* form) {
    const std::string amount = words.take("its time (N ticks, N s or N min)");
    double            ticks_per_unit = 1;
    // Only looked at, since the unit may be missing: a word that is no unit stays for the caller,
    // which either knows it or rejects it as one too many.
    const std::string unit = words.peek();
    if (unit == "tick" || unit == "ticks") {
        words.take("");
    } else if (unit == "s" || unit == "second" || unit == "seconds") {
        words.take("");
        ticks_per_unit = 18;
    } else if (unit == "min" || unit == "minute" || unit == "minutes") {
        words.take("");
        ticks_per_unit = 18 * 60;
    }
    const double value = number(amount, "the time") * ticks_per_unit;
    const double ticks = std::round(value);
    // The small margin absorbs rounding from the multiplication. 0.5 s is 9 ticks, but 0.1 s would
    // be 1.8 and is refused, as are zero and negative times.
    if (std::fabs(value - ticks) > 1e-9 || ticks < 1 || ticks > MAX_TICKS)
        throw Bad{"'" + amount + (unit.empty() || ticks_per_unit == 1 ? "" : " " + unit) +
                  "' is no whole number of ticks from 1 to " + std::to_string(MAX_TICKS) +
                  " (18 ticks a second); the form is: " + form};
    return static_cast<int>(ticks);
}

uint32_t variable(const std::string& text) {
    std::string why;
    if (auto id = names::parse_variable(text, why)) return *id;
    throw Bad{why};
}

uint32_t event(const std::string& text) {
    std::string why;
    if (auto id = names::parse_event(text, why)) return *id;
    throw Bad{why};
}

// Whether the text is a number alone, with no unit on to it.
bool bare_number(const std::string& text) {
    double     value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// The words that go on a line after a value, which are no unit.
bool line_word(const std::string& word) {
    return word == "to" || word == "over" || word == "within" || word == "from" || word == "for";
}

// A value for a variable: a number in the simulator's units, or with a unit
// the variable takes, written on to it (250kt) or as the next word (250 kt).
double variable_value(Words& words, uint32_t id, const char* what) {
    std::string text = words.take(what);
    if (bare_number(text) && !words.done() && !words.peek_quoted() && !line_word(words.peek()))
        text += " " + words.take("");
    std::string why;
    if (const std::optional<double> value = names::parse_value(id, text, why)) return *value;
    throw Bad{why};
}

double variable_tolerance(Words& words, uint32_t id) {
    std::string text = words.take("a tolerance");
    if (bare_number(text) && !words.done() && !words.peek_quoted() && !line_word(words.peek()))
        text += " " + words.take("");
    std::string why;
    if (const std::optional<double> value = names::parse_tolerance(id, text, why)) return *value;
    throw Bad{why};
}

// No value for an unknown word, so that the caller can answer with the form it expects.
std::optional<Compare> comparison(const std::string& word) {
    if (word == "=" || word == "==") return Compare::equal;
    if (word == "!=") return Compare::not_equal;
    if (word == "<") return Compare::less;
    if (word == "<=") return Compare::less_equal;
    if (word == ">") return Compare::greater;
    if (word == ">=") return Compare::greater_equal;
    return std::nullopt;
}

// A comparison with a number; for a variable's value, the number and the
// tolerance may carry the variable's units.
ValueTest value_test(Words& words, const char* form, std::optional<uint32_t> variable = std::nullopt) {
    const auto op = comparison(words.take("a comparison (= != < <= > >=)"));
    if (!op) throw Bad{std::string("the form is: ") + form};
    ValueTest test{.op = *op, .value = 0, .within = 0};
    test.value = variable ? variable_value(words, *variable, "a number to compare with")
                          : number(words.take("a number to compare with"), "the value");
    if (words.accept("within")) {
        test.within = variable ? variable_tolerance(words, *variable) : number(words.take("a tolerance"), "the tolerance");
        if (test.within < 0) throw Bad{"a tolerance is 0 or more"};
    }
    return test;
}

// No value means that the line gives no count, which is different from a count of 0. Only a word
// of plain digits is treated as a count; anything else is left for end to reject.
std::optional<int> times(Words& words) {
    if (words.accept("once")) return 1;
    if (words.done() || words.peek_quoted()) return std::nullopt;
    const std::string amount = words.peek();
    if (amount.empty() || !std::all_of(amount.begin(), amount.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    words.take("");
    // The digits are already taken, so there is no going back: a number here can only be a count.
    if (!words.accept("times") && !words.accept("time")) throw Bad{"'" + amount + "' is to be followed by 'times'"};
    return count(amount, "the count");
}

constexpr const char* ELEMENT_FORM =
    "LABEL ELEMENT = NUMBER [within T] (or != < <= > >=), LABEL ELEMENT lit|dark|hidden|visible, "
    "or LABEL ELEMENT shows IMAGE|nothing";

Condition condition(Words& words) {
    Condition c;
    const std::string first = words.take("a condition");
    if (first == "variable") {
        c.kind = Condition::variable;
        c.id   = variable(words.take("a variable"));
        c.test = value_test(words, "variable VARIABLE = NUMBER [within T] (or != < <= > >=)", c.id);
        words.end("variable VARIABLE = NUMBER [within T]");
    } else if (first == "key") {
        c.kind = Condition::key;
        c.id   = event(words.take("a key event"));
        if (words.accept("value")) c.key_value = whole(words.take("the value"), "the value");
        c.times = times(words);
        words.end("key EVENT [value V] [N times]");
    } else if (first == "sound") {
        c.kind    = Condition::sound;
        c.wave   = sound_path(words.take("a wave file"));
        c.looping = words.accept("looping");
        c.times   = times(words);
        words.end("sound FILE [looping] [N times]");
    } else if (first == "no") {
        const std::string what = words.take("'key' or 'sound'");
        if (what == "key") {
            c.kind = Condition::no_key;
            if (!words.done()) c.id = event(words.take(""));
        } else if (what == "sound") {
            c.kind = Condition::no_sound;
            if (!words.done()) c.wave = sound_path(words.take(""));
        } else {
            throw Bad{"the form is: no key [EVENT] or no sound [FILE]"};
        }
        words.end("no key [EVENT] or no sound [FILE]");
    } else if (first == "playing") {
        c.kind  = Condition::playing;
        c.wave = sound_path(words.take("a wave file"));
        words.end("playing FILE");
    } else if (first == "not") {
        words.expect("playing", "not playing FILE");
        c.kind  = Condition::not_playing;
        c.wave = sound_path(words.take("a wave file"));
        words.end("not playing FILE");
    } else {
        c.label                  = first;
        const bool        quoted = words.peek_quoted();
        const std::string element = words.take("an element, by number or name");
        if (!quoted && !element.empty() && std::all_of(element.begin(), element.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
            c.element = count(element, "the element");
            if (c.element < 1) throw Bad{"elements are numbered from 1"};
        } else {
            c.element_name = element;
        }
        if (words.accept("lit")) {
            c.kind = Condition::element_lit;
        } else if (words.accept("dark")) {
            c.kind = Condition::element_dark;
        } else if (words.accept("hidden")) {
            c.kind = Condition::element_hidden;
        } else if (words.accept("visible")) {
            c.kind = Condition::element_visible;
        } else if (words.accept("shows")) {
            c.kind = Condition::element_shows;
            if (!words.accept("nothing")) {
                const int32_t image = whole(words.take("an image (a bitmap number) or 'nothing'"), "the image");
                if (image < 0) throw Bad{"an image is a bitmap number, 0 or more"};
                c.image = image;
            }
        } else {
            c.kind = Condition::element_value;
            c.test = value_test(words, ELEMENT_FORM);
        }
        words.end(ELEMENT_FORM);
    }
    return c;
}

MousePoint point(Words& words) {
    const int32_t x = whole(words.take("a point X Y"), "x");
    const int32_t y = whole(words.take("a point X Y"), "y");
    return {x, y};
}

// Whether a hold line holds the mouse button (hold LABEL X Y for TIME)
// rather than a variable (hold VARIABLE VALUE).
bool holds_the_mouse(const std::vector<Word>& words) {
    return std::any_of(words.begin(), words.end(), [](const Word& w) { return !w.quoted && w.text == "for"; });
}

Command command(Words& words, bool mouse_hold) {
    Command           c;
    const std::string verb = words.take("a command");
    if (verb == "panel") {
        c.kind = Command::panel;
        c.path = words.take("a panel configuration file");
        words.end("panel FILE");
    } else if (verb == "place") {
        c.kind  = Command::place;
        c.gauge = words.take("a gauge name");
        if (!words.done()) {
            c.x = on_panel(words.take("X Y"), "x", false);
            c.y = on_panel(words.take("X Y"), "y", false);
        }
        if (!words.done()) {
            const std::string width = words.take("WIDTH HEIGHT"), height = words.take("WIDTH HEIGHT");
            if (whole(width, "the width") <= 0 || whole(height, "the height") <= 0)
                throw Bad{"a width and a height are above 0"};
            c.width  = on_panel(width, "the width", true);
            c.height = on_panel(height, "the height", true);
        }
        words.end("place GAUGE [X Y [WIDTH HEIGHT]]");
    } else if (verb == "set") {
        c.variable = variable(words.take("a variable"));
        if (words.accept("bcd")) {
            c.kind             = Command::set_bcd;
            std::string digits = words.take("the digits");
            if (digits.rfind("0x", 0) == 0 || digits.rfind("0X", 0) == 0) digits.erase(0, 2);
            if (digits.empty() || digits.size() > 8 ||
                !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
                throw Bad{"BCD digits are up to eight decimal digits, as the window shows them (1800 for 118.00)"};
            c.bcd = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
            words.end("set VARIABLE bcd DIGITS");
        } else {
            c.kind  = Command::set;
            c.value = variable_value(words, c.variable, "a value");
            words.end("set VARIABLE VALUE");
        }
    } else if (verb == "hold" && !mouse_hold) {
        constexpr const char* form = "hold VARIABLE VALUE (pinned until released), or hold LABEL X Y for TIME (a press)";
        c.kind     = Command::hold_variable;
        c.variable = variable(words.take("a variable, or a gauge's label and a point"));
        if (c.variable == VAR_TICK) throw Bad{"the tick counter is the host's clock, and is not held"};
        c.value = variable_value(words, c.variable, "the value to hold it at");
        words.end(form);
    } else if (verb == "release") {
        c.kind     = Command::release;
        c.variable = variable(words.take("a variable that a hold line holds"));
        words.end("release VARIABLE");
    } else if (verb == "ramp") {
        constexpr const char* form = "ramp VARIABLE [from A] to B over TIME";
        c.kind                     = Command::ramp;
        c.variable                 = variable(words.take("a variable"));
        if (words.accept("from")) c.from = variable_value(words, c.variable, "a value to start from");
        words.expect("to", form);
        c.value = variable_value(words, c.variable, "a value to end at");
        words.expect("over", form);
        c.ticks = duration(words, form);
        words.end(form);
    } else if (verb == "click") {
        c.kind  = Command::click;
        c.label = words.take("a gauge's label");
        c.point = point(words);
        words.end("click LABEL X Y");
    } else if (verb == "hold") {
        constexpr const char* form = "hold LABEL X Y for TIME";
        c.kind                     = Command::hold;
        c.label                    = words.take("a gauge's label");
        c.point                    = point(words);
        words.expect("for", form);
        c.ticks = duration(words, form);
        words.end(form);
    } else if (verb == "drag") {
        constexpr const char* form = "drag LABEL X Y to X Y [over TIME]";
        c.kind                     = Command::drag;
        c.label                    = words.take("a gauge's label");
        c.point                    = point(words);
        words.expect("to", form);
        c.to = point(words);
        if (words.accept("over")) c.ticks = duration(words, form);
        words.end(form);
    } else if (verb == "run") {
        constexpr const char* form = "run TIME, or run until CONDITION within TIME";
        if (words.accept("until")) {
            // The condition runs up to the last "within"; the time follows it.
            std::vector<Word> rest = words.rest();
            auto              last = std::find_if(rest.rbegin(), rest.rend(),
                                                  [](const Word& w) { return !w.quoted && w.text == "within"; });
            if (last == rest.rend()) throw Bad{std::string("the form is: ") + form};
            const auto        at = std::next(last).base();
            Words             condition_words(std::vector<Word>(rest.begin(), at));
            Words             time_words(std::vector<Word>(std::next(at), rest.end()));
            c.kind      = Command::run_until;
            c.condition = condition(condition_words);
            c.ticks     = duration(time_words, form);
            time_words.end(form);
        } else {
            c.kind  = Command::run;
            c.ticks = duration(words, form);
        }
        words.end(form);
    } else if (verb == "expect") {
        c.kind      = Command::expect;
        c.condition = condition(words);
    } else if (verb == "snapshot") {
        c.kind = Command::snapshot;
        c.path = words.take("a name for the picture");
        // The name becomes part of a file name: nothing in it may lead elsewhere.
        if (c.path.empty() || !std::all_of(c.path.begin(), c.path.end(), [](char ch) {
                return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-';
            }))
            throw Bad{"a picture's name is letters, digits, '_' and '-', not '" + c.path + "'"};
        words.end("snapshot NAME");
    } else {
        throw Bad{"'" + verb + "' is no command: a line is one of panel, place, set, hold, release, ramp, click, "
                               "drag, run, expect, snapshot"};
    }
    return c;
}

}  // namespace

// The base is built first, while list still holds its strings; only then is it moved into errors.
// The message is the first error, or a general one for an empty list.
ScriptError::ScriptError(std::vector<std::string> list)
    : std::runtime_error(list.empty() ? std::string("bad scenario") : list.front()), errors(std::move(list)) {}

// Brings a written path to one form: "beep.wav" becomes "Sound\beep.wav", and "a/b.wav" becomes
// "a\b.wav" with no folder added. The flight compares paths as plain strings, so a condition
// matches only when it is spelt as the panel's calls are, letter case included.
std::string sound_path(std::string_view written) {
    std::string path(written);
    std::replace(path.begin(), path.end(), '/', '\\');
    if (path.find('\\') == std::string::npos) path = "Sound\\" + path;
    return path;
}

Script parse_script(std::string_view text, const std::string& file, std::vector<LineError>& errors) {
    Script                   script{.file = file, .commands = {}};
    std::istringstream       in{std::string(text)};
    std::string              raw;
    int                      number = 0, first_action = 0, panel_line = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (number == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
        try {
            std::string       line_text;
            std::vector<Word> list = split(raw, line_text);
            if (list.empty()) continue;
            // An action starts the panel, even on a line with an error.
            const std::string& verb       = list.front().text;
            const bool         mouse_hold = verb == "hold" && holds_the_mouse(list);
            if (!first_action && (verb == "ramp" || verb == "click" || mouse_hold || verb == "drag" ||
                                  verb == "run" || verb == "expect" || verb == "snapshot"))
                first_action = number;
            Words   words(std::move(list));
            Command c = command(words, mouse_hold);
            c.line    = number;
            c.text    = line_text;
            if (c.kind == Command::panel) {
                if (panel_line) throw Bad{"a scenario has one panel line (the first is at line " + std::to_string(panel_line) + ")"};
                panel_line = number;
            }
            if ((c.kind == Command::panel || c.kind == Command::place) && first_action)
                throw Bad{c.text.substr(0, c.text.find(' ')) + " comes after the first action (line " +
                          std::to_string(first_action) + "): the panel is built before it starts"};
            script.commands.push_back(std::move(c));
        } catch (const Bad& bad) {
            errors.push_back({number, file + ":" + std::to_string(number) + ": " + bad.why});
        }
    }
    return script;
}

Script read_script(const std::filesystem::path& file, std::vector<LineError>& errors) {
    std::string                      why;
    const std::optional<std::string> text = files::read_text_file(file, why);
    if (!text) {
        errors.push_back({0, file.string() + ": cannot read the scenario: " + why});
        return Script{.file = file.string(), .commands = {}};
    }
    return parse_script(*text, file.string(), errors);
}

namespace {

Script or_error(Script script, const std::vector<LineError>& errors) {
    if (errors.empty()) return script;
    std::vector<std::string> texts;
    for (const LineError& error : errors) texts.push_back(error.text);
    throw ScriptError(std::move(texts));
}

}  // namespace

Script parse_script(std::string_view text, const std::string& file) {
    std::vector<LineError> errors;
    Script                 script = parse_script(text, file, errors);
    return or_error(std::move(script), errors);
}

Script read_script(const std::filesystem::path& file) {
    std::vector<LineError> errors;
    Script                 script = read_script(file, errors);
    return or_error(std::move(script), errors);
}

}  // namespace vorlan::scenario
