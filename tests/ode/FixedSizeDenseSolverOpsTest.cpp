// The dense solver and matrix operations of the CVODE back end against the
// library's own, bit for bit: the factors, the pivots, the return codes and
// the solutions for matrices that need no row exchange, need one, tie in
// magnitude (the first row stays), have a zero multiplier, a zero first or
// second pivot, a signed zero or a NaN; zeroing, copying and c A + I.
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_dense.h>

#include "numerics/ode/FixedSizeDenseSolverOps.h"
#include "numerics/ode/Threading.h"

namespace {

struct DenseFree {
  void operator()(SUNMatrix m) const { SUNMatDestroy(m); }
  void operator()(SUNLinearSolver s) const { SUNLinSolFree(s); }
  void operator()(N_Vector v) const { N_VDestroy(v); }
};
template <class T>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, DenseFree>;

using Entries = std::vector<double>;  // a00, a01, a10, a11

Owned<SUNMatrix> matrix(Entries const& e) {
  Owned<SUNMatrix> A(SUNDenseMatrix(2, 2, Threading::sunctx()));
  SM_ELEMENT_D(A.get(), 0, 0) = e[0];
  SM_ELEMENT_D(A.get(), 0, 1) = e[1];
  SM_ELEMENT_D(A.get(), 1, 0) = e[2];
  SM_ELEMENT_D(A.get(), 1, 1) = e[3];
  return A;
}

Owned<N_Vector> vector(double b0, double b1) {
  Owned<N_Vector> v(N_VNew_Serial(2, Threading::sunctx()));
  NV_Ith_S(v.get(), 0) = b0;
  NV_Ith_S(v.get(), 1) = b1;
  return v;
}

bool identical(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

sunindextype const* pivotsOf(SUNLinearSolver s) { return static_cast<SUNLinearSolverContent_Dense>(s->content)->pivots; }

double const undefinedEntry = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(FixedSizeDenseSolverOps, FactorsAndSolutionsMatchTheLibrary) {
  std::vector<Entries> const matrices{
      {2.0, 1.0, 1.0, 3.0},   {0.1, 5.0, 3.0, 1.0},       {1.0, 2.0, -1.0, 3.0},  {1.0, 0.0, 2.0, 3.0},
      {0.0, 1.0, 0.0, 2.0},   {1.0, 2.0, 2.0, 4.0},        {-0.0, 1e-300, 1e300, -7.0}, {1.5, undefinedEntry, 0.5, 2.0},
      {3e-5, -2.0, 7e-3, 0.25}};
  for (Entries const& e : matrices)
    for (auto const& [b0, b1] : std::vector<std::pair<double, double>>{{1.0, -2.0}, {-0.0, 3e200}}) {
      SCOPED_TRACE(testing::Message() << "A = " << e[0] << ' ' << e[1] << ' ' << e[2] << ' ' << e[3] << ", b = " << b0
                                      << ' ' << b1);
      Owned<SUNMatrix> fixedA = matrix(e), libraryA = matrix(e);
      Owned<N_Vector> fixedX = vector(9.0, 9.0), libraryX = vector(9.0, 9.0), b = vector(b0, b1);
      Owned<SUNLinearSolver> fixed(SUNLinSol_Dense(b.get(), fixedA.get(), Threading::sunctx()));
      Owned<SUNLinearSolver> library(SUNLinSol_Dense(b.get(), libraryA.get(), Threading::sunctx()));
      FixedSizeDenseSolverOps<2>::install(fixed.get());
      int const fixedSetUp = SUNLinSolSetup(fixed.get(), fixedA.get());
      int const librarySetUp = SUNLinSolSetup(library.get(), libraryA.get());
      EXPECT_EQ(fixedSetUp, librarySetUp);
      EXPECT_EQ(SUNLinSolLastFlag(fixed.get()), SUNLinSolLastFlag(library.get()));
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          EXPECT_TRUE(identical(SM_ELEMENT_D(fixedA.get(), i, j), SM_ELEMENT_D(libraryA.get(), i, j)))
              << "factor (" << i << ", " << j << ")";
      sunindextype const* fixedPivots = pivotsOf(fixed.get());
      sunindextype const* libraryPivots = pivotsOf(library.get());
      // A zero pivot leaves the later pivots unset in both.
      sunindextype const set = librarySetUp == 0 ? 2 : SUNLinSolLastFlag(library.get());
      for (sunindextype k = 0; k < set; ++k) EXPECT_EQ(fixedPivots[k], libraryPivots[k]) << "pivot " << k;
      if (librarySetUp != 0) continue;
      EXPECT_EQ(SUNLinSolSolve(fixed.get(), fixedA.get(), fixedX.get(), b.get(), 0.0),
                SUNLinSolSolve(library.get(), libraryA.get(), libraryX.get(), b.get(), 0.0));
      for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(identical(NV_Ith_S(fixedX.get(), i), NV_Ith_S(libraryX.get(), i))) << "solution " << i;
    }
}

// Zeroing, copying and c A + I, on the same matrices and factors c that
// include 0, -1, a signed zero and a NaN.
TEST(FixedSizeDenseSolverOps, MatrixOperationsMatchTheLibrary) {
  std::vector<Entries> const matrices{{2.0, 1.0, -1.0, 3.0}, {-0.0, 1e-300, 1e300, -7.0}, {1.5, undefinedEntry, 0.5, 2.0}};
  for (Entries const& e : matrices)
    for (double c : {0.3, -1.0, 0.0, -0.0, undefinedEntry}) {
      SCOPED_TRACE(testing::Message() << "A = " << e[0] << ' ' << e[1] << ' ' << e[2] << ' ' << e[3] << ", c = " << c);
      Owned<SUNMatrix> fixed = matrix(e), library = matrix(e);
      FixedSizeDenseSolverOps<2>::install(fixed.get());
      EXPECT_EQ(SUNMatScaleAddI(c, fixed.get()), SUNMatScaleAddI(c, library.get()));
      Owned<SUNMatrix> fixedCopy = matrix({9, 9, 9, 9}), libraryCopy = matrix({9, 9, 9, 9});
      EXPECT_EQ(SUNMatCopy(fixed.get(), fixedCopy.get()), SUNMatCopy(library.get(), libraryCopy.get()));
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
          EXPECT_TRUE(identical(SM_ELEMENT_D(fixed.get(), i, j), SM_ELEMENT_D(library.get(), i, j)));
          EXPECT_TRUE(identical(SM_ELEMENT_D(fixedCopy.get(), i, j), SM_ELEMENT_D(libraryCopy.get(), i, j)));
        }
      EXPECT_EQ(SUNMatZero(fixed.get()), SUNMatZero(library.get()));
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) EXPECT_TRUE(identical(SM_ELEMENT_D(fixed.get(), i, j), SM_ELEMENT_D(library.get(), i, j)));
    }
  // A copy into a matrix of another shape is refused, as the library does.
  Owned<SUNMatrix> fixed = matrix({1, 2, 3, 4});
  FixedSizeDenseSolverOps<2>::install(fixed.get());
  Owned<SUNMatrix> other(SUNDenseMatrix(3, 2, Threading::sunctx()));
  EXPECT_EQ(SUNMatCopy(fixed.get(), other.get()), SUNMAT_ILL_INPUT);
}
