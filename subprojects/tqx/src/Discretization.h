#pragma once
// One time step of the PDE system on a mesh of N cells in algebraic form:
// the explicit (old level) part once per step, the implicit part and its
// block-tridiagonal Jacobian at every Newton iterate, the boundary rows, the
// optional pressure equation and velocity, and the linear solve.
//
// Cell k owns entries k n .. k n + n - 1 of every state array (n = nEq +
// nCst); its rows are the nCst constraint rows first, then the nEq equation
// rows. The Jacobian lives in the linear solver: D_k (n x n), L_k = block
// (k + 1, k), U_k = block (k, k + 1) and the corner blocks E1 (row 0) and E2
// (row N - 1), the off-diagonal ones with the equation rows only. The
// solver's right-hand side vector is the left-hand side array `lhs`: the
// assembly writes the implicit part into it, the Newton step turns it into
// the residual and the solver into the correction.

#include "Bdry.h"
#include "NUBTS.h"
#include "PDEMember.h"
#include "PDEMemberConfig.h"
#include "PhysicsDataHolder.h"
#include "PhysicsTQX.h"

#include <cmath>
#include <memory>
#include <vector>

class Discretization {
public:
  // Needs at least 3 cells (the boundary conditions address the first and
  // last three): fewer throw std::invalid_argument. An unknown boundary
  // condition type ends the process with status 1 after its message.
  Discretization(PhysicsTQX& physics, std::vector<Bdry*> bdrys, const unsigned long& nEq, const unsigned long& nCst,
                 const unsigned long& nCells, const double& dx, bool withPressure, bool withVelocity);
  virtual ~Discretization();
  Discretization(const Discretization&) = delete;
  Discretization& operator=(const Discretization&) = delete;

  // Takes the given terms as they are (not owned).
  virtual void setUpPDEMembers(std::vector<PDEMember*> m);
  // Builds (and owns) the terms of the configuration.
  virtual void setUpPDEMembers(const PDEMemberConfig& c);
  virtual void DT(const double& dt);
  // The chosen solver's status: 1 success, anything else failure.
  virtual int Solve_PDE();
  virtual void CalculatedV();
  virtual void SetRHS(const double& t);
  virtual void SetJacAndLHS(const double& t, const double& t2);
  virtual void SetPressureMatrix(const double& t, const double& t2);

  // The left-hand side at the current iterate as SetJacAndLHS writes it,
  // without the Jacobian: the blocks keep what they hold (after Solve_PDE,
  // the factors of the last Jacobian), and the boundary conditions write
  // their Jacobian rows aside.
  virtual void SetLHS(const double& t, const double& t2);
  // The residual at the current iterate: SetJacAndLHS (with `withJacobian`)
  // or SetLHS, then lhs - rhs in lhs; returns its largest absolute entry
  // (NaN when an entry is). For the fused terms of this class the
  // subtraction and the norm of the rows that the cells' loop finishes
  // are taken in that loop, batch by batch; the same values.
  double SetResidual(const double& t, const double& t2, bool withJacobian);
  // Solves J c = lhs with the factors that the last successful Solve_PDE
  // left (simplified Newton): 1 success. Only when hasFactors().
  virtual int Resolve_PDE();
  // Whether the last Solve_PDE or Resolve_PDE of this class took the
  // largest absolute entry of the correction it left in lhs (NaN when an
  // entry is), as Newton's infinite norm takes it, in the solver's sweeps:
  // then that norm goes to `norm`. An assembly into lhs forgets it.
  bool knownCorrectionNorm(double& norm) const {
    if (correctionNormKnown) norm = correctionNorm;
    return correctionNormKnown;
  }
  // Whether the blocks hold the factors of a Jacobian for the current time
  // step, terms and boundary conditions that Resolve_PDE can use: set by a
  // successful Solve_PDE of a solver that keeps its factors, cleared by
  // SetJacAndLHS, a new time step length, new terms or conditions.
  bool hasFactors() const { return factored; }

