#include "host/loader/image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#if defined(_WIN32)
#include <windows.h>
#else
#include <elf.h>
#include <link.h>
#endif

namespace vorlan {
namespace {

// Never destroyed: a module held by a static may be let go after every
// other static is gone.
std::mutex& registry_lock() {
    static auto* lock = new std::mutex;
    return *lock;
}
std::map<const void*, std::vector<ImageRange>>& registry() {
    static auto* images = new std::map<const void*, std::vector<ImageRange>>;
    return *images;
}

}  // namespace

#if defined(_WIN32)
std::vector<ImageRange> image_ranges_of(void* library, const void*) {
    const auto* base = static_cast<const unsigned char*>(library);
    const auto* dos  = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt   = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return {{reinterpret_cast<uintptr_t>(base), reinterpret_cast<uintptr_t>(base) + nt->OptionalHeader.SizeOfImage}};
}
#else
std::vector<ImageRange> image_ranges_of(void*, const void* inside) {
    struct Search {
        uintptr_t               inside;
        std::vector<ImageRange> found;
    } search{reinterpret_cast<uintptr_t>(inside), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto&                   s = *static_cast<Search*>(data);
            std::vector<ImageRange> ranges;
            bool                    ours = false;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD) continue;
                const ImageRange range{info->dlpi_addr + segment.p_vaddr, info->dlpi_addr + segment.p_vaddr + segment.p_memsz};
                ours |= s.inside >= range.begin && s.inside < range.end;
                ranges.push_back(range);
            }
            if (!ours) return 0;
            s.found = std::move(ranges);
            return 1;
        },
        &search);
    return search.found;
}
#endif

void remember_image(const void* owner, std::vector<ImageRange> ranges) {
    std::lock_guard lock(registry_lock());
    registry()[owner] = std::move(ranges);
}

void forget_image(const void* owner) {
    std::lock_guard lock(registry_lock());
    registry().erase(owner);
}

bool Image::holds(const void* address, size_t bytes) const {
    const uintptr_t at = reinterpret_cast<uintptr_t>(address);
    for (const ImageRange& range : ranges)
        if (at >= range.begin && at <= range.end && bytes <= range.end - at) return true;
    return false;
}

bool Image::holds_text(const char* text, size_t most) const {
    const uintptr_t at = reinterpret_cast<uintptr_t>(text);
    for (const ImageRange& range : ranges) {
        if (at < range.begin || at >= range.end) continue;
        const size_t room = std::min<size_t>(range.end - at, most);
        return std::memchr(text, '\0', room) != nullptr;
    }
    return false;
}

std::optional<Image> image_holding(const void* address) {
    std::lock_guard lock(registry_lock());
    for (const auto& [owner, ranges] : registry()) {
        Image image{ranges};
        if (image.holds(address, 1)) return image;
    }
    return std::nullopt;
}

#if defined(_WIN32)
std::optional<std::string> unmappable(const std::filesystem::path&) { return std::nullopt; }
#else
namespace {
template <typename Header, typename Segment>
std::optional<std::string> segments_past_end(std::ifstream& in, uintmax_t size) {
    Header header{};
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return "it is shorter than its ELF header";
    if (header.e_phentsize != sizeof(Segment)) return std::nullopt;  // the system's to judge
    if (header.e_phoff > size || uintmax_t(header.e_phnum) * sizeof(Segment) > size - header.e_phoff)
        return "its program headers lie past the end of the file (truncated?)";
    for (int i = 0; i < header.e_phnum; ++i) {
        Segment segment{};
        in.seekg(static_cast<std::streamoff>(header.e_phoff + uintmax_t(i) * sizeof(Segment)));
        if (!in.read(reinterpret_cast<char*>(&segment), sizeof segment)) return "its program headers cannot be read";
        if (segment.p_type != PT_LOAD) continue;
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)
            return "segment " + std::to_string(i) + " lies past the end of the file (truncated?): it ends at byte " +
                   std::to_string(uintmax_t(segment.p_offset) + segment.p_filesz) + " of " + std::to_string(size);
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> unmappable(const std::filesystem::path& file) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    unsigned char ident[EI_NIDENT] = {};
    if (!in.read(reinterpret_cast<char*>(ident), sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;  // no ELF file: the system says what it is not
    if (ident[EI_CLASS] == ELFCLASS64) return segments_past_end<Elf64_Ehdr, Elf64_Phdr>(in, size);
    if (ident[EI_CLASS] == ELFCLASS32) return segments_past_end<Elf32_Ehdr, Elf32_Phdr>(in, size);
    return std::nullopt;
}
#endif

}  // namespace vorlan
