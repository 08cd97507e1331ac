/*
 * Swaps entries in the operation tables of one SUNDIALS dense solver and one dense matrix for
 * functions whose loops run to the constant N. Set-up overwrites the matrix with its LU factors
 * and puts the row swaps in the solver's pivot array; solve reads both, so it needs a successful
 * set-up before it and an unchanged matrix in between. The loops take N on trust, so the objects
 * handed to `install` must really be N x N.
 */
#include "numerics/ode/FixedSizeDenseSolverOps.h"

#include <cmath>

#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_dense.h>

namespace {

// The dense solver of SUNDIALS 6 (sunlinsol_dense.c, with the LU routines
// of sundials_dense.c) and dense matrix operations for N x N matrices.
template <std::size_t N>
struct DenseOps {
  static SUNLinearSolverContent_Dense content(SUNLinearSolver s) {
    return static_cast<SUNLinearSolverContent_Dense>(s->content);
  }

  // LU factorisation of the columns a in place, the pivot rows to p; 0, or
  // k + 1 for a zero pivot in column k.
  static sunindextype factor(double** a, sunindextype* p) {
    // For the rows (1, 2) and (4, 3), column 0 picks l = 1, so p[0] = 1 and the rows trade places.
    // The multiplier 1 * 0.25 = 0.25 takes the place of the 1, and the last entry becomes 2 - 3 *
    // 0.25 = 1.25.
    for (std::size_t k = 0; k < N; ++k) {
      double* colK = a[k];
      std::size_t l = k;
      for (std::size_t i = k + 1; i < N; ++i)
        if (std::fabs(colK[i]) > std::fabs(colK[l])) l = i;
      p[k] = static_cast<sunindextype>(l);
      // Leaving here avoids dividing by zero; the matrix is then only partly factored and the
      // later pivots are not set.
      if (colK[l] == 0.0) return static_cast<sunindextype>(k + 1);
      // The swap runs over all columns, also those left of k, so that stored multipliers move with
      // their rows. `substitute` relies on this when it applies every swap to b before
      // eliminating.
      if (l != k)
        for (std::size_t i = 0; i < N; ++i) {
          double const temp = a[i][l];
          a[i][l] = a[i][k];
          a[i][k] = temp;
        }
      // Multiplying by the reciprocal can round differently from dividing each entry, so a
      // division here could change the last bits.
      double const mult = 1.0 / colK[k];
      for (std::size_t i = k + 1; i < N; ++i) colK[i] *= mult;
      for (std::size_t j = k + 1; j < N; ++j) {
        double* colJ = a[j];
        double const akj = colJ[k];
        // The test also affects results: zero times an infinite multiplier would put NaN into the
        // column.
        if (akj != 0.0)
          for (std::size_t i = k + 1; i < N; ++i) colJ[i] -= akj * colK[i];
      }
    }
    return 0;
  }

  // Solves with the factors in place of b.
  static void substitute(double** a, sunindextype const* p, double* b) {
    // The swaps must be replayed in ascending k, the order in which `factor` made them. With the
    // factors of the example there, b = (5, 10) becomes (10, 5).
    for (std::size_t k = 0; k < N; ++k) {
      std::size_t const pk = static_cast<std::size_t>(p[k]);
      if (pk != k) {
        double const tmp = b[k];
        b[k] = b[pk];
        b[pk] = tmp;
      }
    }
    // The lower factor has an implied diagonal of ones, hence no division: b[1] = 5 - 0.25 * 10 =
    // 2.5.
    for (std::size_t k = 0; k + 1 < N; ++k) {
      double const* colK = a[k];
      for (std::size_t i = k + 1; i < N; ++i) b[i] -= colK[i] * b[k];
    }
    // The index is unsigned, so the loop stops above 0 and row 0 is divided after it. In the
    // example b[1] = 2.5 / 1.25 = 2, then b[0] = (10 - 3 * 2) / 4 = 1.
    for (std::size_t k = N - 1; k > 0; --k) {
      double const* colK = a[k];
      b[k] /= colK[k];
      for (std::size_t i = 0; i < k; ++i) b[i] -= colK[i] * b[k];
    }
    b[0] /= a[0][0];
  }

