/*
 * Computes a rarefaction curve by running an orbit from the reference state, and writes or reads
 * it as text, Matlab rows and JSON. The states in vCurve_ and the speeds in speedList_ are the
 * primary data, paired by position; the search list and the drawn polyline are derived from them
 * by rebuildPicture, which runs after both make and extract. The static text and Matlab helpers
 * take their data as arguments, so another kind of curve can use them too.
 */
#include "riemann/wavecurve/RarefactionCurve.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "helia/expect.h"
#include "results/CurrentStateSpeed.h"
#include "settings/Enums.h"

RarefactionCurve<2>::RarefactionCurve(ConsLaw<2> const& law, Boundary<2> const& boundary, Scales<2> const& scales,
                                      OrbitConfig<2> const& config, Interval const& interval, DVec const& refState,
                                      Family const& family, Sense const& sense, CurveAttributes const& attributes,
                                      Projection const& projection, CriteriaList const& extraCriteria,
                                      bool const& flag)
    : FundamentalCurve<2>(law, refState, family, sense, attributes, projection, WaveCurveType::Rarefaction),
      boundary_(boundary),
      interval_(interval),
      config_(config),
      extraCriteria_(extraCriteria),
      flag_(flag),
      orbit_(law, boundary, scales, family, sense, config, extraCriteria, flag) {}

// The reference members of the copy are bound to the same boundary, interval, configuration,
// criteria and flag as the original, so those objects must outlive the copies too. The states,
// speeds and search list are real copies, which later makes of the original do not touch.
RarefactionCurve<2>::RarefactionCurve(RarefactionCurve const& other)
    : FundamentalCurve<2>(other),
      boundary_(other.boundary_),
      interval_(other.interval_),
      config_(other.config_),
      extraCriteria_(other.extraCriteria_),
      flag_(other.flag_),
      vCurve_(other.vCurve_),
      speedList_(other.speedList_),
      stateList_(other.stateList_),
      orbit_(other.orbit_) {}

std::string const& RarefactionCurve<2>::name() const {
  static std::string const n = "Rarefaction Curve";
  return n;
}

void RarefactionCurve<2>::make() {
  if (refusedAsNotHyperbolic("RarefactionCurve<N>", "No rarefaction curve starts there")) return;
  FundamentalCurve<2>::make();
  vCurve_.clear();
  speedList_.clear();
  stateList_.clear();
  rhCurve_.clear();
  forgetPictures();
  // The lists are already empty at this point, so a start point refused here leaves an empty curve
  // rather than the previous one.
  if (refusedOutside(boundary_, "RarefactionCurve<N>", "No rarefaction curve starts there")) return;

  orbit_.orbitState().setUp(actualRefState_, actualRefState_, actualRefState_, 0.0, config_.stepSize, 0);
  // The direction is set anew for each run because the orbit object is reused and the sense may
  // have changed since the last make.
  orbit_.backward = actualSense_ == Sense::Backward;
  orbit_.makeOrbit();
  // The two lists are matched only by position from here on, so unequal lengths would attach
  // speeds to the wrong states.
  if (orbit_.points().size() != orbit_.eigenvalues().size())
    throw std::logic_error("rarefaction orbit with " + std::to_string(orbit_.points().size()) + " points and " +
                           std::to_string(orbit_.eigenvalues().size()) + " eigenvalues");
  vCurve_ = orbit_.points();
  for (Eigenvalue const& e : orbit_.eigenvalues()) speedList_.push_back(e.real);
  rebuildPicture();
}

// Everything derived is replaced from vCurve_ and speedList_, which stay untouched. Call it after
// any change to those two; otherwise searches and drawings keep using the old curve.
void RarefactionCurve<2>::rebuildPicture() {
  stateList_.assign(vCurve_.begin(), vCurve_.end());
  rhCurve_.clear();
  add_rhCurve(stateList_, speedList_, actualFamily_);
  forgetPictures();
}

void RarefactionCurve<2>::store(bool keep) {
  // An empty curve has no first speed, and front() on an empty list is undefined, so nothing is
  // made current or recorded.
  if (speedList_.empty()) return;
  CurrentStateSpeed<2>::setState(actualRefState_, "RarefactionCurve::store");
  CurrentStateSpeed<2>::setSpeed(speedList_.front(), "RarefactionCurve::store");
  if (!keep) return;
  // The record gets its own copy, and the JSON is taken from that copy, so both describe the same
  // curve even after this one is made again.
  auto copy = std::make_shared<RarefactionCurve<2>>(*this);
  record("Rarefaction Curve at point: ", copy, nlohmann::json(*copy));
}

