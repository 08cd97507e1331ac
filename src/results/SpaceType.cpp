#include "results/SpaceType.h"

#include <memory>
#include <regex>
#include <stdexcept>

namespace {

// Each pattern is compiled once, on first use, and kept for the run.
std::regex const& statePattern() {
  static std::regex const r("state space", std::regex::ECMAScript);
  return r;
}
std::regex const& stateVsSpeedPattern() {
  static std::regex const r("state vs. speed", std::regex::ECMAScript);
  return r;
}
std::regex const& waveManifoldPattern() {
  static std::regex const r("wave manifold", std::regex::ECMAScript);
  return r;
}
std::regex const& spaceTimePattern() {
  static std::regex const r("space-time", std::regex::ECMAScript);
  return r;
}
std::regex const& leftPattern() {
  static std::regex const r("left", std::regex::ECMAScript);
  return r;
}
std::regex const& rightPattern() {
  static std::regex const r("right", std::regex::ECMAScript);
  return r;
}

bool search(std::string const& name, std::regex const& pattern) {
  return std::regex_search(name, pattern);
}

}  // namespace

SpaceType::SpaceType(Sense const& sense, SwapStates const& swapStates) {
  if (!sense_ptr()) sense_ptr() = &sense;
  if (!swapStates_ptr()) swapStates_ptr() = &swapStates;
}

Sense const*& SpaceType::sense_ptr() {
  static Sense const* p = nullptr;
  return p;
}

SwapStates const*& SpaceType::swapStates_ptr() {
  static SwapStates const* p = nullptr;
  return p;
}

bool SpaceType::isStateSpace(std::string name) { return search(name, statePattern()); }
bool SpaceType::isStateVsSpeed(std::string name) { return search(name, stateVsSpeedPattern()); }
bool SpaceType::isWaveManifold(std::string name) { return search(name, waveManifoldPattern()); }
bool SpaceType::isCharPath(std::string name) { return search(name, spaceTimePattern()); }

bool SpaceType::isLeftWaveMan(std::string name) {
  return isWaveManifold(name) && search(name, leftPattern());
}

bool SpaceType::isRightWaveMan(std::string name) {
  return isWaveManifold(name) && search(name, rightPattern());
}

bool SpaceType::isMappedWaveManifold(std::string name) {
  return isWaveManifold(name) && !search(name, leftPattern()) && !search(name, rightPattern());
}

bool SpaceType::isVertical(std::string name) {
  if (!sense_ptr() || !swapStates_ptr())
    throw std::logic_error("SpaceType::isVertical(): no Sense and Swap States recorded");
  bool const r = search(name, rightPattern());
  bool const b = *sense_ptr() == Sense::Backward;
  SwapStates const s = *swapStates_ptr();
  bool const swap = s == SwapStates::AlwaysSwap || (s == SwapStates::IfBackward && b) ||
                    (s == SwapStates::IfForward && !b);
  return swap ? r != b : r == b;
}

void SpaceType::findWaveManifoldMapType(std::string name, bool& left, bool& right, bool& mapped) {
  left = right = mapped = false;
  if (isLeftWaveMan(name))
    left = true;
  else if (isRightWaveMan(name))
    right = true;
  else
    mapped = true;
}

void SpaceType::findStateSpaceProjections(Sense sense, Projection projection, bool& left,
                                          bool& right) {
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
  auto const it = assoc.find(name);
  if (it == assoc.end())
    throw std::logic_error("ShockPointMap for spaceName '" + name + "' is not enrolled\n");
  return it->second;
}

template std::map<std::string, SpaceType::ShockPointMap<2>>&
SpaceType::spaceToShockPointMapAssoc<2>();
template SpaceType::ShockPointMap<2> SpaceType::shockPointMap<2>(std::string name);
