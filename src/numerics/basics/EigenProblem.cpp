#include "numerics/basics/EigenProblem.h"

#include <cmath>
#include <ostream>
#include <utility>

#include <nlohmann/json.hpp>

using VecMat::makeVector;

void to_json(nlohmann::json& j, Eigenvalue const& ev) {
  j["real"] = ev.real;
  j["imag"] = ev.imag;
}

template <std::size_t N>
void to_json(nlohmann::json& j, std::array<Eigenvalue, N> const& evs) {
  for (std::size_t i = 0; i < N; ++i) to_json(j[i], evs[i]);
}
template void to_json(nlohmann::json&, std::array<Eigenvalue, 2> const&);

std::ostream& operator<<(std::ostream& os, Eigenpair<2> const& ep) {
  return os << "eigenvalue \u03bb: " << ep.eigenvalue.real << '\n'
            << "right eigenvector r: " << ep.rightReal << '\n'
            << "left eigenvector \u2113: " << ep.leftReal;
}

bool quadraticEquationSolver(double a, double b, double c, double& x1Real, double& x1Imag, double& x2Real,
                             double& x2Imag) {
  double const D = b * b - 4.0 * a * c;
  if (D > 0) {
    // The root of larger magnitude from q, the other from c/q: no
    // cancellation between b and the square root.
    double const s = b > 0 ? 1.0 : -1.0;
    double const q = -0.5 * (b + s * std::sqrt(D));
    x1Real = q / a;
    x2Real = c / q;
    x1Imag = 0.0;
    x2Imag = 0.0;
    if (x1Real > x2Real) std::swap(x1Real, x2Real);
    return true;
  }
  if (D < 0) {
    double const h = 0.5 / a;
    x1Real = x2Real = -b * h;
    double const w = std::sqrt(-D) * (h > 0 ? 1.0 : -1.0) * h;
    x2Imag = w;
    x1Imag = -w;
    return false;
  }
  // A double root (also reached with a NaN discriminant).
  x1Real = x2Real = -b * (0.5 / a);
  x1Imag = x2Imag = 0.0;
  return true;
}

namespace {

using Vec = VecMat::FixedVector<double, 2>;

// The larger of two null-vector candidates, (1, 0) when both vanish.
Vec choose(Vec const& u, Vec const& v) {
  if (VecMat::sqr_norm(u) > VecMat::sqr_norm(v)) return u;
  if (VecMat::sqr_norm(v) > 0) return v;
  return makeVector(1.0, 0.0);
}

// Of two complex null-vector candidates u and v (real and imaginary parts)
// the one whose real part is longer, v on a tie, scaled to unit length as a
// complex vector.
void pick(Vec const& uRe, Vec const& uIm, Vec const& vRe, Vec const& vIm, Vec& re, Vec& im) {
  bool const first = VecMat::sqr_norm(uRe) > VecMat::sqr_norm(vRe);
  re = first ? uRe : vRe;
  im = first ? uIm : vIm;
  double const n = std::sqrt(VecMat::sqr_norm(re) + VecMat::sqr_norm(im));
  re /= n;
  im /= n;
}

// The implementations are written once for any 2x2 matrix type M.
template <class M>
void eigenvalues(M const& A, std::array<Eigenvalue, 2>& pair) {
  quadraticEquationSolver(1.0, -(A(1, 1) + A(0, 0)), A(1, 1) * A(0, 0) - A(1, 0) * A(0, 1), pair[0].real,
                          pair[0].imag, pair[1].real, pair[1].imag);
}

template <class M>
void eigenvalues(M const& A, M const& B, std::array<Eigenvalue, 2>& pair) {
  double const a = B(1, 1) * B(0, 0) - B(1, 0) * B(0, 1);
  double const b = -(B(1, 1) * A(0, 0) - B(1, 0) * A(0, 1) + A(1, 1) * B(0, 0) - B(0, 1) * A(1, 0));
  double const c = A(1, 1) * A(0, 0) - A(0, 1) * A(1, 0);
  quadraticEquationSolver(a, b, c, pair[0].real, pair[0].imag, pair[1].real, pair[1].imag);
}

Eigenvalue const& select(std::array<Eigenvalue, 2> const& pair, Family family) {
  return family == Family::Slow ? pair[0] : pair[1];
}

template <class M>
void vectors(M const& A, Eigenpair<2>& ep) {
  double const lr = ep.eigenvalue.real;
  double const li = ep.eigenvalue.imag;
  double const c00 = A(0, 0) - lr;
  double const c11 = A(1, 1) - lr;
  if (li == 0.0) {
    // Null vectors of the rows of A - lambda I, then of its columns.
    ep.rightReal = choose(makeVector(c11, -A(1, 0)), makeVector(-A(0, 1), c00));
    ep.rightReal /= VecMat::norm(ep.rightReal);
    ep.leftReal = choose(makeVector(c11, -A(0, 1)), makeVector(-A(1, 0), c00));
    ep.leftReal /= ep.leftReal * ep.rightReal;  // l . r = 1
    return;
  }
  // A complex eigenvalue: the candidates completed with their imaginary parts.
  pick(makeVector(c11, -A(1, 0)), makeVector(-li, 0.0), makeVector(-A(0, 1), c00), makeVector(0.0, -li),
       ep.rightReal, ep.rightImag);
  pick(makeVector(c11, -A(0, 1)), makeVector(-li, 0.0), makeVector(-A(1, 0), c00), makeVector(0.0, -li),
       ep.leftReal, ep.leftImag);
}

template <class M>
void vectors(M const& A, M const& B, Eigenpair<2>& ep) {
  double const lr = ep.eigenvalue.real;
  double const li = ep.eigenvalue.imag;
  double const C00 = A(0, 0) - lr * B(0, 0);
  double const C01 = A(0, 1) - lr * B(0, 1);
  double const C10 = A(1, 0) - lr * B(1, 0);
  double const C11 = A(1, 1) - lr * B(1, 1);
  if (li == 0.0) {
    // r keeps the length of its candidate; l is scaled so that l B r = 1.
    ep.rightReal = choose(makeVector(C11, -C10), makeVector(-C01, C00));
    ep.leftReal = choose(makeVector(C11, -C01), makeVector(-C10, C00));
    ep.leftReal /= ep.leftReal * (B * ep.rightReal);
    return;
  }
  // The imaginary part of A - lambda B is -li B.
  pick(makeVector(C11, -C10), makeVector(-li * B(1, 1), li * B(1, 0)), makeVector(-C01, C00),
       makeVector(li * B(0, 1), -li * B(0, 0)), ep.rightReal, ep.rightImag);
  pick(makeVector(C11, -C01), makeVector(-li * B(1, 1), li * B(0, 1)), makeVector(-C10, C00),
       makeVector(li * B(1, 0), -li * B(0, 0)), ep.leftReal, ep.leftImag);
}

}  // namespace

