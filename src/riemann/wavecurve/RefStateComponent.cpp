/*
 * Holds the start of a wave curve as a component with a single state and turns that state into the
 * one shock point to be drawn. Both make_from() and extract() fill the one-state curve first and
 * then call make_plComp(), which reads state and speed back from it.
 */
#include "riemann/wavecurve/RefStateComponent.h"

#include <istream>
#include <ostream>

#include "helia/expect.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "settings/EnumIO.h"

RefStateComponent<2>::RefStateComponent(Family family, Sense sense)
    : WaveCurveComponent<2>(WaveCurveType::RefState, family, sense, nullptr),
      refStateInterpCurvePtr_(std::make_shared<RefStateInterpCurve<2>>(family, sense)) {
  // The base gets the same curve object that the typed pointer holds, so what is set through
  // refStateInterpCurvePtr_ is also seen through the base.
  setCurve(refStateInterpCurvePtr_);
  setAdmissibility(WaveCurveComponentAdmissibility::Admissible);
}

std::string const& RefStateComponent<2>::search_string() const {
  static std::string const name = "RefState Component";
  return name;
}

void RefStateComponent<2>::make_from(ConsLaw<2> const& law, DVec const& refState) {
  RefStateInterpCurve<2>& curve = *refStateInterpCurvePtr_;
  curve.setState(refState);
  Eigenpair<2> pair;
  EigenvaluesExpression<2>(law).get(refState, pair, family());
  curve.setEigenvalue(pair.eigenvalue);
  // The eigenvalue is stored whole, but the speed is its real part: 0.5 + 2i gives speed 0.5.
  curve.setSpeed(pair.eigenvalue.real);
  setStart(refState);
  setEnd(refState);
  setStartType(WaveCurveEndType::RefState);
  setEndType(WaveCurveEndType::RefState);
  make_plComp();
}

void RefStateComponent<2>::make_plComp() {
  // Cleared first so that a repeated call still leaves exactly one point.
  shockPoints_.clear();
  shockPoints_.push_back(stationaryShockPoint(refStateInterpCurvePtr_->refState(), refStateInterpCurvePtr_->speed(),
                                              family()));
}

void RefStateComponent<2>::insert(std::ostream& os) const {
  os << search_string() << '\n';
  WaveCurveComponent<2>::insert(os);
  os << "Point\tSpeed\n" << refStateInterpCurvePtr_->refState() << '\t' << refStateInterpCurvePtr_->speed() << '\n';
}

void RefStateComponent<2>::extract(std::istream& is) {
  expectSearchString(is, search_string());
  Record const record = readRecord(is);
  DVec state;
  double speed = 0.0;
  is >> expect("Point\tSpeed\n") >> state >> speed >> expect("\n");
  // Everything is read into locals up to here, so a failed read leaves the component unchanged.
  if (!is) return;
  assign(record);
  refStateInterpCurvePtr_->setState(state);
  refStateInterpCurvePtr_->setSpeed(speed);
  make_plComp();
}
