/*
 * Turns a computed rarefaction orbit, or its saved text, into a component holding one
 * interpolation curve plus a list of shock points derived from it. Data enters through make_from
 * or extract; both fill the curve first and then call make_rhComp, which reads the finished curve.
 * The curve object is shared with the base class, so it is refilled in place rather than replaced.
 */
#include "riemann/wavecurve/RarefactionComponent.h"

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "helia/ErrorLines.h"
#include "helia/expect.h"
#include "settings/EnumIO.h"

// The base class receives the same shared pointer that this class keeps, so both see every later
// refill of the curve.
RarefactionComponent<2>::RarefactionComponent(Family family, Sense sense, Ptr parent)
    : WaveCurveComponent<2>(WaveCurveType::Rarefaction, family, sense, std::move(parent)),
      rarefInterpCurvePtr_(std::make_shared<RarefactionInterpCurve<2>>(family, sense)) {
  setCurve(rarefInterpCurvePtr_);
}

std::string const& RarefactionComponent<2>::search_string() const {
  static std::string const name = "Rarefaction Component";
  return name;
}

void RarefactionComponent<2>::make_from(std::vector<DVec> const& orbit, std::vector<Eigenvalue> const& eigenvalues,
                                        std::string const& stoppingReason) {
  if (orbit.size() != eigenvalues.size()) throw std::logic_error("rarefOrbitLCurve.size() == eigenvalueList.size()");
  // The parent is asked before anything is cleared, so the exception for a missing parent leaves
  // the old curve and shock points intact.
  WaveCurveEndType const startType = requiredParent().endType();
  RarefactionInterpCurve<2>& curve = *rarefInterpCurvePtr_;
  curve.resize(0);
  shockPoints_.clear();
  if (orbit.empty()) return;
  curve.resize(orbit.size());
  // Only the real part of each eigenvalue is kept, as the speed at the state with the same index.
  for (std::size_t i = 0; i < orbit.size(); ++i) curve.set(i, orbit[i], eigenvalues[i].real);
  setCurve(rarefInterpCurvePtr_);
  setStart(orbit.front());
  setEnd(orbit.back());
  setStartType(startType);
  setEndType(calculateEndType(stoppingReason));
  make_rhComp();
}

WaveCurveEndType RarefactionComponent<2>::calculateEndType(std::string const& reason) const {
  if (reason == "Inflection") return WaveCurveEndType::Inflection;
  if (reason == "Boundary" || reason == "Cube" || reason == "ConvexRegion" || reason == "Singularity")
    return WaveCurveEndType::Boundary;
  if (reason == "Coincidence") return WaveCurveEndType::Coincidence;
  std::ostringstream os;
  os << "RarefactionComponent<N>::calculateEndType(): WaveCurveEndType::UNRECOGNIZED\n"
     << "stoppingReason = " << reason << '\n';
  ErrorLines::warning(os.str());
  return WaveCurveEndType::Unrecognized;
}

// This appends without clearing, so callers empty shockPoints_ beforehand; otherwise a second run
// would list every state twice.
void RarefactionComponent<2>::make_rhComp() {
  RarefactionInterpCurve<2> const& curve = *rarefInterpCurvePtr_;
  for (std::size_t i = 0; i < curve.size(); ++i)
    shockPoints_.push_back(stationaryShockPoint(curve.state(i), curve.speed(i), family()));
}

void RarefactionComponent<2>::insert(std::ostream& os) const {
  os << search_string() << '\n';
  WaveCurveComponent<2>::insert(os);
  RarefactionInterpCurve<2> const& curve = *rarefInterpCurvePtr_;
  os << "RarefInterpCurvePtr::size(): " << curve.size() << '\n' << "Point\tSpeed\n";
  for (std::size_t i = 0; i < curve.size(); ++i) os << curve.state(i) << '\t' << curve.speed(i) << '\n';
}

void RarefactionComponent<2>::extract(std::istream& is) {
  expectSearchString(is, search_string());
  Record const record = readRecord(is);
  std::size_t n = 0;
  is >> expect("RarefInterpCurvePtr::size(): ") >> n >> expect("\n") >> expect("Point\tSpeed\n");
  std::vector<DVec> states;
  std::vector<double> speeds;
  readStateSpeedLines(is, n, states, speeds);
  // Everything up to here went into locals. A short or malformed record therefore returns with the
  // component unchanged, and only a complete one reaches assign and the refill below.
  if (!is) return;
  assign(record);
  RarefactionInterpCurve<2>& curve = *rarefInterpCurvePtr_;
  curve.resize(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) curve.set(i, states[i], speeds[i]);
  shockPoints_.clear();
  make_rhComp();
}
