/*
 * Builds a saddle-saddle search on top of inputs that the same object owns. The base creates the
 * locus and the closest-point search, and the derived part is wired to them. Each make then passes
 * data one way: locus, nearest transitional point, shock, connection search.
 */
#include "orbits/connections/StandaloneSSConnection.h"

#include <stdexcept>

StandaloneSSConnectionBase<2>::StandaloneSSConnectionBase(FactoryShared<Result, UnrecognizedResult> const& factory,
                                                          Scales<2> const& scales)
    : hugoniot(std::dynamic_pointer_cast<StandaloneHugoniot<2>>(factory.create("Hugoniot"))) {
  // The cast gives an empty pointer both for an empty product and for one of another type, so this
  // test must come before the dereferences below.
  if (!hugoniot) throw std::logic_error("StandaloneSSConnectionBase: the product \"Hugoniot\" is not a standalone locus");
  closestPoint = std::make_shared<ClosestFamilyPoint<2>>("StandaloneSSConnectionBase Hugoniot Closest Point",
                                                         hugoniot->classification(), scales,
                                                         hugoniot->inputRefState(), guess, closest,
                                                         ViscSignsType::Transitional);
}

void StandaloneSSConnectionBase<2>::make() {
  // The locus goes first because the closest point is looked for in its classification.
  hugoniot->make();
  closestPoint->make();
}

StandaloneSSConnection<2>::StandaloneSSConnection(FactoryShared<Result, UnrecognizedResult> const& factory,
                                                  ConsLaw<2> const& law, Scales<2> const& scales,
                                                  Boundary<2> const& boundary, ProfileODEConfig<2> const& config,
                                                  CurveAttributes const& attributes, Line<2> const& sectionLine,
                                                  ShockWave<2>& shockWave)
    : StandaloneSSConnectionBase<2>(factory, scales),
      SSConnection<2>(factory, *closestPoint, law, hugoniot->inputRefState(), hugoniot->inputSense(), scales,
                      boundary, config, attributes, sectionLine, shockWave) {}

void StandaloneSSConnection<2>::make() {
  StandaloneSSConnectionBase<2>::make();
  // The shock is shared with other computations, so all its inputs are written again on each make,
  // before the search starts.
  shockWave_.refState_ = hugoniot->inputRefState();
  shockWave_.oppState_ = closest;
  shockWave_.sense_ = hugoniot->inputSense();
  shockWave_.set_from_ref_opp_sense(ssLaw_, ssScales_, Family::Transitional);
  SSConnection<2>::make();
}
