/*
 * Keeps the numeric values out of the header, so changing one recompiles this source alone and
 * relinks its users. A default that has bounds must stay inside them: the frequency 50 lies in 1
 * to 500, the flow resolution 25 in 2 to 256.
 */
#include "settings/Defaults.h"

std::uint64_t DEFAULT_PRECISION() { return 100; }
std::uint64_t DEFAULT_FLOW_RESOLUTION() { return 25; }
std::uint64_t DEFAULT_N_POINTS() { return 127; }
std::uint64_t DEFAULT_N_POINTS_1D() { return 127; }
double DEFAULT_CONV_TEST_STEP_SIZE() { return 0.001; }
double DEFAULT_EXCLUSION_FACTOR_3D() { return 5.0; }
double DEFAULT_EXCLUSION_FACTOR_4D() { return 2.0; }
std::uint64_t DEFAULT_FREQUENCY() { return 50; }
std::uint64_t MIN_FREQUENCY() { return 1; }
std::uint64_t MAX_FREQUENCY() { return 500; }
std::uint64_t MIN_N_AXES_LABELS() { return 0; }
std::uint64_t MAX_N_AXES_LABELS() { return 10; }
std::uint64_t MIN_N_WAVE_CURVE_SEGMENTS() { return 0; }
std::uint64_t MAX_N_WAVE_CURVE_SEGMENTS() { return 20; }
std::uint64_t MIN_PRECISION() { return 2; }
std::uint64_t MAX_PRECISION() { return 256; }
std::uint64_t MIN_RESOLUTION() { return 0; }
std::uint64_t MAX_RESOLUTION() { return 400; }
std::uint64_t MIN_RESOLUTION_TQX_DCT() { return 3; }
std::uint64_t MAX_RESOLUTION_TQX_DCT() { return 10000; }
double DEFAULT_BUFFER_ZONE() { return 0.0; }
// n points along an axis enclose n - 1 cells, so 2 points give one.
std::uint64_t MIN_GRID_POINTS() { return 2; }
