#pragma once
// One of the three secondary-bifurcation base lines of the three-phase law
// as a straight-line result: the segment from a vertex of the saturation
// triangle through the umbilic point U = (muw, muo, mug) / (muw + muo + mug)
// to the opposite edge.
//
//   label             start A   end B                            ratio r
//   GasBaseLine_GD    (0, 0)    (muw, muo) / (muw + muo)         (muw + muo) / mug
//   OilBaseLine_OB    (0, 1)    (muw / (mug + muw), 0)           (mug + muw) / muo
//   WaterBaseLine_WE  (1, 0)    (0, muo / (mug + muo))           (mug + muo) / muw
//
// On the line the parameter s is 0 at A and 1 at B (Line<2>::getParameter
// and getPoint); U lies on all three lines at s = r / (r + 1). The right
// fundamental point lies at 0.5 q / (2 (r + 1) - q) with q = sqrt(2 r (r + 1)),
// which is at least the umbilic parameter for r > 0, equal to it (0.5) at
// r = 1 and beyond the edge (s > 1) for large r.
//
// A line is built with zero end points and r = 0 and follows the viscosities
// only when made again. Name "SecBif Base"; text form, store and picture are
// LineResult<2>'s.
#include "TamsinEnums.h"
#include "numerics/conslaw/ConsLaw.h"
#include "results/LineResult.h"

class TamsinSecBifLine : public LineResult<2> {
public:
  TamsinSecBifLine(ConsLaw<2> const& law, TamsinSecBifBaseLine label, bool showEndPoints);
  TamsinSecBifLine(TamsinSecBifLine const&) = default;
  // Copies the line, the label and r from a line of the same law object
  // (not the name or the end-point flag); a line of another law object
  // throws std::logic_error "ConsLaw objects differ" and changes nothing.
  TamsinSecBifLine& operator=(TamsinSecBifLine const& other);

  // Sets A, B and r from the law's current viscosities ("Flux Params"
  // entries 1 to 3), then direction, normal and constant. A label outside
  // the three leaves A, B and r as they were.
  void make() override;

  double umbilic_parameter() const;
  double right_fundamental_parameter() const;

  ConsLaw<2> const& law_;
  TamsinSecBifBaseLine label_;
  double r_ = 0.0;
};
