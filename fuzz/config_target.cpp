// Panel configurations: each input is the text of one file. Whatever it
// says, the reader gives a configuration, whose gauges then go on a panel
// and run a few frames, or a ConfigError whose every message names the file
// and a line the file has; never a crash, a hang or another error.
//
// The module is the one beside this program, loaded once and its data set
// back before each input, as in the module target.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/module_data.h"
#include "host/config/panel_config.h"
#include "host/panel/panel.h"

namespace {

constexpr const char* FILE_NAME = "panel.cfg";
// More placements than this only make an input slow.
constexpr size_t MAX_PLACED = 40;

vorlan::fuzz::LoadedModule* loaded = nullptr;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz_config: %s\n", what.c_str());
    std::abort();
}

// Lines as the reader counts them: one more after a last newline, so that
// an error at the end of the file names a line that can be shown.
int lines_of(const std::string& text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

// "panel.cfg:N: " with N from 1 to lines.
bool names_file_and_line(const std::string& message, int lines) {
    const std::string prefix = std::string(FILE_NAME) + ":";
    if (message.rfind(prefix, 0) != 0) return false;
    size_t at = prefix.size(), digits = 0;
    long   line = 0;
    while (at < message.size() && message[at] >= '0' && message[at] <= '9' && digits < 9)
        line = line * 10 + (message[at++] - '0'), ++digits;
    return digits > 0 && line >= 1 && line <= lines && message.compare(at, 2, ": ") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    loaded = vorlan::fuzz::load_module_beside_program();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    const std::string text(reinterpret_cast<const char*>(input), size);
    vorlan::config::PanelConfig config;
    try {
        config = vorlan::config::parse_panel_config(text, FILE_NAME, loaded->names);
    } catch (const vorlan::config::ConfigError& error) {
        if (error.errors.empty()) fail("a ConfigError without a message");
        for (const std::string& message : error.errors)
            if (!names_file_and_line(message, lines_of(text)))
                fail("an error that names no line of the file: " + message);
        return 0;
    } catch (const std::exception& error) {
        fail(std::string("the reader failed otherwise: ") + error.what());
    }
    size_t placed = 0;
    for (const auto& window : config.windows) placed += window.gauges.size();
    if (placed > MAX_PLACED) return -1;  // not kept in the corpus
    loaded->data.restore();
    try {
        vorlan::Panel panel(loaded->module);
        vorlan::config::place(panel, config);
        panel.start();
        panel.frame(3);
        panel.stop();
    } catch (const std::exception& error) {
        fail(std::string("a configuration the reader took could not be flown: ") + error.what());
    }
    return 0;
}
