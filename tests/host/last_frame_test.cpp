// What a reader is shown of an element is what the last frame drew: the
// module running outside a frame (a service call, a click) changes none of
// it until the next frame draws again.
#include "support.h"

namespace vorlan {
namespace {

constexpr uint32_t kLampVariable = 0x601;
constexpr uint32_t kHideTheLamp  = 0x7F;  // a service call of the fixture's own

Icon* the_lamp = nullptr;

double VORLAN_CALL lamp_shows_its_variable(Element* element) { return reinterpret_cast<Icon*>(element)->source.value; }

// Asked outside a frame, the gauge hides its lamp and writes into the lamp's
// own variable, as only an update function would in a frame.
void VORLAN_CALL lamp_service(GaugeHeader*, uint32_t service_id, uint32_t) {
    if (service_id != kHideTheLamp) return;
    the_lamp->element.image_flags |= ELEMENT_HIDDEN;
    the_lamp->source.value = 5.0;
}

// A background with one lamp; it must outlive the panel it is placed on.
struct LampGauge {
    LampGauge() {
        lamp = {.element = {.kind = KIND_ICON, .bitmap_id = 2, .gauge = &header, .image_flags = IMAGE_KEYED},
                .source  = {.id = kLampVariable},
                .update  = lamp_shows_its_variable};
        children[0] = &lamp.element;
        background  = {.element = {.kind = KIND_STATIC_IMAGE, .bitmap_id = 1, .gauge = &header, .children = children}};
        root        = &background.element;
        header      = {.version = 800, .name = "LAMP", .root = &root, .size_x_mm = 100, .service = lamp_service};
        the_lamp    = &lamp;
    }
    ~LampGauge() { the_lamp = nullptr; }
    LampGauge(const LampGauge&) = delete;

    Icon        lamp{};
    Element*    children[2] = {nullptr, nullptr};
    StaticImage background{};
    Element*    root = nullptr;
    GaugeHeader header{};
};

TEST(LastFrame, WhatTheModuleChangesOutsideAFrameIsShownFromTheNextFrameOn) {
    LampGauge         gauge;
    Panel             panel;
    const PlacementId id = panel.place(gauge.header);
    panel.start();
    panel.sim().set(kLampVariable, 1.0);
    panel.frame();
    const auto shown = [&] {
        const ElementView lamp = panel.element(id, 2);
        return std::make_pair(lamp.hidden, lamp.source_value);
    };
    EXPECT_EQ(shown(), std::make_pair(false, 1.0));

    panel.service(id, kHideTheLamp);
    EXPECT_EQ(shown(), std::make_pair(false, 1.0));  // as the last frame drew it
    panel.service(id, kHideTheLamp);
    EXPECT_EQ(shown(), std::make_pair(false, 1.0));

    panel.frame();  // the hidden bit stands; the variable is read again
    EXPECT_EQ(shown(), std::make_pair(true, 1.0));
}

}  // namespace
}  // namespace vorlan
