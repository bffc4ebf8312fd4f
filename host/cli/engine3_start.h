// The start of engine 3 on the ground, from a dark cockpit to idle: the
// panel it takes, what the pilot does, what the pilot reads, and the steps
// in order. The demo tells these steps; the scenario test checks them tick
// by tick. Both take the points, element numbers and gauges from here.
#pragma once

#include <cstdint>
#include <span>

#include "host/panel/panel.h"

namespace vorlan::engine3_start {

// On the ground, the gauges placed in this order, started and drawn once;
// the key events and sounds of the start-up are forgotten.
void prepare(Panel& panel);

// What the pilot does.
void battery_to_battery(Panel& panel);  // the battery switch's lower box: toward battery
void call_mechanic(Panel& panel);       // first for ground power, then for the air cart
void arm_start_air(Panel& panel);
void press_start(Panel& panel);         // engine 3's START button
void open_fuel_lever(Panel& panel);     // engine 3's fuel lever

// What the pilot reads, as the last frame drew it.
int64_t battery_lever(const Panel& panel);  // the lever's image
bool    ground_power_lit(const Panel& panel);
double  start_air_psi(const Panel& panel);
int64_t start_button(const Panel& panel);   // engine 3's START button image
double  n2_shown(const Panel& panel);       // N2E3
double  ge_n2_shown(const Panel& panel);    // GE_N2E3
double  n1_shown(const Panel& panel);       // GE_N1E3
double  egt_shown(const Panel& panel);      // EGT3, degrees C
double  fuel_flow_shown(const Panel& panel);  // FFFU3, pounds per hour
bool    air_cart_running(const Panel& panel);

// What the simulator stand-in's engine 3 does.
double sim_n2(Panel& panel);
double sim_n1(Panel& panel);
double sim_egt_c(Panel& panel);        // degrees C, as the gauge converts the simulator's units
double sim_fuel_flow(Panel& panel);    // pounds per hour
bool   engine_running(Panel& panel);

// One step: what the pilot does (nothing for a step that only waits), then
// how many frames at most the panel takes to reach what the step waits for.
struct Step {
    const char* does;
    void (*act)(Panel& panel);
    const char* awaits;
    bool (*reached)(Panel& panel);
    int limit_frames;
};

std::span<const Step> steps();

}  // namespace vorlan::engine3_start
