#pragma once
// The box of a space that a computation covers and a plot shows.
//
// A work area edits, in place, the two corners and the shape of a domain
// owned elsewhere (the domain of a grid, of the state space or of the
// parameter plane). It keeps a copy of that domain as it was when the work
// area was built: the display shape of every later box is judged against
// that initial domain. The corners are written by listeners, coordinators
// and commands through `lower_` and `upper_`; the work area neither orders
// them nor keeps them inside the initial domain.
#include <cstddef>
#include <string>

#include "doral/Bounds2d.h"
#include "doral/Bounds3d.h"
#include "numerics/basics/Domain.h"
#include "plot/InformativeFrame.h"
#include "plot/InformativePoint.h"
#include "results/Result.h"

template <std::size_t N>
class WorkArea : public Result {
public:
  using DVecN = VecMat::FixedVector<double, N>;

  explicit WorkArea(Domain<N>& domain);
  WorkArea(WorkArea const&) = delete;
  WorkArea& operator=(WorkArea const&) = delete;

  // The box is already in the domain: nothing to compute.
  void make() override {}
  std::string const& name() const override;
  // A scene holding the frame's picture for the space.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  // The edited domain's shape becomes the initial domain's display shape of
  // the current corners.
  void update_shape() const;

  Domain<N>& domain_;
  Domain<N> const initialDomain_;
  DVecN& lower_;
  DVecN& upper_;
  Shape& shape_;
  // Drawn by the work-area listener while the first corner is picked.
  InformativePoint<N> informativePoint_;
  // The picture of the work area.
  InformativeFrame<N> informativeFrame_;
};

extern template class WorkArea<2>;
extern template class WorkArea<3>;

// The box of a work area, lower corner then upper corner, as the plot
// windows take their ranges.
plenar::Bounds2d boxOf(WorkArea<2> const& area);
plenar::Bounds3d boxOf(WorkArea<3> const& area);
