#pragma once
// The OpenMP variant of the discretisation: the cells are split into
// `nThreads` consecutive ranges, each thread assembles the interior of its
// range with its own holder, then, after a barrier, the cells at the range
// borders (thread 0 the two end cells with their periodic wraps). With a
// block-tridiagonal system (left condition of type 1) of uniform blocks (no
// constraint unknowns) the linear solve uses a partitioned solver over the
// serial solver's arrays; blocks with constraint rows are solved serially
// (see choosePartitionedSolver).
//
// The thread and partition counts are read once, when the library is loaded.
// With fewer than four cells per thread the assembly runs serially (the
// border writes of neighbouring threads would meet). The ranges are slots: a
// region runs them on the threads that are free, slot j on thread j mod k,
// and on the calling thread alone when none is or when the region's work,
// as measured when it last ran, would not pay for a team (SlotWork.h);
// each slot has its own holder and cells, so the result does not depend on
// the team.

#include "CDMBTS.h"
#include "CDMNUBTS.h"
#include "TwistedNUBTS.h"
#include "Discretization.h"
#include "SlotWork.h"

#include <memory>
#include <vector>

struct AssemblyIndices {
  unsigned long first = 0, last = 0;
  unsigned long firstN = 0, first1N = 0, first2N = 0;
  unsigned long firstNN = 0, first1NN = 0, first2NN = 0;
  unsigned long firstNEq = 0, first1NEq = 0;
};

AssemblyIndices setIndices(const unsigned long& first, const unsigned long& last, const unsigned long& n,
                           const unsigned long& nEq);

class DiscretizationParallelized : public Discretization {
public:
  DiscretizationParallelized(PhysicsTQX& physics, std::vector<Bdry*> bdrys, const unsigned long& nEq,
                             const unsigned long& nCst, const unsigned long& nCells, const double& dx,
                             bool withPressure, bool withVelocity);
  ~DiscretizationParallelized() override;

  void setUpPDEMembers(std::vector<PDEMember*> m) override;
  void setUpPDEMembers(const PDEMemberConfig& c) override;
  void DT(const double& dt) override;
  int Solve_PDE() override;
  void CalculatedV() override;
  void SetRHS(const double& t) override;
  void SetJacAndLHS(const double& t, const double& t2) override;
  void SetLHS(const double& t, const double& t2) override;
  int Resolve_PDE() override;

  // Whether the assembly runs in parallel (at least four cells per thread).
  bool parallelAssembly() const { return assemblyInParallel; }

  static const unsigned long nThreads;
  static const unsigned long nPartitions;

  std::vector<AssemblyIndices> indices;
  std::unique_ptr<CDMBTS> cdmbts;
  std::unique_ptr<CDMNUBTS> cdmnubts;
  std::unique_ptr<TwistedNUBTS> twisted;
  bool useCDMBTS = false;
  bool useCDMNUBTS = false;

protected:
  void solverRebuilt() override;
  bool solverKeepsFactors() const override;

private:
  void AllocateParallelData();
  void choosePartitionedSolver();

  bool assemblyInParallel = false;
  // The measured work of the three assembly regions (SlotWork.h).
  std::unique_ptr<SlotWork> rhsWork, lhsWork, jacobianWork;
};
