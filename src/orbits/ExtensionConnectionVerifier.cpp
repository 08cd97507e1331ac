/*
 * Looks for the connecting orbit of a sonic shock in at most two passes, the second with the sense
 * of the first reversed. make() copies the bound shock, has the base class set up and run an
 * orbit, and repeats this only if the first pass did not connect. defineManifold() looks up the
 * viscosity signs in a table to get the start side, eigen-direction and first sense. The flag
 * remake_ marks a second pass as pending and survives between calls, since in stepwise mode one
 * search can span several make() calls.
 */
#include "orbits/ExtensionConnectionVerifier.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>
#include <vector>

#include "helia/Debug.h"
#include "settings/EnumIO.h"
#include "helia/ErrorLines.h"
#include "orbits/OrbitsChannels.h"

namespace {
char const* tf(bool b) { return b ? "true" : "false"; }

template <std::size_t K>
bool among(std::string const& signs, std::array<std::string_view, K> const& list) {
  // The comparison is exact: a '.' in a pattern matches only a '.' in the signs and is no
  // wildcard.
  return std::find(list.begin(), list.end(), signs) != list.end();
}

// The sign types a sonic shock of each family may have. Function-local
// statics: built once, safely, whichever thread comes first.
std::vector<ViscSignsType> const& slowTypes() {
  static std::vector<ViscSignsType> const types = {
      ViscSignsType::Slow_RefState,          ViscSignsType::Slow_Inflection,
      ViscSignsType::Slow_Left_Sonic,        ViscSignsType::Slow_Right_Sonic,
      ViscSignsType::Slow_Slow_Double_Sonic, ViscSignsType::Slow_Fast_Double_Sonic,
      ViscSignsType::Fast_Slow_Double_Sonic, ViscSignsType::Overcompressive_Slow_Left_Sonic};
  return types;
}
std::vector<ViscSignsType> const& fastTypes() {
  // The mixed types Slow_Fast and Fast_Slow stand in both lists, so a shock of either family may
  // have them.
  static std::vector<ViscSignsType> const types = {
      ViscSignsType::Fast_RefState,          ViscSignsType::Fast_Inflection,
      ViscSignsType::Fast_Shock,             ViscSignsType::Fast_Right_Sonic,
      ViscSignsType::Fast_Left_Sonic,        ViscSignsType::Fast_Fast_Double_Sonic,
      ViscSignsType::Fast_Slow_Double_Sonic, ViscSignsType::Slow_Fast_Double_Sonic,
      ViscSignsType::Overcompressive_Fast_Right_Sonic};
  return types;
}

// The rows of the dispatch: start side, eigen-direction (2: both) and the
// sense of the first pass.
struct Row {
  std::array<std::string_view, 4> signs;
  bool startFromLeft;
  unsigned long evIndex;
  Sense firstSense;
  bool correctDirectionIsRemake;  // for the debug lines
  bool towardIsRemake;
};
// For example, signs "0+-+" pick the first row: start not from the left, eigen-direction 0, first
// pass Forward and so second pass Backward.
constexpr std::array<Row, 6> rows = {{
    {{"0+-+", "0.-+", "0+0+", ""}, false, 0, Sense::Forward, true, false},
    {{"++0+", "+.0+", "", ""}, false, 0, Sense::Backward, true, true},
    {{"-+-0", "-+0.", "-0-0", ""}, true, 1, Sense::Backward, true, true},
    {{"-0--", "-0-.", "", ""}, true, 1, Sense::Backward, true, false},
    {{"0+--", "0.--", "0+-.", "0.-."}, false, 2, Sense::Backward, false, false},
    {{"++-0", "+.-0", "++0.", "+.0."}, true, 2, Sense::Forward, false, false},
}};
}  // namespace

ExtensionConnectionVerifier<2>::ExtensionConnectionVerifier(ProfileODEOrbit<2>::ResultFactory const& factory,
                                                            ConsLaw<2> const& law, Scales<2> const& scales,
                                                            Boundary<2> const& boundary,
                                                            ProfileODEConfig<2> const& config,
                                                            CurveAttributes const& attributes,
                                                            ShockWave<2> const& shock, Family const& family,
                                                            bool const& stepwise)
    : ConnectionVerifier<2>(factory, law, scales, boundary, config, attributes, shock, stepwise),
      extensionShock_(shock),
      family_(family) {}

