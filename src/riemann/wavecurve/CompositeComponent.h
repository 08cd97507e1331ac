#pragma once
// The component of a composite wave: one admissibility-homogeneous piece of
// the classified extension of a rarefaction. Each point of the piece pairs
// a rarefaction state with the state reached from it by a shock at the
// rarefaction state's characteristic speed; for the sense Forward the
// rarefaction state is the left one, otherwise the right one. The
// component's curve holds the reached states, their speeds and their
// rarefaction states.
//
// It continues the rarefaction component given at construction (its parent
// and first predecessor), and starts as that rarefaction ends:
//
//   rarefaction end type   start type
//   Inflection             Inflection for the inflection signs types
//                          (Slow_Inflection_0+0+, Fast_Inflection_-0-0),
//                          Hysteresis for the others
//   Boundary               BoundaryExtension
//   Coincidence            CoincidenceExtension
//   any other              Unrecognized, with a warning
//
// It ends PopToShock at a popping point when the rarefaction starts at the
// reference state (there the curve continues with the shock branch of the
// reference state), PopToComposite at any other popping point, and
// otherwise by family, sense and the signs type of the last point:
//
//   family, sense        RefState               Boundary
//   Slow, Forward        Slow_RefState,         Slow_Left_Sonic
//                        Complex_Slow_RefState
//   Fast, Forward        Fast_RefState,         Fast_Left_Sonic
//                        Complex_Fast_RefState
//   Slow, other          as Slow, Forward       Slow_Right_Sonic
//   Fast, other          as Fast, Forward       Fast_Right_Sonic
//
//   family, sense        Sonic                  SonicOpposite
//   Slow, Forward        Slow_Slow_Double_Sonic Slow_Fast_Double_Sonic
//   Fast, Forward        Fast_Fast_Double_Sonic Fast_Slow_Double_Sonic
//   Slow, other          Slow_Slow_Double_Sonic Fast_Slow_Double_Sonic
//   Fast, other          Fast_Fast_Double_Sonic Slow_Fast_Double_Sonic
//
// with AdmissibilityBoundary for the boundary point of an admissibility
// split, and Unrecognized, with a warning, for every other combination.
//
// Its shock-point list holds the composite shock of every state, typed as
// the family's sonic shock of the sense (Slow_Left_Sonic_0+-+,
// Slow_Right_Sonic_++0+, Fast_Left_Sonic_-0--, Fast_Right_Sonic_-+-0), as
// the Rankine-Hugoniot plotter draws it.
#include <list>
#include <string>

#include "riemann/wavecurve/CompositeInterpCurve.h"
#include "riemann/wavecurve/WaveCurveComponent.h"

template <std::size_t N>
class CompositeComponent;

template <>
class CompositeComponent<2> : public WaveCurveComponent<2> {
public:
  using ShockPoints = std::list<ClassShockPoint<2>>;
  using Line = std::list<ClassShockPoint<2>>;

  // Kind Composite, a new empty curve, continuing the given rarefaction.
  CompositeComponent(Family family, Sense sense, Ptr initial);

  void insert(std::ostream& os) const override;
  std::string const& search_string() const override;
  void extract(std::istream& is) override;

  // Fills the curve from the points of the piece (each: rarefaction state
  // and reached state as the sense orders them, and the shock speed), the
  // end points and types, and the shock points; the curve's signs type is
  // the line's. An empty line only empties the curve and the shock points.
  // The component needs the rarefaction it continues (std::logic_error
  // otherwise, nothing changed).
  void make_from(Line const& line, ViscSignsType signsType, bool backIsPoppingPoint);
  WaveCurveEndType calculateStartType(ViscSignsType signsType, WaveCurveEndType parentEndType) const;
  WaveCurveEndType calculateEndType(ViscSignsType lastSignsType, bool backIsPoppingPoint) const;
  void make_rhComp();

  std::shared_ptr<CompositeInterpCurve<2>> const& compositeInterpCurvePtr() const { return curvePtr_; }
  ShockPoints const& shockPoints() const { return shockPoints_; }

private:
  std::shared_ptr<CompositeInterpCurve<2>> curvePtr_;
  ShockPoints shockPoints_;
};

// The component's text form, as insert writes it.
std::string toString(CompositeComponent<2> const& component);
