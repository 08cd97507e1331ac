/*
 * Computes an extension as the contour of a three-dimensional problem whose unknowns are a state
 * and the parameter of a base curve. The raw contour points go into multiPolyline3_, and
 * make_plCurve turns them into pairs of states in plCurve_. The family, sense and side are copied
 * at the start of make for use by the computation and the Matlab output. State-space pictures come
 * from the pairs; wave-manifold pictures and Matlab data come from the raw points, with the speed
 * computed again for each.
 */
#include "extension/Extension.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "plenar/Attribute.h"
#include "helia/Debug.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "results/JSONTable.h"
#include "concept/Compose.h"
#include "helia/expect.h"
#include "extension/ExtensionExpression.h"
#include "extension/ExtensionJet.h"
#include "riemann/contour/Contour.h"
#include "riemann/contour/Nearby3CubesExclusion.h"
#include "riemann/expression/Equation.h"
#include "riemann/expression/EquationSpeed.h"
#include "helia/ErrorLines.h"
#include "riemann/RiemannChannels.h"

// The settings, grids and law are kept as references and the base curve as a pointer, so all of
// them must outlive the object. Changes to the settings take effect at the next make.
Extension<ConsPoint<4>>::Extension(ConsLaw<2> const& law, Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
                                   ::Curve<2> const& baseCurve, Family const& family, Sense const& sense,
                                   CurveAttributes const& attributes, Projection const& projection,
                                   CharacteristicSide const& side, ParallelMode const& parallelMode,
                                   double const& exclusionFactor, bool refine)
    : PLCurvePlotter<2, ConsPoint<4>>(law), family_(family), sense_(sense), attributes_(attributes),
      projection_(projection), side_(side), baseCurve_(&baseCurve), law_(law), stateGrid_(stateGrid),
      parameterGrid_(parameterGrid), parallelMode_(parallelMode), exclusionFactor_(exclusionFactor),
      correspondence_(plCurve_), eigenvalues_(law), refine_(refine) {}

// The correspondence is built over the copy's own plCurve_, and both popping tables are rekeyed
// from other's lines to the copied ones; taken over unchanged they would refer to the lines of
// other. The base curve pointer is shared, so here the copy still depends on the same curve.
Extension<ConsPoint<4>>::Extension(Extension const& other)
    : MultiSpaceResult(other), PLCurvePlotter<2, ConsPoint<4>>(other),
      CorrespInterface<Correspondence<2, ConsPoint<4>>>(other), familyCopy_(other.familyCopy_),
      senseCopy_(other.senseCopy_), sideCopy_(other.sideCopy_), family_(other.family_), sense_(other.sense_),
      attributes_(other.attributes_), projection_(other.projection_), side_(other.side_),
      baseCurve_(other.baseCurve_), law_(other.law_), stateGrid_(other.stateGrid_),
      parameterGrid_(other.parameterGrid_), parallelMode_(other.parallelMode_),
      exclusionFactor_(other.exclusionFactor_), multiPolyline3_(other.multiPolyline3_), plCurve_(other.plCurve_),
      correspondence_(plCurve_),
      frontPoppingTable_(other.frontPoppingTable_.rekeyed(other.plCurve_, plCurve_)),
      backPoppingTable_(other.backPoppingTable_.rekeyed(other.plCurve_, plCurve_)), eigenvalues_(other.law_),
      refine_(other.refine_) {}

std::string const& Extension<ConsPoint<4>>::name() const {
  static std::string const n = "Unclassified Extension";
  return n;
}

// Takes the parameter in the range 0 to 1 and moves anything outside to the nearer end: 1.02 is
// evaluated at 1.
Extension<ConsPoint<4>>::DVec2 Extension<ConsPoint<4>>::basePoint(double s) const {
  DVec2 U;
  baseCurve_->evaluate(U, VecMat::FixedVector<double, 1>(std::clamp(s, 0.0, 1.0)));
  return U;
}

