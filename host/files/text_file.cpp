#include "host/files/text_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace vorlan::files {

std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& why, size_t most) {
    std::optional<std::string> text = read_small_file(file, why, most);
    if (!text && why.rfind("larger than ", 0) == 0) why += ": no panel configuration or scenario is";
    return text;
}

std::optional<std::string> read_small_file(const std::filesystem::path& file, std::string& why, size_t most) {
    // The system would read the name only as far as a NUL, and open another file.
    if (file.native().find('\0') != std::filesystem::path::string_type::npos) {
        why = "a name with a NUL byte in it names no file";
        return std::nullopt;
    }
    std::error_code                   ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        why = ec && ec != std::errc::no_such_file_or_directory ? ec.message() : "no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = std::filesystem::is_directory(status) ? "a folder, not a file" : "not a regular file";
        return std::nullopt;
    }
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > most) {
        why = "larger than " + std::to_string(most >> 10) + " KB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    // Read no more than the limit, whatever the file grew to since.
    std::string text(most + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > most) {
        why = "larger than " + std::to_string(most >> 10) + " KB";
        return std::nullopt;
    }
    return text;
}

}  // namespace vorlan::files
