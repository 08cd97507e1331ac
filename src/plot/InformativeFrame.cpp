/*
 * Assembles the picture anew on each call from the referenced corners and shape, so it shows their
 * current values. In space it is the frame alone; in the plane half-size corner labels are added
 * to a scene.
 */
#include "plot/InformativeFrame.h"

#include <sstream>

#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "numerics/basics/Domain.h"
#include "plot/DomainFrame.h"

namespace {
plenar::Text cornerLabel(plenar::Space const& space, VecMat::FixedVector<double, 2> const& v,
                         plenar::Graphics::TextPosition position) {
  std::ostringstream os;
  os << v;
  plenar::Text text(space, os.str(), plenar::Text::defaultSize() / 2, position);
  text.origin(0) = v[0];
  text.origin(1) = v[1];
  return text;
}
}  // namespace

template <std::size_t N>
plenar::GeomObj InformativeFrame<N>::geomObj(plenar::Space const& space) const {
  Domain<N> const domain(lower_, upper_, shape_);
  if constexpr (N == 3) {
    return domainFrame<3>(domain, space);
  } else {
    plenar::Scene scene(space);
    scene.add(domainFrame<2>(domain, space));
    auto const vertices = domain.vertices(0.0);
    scene.add(cornerLabel(space, vertices[0], plenar::Graphics::BelowLeft));
    // A triangle has all three vertices labelled; any other shape only vertices 0 and 2.
    if (shape_ == Shape::Triangular) {
      scene.add(cornerLabel(space, vertices[1], plenar::Graphics::BelowRight));
      scene.add(cornerLabel(space, vertices[2], plenar::Graphics::AboveRight));
    } else {
      scene.add(cornerLabel(space, vertices[2], plenar::Graphics::AboveRight));
    }
    return scene;
  }
}

// The member definitions are in this source, so each N in use needs an instantiation here to match
// the header's extern declarations.
template class InformativeFrame<2>;
template class InformativeFrame<3>;
