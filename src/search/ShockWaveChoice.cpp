/*
 * Builds a shock from a point searched on a Hugoniot locus. Each constructor sets one of two
 * selector pointers, and make and refState branch on which is non-null. make searches the matching
 * locus, fills shockWave_ from the reference state and the found point, and copies it to the
 * target. store and geomObj read shockWave_, so they reflect the last make.
 */
#include "search/ShockWaveChoice.h"

#include <stdexcept>

#include "results/CurrentStateSpeed.h"
#include "loci/ShockWaveResult.h"
#include "search/ClassStateClosestPoint.h"
#include "search/ConsStateClosestPoint.h"

ShockWaveChoice<2>::ShockWaveChoice(ConsLaw<2> const& law, Scales<2> const& scales,
                                    CalcModeSelectorResult<UnclassifiedHugoniot<2>> const& selector,
                                    DVec const& guess, Family const& family, Sense const& sense,
                                    ShockWave<2>& target)
    : law_(law), scales_(scales), guess_(guess), family_(family), sense_(sense), target_(target),
      unclassifiedSelector_(&selector) {}

ShockWaveChoice<2>::ShockWaveChoice(ConsLaw<2> const& law, Scales<2> const& scales,
                                    CalcModeSelectorResult<Hugoniot<2>> const& selector, DVec const& guess,
                                    Family const& family, Sense const& sense, ShockWave<2>& target)
    : law_(law), scales_(scales), guess_(guess), family_(family), sense_(sense), target_(target),
      classifiedSelector_(&selector) {}

ShockWaveChoice<2>::DVec const& ShockWaveChoice<2>::refState() const {
  if (classifiedSelector_ != nullptr) return classifiedSelector_->selected().refState();
  if (unclassifiedSelector_ != nullptr) return unclassifiedSelector_->selected().refState();
  throw std::logic_error("null pointer");
}

void ShockWaveChoice<2>::make() {
  // The search reports an empty locus or a failed search itself; the shock
  // is built from whatever the found point then holds.
  if (classifiedSelector_ != nullptr) {
    Hugoniot<2> const& locus = classifiedSelector_->selected();
    // The search object is local, but it writes through its output reference into foundPoint_,
    // which outlives it.
    ClassStateClosestPoint<2> search("Hugoniot", locus.plCurve(), scales_, refState(), guess_, foundPoint_);
    search.make();
  } else if (unclassifiedSelector_ != nullptr) {
    ConsStateClosestPoint<2> search("Hugoniot", unclassifiedSelector_->selected().cCurve_, scales_, guess_,
                                    foundPoint_);
    search.make();
  } else {
    throw std::logic_error("null pointer");
  }
  // Both states and the sense must be in place before set_from_ref_opp_sense, which completes the
  // shock from them.
  shockWave_.refState_ = refState();
  shockWave_.oppState_ = foundPoint_;
  shockWave_.sense_ = sense_;
  shockWave_.set_from_ref_opp_sense(law_, scales_, family_);
  // Copied last, so an exception earlier in make leaves the target as it was; being a copy, later
  // changes to the target do not reach store or the picture.
  target_ = shockWave_;
}

void ShockWaveChoice<2>::store(bool) {
  CurrentStateSpeed<2>::setState(shockWave_.oppState_, "ShockWaveChoice::store");
  CurrentStateSpeed<2>::setSpeed(shockWave_.shockSpeed_, "ShockWaveChoice::store");
}

plenar::GeomObj ShockWaveChoice<2>::geomObj(plenar::Space const& space) const {
  return ShockWaveResult<2>::shockPicture(space, shockWave_);
}
