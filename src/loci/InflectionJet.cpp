/*
 * Computes the two inflection equations at a point (u0, u1, t). evaluate() gets the law's
 * derivatives at the state and turns t into a unit direction, and values() does the algebra; being
 * static, it can be fed one set of derivatives for many angles.
 */
#include "loci/InflectionJet.h"

#include <cmath>
#include <stdexcept>

#include "numerics/basics/LinearAlgebra.h"

namespace {
constexpr double pi = 3.141592653589793;
}  // namespace

void InflectionJet::values(ConsLaw<2>::DMat const& DG, ConsLaw<2>::DMat const& DF, ConsLaw<2>::Hessians const& D2G,
                           ConsLaw<2>::Hessians const& D2F, bool trivial, double c, double s, DVecM& value) {
  using M2 = ConsLaw<2>::DMat;
  double const r[2] = {c, s};
  double const n[2] = {-s, c};
  M2 M = DF;
  // With a trivial accumulation neither DG nor D2G is read anywhere in this function.
  if (!trivial) {
    M2 inv;
    VecMat::inverse(DG, inv);
    M = inv * DF;
  }
  double const Mr[2] = {M(0, 0) * r[0] + M(0, 1) * r[1], M(1, 0) * r[0] + M(1, 1) * r[1]};
  double const w = r[0] * Mr[0] + r[1] * Mr[1];
  M2 A;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) A(i, j) = DF(i, j) - w * (trivial ? (i == j ? 1.0 : 0.0) : DG(i, j));
  // l = r adj(A), adj(A) = [[A11, -A01], [-A10, A00]].
  double const l[2] = {r[0] * A(1, 1) - r[1] * A(1, 0), -r[0] * A(0, 1) + r[1] * A(0, 0)};
  double a[2];
  for (int i = 0; i < 2; ++i) {
    double sum = 0.0;
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) {
        double h = D2F[i](j, k);
        if (!trivial) h -= w * D2G[i](j, k);
        sum += r[j] * h * r[k];
      }
    a[i] = sum;
  }
  // For DG = I, DF = diag(1, 3) and t = 0: Mr = (1, 0), w = 1 and A = diag(0, 2), so value[0] = 0,
  // l = (2, 0) and value[1] = 2 a[0].
  value[0] = n[0] * Mr[0] + n[1] * Mr[1];
  value[1] = l[0] * a[0] + l[1] * a[1];
}

void InflectionJet::evaluate(DVecM& value, Jacobian&, Hessians&, DVecN const& X, unsigned order) const {
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  ConsLaw<2>::DVec const U = VecMat::makeVector(X[0], X[1]);
  // Second derivatives are requested whatever `order` is, since value[1] is built from them.
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 2);
  double const theta = pi * X[2];
  values(DG, DF, D2G, D2F, law_.isAccumulationTrivial(), std::cos(theta), std::sin(theta), value);
  if (order != 0) throw std::logic_error("not implemented");
}
