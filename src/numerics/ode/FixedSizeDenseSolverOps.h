#pragma once
// Set-up and solve of the dense direct linear solver of the CVODE back end
// for matrices whose size N is known when the program is compiled.
//
// In every Newton iteration of CVODE's BDF method the dense solver of
// SUNDIALS factors or solves with an N x N matrix (N = 2) through generic
// loops whose bounds and columns it reads from the matrix. `install`
// replaces the set-up and solve entries of a dense solver's operations with
// versions for size N: the same checks and return codes, the same LU
// factorisation with partial pivoting (the row of the largest magnitude,
// the first of equal ones) and the same forward and back substitution, each
// floating-point operation in the library's order, so that the factors, the
// pivots and the solutions are bit for bit the library's. For the matrix
// CVODE builds the linear system in, it replaces likewise the entries that
// zero it, copy it to another dense matrix and form c A + I.
#include <cstddef>

#include <sundials/sundials_linearsolver.h>

template <std::size_t N>
struct FixedSizeDenseSolverOps {
  // For a solver made by SUNLinSol_Dense for N x N matrices.
  static void install(SUNLinearSolver solver);
  // For a matrix made by SUNDenseMatrix(N, N).
  static void install(SUNMatrix matrix);
};

extern template struct FixedSizeDenseSolverOps<2>;
