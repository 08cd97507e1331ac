/*
 * Sorts space names by searching them for fixed words, and combines the result with two recorded
 * settings to tell where pictures go. The settings and the shock-point associations sit in
 * function-local statics that all callers share. An object has to record both settings before
 * isVertical is called; the plain name tests need none.
 */
#include "results/SpaceType.h"

#include <array>
#include <memory>
#include <regex>
#include <stdexcept>

namespace {

// The words searched for in space names.
enum Pattern {
  // These values index the regex array in found(), so both must keep the same order and length.
  StateSpaceWords,
  StateVsSpeedWords,
  WaveManifoldWords,
  SpaceTimeWords,
  LeftWord,
  RightWord,
};

// Whether the pattern occurs anywhere in the name (case-sensitive). The
// patterns are compiled once, on first use, and kept for the run.
bool found(std::string const& name, Pattern p) {
  static std::array<std::regex, 6> const patterns = {
      std::regex("state space"), std::regex("state vs. speed"), std::regex("wave manifold"),
      std::regex("space-time"),  std::regex("left"),            std::regex("right")};
  return std::regex_search(name, patterns[p]);
}

}  // namespace

SpaceType::SpaceType(Sense const& sense, SwapStates const& swapStates) {
  // Each pointer is tested by itself, and the member stays null unless this object filled the
  // empty slot; the destructor relies on that.
  if (!sense_ptr()) sense_ptr() = recordedSense_ = &sense;
  if (!swapStates_ptr()) swapStates_ptr() = recordedSwapStates_ = &swapStates;
}

SpaceType::~SpaceType() {
  // The accessors hand out writable references, so the slot is cleared only while it still holds
  // what this object put there.
  if (recordedSense_ && sense_ptr() == recordedSense_) sense_ptr() = nullptr;
  if (recordedSwapStates_ && swapStates_ptr() == recordedSwapStates_) swapStates_ptr() = nullptr;
}

Sense const*& SpaceType::sense_ptr() {
  static Sense const* p = nullptr;
  return p;
}

SwapStates const*& SpaceType::swapStates_ptr() {
  static SwapStates const* p = nullptr;
  return p;
}

bool SpaceType::isStateSpace(std::string name) { return found(name, StateSpaceWords); }
bool SpaceType::isStateVsSpeed(std::string name) { return found(name, StateVsSpeedWords); }
bool SpaceType::isWaveManifold(std::string name) { return found(name, WaveManifoldWords); }
bool SpaceType::isCharPath(std::string name) { return found(name, SpaceTimeWords); }

bool SpaceType::isLeftWaveMan(std::string name) {
  return isWaveManifold(name) && found(name, LeftWord);
}

bool SpaceType::isRightWaveMan(std::string name) {
  return isWaveManifold(name) && found(name, RightWord);
}

bool SpaceType::isMappedWaveManifold(std::string name) {
  return isWaveManifold(name) && !found(name, LeftWord) && !found(name, RightWord);
}

bool SpaceType::isVertical(std::string name) {
  if (!sense_ptr() || !swapStates_ptr())
    throw std::logic_error("SpaceType::isVertical(): no Sense and Swap States recorded");
  // Without a swap, Forward gives b = false, and a left name (r = false) is vertical since r == b.
  // With Backward and IfBackward, b and swap are both true, so r != b picks the left name again. A
  // name without "right" counts as left here.
  bool const r = found(name, RightWord);
  bool const b = *sense_ptr() == Sense::Backward;
  SwapStates const s = *swapStates_ptr();
  bool const swap = s == SwapStates::AlwaysSwap || (s == SwapStates::IfBackward && b) ||
                    (s == SwapStates::IfForward && !b);
  return swap ? r != b : r == b;
}

void SpaceType::findWaveManifoldMapType(std::string name, bool& left, bool& right, bool& mapped) {
  left = right = mapped = false;
  // Left is tested first, so a name holding both words sets left alone.
  if (isLeftWaveMan(name))
    left = true;
  else if (isRightWaveMan(name))
    right = true;
  else
    mapped = true;
}

void SpaceType::findStateSpaceProjections(Sense sense, Projection projection, bool& left,
                                          bool& right) {
  // Both has to be handled first: it equals neither side in the tests below, which would leave
  // both flags false.
  if (sense == Sense::Both || projection == Projection::Both) {
    left = right = true;
    return;
  }
  bool const fwd = sense == Sense::Forward;
  bool const bwd = sense == Sense::Backward;
  bool const l = projection == Projection::Left;
  bool const r = projection == Projection::Right;
  left = (fwd && l) || (bwd && r);
  right = (fwd && r) || (bwd && l);
}

template <std::size_t N>
std::map<std::string, SpaceType::ShockPointMap<N>>& SpaceType::spaceToShockPointMapAssoc() {
  static auto const assoc = std::make_unique<std::map<std::string, ShockPointMap<N>>>();
  return *assoc;
}

template <std::size_t N>
SpaceType::ShockPointMap<N> SpaceType::shockPointMap(std::string name) {
  auto const& assoc = spaceToShockPointMapAssoc<N>();
  // find keeps an unknown name from being added with an empty function, as operator[] would do.
  auto const it = assoc.find(name);
  if (it == assoc.end())
    throw std::logic_error("ShockPointMap for spaceName '" + name + "' is not enrolled\n");
  return it->second;
}

// The template bodies are in this source file, so another N needs its own instantiations here.
template std::map<std::string, SpaceType::ShockPointMap<2>>&
SpaceType::spaceToShockPointMapAssoc<2>();
template SpaceType::ShockPointMap<2> SpaceType::shockPointMap<2>(std::string name);
