// The module's bitmaps: every one its records name, and the twelve no record
// names, lie in the art beside the module; the Windows Vorlan.gau carries the
// same set as bitmap resources, beside its version record.
#include <cstdlib>
#include <fstream>
#include <set>

#include "host/loader/module.h"
#include "host/panel/bitmaps.h"
#include "host/panel/gauge_records.h"
#include "support.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace vorlan {
namespace {

// A bitmap by the name its file and resource go by: its number, or its name.
using Names = std::set<std::string>;

// The six numbered bitmaps and the six named ones that no record names.
const Names kUnnamedByRecords = {"10112", "16464", "16480", "16481", "16496", "16512",
                                 "BMP_CLOCK2_BG", "BMP_CLOCK2_FACE", "BMP_CLOCK2_HOURS", "BMP_CLOCK2_MINUTES",
                                 "BMP_CLOCK2_SECONDS", "BMP_START_SWITCH_LIT_OFF"};

// Every bitmap the module's records name: icons' images, and the second
// bitmap of each moving image and sprite.
Names named_by_records(const Module& module) {
    Names names;
    for (GaugeHeader* gauge : module.gauges())
        for (const ElementRecord& e : read_records(*gauge).elements)
            for (uint32_t k = 0; k < e.bitmap_count; ++k) names.insert(std::to_string(e.bitmap_id + k));
    return names;
}

Names art_files(const std::filesystem::path& folder) {
    Names names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".bmp") names.insert(entry.path().stem().string());
    return names;
}

#if defined(_WIN32)
struct Resources {
    Names bitmaps;
    bool  version = false;
};

BOOL CALLBACK add_name(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    auto& names = *reinterpret_cast<Names*>(found);
    if (IS_INTRESOURCE(name)) {
        names.insert(std::to_string(reinterpret_cast<uintptr_t>(name)));
    } else {
        std::string text;
        for (const wchar_t* c = name; *c; ++c) text.push_back(char(*c));
        names.insert(text);
    }
    return TRUE;
}

Resources resources_of(const std::filesystem::path& dll) {
    HMODULE module = LoadLibraryExW(dll.wstring().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return {};
    Resources found;
    EnumResourceNamesW(module, MAKEINTRESOURCEW(2) /* RT_BITMAP */, add_name, reinterpret_cast<LONG_PTR>(&found.bitmaps));
    found.version = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16) /* RT_VERSION */) != nullptr;
    FreeLibrary(module);
    return found;
}
#endif

// What the module carries: natively the art beside it, which the host
// loads; in the Windows build its resources.
Names carried_bitmaps() {
#if defined(_WIN32)
    const Resources found = resources_of(module_beside_program());
    EXPECT_TRUE(found.version) << "Vorlan.gau has no version record";
    return found.bitmaps;
#else
    return art_files(art_folder_of(module_beside_program()));
#endif
}

TEST(Resources, EveryBitmapTheRecordsNameAndTheTwelveNoneNamesAreCarried) {
    const Module module(module_beside_program());
    const Names  records = named_by_records(module);
    const Names  carried = carried_bitmaps();
    Names        wanted  = records;
    wanted.insert(kUnnamedByRecords.begin(), kUnnamedByRecords.end());
    // Exactly those: nothing missing, nothing left over from gauges gone.
    EXPECT_EQ(carried, wanted);
    // The art the host reads is the set the Windows module compiled in.
    EXPECT_EQ(art_files(art_folder_of(module_beside_program())), carried);
    EXPECT_EQ(carried.size(), 293u) << "287 numbered and 6 named";
}

TEST(Resources, EveryBitmapHasTheSizeItsFileTellsAndTheRecordsFix) {
    const std::filesystem::path art = art_folder_of(module_beside_program());
    // The throttle quadrant's lever reads the drawn height of its background.
    EXPECT_EQ(bitmap_size(art, 9360), (BitmapSize{625, 384}));
    EXPECT_EQ(bitmap_size(art, 9232), (BitmapSize{1, 135}));
    EXPECT_EQ(bitmap_size(art, 16448), (BitmapSize{26, 156}));
    // A bitmap with no file has no size, as one the module lacks.
    EXPECT_EQ(bitmap_size(art, 99999), (BitmapSize{0, 0}));
    // Every file is a BMP the host reads, with a size.
    for (const std::string& name : art_files(art)) {
        SCOPED_TRACE(name);
        const Bitmap bitmap = read_bitmap(art / (name + ".bmp"));
        EXPECT_GT(bitmap.width * bitmap.height, 0);
    }
}

#if !defined(_WIN32)
// The art generator draws into a folder that may hold an earlier build's
// bitmaps: one whose id the records no longer name is removed, and the
// other files are left as they are.
TEST(Resources, TheArtGeneratorRemovesTheBitmapsItNoLongerDraws) {
    const std::filesystem::path dir = own_temp_path("vorlan-stale-art");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path drawn = art_folder_of(module_beside_program());
    std::filesystem::copy_file(drawn / "12896.bmp", dir / "12897.bmp");  // an id changed and back
    std::ofstream(dir / "notes.txt") << "not a bitmap";
    const std::filesystem::path draw_art = module_beside_program().parent_path() / "draw_art";
    const std::string command = draw_art.string() + " " + dir.string() + " --module " +
                                module_beside_program().string() + " > " + (dir / "out.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(art_files(dir), art_files(drawn));
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.txt"));
    std::ifstream out(dir / "out.txt");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(out), {}), testing::HasSubstr("1 no longer drawn removed"));
    std::filesystem::remove_all(dir);
}
#endif

TEST(Resources, BadBitmapFilesAreRefusedWithTheirName) {
    const std::filesystem::path dir = own_temp_path("vorlan-bad-bitmaps");
    std::filesystem::create_directories(dir);
    struct Case {
        const char* file;
        std::string bytes;
        const char* says;
    };
    std::string header(54, '\0');
    header[0] = 'B', header[1] = 'M', header[14] = 40, header[18] = 4, header[22] = 4, header[26] = 1, header[28] = 16;
    std::string huge = header;
    huge[21] = 0x7F;  // a width of some billions
    const Case cases[] = {{"empty.bmp", "", "not a BMP file"},
                          {"text.bmp", "hello, this is no picture at all but it is long enough for a header", "not a BMP file"},
                          {"sixteen.bmp", header, "16 bits a pixel"},
                          {"huge.bmp", huge, "does not take"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(dir / c.file, std::ios::binary) << c.bytes;
        try {
            read_bitmap(dir / c.file);
            ADD_FAILURE() << "read";
        } catch (const BitmapError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.file));
            EXPECT_THAT(error.what(), testing::HasSubstr(c.says));
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vorlan
