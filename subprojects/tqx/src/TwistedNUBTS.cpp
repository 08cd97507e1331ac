#include "TwistedNUBTS.h"

#include <algorithm>

#include "BlockRowScale.h"
#include "LUMNUBTS.h"
#include "helia/ParallelLoop.h"
#include "SolverReports.h"

namespace {

// Last m rows of the n x n block C += s (columns n - m .. n - 1 of the
// m x n A) B, B m x n: the update of a diagonal block by its eliminated
// neighbour (A the off-diagonal block times the neighbour's inverse).
void twistedBlockUpdate(unsigned long n, unsigned long m, double* C, const double* A, const double* B, double s) {
  const unsigned long nCst = n - m;
  for (unsigned long i = 0; i < m; ++i) {
    double* c = C + nCst * n + i * n;
    for (unsigned long k = 0; k < m; ++k) {
      const double a = s * A[i * n + nCst + k];
      for (unsigned long j = 0; j < n; ++j) c[j] += a * B[k * n + j];
    }
  }
}

// Last m entries of y += s A v, A m x n.
void twistedVectorUpdate(unsigned long n, unsigned long m, double* y, const double* A, const double* v, double s) {
  const unsigned long nCst = n - m;
  for (unsigned long i = 0; i < m; ++i) {
    double sum = 0.0;
    for (unsigned long k = 0; k < n; ++k) sum += A[i * n + k] * v[k];
    y[nCst + i] += s * sum;
  }
}

// The work of one block row (nanoseconds): a factorisation, a transposed
// solve, a block product and two vector updates of small blocks.
constexpr double twistedBlockNs = 200.0;

}  // namespace

TwistedNUBTS::TwistedNUBTS(double* D, double* L, double* U, double* x, unsigned long n, unsigned long m,
                           unsigned long N, double bound, unsigned long slots)
    : D(D), L(L), U(U), x(x), n(n), m(m), nCst(n - m), nn(n * n), nm(n * m), N(N), p(N / 2), bound(bound),
      slots(slots < 2 ? 2 : slots),
      luMiddle(n), pivots(N * n), norms(N * n), fromBelow_(nn), fromBelowRhs_(n) {}

void TwistedNUBTS::eliminate(unsigned long side) {
  double ignored = 1.0;
  double cond = 0.0;
  bool ok = true;
  // Each side its own scratch, allocated by the thread that runs it: the
  // sides write nothing that shares a cache line.
  LU solver(n);
  auto factor = [&](unsigned long k) {
    if (solver.LUdecomposition(D + k * nn, pivots.data() + k * n, LU::blockPivotTolerance, ignored) != 1) ok = false;
    cond = BlockRowScale::worse(cond,
                                BlockRowScale::worstRatio(D + k * nn, pivots.data() + k * n, norms.data() + k * n, n));
  };
  // The rows' norms before the elimination changes them (the middle row's
  // with the upper side, before its last step changes it).
  auto rowNorms = [&](unsigned long k) {
    BlockRowScale::rowNorms(D + k * nn, k > 0 ? L + (k - 1) * nm : nullptr, k + 1 < N ? U + k * nm : nullptr, n, m,
                            norms.data() + k * n);
  };
  if (side == 0) {
    for (unsigned long k = 0; k <= p; ++k) rowNorms(k);
    // Row k removes L_k from row k + 1: L_k becomes L_k D_k'^-1.
    for (unsigned long k = 0; k < p; ++k) {
      factor(k);
      solver.LUSolver_TransposeSystem(D + k * nn, L + k * nm, m, pivots.data() + k * n);
      twistedBlockUpdate(n, m, D + (k + 1) * nn, L + k * nm, U + k * nm, -1.0);
      twistedVectorUpdate(n, m, x + (k + 1) * n, L + k * nm, x + k * n, -1.0);
    }
  } else {
    for (unsigned long k = p + 1; k < N; ++k) rowNorms(k);
    // Row k removes U_{k-1} from row k - 1: U_{k-1} becomes U_{k-1}
    // D_k'^-1; the update of the middle row is kept apart (the upper side
    // writes that row) and U_p is left as given (the upper side reads it).
    for (unsigned long k = N - 1; k > p; --k) {
      factor(k);
      double* Uk = U + (k - 1) * nm;
      double* target = D + (k - 1) * nn;
      double* rhs = x + (k - 1) * n;
      if (k == p + 1) {
        fromBelowUpper_.assign(Uk, Uk + nm);
        Uk = fromBelowUpper_.data();
        std::fill(fromBelow_.begin(), fromBelow_.end(), 0.0);
        std::fill(fromBelowRhs_.begin(), fromBelowRhs_.end(), 0.0);
        target = fromBelow_.data();
        rhs = fromBelowRhs_.data();
      }
      solver.LUSolver_TransposeSystem(D + k * nn, Uk, m, pivots.data() + k * n);
      twistedBlockUpdate(n, m, target, Uk, L + (k - 1) * nm, -1.0);
      twistedVectorUpdate(n, m, rhs, Uk, x + k * n, -1.0);
    }
  }
  ok_[side] = ok;
  condSide_[side] = cond;
}

void TwistedNUBTS::middle() {
  // Row p: the lower side's update added to what the upper side left.
  double* Dp = D + p * nn;
  for (unsigned long i = nCst * n; i < nn; ++i) Dp[i] += fromBelow_[i];
  double* xp = x + p * n;
  for (unsigned long i = nCst; i < n; ++i) xp[i] += fromBelowRhs_[i];
  double ignored = 1.0;
  okMiddle_ = luMiddle.LUdecomposition(Dp, pivots.data() + p * n, LU::blockPivotTolerance, ignored) == 1;
  condMiddle_ = BlockRowScale::worstRatio(Dp, pivots.data() + p * n, norms.data() + p * n, n);
  luMiddle.LUSolver(Dp, xp, 1, pivots.data() + p * n);
}

void TwistedNUBTS::substitute(unsigned long side) {
  LU solver(n);
  if (side == 0) {
    for (unsigned long k = p; k-- > 0;) {
      twistedVectorUpdate(n, m, x + k * n, U + k * nm, x + (k + 1) * n, -1.0);
      solver.LUSolver(D + k * nn, x + k * n, 1, pivots.data() + k * n);
    }
  } else {
    for (unsigned long k = p + 1; k < N; ++k) {
      twistedVectorUpdate(n, m, x + k * n, L + (k - 1) * nm, x + (k - 1) * n, -1.0);
      solver.LUSolver(D + k * nn, x + k * n, 1, pivots.data() + k * n);
    }
  }
}

int TwistedNUBTS::Solve() {
  ParallelLoop::phasesOnFullTeam(
      slots, twistedBlockNs * static_cast<double>(N),
      [&](unsigned long side) {
        if (side < 2) eliminate(side);
      },
      [&] { middle(); },
      [&](unsigned long side) {
        if (side < 2) substitute(side);
      });
  cond_ = BlockRowScale::worse(BlockRowScale::worse(condSide_[0], condSide_[1]), condMiddle_);
  return LUMNUBTS::verdict(ok_[0] && ok_[1] && okMiddle_, cond_, bound);
}
