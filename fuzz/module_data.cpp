/*
 * Takes a snapshot of a loaded library's writable memory and writes it back on demand. The
 * constructor walks the loaded objects with dl_iterate_phdr until look_at meets the one holding
 * the given address; look_at collects its writable segments, minus the holes that must not be
 * rewritten, and the constructor copies each remaining range into a span. Spans hold raw
 * addresses, so restore needs the library to stay loaded where it was. Whatever the data holds at
 * construction is what restore brings back, so the snapshot has to come before any call that
 * changes it.
 */
#include "fuzz/module_data.h"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vorlan::fuzz {
namespace {

using Range = std::pair<uintptr_t, uintptr_t>;  // [from, to)

// Carried through dl_iterate_phdr's void pointer: address goes in, writable and found come out.
struct Found {
    const void*        address;
    std::vector<Range> writable;
    bool               found = false;
};

// The sections of counters the instrumentation keeps in the module's data:
// the fuzzer's (__sancov_*) and the coverage profile's (__llvm_prf_*). They
// count across inputs and are not the module's state: left as they are.
std::vector<Range> counter_sections(const char* file, uintptr_t base) {
    std::vector<Range> ranges;
    std::ifstream      in(file, std::ios::binary);
    ElfW(Ehdr)         header{};
    // A file that can't be read, or whose section entries have another size, gives no ranges; the
    // counters are then saved and restored with the rest.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.e_shentsize != sizeof(ElfW(Shdr)))
        return ranges;
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    in.seekg(static_cast<std::streamoff>(header.e_shoff));
    in.read(reinterpret_cast<char*>(sections.data()), static_cast<std::streamsize>(sections.size() * sizeof(ElfW(Shdr))));
    if (!in || header.e_shstrndx >= sections.size()) return ranges;
    std::string names(sections[header.e_shstrndx].sh_size, '\0');
    in.seekg(static_cast<std::streamoff>(sections[header.e_shstrndx].sh_offset));
    in.read(names.data(), static_cast<std::streamsize>(names.size()));
    for (const ElfW(Shdr)& section : sections) {
        // Address 0 marks a section that is not loaded, so it has no place in memory to spare.
        if (section.sh_name >= names.size() || section.sh_addr == 0) continue;
        const char* name = names.c_str() + section.sh_name;
        if (std::strncmp(name, "__sancov_", 9) == 0 || std::strncmp(name, "__llvm_prf_", 11) == 0)
            ranges.push_back({base + section.sh_addr, base + section.sh_addr + section.sh_size});
    }
    return ranges;
}

// The parts of [from, to) outside every range of holes.
void add_outside(std::vector<Range>& out, Range range, std::vector<Range> holes) {
    std::sort(holes.begin(), holes.end());
    // at is the first byte not yet dealt with. With the range [100, 200) and holes [120, 130) and
    // [125, 150), the loop adds [100, 120), moves at to 130 and then 150, and the last line adds
    // [150, 200).
    uintptr_t at = range.first;
    for (const auto& [from, to] : holes) {
        if (to <= at || from >= range.second) continue;
        if (from > at) out.push_back({at, from});
        at = std::max(at, to);
    }
    if (at < range.second) out.push_back({at, range.second});
}

int look_at(dl_phdr_info* info, size_t, void* data) {
    auto&     found   = *static_cast<Found*>(data);
    const auto address = reinterpret_cast<uintptr_t>(found.address);
    bool      holds   = false;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        const uintptr_t from      = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && address >= from && address < from + segment.p_memsz) holds = true;
    }
    // Zero makes dl_iterate_phdr go on to the next object; the 1 at the end stops it.
    if (!holds) return 0;
    // Writable segments, less the part made read-only after relocation
    // (which no code writes) and the counters.
    std::vector<Range> holes = counter_sections(info->dlpi_name, info->dlpi_addr);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        const uintptr_t   from    = info->dlpi_addr + segment.p_vaddr;
        // The loader has made these pages read-only by now, so a restore that wrote to them would
        // fault.
        if (segment.p_type == PT_GNU_RELRO) holes.push_back({from, from + segment.p_memsz});
    }
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W)) continue;
        const uintptr_t from = info->dlpi_addr + segment.p_vaddr;
        // p_memsz, unlike the size in the file, also covers the zero-initialised variables.
        add_outside(found.writable, {from, from + segment.p_memsz}, holes);
    }
    found.found = true;
    return 1;
}

// Byte by byte, unseen by the address sanitizer: the data holds the
// redzones it put between the module's variables, which no instrumented
// copy may touch.
__attribute__((no_sanitize("address", "undefined"))) void copy_bytes(volatile uint8_t* to,
                                                                     const volatile uint8_t* from, size_t size) {
    // Volatile keeps the compiler from turning the loop into a memcpy call, which the sanitizer
    // would intercept and check.
    for (size_t i = 0; i < size; ++i) to[i] = from[i];
}

}  // namespace

ModuleData::ModuleData(const void* address) {
    Found found{.address = address};
    dl_iterate_phdr(look_at, &found);
    if (!found.found) throw std::runtime_error("no loaded library holds the module's records");
    for (const auto& [from, to] : found.writable) {
        Span span{.at = reinterpret_cast<uint8_t*>(from), .bytes = std::vector<uint8_t>(to - from)};
        copy_bytes(span.bytes.data(), span.at, span.bytes.size());
        spans_.push_back(std::move(span));
    }
}

void ModuleData::restore() const {
    for (const Span& span : spans_) copy_bytes(span.at, span.bytes.data(), span.bytes.size());
}

size_t ModuleData::size() const {
    size_t total = 0;
    for (const Span& span : spans_) total += span.bytes.size();
    return total;
}

LoadedModule* load_module_beside_program() {
    auto                     module = std::make_shared<Module>(module_beside_program());
    ModuleData               data(&module->linkage());
    std::vector<std::string> names;
    // Gauges with a null name are left out.
    for (GaugeHeader* gauge : module->gauges())
        if (gauge->name) names.emplace_back(gauge->name);
    return new LoadedModule{.module = std::move(module), .data = std::move(data), .names = std::move(names)};
}

}  // namespace vorlan::fuzz