  void SetBC_RHS(const double& t);
  void SetBC_JacAndLHS(const double& t, const double& t2);
  // The boundary rows of the left-hand side alone (their Jacobian rows go
  // to a sink).
  void SetBC_LHS(const double& t, const double& t2);
  void SetBC_Pressure(const double& t, const double& t2);
  void Calculate_Velocity_withPressure(const double& t, const double& t2);
  void Calculate_Velocity_withoutPressure(const double& t, const double& t2);
  // The velocity operation chosen at construction (nothing without velocity).
  void CalculateVelocity(const double& t, const double& t2);
  bool SetInitialPressureAndVelocity();

  // Replaces the boundary conditions and wires every pointer of the new ones
  // into this discretisation's arrays; when the type of a condition that
  // selects a solver changed, the solver is rebuilt for it. The old
  // conditions are no longer referred to afterwards.
  void replaceBoundaryConditions(std::vector<Bdry*> newBdrys);

  unsigned long unknownsPerCell() const { return n; }
  unsigned long cellCount() const { return nCells; }
  unsigned long totalUnknowns() const { return n * nCells; }
  double spaceStep() const { return dx; }
  NUBTS& linearSolver() { return *solver; }
  NUBTS* pressureLinearSolver() { return pressureSolver.get(); }
  const std::vector<Bdry*>& boundaryConditions() const { return bdrys; }
  const std::vector<PDEMember*>& pdeMembers() const { return members; }

  bool ownsMembers = false;
  unsigned long nEq, nCst, nCells;
  bool withPressure, withVelocity;
  std::vector<double> x;    // cell positions
  std::vector<double> u;    // current Newton iterate
  double* p = nullptr;      // cell pressures (the pressure solver's solution), null without pressure
  std::vector<double> v;    // cell velocities
  std::vector<double> rhs;  // explicit part of the residual
  std::vector<double> dV;   // face differences: dV_k = u_k - u_{k-1}, periodic (not kept for fused terms)
  std::vector<double> uOld; // previous time level
  std::vector<double> K;    // per-cell coefficient of the pressure equation
  std::vector<double> scratch;
  double* lhs = nullptr;    // the linear solver's right-hand side / solution
  double dx;

protected:
  using VelocityOperation = void (Discretization::*)(const double&, const double&);

  // The solver for the type of a condition; an unknown type ends the process.
  static std::unique_ptr<NUBTS> makeSolver(int type, unsigned long n, unsigned long m, unsigned long N,
                                           const char* message);
  static int typeOf(const std::vector<Bdry*>& b, unsigned long i);
  // With `jacobianSink` the conditions' Jacobian pointers go to a sink
  // instead of the solver's blocks.
  void wireBoundaryConditions(bool jacobianSink = false);
  // Whether the chosen solver can solve again with its factors.
  virtual bool solverKeepsFactors() const;
  // Notes the time step length of DT (a new one invalidates the factors).
  void timeStepSet(double dt);
  // Notes the status of a factorisation and solve; returns it.
  int solvedWith(int status);
  // After a solve of this class with `status`: the correction's norm where
  // the solver took it (only the plain NUBTS, whose solution is its sweeps').
  void noteCorrectionNorm(int status);
  // Called after the main solver was rebuilt (the parallel variant follows it).
  virtual void solverRebuilt() {}

  double* row(double* base, unsigned long k) { return base + k * n; }
  double* Dk(unsigned long k) { return solver->D + k * nn; }
  double* Lk(unsigned long k) { return solver->L + k * nm; }
  double* Uk(unsigned long k) { return solver->U + k * nm; }

