// panelhost as a person runs it, for the tests: a command line given as
// words, what it printed on each stream and its exit status; and a folder of
// the test's own to write files in.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cli/cli.h"
#include "support.h"

namespace vorlan {

struct Result {
    int         status;
    std::string out;
    std::string err;
};

inline Result panelhost(const std::vector<std::string>& args, bool terminal = false) {
    std::ostringstream out, err;
    const int          status = cli::panelhost(args, out, err, terminal);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> words(const std::string& line) {
    std::istringstream       in(line);
    std::vector<std::string> args;
    for (std::string word; in >> word;) args.push_back(word);
    return args;
}

inline int count_of(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A folder of the test's own, made current for its lifetime: named after
// the test and the process, as suites and tests run side by side.
struct InFolder {
    explicit InFolder(const std::string& name)
        : before(std::filesystem::current_path()),
          folder(std::filesystem::temp_directory_path() /
                 (name + "-" + testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                  std::to_string(VORLAN_GETPID()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~InFolder() {
        std::filesystem::current_path(before);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Writes a file in the folder (or a folder within it).
    void write(const std::filesystem::path& name, const std::string& text) const {
        if (name.has_parent_path()) std::filesystem::create_directories(folder / name.parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::filesystem::path before, folder;
};

}  // namespace vorlan
