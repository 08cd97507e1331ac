#pragma once
// Level curves of the finite-difference error of one derivative entry of a
// jet: the curves through a seed are the level set of the error through it.
// An exact jet has an error that is flat up to the rule's truncation; a
// wrong derivative shows as curves that follow its error.
#include "orbits/JetFlow.h"
#include "riemann/contour/JetErrorMapping.h"

template <std::size_t N, std::size_t M>
class JetErrorFlow;

template <>
class JetErrorFlow<2, 2> : public NullExclusion<2>, public JetFlow<2> {
public:
  using DVec = Flow<2>::DVec;
  using UVec = Flow<2>::UVec;
  using Curves = Flow<2>::Curves;

  JetErrorFlow(Grid<2> const& grid, UVec const& resolution, Boundary<2> const& boundary, JetErrorMapping<2, 2>& mapping,
               ParallelMode const& parallelMode);

  std::string const& name() const override;
  void make_curve(DVec const& seed, Curves& curves) override;

private:
  JetErrorMapping<2, 2>& mapping_;
};
