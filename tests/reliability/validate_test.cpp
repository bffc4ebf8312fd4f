// panelhost validate as a panel developer meets it: a module that is wrong
// on purpose (tests/reliability/fixture) fails, each broken gauge named with
// what is wrong and the command that shows it again; the seed plays the same
// rounds again; the built module passes.
#include <regex>
#include <sstream>

#include "host/cli/cli.h"
#include "support.h"

namespace vorlan {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

struct Result {
    int         status;
    std::string out;
    std::string err;
};

Result validate(std::vector<std::string> args) {
    args.insert(args.begin(), "validate");
    std::ostringstream out, err;
    const int          status = cli::panelhost(args, out, err);
    return {status, out.str(), err.str()};
}

std::string broken_module() { return (module_beside_program().parent_path() / "Broken.gau").string(); }

// The line of the report that tells of a gauge, and the lines under it.
std::string report_of(const std::string& out, const std::string& gauge) {
    const size_t at = out.find("  " + gauge + " ");
    if (at == std::string::npos) return "";
    size_t end = out.find("\n  ", at + 1);
    while (end != std::string::npos && out.compare(end + 3, 1, " ") == 0) end = out.find("\n  ", end + 1);
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST(Validate, ABrokenModuleFailsNamingEachBrokenGauge) {
    const Result result = validate({broken_module(), "--seed", "7", "--rounds", "60"});
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("4 gauges, seed 7, 60 rounds each"));
    EXPECT_THAT(report_of(result.out, "STEADY"), HasSubstr("passed"));
    EXPECT_THAT(report_of(result.out, "TANGLED"),
                HasSubstr("FAILED in its records:\n      element 2 shares its child array with element 1"));
    EXPECT_THAT(report_of(result.out, "TANGLED"), HasSubstr("--gauge TANGLED --records-only"));
    EXPECT_THAT(report_of(result.out, "MUTE_ROW"),
                HasSubstr("mouse row 2 names neither a key event nor a function"));
    // Under the sanitizers the store through a null pointer is caught before
    // it crashes, and the child says what caught it.
    EXPECT_THAT(report_of(result.out, "BRITTLE"),
                AnyOf(HasSubstr("crashed"), HasSubstr("stopped by UndefinedBehaviorSanitizer")));
    EXPECT_THAT(report_of(result.out, "BRITTLE"), HasSubstr("FAILED in round "));
    EXPECT_THAT(report_of(result.out, "BRITTLE"), HasSubstr("--gauge BRITTLE --seed 7 --rounds "));
    EXPECT_THAT(result.out, HasSubstr("4 gauges: 1 passed, 3 failed (seed 7)"));
}

// The crash needs a click with hostile flags, which only the rounds drawn
// from the seed make: the command the report gives crashes in the same round.
TEST(Validate, TheSeedPlaysTheFailingRoundAgain) {
    const Result first = validate({broken_module(), "--gauge", "BRITTLE", "--seed", "7", "--rounds", "60"});
    std::smatch  found;
    ASSERT_TRUE(std::regex_search(first.out, found, std::regex("FAILED in round ([0-9]+)"))) << first.out;
    const std::string round = found[1];
    EXPECT_GT(std::stoi(round), 1) << "the sweep alone does not crash it";

    const Result again = validate({broken_module(), "--gauge", "BRITTLE", "--seed", "7", "--rounds", round});
    EXPECT_EQ(again.status, 1);
    EXPECT_THAT(again.out, HasSubstr("FAILED in round " + round + ":"));
    const Result before = validate({broken_module(), "--gauge", "BRITTLE", "--seed", "7", "--rounds",
                                    std::to_string(std::stoi(round) - 1)});
    EXPECT_EQ(before.status, 0) << before.out;
}

TEST(Validate, TheBuiltModulePasses) {
    const Result result = validate({"--rounds", "20", "--seed", "1"});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("  module records       passed"));
    EXPECT_THAT(result.out, Not(HasSubstr("FAILED")));
    EXPECT_TRUE(std::regex_search(result.out, std::regex("\n([0-9]+) gauges: \\1 passed, 0 failed")));
}

TEST(Validate, RecordsOnlyExercisesNothing) {
    const Result result = validate({broken_module(), "--records-only"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(report_of(result.out, "BRITTLE"), HasSubstr("passed"));
    EXPECT_THAT(report_of(result.out, "TANGLED"), HasSubstr("FAILED in its records"));
}

TEST(Validate, AModuleThatCannotBeLoadedIsABadInput) {
    const Result result = validate({"no-such-module.gau"});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("panelhost: no-such-module.gau: no such module file"));
    const Result unknown = validate({broken_module(), "--gauge", "NOWHERE"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.err, HasSubstr("no gauge named 'NOWHERE'"));
}

}  // namespace
}  // namespace vorlan
