#include "host/loader/module.h"

#include <atomic>
#include <cstring>
#include <optional>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace vorlan {
namespace {

#if defined(_WIN32)
void* open_library(const std::filesystem::path& file, std::string& error) {
    HMODULE handle = LoadLibraryW(file.wstring().c_str());
    if (!handle) error = "the system could not load it (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void*>(handle);
}
void* find_symbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void close_library(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }
unsigned long process_id() { return GetCurrentProcessId(); }
#else
void* open_library(const std::filesystem::path& file, std::string& error) {
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, instead of at some
    // later call. RTLD_LOCAL keeps the module's exports from serving libraries opened after it.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : "dlopen failed";
    }
    return handle;
}
void* find_symbol(void* library, const char* name) { return dlsym(library, name); }
void close_library(void* library) { dlclose(library); }
unsigned long process_id() { return static_cast<unsigned long>(getpid()); }
#endif

// A loader asked for a file it already has open returns the same library, variables included, so a
// fresh set needs a file of its own. Process id and counter keep the names apart: the second copy
// made by process 4120 from Vorlan.gau is Vorlan-4120-1.gau. Overwriting deals with a file left
// under the same name by an earlier process.
std::filesystem::path private_copy_of(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    const auto dir = std::filesystem::temp_directory_path() / "vorlan-modules";
    std::filesystem::create_directories(dir);
    const auto copy = dir / ("Vorlan-" + std::to_string(process_id()) + "-" +
                             std::to_string(counter++) + file.extension().string());
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

// The system's reason, told of the file the user gave rather than of the
// copy or the absolute path the host opened.
std::string reason_for(std::string reason, const std::filesystem::path& opened, const std::filesystem::path& given) {
    const std::string name = opened.string();
    for (size_t at = reason.find(name); at != std::string::npos; at = reason.find(name, at)) {
        reason.replace(at, name.size(), given.string());
        // Skipping the inserted text keeps the loop finite: for an absolute path opened without a
        // copy, the replacement equals the text searched for.
        at += given.string().size();
    }
    // "FILE: reason" would name the file twice.
    const std::string prefix = given.string() + ": ";
    if (reason.rfind(prefix, 0) == 0) reason.erase(0, prefix.size());
    return reason;
}

}  // namespace

Module::Module(const std::filesystem::path& file, bool private_copy) : file_(file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        throw LoadError(file.string() + ": no such module file");
    if (!std::filesystem::is_regular_file(file, ec))
        throw LoadError(file.string() + ": not a module file (not a regular file)");
    // A name without a folder would be looked up where the system keeps its
    // libraries (and beside the program), not in the current folder.
    std::filesystem::path target = std::filesystem::absolute(file, ec);
    if (ec) throw LoadError(file.string() + ": cannot tell where it is: " + ec.message());
    if (private_copy) {
        try {
            target = copy_ = private_copy_of(target);
        } catch (const std::filesystem::filesystem_error& error) {
            throw LoadError(file.string() + ": cannot copy the module to load it: " + error.code().message());
        }
    }

    // A truncated file would be mapped past its end, and fault when read.
    if (const std::optional<std::string> why = unmappable(target)) {
        if (!copy_.empty()) std::filesystem::remove(copy_, ec);
        throw LoadError(file.string() + ": cannot load the module: " + *why);
    }
    std::string error;
    library_ = open_library(target, error);
    if (!library_) {
        if (!copy_.empty()) std::filesystem::remove(copy_, ec);
        throw LoadError(file.string() + ": cannot load the module: " + reason_for(error, target, file));
    }
    linkage_ = static_cast<ModuleLinkage*>(find_symbol(library_, "Linkage"));
    imports_ = static_cast<ImportTable*>(find_symbol(library_, "ImportTable"));
    if (!linkage_ || !imports_) {
        const char* missing = !linkage_ ? "Linkage" : "ImportTable";
        close_library(library_);
        if (!copy_.empty()) std::filesystem::remove(copy_, ec);
        throw LoadError(file.string() + ": not a gauge module: it exports no " + missing);
    }
    // From here on every pointer of the module is checked against its image.
    image_.ranges = image_ranges_of(library_, linkage_);
    if (!image_.holds(linkage_, sizeof *linkage_) || !image_.holds(imports_, sizeof *imports_)) {
        close_library(library_);
        if (!copy_.empty()) std::filesystem::remove(copy_, ec);
        throw LoadError(file.string() + ": not a gauge module: its Linkage or ImportTable lies outside it");
    }
    remember_image(this, image_.ranges);
    // The service table goes in before any call into the module.
    ImportEntry* entries = &imports_->host;
    size_t       count   = 0;
    while (count < MAX_IMPORT_ENTRIES && image_.holds(&entries[count], sizeof entries[count]) && entries[count].id != 0)
        ++count;
    if (count == MAX_IMPORT_ENTRIES || !image_.holds(&entries[count], sizeof entries[count])) {
        forget_image(this);
        close_library(library_);
        if (!copy_.empty()) std::filesystem::remove(copy_, ec);
        throw LoadError(file.string() + ": not a gauge module: its ImportTable does not end within " +
                        std::to_string(MAX_IMPORT_ENTRIES) + " entries");
    }
    for (size_t i = 0; i < count; ++i)
        if (entries[i].id == IMPORT_HOST_SERVICES) entries[i].services = &services_;
}

Module::~Module() {
    forget_image(this);
    close_library(library_);
    std::error_code ec;
    if (!copy_.empty()) std::filesystem::remove(copy_, ec);
}

std::vector<GaugeHeader*> Module::gauges() const {
    // Another module's list may be longer than ours: it is read as far as
    // its own null pointer, not as far as our record's room.
    GaugeHeader* const* entries = linkage_->gauges;
    std::vector<GaugeHeader*> list;
    for (size_t i = 0;; ++i) {
        if (i == MAX_GAUGES)
            throw LoadError(file_.string() + ": its gauge list does not end within " + std::to_string(MAX_GAUGES) +
                            " gauges");
        if (!image_.holds(&entries[i], sizeof entries[i]))
            throw LoadError(file_.string() + ": its gauge list runs out of the module: the module is damaged");
        if (!entries[i]) break;
        if (!image_.holds(entries[i], sizeof *entries[i]) ||
            (entries[i]->name && !image_.holds_text(entries[i]->name, 256)))
            throw LoadError(file_.string() + ": gauge " + std::to_string(i) +
                            " of its list lies outside the module, or its name does: the module is damaged");
        list.push_back(entries[i]);
    }
    return list;
}

GaugeHeader* Module::find(const std::string& name) const {
    // The first match in table order wins, and gauges without a name are passed over. The list is
    // walked anew at each call, so its LoadError can come from here too.
    for (GaugeHeader* gauge : gauges())
        if (gauge->name && name == gauge->name) return gauge;
    return nullptr;
}

std::filesystem::path module_beside_program() {
#if defined(_WIN32)
    wchar_t buffer[MAX_PATH];
    GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::filesystem::path(buffer).parent_path() / "Vorlan.gau";
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Vorlan.gau";
#endif
}

}  // namespace vorlan
