// Defaults and bounds of the numeric settings.

#include <gtest/gtest.h>

#include <functional>

#include "settings/Defaults.h"

namespace {

// One row per setting pairs a getter with the value it must return, so changing a default or bound
// in the settings means changing its row here too.
TEST(Defaults, Values) {
  struct Case {
    char const* name;
    // Getters are called through one signature returning double. Some rows name the function
    // directly, others wrap it in a lambda that converts the result, so a single table can hold
    // them all. The whole numbers used here, up to 10000, are exact as double.
    std::function<double()> f;
    double value;
  };
  std::vector<Case> const cases{
      {"DEFAULT_PRECISION", [] { return double(DEFAULT_PRECISION()); }, 100},
      {"DEFAULT_FLOW_RESOLUTION", [] { return double(DEFAULT_FLOW_RESOLUTION()); }, 25},
      {"DEFAULT_N_POINTS", [] { return double(DEFAULT_N_POINTS()); }, 127},
      {"DEFAULT_N_POINTS_1D", [] { return double(DEFAULT_N_POINTS_1D()); }, 127},
      {"DEFAULT_CONV_TEST_STEP_SIZE", DEFAULT_CONV_TEST_STEP_SIZE, 0.001},
      {"DEFAULT_EXCLUSION_FACTOR_3D", DEFAULT_EXCLUSION_FACTOR_3D, 5.0},
      {"DEFAULT_EXCLUSION_FACTOR_4D", DEFAULT_EXCLUSION_FACTOR_4D, 2.0},
      {"DEFAULT_FREQUENCY", [] { return double(DEFAULT_FREQUENCY()); }, 50},
      {"MIN_FREQUENCY", [] { return double(MIN_FREQUENCY()); }, 1},
      {"MAX_FREQUENCY", [] { return double(MAX_FREQUENCY()); }, 500},
      {"MIN_N_AXES_LABELS", [] { return double(MIN_N_AXES_LABELS()); }, 0},
      {"MAX_N_AXES_LABELS", [] { return double(MAX_N_AXES_LABELS()); }, 10},
      {"MIN_N_WAVE_CURVE_SEGMENTS", [] { return double(MIN_N_WAVE_CURVE_SEGMENTS()); }, 0},
      {"MAX_N_WAVE_CURVE_SEGMENTS", [] { return double(MAX_N_WAVE_CURVE_SEGMENTS()); }, 20},
      {"MIN_PRECISION", [] { return double(MIN_PRECISION()); }, 2},
      {"MAX_PRECISION", [] { return double(MAX_PRECISION()); }, 256},
      {"MIN_RESOLUTION", [] { return double(MIN_RESOLUTION()); }, 0},
      {"MAX_RESOLUTION", [] { return double(MAX_RESOLUTION()); }, 400},
      {"MIN_RESOLUTION_TQX_DCT", [] { return double(MIN_RESOLUTION_TQX_DCT()); }, 3},
      {"MAX_RESOLUTION_TQX_DCT", [] { return double(MAX_RESOLUTION_TQX_DCT()); }, 10000},
      {"DEFAULT_BUFFER_ZONE", DEFAULT_BUFFER_ZONE, 0.0},
      {"MIN_GRID_POINTS", [] { return double(MIN_GRID_POINTS()); }, 2},
  };
  for (auto const& c : cases) {
    // The comparison is exact, with no tolerance. It holds for 0.001 only if the getter yields the
    // very double that the literal gives; a value reached by arithmetic could differ in the last
    // bit.
    EXPECT_EQ(c.f(), c.value) << c.name;
    EXPECT_EQ(c.f(), c.f()) << c.name;
  }
}

}  // namespace