bool ExtensionConnectionVerifier<2>::defineManifold(ShockWave<2>& shockWave, bool& startFromLeft,
                                                    unsigned long& evIndex, ManifoldDirection& manifoldDirection) {
  std::string const& signs = shockWave.viscSigns_;
  // The family's signs sit at p and p + 2: 0 and 2 for Slow, 1 and 3 for Fast. With "0+-+", Slow
  // passes because signs[0] is '0', while Fast finds '+' twice and gets the warning. The search
  // goes on either way.
  std::size_t const p = family_ == Family::Slow ? 0 : 1;
  if (signs.size() == 4 && signs[p] != '0' && signs[p + 2] != '0')
    ErrorLines::warning("ExtensionConnectionVerifier<2>::defineManifold():\nincompatibility between family = ", family_,
                        " and viscSigns = ", signs, '\n', "viscSigns[", p, "] != 0and viscSigns[", p + 2, "] != 0\n");
  // When both states coincide within the weak-shock tolerances there is no orbit to follow, so the
  // shock counts as connected and no manifold is defined.
  if ((signs == "0+0+" || signs == "-0-0") &&
      Scales<2>::cancel(shockWave.refState_, shockWave.oppState_, scales_.weakShockReltol_,
                        scales_.weakShockAbstol_)) {
    connected_ = true;
    return false;
  }
  auto const& types = family_ == Family::Slow ? slowTypes() : fastTypes();
  // A mismatch only warns; the dispatch below goes by the signs alone.
  if (std::find(types.begin(), types.end(), shockWave.viscSignsType_) == types.end())
    ErrorLines::warning("ExtensionConnectionVerifier<2>::defineManifold(): incompatibility between family = ", family_,
                        " and viscSignsType = ", shockWave.viscSignsType_, '\n', "s: ", shockWave, '\n');
  bool const debug = Debug::debugging(OrbitsChannels::connectionVerifier);
  if (debug)
    std::cerr << "\nExtensionConnectionVerifier<2>::defineManifold():\n"
              << "viscosity signs for points " << shockWave.leftState() << " and " << shockWave.rightState()
              << " are: " << signs << '\n'
              << "in_remake_: " << tf(in_remake_) << '\n';
  Row const* row = nullptr;
  for (Row const& r : rows)
    if (among(signs, r.signs)) row = &r;
  if (!row) {
    ErrorLines::warning("ExtensionConnectionVerifier<2>::defineManifold(): viscosity signs ", signs,
                        " are unrecognized for an extension\n", shockWave, '\n');
    // remake_ is left unset here, so make() does not try a second pass for unknown signs.
    return false;
  }
  startFromLeft = row->startFromLeft;
  evIndex = row->evIndex;
  // The second pass reverses the sense left by the first. Only the first pass sets remake_, which
  // limits the search to two.
  if (in_remake_) {
    flipSense(shockWave);
  } else {
    setSense(shockWave, row->firstSense);
    remake_ = true;
  }
  manifoldDirection = ManifoldDirection::Bidirectional;
  dumpSettings(startFromLeft, evIndex, manifoldDirection);
  if (debug)
    std::cerr << "correct_direction: " << tf(row->correctDirectionIsRemake && in_remake_) << '\n'
              << "toward_equilibrium: " << tf(row->towardIsRemake && in_remake_) << '\n';
  return true;
}

void ExtensionConnectionVerifier<2>::make() {
  // A call is fresh only if no orbit is in progress and no second pass is pending; otherwise it
  // resumes the earlier search and must not reload the shock.
  bool const fresh = !inProgress_ && !remake_;
  if (fresh) {
    working() = extensionShock_;
    secondPassRan_ = false;
    if (!working().isValid_) {
      ErrorLines::warning("ExtensionConnectionVerifier::make(): shock wave is invalid\n", working(), '\n');
      connected_ = false;
      return;
    }
    savedShockWave_ = working();
  }
  // One pass, and when it fails and a second one is pending, the second.
  for (int pass = 0; pass < 2; ++pass) {
    if (!inProgress_) {
      if (remake_) {
        // Start again from the saved shock, since the first pass worked on working() itself.
        // in_remake_ is raised only around make_init(), where defineManifold() needs it to tell
        // the passes apart.
        working() = savedShockWave_;
        in_remake_ = true;
        remake_ = false;
        secondPassRan_ = true;
      }
      make_init();
      in_remake_ = false;
      // Saved after the setup so that the copy carries the sense chosen for the first pass;
      // flipping the sense of the original input could repeat that pass.
      savedShockWave_ = working();
    }
    make_continue();
    if (stepwise_) {
      // Leave with the flags untouched so that the next make() call continues the orbit or begins
      // the second pass.
      if ((inProgress_ || remake_) && !connected_) return;
      showResultIfDebugging();
      remake_ = false;
      return;
    }
    if (!(remake_ && !connected_)) break;
  }
  showResultIfDebugging();
  // After a first pass that connected, remake_ is still set; left so, the next make() would take
  // itself for the second pass of this shock.
  remake_ = false;
}
