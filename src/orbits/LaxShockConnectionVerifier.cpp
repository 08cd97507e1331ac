/*
 * Chooses from the viscosity signs of a shock which end its orbit leaves from, which
 * eigen-direction it follows and which state is the reference. defineManifold() returns true when
 * these are set and an orbit has to be computed. It returns false with connected_ set for a weak
 * shock whose states coincide, and false after a warning for signs it does not know.
 */
#include "orbits/LaxShockConnectionVerifier.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "orbits/OrbitsChannels.h"

namespace {
template <std::size_t K>
bool among(std::string const& signs, std::array<std::string_view, K> const& list) {
  return std::find(list.begin(), list.end(), signs) != list.end();
}

// The 1-shocks: started from the right state along its slow direction with
// the left state as reference.
constexpr std::array<std::string_view, 10> slowSigns = {"++-+", "0+-+", "++0+", "++-0", "-+-+",
                                                        "-0-+", "+.-+", "0.-+", "+.0+", "+.-0"};
// The 2-shocks: started from the left state along its fast direction with
// the right state as reference.
constexpr std::array<std::string_view, 9> fastSigns = {"-+--", "-+-0", "-0--", "0+--", "-+0+",
                                                       "-+-.", "-+0.", "-0-.", "0+-."};
}  // namespace

LaxShockConnectionVerifier<2>::LaxShockConnectionVerifier(ProfileODEOrbit<2>::ResultFactory const& factory,
                                                         ConsLaw<2> const& law, Scales<2> const& scales,
                                                         Boundary<2> const& boundary,
                                                         ProfileODEConfig<2> const& config,
                                                         CurveAttributes const& attributes, ShockWave<2> const& shock,
                                                         bool const& stepwise)
    : ConnectionVerifier<2>(factory, law, scales, boundary, config, attributes, shock, stepwise) {
  fitToShock_ = true;
}

bool LaxShockConnectionVerifier<2>::defineManifold(ShockWave<2>& shockWave, bool& startFromLeft,
                                                   unsigned long& evIndex, ManifoldDirection& manifoldDirection) {
  std::string const& signs = shockWave.viscSigns_;
  // The shortcut needs both one of these two patterns and states that agree to within 20 times the
  // weak-shock tolerances; a relative tolerance of 1e-4, for instance, is widened to 2e-3. Neither
  // pattern occurs in the two lists, so with states further apart it ends in the warning below.
  if ((signs == "0+0+" || signs == "-0-0") &&
      Scales<2>::cancel(shockWave.refState_, shockWave.oppState_, 20.0 * scales_.weakShockReltol_,
                        20.0 * scales_.weakShockAbstol_)) {
    connected_ = true;
    return false;
  }
  if (Debug::debugging(OrbitsChannels::connectionVerifier))
    std::cerr << "LaxShockConnectionVerifier<2>::defineManifold():\n"
              << "viscosity signs for points " << shockWave.leftState() << " and " << shockWave.rightState()
              << " are: " << signs << '\n';
  // The lists have no entry in common, so the order of the two tests does not matter. The signs
  // "++-+" give a start at the right state with index 0, and "-+--" a start at the left state with
  // index 1.
  if (among(signs, slowSigns)) {
    setSense(shockWave, Sense::Forward);
    startFromLeft = false;
    evIndex = 0;
  } else if (among(signs, fastSigns)) {
    setSense(shockWave, Sense::Backward);
    startFromLeft = true;
    evIndex = 1;
  } else {
    // The output arguments keep the caller's values on this path, so they mean nothing unless the
    // result is true.
    ErrorLines::warning("LaxShockConnectionVerifier<2>::defineManifold(): unrecognized viscosity signs: ", signs, '\n',
                        shockWave, '\n');
    return false;
  }
  // An eigenvector is determined only up to its sign, so both branches along it are candidates.
  manifoldDirection = ManifoldDirection::Bidirectional;
  dumpSettings(startFromLeft, evIndex, manifoldDirection);
  return true;
}