  static int setup(SUNLinearSolver s, SUNMatrix A) {
    if (A == nullptr || s == nullptr) return SUNLS_MEM_NULL;
    if (SUNMatGetID(A) != SUNMATRIX_DENSE) {
      content(s)->last_flag = SUNLS_ILL_INPUT;
      return SUNLS_ILL_INPUT;
    }
    double** cols = SM_COLS_D(A);
    sunindextype* pivots = content(s)->pivots;
    if (cols == nullptr || pivots == nullptr) {
      content(s)->last_flag = SUNLS_MEM_FAIL;
      return SUNLS_MEM_FAIL;
    }
    // The flag keeps the number of the failing column, counted from 1, while the caller gets the
    // general code for a failed factorisation.
    content(s)->last_flag = factor(cols, pivots);
    if (content(s)->last_flag > 0) return SUNLS_LUFACT_FAIL;
    return SUNLS_SUCCESS;
  }

  // The matrix operations of sunmatrix_dense.c.
  static int zero(SUNMatrix A) {
    double* data = SM_DATA_D(A);
    for (std::size_t i = 0; i < N * N; ++i) data[i] = 0.0;
    return SUNMAT_SUCCESS;
  }

  static int copy(SUNMatrix A, SUNMatrix B) {
    if (SUNMatGetID(A) != SUNMATRIX_DENSE || SUNMatGetID(B) != SUNMATRIX_DENSE) return SUNMAT_ILL_INPUT;
    if (SM_ROWS_D(A) != SM_ROWS_D(B) || SM_COLUMNS_D(A) != SM_COLUMNS_D(B)) return SUNMAT_ILL_INPUT;
    for (std::size_t j = 0; j < N; ++j)
      for (std::size_t i = 0; i < N; ++i) SM_ELEMENT_D(B, i, j) = SM_ELEMENT_D(A, i, j);
    return SUNMAT_SUCCESS;
  }

  // A = c A + I.
  static int scaleAddIdentity(sunrealtype c, SUNMatrix A) {
    for (std::size_t j = 0; j < N; ++j)
      for (std::size_t i = 0; i < N; ++i) {
        // Scaling comes before adding the one, which must not be scaled: with c = -0.5 a diagonal
        // entry 3 becomes -1.5 + 1 = -0.5.
        SM_ELEMENT_D(A, i, j) *= c;
        if (i == j) SM_ELEMENT_D(A, i, j) += 1.0;
      }
    return SUNMAT_SUCCESS;
  }

  static int solve(SUNLinearSolver s, SUNMatrix A, N_Vector x, N_Vector b, sunrealtype) {
    if (A == nullptr || s == nullptr || x == nullptr || b == nullptr) return SUNLS_MEM_NULL;
    // The substitution works in place, so the right-hand side is first copied to x.
    N_VScale(1.0, b, x);
    double** cols = SM_COLS_D(A);
    double* xdata = N_VGetArrayPointer(x);
    sunindextype* pivots = content(s)->pivots;
    if (cols == nullptr || xdata == nullptr || pivots == nullptr) {
      content(s)->last_flag = SUNLS_MEM_FAIL;
      return SUNLS_MEM_FAIL;
    }
    substitute(cols, pivots, xdata);
    content(s)->last_flag = SUNLS_SUCCESS;
    return SUNLS_SUCCESS;
  }
};

}  // namespace

template <std::size_t N>
void FixedSizeDenseSolverOps<N>::install(SUNLinearSolver solver) {
  solver->ops->setup = &DenseOps<N>::setup;
  solver->ops->solve = &DenseOps<N>::solve;
}

template <std::size_t N>
void FixedSizeDenseSolverOps<N>::install(SUNMatrix matrix) {
  matrix->ops->zero = &DenseOps<N>::zero;
  matrix->ops->copy = &DenseOps<N>::copy;
  matrix->ops->scaleaddi = &DenseOps<N>::scaleAddIdentity;
}

// The member bodies are visible in this source file alone, so another size needs its own
// instantiation here.
template struct FixedSizeDenseSolverOps<2>;
