/*
 * Each evaluation obtains the analytic derivative at x, samples the jet again at the stencil
 * points, and returns the absolute difference less the stored reference. A changed order or entry
 * takes effect only at the next zero_reference_error, whereas the jet, the rule and the steps h
 * are read afresh at each evaluation.
 */
#include "riemann/contour/JetErrorMapping.h"

#include <cmath>
#include <vector>

JetErrorMapping<2, 2>::JetErrorMapping(Jet<2, 2> const& jet, FiniteDifference const& rule,
                                       VecMat::FixedVector<double, 2> const& h, unsigned const& order,
                                       MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry)
    : Jet<2, 1>(0), jet_(jet), rule_(rule), h_(h), order_(order), matrixEntry_(matrixEntry),
      tensorEntry_(tensorEntry) {
  zero_reference_error();
}

// Matrix entry 2 gives i = 1, j = 0, and tensor entry 5 gives i = 1, j = 0, k = 1. Any other order
// keeps the earlier indices.
void JetErrorMapping<2, 2>::zero_reference_error() {
  referenceError_ = 0.0;
  if (order_ == 0) {
    auto const e = static_cast<std::uint64_t>(matrixEntry_);
    i_ = e >> 1;
    j_ = e & 1;
  } else if (order_ == 1) {
    auto const e = static_cast<std::uint64_t>(tensorEntry_);
    i_ = e >> 2;
    j_ = (e >> 1) & 1;
    k_ = e & 1;
  }
  capturedOrder_ = order_;
}

// The old reference must be cleared first, or it would be subtracted from the new one.
void JetErrorMapping<2, 2>::collect_reference_error(DVecN const& x) {
  zero_reference_error();
  DVecM out;
  evaluate(out, x);
  referenceError_ = out[0];
}

void JetErrorMapping<2, 2>::evaluate(DVecM& out, Jacobian&, Hessians&, DVecN const& x, unsigned) const {
  // Only first and second derivatives are tested; the jet is not asked for
  // an order beyond them.
  if (capturedOrder_ > 1) return;
  Jet<2, 2>::DVecM F;
  Jet<2, 2>::Jacobian DF;
  Jet<2, 2>::Hessians D2F;
  // The captured order counts from the first derivative, so the jet is asked for one order more.
  jet_.evaluate(F, DF, D2F, x, capturedOrder_ + 1);

  std::vector<double> const steps = rule_.relativeStepSizes();
  std::vector<double> values;
  values.reserve(steps.size());
  if (capturedOrder_ == 0) {
    // Differences of component i along axis j.
    for (double s : steps) {
      DVecN y = x;
      y[j_] = x[j_] + s * h_[j_];
      Jet<2, 2>::DVecM v;
      jet_.evaluate(v, y);
      values.push_back(v[i_]);
    }
    // For a component x^2 at x = 1 with h = 0.1, the forward rule gives (1.21 - 1) / 0.1 = 2.1
    // against 2, an error of 0.1 before the reference is taken off.
    out[0] = std::fabs(DF(i_, j_) - rule_.evaluate(values, h_[j_])) - referenceError_;
  } else {
    // Differences of the Jacobian entry (i, j) along axis k.
    for (double s : steps) {
      DVecN y = x;
      y[k_] = x[k_] + s * h_[k_];
      Jet<2, 2>::DVecM v;
      Jet<2, 2>::Jacobian Dv;
      Jet<2, 2>::Hessians D2v;
      jet_.evaluate(v, Dv, D2v, y, 2);
      values.push_back(Dv(i_, j_));
    }
    out[0] = std::fabs(D2F[i_](j_, k_) - rule_.evaluate(values, h_[k_])) - referenceError_;
  }
}
