#pragma once
// The common part of the elementary wave curves of one family, computed and
// drawn on their own (rarefaction, integral, shock and composite curves):
// the settings the next make reads (reference state, family, sense), the
// snapshot of them that the last make took and that everything drawn or
// written refers to, and the plot control over that snapshot.
//
// A copy keeps its own snapshot and plot control, so a stored copy draws
// what was computed when it was stored, whatever later makes of the live
// curve do.
//
// Drawn polylines are coloured by the snapshot's family when the attribute
// "Color" is set; with "Line" set, rarefaction and integral curves are
// solid, shock curves dashed and composite curves dot-dashed, and with it
// clear all four use square dots.
#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "doral/Color.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLaw.h"
#include "plot/RanHugPlotter.h"
#include "results/MultiSpaceResult.h"
#include "results/PlotControl.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

template <std::size_t N>
class FundamentalCurve;

template <>
class FundamentalCurve<2> : public MultiSpaceResult, public RanHugPlotter<2, ClassShockPoint<2>> {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  FundamentalCurve(ConsLaw<2> const& law, DVec const& refState, Family const& family, Sense const& sense,
                   CurveAttributes const& attributes, Projection const& projection, WaveCurveType type);
  FundamentalCurve(FundamentalCurve const& other);
  FundamentalCurve& operator=(FundamentalCurve const&) = delete;
  ~FundamentalCurve() override = default;

  // Takes the snapshot of the reference state, family and sense and, when
  // the reference state is hyperbolic, its characteristic speed.
  void make() override;
  // Whether the characteristic speeds at the reference-state setting are
  // real. Takes no snapshot: a curve refused at a non-hyperbolic state
  // stays as it was.
  bool isRefStateHyperbolic() const;
  // The reference-state speed: the family's characteristic speed at the
  // snapshot's state (0 when it is complex).
  void setupRefState();

  static plenar::Color familyToColor(Family family);
  // The colour by the snapshot's family and the line style of the kind.
  void dress(std::list<ClassShockPoint<2>> const& curve, CurveAttributes const& attributes,
             plenar::Polyline& polyline) const override;
  // The plotter's picture of the curve's Rankine-Hugoniot polylines.
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  WaveCurveType waveCurveType() const { return waveCurveType_; }
  DVec const& actualRefState() const { return actualRefState_; }
  Family const& actualFamily() const { return actualFamily_; }
  Sense const& actualSense() const { return actualSense_; }
  double refStateSpeed() const { return refStateSpeed_; }
  PlotControl<2> const& plotControl() const { return control_; }

protected:
  // When the reference-state setting is not hyperbolic: writes the
  // warning of `className`'s make, the state and `consequence`, and answers
  // true (the make then stops, the curve stays as it was).
  bool refusedAsNotHyperbolic(char const* className, char const* consequence) const;
  // When the state the curve starts from (after make) lies outside the
  // domain: the same warning for that state, and true.
  bool refusedOutside(Boundary<2> const& boundary, char const* className, char const* consequence) const;
  // Records a stored copy and its JSON under prefix + the snapshot's state.
  void record(std::string const& prefix, std::shared_ptr<GeomRepresentable> copy,
              nlohmann::json const& json) const;
  // A copy reading another sense (curves whose sense is a member of their
  // own).
  FundamentalCurve(FundamentalCurve const& other, Sense const& sense);
  // The snapshot of another curve, taken as this curve's.
  void takeSnapshot(FundamentalCurve const& other);

  ConsLaw<2> const& law_;
  DVec const& refState_;
  Family const& family_;
  Sense const& sense_;
  WaveCurveType waveCurveType_;
  DVec actualRefState_;
  Family actualFamily_ = Family::Unrecognized;
  Sense actualSense_ = Sense::Unrecognized;
  double refStateSpeed_ = 0.0;
  PlotControl<2> control_;
};
