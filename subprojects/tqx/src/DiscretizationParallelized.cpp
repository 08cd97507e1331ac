#include "DiscretizationParallelized.h"

#include "helia/ParallelLoop.h"

#include <algorithm>
#include <omp.h>

// Read once, when the library is loaded: the threads asked for, but no more
// than the processors this process may run on.
const unsigned long DiscretizationParallelized::nThreads = ParallelLoop::teamSize();
const unsigned long DiscretizationParallelized::nPartitions = ParallelLoop::teamSize();

namespace {
// Work of one cell (nanoseconds) before the regions have been measured
// (SlotWork.h): the physics' functions and the terms' contributions to the
// right-hand side, or to the rows (and the Jacobian blocks).
constexpr double rhsCellNs = 100.0;
constexpr double jacobianCellNs = 500.0;
}  // namespace

AssemblyIndices setIndices(const unsigned long& first, const unsigned long& last, const unsigned long& n,
                           const unsigned long& nEq) {
  AssemblyIndices a;
  a.first = first;
  a.last = last;
  a.firstN = first * n;
  a.first1N = (first + 1) * n;
  a.first2N = (first + 2) * n;
  a.firstNN = first * n * n;
  a.first1NN = (first + 1) * n * n;
  a.first2NN = (first + 2) * n * n;
  a.firstNEq = first * n * nEq;
  a.first1NEq = (first + 1) * n * nEq;
  return a;
}

DiscretizationParallelized::DiscretizationParallelized(PhysicsTQX& physics, std::vector<Bdry*> bdrys,
                                                       const unsigned long& nEq, const unsigned long& nCst,
                                                       const unsigned long& nCells, const double& dx,
                                                       bool withPressure, bool withVelocity)
    : Discretization(physics, std::move(bdrys), nEq, nCst, nCells, dx, withPressure, withVelocity) {
  AllocateParallelData();
}

DiscretizationParallelized::~DiscretizationParallelized() = default;

void DiscretizationParallelized::AllocateParallelData() {
  holders.resize(nThreads);
  for (unsigned long j = 1; j < nThreads; ++j) {
    holders[j].allocate(nEq, nCst);
    physics->setConstantValues(holders[j]);
  }
  const unsigned long c = nCells / nThreads, extra = nCells % nThreads;
  unsigned long next = 0;
  indices.clear();
  for (unsigned long j = 0; j < nThreads; ++j) {
    const unsigned long first = next;
    next += c + (j < extra ? 1 : 0);
    indices.push_back(setIndices(first, next - 1, n, nEq));
  }
  assemblyInParallel = nThreads > 1 && nCells >= 4 * nThreads;
  const double cells = static_cast<double>(nCells);
  rhsWork = std::make_unique<SlotWork>(nThreads, rhsCellNs * cells);
  lhsWork = std::make_unique<SlotWork>(nThreads, rhsCellNs * cells);
  jacobianWork = std::make_unique<SlotWork>(nThreads, jacobianCellNs * cells);
  choosePartitionedSolver();
}

// A partitioned solve computes spikes besides the elimination: on one
// thread it costs more than the serial solve, and one thread is what it gets
// where other processes hold the processors. Whether to partition may not
// follow the load (the last bits of the result would), so it follows the
// block structure, fixed when the discretisation is built. Uniform blocks
// (no constraint unknowns): the partitioned elimination on one thread costs
// no more than the serial block LU (bench/tqx: 0.8 against 1.0 ms for 10000
// blocks of 2), so it is used. Blocks with constraint rows: the partition
// solves with their spike columns cost 1.5 to 1.7 times the serial block LU
// on one thread, a fifth of a whole run at 10000 cells on a busy machine;
// these systems are solved from both ends at once instead (TwistedNUBTS):
// the work of the serial solve, on two threads where two are free.
void DiscretizationParallelized::choosePartitionedSolver() {
  factored = false;
  cdmbts.reset();
  cdmnubts.reset();
  twisted.reset();
  useCDMBTS = useCDMNUBTS = false;
  if (solverType != 1 || nPartitions < 2) return;
  NUBTS& s = *solver;
  if (nCst > 0) {
    if (TwistedNUBTS::applies(nCells))
      twisted = std::make_unique<TwistedNUBTS>(s.D, s.L, s.U, s.x, n, nEq, nCells, s.bound, nThreads);
    return;
  }
  cdmbts = std::make_unique<CDMBTS>(s.D, s.L, s.U, s.x, nCells, n, nPartitions, nThreads);
  useCDMBTS = cdmbts->partitioned;
}

void DiscretizationParallelized::solverRebuilt() { choosePartitionedSolver(); }

