/*
 * Drives the classification of curves of state pairs and supplies the conversions that derived
 * classes need. makeClassification resets the results, prepares the speeds, classifies the runs
 * and then builds the table. The derived class takes part through makePoint and makeChangePoint.
 */
#include "loci/SonicClassification.h"

#include "loci/PairLocusRuns.h"
#include "numerics/conslaw/EigenSigns.h"

// sense_ follows the caller's setting, while actual_sense_ is a copy that changes only when
// makeClassification runs.
SonicClassification::SonicClassification(ConsLaw<2> const& law, Sense const& sense)
    : law_(law), sense_(sense), actual_sense_(sense), eigenvalues_(law) {}

void SonicClassification::makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines) {
  actual_sense_ = sense_;
  changePointList_.clear();
  plCurve_.clear();
  // The speeds must be set up before the runs are classified, because derived classes can read
  // them through eigenvalues_.
  eigenvalues_.setUp(law_.viscosityMatrixType());
  classifyAllPairRuns(*this, polylines, changePointList_, plCurve_);
  makeChangePointTable();
}

std::string const& SonicClassification::search_string() const {
  static std::string const s = "Sonic Classification";
  return s;
}

std::string SonicClassification::toSigns(Evs const& left, Evs const& right) const { return eigenSigns(left, right); }

void SonicClassification::getEigenvalues(EigenvaluesExpression<2> const& expression, DVec4 const& x, Evs& left,
                                         Evs& right, double& s) {
  VecMat::FixedVector<double, 2> const UL = VecMat::makeVector(x[0], x[1]);
  VecMat::FixedVector<double, 2> const UR = VecMat::makeVector(x[2], x[3]);
  expression.get(UL, left, UR, right, s);
}

// Left speeds go with the first state whatever the sense, hence the swap: a backward wave with
// reference (1, 2) and opposite (3, 4) gives coords_ (3, 4, 1, 2).
void SonicClassification::makeChangePointFromShockWave(ShockWave<2> const& wave, ClassShockPoint<2>& point) {
  bool const forward = wave.sense_ == Sense::Forward;
  VecMat::FixedVector<double, 2> const& first = forward ? wave.refState_ : wave.oppState_;
  VecMat::FixedVector<double, 2> const& second = forward ? wave.oppState_ : wave.refState_;
  for (std::size_t i = 0; i < 2; ++i) {
    point.coords_[i] = first[i];
    point.coords_[2 + i] = second[i];
    point.spectrum_[i] = wave.leftEvs_[i];
    point.spectrum_[2 + i] = wave.rightEvs_[i];
  }
  point.viscSignsType_ = wave.viscSignsType_;
  point.signs_ = wave.viscSigns_;
  point.shockSpeed_ = wave.shockSpeed_;
}
