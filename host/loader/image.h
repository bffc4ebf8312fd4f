// The memory a loaded module occupies, so that what reads its records can
// tell a pointer into the module from one that a damaged or hostile module
// aims anywhere else, before following it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorlan {

struct ImageRange {
    uintptr_t begin = 0, end = 0;  // [begin, end)
};

// The ranges of the loaded module one of whose addresses is given (its
// Linkage record): its segments as the system mapped them.
std::vector<ImageRange> image_ranges_of(void* library, const void* inside);

// While a Module is loaded its image is known here; records that lie in
// no known image (a test's own, built in the program) are read unchecked.
void forget_image(const void* owner);
void remember_image(const void* owner, std::vector<ImageRange> ranges);

// The image that holds address, if any: the records of one module are
// checked against that module alone.
struct Image {
    std::vector<ImageRange> ranges;
    // Whether [address, address + bytes) lies within the image.
    bool holds(const void* address, size_t bytes) const;
    // Whether a text that ends within the image (its NUL included) begins at address.
    bool holds_text(const char* text, size_t most) const;
};
std::optional<Image> image_holding(const void* address);

// Why a module file cannot be mapped whole (a segment that lies past the
// end of a truncated file, which the system would map and then fault on),
// or nothing when it can. Files of other formats are left to the system.
std::optional<std::string> unmappable(const std::filesystem::path& file);

}  // namespace vorlan
