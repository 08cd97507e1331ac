/*
 * Selects one of two ways to contour the locus and leaves the outcome in contourResult_, which
 * also supplies the picture, the curve and the JSON. The flag that selects the way is held by
 * reference and read at each make(), so a change to it takes effect at the next make() without
 * rebuilding the object. The law and the flag must therefore outlive the object and its copies.
 */
#include "loci/UnclassifiedSecBif.h"

#include <nlohmann/json.hpp>

#include "loci/SecBifExpression.h"
#include "loci/SecBifJet.h"
#include "loci/SecBifLeftMapping.h"
#include "loci/SecBifRightMapping.h"
#include "loci/StoreWithJSON.h"

UnclassifiedSecBif::UnclassifiedSecBif(ConsLaw<2> const& law, Grid<2> const& leftGrid, Grid<2> const& rightGrid,
                                       Sense const& sense, Projection const& projection,
                                       ParallelMode const& parallelMode, bool const& noPrecalculation,
                                       double const& exclusionFactor)
    : UnclassifiedSecBifBase(law), law_(law), noPrecalculation_(noPrecalculation),
      contourResult_(law, leftGrid, rightGrid, sense, projection, parallelMode, exclusionFactor) {}

std::string const& UnclassifiedSecBif::name() const {
  static std::string const n = "Unclassified Secondary Bifurcation";
  return n;
}

void UnclassifiedSecBif::make() {
  SecBifJet const jet(law_);
  if (noPrecalculation_) {
    contourResult_.noPreCalcMake(jet, CurveType::SecondaryBifurcation);
    return;
  }
  SecBifLeftMapping<2> const left(law_);
  SecBifRightMapping<2> const right(law_);
  SecBifExpression const expression;
  contourResult_.preCalcMake(jet, left, right, expression, CurveType::SecondaryBifurcation);
}

void UnclassifiedSecBif::store(bool keep) {
  if (keep) storeWithJSON(*this);
}

plenar::GeomObj UnclassifiedSecBif::stateSpaceGeomObj(plenar::Space const& space) const {
  return contourResult_.stateSpaceGeomObj(space);
}

void to_json(nlohmann::json& j, UnclassifiedSecBif const& locus) {
  // The contour result is converted by itself first, so that its keys end up nested under
  // "contourResult_" and not at the top level.
  nlohmann::json c;
  to_json(c, locus.contourResult());
  j = nlohmann::json{{"contourResult_", c}};
}