  // The explicit or implicit contributions of one cell, or of the wraps of
  // the end cells (the periodic closure of the mesh).
  void rhsCell(PhysicsDataHolder& h, unsigned long k, const double& t);
  // With `withJacobian` false only the rows (the physics' values alone).
  void jacobianCell(PhysicsDataHolder& h, unsigned long k, const double& t2, bool withJacobian = true);
  // The same for the cells first .. last - 1 in order: with the fused terms
  // (below) in one loop that writes what the terms' calls write, in the same
  // order, bit for bit.
  void rhsCells(PhysicsDataHolder& h, unsigned long first, unsigned long last, const double& t);
  void jacobianCells(PhysicsDataHolder& h, unsigned long first, unsigned long last, const double& t2,
                     bool withJacobian = true);
  void rhsEnds(PhysicsDataHolder& h, const double& t, bool first);
  void jacobianEnds(PhysicsDataHolder& h, const double& t2, bool first, bool withJacobian = true);
  void zeroJacobianCorners();
  // The upper blocks of the Jacobian set to zero, those known to be zero
  // left alone (see the source).
  void clearUpperBlocks();
  // The solver whose upper blocks clearUpperBlocks cleared whole.
  const NUBTS* upperBlocksCleared = nullptr;

  // The running infinite norm of entries lhs_i - rhs_i written into lhs:
  // the largest absolute value, NaN once an entry was NaN.
  struct ResidualNorm {
    double largest = 0.0;
    bool nan = false;
    // Kept in local variables through the loop (the entries written might
    // alias the members otherwise), two running maxima that the processor
    // overlaps; the maximum does not depend on the order of the entries.
    // A NaN fails every comparison, so it is looked for apart: the sum of
    // the absolute values is NaN exactly when one of them is (a sum of
    // numbers not below zero, infinities included, is no NaN).
    void subtract(double* l, const double* r, unsigned long count) {
      double a = largest, b = 0.0, probe = 0.0;
      unsigned long i = 0;
      for (; i + 2 <= count; i += 2) {
        const double v = std::fabs(l[i] -= r[i]), w = std::fabs(l[i + 1] -= r[i + 1]);
        probe += v + w;
        a = v > a ? v : a;
        b = w > b ? w : b;
      }
      if (i < count) {
        const double v = std::fabs(l[i] -= r[i]);
        probe += v;
        a = v > a ? v : a;
      }
      largest = b > a ? b : a;
      nan |= probe != probe;
    }
  };
  // Set by SetResidual while the fused cells' loop is to subtract the
  // right-hand side from the rows it finishes (1 .. nCells - 3).
  ResidualNorm* residualInCells = nullptr;
  // Whether the fused loop of blocks of two of this class's own assembly
  // takes the cells' rows and blocks.
  bool fusedCellsOfTwo() const;
  // Set by SetJacAndLHS, SetLHS and SetRHS while the fused cells' loop of
  // blocks of two over cells 1 .. N - 2 is to write rows 2 .. N - 1 and the
  // blocks D_k, L_k of its cells as if they held zeros, which they are not
  // cleared to.
  bool cellsWriteFresh = false;

  unsigned long n, nn, nm;
  // The terms of the simulation's scheme, an accumulation and an upwind
  // flux alone on cells without constraint unknowns, whose per-cell work
  // the fused loops of rhsCells and jacobianCells do without a call per
  // term; null for any other terms.
  const Accumulation* fusedAccumulation = nullptr;
  const Flux_UpWind* fusedFlux = nullptr;
  void chooseFusedTerms();
  // CalculatedV where the terms read the face differences: the fused ones
  // do not.
  void faceDifferences() {
    if (!fusedAccumulation) CalculatedV();
  }
  std::vector<std::unique_ptr<PDEMember>> ownedMembers;
  std::vector<PDEMember*> members;
  PhysicsTQX* physics;
  std::vector<PhysicsDataHolder> holders;
  std::vector<Bdry*> bdrys;
  std::unique_ptr<NUBTS> solver;
  std::unique_ptr<NUBTS> pressureSolver;
  int solverType = -1;
  int pressureSolverType = -1;
  VelocityOperation velocityOperation = nullptr;
  std::vector<double> jacobianSink;  // three blocks: the conditions' J0, J1, J2 in SetLHS
  bool factored = false;
  double correctionNorm = 0.0;  // knownCorrectionNorm
  bool correctionNormKnown = false;
  double factoredDt = 0.0;  // the time step of the factored Jacobian
  double currentDt = 0.0;   // the last DT
};