void Extension<ConsPoint<4>>::make() {
  familyCopy_ = family_;
  senseCopy_ = sense_;
  sideCopy_ = side_;
  plCurve_.clear();
  multiPolyline3_.clear();
  frontPoppingTable_.clear();
  backPoppingTable_.clear();
  // Everything was cleared above, so an unusable base curve leaves an empty extension rather than
  // the previous one.
  if (!usableBaseCurve()) return;
  ::Curve<2> const& curve = *baseCurve_;
  ExtensionJet const jet(law_, curve, familyCopy_, sideCopy_, refine_);
  Nearby3CubesExclusion<2> const exclusion(stateGrid_, parameterGrid_, curve, exclusionFactor_);
  Equation<2> const equation(law_);
  EquationSpeed<2> const equationSpeed(law_, familyCopy_);
  // The two branches differ in which factor carries the speed as a fifth component. Here the state
  // grid gives 5 values and the parameter map 4; in the other branch it is 4 and 5. The sizes in
  // Compose and Contour, the order of the two equations and the choice of expression have to
  // change together.
  if (sideCopy_ == CharacteristicSide::Interior) {
    // The speed is the extension state's: it travels with the state grid.
    Compose<1, 2, 4> const parameterMap(curve, equation);
    ExtensionExpression const expression;
    Contour<3, 1, 5, 4> contour(jet, stateGrid_, parameterGrid_, equationSpeed, parameterMap, expression, exclusion,
                                CurveType::Extension, parallelMode_);
    multiPolyline3_ = std::move(contour.polylines());
  } else {
    // The speed is the base point's: it travels with the parameter grid.
    Compose<1, 2, 5> const parameterMap(curve, equationSpeed);
    ExtensionExpressionReversed const expression;
    Contour<3, 1, 4, 5> contour(jet, stateGrid_, parameterGrid_, equation, parameterMap, expression, exclusion,
                                CurveType::Extension, parallelMode_);
    multiPolyline3_ = std::move(contour.polylines());
  }
  make_plCurve();
}

// Rebuilds the pairs and the popping tables from the raw lines alone, without a new contour. It
// clears what it fills, so repeated calls do not add lines twice.
void Extension<ConsPoint<4>>::make_plCurve() {
  plCurve_.clear();
  frontPoppingTable_.clear();
  backPoppingTable_.clear();
  if (!usableBaseCurve()) return;
  for (auto const& raw : multiPolyline3_) {
    // An empty raw line has no front or back to test below. Skipping it means that line i of
    // plCurve_ need not come from line i of multiPolyline3_.
    if (raw.empty()) continue;
    auto& line = plCurve_.emplace_back();
    for (ConsPoint<3> const& p : raw) {
      ConsPoint<4> q;
      // A raw point (0.3, 0.7, 0.5) pairs the extension state (0.3, 0.7) with the base point at
      // parameter 0.5; the sense decides which comes first.
      setDVec2N(basePoint(p.coords_[2]), VecMat::makeVector(p.coords_[0], p.coords_[1]), sense_, q.coords_);
      line.push_back(q);
    }
    frontPoppingTable_.set(line, is_popping_point(raw.front()));
    backPoppingTable_.set(line, is_popping_point(raw.back()));
  }
}

// Forward puts a first and any other sense puts b first: a = (1, 2) and b = (3, 4) give (1, 2, 3,
// 4) for Forward, otherwise (3, 4, 1, 2).
void Extension<ConsPoint<4>>::setDVec2N(DVec2 const& a, DVec2 const& b, Sense sense,
                                        VecMat::FixedVector<double, 4>& out) {
  DVec2 const& first = sense == Sense::Forward ? a : b;
  DVec2 const& second = sense == Sense::Forward ? b : a;
  out = VecMat::makeVector(first[0], first[1], second[0], second[1]);
}

