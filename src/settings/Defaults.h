#pragma once
// Defaults and bounds of the numeric settings and grids that the application
// builds. Each function returns a constant and depends on nothing, so it may
// be called at any time, also before anything else is initialised. A MIN_ and
// MAX_ pair becomes the bounds of an unsigned setting.

#include <cstdint>

std::uint64_t DEFAULT_PRECISION();
// Both entries of the two-entry flow resolutions.
std::uint64_t DEFAULT_FLOW_RESOLUTION();
// Grid points along each axis of the state-space grid.
std::uint64_t DEFAULT_N_POINTS();
// Grid points of the one-dimensional grids.
std::uint64_t DEFAULT_N_POINTS_1D();
double DEFAULT_CONV_TEST_STEP_SIZE();
double DEFAULT_EXCLUSION_FACTOR_3D();
double DEFAULT_EXCLUSION_FACTOR_4D();
// "Point Frequency" and its bounds.
std::uint64_t DEFAULT_FREQUENCY();
std::uint64_t MIN_FREQUENCY();
std::uint64_t MAX_FREQUENCY();
std::uint64_t MIN_N_AXES_LABELS();
std::uint64_t MAX_N_AXES_LABELS();
std::uint64_t MIN_N_WAVE_CURVE_SEGMENTS();
std::uint64_t MAX_N_WAVE_CURVE_SEGMENTS();
// Bounds of the flow resolutions ("Rarefaction Flow Resol.", "Profile Flow
// Resol."), not of the grids.
std::uint64_t MIN_PRECISION();
std::uint64_t MAX_PRECISION();
// Bounds of the grid-resolution settings.
std::uint64_t MIN_RESOLUTION();
std::uint64_t MAX_RESOLUTION();
// Bounds of the mesh points of the PDE simulation ("Space Mesh Points").
std::uint64_t MIN_RESOLUTION_TQX_DCT();
std::uint64_t MAX_RESOLUTION_TQX_DCT();
double DEFAULT_BUFFER_ZONE();

// The fewest points per axis that a grid can have: a grid of 0 or 1 point has
// no cell and its spacing divides by zero. The grid-resolution settings are
// built with at least this lower bound, whatever MIN_RESOLUTION says.
std::uint64_t MIN_GRID_POINTS();
