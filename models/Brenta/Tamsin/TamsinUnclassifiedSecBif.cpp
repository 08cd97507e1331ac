/*
 * Connects the closed-form pairs to the interface of the contoured locus: make fills pairs_, and
 * the picture, the JSON and the correspondence read that one container. Scales, sense and
 * projection are held by reference, so they must outlive the object, and a changed value acts at
 * the next make or picture.
 */
#include "TamsinUnclassifiedSecBif.h"

#include <nlohmann/json.hpp>

#include "loci/StoreWithJSON.h"

TamsinUnclassifiedSecBif::TamsinUnclassifiedSecBif(ConsLaw<2> const& law, Scales<2> const& scales,
                                                   Grid<2> const& leftGrid, Grid<2> const& rightGrid,
                                                   ParallelMode const& parallelMode, bool const& noPrecalculation,
                                                   double const& exclusionFactor, Sense const& sense,
                                                   Projection const& projection)
    : UnclassifiedSecBif(law, leftGrid, rightGrid, sense, projection, parallelMode, noPrecalculation,
                         exclusionFactor),
      scales_(scales), secBifSense_(sense), secBifProjection_(projection), correspondence_(pairs_) {}

// The correspondence is built anew on this object's pairs_, as a copied one could still answer
// from the other locus. It relies on pairs_ being declared, and so initialised, before
// correspondence_.
TamsinUnclassifiedSecBif::TamsinUnclassifiedSecBif(TamsinUnclassifiedSecBif const& other)
    : UnclassifiedSecBif(other), scales_(other.scales_), secBifSense_(other.secBifSense_),
      secBifProjection_(other.secBifProjection_), pairs_(other.pairs_), correspondence_(pairs_) {}

void TamsinUnclassifiedSecBif::make() {
  auto const params = law_.params();
  TamsinSecBifPairs::make(pairs_, params[1], params[2], params[3], scales_.max_n_points_);
}

void TamsinUnclassifiedSecBif::store(bool keep) {
  if (keep) storeWithJSON(*this);
}

plenar::GeomObj TamsinUnclassifiedSecBif::stateSpaceGeomObj(plenar::Space const& space) const {
  return TamsinSecBifPairs::stateSpacePicture(pairs_, secBifSense_, secBifProjection_, space);
}

void to_json(nlohmann::json& j, TamsinUnclassifiedSecBif const& locus) { TamsinSecBifPairs::to_json(j, locus.pairs_); }
