/*
 * Asks the factory for a Hugoniot locus, makes it for the curve's own reference state and sense,
 * and cuts it down to the shock polylines of one family. In make the classified lines are copied,
 * their end types adjusted, then filtered, oriented and turned into the shock list that is drawn.
 * The order counts, because the filter judges a line by a point near its front. Storing, the
 * Matlab table and the JSON form read only what the last make left behind.
 */
#include "riemann/wavecurve/ShockCurve.h"
#include "helia/ErrorLines.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "results/CurrentStateSpeed.h"
#include "loci/Classification.h"
#include "numerics/conslaw/EigenvaluesExpression.h"

ShockCurve<2>::ShockCurve(FactoryShared<Result, UnrecognizedResult> const& factory, ConsLaw<2> const& law,
                          Scales<2> const& scales, DVec const& refState, Family const& family, Sense const& sense,
                          CurveAttributes const& attributes, Projection const& projection, Interval const& interval)
    : FundamentalCurve<2>(law, refState, family, sense, attributes, projection, WaveCurveType::Shock),
      factory_(factory),
      scales_(scales),
      interval_(interval),
      selector_(family, sense) {}

namespace {

void list(std::ostream& os, ShockCurve<2>::Lines const& lines, VecMat::FixedVector<double, 2> const& refState,
          Sense sense) {
  for (auto const& line : lines) print(os, "Polyline", refState, sense, line);
}

// The complex reference-state types are not among these, so line ends of those types are retyped
// in make.
bool isRefStateType(ViscSignsType t) { return t == ViscSignsType::Slow_RefState || t == ViscSignsType::Fast_RefState; }

}  // namespace

void ShockCurve<2>::make() {
  FundamentalCurve<2>::make();
  // Emptied before the factory is asked, so that the early return below leaves no shocks of an
  // earlier make.
  curve_.clear();
  rhCurve_.clear();
  forgetPictures();

  hugoniot_ = std::dynamic_pointer_cast<StandaloneHugoniot<2>>(factory_.create("Hugoniot"));
  if (!hugoniot_) {
    ErrorLines::warning("ShockCurve<N>::make(): the result \"Hugoniot\" is not a standalone Hugoniot locus; "
                        "the shock curve stays empty\n");
    return;
  }
  // State and sense must be set before the locus is made, as its classification is read right
  // afterwards.
  hugoniot_->setRefState(actualRefState_);
  hugoniot_->setSense(actualSense_);
  hugoniot_->make();

  // The ends of a polyline are change points: they take the type of the
  // change point recorded there, so that a short polyline is judged by the
  // type of the change where it starts.
  auto const& classification = hugoniot_->classification();
  auto const& table = classification.table();
  Lines lines;
  for (Line const& original : classification.plCurve()) {
    // Retyping works on a copy, while the table is asked about the original line; the lookup for
    // the back thus never sees a front that was already retyped.
    Line& line = lines.emplace_back(original);
    if (line.empty()) continue;
    // This decides the fate of short lines: the selector judges two points by the first, so the
    // type set here counts, but three or more by the second, which stays untouched.
    if (!isRefStateType(line.front().viscSignsType_))
      line.front().viscSignsType_ = table.frontChangePoint(original).viscSignsType_;
    if (!isRefStateType(line.back().viscSignsType_))
      line.back().viscSignsType_ = table.backChangePoint(original).viscSignsType_;
  }
  bool const debug = Debug::debugging(WaveCurveChannels::shockCurve);
  if (debug) {
    std::cerr << "ShockCurve<N>::make(): before filter\n";
    list(std::cerr, lines, actualRefState_, actualSense_);
  }
  // Filtering precedes orienting, since reversing a line would change which point the selector
  // judges it by.
  selector_.filter(lines);
  orient(lines, actualSense_, [](ClassPoint<2> const& p) { return p.shockSpeed_; });
  if (debug) {
    std::cerr << "ShockCurve<N>::make(): after filter\n";
    list(std::cerr, lines, actualRefState_, actualSense_);
  }
  curve_ = std::move(lines);
  add_rhCurve(curve_, actualRefState_, actualSense_);
  // Needed a second time, as the curve and its shock points have changed since the first call.
  forgetPictures();
}

