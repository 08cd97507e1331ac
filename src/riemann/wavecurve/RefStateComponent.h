#pragma once
// The component of the reference state: the one state a wave curve starts
// from, with the characteristic speed of the curve's family there. It is
// admissible from the start, and its shock-point list holds the one weak
// "shock" from the reference state to itself that the Rankine-Hugoniot
// plotter draws: type "Slow_RefState_0+0+" (signs "0+0+") for the slow
// family, "Fast_RefState_-0-0" (signs "-0-0") for every other.
#include <list>

#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "riemann/wavecurve/RefStateInterpCurve.h"
#include "riemann/wavecurve/WaveCurveComponent.h"

template <std::size_t N>
class RefStateComponent;

template <>
class RefStateComponent<2> : public WaveCurveComponent<2> {
public:
  using ShockPoints = std::list<ClassShockPoint<2>>;

  // Kind RefState, no parent, admissible, a new one-state curve.
  RefStateComponent(Family family, Sense sense);

  void insert(std::ostream& os) const override;
  std::string const& search_string() const override;
  void extract(std::istream& is) override;

  // The curve of refState: the state, the family's eigenvalue and its real
  // part as the speed; start and end are refState, of type RefState.
  void make_from(ConsLaw<2> const& law, DVec const& refState);
  // The shock-point list of the reference state.
  void make_plComp();

  std::shared_ptr<RefStateInterpCurve<2>> const& refStateInterpCurvePtr() const { return refStateInterpCurvePtr_; }
  ShockPoints const& shockPoints() const { return shockPoints_; }

private:
  std::shared_ptr<RefStateInterpCurve<2>> refStateInterpCurvePtr_;
  ShockPoints shockPoints_;
};
