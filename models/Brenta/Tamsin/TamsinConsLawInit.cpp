/*
 * Fills in the fixed names, spaces and defaults once, at construction, for the getters of the
 * class to hand out. Longer names are composed from modelName_, and the flux and viscosity name
 * lists are cut from paramNames_. The parameter values themselves stay 0 here until
 * TamsinConsLaw::set_defaults() writes them.
 */
#include "TamsinConsLawInit.h"

#include "SaturationMap.h"

// The order of paramNames_ must match the indices of TamsinConsLaw's accessors: entries 0 to 9
// (vel to cng) go to the flux list, 10 to 16 (b00 to ViscParamCorr) to the viscosity list.
TamsinConsLawInit::TamsinConsLawInit()
    : paramSpan_(params_),
      modelName_("Tamsin"),
      lawType_(ConsLawType::Brenta),
      varNames_{"sw", "so"},
      speedName_("σ"),
      timeName_("t"),
      arclengthName_("ℓ"),
      paramNames_{"vel", "muw", "muo", "mug", "grw",     "gro",     "grg",          "cnw",
                  "cno", "cng", "b00", "b01", "b10",     "b11",     "coefPwo",      "coefPgo",
                  "ViscParamCorr"},
      fluxParamNames_(paramNames_.begin(), paramNames_.begin() + 10),
      viscParamNames_(paramNames_.begin() + 10, paramNames_.end()),
      stateSpaceName_(modelName_ + " state space: (sw, so)-space"),
      paramSpaceName_(modelName_ + " parameter space: (muw, muo)-space"),
      paramSpaceVarNames_{"muw", "muo"},
      fluxParamSpace_(std::make_shared<plenar::ActualSpace>("paramDomain", static_cast<unsigned>(fluxParamNames_.size()))),
      paramSpace_(std::make_shared<plenar::ActualSpace>(paramSpaceName_, 2)),
      leftWaveManSpaceName_("left " + modelName_ + " wave manifold: (sw_-, so_-, σ)-space"),
      rightWaveManSpaceName_("right " + modelName_ + " wave manifold: (sw_+, so_+, σ)-space"),
      state0VsSpeedSpaceName_(modelName_ + " state vs. speed space: (σ, sw)-space"),
      state1VsSpeedSpaceName_(modelName_ + " state vs. speed space: (σ, so)-space"),
      charPath1SpaceName_(modelName_ + " space-time: (x, t)-space for family 1"),
      charPath2SpaceName_(modelName_ + " space-time: (x, t)-space for family 2"),
      accumulationTrivial_(true),
      maxOrder_(2),
      // Outside the saturation triangle on purpose (sw negative).
      typicalState_(VecMat::makeVector(-0.99, 0.99)),
      typicalSpeed_(-42.0),
      viscosityMatrixTypeDefault_(ViscosityMatrixType::Identity) {
  // Built from the 10-dimensional flux parameter space and the 2-dimensional (muw, muo) space, so
  // both must exist by now.
  paramMap_ = std::make_shared<SaturationMap>(plenar::Space(fluxParamSpace_), plenar::Space(paramSpace_));
}
