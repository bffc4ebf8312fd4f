// Scenario files: each input is the text of one scenario, and after a line
// "%%" the text of a panel configuration panel.cfg that its panel line may
// name. Whatever they say, the scenario is flown (passed or failed) or
// refused with errors that each name the file (and the line, where one is at
// fault); never a
// crash, a hang, a module that cannot be loaded or another error.
//
// Scenarios that would run long (more than a few seconds of ticks) are read
// but not flown. No panel line may name a file outside the target's folder.
// A flight loads the module afresh, so this target lies beside the module
// without coverage counters, as the command-line target does.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "host/loader/module.h"
#include "host/scenario/runner.h"
#include "host/scenario/script.h"

namespace {

constexpr const char* FILE_NAME = "flight.scn";
constexpr long        MAX_TICKS = 2000;
constexpr size_t      MAX_PLACES = 20;

std::filesystem::path module;

[[noreturn]] void fail(const std::string& what, const std::string& said) {
    std::fprintf(stderr, "fuzz_scenario: %s\n  it said: %s\n", what.c_str(), said.c_str());
    std::abort();
}

// Every line of err names the file it is about (the scenario, or the panel
// configuration its panel line names), "FILE:N: " for a line or "FILE: "
// for the whole, but the closing count "nothing was run: ...".
bool names_files(const std::string& err) {
    std::istringstream in(err);
    std::string        line;
    bool               any = false;
    while (std::getline(in, line)) {
        if (line.empty() || line.rfind("nothing was run: ", 0) == 0) continue;
        any = true;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return false;
        if (colon == 0) return false;
        size_t at = colon + 1;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
        if (line.compare(at, 1, at == colon + 1 ? " " : ":") != 0) return false;
    }
    return any;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    namespace fs = std::filesystem;
    module             = vorlan::module_beside_program();
    const fs::path dir = fs::temp_directory_path() / ("vorlan-fuzz-scenario-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t      split    = input.find("\n%%\n");
    const std::string scenario = split == std::string::npos ? input : input.substr(0, split + 1);
    std::ofstream("panel.cfg", std::ios::binary | std::ios::trunc)
        << (split == std::string::npos ? std::string() : input.substr(split + 4));
    std::ofstream(FILE_NAME, std::ios::binary | std::ios::trunc) << scenario;

    // What would take long, or read outside this folder, is not flown.
    try {
        const vorlan::scenario::Script script = vorlan::scenario::parse_script(scenario, FILE_NAME);
        long   ticks  = 0;
        size_t places = 0;
        for (const auto& c : script.commands) {
            ticks += c.ticks;
            places += c.kind == vorlan::scenario::Command::place;
            if (c.kind == vorlan::scenario::Command::panel &&
                (c.path.find('/') != std::string::npos || c.path.find('\\') != std::string::npos ||
                 c.path.find("..") != std::string::npos))
                return -1;
        }
        if (ticks > MAX_TICKS || places > MAX_PLACES) return -1;
    } catch (const vorlan::scenario::ScriptError&) {
        // refused before anything runs: the flight below says so too
    } catch (const std::exception& error) {
        fail(std::string("the reader failed otherwise: ") + error.what(), "");
    }

    std::ostringstream out, err;
    int                status = 0;
    try {
        status = vorlan::scenario::run_scenario(FILE_NAME, vorlan::scenario::RunOptions{.module = module}, out, err);
    } catch (const std::exception& error) {
        fail(std::string("the flight failed otherwise: ") + error.what(), err.str());
    }
    if (status == vorlan::scenario::FLIGHT_BAD && !names_files(err.str()))
        fail("a scenario refused with an error that names no file", err.str());
    if (status != vorlan::scenario::FLIGHT_PASSED && status != vorlan::scenario::FLIGHT_FAILED &&
        status != vorlan::scenario::FLIGHT_BAD)
        fail("ended with status " + std::to_string(status), err.str());
    return 0;
}
