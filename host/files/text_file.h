// Reading a text file a person or a scenario named (a panel configuration,
// a scenario): a regular file of a sane size, and nothing else. A folder, a
// FIFO, a device or a file of megabytes is refused by its kind or its size
// before a byte of it is read, so that naming /dev/zero or a pipe stalls
// nothing and fills no memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vorlan::files {

// The most a panel configuration or a scenario may hold: the largest that
// ship are a few kilobytes.
inline constexpr size_t TEXT_FILE_LIMIT = 1 << 20;

// The file's text; nothing when it cannot be read as one, with why saying
// why ("not a regular file", "larger than 1 MB", what the system said).
std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& why,
                                          size_t most = TEXT_FILE_LIMIT);

// The same for a file of any kind (a picture): its bytes as they are, or
// nothing, with why saying why ("larger than 16384 KB").
std::optional<std::string> read_small_file(const std::filesystem::path& file, std::string& why, size_t most);

}  // namespace vorlan::files
