#include "host/validate/validator.h"

#include <algorithm>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "host/panel/panel.h"
#include "host/text/format.h"
#include "host/validate/checks.h"
#include "host/validate/child.h"
#include "host/validate/hostile.h"

namespace vorlan::validation {
namespace {

// Hostile calls a random round plays.
constexpr int STEPS_PER_ROUND = 24;
// Placements of the gauge a round may add to the first.
constexpr size_t MAX_PLACEMENTS = 4;

struct GaugeResult {
    std::string              name;
    bool                     passed = true;
    int                      round  = 0;  // the round that failed; 0 for the records
    std::vector<std::string> problems;
    std::string              err;  // what a child printed on standard error
};

// ---------------------------------------------------------------- in this process

// Checks one gauge's records, then plays its rounds; on_round hears of each
// round before it is played.
template <typename OnRound>
GaugeResult exercise(const Settings& options, const std::string& name, uint64_t seed, OnRound on_round) {
    GaugeResult  result{.name = name};
    const auto   fail = [&](int round, std::vector<std::string> problems) {
        result.passed   = false;
        result.round    = round;
        result.problems = std::move(problems);
        return result;
    };
    Panel        panel(options.module);
    GaugeHeader* header = panel.module().find(name);
    if (!header) return fail(0, {"the module has no gauge registered under this name"});
    if (auto problems = checks::gauge_problems(*header); !problems.empty()) return fail(0, std::move(problems));
    if (options.records_only) return result;

    panel.note_variables_read(true);
    hostile::Scene         scene{.panel = panel, .placeable = {name}, .max_placements = MAX_PLACEMENTS};
    hostile::SeededChoices choices(hostile::seed_for(seed, name));
    checks::Watch          watch(panel);
    for (int round = 1; round <= options.rounds; ++round) {
        on_round(round);
        std::vector<std::string> problems;
        try {
            if (round == 1) {
                scene.placements.push_back(panel.place(name));
                hostile::sweep(scene);
            } else {
                for (int n = 0; n < STEPS_PER_ROUND; ++n) hostile::step(scene, choices);
            }
            problems = watch.calls();
            for (std::string& problem : watch.records()) problems.push_back(std::move(problem));
        } catch (const std::exception& error) {
            problems.push_back(std::string("the host could not go on: ") + error.what());
        }
        if (!problems.empty()) return fail(round, std::move(problems));
    }
    return result;
}

}  // namespace

bool child(const Settings& options, std::ostream& out) {
    end_quietly_on_crash();
    if (options.only.empty()) {
        Module module(options.module);
        for (const std::string& problem : checks::module_problems(module)) out << "module-problem " << problem << "\n";
        for (GaugeHeader* gauge : module.gauges()) {
            // A name that is no name is told as a module problem; what is
            // printable of it goes to the parent, on one line.
            std::string name;
            for (size_t i = 0; gauge->name && gauge->name[i] && i < 64; ++i)
                name += gauge->name[i] > 0x20 && gauge->name[i] < 0x7F ? gauge->name[i] : '?';
            out << "gauge " << name << "\n";
        }
        out.flush();
        return true;
    }
    const GaugeResult result = exercise(options, options.only.front(), options.seed, [&](int round) {
        out << "round " << round << std::endl;  // flushed: a crash leaves the round it happened in
    });
    for (const std::string& problem : result.problems) out << "problem " << problem << "\n";
    out << "verdict " << (result.passed ? "passed" : "failed") << std::endl;
    return result.passed;
}

namespace {

// ---------------------------------------------------------------- the parent

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream       in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool starts(const std::string& line, const std::string& word, std::string& rest) {
    if (line.rfind(word + " ", 0) != 0) return false;
    rest = line.substr(word.size() + 1);
    return true;
}

std::string last_lines(const std::string& text, size_t count) {
    std::vector<std::string> lines = lines_of(text);
    lines.erase(std::remove(lines.begin(), lines.end(), std::string()), lines.end());
    std::string tail;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
    return tail;
}

// What a sanitizer said before it stopped a child, in a few words: a SEGV
// it caught is a crash like any other.
std::string sanitizer_verdict(const std::string& err) {
    std::string rest;
    for (const std::string& line : lines_of(err)) {
        const size_t summary = line.find("SUMMARY: ");
        if (summary == std::string::npos) continue;
        rest = line.substr(summary + 9);
        if (rest.find(": SEGV") != std::string::npos) return "crashed (" + rest + ")";
        return "stopped by " + rest;
    }
    for (const std::string& line : lines_of(err))
        if (line.find("runtime error: ") != std::string::npos) return "stopped by UndefinedBehaviorSanitizer: " + line;
    return "";
}

// How one gauge's child ended, as a result.
GaugeResult result_of(const std::string& name, const ChildEnd& end) {
    GaugeResult result{.name = name};
    std::string verdict, rest;
    for (const std::string& line : lines_of(end.out)) {
        if (starts(line, "round", rest)) result.round = std::atoi(rest.c_str());
        if (starts(line, "problem", rest)) result.problems.push_back(rest);
        if (starts(line, "verdict", rest)) verdict = rest;
    }
    result.passed = verdict == "passed" && end.status == 0 && !end.crashed && !end.timed_out;
    if (result.passed) return result;
    if (!end.started)
        result.problems = {end.why};
    else if (!end.why.empty())
        result.problems.push_back(end.why);
    else if (const std::string stopped = sanitizer_verdict(end.err); !stopped.empty())
        result.problems.push_back(stopped);
    else if (verdict.empty())
        result.problems.push_back(format("ended with exit status %d before it was done", end.status));
    result.err = last_lines(end.err, 12);
    return result;
}

std::vector<std::string> child_args(const Settings& options) {
    return {"validate", options.module.string(), "--child", "--seed", std::to_string(options.seed), "--rounds",
            std::to_string(options.rounds)};
}

std::string again_command(const Settings& options, const GaugeResult& result) {
    std::string command = "panelhost validate " + options.module.string() + " --gauge " + result.name;
    if (options.records_only || result.round == 0) return command + " --records-only";
    return command + format(" --seed %llu --rounds %d", static_cast<unsigned long long>(options.seed),
                            std::max(result.round, 1));
}

void print_result(const Settings& options, const GaugeResult& result, std::ostream& out) {
    if (result.passed) {
        out << format("  %-20s passed\n", result.name.c_str());
        return;
    }
    const std::string where = result.round == 0 ? "in its records" : format("in round %d", result.round);
    out << format("  %-20s FAILED %s:\n", result.name.c_str(), where.c_str());
    for (const std::string& problem : result.problems) out << "      " << problem << "\n";
    if (!result.err.empty()) {
        out << "      it printed:\n";
        for (const std::string& line : lines_of(result.err)) out << "        " << line << "\n";
    }
    out << "      again with: " << again_command(options, result) << "\n";
}

// Runs the children, jobs at a time, and prints each result in table order
// as soon as those before it are in.
std::vector<GaugeResult> run_children(const Settings& options, const std::vector<std::string>& names,
                                      std::ostream& out) {
    std::vector<GaugeResult>     results(names.size());
    std::vector<bool>            done(names.size(), false);
    size_t                       next = 0, printed = 0;
    std::mutex                   lock;
    const std::filesystem::path  program = panelhost_program();
    const auto                   timeout = std::chrono::seconds(options.timeout_seconds);
    auto work = [&] {
        for (;;) {
            size_t i;
            {
                std::lock_guard guard(lock);
                if (next == names.size()) return;
                i = next++;
            }
            std::vector<std::string> args = child_args(options);
            args.insert(args.end(), {"--gauge", names[i]});
            GaugeResult result = result_of(names[i], run_child(program, args, timeout));
            std::lock_guard guard(lock);
            results[i] = std::move(result);
            done[i]    = true;
            for (; printed < names.size() && done[printed]; ++printed) print_result(options, results[printed], out);
            out.flush();
        }
    };
    const size_t             jobs = std::min<size_t>(static_cast<size_t>(options.jobs), names.size());
    std::vector<std::thread> workers;
    for (size_t j = 1; j < jobs; ++j) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    return results;
}

struct Listing {
    std::vector<std::string> problems;
    std::vector<std::string> names;
};

// The module's own records and its gauges, read in a child (or here, in
// process): a module whose records send the host astray takes only the
// child down.
Listing list_gauges(const Settings& options, std::ostream& out) {
    Listing listing;
    if (options.in_process) {
        Module module(options.module);
        listing.problems = checks::module_problems(module);
        for (GaugeHeader* gauge : module.gauges()) listing.names.push_back(gauge->name ? gauge->name : "");
        return listing;
    }
    const ChildEnd end = run_child(panelhost_program(), {"validate", options.module.string(), "--child"},
                                   std::chrono::seconds(options.timeout_seconds));
    if (end.started && !end.crashed && !end.timed_out && end.status == CHILD_COULD_NOT_LOAD) {
        // The child could not load the module: its message says why.
        std::string message = last_lines(end.err, 1);
        if (!message.empty() && message.back() == '\n') message.pop_back();
        if (message.rfind("panelhost: ", 0) == 0) message.erase(0, std::string("panelhost: ").size());
        throw LoadError(message.empty() ? options.module.string() + ": cannot be loaded" : message);
    }
    std::string rest;
    for (const std::string& line : lines_of(end.out)) {
        if (starts(line, "module-problem", rest)) listing.problems.push_back(rest);
        if (starts(line, "gauge", rest) || line == "gauge") listing.names.push_back(rest);
    }
    if (!end.started || end.crashed || end.timed_out || end.status != 0) {
        listing.problems.push_back("reading the module's records: " +
                                   (end.why.empty() ? format("ended with exit status %d", end.status) : end.why));
        const std::string err = last_lines(end.err, 12);
        if (!err.empty()) out << err;
    }
    return listing;
}

}  // namespace

bool check_module(const Settings& options, std::ostream& out) {
    const Listing listing = list_gauges(options, out);
    std::vector<std::string> names;
    for (const std::string& name : options.only) {
        if (std::find(listing.names.begin(), listing.names.end(), name) == listing.names.end())
            throw PanelError("no gauge named '" + name + "' in " + options.module.string() +
                             " (panelhost list shows them)");
        names.push_back(name);
    }
    if (options.only.empty())
        for (const std::string& name : listing.names)
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);

