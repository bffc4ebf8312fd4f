// A setting the pilot steps with a pair of arrow areas (a reference marker,
// a decision height, a trim wheel): each call moves it one step, and a step
// past a limit leaves it at the limit. Both areas usually repeat while held.
#pragma once

#include <cstdint>

#include "frame/records.h"

struct Setting {
    int32_t* value;
    int32_t  step;
    int32_t  min;
    int32_t  max;
};

template <const Setting& S>
int32_t VORLAN_CALL step_up(MousePoint*, uint32_t) {
    *S.value += S.step;
    if (*S.value > S.max) *S.value = S.max;
    return 0;
}

template <const Setting& S>
int32_t VORLAN_CALL step_down(MousePoint*, uint32_t) {
    *S.value -= S.step;
    if (*S.value < S.min) *S.value = S.min;
    return 0;
}
