#pragma once
// The component of a rarefaction: the states of a rarefaction orbit with
// the family's characteristic speed at each (rising along the sense
// Forward, falling otherwise). It starts where its parent ends (start type
// = the parent's end type) and ends as the orbit's stopping criterion says:
//
//   "Inflection"                                        Inflection
//   "Boundary", "Cube", "ConvexRegion", "Singularity"   Boundary
//   "Coincidence"                                       Coincidence
//   any other                                           Unrecognized, with a
//                                                       warning
//
// Its shock-point list holds, for every state, the weak "shock" of the
// state to itself at its speed, as the Rankine-Hugoniot plotter draws it.
#include <list>
#include <string>
#include <vector>

#include "numerics/basics/EigenProblem.h"
#include "riemann/wavecurve/RarefactionInterpCurve.h"
#include "riemann/wavecurve/WaveCurveComponent.h"

template <std::size_t N>
class RarefactionComponent;

template <>
class RarefactionComponent<2> : public WaveCurveComponent<2> {
public:
  using ShockPoints = std::list<ClassShockPoint<2>>;

  // Kind Rarefaction, a new empty curve.
  RarefactionComponent(Family family, Sense sense, Ptr parent);

  void insert(std::ostream& os) const override;
  std::string const& search_string() const override;
  void extract(std::istream& is) override;

  // Fills the curve from the orbit's states and the eigenvalues at them (one
  // per state; unequal lengths throw std::logic_error and change nothing),
  // the end points and types, and the shock points. An empty orbit only
  // empties the curve and the shock points. The component needs a parent
  // (std::logic_error otherwise, nothing changed).
  void make_from(std::vector<DVec> const& orbit, std::vector<Eigenvalue> const& eigenvalues,
                 std::string const& stoppingReason);
  // The end type of the named stopping criterion (see above).
  WaveCurveEndType calculateEndType(std::string const& stoppingReason) const;
  void make_rhComp();

  std::shared_ptr<RarefactionInterpCurve<2>> const& rarefInterpCurvePtr() const { return rarefInterpCurvePtr_; }
  ShockPoints const& shockPoints() const { return shockPoints_; }

private:
  std::shared_ptr<RarefactionInterpCurve<2>> rarefInterpCurvePtr_;
  ShockPoints shockPoints_;
};
