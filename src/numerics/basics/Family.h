#pragma once
// The wave family of a characteristic speed: the slow family has the smaller
// speed, the fast family the larger one.
#include <cstdint>

enum class Family : std::int32_t { Slow, Fast, Transitional, Unrecognized };
