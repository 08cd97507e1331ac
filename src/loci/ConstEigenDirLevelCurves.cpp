/*
 * Prepares the slopes and colours for the eigendirection curves and leaves the contouring to
 * LevelCurves. The slopes are fixed at construction, while the colours are rebuilt at every make.
 */
#include "loci/ConstEigenDirLevelCurves.h"

#include <cmath>

ConstEigenDirLevelCurves_pbase::ConstEigenDirLevelCurves_pbase(ConsLaw<2> const& law, Family const& family)
    : law_(law), family_(family), jet_(law, family), mapping_(family) {
  double const c = 1.5692255304681018;  // 0.999 pi / 2
  for (int i = 0; i <= 30; ++i) {
    double const x = i / 30.0;
    // Angles, not slopes, are evenly spaced: i = 0 gives tan(-c), i = 15 gives 0 and i = 30 gives
    // tan(c), about 637. Stopping short of pi/2 keeps the end slopes finite.
    levels_.push_back(std::tan((1 - x) * (-c) + x * c));
  }
}

ConstEigenDirLevelCurves::ConstEigenDirLevelCurves(ConsLaw<2> const& law, ConsLawGridValues<2>& gridValues,
                                                   Family const& family)
    : ConstEigenDirLevelCurves_pbase(law, family),
      LevelCurves("ConstEigenDir Level Curves", ConstEigenDirLevelCurves_pbase::jet_,
                  ConstEigenDirLevelCurves_pbase::mapping_, ConstEigenDirLevelCurves_pbase::levels_, gridValues) {}

void ConstEigenDirLevelCurves::initColorList() {
  bool const slow = ConstEigenDirLevelCurves_pbase::family_ == Family::Slow;
  plenar::Color const from = plenar::Color::dimmed(slow ? plenar::Color::CYAN : plenar::Color::MAGENTA, 0.5f);
  plenar::Color const to = slow ? plenar::Color::BLUE : plenar::Color::RED;
  colorList().clear();
  for (unsigned i = 0; i < nLevels_; ++i)
    colorList().push_back(plenar::Color::interpolated(from, to, static_cast<float>(i) / static_cast<float>(nLevels_ - 1)));
}

void ConstEigenDirLevelCurves::make() {
  // family_ is a reference, so the family may have changed since the last make.
  initColorList();
  LevelCurves::make();
}
