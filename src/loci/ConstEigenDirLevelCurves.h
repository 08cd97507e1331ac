#pragma once
// The eigenvector field of one characteristic family drawn as level curves
// of the slope of its right eigenvector: 31 directions spread evenly over
// the open half-turn (angles from -0.999 pi/2 to 0.999 pi/2), each in its
// own shade of one colour (dimmed cyan to blue for the slow family, dimmed
// magenta to red otherwise). Nothing is stored in the result tables.
#include <list>

#include "loci/ConstEigenDirJet.h"
#include "loci/GVConstEigenDirMapping.h"
#include "riemann/contour/LevelCurves.h"

// The members that the LevelCurves base is built on, constructed first.
class ConstEigenDirLevelCurves_pbase {
public:
  ConstEigenDirLevelCurves_pbase(ConsLaw<2> const& law, Family const& family);

  ConsLaw<2> const& law_;
  Family const& family_;
  ConstEigenDirJet jet_;
  GVConstEigenDirMapping mapping_;
  std::list<double> levels_;
};

class ConstEigenDirLevelCurves : private ConstEigenDirLevelCurves_pbase, public LevelCurves {
public:
  static constexpr unsigned n_levels = 31;

  ConstEigenDirLevelCurves(ConsLaw<2> const& law, ConsLawGridValues<2>& gridValues, Family const& family);
  ConstEigenDirLevelCurves(ConstEigenDirLevelCurves const&) = delete;
  ConstEigenDirLevelCurves& operator=(ConstEigenDirLevelCurves const&) = delete;

  // The colour ramp of the current family, then the curves of every level.
  void make() override;
  // Nothing is stored.
  void store(bool) override {}

  void initColorList();

private:
  unsigned nLevels_ = n_levels;
};
