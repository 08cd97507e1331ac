#pragma once
// A locus of pairs of states (U_L, U_R), three equations in the four
// unknowns (the double-sonic and the secondary-bifurcation loci), contoured
// over the product of a left and a right state grid. Its polylines hold
// 4-D points whose coordinates 0, 1 are the left state and 2, 3 the right
// state; drawn in the state space they are a curve of left states and a
// curve of right states, matched by the correspondence.
//
// Two computations, chosen by the owner:
// - noPreCalcMake: the full equations (a Jet<4, 3>) at every node of the
//   4-D product grid;
// - preCalcMake: node quantities computed once per node of each 2-D grid
//   (L values per left node, R per right node) and combined per product
//   node by an expression; each grid is cut into 2 x 2 parts and the 16
//   pairs of parts are contoured one after the other, which bounds the
//   memory of the product to a sixteenth. A locus crossing a part border
//   comes out as one polyline per pair it passes through.
// Both skip the 4-D cells whose left and right cells lie within the
// exclusion factor of each other: there U_L = U_R solves the equations
// trivially.
#include <cstddef>
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "concept/Expression.h"
#include "concept/Jet.h"
#include "concept/Mapping.h"
#include "loci/CorrespInterface.h"
#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ConsPoint.h"
#include "plot/PLCurvePlotter.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/Correspondence.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

template <class P, std::size_t L, std::size_t R>
class ContourResult : public MultiSpaceResult,
                      public PLCurvePlotter<2, P>,
                      public CorrespInterface<Correspondence<2, P>> {
public:
  using Curve = std::list<std::list<P>>;

  // Keeps the references (the application's grids and settings); empty
  // locus.
  ContourResult(ConsLaw<2> const& law, Grid<2> const& leftGrid, Grid<2> const& rightGrid, Sense const& sense,
                Projection const& projection, ParallelMode const& parallelMode, double const& factor);
  // The copy's correspondence is bound to the copy's own polylines.
  ContourResult(ContourResult const& other);
  ContourResult& operator=(ContourResult const&) = delete;

  // "Contour Result".
  std::string const& name() const override;

  // Replaces the locus by the contour of the full equations over the
  // product grid; an exception leaves the previous locus.
  void noPreCalcMake(Jet<4, 3> const& jet, CurveType type);
  // Replaces the locus by the contours of the 16 pairs of parts. An
  // exception stops the loop with a warning on standard error; the pairs
  // already done stay.
  void preCalcMake(Jet<4, 3> const& jet, Mapping<2, L> const& leftMap, Mapping<2, R> const& rightMap,
                   Expression<L, R, 3> const& expression, CurveType type);
  // One pair of parts, its polylines appended to the locus.
  void make_for_subdomain(Jet<4, 3> const& jet, Mapping<2, L> const& leftMap, Mapping<2, R> const& rightMap,
                          Expression<L, R, 3> const& expression, CurveType type, Grid<2> const& leftSubgrid,
                          Grid<2> const& rightSubgrid);

  // Per polyline, the curve of its left states, then that of its right
  // states.
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return plCurve_; }
  Curve& plCurve() override { return plCurve_; }
  Projection projection() const override { return projection_; }
  Sense sense() const override { return sense_; }
  Correspondence<2, P> const& correspondence() const override { return correspondence_; }

  // The picture of other kinds of space is the result's default (an
  // empty scene), not the plotter's.
  using MultiSpaceResult::generalGeomObj;

private:
  Grid<2> const& leftGrid_;
  Grid<2> const& rightGrid_;
  Sense const& sense_;
  Projection const& projection_;
  ParallelMode const& parallelMode_;
  double const& factor_;
  Curve plCurve_;
  Correspondence<2, P> correspondence_;
};

// {"plCurve_": the polylines as arrays of points}.
template <class P, std::size_t L, std::size_t R>
void to_json(nlohmann::json& j, ContourResult<P, L, R> const& result);

extern template class ContourResult<ConsPoint<4>, 5, 5>;
extern template class ContourResult<ConsPoint<4>, 6, 14>;
extern template void to_json(nlohmann::json&, ContourResult<ConsPoint<4>, 5, 5> const&);
extern template void to_json(nlohmann::json&, ContourResult<ConsPoint<4>, 6, 14> const&);
