// panelhost's command line: each input is a list of arguments, one a line
// (or ended by a NUL), and after a line "%%" the content of a file
// panel.cfg, a panel configuration for render --panel to read. Whatever
// they say, panelhost ends with a status of 0, or 2 and a message that
// starts "panelhost: "; never a crash, a hang, or the status 1 that says the
// host itself failed.
//
// Commands that would take long are parsed and refused nothing, but not
// run: validate (it runs children, many panels), serve (it runs until
// interrupted), demo (no arguments to vary),
// sheet (every gauge drawn), a run of a scenario file (the scenario target
// flies those) and a run or a render of more than a few frames or gauges. No argument may name a file outside the target's folder. It runs in a folder of its
// own, with a few files for --module to name: an empty file, a text file, a
// folder, and a copy of the module.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/cli/cli.h"
#include "host/cli/commands.h"
#include "host/loader/module.h"

namespace {

constexpr size_t MAX_ARGS       = 24;
constexpr int    MAX_RUN_FRAMES = 40;
constexpr size_t MAX_RUN_GAUGES = 6;
constexpr int    MAX_RENDER_FRAMES = 3;

std::vector<std::string> arguments(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size && args.size() <= MAX_ARGS; ++i) {
        if (data[i] == '\n' || data[i] == '\0')
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    if (args.size() > MAX_ARGS) args.resize(MAX_ARGS);
    if (!args.empty() && args.back().empty()) args.pop_back();
    return args;
}

// Files the command line names (a module, a picture to write) stay in the
// target's own folder: no argument may reach out of it.
bool stays_here(const std::vector<std::string>& args) {
    for (const std::string& arg : args)
        if (arg.find('/') != std::string::npos || arg.find('\\') != std::string::npos ||
            arg.find("..") != std::string::npos)
            return false;
    return true;
}

bool quick(const std::vector<std::string>& args) {
    try {
        const vorlan::cli::Options options = vorlan::cli::parse(args);
        if (options.help) return true;
        if (options.command == "validate" || options.command == "serve" || options.command == "demo" ||
            options.command == "sheet")
            return false;
        if (!options.scenario.empty()) return false;  // flown by the scenario target
        return options.frames <= MAX_RUN_FRAMES && options.gauges.size() <= MAX_RUN_GAUGES &&
               (options.command != "render" || options.frames <= MAX_RENDER_FRAMES);
    } catch (const vorlan::cli::UsageError&) {
        return true;  // refused before anything runs
    }
}

[[noreturn]] void fail(const std::vector<std::string>& args, const std::string& what, const std::string& err) {
    std::fprintf(stderr, "fuzz_cli: %s\n  arguments:", what.c_str());
    for (const std::string& arg : args) std::fprintf(stderr, " '%s'", arg.c_str());
    std::fprintf(stderr, "\n  it said: %s\n", err.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    namespace fs = std::filesystem;
    const fs::path module = vorlan::module_beside_program();
    const fs::path folder = fs::temp_directory_path() / ("vorlan-fuzz-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder / "folder.gau");
    std::ofstream(folder / "empty.gau").flush();
    std::ofstream(folder / "text.gau") << "not a module\n";
    fs::copy_file(module, folder / "copy.gau", fs::copy_options::overwrite_existing);
    fs::current_path(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t      split = input.find("\n%%\n");
    std::ofstream("panel.cfg", std::ios::binary | std::ios::trunc)
        << (split == std::string::npos ? std::string() : input.substr(split + 4));
    const std::vector<std::string> args =
        arguments(data, split == std::string::npos ? size : split + 1);
    if (!stays_here(args) || !quick(args)) return -1;  // not kept in the corpus
    std::ostringstream out, err;
    const int          status = vorlan::cli::panelhost(args, out, err);
    if (status == vorlan::cli::EXIT_OK) return 0;
    if (status != vorlan::cli::EXIT_BAD_INPUT) fail(args, "ended with status " + std::to_string(status), err.str());
    if (err.str().rfind("panelhost: ", 0) != 0) fail(args, "refused the command line without a message", err.str());
    return 0;
}
