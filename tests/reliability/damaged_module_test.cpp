// A damaged module is refused or reported, never followed into a crash of
// the host: a file cut short, records whose pointers lead out of the
// module, and a crash in the module's own code told as the module's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/panel/gauge_records.h"
#include "panelhost_run.h"

namespace vorlan {
namespace {

using testing::HasSubstr;

TEST(DamagedModule, AFileCutShortIsRefusedBeforeItIsLoaded) {
    InFolder here("vorlan-cut-short");
    std::filesystem::copy_file(module_beside_program(), "whole.gau");
    const auto size = std::filesystem::file_size("whole.gau");
    std::filesystem::copy_file("whole.gau", "cut.gau");
    std::filesystem::resize_file("cut.gau", std::min<uintmax_t>(size / 2, 100000));  // within its code
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"list", "--module", "cut.gau"}, {"dump", "--module", "cut.gau", "CLOCK"}, {"run", "--module", "cut.gau", "CLOCK"}}) {
        SCOPED_TRACE(args[0]);
        const Result result = panelhost(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr("panelhost: cut.gau: cannot load the module"));
#if !defined(_WIN32)
        EXPECT_THAT(result.err, HasSubstr("past the end of the file"));
#endif
    }
}

// Each damage aims one pointer of a gauge's records out of the module; the
// reader names it rather than follows it. The panel's copy of the module
// is its own, and goes with it.
TEST(DamagedModule, RecordsThatPointOutOfTheModuleAreNamedNotFollowed) {
    void* const nowhere = reinterpret_cast<void*>(uintptr_t{0x10});
    struct Case {
        const char* what;
        void (*damage)(GaugeHeader& gauge, void* nowhere);
        const char* named;
    };
    const Case cases[] = {
        {"the root", [](GaugeHeader& g, void* w) { g.root = static_cast<Element**>(w); }, "its root"},
        {"the background's children",
         [](GaugeHeader& g, void* w) { (*g.root)->children = static_cast<Element**>(w); }, "element 1's children"},
        {"a child", [](GaugeHeader& g, void* w) { (*g.root)->children[0] = static_cast<Element*>(w); }, "element 2 ("},
        {"a needle's table",
         [](GaugeHeader& g, void* w) {
             for (Element* e : elements_in_tree_order(g))
                 if (e->kind == KIND_NEEDLE && reinterpret_cast<Needle*>(e)->table) {
                     reinterpret_cast<Needle*>(e)->table = static_cast<NonlinearityPoint*>(w);
                     return;
                 }
         },
         "'s table"},
        {"an update function",
         [](GaugeHeader& g, void* w) {
             for (Element* e : elements_in_tree_order(g))
                 if (e->kind == KIND_NEEDLE && reinterpret_cast<Needle*>(e)->update) {
                     reinterpret_cast<Needle*>(e)->update = reinterpret_cast<UpdateFn>(w);
                     return;
                 }
         },
         "'s update function"},
        {"a failure list", [](GaugeHeader& g, void* w) { (*g.root)->failures = static_cast<FailureRecord*>(w); },
         "element 1's failure list"},
        {"the mouse list", [](GaugeHeader& g, void* w) { g.mouse_areas = static_cast<MouseArea*>(w); }, "mouse row 1"},
        {"the service function", [](GaugeHeader& g, void* w) { g.service = reinterpret_cast<ServiceFn>(w); },
         "its service function"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panel        panel;
        GaugeHeader* asi = panel.module().find("ASI");
        ASSERT_NE(asi, nullptr);
        c.damage(*asi, nowhere);
        try {
            (void)read_records(*asi);
            ADD_FAILURE() << "the damage went unseen";
        } catch (const PanelError& error) {
            EXPECT_THAT(error.what(), HasSubstr("gauge 'ASI': "));
            EXPECT_THAT(error.what(), HasSubstr(c.named));
            EXPECT_THAT(error.what(), HasSubstr("lies outside the module"));
        }
        EXPECT_THROW(panel.place("ASI"), PanelError);
    }
    // A gauge whose name lies out of the module is a module of no use.
    Panel panel;
    panel.module().find("ASI")->name = static_cast<const char*>(nowhere);
    EXPECT_THROW(panel.module().gauges(), LoadError);
}

#if !defined(_WIN32)
// The crash kills the process it happens in: panelhost runs in one of its own.
TEST(DamagedModule, ACrashInTheModulesCodeIsToldAsTheModulesWithExitStatus1) {
    const std::filesystem::path folder = module_beside_program().parent_path();
    const std::string command = (folder / "panelhost").string() + " run --module " + (folder / "Broken.gau").string() +
                                " --set 0x16C=1234.5 BRITTLE 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string said;
    char        buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, child)) > 0;) said.append(buffer, n);
    const int status = pclose(child);
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    // Under the sanitizers the store through a null pointer is caught before
    // it crashes, and the sanitizer says so.
    if (said.find("runtime error: store to null pointer") != std::string::npos) return;
    EXPECT_THAT(said, HasSubstr("panelhost: the module crashed in BRITTLE's element updates, signal 11 (SIGSEGV)"));
    EXPECT_THAT(said, HasSubstr("check the gauge with: panelhost validate " + (folder / "Broken.gau").string() +
                                " --gauge BRITTLE"));
}
#endif

}  // namespace
}  // namespace vorlan
