#pragma once
// The middle group of waves of a Riemann solution that crosses a
// secondary-bifurcation base line: it joins the left wave curve's crossing L
// to the right wave curve's crossing R along the line. By the rules of the
// transitional map unit applied to R's parameter sR it is
//   - one transitional shock L -> R when X2 <= sL <= X1,
//   - a fast rarefaction from L to P(X2) and the shock P(X2) -> R when
//     sL < X2 and sR >= sC1,
//   - a transitional rarefaction: two fans along the line L -> U -> R through
//     the umbilic point U, when the inflection parameter I_s is beyond sR,
//   - the fans L -> U -> P(M3) and the characteristic shock P(M3) -> R
//     otherwise.
// The fans are closed-form: the state P(t) at the line's characteristic
// speed vel lambda(t) (TransitionalMapUnit::fanSpeed), 50 points each, each
// ending exactly at its end parameter; with the debug channel
// "TransitionalWaveGroup_GenRarefaction" they are integrated instead.
//
// Speeds that the construction makes equal (a rarefaction's or fan's last
// speed and the sonic shock after it, the two fans at the umbilic point) are
// compared within a small tolerance of the speed scale, and the group keeps
// them equal. Every refusal is one "Error: " line on standard error and
// leaves the group empty and its speed range as it was.
#include "TamsinSecBifLine.h"
#include "WaveCurveSecBifLinesIntersection.h"
#include "numerics/basics/Boundary.h"
#include "orbits/OrbitConfig.h"
#include "riemann/wavecurve/WaveGroupBase.h"

class TransitionalWaveGroup : public WaveGroupBase<2> {
public:
  using Points = WaveGroupPoints<2>;

  TransitionalWaveGroup(ConsLaw<2> const& law, Scales<2> const& scales, Boundary<2> const& boundary,
                        Interval const& speedInterval, WaveCurveSecBifLinesIntersection const& left,
                        WaveCurveSecBifLinesIntersection const& right, OrbitConfig<2> const& orbitConfig,
                        CurveAttributes const& attributes, Projection const& projection);
  TransitionalWaveGroup(TransitionalWaveGroup const&) = default;

  void make() override;

  // Two points A and B at their Rankine-Hugoniot speed.
  static void make_shock(Points& group, ConsLaw<2> const& law, DVec const& A, DVec const& B);
  // The rarefaction curve of the family and sense from start, stopped where
  // it crosses the line through target perpendicular to the base line; its
  // states and characteristic speeds in curve order or, with reverse, in
  // reverse order.
  void make_rarefaction(Points& group, TamsinSecBifLine const& line, DVec const& start, Family family, Sense sense,
                        DVec const& target, bool reverse) const;
  // Appends the fans A -> B and B -> C along the line (B the umbilic
  // point); false, appending nothing, when their speeds do not increase
  // across B or a fan has no point.
  bool make_transitional_rarefaction(TamsinSecBifLine const& line, DVec const& A, DVec const& B, DVec const& C);

  // The tolerance within which two speeds of the group that the
  // construction makes equal are taken as equal.
  double speedTolerance(double a, double b) const;

private:
  // The closed-form fan of 50 points from parameter a to parameter b.
  Points closedFormFan(TamsinSecBifLine const& line, double a, double b) const;
  void append(Points const& part);
  // Ends a fan stopped by the line through L perpendicular to the base
  // line exactly at L (see make).
  bool joinAt(Points& fan, DVec const& L, Family family) const;

  // The speed interval and the curve attributes are the base's.
  Boundary<2> const& boundary_;
  WaveCurveSecBifLinesIntersection const& left_;
  WaveCurveSecBifLinesIntersection const& right_;
  OrbitConfig<2> const& orbitConfig_;
  Projection const& projection_;
};
