#pragma once
// Bounds that the scene text readers put on the numbers they are given, so
// that a damaged or hostile file is refused instead of making the reader
// allocate without limit or recurse without end.
#include <cstddef>

namespace plenar {

// Dimension of a space read from a space line.
constexpr std::size_t MAX_SPACE_DIMENSION() { return 1024; }
// Points of one point-set record.
constexpr std::size_t MAX_READ_POINTS() { return 100'000'000; }
// Attributes of one point-set record.
constexpr std::size_t MAX_READ_ATTRIBUTES() { return 1024; }
// Scale numbers of one axis or one set of axes.
constexpr std::size_t MAX_SCALE_NUMBERS() { return 10'000; }
// Scene records nested in one another.
constexpr std::size_t MAX_SCENE_DEPTH() { return 64; }
// The largest text position number (BelowLeft).
constexpr long long MAX_TEXT_POSITION() { return 8; }

}  // namespace plenar
