// vorlan_bench: every benchmark of the module beside this program (or of
// --module FILE), through Google Benchmark and its flags
// (--benchmark_repetitions=N, --benchmark_filter=REGEX, ...).
// `make bench` runs it with repeated runs and reports their medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "host/bench/benchmarks.h"
#include "host/loader/module.h"

int main(int argc, char** argv) {
    // Our own option first; Google Benchmark takes the rest.
    std::filesystem::path module_file;
    std::vector<char*>    args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--module") == 0 && i + 1 < argc) {
            module_file = argv[++i];
        } else if (i > 0 && std::strncmp(argv[i], "--module=", 9) == 0) {
            module_file = argv[i] + 9;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
    try {
        if (module_file.empty()) module_file = vorlan::module_beside_program();
        vorlan::bench::register_benchmarks(module_file, {});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorlan_bench: %s\n", error.what());
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