void EigenProblem<2>::find_eigenpair_given_eigenvalue(Matrix const& A, Eigenpair<2>& ep) const {
  vectors(A, ep);
}

void EigenProblem<2>::find_eigenpair(Matrix const& A, Family family, Eigenpair<2>& ep) const {
  find_eigenvalue(A, family, ep.eigenvalue);
  find_eigenpair_given_eigenvalue(A, ep);
}

void EigenProblem<2>::find_eigenpairs(Matrix const& A, std::vector<Eigenpair<2>>& list) const {
  std::array<Eigenvalue, 2> pair;
  find_eigenvalues(A, pair);
  list.resize(2);
  for (std::size_t k = 0; k < 2; ++k) {
    list[k].eigenvalue = pair[k];
    find_eigenpair_given_eigenvalue(A, list[k]);
  }
}

void EigenProblem<2>::find_eigenvalue(Matrix const& A, Family family, Eigenvalue& ev) const {
  std::array<Eigenvalue, 2> pair;
  eigenvalues(A, pair);
  ev = select(pair, family);
}

void EigenProblem<2>::find_eigenvalues(Matrix const& A, std::array<Eigenvalue, 2>& pair) const {
  eigenvalues(A, pair);
}

void EigenProblem<2>::find_eigenpair_given_eigenvalue(Matrix const& A, Matrix const& B, Eigenpair<2>& ep) const {
  vectors(A, B, ep);
}

void EigenProblem<2>::find_eigenpair(Matrix const& A, Matrix const& B, Family family, Eigenpair<2>& ep) const {
  find_eigenvalue(A, B, family, ep.eigenvalue);
  find_eigenpair_given_eigenvalue(A, B, ep);
}

void EigenProblem<2>::find_eigenpairs(Matrix const& A, Matrix const& B, std::vector<Eigenpair<2>>& list) const {
  std::array<Eigenvalue, 2> pair;
  find_eigenvalues(A, B, pair);
  list.resize(2);
  for (std::size_t k = 0; k < 2; ++k) {
    list[k].eigenvalue = pair[k];
    find_eigenpair_given_eigenvalue(A, B, list[k]);
  }
}

void EigenProblem<2>::find_eigenvalue(Matrix const& A, Matrix const& B, Family family, Eigenvalue& ev) const {
  std::array<Eigenvalue, 2> pair;
  eigenvalues(A, B, pair);
  ev = select(pair, family);
}

void EigenProblem<2>::find_eigenvalues(Matrix const& A, Matrix const& B, std::array<Eigenvalue, 2>& pair) const {
  eigenvalues(A, B, pair);
}
