/*
 * Each evaluation runs from the law to one number. The law supplies G, F and their first and
 * second derivatives at U, the eigenpairs of (DF, DG) follow from the Jacobians, and the pair of
 * the chosen family is contracted with the Hessians. A non-real eigenvalue leads to a trace
 * formula built from adjugates instead. The direction and family are read through references at
 * each call, so the result depends on their values at that moment.
 */
#include "riemann/contour/DirectionalDerivativeJet.h"

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "helia/Debug.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/LinearAlgebra.h"
#include "settings/EnumIO.h"
#include "settings/NumericsEnums.h"
#include "helia/ErrorLines.h"
#include "riemann/RiemannChannels.h"

namespace {

using Mat = VecMat::FixedMatrix<double, 2, 2>;
using Vec = VecMat::FixedVector<double, 2>;

double trace(Mat const& m) { return m(0, 0) + m(1, 1); }

}  // namespace

void DirectionalDerivativeJet<2>::evaluate(DVecM& value, Jacobian&, Hessians&, DVecN const& U,
                                           unsigned order) const {
  Vec G, F;
  Mat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 2);

  std::vector<Eigenpair<2>> pairs;
  EigenProblem<2>().find_eigenpairs(DF, DG, pairs);
  // Slow takes the first pair and every other family the second, so this relies on the order in
  // which find_eigenpairs lists the pairs.
  std::size_t const index = family_ == Family::Slow ? 0 : 1;
  // Only the chosen pair is tested, but both pairs are turned. Turning r and l together keeps l DG
  // r unchanged, while the contraction below holds r twice and l once and so changes sign. A
  // product of exactly zero turns nothing.
  if (direction_ * pairs[index].rightReal < 0) {
    for (Eigenpair<2>& ep : pairs) {
      ep.rightReal *= -1.0;
      ep.leftReal *= -1.0;
    }
  }
  Eigenpair<2> const& ep = pairs[index];
  Vec const& r = ep.rightReal;
  Vec const& l = ep.leftReal;
  double const lambda = ep.eigenvalue.real;

  double result = 0.0;
  // Written as a negated equality, so a NaN imaginary part also takes this branch.
  if (!(ep.eigenvalue.imag == 0.0)) {
    std::ostringstream os;
    os << "DirectionalDerivativeJet::evaluate():\n"
       << "eigenvalue for state (" << U << ") is not real\n";
    ErrorLines::warning(os.str());
    // d/dx_i tr(adj(DG) DF) = tr(adj(d_i DG) DF) + tr(adj(DG) d_i DF): the
    // adjugate of a 2x2 matrix is linear in it. Summed along r.
    Mat adjDG;
    VecMat::adjugate(DG, adjDG);
    for (std::size_t i = 0; i < 2; ++i) {
      Mat adjdDG;
      VecMat::adjugate(jacobianDerivative(D2G, i), adjdDG);
      result += (trace(adjdDG * DF) + trace(adjDG * jacobianDerivative(D2F, i))) * r[i];
    }
  } else {
    // Component i contributes the quadratic form of its own Hessian in r, weighted by l[i].
    for (std::size_t i = 0; i < 2; ++i) result += l[i] * (r * ((D2F[i] + (-lambda) * D2G[i]) * r));
  }
  value[0] = result;

  if (Debug::debugging(RiemannChannels::directionalDerivativeJet)) {
    std::ostringstream os;
    os << "DirectionalDerivativeJet(" << U << "):\n"
       << "accumulation = " << G << '\n'
       << "jacobianG:\n"
       << DG << '\n';
    for (std::size_t i = 0; i < 2; ++i) os << "hessianG[" << i << "]:\n" << D2G[i] << '\n';
    os << "flux = " << F << '\n' << "jacobianF:\n" << DF << '\n';
    for (std::size_t i = 0; i < 2; ++i) os << "hessianF[" << i << "]:\n" << D2F[i] << '\n';
    os << "family = " << family_ << "; index = " << index << '\n';
    for (std::size_t m = 0; m < 2; ++m) {
      os << "eigenpairList.at(" << m << "):\n" << pairs[m] << '\n';
      os << "- \u03bb_" << m << " DG + DF:\n" << (DF + (-pairs[m].eigenvalue.real) * DG) << '\n';
      for (std::size_t n = 0; n < 2; ++n)
        os << "\u2113_" << n << " DG r_" << m << " = " << pairs[n].leftReal * (DG * pairs[m].rightReal) << '\n';
    }
    os << "\u2113 (-\u03bb D^2 G + D^2 F) r^2 = " << result << '\n';
    std::cerr << os.str();
  }

  // The test stands last so that the value and the debugging output are complete before the throw.
  if (order != 0) throw std::logic_error("not implemented");
}
