#pragma once
// The level curves of a scalar function of the state: for each level of a
// list, the curves where the function takes that value, each level drawn
// in its own colour.
//
// The function is given twice: as a grid-value mapping, with which the
// sign-change scan selects cells from the cached conservation-law values of
// the state grid (the law is not evaluated again for each level), and as a
// jet, with which the selected cells are solved. A level c is the zero set
// of both shifted by c.
//
// Text form: the name, ": ", the number of curve entries and a newline,
// then per level its polylines in the text form of contour points (the
// numbers in the stream's current format). The levels and the colours are
// not part of it.
#include <iosfwd>
#include <list>
#include <string>

#include "doral/Color.h"
#include "numerics/conslaw/ConsPoint.h"
#include "results/Result.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "riemann/contour/GVLevelCurvesMapping.h"
#include "riemann/contour/LevelCurvesJet.h"

class LevelCurves : public Result {
public:
  using Polyline = std::list<ConsPoint<2>>;
  using Polylines = std::list<Polyline>;

  // Keeps the references (the owner's, for the whole life of the result).
  LevelCurves(std::string name, LevelCurvesJet const& jet, GVLevelCurvesMapping const& mapping,
              std::list<double> const& levels, ConsLawGridValues<2>& gridValues);

  void insert(std::ostream& os) const override;
  // One curve entry per level, in the order of the levels, also the empty
  // ones.
  void make() override;
  std::string const& name() const override { return name_; }
  // Replaces the curves by those of the text; a stream that fails leaves
  // them cleared or partly read.
  void extract(std::istream& is) override;
  // A scene with one multi-polyline per curve entry, in the default colour
  // when the colour list is empty, else in the colour of the same position.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  std::list<Polylines> const& curves() const { return curves_; }
  std::list<plenar::Color>& colorList() { return colorList_; }
  std::list<plenar::Color> const& colorList() const { return colorList_; }
  plenar::Color const& defaultColor() const { return defaultColor_; }
  std::list<double> const& levels() const { return levels_; }

private:
  LevelCurvesJet const& jet_;
  GVLevelCurvesMapping const& mapping_;
  std::list<double> const& levels_;
  ConsLawGridValues<2>& gridValues_;
  std::string name_;
  std::list<Polylines> curves_;
  std::list<plenar::Color> colorList_;
  plenar::Color defaultColor_;
};
