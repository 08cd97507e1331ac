#pragma once
// The closed outline of the right triangle of a box whose right angle sits
// at the box's lower corner: (lower x, lower y), (upper x, lower y),
// (lower x, upper y) and back to (lower x, lower y). The parameter window
// draws it for a Triangular parameter work area.
#include "doral/Bounds2d.h"
#include "plenar/Polyline.h"

class Triangle : public plenar::Polyline {
public:
  Triangle(plenar::Space const& space, plenar::Bounds2d const& box);
};
