/*
 * Computes a locus of state pairs by contouring in four dimensions, either in one pass over the
 * product grid or piecewise over pairs of subgrids. Both ways fill the same list of polylines,
 * which the correspondence, the state-space picture and the JSON output then read.
 */
#include "loci/ContourResult.h"

#include <exception>
#include <iostream>
#include <sstream>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "numerics/basics/Subdivision.h"
#include "riemann/contour/Contour.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/Nearby4CubesExclusion.h"
#include "helia/ExceptionText.h"
#include "helia/ErrorLines.h"

// The grids and settings are held by reference and must outlive this object. correspondence_ is
// bound to plCurve_, which is declared before it and so is already constructed.
template <class P, std::size_t L, std::size_t R>
ContourResult<P, L, R>::ContourResult(ConsLaw<2> const& law, Grid<2> const& leftGrid, Grid<2> const& rightGrid,
                                      Sense const& sense, Projection const& projection,
                                      ParallelMode const& parallelMode, double const& factor)
    : PLCurvePlotter<2, P>(law), leftGrid_(leftGrid), rightGrid_(rightGrid), sense_(sense),
      projection_(projection), parallelMode_(parallelMode), factor_(factor), correspondence_(plCurve_) {}

// Written out because a memberwise copy would take over the other object's correspondence instead
// of building one on this plCurve_.
template <class P, std::size_t L, std::size_t R>
ContourResult<P, L, R>::ContourResult(ContourResult const& other)
    : MultiSpaceResult(other), PLCurvePlotter<2, P>(other), CorrespInterface<Correspondence<2, P>>(other),
      leftGrid_(other.leftGrid_), rightGrid_(other.rightGrid_), sense_(other.sense_), projection_(other.projection_),
      parallelMode_(other.parallelMode_), factor_(other.factor_), plCurve_(other.plCurve_),
      correspondence_(plCurve_) {}

template <class P, std::size_t L, std::size_t R>
std::string const& ContourResult<P, L, R>::name() const {
  static std::string const n = "Contour Result";
  return n;
}

template <class P, std::size_t L, std::size_t R>
void ContourResult<P, L, R>::noPreCalcMake(Jet<4, 3> const& jet, CurveType type) {
  Nearby4CubesExclusion const exclusion(leftGrid_, rightGrid_, factor_);
  Grid<4> const grid = product_grid(leftGrid_, rightGrid_);
  ContourBasic<4> contour(jet, grid, exclusion, type, parallelMode_);
  // This is the only write to the locus, so a failure in the steps above cannot disturb the old
  // curves. The contour is local, so its polylines can be moved out.
  plCurve_ = std::move(contour.polylines());
}

template <class P, std::size_t L, std::size_t R>
void ContourResult<P, L, R>::preCalcMake(Jet<4, 3> const& jet, Mapping<2, L> const& leftMap,
                                         Mapping<2, R> const& rightMap, Expression<L, R, 3> const& expression,
                                         CurveType type) {
  using Part = VecMat::FixedVector<unsigned long, 2>;
  // The subdomains append their curves, so the old locus must go first. It is cleared before any
  // work that can fail, so an early exception leaves the locus empty.
  plCurve_.clear();
  try {
    // Two parts along each axis give four subdomains per grid, hence 4 x 4 = 16 pairs.
    Subdivision<2> const left(leftGrid_, Part(2ul));
    Subdivision<2> const right(rightGrid_, Part(2ul));
    // a0 and a1 pick the left part, b0 and b1 the right one. The right part changes fastest: left
    // (0, 0) meets right (0, 0), (0, 1), (1, 0) and (1, 1) before the left part moves on.
    for (unsigned long a0 = 0; a0 < 2; ++a0)
      for (unsigned long a1 = 0; a1 < 2; ++a1)
        for (unsigned long b0 = 0; b0 < 2; ++b0)
          for (unsigned long b1 = 0; b1 < 2; ++b1)
            make_for_subdomain(jet, leftMap, rightMap, expression, type,
                               left.subdomain(VecMat::makeVector(a0, a1)), right.subdomain(VecMat::makeVector(b0, b1)));
  } catch (std::exception const& e) {
    std::ostringstream os;
    os << describe(e) << '\n';
    ErrorLines::warning(os.str());
  }
}

template <class P, std::size_t L, std::size_t R>
void ContourResult<P, L, R>::make_for_subdomain(Jet<4, 3> const& jet, Mapping<2, L> const& leftMap,
                                                Mapping<2, R> const& rightMap,
                                                Expression<L, R, 3> const& expression, CurveType type,
                                                Grid<2> const& leftSubgrid, Grid<2> const& rightSubgrid) {
  // Built on the same two subgrids as the contour, not on the full grids.
  Nearby4CubesExclusion const exclusion(leftSubgrid, rightSubgrid, factor_);
  Contour<4, 2, L, R> contour(jet, leftSubgrid, rightSubgrid, leftMap, rightMap, expression, exclusion, type,
                              parallelMode_);
  // Splicing moves the list nodes without copying points and keeps the curves of earlier pairs. It
  // comes after the contour is built, so a pair that throws there adds nothing.
  plCurve_.splice(plCurve_.end(), contour.polylines());
}

template <class P, std::size_t L, std::size_t R>
plenar::GeomObj ContourResult<P, L, R>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::MultiPolyline lines(space);
  for (std::list<P> const& l : plCurve_)
    for (std::size_t first : {0u, 2u}) {
      // first is the offset of the state within the 4-D point: the point (1, 2, 5, 6) gives (1, 2)
      // on the left curve and (5, 6) on the right one.
      plenar::Polyline line(space, l.size());
      std::size_t i = 0;
      for (P const& p : l) {
        line[i][0] = p.coords_[first];
        line[i][1] = p.coords_[first + 1];
        ++i;
      }
      lines.add(line);
    }
  return lines;
}

template <class P, std::size_t L, std::size_t R>
void to_json(nlohmann::json& j, ContourResult<P, L, R> const& result) {
  // An empty locus still yields the key, with an empty array.
  j = nlohmann::json::object();
  nlohmann::json& lines = j["plCurve_"] = nlohmann::json::array();
  for (std::list<P> const& l : result.plCurve()) {
    nlohmann::json line = nlohmann::json::array();
    for (P const& p : l) line.push_back(p);
    lines.push_back(std::move(line));
  }
}

// The member definitions are visible only in this source, so another point type or pair of sizes
// needs its own instantiation here and an extern declaration in the header.
template class ContourResult<ConsPoint<4>, 5, 5>;
template class ContourResult<ConsPoint<4>, 6, 14>;
template void to_json(nlohmann::json&, ContourResult<ConsPoint<4>, 5, 5> const&);
template void to_json(nlohmann::json&, ContourResult<ConsPoint<4>, 6, 14> const&);
