#pragma once
// Characteristic speeds of a system of two conservation laws: the roots of a
// quadratic, and the ordinary (A r = lambda r) and generalised
// (A r = lambda B r) eigenproblems of 2x2 matrices in closed form. The first
// root always belongs to the slow family: real roots come in ascending
// order, a complex pair with the negative imaginary part first.
#include <array>
#include <iosfwd>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "numerics/basics/Family.h"
#include "numerics/basics/FixedVector.h"

// A complex number as two doubles.
struct Eigenvalue {
  double real = 0.0;
  double imag = 0.0;
};

// {"real": ..., "imag": ...}
void to_json(nlohmann::json& j, Eigenvalue const& ev);
// An array of N such objects, entry i in slot i.
template <std::size_t N>
void to_json(nlohmann::json& j, std::array<Eigenvalue, N> const& evs);
extern template void to_json(nlohmann::json&, std::array<Eigenvalue, 2> const&);

template <std::size_t N>
struct Eigenpair {
  Eigenvalue eigenvalue;
  VecMat::FixedVector<double, N> rightReal;
  VecMat::FixedVector<double, N> rightImag;
  VecMat::FixedVector<double, N> leftReal;
  VecMat::FixedVector<double, N> leftImag;
};

// "eigenvalue λ: " real part, newline, "right eigenvector r: " rightReal,
// newline, "left eigenvector ℓ: " leftReal; no final newline.
std::ostream& operator<<(std::ostream& os, Eigenpair<2> const& ep);

// Roots of a t^2 + b t + c (a != 0). True when both are real (then
// x1Real <= x2Real), false for a complex pair (then x1Imag < 0 < x2Imag).
bool quadraticEquationSolver(double a, double b, double c, double& x1Real, double& x1Imag, double& x2Real,
                             double& x2Imag);

template <std::size_t N>
class EigenProblem;

// Stateless; the family Slow selects the first root, every other family the
// second. The eigenvector routines work on the eigenvalue already in ep.
template <>
class EigenProblem<2> {
public:
  using Matrix = VecMat::FixedMatrix<double, 2, 2>;

  virtual ~EigenProblem() = default;

  virtual void find_eigenpair_given_eigenvalue(Matrix const& A, Eigenpair<2>& ep) const;
  virtual void find_eigenpair(Matrix const& A, Family family, Eigenpair<2>& ep) const;
  virtual void find_eigenpairs(Matrix const& A, std::vector<Eigenpair<2>>& list) const;
  virtual void find_eigenvalue(Matrix const& A, Family family, Eigenvalue& ev) const;
  virtual void find_eigenvalues(Matrix const& A, std::array<Eigenvalue, 2>& pair) const;

  virtual void find_eigenpair_given_eigenvalue(Matrix const& A, Matrix const& B, Eigenpair<2>& ep) const;
  virtual void find_eigenpair(Matrix const& A, Matrix const& B, Family family, Eigenpair<2>& ep) const;
  virtual void find_eigenpairs(Matrix const& A, Matrix const& B, std::vector<Eigenpair<2>>& list) const;
  virtual void find_eigenvalue(Matrix const& A, Matrix const& B, Family family, Eigenvalue& ev) const;
  virtual void find_eigenvalues(Matrix const& A, Matrix const& B, std::array<Eigenvalue, 2>& pair) const;
};
