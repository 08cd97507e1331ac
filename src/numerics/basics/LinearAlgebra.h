#pragma once
// Small dense solves: the closed forms for 2x2 matrices (adjugate, inverse,
// solve) and the inverse of a larger square matrix by an LU decomposition
// with partial pivoting followed by a right division.
//
// Degenerate cases do not throw: a 2x2 system with |det| < 1e-15 writes a
// "WARNING: " line on standard error and leaves its output untouched; an LU
// pivot at or below the tolerance writes an "ERROR: " line and goes on.
#include "numerics/basics/FixedVector.h"

namespace VecMat {

using Matrix2 = FixedMatrix<double, 2, 2>;

// adjA = [[A11, -A01], [-A10, A00]].
void adjugate(Matrix2 const& A, Matrix2& adjA);
void adjugate(Matrix2 const& A, Matrix2& adjA, double& det);
void inverse(Matrix2 const& A, Matrix2& invA);
// x with A x = b.
void solve(Matrix2 const& A, FixedVector<double, 2> const& b, FixedVector<double, 2>& x);

// invA = A^-1 through lu_decomp and the right division of the identity.
template <std::size_t N>
void inverse(FixedMatrix<double, N, N> const& A, FixedMatrix<double, N, N>& invA);

// Doolittle LU with row pivoting, in place: L (unit diagonal) below the
// diagonal, U on and above it; perm records the row order.
template <std::size_t N>
void lu_decomp(FixedMatrix<double, N, N>& M, FixedVector<unsigned long, N>& perm, double tolerance);

// X <- X A^-1 for the A whose factors LU and permutation perm are given.
template <std::size_t N>
void lu_solve_transpose_after_decomp(FixedMatrix<double, N, N>& X, FixedMatrix<double, N, N> const& LU,
                                     FixedVector<unsigned long, N> const& perm);

// Reorders the columns of X to undo the row permutation perm.
template <std::size_t N>
void perm_product_transpose(FixedMatrix<double, N, N>& X, FixedVector<unsigned long, N> const& perm);

extern template void inverse<3>(FixedMatrix<double, 3, 3> const&, FixedMatrix<double, 3, 3>&);
extern template void lu_decomp<3>(FixedMatrix<double, 3, 3>&, FixedVector<unsigned long, 3>&, double);
extern template void lu_solve_transpose_after_decomp<3>(FixedMatrix<double, 3, 3>&,
                                                        FixedMatrix<double, 3, 3> const&,
                                                        FixedVector<unsigned long, 3> const&);
extern template void perm_product_transpose<3>(FixedMatrix<double, 3, 3>&,
                                               FixedVector<unsigned long, 3> const&);

}  // namespace VecMat
