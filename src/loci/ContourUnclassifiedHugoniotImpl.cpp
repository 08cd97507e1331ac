#include "loci/ContourUnclassifiedHugoniotImpl.h"

#include <cmath>
#include <memory>

#include "doral/Color.h"
#include "helia/Debug.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "loci/HugoniotImprovementJet.h"
#include "numerics/NewtonMethod.h"
#include "numerics/NumericsChannels.h"
#include "numerics/conslaw/ShockExpression.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/ContourNodes.h"
#include "riemann/contour/SignChangesBasic.h"
#include "riemann/contour/SignChangesGridValues.h"
#include "loci/LociChannels.h"

namespace {
// The Newton iteration that improves a contour point on the Hugoniot locus,
// its tolerances as fractions of the grid's diagonal: the step that ends it,
// and the residual that counts as zero; and its iteration limit.
constexpr double NEWTON_STEP_FRACTION = 1e-7;
constexpr double NEWTON_ZERO_FRACTION = 1e-12;
constexpr unsigned long NEWTON_MAX_ITERATIONS = 25;
// The work of one improved point: a few flux evaluations with derivatives.
constexpr double NEWTON_COST_NS = 400.0;
}  // namespace

ContourUnclassifiedHugoniotImpl<2>::ContourUnclassifiedHugoniotImpl(ConsLaw<2> const& law,
                                                                    ConsLawGridValues<2>& gridValues,
                                                                    DVec const& refState, Polylines& output,
                                                                    ParallelMode const& parallelMode,
                                                                    ContourAlgorithm const& contourAlgorithm)
    : law_(law), gridValues_(gridValues), grid_(gridValues.grid()), refState_(refState), output_(output),
      parallelMode_(parallelMode), contourAlgorithm_(contourAlgorithm), exclusion_(grid_, refState),
      hugoniotJet_(law, refState), gvHugoniotMapping_(law, refState) {}

void ContourUnclassifiedHugoniotImpl<2>::recycleOutput() { ContourNodes<2>::local().clear(output_); }

void ContourUnclassifiedHugoniotImpl<2>::make() {
  exclusion().reset();
  hugoniotJet().reset();
  gVHugoniotMapping().reset();
  CurveType const type = static_cast<CurveType>(0);
  std::unique_ptr<SignChangesBasic<2>> scan;
  if (contourAlgorithm_ == ContourAlgorithm::GridValues)
    scan = std::make_unique<SignChangesGridValues<2, 16>>(gridValues_, gVHugoniotMapping(),
                                                          gVHugoniotMapping().gridValuesGroups(), exclusion());
  else
    scan = std::make_unique<SignChangesJet<2>>(hugoniotJet(), grid_, exclusion());
  // The Hugoniot jet may be evaluated by several threads at once (see
  // HugoniotJet), and so may the improvement of a point: the improved
  // points are computed with the cells, by the threads that solve them,
  // and set once the pieces are joined.
  DVec G0, F0;
  accumulationAndFlux(law_, refState_, G0, F0);
  ContourBasic<2>::PointValues improved([&](DVec const& x) { return improvedPoint(x, G0, F0); },
                                        NEWTON_COST_NS);
  // Traces of the iteration come from one thread, in the order of the
  // cells.
  bool const tracing = Debug::debugging(NumericsChannels::newtonMethod) ||
                       Debug::debugging(NumericsChannels::newtonMethodIteration);
  {
    ContourBasic<2> contour(hugoniotJet(), std::move(scan), type, parallelMode_,
                            tracing ? ContourBasic<2>::Cells::OnCallingThread : ContourBasic<2>::Cells::Concurrent,
                            newton_ ? &improved : nullptr);
    output_ = std::move(contour.polylines());
  }
  if (output_.empty()) return;
  if (Debug::debugging(LociChannels::hugoniotGrid)) {
    SignChangesJet<2> scan(hugoniotJet(), grid_, exclusion());
    scan.make();
    crossedCells_.clear();
    for (auto const& c : scan.cubes_) crossedCells_.push_back(VecMat::makeVector(std::size_t(c[0]), std::size_t(c[1])));
  }
  if (newton_)
    for (auto& comp : output_)
      for (auto& P : comp) P.coords_ = improved(P.coords_);
}

// Each contour point lies on a cell edge, i.e. on a grid line of one axis a.
// Keeping that coordinate fixed, the free coordinate and the speed are the
// two unknowns of the Rankine-Hugoniot equations; Newton starts from the
// contour point and its Rankine-Hugoniot speed. A step is accepted only when
// it converges and moves the point by less than one cell's worth of the
// grid diagonal, so that a point is never carried to another branch.
void ContourUnclassifiedHugoniotImpl<2>::newtonImprovement() {
  // The reference state's accumulation and flux, once for every point.
  DVec G0, F0;
  accumulationAndFlux(law_, refState_, G0, F0);
  for (auto& comp : output_)
    for (auto& P : comp) P.coords_ = improvedPoint(P.coords_, G0, F0);
}

