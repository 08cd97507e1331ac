#pragma once
// The outline of a domain as a geometric object: in the plane a thin closed
// polyline around the box (corners ordered) or the right triangle at its
// lower corner; in space the bottom and top outlines at the two heights with
// the vertical edges between them (corners as stored).
#include <cstddef>

#include "plenar/GeomObj.h"
#include "plenar/Space.h"
#include "numerics/basics/Domain.h"

template <std::size_t N>
plenar::GeomObj domainFrame(Domain<N> const& domain, plenar::Space const& space);

template <>
plenar::GeomObj domainFrame<2>(Domain<2> const& domain, plenar::Space const& space);
template <>
plenar::GeomObj domainFrame<3>(Domain<3> const& domain, plenar::Space const& space);