    out << "validate " << options.module.string() << ": " << listing.names.size() << " gauges";
    if (options.records_only)
        out << ", records only\n";
    else
        out << format(", seed %llu, %d rounds each\n", static_cast<unsigned long long>(options.seed), options.rounds);
    if (listing.problems.empty()) {
        out << format("  %-20s passed\n", "module records");
    } else {
        out << format("  %-20s FAILED:\n", "module records");
        for (const std::string& problem : listing.problems) out << "      " << problem << "\n";
    }
    out.flush();

    std::vector<GaugeResult> results;
    if (options.in_process) {
        for (const std::string& name : names) {
            results.push_back(exercise(options, name, options.seed, [](int) {}));
            print_result(options, results.back(), out);
        }
    } else {
        results = run_children(options, names, out);
    }
    const auto failed = std::count_if(results.begin(), results.end(), [](const GaugeResult& r) { return !r.passed; });
    out << format("%zu gauge%s: %zu passed, %zu failed", results.size(), results.size() == 1 ? "" : "s",
                  results.size() - static_cast<size_t>(failed), static_cast<size_t>(failed));
    if (!listing.problems.empty()) out << "; the module's records FAILED";
    if (!options.records_only) out << format(" (seed %llu)", static_cast<unsigned long long>(options.seed));
    out << "\n";
    return failed == 0 && listing.problems.empty();
}

}  // namespace vorlan::validation
