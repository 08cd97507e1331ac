#pragma once
// The shape of a domain between two corners:
//  Rectangular  the whole box;
//  Triangular   the right triangle with the right angle at the lower corner
//               (in three dimensions, that triangle times the third axis);
//  Tetragonal   the corner simplex of a three-dimensional box (only the grid
//               scans tell it from Rectangular);
//  Outside      a region wholly outside the domain of interest.
#include <cstdint>

enum class Shape : std::int32_t { Rectangular, Triangular, Tetragonal, Outside };