// Both conditions are needed: a point with dir -3 whose third cube index is 4 does not count.
bool Extension<ConsPoint<4>>::is_popping_point(ConsPoint<3> const& p) { return p.dir == -3 && p.cube[2] == 0; }

// The first two components are the extension state on either side setting; the setting only
// selects the state whose eigenvalue gives the third, the extension state for Interior and the
// base point otherwise. Without a usable base curve the result is all zeros.
VecMat::FixedVector<double, 3> Extension<ConsPoint<4>>::getStateSpeedPoint(ConsPoint<3> const& p) const {
  if (!usableBaseCurve()) return VecMat::FixedVector<double, 3>(0.0);
  DVec2 const V = VecMat::makeVector(p.coords_[0], p.coords_[1]);
  DVec2 const W = side_ == CharacteristicSide::Interior ? V : basePoint(p.coords_[2]);
  Eigenvalue lambda;
  eigenvalues_.get(W, lambda, familyCopy_);
  return VecMat::makeVector(V[0], V[1], lambda.real);
}

// Gives the two states in the order set by the sense, followed by the speed, which is computed by
// getStateSpeedPoint so that both forms agree on it.
VecMat::FixedVector<double, 5> Extension<ConsPoint<4>>::getStatesSpeedPoint(ConsPoint<3> const& p) const {
  if (!usableBaseCurve()) return VecMat::FixedVector<double, 5>(0.0);
  VecMat::FixedVector<double, 4> pair;
  setDVec2N(basePoint(p.coords_[2]), VecMat::makeVector(p.coords_[0], p.coords_[1]), sense_, pair);
  double const sigma = getStateSpeedPoint(p)[2];
  return VecMat::makeVector(pair[0], pair[1], pair[2], pair[3], sigma);
}

void Extension<ConsPoint<4>>::insert(std::ostream& os) const {
  OutputStyle const style = outputStyle();
  if (style == OutputStyle::MatlabData || style == OutputStyle::MatlabProgram) {
    insertMatlab(os);
    return;
  }
  // The qualified call bypasses the virtual name, so a derived class with another name still
  // writes the header that extract compares with. Only the pairs are written, so the raw lines
  // cannot be recovered from the text.
  os << Extension::name() << '\n' << plCurve_;
}

void Extension<ConsPoint<4>>::extract(std::istream& is) {
  std::string header;
  if (!std::getline(is, header) || header != Extension::name()) {
    is.setstate(std::ios::failbit);
    return;
  }
  // Read into a local first, so that a failure part way leaves plCurve_ as it was.
  Polylines4 lines;
  is >> lines;
  if (!is) return;
  plCurve_ = std::move(lines);
}

void Extension<ConsPoint<4>>::insertMatlab(std::ostream& os) const {
  // Builds a variable name that tells the settings of the last make, for instance
  // fam_slow_sense_forward_char_curve_extension. A value other than the one tested falls to the
  // second wording.
  std::string name = familyCopy_ == Family::Slow ? "fam_slow_" : "fam_fast_";
  name += senseCopy_ == Sense::Forward ? "sense_forward_" : "sense_backward_";
  name += sideCopy_ == CharacteristicSide::Curve ? "char_curve_" : "char_interior_";
  name += "extension";
  os << name << " = cell(" << multiPolyline3_.size() << ", 1);\n";
  // Matlab cells are numbered from 1.
  std::size_t b = 1;
  for (auto const& raw : multiPolyline3_) {
    os << name << "{" << b++ << "} = [";
    // Each point becomes a row of five columns, which the plotting code below relies on: first
    // state in 1 and 2, second state in 3 and 4, speed in 5.
    for (ConsPoint<3> const& p : raw) os << getStatesSpeedPoint(p) << '\n';
    os << "];\n";
  }
  // The data style ends with the cell array; the program style goes on with a loop that plots both
  // states of each row at the height of their common speed.
  if (outputStyle() == OutputStyle::MatlabData) return;
  os << "for i=1:" << multiPolyline3_.size() << '\n';
  os << "\tx = " << name << "{i}(:,1);\n";
  os << "\ty = " << name << "{i}(:,2);\n";
  os << "\txe = " << name << "{i}(:,3);\n";
  os << "\tye = " << name << "{i}(:,4);\n";
  os << "\ts = " << name << "{i}(:,5);\n";
  os << "\tplot3(x,y,s);\n";
  os << "\thold on;\n";
  os << "\tplot3(xe,ye,s);\n";
  os << "end\n";
}

