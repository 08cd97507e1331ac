/*
 * Contours the double sonic locus by handing a jet, and where wanted the speed equations of both
 * families, to contourResult_, which keeps the curve that the drawing and JSON code then reads.
 * The law, the families and the precalculation flag are held by reference, so make() sees their
 * values at the time of the call, and they must outlive this object and its copies, which refer to
 * the same ones.
 */
#include "loci/UnclassifiedDoubleSonic.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "loci/DoubleSonicExpression.h"
#include "loci/DoubleSonicJet.h"
#include "loci/LociChannels.h"
#include "loci/StoreWithJSON.h"
#include "numerics/conslaw/ShockExpression.h"
#include "riemann/expression/EquationSpeed.h"

UnclassifiedDoubleSonic::UnclassifiedDoubleSonic(ConsLaw<2> const& law, Grid<2> const& leftGrid,
                                                 Grid<2> const& rightGrid, Family const& leftFamily,
                                                 Family const& rightFamily, Sense const& sense,
                                                 Projection const& projection, ParallelMode const& parallelMode,
                                                 bool const& noPrecalculation, double const& exclusionFactor)
    : UnclassifiedDoubleSonicBase(law), law_(law), noPrecalculation_(noPrecalculation), leftFamily_(leftFamily),
      rightFamily_(rightFamily),
      contourResult_(law, leftGrid, rightGrid, sense, projection, parallelMode, exclusionFactor) {}

std::string const& UnclassifiedDoubleSonic::name() const {
  static std::string const n = "Unclassified Double Sonic";
  return n;
}

void UnclassifiedDoubleSonic::make() {
  DoubleSonicJet const jet(law_, leftFamily_, rightFamily_);
  if (noPrecalculation_) {
    contourResult_.noPreCalcMake(jet, CurveType::DoubleSonic);
    return;
  }
  // Only the precalculated path needs the speed equations, one per family, and the expression that
  // joins their node values; the jet goes to both paths.
  EquationSpeed<2> const left(law_, leftFamily_), right(law_, rightFamily_);
  DoubleSonicExpression const expression;
  contourResult_.preCalcMake(jet, left, right, expression, CurveType::DoubleSonic);
}

// The name is a constant, so each kept locus goes into the tables under the same key.
void UnclassifiedDoubleSonic::store(bool keep) {
  if (keep) storeWithJSON(*this);
}

plenar::GeomObj UnclassifiedDoubleSonic::stateSpaceGeomObj(plenar::Space const& space) const {
  auto const& corresp = correspondence();
  // The search and the output serve the debug channel alone and need a valid correspondence; the
  // drawing returned is the same either way.
  if (Debug::debugging(LociChannels::unclassifiedDoubleSonic) && corresp.isValid()) {
    Correspondence<2, ConsPoint<4>>::Iterator it{};
    double t = 0.0;
    corresp.closest_left_point(VecMat::makeVector(0.0, 0.5), it, t);
    std::cerr << "closest left point: " << Correspondence<2, ConsPoint<4>>::point(it, t, true) << '\n'
              << "corresponding right point: " << Correspondence<2, ConsPoint<4>>::corresponding_point(it, t, true)
              << '\n'
              << "*iter = " << it->coords_ << '\n'
              << "*(++iter) = " << std::next(it)->coords_ << '\n'
              << "alpha = " << t << '\n';
  }
  return contourResult_.stateSpaceGeomObj(space);
}

// Splits each 4-D point into its two states and lifts both to their common shock speed:
// coordinates (1, 2, 3, 4) with speed 0.5 give (1, 2, 0.5) on the left polyline and (3, 4, 0.5) on
// the right. Equal indices on the two polylines therefore belong to the same pair, which holds
// only while i advances once per point.
plenar::GeomObj UnclassifiedDoubleSonic::waveManifoldGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  ShockExpression<2> const speed(law_);
  for (auto const& line : plCurve()) {
    plenar::Polyline left(space, line.size()), right(space, line.size());
    std::size_t i = 0;
    for (ConsPoint<4> const& p : line) {
      double const s =
          speed.get(VecMat::makeVector(p.coords_[0], p.coords_[1]), VecMat::makeVector(p.coords_[2], p.coords_[3]));
      for (std::size_t k = 0; k < 2; ++k) {
        left[i][k] = p.coords_[k];
        right[i][k] = p.coords_[2 + k];
      }
      left[i][2] = right[i][2] = s;
      ++i;
    }
    scene.add(left);
    scene.add(right);
  }
  return scene;
}

void to_json(nlohmann::json& j, UnclassifiedDoubleSonic const& locus) {
  nlohmann::json c;
  to_json(c, locus.contourResult());
  j = nlohmann::json{{"contourResult_", c}};
}
