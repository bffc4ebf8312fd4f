// A frame in which nothing changes allocates nothing: not in the module (it
// has no heap) and not in the host, whose frame runs what it worked out when
// the gauges were placed. The test binary's operator new counts.
#include <atomic>
#include <cstdlib>
#include <new>

#include "support.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate_or_null(std::size_t size) noexcept {
    if (counting) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* allocate(std::size_t size) {
    if (void* memory = allocate_or_null(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every form that the deletes below free (the nothrow ones too: a stable
// sort's buffer comes from one and goes back through the sized delete).
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate_or_null(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate_or_null(size); }
void  operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void  operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void  operator delete(void* memory) noexcept { std::free(memory); }
void  operator delete[](void* memory) noexcept { std::free(memory); }
void  operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void  operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace vorlan {
namespace {

// How many allocations the work makes.
template <typename Work>
long allocations_in(Work work) {
    allocations = 0;
    counting    = true;
    work();
    counting = false;
    return allocations;
}

TEST(Allocation, ASteadyFrameOfTheFullPanelAllocatesNothing) {
    Panel panel;
    panel.sim().set(kBatteryMaster, 1.0);
    panel.sim().set(kOnGround, 1.0);
    // The counter sees what the host allocates: placing a gauge does.
    const std::vector<GaugeHeader*> gauges = panel.module().gauges();
    EXPECT_GT(allocations_in([&] {
                  for (GaugeHeader* gauge : gauges) panel.place(gauge->name);
              }),
              0);
    panel.start();
    panel.frame(200);  // the start-up's sounds and key events are over
    panel.sim().take_keys();
    panel.take_sound_calls();

    // Frames, and reading back everything they drew, as a renderer would.
    const std::vector<PlacementView> placements = panel.placements();
    double                           shown      = 0;
    const long                       made       = allocations_in([&] {
        for (int n = 0; n < 100; ++n) {
            panel.frame();
            for (const PlacementView& placement : placements)
                for (int element = 1; element <= panel.element_count(placement.id); ++element)
                    shown += panel.element(placement.id, element).degrees;
        }
    });
    EXPECT_EQ(made, 0);
    // Nothing changed: the frames sent no key event and made no sound call.
    EXPECT_EQ(panel.sim().keys(), Keys{});
    EXPECT_EQ(panel.sound_calls().size(), 0u);
    EXPECT_EQ(panel.sim().ticks(), 300u);
    (void)shown;
}

}  // namespace
}  // namespace vorlan