void DiscretizationParallelized::setUpPDEMembers(std::vector<PDEMember*> m) {
  Discretization::setUpPDEMembers(std::move(m));
  for (unsigned long j = 1; j < holders.size(); ++j)
    for (PDEMember* member : members) member->SetAlphaAndBeta(holders[j], dx);
}

void DiscretizationParallelized::setUpPDEMembers(const PDEMemberConfig& c) {
  Discretization::setUpPDEMembers(c);
  for (unsigned long j = 1; j < holders.size(); ++j)
    for (PDEMember* member : members) member->SetAlphaAndBeta(holders[j], dx);
}

void DiscretizationParallelized::DT(const double& dt) {
  timeStepSet(dt);
  for (PhysicsDataHolder& h : holders)
    for (PDEMember* member : members) member->SetLambda(h, dt);
}

int DiscretizationParallelized::Solve_PDE() {
  if (twisted) return solvedWith(twisted->Solve());
  if (useCDMBTS) return solvedWith(cdmbts->Solve());
  if (useCDMNUBTS) return solvedWith(cdmnubts->Solve());
  return solvedWith(solver->Solve());
}

// The solve from both ends and the non-uniform partitioned solve keep no
// factors to solve again with.
bool DiscretizationParallelized::solverKeepsFactors() const {
  if (twisted || useCDMNUBTS) return false;
  if (useCDMBTS) return true;
  return solver->keepsFactors();
}

int DiscretizationParallelized::Resolve_PDE() {
  if (useCDMBTS) return cdmbts->Resolve();
  return solver->Resolve();
}

void DiscretizationParallelized::CalculatedV() { Discretization::CalculatedV(); }

void DiscretizationParallelized::SetRHS(const double& t) {
  if (!assemblyInParallel) {
    Discretization::SetRHS(t);
    return;
  }
  faceDifferences();
  rhsWork->phases(
      [&](unsigned long j) {
        const AssemblyIndices& r = indices[j];
        std::fill(rhs.begin() + r.firstN, rhs.begin() + (r.last + 1) * n, 0.0);
        rhsCells(holders[j], r.first + 1, r.last, t);
      },
      [] {},
      [&](unsigned long j) {
        const AssemblyIndices& r = indices[j];
        if (j > 0) {
          rhsCells(holders[j], r.first - 1, r.first + 1, t);
        } else {
          rhsEnds(holders[0], t, true);
          rhsEnds(holders[0], t, false);
        }
      });
  SetBC_RHS(t);
}

void DiscretizationParallelized::SetJacAndLHS(const double& t, const double& t2) {
  factored = false;
  if (!assemblyInParallel) {
    Discretization::SetJacAndLHS(t, t2);
    return;
  }
  faceDifferences();
  const unsigned long N = nCells;
  jacobianWork->phases(
      [&](unsigned long j) {
        const AssemblyIndices& r = indices[j];
        std::fill(lhs + r.firstN, lhs + (r.last + 1) * n, 0.0);
        std::fill(solver->D + r.firstNN, solver->D + (r.last + 1) * nn, 0.0);
        const unsigned long lastBlock = std::min(r.last, N - 2);
        std::fill(solver->L + r.first * nm, solver->L + (lastBlock + 1) * nm, 0.0);
        std::fill(solver->U + r.first * nm, solver->U + (lastBlock + 1) * nm, 0.0);
        jacobianCells(holders[j], r.first + 1, r.last, t2);
      },
      [] {},
      [&](unsigned long j) {
        const AssemblyIndices& r = indices[j];
        if (j > 0) {
          jacobianCells(holders[j], r.first - 1, r.first + 1, t2);
        } else {
          zeroJacobianCorners();
          jacobianEnds(holders[0], t2, true);
          jacobianEnds(holders[0], t2, false);
        }
      });
  SetBC_JacAndLHS(t, t2);
}

void DiscretizationParallelized::SetLHS(const double& t, const double& t2) {
  if (!assemblyInParallel) {
    Discretization::SetLHS(t, t2);
    return;
  }
  faceDifferences();
  lhsWork->phases(
      [&](unsigned long j) {
        const AssemblyIndices& r = indices[j];
        std::fill(lhs + r.firstN, lhs + (r.last + 1) * n, 0.0);
        jacobianCells(holders[j], r.first + 1, r.last, t2, false);
      },
      [] {},
      [&](unsigned long j) {
        const AssemblyIndices& r = indices[j];
        if (j > 0) {
          jacobianCells(holders[j], r.first - 1, r.first + 1, t2, false);
        } else {
          jacobianEnds(holders[0], t2, true, false);
          jacobianEnds(holders[0], t2, false, false);
        }
      });
  SetBC_LHS(t, t2);
}
