#include "orbits/JetErrorFlow.h"

JetErrorFlow<2, 2>::JetErrorFlow(Grid<2> const& grid, UVec const& resolution, Boundary<2> const& boundary,
                                 JetErrorMapping<2, 2>& mapping, ParallelMode const& parallelMode)
    : JetFlow<2>(grid, resolution, boundary, mapping, static_cast<NullExclusion<2> const&>(*this), CurveType::JetError,
                 parallelMode),
      mapping_(mapping) {
  arrowsOn = false;
}

std::string const& JetErrorFlow<2, 2>::name() const {
  static std::string const n = "Jet Error Flow";
  return n;
}

void JetErrorFlow<2, 2>::make_curve(DVec const& seed, Curves& curves) {
  // The mapping's zero set becomes the level set of the error through the seed.
  mapping_.collect_reference_error(seed);
  make_contour(curves);
}