auto ContourUnclassifiedHugoniotImpl<2>::improvedPoint(DVec const& P, DVec const& G0, DVec const& F0) const -> DVec {
  double const diag = norm(grid_.upper_ - grid_.lower_);
  HugoniotImprovementJet<2> jet(law_, refState_, G0, F0);
  NewtonMethod<2> newton(jet, NEWTON_STEP_FRACTION * diag, NEWTON_ZERO_FRACTION * diag, NEWTON_MAX_ITERATIONS);
  double distance = 0.0;
  std::size_t const a = findFixedCoordinate(P, distance);
  std::size_t const j = 1 - a;
  DVec u = P;
  DVec G, F;
  accumulationAndFlux(law_, P, G, F);
  u[a] = ShockExpression<2>::get(G0, G, F0, F);
  jet.fixedIndex_ = a;
  jet.fixedValue_ = P[a];
  DVec improved = P;
  bool const ok = newton.make(u);
  if (ok && std::abs(u[j] - P[j]) < diag / static_cast<double>(grid_.n_points_[j])) improved[j] = u[j];
  return improved;
}

// Per axis, the distance from P to the grid lines that bracket it: with
// c(k) the coordinate of line k, the first k >= 1 with c(k-1) < P <= c(k)
// (or c(k-1) = P) gives min(|c(k-1) - P|, |c(k) - P|); a P beyond the last
// line, or before the first, gives |c(n-1) - P|. The lines are equally
// spaced and c is nondecreasing in k, so k is found from the spacing and
// checked against its neighbours: O(1) per point.
std::size_t ContourUnclassifiedHugoniotImpl<2>::findFixedCoordinate(DVec const& P, double& distance) const {
  double dist[2];
  for (std::size_t i = 0; i < 2; ++i) {
    std::size_t const n = grid_.n_points_[i];
    auto coord = [&](std::size_t k) { return grid_.coordinate(i, grid_.offsets_[i] + k); };
    auto last = [&] { return std::abs(coord(n - 1) - P[i]); };
    if (n < 2) {
      dist[i] = last();
      continue;
    }
    // m: the first line with c(m) >= P (n when there is none). Each line's
    // coordinate is computed once: below = c(m - 1) and at = c(m) as the
    // search meets them.
    double const lo = grid_.lower_[i], hi = grid_.upper_[i];
    double const guess = hi > lo ? (P[i] - lo) / (hi - lo) * static_cast<double>(n - 1) : 0.0;
    std::size_t m = guess <= 0.0 || !(guess == guess)  ? 0
                    : guess >= static_cast<double>(n) ? n
                                                      : static_cast<std::size_t>(std::ceil(guess));
    double below = 0.0, at = 0.0;
    bool atKnown = false;
    while (m > 0) {
      double const c = coord(m - 1);
      if (c - P[i] < 0.0) {
        below = c;
        break;
      }
      at = c;
      atKnown = true;
      --m;
    }
    while (m < n) {
      double const c = atKnown ? at : coord(m);
      if (c - P[i] >= 0.0) {
        at = c;
        break;
      }
      below = c;
      atKnown = false;
      ++m;
    }
    double d = 0.0;
    if (m == 0) {
      // Every line at or beyond P: only a line exactly at P counts.
      d = coord(0) - P[i] == 0.0 ? 0.0 : last();
    } else if (m < n) {
      d = std::min(std::abs(below - P[i]), std::abs(at - P[i]));
    } else {
      d = last();
    }
    dist[i] = d;
  }
  std::size_t const axis = dist[1] < dist[0] ? 1 : 0;
  distance = dist[axis];
  return axis;
}

plenar::GeomObj ContourUnclassifiedHugoniotImpl<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  double const h0 = (grid_.upper_[0] - grid_.lower_[0]) / static_cast<double>(grid_.n_points_[0] - 1);
  double const h1 = (grid_.upper_[1] - grid_.lower_[1]) / static_cast<double>(grid_.n_points_[1] - 1);
  plenar::MultiPolyline cells(space);
  for (auto const& c : crossedCells_) {
    auto const x = grid_.local_coords(VecMat::makeVector((unsigned long)c[0], (unsigned long)c[1]));
    double const pts[5][2] = {{x[0], x[1]}, {x[0] + h0, x[1]}, {x[0] + h0, x[1] + h1}, {x[0], x[1] + h1}, {x[0], x[1]}};
    plenar::Polyline sq(space, 5);
    for (std::size_t i = 0; i < 5; ++i) {
      sq[i][0] = pts[i][0];
      sq[i][1] = pts[i][1];
    }
    sq.color() = plenar::Color::YELLOW;
    cells.add(sq);
  }
  scene.add(cells);
  return scene;
}
