#pragma once
// What kind of plot space a space name stands for.
//
// The kind of a plot window's space is known only from its name (the names
// come from the model's conservation law). SpaceType is the one place that
// reads them: a name is a state space when "state space" occurs in it, a
// state-versus-speed plane for "state vs. speed" (any character where the
// point is), a wave manifold for "wave manifold" and a characteristic-path
// plane for "space-time"; a wave manifold is the left one when "left" occurs,
// the right one for "right", and a mapped one for neither. Every test is a
// case-sensitive search anywhere in the name.
//
// SpaceType also records the run's "Sense" and "Swap States" settings, which
// decide on which side of a wave manifold a reference state sits, and holds
// the process-wide association from a space name to the function that places
// a classified shock point into that space.
//
// All operations are static. The application builds one object to record
// its two settings; the first construction wins. GUI thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

class SpaceType {
public:
  // Places a classified shock point: writes its coordinates in a space into
  // the span.
  template <std::size_t N>
  using ShockPointMap =
      std::function<void(ClassShockPoint<N> const&, std::span<double>, ConsLaw<N> const&)>;

  // Records pointers to the two values unless pointers are recorded already.
  // The values must outlive this object; later changes of them are seen by
  // isVertical. The object that recorded them takes them back when it goes,
  // so that the application object of a later run records its own.
  SpaceType(Sense const& sense, SwapStates const& swapStates);
  ~SpaceType();
  SpaceType(SpaceType const&) = delete;
  SpaceType& operator=(SpaceType const&) = delete;

  static Sense const*& sense_ptr();
  static SwapStates const*& swapStates_ptr();

  static bool isStateSpace(std::string name);
  static bool isStateVsSpeed(std::string name);
  static bool isWaveManifold(std::string name);
  static bool isCharPath(std::string name);
  static bool isLeftWaveMan(std::string name);
  static bool isRightWaveMan(std::string name);
  // A wave manifold with neither "left" nor "right" in its name.
  static bool isMappedWaveManifold(std::string name);

  // Whether a curve classified from a reference state is drawn in this wave
  // manifold as a vertical picture above the reference state. With sense
  // Forward and no swap the left wave manifold is the vertical one, with
  // Backward the right one; a swap exchanges them. Reads the recorded
  // settings at every call; throws std::logic_error when none are recorded.
  static bool isVertical(std::string name);

  // Sets exactly one of the three: left for a left wave manifold, else right
  // for a right one, else mapped. Meant for names that are wave manifolds.
  static void findWaveManifoldMapType(std::string name, bool& left, bool& right, bool& mapped);
  // Which projections of a two-state curve are drawn in the state space:
  // both when sense or projection is Both; otherwise left for (Forward,
  // Left) and (Backward, Right), right for (Forward, Right) and (Backward,
  // Left), and neither for any other pair.
  static void findStateSpaceProjections(Sense sense, Projection projection, bool& left,
                                        bool& right);

  // The association from a space name to its shock-point map; created empty
  // on first use.
  template <std::size_t N>
  static std::map<std::string, ShockPointMap<N>>& spaceToShockPointMapAssoc();
  // A copy of the map enrolled under the name; throws std::logic_error
  // "ShockPointMap for spaceName '<name>' is not enrolled\n" when there is
  // none.
  template <std::size_t N>
  static ShockPointMap<N> shockPointMap(std::string name);

private:
  // What this object recorded, if anything.
  Sense const* recordedSense_ = nullptr;
  SwapStates const* recordedSwapStates_ = nullptr;
};

extern template std::map<std::string, SpaceType::ShockPointMap<2>>&
SpaceType::spaceToShockPointMapAssoc<2>();
extern template SpaceType::ShockPointMap<2> SpaceType::shockPointMap<2>(std::string name);
