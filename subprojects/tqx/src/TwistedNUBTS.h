#pragma once
// The block-tridiagonal system of NUBTS with non-uniform blocks (constraint
// rows, see LUMNUBTS) solved from both ends at once: the upper part of the
// block rows is eliminated downwards, the lower part upwards, each towards
// a middle block row p, which then holds the rest of the matrix alone:
//
//   rows k < p:   D_k' = D_k - L_{k-1} D_{k-1}'^-1 U_{k-1}    (k = 1 .. p-1)
//   rows k > p:   D_k' = D_k - U_k D_{k+1}'^-1 L_k            (k = N-2 .. p+1)
//   row p:        D_p' = D_p - L_{p-1} D_{p-1}'^-1 U_{p-1} - U_p D_{p+1}'^-1 L_p
//
// (L_k the block of row k + 1 and column k, U_k that of row k and column
// k + 1), the right-hand side alike; x_p is solved from row p, and the
// unknowns are found outwards from it. The two sweeps do the work of the
// one-way elimination between them and are independent: two threads take
// one each, and on one thread the solve costs what the one-way solve
// costs. The result is the same, bit for bit, on one thread or two.
//
// Singular blocks and the scale-free condition estimate are judged as by
// LUMNUBTS: every factored diagonal block's pivots against the norms of
// the rows they stand for, as given.
#include <vector>

#include "LU.h"

class TwistedNUBTS {
public:
  // The arrays of the system (not owned, as NUBTS lays them out): N blocks
  // of n unknowns, the last m rows of a block the equation rows. `slots`:
  // the slots of the team that runs the two sides (at least 2, the others
  // idle), as many as the caller's other regions have, so that the team
  // keeps its size from region to region: a team that shrinks and grows
  // again costs the runtime new threads.
  TwistedNUBTS(double* D, double* L, double* U, double* x, unsigned long n, unsigned long m, unsigned long N,
               double bound, unsigned long slots = 2);

  // Whether the system has blocks enough for the two sweeps.
  static bool applies(unsigned long N) { return N >= 4; }

  // 1 when the system was solved, 0 when it is singular, -1 when its
  // condition estimate exceeds the bound (the values and messages of
  // LUMNUBTS, on standard output). x holds the solution.
  int Solve();
  double conditionEstimate() const { return cond_; }

private:
  // Side 0: rows 0 .. p-1 downwards; side 1: rows N-1 .. p+1 upwards.
  void eliminate(unsigned long side);
  void middle();
  void substitute(unsigned long side);

  double* D;
  double* L;
  double* U;
  double* x;
  unsigned long n, m, nCst, nn, nm, N, p;
  double bound;
  unsigned long slots;
  LU luMiddle;
  std::vector<unsigned long> pivots;
  std::vector<double> norms;
  // Per side: whether every pivot passed, the worst condition ratio; the
  // same of the middle block.
  bool ok_[2] = {true, true};
  double condSide_[2] = {0.0, 0.0};
  bool okMiddle_ = true;
  double condMiddle_ = 0.0;
  double cond_ = 1.0;
  // The lower side's update of the middle row (the upper side writes that
  // row), added after both sides finish: the last m rows of an n x n block,
  // the right-hand side's, and U_p D_{p+1}'^-1 (U_p stays as given: the
  // upper side reads it).
  std::vector<double> fromBelow_;
  std::vector<double> fromBelowRhs_;
  std::vector<double> fromBelowUpper_;
};
