#pragma once
// The body of a picture as the kind a test expects (std::logic_error
// "unexpected kind of picture" for another kind or an empty handle), and
// coordinate j of point i of a polyline in a space of dimension d.
#include <cstddef>
#include <stdexcept>

#include "plenar/GeomObj.h"
#include "plenar/Polyline.h"

namespace pictures {

template <class Actual>
Actual const& body(plenar::GeomObj const& obj) {
  auto const* b = dynamic_cast<Actual const*>(obj.actual().get());
  if (!b) throw std::logic_error("unexpected kind of picture");
  return *b;
}

inline double coord(plenar::GeomObj const& line, std::size_t i, std::size_t j, std::size_t d) {
  return body<plenar::ActualPolyline>(line).coords()[i * d + j];
}

}  // namespace pictures