// Any family but Slow gives the fast prefix, and any sense but Forward the backward one. Slow with
// Backward gives "fam_slow_sense_backw_", which insertMatlabRows completes to
// "fam_slow_sense_backw_rarefaction".
std::string RarefactionCurve<2>::matlabPrefix(Family family, Sense sense) {
  return std::string(family == Family::Slow ? "fam_slow_" : "fam_fast_") +
         (sense == Sense::Forward ? "sense_forw_" : "sense_backw_");
}

void RarefactionCurve<2>::insertText(std::ostream& os, std::string const& title, DVec const& refState,
                                     Family family, Sense sense, std::vector<DVec> const& states,
                                     std::list<double> const& speeds) {
  os << title << '\n'
     << "RefState\tFamily\tSense\n"
     << refState << '\t' << family << '\t' << sense << '\n'
     << "Curve size: " << states.size() << '\n'
     << "Point\tSpeed\n";
  // The speeds are walked beside the states. If they run out first, the remaining lines get speed
  // 0, so the number of lines still agrees with the written curve size: three states with two
  // speeds give three lines, the last ending in 0.
  auto s = speeds.begin();
  for (DVec const& u : states) {
    os << u << '\t' << (s != speeds.end() ? *s : 0.0) << '\n';
    if (s != speeds.end()) ++s;
  }
}

void RarefactionCurve<2>::extractText(std::istream& is, std::string const& title, DVec& refState, Family& family,
                                      Sense& sense, std::vector<DVec>& states, std::list<double>& speeds) {
  DVec state;
  Family fam = Family::Unrecognized;
  Sense sen = Sense::Unrecognized;
  std::size_t count = 0;
  is >> expect(title) >> expect("RefState\tFamily\tSense\n") >> state >> fam >> sen >> expect("Curve size: ") >>
      count >> expect("\n") >> expect("Point\tSpeed\n");
  if (!is) return;
  // The lists grow as lines arrive: the count only has to agree with them.
  std::vector<DVec> readStates;
  std::list<double> readSpeeds;
  // With a count of 3 but only two good lines, the third read fails and returns before any
  // argument is assigned. A count of 0 skips the loop and is a valid, empty curve.
  for (std::size_t i = 0; i < count; ++i) {
    DVec u;
    double s = 0.0;
    if (!(is >> u >> s >> expect("\n"))) return;
    readStates.push_back(u);
    readSpeeds.push_back(s);
  }
  // Nothing from here on can fail on input, so the arguments change together or not at all.
  refState = state;
  family = fam;
  sense = sen;
  states = std::move(readStates);
  speeds = std::move(readSpeeds);
}

// Each state becomes one matrix row with the speed in the third column. The plot lines rely on
// that layout: plot3 draws the curve over the state plane with the speed as height, while the
// reference state is marked in the plane.
void RarefactionCurve<2>::insertMatlabRows(std::ostream& os, DVec const& refState, Family family, Sense sense,
                                           std::vector<DVec> const& states, std::list<double> const& speeds,
                                           bool plot) {
  std::string const v = matlabPrefix(family, sense) + "rarefaction";
  os << "refState" << " = [" << refState << "];\n";
  os << v << " = [";
  auto s = speeds.begin();
  for (DVec const& u : states) {
    os << u << ' ' << (s != speeds.end() ? *s : 0.0) << '\n';
    if (s != speeds.end()) ++s;
  }
  os << "];\n";
  if (plot)
    os << "plot(" << "refState" << ", 'sk');\n"
       << "plot3(" << v << "(:, 1), " << v << "(:, 2), " << v << "(:, 3));\n";
}

void RarefactionCurve<2>::insert(std::ostream& os) const {
  if (outputStyle() != OutputStyle::Internal) {
    insertMatlab(os);
    return;
  }
  insertText(os, name(), actualRefState_, actualFamily_, actualSense_, vCurve_, speedList_);
}

// The plot lines are left out only for the MatlabData style; a direct call under any other style,
// Internal included, writes them.
void RarefactionCurve<2>::insertMatlab(std::ostream& os) const {
  insertMatlabRows(os, actualRefState_, actualFamily_, actualSense_, vCurve_, speedList_,
                   outputStyle() != OutputStyle::MatlabData);
}

void RarefactionCurve<2>::extract(std::istream& is) {
  extractText(is, name(), actualRefState_, actualFamily_, actualSense_, vCurve_, speedList_);
  // A failed read left the members as they were, so the derived lists still match them and need no
  // rebuild.
  if (is) rebuildPicture();
}

// Only the primary data is written; the search list and the polyline are left out because they
// follow from the states and speeds.
void to_json(nlohmann::json& j, RarefactionCurve<2> const& c) {
  j = nlohmann::json::object();
  j["family_"] = c.actualFamily();
  j["refState_"] = c.actualRefState();
  j["sense_"] = c.actualSense();
  j["speedList_"] = c.speeds();
  j["vCurve_"] = c.states();
}