void Extension<ConsPoint<4>>::store(bool keep) {
  if (!keep) return;
  // Copies the Extension part only, so this also works for a derived object that cannot itself be
  // copied. The copy serves to write the JSON and is released when the function returns.
  auto const copy = std::make_shared<Extension>(*this);
  nlohmann::json j;
  to_json(j, *copy);
  JSONTable::store("Extension", std::move(j));
}

plenar::GeomObj Extension<ConsPoint<4>>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  // Offset of the extension state within a pair. With Forward the base point takes components 0
  // and 1, so the extension state starts at 2; otherwise it starts at 0.
  std::size_t const first = sense_ == Sense::Forward ? 2 : 0;
  bool const shortDebug = Debug::debugging(RiemannChannels::shortPolylines);
  for (auto const& line : plCurve_) {
    if (shortDebug && !line.empty() && line.size() <= 2)
      ErrorLines::warning("Extension::stateSpaceGeomObj(): an ExtensionClassified object has a ", line.size(),
                          "-point comp:\ncomp.front() = ", line.front().coords_,
                          "; comp.back() = ", line.back().coords_, '\n');
    plenar::Polyline polyline(space, line.size());
    std::size_t i = 0;
    for (ConsPoint<4> const& p : line) {
      polyline[i][0] = p.coords_[first];
      polyline[i][1] = p.coords_[first + 1];
      ++i;
    }
    if (attributes_.test(CurveAttributes::Color)) polyline.color() = plenar::Color::SALMON;
    polyline.attributes().push_back(plenar::Attribute(
        attributes_.test(CurveAttributes::Line) ? plenar::Graphics::DotDashed : plenar::Graphics::SquareDots));
    scene.add(polyline);
  }
  return scene;
}

// Draws the raw lines in three dimensions, the extension state in the plane and the speed as the
// third coordinate.
plenar::GeomObj Extension<ConsPoint<4>>::waveManifoldGeomObj(plenar::Space const& space) const {
  plenar::MultiPolyline lines(space);
  for (auto const& raw : multiPolyline3_) {
    plenar::Polyline polyline(space, raw.size());
    std::size_t i = 0;
    for (ConsPoint<3> const& p : raw) {
      auto const v = getStateSpeedPoint(p);
      for (std::size_t k = 0; k < 3; ++k) polyline[i][k] = v[k];
      ++i;
    }
    lines.add(polyline);
  }
  return lines;
}

// Writes the raw lines and the pairs separately. Both keys start as arrays, so an empty extension
// gives empty arrays and not null. Empty raw lines are written too, so positions in the two arrays
// may differ.
void to_json(nlohmann::json& j, Extension<ConsPoint<4>> const& e) {
  j = nlohmann::json::object();
  nlohmann::json& raw = j["multiPolyline3_"] = nlohmann::json::array();
  for (auto const& l : e.multiPolyline3()) {
    nlohmann::json line = nlohmann::json::array();
    for (auto const& p : l) line.push_back(p);
    raw.push_back(std::move(line));
  }
  nlohmann::json& pairs = j["plCurve_"] = nlohmann::json::array();
  for (auto const& l : e.plCurve()) {
    nlohmann::json line = nlohmann::json::array();
    for (auto const& p : l) line.push_back(p);
    pairs.push_back(std::move(line));
  }
}