void ShockCurve<2>::store(bool keep) {
  // A curve without shocks (a reference state whose locus misses the work
  // area, or has no shock of the family) is not stored, but not without a
  // word (a drag, which keeps nothing, passes over it).
  if (curve_.empty() || curve_.front().empty()) {
    if (keep)
      ErrorLines::warning("ShockCurve<N>::store(): the shock curve of ", actualRefState_,
                          " has no states in the work area\n");
    return;
  }
  CurrentStateSpeed<2>::setState(actualRefState_, "ShockCurve::store");
  // The front of the first polyline is its end after orienting, so for Forward this speed is not
  // below that of the line's last point.
  CurrentStateSpeed<2>::setSpeed(curve_.front().front().shockSpeed_, "ShockCurve::store");
  if (!keep) return;
  // The copy shares the locus through its pointer; a later make points this object to another
  // product and leaves the copy's pointer alone.
  auto copy = std::make_shared<ShockCurve<2>>(*this);
  record("Shock Curve at point: ", copy, nlohmann::json(*copy));
}

void ShockCurve<2>::insertMatlab(std::ostream& os) const {
  if (!hugoniot_) return;
  Grid<2> const& grid = hugoniot_->grid();
  os << "Shock:\n"
     << "%% ShockCurve InputPoint: " << actualRefState_ << '\n'
     << "%% Resolution: " << grid.n_points()[0] << ' ' << grid.n_points()[1] << ", Direction: " << actualSense_
     << ", Family: " << actualFamily_ << '\n'
     << "%% xcoord1 ycoord1 xcoord2 ycoord2 firstPointShockSpeed secondPointShockSpeed leftEigenValue0 "
        "leftEigenValue1 rightEigenValue0 rightEigenValue1\n";
  // Running count of segments: polylines of 4 and 3 points give "0 3 5", so rows 0 to 2 belong to
  // the first and 3 to 4 to the second. An empty polyline repeats the previous number.
  std::size_t sum = 0;
  os << "0";
  for (Line const& line : curve_) {
    if (!line.empty()) sum += line.size() - 1;
    os << ' ' << sum;
  }
  os << '\n';
  // With the identity as viscosity the eigenvalues are the characteristic
  // speeds at the point; otherwise those the classification stored.
  bool const identity = law_.viscosityMatrixType() == ViscosityMatrixType::Identity;
  EigenvaluesExpression<2> expression(law_);
  expression.setUp(law_.viscosityMatrixType());
  auto eigen = [&](ClassPoint<2> const& p) {
    if (!identity) return std::pair(p.spectrum_[2].real, p.spectrum_[3].real);
    EigenvaluesExpression<2>::Evs evs;
    expression.get(p.coords_, evs);
    return std::pair(evs[0].real, evs[1].real);
  };
  for (Line const& line : curve_) {
    // Stepping past the beginning of an empty list would be undefined. A polyline of one point
    // passes but writes no row, in agreement with its count of 0 above.
    if (line.empty()) continue;
    for (auto a = line.begin(), b = std::next(a); b != line.end(); ++a, ++b) {
      auto const ea = eigen(*a);
      auto const eb = eigen(*b);
      os << a->coords_ << ' ' << b->coords_ << ' ' << a->shockSpeed_ << ' ' << b->shockSpeed_ << ' ' << ea.first
         << ' ' << ea.second << ' ' << eb.first << ' ' << eb.second << '\n';
    }
  }
}

void to_json(nlohmann::json& j, ShockCurve<2> const& c) {
  j = nlohmann::json::object();
  j["curve_"] = c.curve();
  j["family_"] = c.actualFamily();
  j["refState_"] = c.actualRefState();
  j["sense_"] = c.actualSense();
}
