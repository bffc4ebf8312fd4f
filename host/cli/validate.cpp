// validate: the validator (host/validate/) as a command.
#include <random>

#include "host/cli/cli.h"
#include "host/cli/commands.h"
#include "host/validate/validator.h"

namespace vorlan::cli {

static_assert(validation::CHILD_COULD_NOT_LOAD == EXIT_BAD_INPUT, "a child that could not load the module says so by its status");

int validate(const Options& options, std::ostream& out) {
    const validation::Settings settings{.module          = options.module,
                                        .seed            = options.seed_given ? options.seed : std::random_device{}(),
                                        .rounds          = options.rounds,
                                        .only            = options.only,
                                        .jobs            = options.jobs,
                                        .timeout_seconds = options.timeout_seconds,
                                        .records_only    = options.records_only,
                                        .in_process      = options.in_process};
    if (options.child) return validation::child(settings, out) ? EXIT_OK : EXIT_FAILED;
    return validation::check_module(settings, out) ? EXIT_OK : EXIT_FAILED;
}

}  // namespace vorlan::cli
