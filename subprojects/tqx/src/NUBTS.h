#pragma once
// The linear system of one Newton correction (or of the pressure equation):
// a block-tridiagonal matrix of N blocks of n unknowns, whose last m rows per
// block are the equation rows. Diagonal blocks D_k are n x n; lower blocks
// L_k (block row k + 1, column k), upper blocks U_k (row k, column k + 1) and
// the two corner blocks E1, E2 hold the equation rows only (m x n). `x` holds
// the right-hand side on entry and the solution after `Solve`.
//
// `NUBTS` ignores the corner blocks; `NUBCS` (cyclic) and `NUSBTS` (second-
// order boundary couplings) derive from it and use them.

#include "LUMBTS.h"
#include "LUMNUBTS.h"

#include <memory>
#include <vector>

class NUBTS {
public:
  NUBTS(unsigned long n, unsigned long m, unsigned long N, double tol, double bound);
  virtual ~NUBTS() = default;
  NUBTS(const NUBTS&) = delete;
  NUBTS& operator=(const NUBTS&) = delete;

  // 1 when the system was solved, 0 (or -1 from `NUSBTS`) otherwise.
  virtual int Solve();
  virtual int SolveNUBTS();
  virtual int SolveLUMBTS();

  // Solves again, for the right-hand side now in x, with the factors that
  // the last successful Solve left in D, L and U (which must not have been
  // changed since): 1. Only where keepsFactors().
  int Resolve();
  // Whether the last Solve of this class (not of a derived one) or Resolve
  // took the largest absolute entry of the solution in x (NaN when an entry
  // is) in its sweeps, as Newton's infinite norm takes it: then that norm
  // goes to `norm`.
  bool solutionNorm(double& norm) const { return uniform && uniform->solutionNorm(norm); }
  // Whether Resolve may follow Solve: true for this solver, false for the
  // ones with corner blocks, whose Solve keeps no reusable factors.
  virtual bool keepsFactors() const { return true; }

  // The smallest block count the solver handles.
  virtual unsigned long minimumBlocks() const { return 1; }

  unsigned long n, m, nCst;
  unsigned long nn, nm, nnCst;
  unsigned long nnN, nmN1, nN;
  unsigned long N, N1;
  double* D;
  double* L;
  double* U;
  double* x;
  double tol;
  double lastCond = 1.0;
  double bound;
  double* E1;
  double* E2;

protected:
  // Reports and returns true when N is below the solver's minimum.
  bool tooFewBlocks(const char* who) const;

  std::unique_ptr<LUMBTS> uniform;
  std::unique_ptr<LUMNUBTS> nonUniform;
  int (NUBTS::*solveOperation)();
  // Runs the operation that solveOperation names, as a call through it
  // would (the virtual function of this object). The call is written out:
  // GCC 12's undefined-behaviour sanitizer miscompiles a call through a
  // pointer to a virtual member function, so that the sanitized build would
  // crash where the code is sound.
  int solveSelected();

  std::vector<double> storageD, storageL, storageU, storageX, storageE1, storageE2;
};
