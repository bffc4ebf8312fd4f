// The second entry of the flight instruments: air data, attitude,
// altimeter, vertical speed, distance, marker, heading and bearing. Where a
// description gives its elements "in draw order" without flags, tree shape
// or turn limits, those fields are UNSTATED.
#include "records/second_entry.h"

namespace vorlan::second_entry {

std::vector<Gauge> flight_gauges() {
    constexpr uint32_t U = UNSTATED;
    constexpr int      P = PARENT_UNSTATED;
    constexpr int32_t  T = TURN_UNSTATED;
    std::vector<Gauge> gauges;

    // ------------------------------------------------ air data
    const Table table_a = {{0, 160, 26},   {40, 165, 29},   {60, 183, 35},   {80, 207, 49},  {100, 232, 73},
                           {120, 251, 109}, {140, 255, 157}, {160, 235, 202}, {180, 196, 237}, {200, 146, 252},
                           {250, 48, 212},  {300, 18, 131},  {350, 52, 57},   {400, 118, 23}};
    Table airspeed_table = table_a;
    airspeed_table[0]    = {0, 162, 28};
    gauges.push_back({
        .name     = "ASI",
        .service  = SERVICE,
        .elements = {image(1, P, 4096, {9, 0}, U),
                     image(2, P, 4176, {9, 0}, U),
                     needle(3, P, 4144, {145, 141}, {-103, 7}, FN, table_a, 3, U),
                     needle(4, P, 4128, {145, 141}, {47, 11}, FN_ANY_VAR, table_a, 3, U),
                     needle(5, P, 4112, {145, 141}, {47, 11}, FN_ANY_VAR, airspeed_table, 0, U),
                     needle(6, P, 4160, {145, 141}, {-110, 7}, FN, table_a, 3, U),
                     needle(7, P, 4160, {145, 141}, {-110, 7}, FN, table_a, 3, U),
                     needle(8, P, 4160, {145, 141}, {-110, 7}, FN, table_a, 3, U),
                     needle(9, P, 4160, {145, 141}, {-110, 7}, FN, table_a, 3, U)},
        .help     = 0,
        .clicks   = {{9, 214, 28, 57, DOWN, REPEAT},  // reference bug
                     {37, 214, 28, 57, UP, REPEAT},
                     {193, 5, 20, 40, DOWN, REPEAT},  // bug 0
                     {213, 5, 20, 40, UP, REPEAT},
                     {233, 45, 20, 40, DOWN, REPEAT},  // bug 1
                     {253, 45, 20, 40, UP, REPEAT},
                     {233, 202, 20, 35, DOWN, REPEAT},  // bug 2
                     {253, 202, 20, 35, UP, REPEAT},
                     {193, 237, 20, 35, DOWN, REPEAT},  // bug 3
                     {213, 237, 20, 35, UP, REPEAT}},
    });
    gauges.push_back({
        .name     = "MACH",
        .service  = NO_SERVICE,
        .elements = {image(1, P, 4352, {9, 0}, U),
                     image(2, P, 4384, {9, 0}, U),
                     needle(3, P, 4368, {141, 138}, {42, 10}, FN_ANY_VAR,
                            {{0, 196, 31}, {0.3, 206, 41}, {0.4, 251, 112}, {0.5, 236, 195}, {0.6, 176, 247},
                             {0.7, 91, 245}, {0.8, 29, 188}, {0.9, 23, 101}, {1, 77, 35}},
                            9, U)},
        .help     = 0xAB23,
    });
    gauges.push_back({
        .name     = "TAS",
        .service  = NO_SERVICE,
        .elements = {image(1, P, 13312, {0, 0}, U),
                     image(2, P, 13328, {0, 0}, U),
                     moving(3, P, 13344, {92, 110}, DRUM_X, drum_y(99), U),
                     moving(4, P, 13344, {117, 110}, DRUM_X, drum_y(99), U),
                     moving(5, P, 13344, {141, 110}, DRUM_X, drum_y(9.99), U),
                     icon(6, P, 13360, 1, {92, 118}, FN, U)},
        .help     = NO_MOUSE,
    });
    gauges.push_back({
        .name     = "TAT",
        .service  = NO_SERVICE,
        .elements = {image(1, P, 8272, {0, 0}, U),
                     image(2, P, 8288, {0, 0}, U),
                     needle(3, P, 8304, {152, 152}, {-35, 6}, FN_ANY_VAR,
                            {{-0.273438, 59, 248}, {-0.195313, 19, 152}, {-0.117188, 59, 56}, {-0.039062, 154, 17},
                             {0.039063, 247, 57}, {0.117188, 284, 151}, {0.195313, 247, 247}},
                            1, U)},
        .help           = NO_MOUSE,
        .mouse_unstated = true,  // "no mouse action": whether an empty list stands there is unsaid
    });
    const Table table_z = {{40, 194, 37},   {60, 215, 45},  {80, 240, 60},  {100, 267, 86},  {120, 288, 127},
                           {140, 291, 177}, {160, 271, 225}, {180, 229, 264}, {200, 175, 280}, {250, 66, 239},
                           {300, 31, 159},  {350, 58, 73},   {400, 135, 33}};
    gauges.push_back({
        .name     = "ZEVO_ASI",
        .service  = SERVICE,
        .elements = {image(1, P, 4231, {0, 0}, U),
                     sprite(2, P, 4232, {8, 6}, {154, 153}, NONE, NONE, FN.scaled(1), 0.87f, 0.87f, U)
                         .with_failures({{0x14, 1}, {0x06, 1}}),
                     needle(3, P, 4234, {154, 153}, {28, 11}, FN_ANY_VAR, table_z, 7, U),
                     needle(4, P, 4235, {154, 153}, {-105, 10}, FN_ANY_VAR, table_z, 45, U)},
        .help     = 0,
        .clicks   = {{232, 257, 30, 49, DOWN, REPEAT, 0x10169},
                     {264, 257, 30, 49, UP, REPEAT, 0x10168}},
    });

    // ------------------------------------------------ attitude
    const std::vector<Failure> gyro_failure = {{0x08, 0}};
    gauges.push_back({
        .name     = "ADI",
        .service  = NO_SERVICE,
        .elements = {image(1, P, 4608, {0, 0}, U).with_failures(gyro_failure),
                     sprite(2, P, 4624, {29, 19}, {115, 108}, NONE, VAR_FN(0x4D).scaled(2.5), VAR(0x4F).scaled(-1),
                            0.9f, 0.9f, U)
                         .with_failures(gyro_failure),
                     sprite(3, P, 4640, {29, 19}, {115, 108}, NONE, NONE, VAR(0x4F).scaled(-1), 1.0f, 1.0f, U)
                         .with_failures(gyro_failure),
                     needle(4, P, 4736, {115, 190}, {5, 96}, FN_ANY_VAR, {}, T, U),
                     slider(5, P, 4656, {33, 100}, NONE, VAR(0x29).scaled(0.3334), U),
                     icon(6, P, 4720, 1, {130, 154}, FN_ANY_VAR, U),   // STEERING
                     icon(7, P, 4704, 1, {45, 154}, FN_ANY_VAR, U),    // GYRO
                     icon(8, P, 4688, 1, {182, 46}, FN_ANY_VAR, U),    // LOC
                     icon(9, P, 4672, 1, {39, 46}, VAR_FN(0x2C), U)},  // GS
        .help     = 0xAB0D,
    });
    gauges.push_back({
        .name     = "SPERRY_ADI",
        .service  = NO_SERVICE,
        .elements = {image(1, P, 13824, {0, 0}, U),
                     image(2, P, 13888, {0, 0}, U),
                     sprite(3, P, 13840, {0, 0}, {148, 148}, NONE, VAR_FN(0x4D).scaled(1), VAR_FN(0x4F).scaled(-1),
                            0.4f, 0.4f, U),
                     slider(4, P, 14080, {131, 161}, NONE, FN_ANY_VAR.scaled(0.2), U),   // rising runway
                     slider(5, P, 14096, {85, 145}, NONE, FN_ANY_VAR.scaled(-2.6), U),   // pitch command bar
                     slider(6, P, 14112, {120, 16}, FN_ANY_VAR.scaled(1.45), NONE, U),   // roll command bar
                     needle(7, P, 13904, {150, 148}, {5, 96}, VAR_ANY(0x4F), {}, T, U),  // bank pointer
                     slider(8, P, 13920, {147, 255}, VAR_ANY(0x45).scaled(0.195313), NONE, U),
                     slider(9, P, 13952, {144, 230}, VAR_ANY(0x28).scaled(0.68), NONE, U),
                     slider(10, P, 13856, {259, 144}, NONE, VAR_ANY(0x29).scaled(0.49), U),
                     slider(11, P, 13968, {28, 141}, NONE, FN_ANY_VAR.scaled(-1.99), U),  // fast/slow
                     image(12, P, 13829, {0, 0}, U),
                     image(13, P, 13936, {0, 0}, U),
                     image(14, P, 14128, {30, 250}, U),
                     icon(15, P, 14144, 1, {48, 52}, FN_ANY_VAR, U),   // ATT
                     icon(16, P, 13872, 1, {185, 80}, FN_ANY_VAR, U)},  // FD
        .help     = 0xAB0D,
    });
    gauges.push_back({
        .name     = "BOWTIE",
        .service  = NO_SERVICE,
        .elements = {image(1, 0, 14224, {0, 0}, U)},
        .help     = NO_MOUSE,
    });

    // ------------------------------------------------ altimeter, vertical speed, distance, marker
    // The MB and IN HG drums' x functions fetch their settings; which
    // variable each drum names itself is unsaid.
    gauges.push_back({
        .name     = "ALT",
        .service  = SERVICE_UNSTATED,
        .elements = {image(1, P, 5376, {0, 0}, U),
                     image(2, P, 5408, {0, 0}, U),
                     moving(3, P, 16400, {114, 187}, FN_ANY_VAR, FN_ANY_VAR.range(0, 90), U),  // IN HG
                     moving(4, P, 16400, {126, 187}, FN_ANY_VAR, FN_ANY_VAR.range(0, 90), U),
                     moving(5, P, 16400, {138, 187}, FN_ANY_VAR, FN_ANY_VAR.range(0, 90), U),
                     moving(6, P, 16400, {150, 187}, FN_ANY_VAR, FN_ANY_VAR.range(0, 90), U),
                     moving(7, P, 16400, {114, 67}, FN_ANY_VAR, FN_ANY_VAR.range(0, 90), U),  // MB
                     moving(8, P, 16400, {126, 67}, FN_ANY_VAR, FN_ANY_VAR.range(0, 90), U),
                     moving(9, P, 16400, {138, 67}, FN_ANY_VAR, FN_ANY_VAR.range(0, 90), U),
                     moving(10, P, 16400, {150, 67}, FN_ANY_VAR, FN_ANY_VAR.range(0, 9), U),
                     moving(11, P, 5424, {167, 100}, FN_ANY_VAR, VAR_FN(0x4A).range(46500, -500), U),  // tape
                     needle(12, P, 5392, {136, 136}, {41, 12}, VAR_FN(0x4A), {{0, 136, 39}, {995, 130, 40}}, 0, U)},
        .help     = 0,
        .clicks   = {{36, 225, 30, 50, UP, REPEAT, 0x1015B},
                     {5, 225, 30, 50, DOWN, REPEAT, 0x1015C},
                     {208, 225, 40, 50, UP, REPEAT},
                     {248, 225, 40, 50, DOWN, REPEAT}},
    });
    gauges.push_back({
        .name     = "VSI",
        .service  = NO_SERVICE,
        .elements = {image(1, P, 5120, {0, 0}, U),
                     image(2, P, 5152, {0, 0}, U),
                     needle(3, P, 5136, {138, 137}, {36, 16}, VAR_FN(0x41),
                            {{-6000, 257, 153}, {-5000, 252, 178}, {-4000, 232, 212}, {-3500, 211, 233},
                             {-3000, 187, 247}, {-2500, 156, 256}, {-2000, 125, 258}, {-1500, 83, 245},
                             {-1000, 46, 218},  {-700, 30, 196},   {-500, 23, 180},   {-300, 18, 163},
                             {-100, 15, 146},   {0, 14, 136},      {100, 15, 126},    {300, 18, 109},
                             {500, 22, 92},     {700, 33, 71},     {1000, 46, 55},    {1500, 85, 27},
                             {2000, 123, 16},   {2500, 155, 17},   {3000, 186, 25},   {4000, 231, 59},
                             {5000, 250, 94},   {6000, 257, 119}},
                            6, U)},
        .help     = NO_MOUSE,
    });
    for (const auto& [name, distance] : {std::pair{"DME1", 0x1Fu}, std::pair{"DME2", 0x23u}}) {
        gauges.push_back({
            .name     = name,
            .service  = NO_SERVICE,
            .elements = {image(1, P, 6144, {0, 0}, U),
                         image(2, P, 6160, {0, 0}, U),
                         icon(3, P, 6176, 1, {20, 34}, FN_ANY_VAR, U),  // never drawn
                         moving(4, P, 6192, {20, 23}, FN_ANY_VAR, VAR_FN(distance).range(0, 99), U),
                         moving(5, P, 6192, {47, 23}, FN_ANY_VAR, VAR_FN(distance).range(0, 99), U),
                         moving(6, P, 6208, {73, 20}, FN_ANY_VAR, VAR_FN(distance).range(0, 9.99), U)},
            .help     = NO_MOUSE,
        });
    }
    // The deviation bars below turn by a number of degrees: by the function's
    // value times 1.
    gauges.push_back({
        .name     = "OMI",
        .service  = SERVICE_UNSTATED,
        .elements = {image(1, P, 9040, {0, 0}, U),
                     icon(2, P, 9056, 3, {0, 0}, VAR_FN(0x162), U)},
        .help     = 0,
    });
    gauges.push_back({
        .name     = "OMI2",
        .service  = SERVICE_UNSTATED,
        .elements = {image(1, P, 14336, {0, 0}, U),
                     icon(2, P, 14352, 3, {0, 0}, VAR_FN(0x162), U)},
        .help     = 0,
    });

    // ------------------------------------------------ heading and bearing
    gauges.push_back({
        .name     = "HSI",
        .service  = NO_SERVICE,
        .elements = {image(1, P, 4864, {0, 0}, U),
                     sprite(2, P, 4896, {22, 22}, {150, 150}, NONE, NONE, VAR(0x51).scaled(1), 0.98f, 0.98f, U)
                         .with_failures(gyro_failure),
                     needle(3, P, 4928, {150, 150}, {8, 128}, FN_ANY_VAR, {}, T, U),
                     needle(4, P, 4944, {150, 150}, {13, 45}, FN_ANY_VAR, {}, T, U),
                     needle(5, P, 4912, {150, 150}, {89, 106}, FN_ANY_VAR, {}, T, U),
                     sprite(6, P, 4880, {22, 22}, {150, 150}, NONE, VAR(0x28).scaled(-0.682813),
                            VAR_FN(0x2D).scaled(1), 1.5f, 1.5f, U)
                         .with_failures(gyro_failure)},
        .help     = 0,
        .clicks   = {{227, 234, 32, 65, DOWN, REPEAT, 0x1007E},
                     {260, 234, 32, 65, UP, REPEAT, 0x1007F},
                     {12, 234, 32, 65, DOWN, REPEAT, 0x10158},
                     {45, 234, 32, 65, UP, REPEAT, 0x10157}},
    });
    gauges.push_back({
        .name     = "SPERRY_HSI",
        .service  = NO_SERVICE,
        .elements = {image(1, P, 14592, {0, 0}, U),
                     sprite(2, P, 14624, {75, 87}, {203, 218}, NONE, NONE, VAR(0x51).scaled(1), 1.0f, 1.0f, U),
                     slider(3, P, 14688, {357, 216}, NONE, VAR(0x29).scaled(0.6), U),
                     needle(4, P, 14656, {203, 218}, {16, 130}, FN_ANY_VAR, {}, T, U),
                     needle(5, P, 14640, {203, 218}, {89, 106}, FN_ANY_VAR, {}, T, U),
                     needle(6, P, 14672, {203, 218}, {13, 54}, FN_ANY_VAR, {}, T, U),
                     sprite(7, P, 14608, {75, 87}, {203, 218}, NONE, VAR(0x28).scaled(-0.632813),
                            VAR_FN(0x2D).scaled(1), 1.5f, 1.5f, U),
                     icon(8, P, 6176, 1, {20, 34}, FN_ANY_VAR, U),
                     moving(9, P, 6192, {284, 55}, FN_ANY_VAR, VAR_FN(0x23).range(0, 99), U),  // DME2
                     moving(10, P, 6192, {310, 55}, FN_ANY_VAR, VAR_FN(0x23).range(0, 99), U),
                     moving(11, P, 6208, {333, 51}, FN_ANY_VAR, VAR_FN(0x23).range(0, 9.99), U),
                     icon(12, P, 6176, 1, {20, 34}, FN_ANY_VAR, U),
                     moving(13, P, 6192, {42, 55}, FN_ANY_VAR, VAR_FN(0x1F).range(0, 99), U),  // DME1
                     moving(14, P, 6192, {67, 55}, FN_ANY_VAR, VAR_FN(0x1F).range(0, 99), U),
                     moving(15, P, 6208, {91, 51}, FN_ANY_VAR, VAR_FN(0x1F).range(0, 9.99), U)},
        .help     = 0,
        .clicks   = {{302, 315, 45, 45, DOWN, REPEAT, 0x10158},
                     {353, 315, 45, 45, UP, REPEAT, 0x10157}},
    });
    gauges.push_back({
        .name     = "RMI",
        .service  = NO_SERVICE,
        .elements = {image(1, P, 5632, {0, 0}, U),
                     sprite(2, P, 5680, {20, 20}, {135, 134}, NONE, NONE, VAR(0x51).scaled(1), 1.2f, 1.2f, U),
                     needle(3, P, 5664, {134, 134}, {93, 13}, VAR_FN(0x3B), {}, T, U),  // double pointer
                     needle(4, P, 5648, {134, 134}, {93, 13}, VAR_FN(0x27), {}, T, U),  // single pointer
                     icon(5, P, 5712, 1, {46, 178}, FN_ANY_VAR, U),                     // flag
                     needle(6, P, 5696, {32, 32}, {24, 24}, FN, {}, T, U)},             // selector knob
        .help     = 0,
        .clicks   = {{6, 12, 20, 32, UP, REPEAT},
                     {28, 12, 20, 32, DOWN, REPEAT}},
    });
    return gauges;
}

}  // namespace vorlan::second_entry
