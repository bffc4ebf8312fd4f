// A scenario as steps: its paragraphs read from the file, the flight flown by
// the scenario runner, each step's share of the timeline taken as it runs and
// its gauges drawn when its last command has run.
#include "host/guide/first_flight.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "host/render/render.h"
#include "host/scenario/runner.h"
#include "host/scenario/script.h"

namespace vorlan::guide {
namespace {

std::string trimmed(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// Where a comment begins on a line: a '#' at the start of a word, outside
// quotes; npos when there is none.
size_t comment_at(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    }
    return std::string::npos;
}

void join(std::string& text, const std::string& more) {
    if (more.empty()) return;
    text += (text.empty() ? "" : " ") + more;
}

// The steps of a scenario file: its opening comment, then a step for each
// comment that follows a command or a blank line, holding the commands
// under it. Commands before the first such comment are a step of their own.
struct Paragraphs {
    std::string             intro;
    std::vector<FlightStep> steps;
};

Paragraphs paragraphs_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    Paragraphs  read;
    std::string raw;
    int         number       = 0;
    bool        commands_yet = false;  // a command has been read
    bool        open_heading = false;  // the last line was a comment of the current step's heading
    while (std::getline(in, raw)) {
        ++number;
        const std::string line    = trimmed(raw);
        const size_t      comment = comment_at(line);
        const std::string command = trimmed(line.substr(0, comment));
        const std::string note    = comment == std::string::npos ? "" : trimmed(line.substr(comment + 1));
        if (line.empty()) {
            open_heading = false;
            continue;
        }
        if (command.empty()) {  // a comment line
            if (!commands_yet) {
                join(read.intro, note);
                continue;
            }
            if (!open_heading) {
                read.steps.push_back({.number = static_cast<int>(read.steps.size() + 1)});
                open_heading = true;
            }
            join(read.steps.back().heading, note);
            continue;
        }
        commands_yet = true;
        open_heading = false;
        if (read.steps.empty()) read.steps.push_back({.number = 1, .heading = "At the start."});
        read.steps.back().commands.push_back({.line = number, .text = command, .note = note});
    }
    // A comment with no command under it is no step.
    read.steps.erase(std::remove_if(read.steps.begin(), read.steps.end(),
                                    [](const FlightStep& step) { return step.commands.empty(); }),
                     read.steps.end());
    for (size_t i = 0; i < read.steps.size(); ++i) read.steps[i].number = static_cast<int>(i + 1);
    return read;
}

std::string two_digits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream       in(text);
    std::string              line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

FlightStudy fly_for_guide(const std::filesystem::path& scenario, const std::filesystem::path& module,
                          const std::filesystem::path& folder) {
    FlightStudy flight{.name = scenario.stem().string()};
    Paragraphs  read = paragraphs_of(scenario);
    flight.intro     = read.intro;
    flight.steps     = std::move(read.steps);

    // Which step each line is in, and the gauges each step's commands name.
    std::map<int, size_t> step_of_line;
    for (size_t i = 0; i < flight.steps.size(); ++i)
        for (const FlightCommand& command : flight.steps[i].commands) step_of_line[command.line] = i;
    try {
        for (const scenario::Command& command : scenario::read_script(scenario).commands) {
            const auto found = step_of_line.find(command.line);
            if (found == step_of_line.end()) continue;
            FlightStep& step = flight.steps[found->second];
            if (command.kind == scenario::Command::click || command.kind == scenario::Command::hold ||
                command.kind == scenario::Command::drag)
                for (FlightCommand& written : step.commands)
                    if (written.line == command.line) written.label = command.label, written.point = command.point;
            std::vector<std::string>& labels = step.labels;
            for (const std::string& label : {command.label, command.condition.label})
                if (!label.empty() && std::find(labels.begin(), labels.end(), label) == labels.end())
                    labels.push_back(label);
        }
    } catch (const scenario::ScriptError&) {
        // The runner tells what is wrong with the file.
    }

    const std::filesystem::path pictures = folder / "pictures";
    std::filesystem::create_directories(pictures);
    std::ostringstream printed;
    size_t             taken = 0;  // how much of what was printed the steps hold
    auto take_printed = [&](FlightStep& step, FlightCommand& command) {
        const std::string text = printed.str();
        for (std::string& line : lines_of(text.substr(taken))) {
            command.timeline.push_back(line);
            step.timeline.push_back(std::move(line));
        }
        taken = text.size();
    };

    scenario::RunOptions options{.module = module};
    options.snapshot = [&](Panel& panel, const std::vector<config::PlacedWindow>&, const std::string& name) {
        const std::string file = "pictures/flight-" + flight.name + "-" + name + ".png";
        render::write_png(render::render_panel(panel), folder / file);
        return file;
    };
    options.after_command = [&](Panel& panel, const std::vector<config::PlacedWindow>&,
                                const scenario::Command& command) {
        const auto found = step_of_line.find(command.line);
        if (found == step_of_line.end()) return;
        FlightStep& step = flight.steps[found->second];
        for (FlightCommand& written : step.commands)
            if (written.line == command.line) take_printed(step, written);
        if (command.kind == scenario::Command::snapshot)
            step.panel_pictures.push_back("pictures/flight-" + flight.name + "-" + command.path + ".png");
        if (command.line != step.commands.back().line) return;
        for (const PlacementView& placement : panel.placements()) {
            if (std::find(step.labels.begin(), step.labels.end(), placement.label) == step.labels.end()) continue;
            const std::string file = "pictures/flight-" + flight.name + "-" + two_digits(step.number) + "-" +
                                     placement.label + ".png";
            render::write_png(render::render_gauge(panel, placement.id), folder / file);
            step.pictures.push_back(file);
        }
        // A step that names no gauge (the simulator's part alone) shows the
        // whole panel.
        if (step.labels.empty() && step.panel_pictures.empty()) {
            const std::string file = "pictures/flight-" + flight.name + "-" + two_digits(step.number) + "-panel.png";
            render::write_png(render::render_panel(panel), folder / file);
            step.panel_pictures.push_back(file);
        }
        // The step's pictures in the order its commands name the gauges.
        std::sort(step.pictures.begin(), step.pictures.end(), [&](const std::string& a, const std::string& b) {
            auto rank = [&](const std::string& file) {
                for (size_t i = 0; i < step.labels.size(); ++i)
                    if (file.ends_with("-" + step.labels[i] + ".png")) return i;
                return step.labels.size();
            };
            return rank(a) < rank(b);
        });
    };

    std::ostringstream errors;
    flight.status = scenario::run_scenario(scenario, options, printed, errors);
    flight.errors = errors.str();
    if (!flight.steps.empty()) take_printed(flight.steps.back(), flight.steps.back().commands.back());
    return flight;
}

}  // namespace vorlan::guide
