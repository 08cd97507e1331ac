#pragma once
// The component of a shock: one admissibility-homogeneous piece of a
// classified Hugoniot line of the reference state, the states reached by
// the shocks and their speeds. It starts where its parent ends (until its
// segment links it behind another component) and ends as the viscous-sign
// type of the line's last point says, for the curve's sense and family:
//
//   sense     family  type of the last point                   end type
//   Forward   Slow    Slow_RefState, Complex_Slow_RefState,    RefState
//                     Slow_Inflection
//                     Slow_Shock, Complex_Slow_Shock           Boundary
//                     Slow_Left_Sonic                          Stop
//                     Slow_Right_Sonic                         Sonic
//                     Overcompressive_Fast_Right_Sonic         SonicOpposite
//   Forward   Fast    Fast_RefState, Complex_Fast_RefState,    RefState
//                     Fast_Inflection
//                     Fast_Shock, Complex_Fast_Shock           Boundary
//                     Overcompressive_Slow_Left_Sonic,         Stop
//                     Fast_Left_Sonic
//                     Fast_Right_Sonic                         Sonic
//   other     Slow    the RefState and Shock types as above    RefState,
//                                                              Boundary
//                     Slow_Left_Sonic                          Sonic
//                     Overcompressive_Slow_Left_Sonic,         Stop
//                     Slow_Right_Sonic
//   other     Fast    the RefState and Shock types as above    RefState,
//                                                              Boundary
//                     Overcompressive_Slow_Left_Sonic          SonicOpposite
//                     Fast_Left_Sonic                          Sonic
//                     Fast_Right_Sonic                         Stop
//   any       Slow or AdmissibilityBoundary (the boundary      AdmissibilityBoundary
//             Fast    point of an admissibility split)
//
// and Unrecognized, with a warning, for every other combination.
//
// Its shock-point list holds the shock of every state with the reference
// state (the reference state on the left for Forward, on the right
// otherwise), typed "Slow_Shock_++-+" for the slow family and
// "Fast_Shock_-+--" for every other, as the Rankine-Hugoniot plotter draws it.
#include <list>
#include <string>

#include "riemann/wavecurve/ShockInterpCurve.h"
#include "riemann/wavecurve/WaveCurveComponent.h"

template <std::size_t N>
class ShockComponent;

template <>
class ShockComponent<2> : public WaveCurveComponent<2> {
public:
  using ShockPoints = std::list<ClassShockPoint<2>>;
  using Line = std::list<ClassPoint<2>>;

  // Kind Shock, a new empty curve of the reference state.
  ShockComponent(DVec const& refState, Family family, Sense sense, Ptr parent);

  void insert(std::ostream& os) const override;
  std::string const& search_string() const override;
  void extract(std::istream& is) override;

  // Fills the curve from the points of the line in curve order (type, states
  // and shock speeds), the end points and types, and the shock points. An
  // empty line only empties the curve and the shock points. The component
  // needs a parent (std::logic_error otherwise, nothing changed).
  void make_from(Line const& line);
  // The end type of a line whose last point has this type (see above).
  WaveCurveEndType calculateEndType(ViscSignsType type) const;
  void make_rhComp();

  std::shared_ptr<ShockInterpCurve<2>> const& shockInterpCurvePtr() const { return shockInterpCurvePtr_; }
  ShockPoints const& shockPoints() const { return shockPoints_; }

private:
  std::shared_ptr<ShockInterpCurve<2>> shockInterpCurvePtr_;
  ShockPoints shockPoints_;
};

// The identity of the pointed-to component, as for any component.
std::string toString(std::shared_ptr<ShockComponent<2>> const& component);
