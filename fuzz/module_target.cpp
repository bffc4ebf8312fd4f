// The module under hostile calls: each input is a sequence of host calls,
// decoded front to back (host/validate/hostile.h): gauges placed anywhere, any
// number of times; every service id in any order (a click or an update
// before SVC_INIT, a connect twice, a disconnect without a connect); clicks
// and drags at any point with any flags; variables at any double; the tick
// counter jumping back or wrapping; the sound library failing with 0, 2, -1
// and anything else. Beyond what the sanitizers catch, it checks what
// panelhost validate checks: the records stay as the host read them, key
// events are key events, sound loads name files.
//
// The module is the one beside this program, loaded once; its data is set
// back to what it was at loading before each input, so that each input
// starts from the module's initial state.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz/module_data.h"
#include "host/validate/checks.h"
#include "host/validate/hostile.h"
#include "host/panel/panel.h"

namespace {

// More calls than this in one input only make the input slow.
constexpr int MAX_STEPS = 2000;

vorlan::fuzz::LoadedModule* loaded = nullptr;

void fail(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) std::fprintf(stderr, "fuzz_module: %s\n", problem.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    loaded = vorlan::fuzz::load_module_beside_program();
    if (auto problems = vorlan::checks::module_problems(*loaded->module); !problems.empty()) fail(problems);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    loaded->data.restore();
    vorlan::Panel panel(loaded->module);
    panel.note_variables_read(true);
    vorlan::hostile::ByteChoices choices(input, size);
    vorlan::hostile::Scene       scene{.panel = panel, .placeable = loaded->names};
    vorlan::checks::Watch        watch(panel);
    try {
        for (int n = 0; n < MAX_STEPS && !choices.used_up(); ++n) {
            vorlan::hostile::step(scene, choices);
            if (auto problems = watch.calls(); !problems.empty()) fail(problems);
        }
        if (auto problems = watch.records(); !problems.empty()) fail(problems);
    } catch (const std::exception& error) {
        fail({std::string("the host could not go on: ") + error.what()});
    }
    return 0;
}
