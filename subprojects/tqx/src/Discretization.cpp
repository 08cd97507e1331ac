#include "Discretization.h"

#include "NUBCS.h"
#include "NUSBTS.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace {

// Knobs of the discretisation, by role.
// The block-tridiagonal solvers: their pivot tolerance, and the bound on the
// condition estimate of a block beyond which a factorisation is refused.
constexpr double SOLVER_TOLERANCE = 1e-16;
constexpr double SOLVER_CONDITION_BOUND = 1000.0;
// The velocity recursion keeps the previous cell's velocity where its
// denominator is smaller than this.
constexpr double VELOCITY_DENOMINATOR_FLOOR = 1e-16;

}  // namespace

Discretization::Discretization(PhysicsTQX& physics, std::vector<Bdry*> bdrys_, const unsigned long& nEq_,
                               const unsigned long& nCst_, const unsigned long& nCells_, const double& dx_,
                               bool withPressure_, bool withVelocity_)
    : nEq(nEq_), nCst(nCst_), nCells(nCells_), withPressure(withPressure_), withVelocity(withVelocity_), dx(dx_),
      n(nEq_ + nCst_), nn(n * n), nm(n * nEq_), physics(&physics), bdrys(std::move(bdrys_)) {
  if (nCells < 3)
    throw std::invalid_argument("Discretization: a mesh needs at least 3 cells, " + std::to_string(nCells) +
                                " were asked for");
  holders.resize(1);
  holders[0].allocate(nEq, nCst);
  physics.setConstantValues(holders[0]);

  solverType = typeOf(bdrys, 0);
  solver = makeSolver(solverType, n, nEq, nCells,
                      "Please make sure to use the correct BCtype for your discretized PDE. Please have a look to "
                      "the class Bdry");
  if (withPressure) {
    pressureSolverType = typeOf(bdrys, 3);
    pressureSolver = makeSolver(pressureSolverType, 1, 1, nCells,
                                "Please make sure to use the correct BCtype for your pressure equation. Please have "
                                "a look to the class Bdry");
    p = pressureSolver->x;
    if (withVelocity) velocityOperation = &Discretization::Calculate_Velocity_withPressure;
  } else if (withVelocity) {
    velocityOperation = &Discretization::Calculate_Velocity_withoutPressure;
  }
  lhs = solver->x;
  rhs.resize(n * nCells);
  u.resize(n * nCells);
  uOld.resize(n * nCells);
  K.resize(nCells);
  v.resize(nCells);
  x.resize(nCells);
  dV.resize(n * nCells + n);
  scratch.resize(nn);
  jacobianSink.resize(3 * nn);
  wireBoundaryConditions();
}

Discretization::~Discretization() = default;

int Discretization::typeOf(const std::vector<Bdry*>& b, unsigned long i) {
  return i < b.size() && b[i] ? b[i]->BCtype : -1;
}

std::unique_ptr<NUBTS> Discretization::makeSolver(int type, unsigned long n, unsigned long m, unsigned long N,
                                                  const char* message) {
  switch (type) {
    case 1:
      return std::make_unique<NUBTS>(n, m, N, SOLVER_TOLERANCE, SOLVER_CONDITION_BOUND);
    case 2:
      return std::make_unique<NUSBTS>(n, m, N, SOLVER_TOLERANCE, SOLVER_CONDITION_BOUND);
    case 0:
      return std::make_unique<NUBCS>(n, m, N, SOLVER_TOLERANCE, SOLVER_CONDITION_BOUND);
    default:
      std::cerr << message << std::endl;
      std::exit(1);
  }
}

void Discretization::wireBoundaryConditions(bool jacobianSink_) {
  const unsigned long N = nCells;
  double* U = u.data();
  double* O = uOld.data();
  auto cell = [&](double* base, unsigned long k) { return base + k * n; };
  double* sink = jacobianSink.data();
  auto J = [&](double* block, unsigned long j) { return jacobianSink_ ? sink + j * nn : block; };
  if (bdrys.size() > 0 && bdrys[0])
    bdrys[0]->setPointers(cell(U, 0), cell(U, 1), cell(U, 2), cell(O, 0), cell(O, 1), cell(O, 2), lhs + nCst,
                          J(Dk(0) + n * nCst, 0), J(Uk(0), 1), J(solver->E1, 2));
  if (bdrys.size() > 1 && bdrys[1])
    bdrys[1]->setPointers(cell(U, N - 1), cell(U, N - 2), cell(U, N - 3), cell(O, N - 1), cell(O, N - 2),
                          cell(O, N - 3), lhs + n * N - nEq, J(Dk(N - 1) + n * nCst, 0), J(Lk(N - 2), 1),
                          J(solver->E2, 2));
  if (jacobianSink_) return;
  if (withPressure) {
    NUBTS& ps = *pressureSolver;
    if (bdrys.size() > 2 && bdrys[2])
      bdrys[2]->setPointers(cell(U, 0), cell(U, 1), cell(U, 2), cell(O, 0), cell(O, 1), cell(O, 2), ps.x, ps.D,
                            ps.U, ps.E1);
    if (bdrys.size() > 3 && bdrys[3])
      bdrys[3]->setPointers(cell(U, N - 1), cell(U, N - 2), cell(U, N - 3), cell(O, N - 1), cell(O, N - 2),
                            cell(O, N - 3), ps.x + N - 1, ps.D + N - 1, ps.L + N - 2, ps.E2);
  } else if (withVelocity && bdrys.size() > 2 && bdrys[2]) {
    double* s = scratch.data();
    bdrys[2]->setPointers(cell(U, 0), cell(U, 1), s, cell(O, 0), cell(O, 1), s, v.data(), s, s, s);
  }
}

void Discretization::replaceBoundaryConditions(std::vector<Bdry*> newBdrys) {
  factored = false;
  bdrys = std::move(newBdrys);
  const int type = typeOf(bdrys, 0);
  if (type != solverType) {
    upperBlocksCleared = nullptr;
    solver = makeSolver(type, n, nEq, nCells,
                        "Please make sure to use the correct BCtype for your discretized PDE. Please have a look to "
                        "the class Bdry");
    solverType = type;
    lhs = solver->x;
    solverRebuilt();
  }
  if (withPressure) {
    const int pressureType = typeOf(bdrys, 3);
    if (pressureType != pressureSolverType) {
      pressureSolver = makeSolver(pressureType, 1, 1, nCells,
                                  "Please make sure to use the correct BCtype for your pressure equation. Please "
                                  "have a look to the class Bdry");
      pressureSolverType = pressureType;
      p = pressureSolver->x;
    }
  }
  wireBoundaryConditions();
}

// ---------------------------------------------------------------- members

void Discretization::setUpPDEMembers(std::vector<PDEMember*> m) {
  factored = false;
  ownedMembers.clear();
  members = std::move(m);
  ownsMembers = false;
  for (PDEMember* member : members) member->SetAlphaAndBeta(holders[0], dx);
  chooseFusedTerms();
}

void Discretization::chooseFusedTerms() {
  fusedAccumulation = nullptr;
  fusedFlux = nullptr;
  // The exact classes: a derived term may add to what they write.
  if (nCst != 0 || members.size() != 2 || !members[0] || !members[1]) return;
  if (typeid(*members[0]) != typeid(Accumulation) || typeid(*members[1]) != typeid(Flux_UpWind)) return;
  fusedAccumulation = static_cast<const Accumulation*>(members[0]);
  fusedFlux = static_cast<const Flux_UpWind*>(members[1]);
}

void Discretization::setUpPDEMembers(const PDEMemberConfig& c) {
  factored = false;
  ownedMembers.clear();
  if (nCst > 0) {
    if (c.relaxedConstraint)
      ownedMembers.push_back(std::make_unique<RelaxedConstraint>(c.constraintTheta, c.relaxation));
    else
      ownedMembers.push_back(std::make_unique<Constraint>(c.constraintTheta));
  }
  ownedMembers.push_back(std::make_unique<Accumulation>());
  if (c.flux) {
    if (c.upwind)
      ownedMembers.push_back(std::make_unique<Flux_UpWind>(c.fluxTheta));
    else
      ownedMembers.push_back(std::make_unique<Flux_CentralDifference>(c.fluxTheta));
  }
  if (c.diffusion) {
    if (c.constantDiffusion)
      ownedMembers.push_back(std::make_unique<Diffusion_Constant>(c.diffusionTheta));
    else
      ownedMembers.push_back(std::make_unique<Diffusion>(c.diffusionTheta));
  }
  if (c.reaction) ownedMembers.push_back(std::make_unique<Reaction>(c.reactionTheta));
  members.clear();
  for (auto& m : ownedMembers) members.push_back(m.get());
  ownsMembers = true;
  for (PDEMember* member : members) member->SetAlphaAndBeta(holders[0], dx);
  chooseFusedTerms();
}

void Discretization::DT(const double& dt) {
  timeStepSet(dt);
  for (PDEMember* member : members) member->SetLambda(holders[0], dt);
}

void Discretization::timeStepSet(double dt) {
  // The Jacobian's accumulation blocks carry 1/dt.
  currentDt = dt;
  if (dt != factoredDt) factored = false;
}

int Discretization::Solve_PDE() {
  const int status = solvedWith(solver->Solve());
  noteCorrectionNorm(status);
  return status;
}

void Discretization::noteCorrectionNorm(int status) {
  correctionNormKnown = status == 1 && typeid(*solver) == typeid(NUBTS) && solver->solutionNorm(correctionNorm);
}

int Discretization::solvedWith(int status) {
  factored = status == 1 && solverKeepsFactors();
  factoredDt = currentDt;
  return status;
}

bool Discretization::solverKeepsFactors() const { return solver->keepsFactors(); }

int Discretization::Resolve_PDE() {
  const int status = solver->Resolve();
  noteCorrectionNorm(status);
  return status;
}

// --------------------------------------------------------------- assembly

void Discretization::CalculatedV() {
  // dV_k = u_k - u_{k-1} for the faces k = 0 .. N of the periodic mesh:
  // the two end faces both take u_0 - u_{N-1}.
  const unsigned long N = nCells;
  if (N == 0) return;
  const double* w = u.data();
  const unsigned long last = (N - 1) * n;
  for (unsigned long c = 0; c < n; ++c) dV[c] = dV[N * n + c] = w[c] - w[last + c];
  for (unsigned long i = n; i < N * n; ++i) dV[i] = w[i] - w[i - n];
}

void Discretization::rhsCell(PhysicsDataHolder& h, unsigned long k, const double& t) {
  double pk = p ? p[k] : 0.0;
  physics->setPDEAndCstFunctions(h, uOld.data() + k * n, pk, v[k], x[k], t, k);
  double* r = rhs.data();
  for (PDEMember* m : members)
    m->AddMemberToRHS(h, row(r, k - 1), row(r, k), row(r, k + 1), dV.data() + k * n, dV.data() + (k + 1) * n);
}

void Discretization::jacobianCell(PhysicsDataHolder& h, unsigned long k, const double& t2, bool withJacobian) {
  double pk = p ? p[k] : 0.0;
  double* dL = dV.data() + k * n;
  double* dR = dV.data() + (k + 1) * n;
  if (!withJacobian) {
    physics->values(h, u.data() + k * n, uOld.data() + k * n, pk, v[k], x[k], t2, k);
    for (PDEMember* m : members) m->AddMemberToLHS(h, row(lhs, k - 1), row(lhs, k), row(lhs, k + 1), dL, dR);
    return;
  }
  physics->jet(h, u.data() + k * n, uOld.data() + k * n, pk, v[k], x[k], t2, k);
  for (PDEMember* m : members) {
    m->AddMemberToLHS(h, row(lhs, k - 1), row(lhs, k), row(lhs, k + 1), dL, dR);
    m->AddMemberToJG(h, Dk(k - 1), Dk(k), Dk(k + 1), Uk(k - 1), Uk(k), Lk(k - 1), Lk(k), dL, dR);
  }
}

namespace {

// The per-cell work of the accumulation and the upwind flux on cells of
// `size` equations without constraint rows (a number known when compiled
// for 2x2 systems, so that the loops unroll), as their calls do it: cell k
// adds lambda G_k and then alpha F_k (beta F_k with the other sign on the
// right-hand side) to its row, and takes alpha F_k from the next row; the
// Jacobian's diagonal block gains lambda DG_k and then alpha DF_k, the
// lower block of the next row loses alpha DF_k.
template <class Size>
struct UpwindCells {
  Size size;
  double lambda, alpha, beta;

  void rhs(const double* G, const double* F, double* rHere, double* rNext) const {
    for (unsigned long j = 0; j < size; ++j) rHere[j] += lambda * G[j];
    for (unsigned long j = 0; j < size; ++j) {
      rHere[j] -= beta * F[j];
      rNext[j] += beta * F[j];
    }
  }
  void lhs(const double* G, const double* F, double* rHere, double* rNext) const {
    for (unsigned long j = 0; j < size; ++j) rHere[j] += lambda * G[j];
    for (unsigned long j = 0; j < size; ++j) {
      rHere[j] += alpha * F[j];
      rNext[j] -= alpha * F[j];
    }
  }
  // Each entry of the diagonal block read and written once, both of its
  // additions in a register (the operations of the two loops of the
  // terms' calls, in their order for every entry). With `Fresh` both
  // blocks are taken to hold zeros, which they are not cleared to: the
  // same operations on the zeros, without reading them.
  template <bool Fresh = false>
  void jacobian(const double* DG, const double* DF, double* jHere, double* jLowNext) const {
    const unsigned long blocks = size * size;
    for (unsigned long m = 0; m < blocks; ++m) {
      const double accumulated = (Fresh ? 0.0 : jHere[m]) + lambda * DG[m];
      const double flux = alpha * DF[m];
      jHere[m] = accumulated + flux;
      jLowNext[m] = (Fresh ? 0.0 : jLowNext[m]) - flux;
    }
  }
};

// Cells evaluated per batch of the physics (the arrays on the stack).
constexpr unsigned long BATCH_CELLS = 64;

// The rows of `count` consecutive cells of two equations, row(k) = rows +
// 2 k, as the calls `add`(G_j, F_j, row(j), row(j + 1)) of UpwindCells::rhs
// or ::lhs in the order of the cells leave them: row j + 1 receives cell
// j's part and then cell j + 1's, so it is carried in registers from the
// one to the other instead of being stored and read back at once (a chain
// of store-to-load latencies through the batch). Each entry sees the same
// operations in the same order, to the same bits. `add`(here, next, G, F)
// adds cell j's parts to the entries of its own row (here) and of the next
// (next), both in registers. With `Fresh` the rows after the first are
// taken to hold zeros, which they are not cleared to (the same operations
// on the zeros, without reading them).
template <bool Fresh = false, class Add>
void carriedRows(unsigned long count, const double* G, const double* F, double* rows, Add&& add) {
  double carried[2] = {rows[0], rows[1]};
  for (unsigned long j = 0; j < count; ++j) {
    double* next = rows + 2 * (j + 1);
    double here[2] = {carried[0], carried[1]};
    carried[0] = Fresh ? 0.0 : next[0];
    carried[1] = Fresh ? 0.0 : next[1];
    add(here, carried, G + 2 * j, F + 2 * j);
    rows[2 * j] = here[0];
    rows[2 * j + 1] = here[1];
  }
  rows[2 * count] = carried[0];
  rows[2 * count + 1] = carried[1];
}

}  // namespace

void Discretization::rhsCells(PhysicsDataHolder& h, unsigned long first, unsigned long last, const double& t) {
  if (!fusedAccumulation) {
    for (unsigned long k = first; k < last; ++k) rhsCell(h, k, t);
    return;
  }
  const UpwindCells<unsigned long> general{n, fusedAccumulation->lambda, fusedFlux->alpha, fusedFlux->beta};
  double* r = rhs.data();
  if (n != 2) {
    for (unsigned long k = first; k < last; ++k) {
      double pk = p ? p[k] : 0.0;
      physics->setPDEAndCstFunctions(h, uOld.data() + k * n, pk, v[k], x[k], t, k);
      general.rhs(h.G.data(), h.F.data(), row(r, k), row(r, k + 1));
    }
    return;
  }
  const UpwindCells<std::integral_constant<unsigned long, 2>> terms{{}, general.lambda, general.alpha, general.beta};
  double G[2 * BATCH_CELLS], F[2 * BATCH_CELLS];
  const auto rhsTerms = [&terms](double* here, double* next, const double* g, const double* f) {
    terms.rhs(g, f, here, next);
  };
  // As in jacobianCells (cellsWriteFresh).
  const bool fresh = cellsWriteFresh && first == 1 && last == nCells - 1;
  for (unsigned long k0 = first; k0 < last; k0 += BATCH_CELLS) {
    const unsigned long count = std::min(BATCH_CELLS, last - k0);
    physics->accumulationAndFlux(h, PhysicsTQX::Evaluation::oldLevel, uOld.data(), uOld.data(), p, v.data(),
                                 x.data(), t, k0, count, G, F, nullptr, nullptr);
    if (fresh)
      carriedRows<true>(count, G, F, row(r, k0), rhsTerms);
    else
      carriedRows(count, G, F, row(r, k0), rhsTerms);
  }
}

void Discretization::jacobianCells(PhysicsDataHolder& h, unsigned long first, unsigned long last, const double& t2,
                                   bool withJacobian) {
  if (!fusedAccumulation) {
    for (unsigned long k = first; k < last; ++k) jacobianCell(h, k, t2, withJacobian);
    return;
  }
  const UpwindCells<unsigned long> general{n, fusedAccumulation->lambda, fusedFlux->alpha, fusedFlux->beta};
  if (n != 2) {
    for (unsigned long k = first; k < last; ++k) {
      double pk = p ? p[k] : 0.0;
      if (withJacobian)
        physics->jet(h, u.data() + k * n, uOld.data() + k * n, pk, v[k], x[k], t2, k);
      else
        physics->values(h, u.data() + k * n, uOld.data() + k * n, pk, v[k], x[k], t2, k);
      general.lhs(h.G.data(), h.F.data(), row(lhs, k), row(lhs, k + 1));
      if (withJacobian) general.jacobian(h.DG.data(), h.DF.data(), Dk(k), Lk(k));
    }
    return;
  }
  const UpwindCells<std::integral_constant<unsigned long, 2>> terms{{}, general.lambda, general.alpha, general.beta};
  const PhysicsTQX::Evaluation e = withJacobian ? PhysicsTQX::Evaluation::jet : PhysicsTQX::Evaluation::values;
  double G[2 * BATCH_CELLS], F[2 * BATCH_CELLS], DG[4 * BATCH_CELLS], DF[4 * BATCH_CELLS];
  const auto lhsTerms = [&terms](double* here, double* next, const double* g, const double* f) {
    terms.lhs(g, f, here, next);
  };
  // The rows after `first` and the blocks of these cells hold zeros where
  // they were not cleared (cellsWriteFresh): only the first batch's first
  // row is read.
  const bool fresh = cellsWriteFresh && first == 1 && last == nCells - 1;
  for (unsigned long k0 = first; k0 < last; k0 += BATCH_CELLS) {
    const unsigned long count = std::min(BATCH_CELLS, last - k0);
    physics->accumulationAndFlux(h, e, u.data(), uOld.data(), p, v.data(), x.data(), t2, k0, count, G, F, DG, DF);
    if (fresh)
      carriedRows<true>(count, G, F, row(lhs, k0), lhsTerms);
    else
      carriedRows(count, G, F, row(lhs, k0), lhsTerms);
    if (withJacobian && fresh)
      for (unsigned long j = 0; j < count; ++j) terms.jacobian<true>(DG + 4 * j, DF + 4 * j, Dk(k0 + j), Lk(k0 + j));
    else if (withJacobian)
      for (unsigned long j = 0; j < count; ++j) terms.jacobian(DG + 4 * j, DF + 4 * j, Dk(k0 + j), Lk(k0 + j));
    // Rows k0 .. k0 + count - 1 are finished (the next row may still gain
    // from the next batch, rows nCells - 2 and later from the last cell and
    // the boundary conditions), and still in the cache.
    if (residualInCells) {
      const unsigned long end = std::min(k0 + count, nCells - 2);
      if (end > k0) residualInCells->subtract(row(lhs, k0), rhs.data() + k0 * n, n * (end - k0));
    }
  }
}

// The end cells: the terms that would reach outside the mesh go to the
// scratch block, and the wrap calls (the holder is not refilled) close the
// mesh periodically; the boundary conditions then replace what does not apply.
void Discretization::rhsEnds(PhysicsDataHolder& h, const double& t, bool first) {
  const unsigned long N = nCells;
  double* S = scratch.data();
  double* r = rhs.data();
  double* d = dV.data();
  std::fill(scratch.begin(), scratch.end(), 0.0);
  if (first) {
    double p0 = p ? p[0] : 0.0;
    physics->setPDEAndCstFunctions(h, uOld.data(), p0, v[0], x[0], t, 0);
    for (PDEMember* m : members) m->AddMemberToRHS(h, S, row(r, 0), row(r, 1), d, d + n);
    std::fill(scratch.begin(), scratch.end(), 0.0);
    for (PDEMember* m : members) m->AddMemberToRHS(h, row(r, N - 1), S, S, d + n * N, S);
  } else {
    const unsigned long k = N - 1;
    double pk = p ? p[k] : 0.0;
    physics->setPDEAndCstFunctions(h, uOld.data() + k * n, pk, v[k], x[k], t, k);
    for (PDEMember* m : members) m->AddMemberToRHS(h, row(r, k - 1), row(r, k), S, d + k * n, d + N * n);
    std::fill(scratch.begin(), scratch.end(), 0.0);
    for (PDEMember* m : members) m->AddMemberToRHS(h, S, S, row(r, 0), S, d);
  }
  std::fill(scratch.begin(), scratch.end(), 0.0);
}

void Discretization::jacobianEnds(PhysicsDataHolder& h, const double& t2, bool first, bool withJacobian) {
  const unsigned long N = nCells;
  double* S = scratch.data();
  double* d = dV.data();
  double* E1 = solver->E1;
  double* E2 = solver->E2;
  auto fill = [&](double* state, double* old, unsigned long k) {
    double pk = p ? p[k] : 0.0;
    if (withJacobian)
      physics->jet(h, state, old, pk, v[k], x[k], t2, k);
    else
      physics->values(h, state, old, pk, v[k], x[k], t2, k);
  };
  std::fill(scratch.begin(), scratch.end(), 0.0);
  if (first) {
    fill(u.data(), uOld.data(), 0);
    for (PDEMember* m : members) {
      m->AddMemberToLHS(h, S, row(lhs, 0), row(lhs, 1), d, d + n);
      if (withJacobian) m->AddMemberToJG(h, S, Dk(0), Dk(1), S, Uk(0), E1, Lk(0), d, d + n);
    }
    std::fill(scratch.begin(), scratch.end(), 0.0);
    for (PDEMember* m : members) {
      m->AddMemberToLHS(h, row(lhs, N - 1), S, S, d + n * N, S);
      if (withJacobian) m->AddMemberToJG(h, Dk(N - 1), S, S, E2, S, S, S, d + n * N, S);
    }
  } else {
    const unsigned long k = N - 1;
    fill(u.data() + k * n, uOld.data() + k * n, k);
    for (PDEMember* m : members) {
      m->AddMemberToLHS(h, row(lhs, k - 1), row(lhs, k), S, d + k * n, d + N * n);
      if (withJacobian) m->AddMemberToJG(h, Dk(k - 1), Dk(k), S, Uk(k - 1), E2, Lk(k - 1), S, d + k * n, d + N * n);
    }
    std::fill(scratch.begin(), scratch.end(), 0.0);
    for (PDEMember* m : members) {
      m->AddMemberToLHS(h, S, S, row(lhs, 0), S, d);
      if (withJacobian) m->AddMemberToJG(h, S, S, Dk(0), S, S, S, E1, S, d);
    }
  }
  std::fill(scratch.begin(), scratch.end(), 0.0);
}

void Discretization::clearUpperBlocks() {
  double* U = solver->U;
  const unsigned long blocks = nCells - 1;
  // The fused terms (an accumulation and an upwind flux) add nothing to the
  // upper blocks; of the rest, the end cells' terms add to U_0 and U_{N-2}
  // alone and the boundary conditions write U_0 alone, and the plain block
  // solver only reads them. Once cleared, the upper blocks of this solver
  // stay zero but for those two, which are cleared alone.
  const bool othersVanish = fusedAccumulation && typeid(*this) == typeid(Discretization) &&
                            typeid(*solver) == typeid(NUBTS) && upperBlocksCleared == solver.get();
  if (othersVanish) {
    std::fill(U, U + nm, 0.0);
    std::fill(U + (blocks - 1) * nm, U + blocks * nm, 0.0);
    return;
  }
  std::fill(U, U + nm * blocks, 0.0);
  // Other terms may write any upper block after this.
  upperBlocksCleared = fusedAccumulation ? solver.get() : nullptr;
}

void Discretization::zeroJacobianCorners() {
  std::fill(solver->E1, solver->E1 + nm, 0.0);
  std::fill(solver->E2, solver->E2 + nm, 0.0);
}

// The right-hand side likewise: the end cells' terms add to rows 0 and 1
// before the cells' loop, to rows N - 1 and 0 after it, and the loop
// writes rows 2 .. N - 1 as if they held zeros.
void Discretization::SetRHS(const double& t) {
  faceDifferences();
  const bool fresh = fusedCellsOfTwo();
  std::fill(rhs.begin(), fresh ? rhs.begin() + 2 * n : rhs.end(), 0.0);
  rhsEnds(holders[0], t, true);
  cellsWriteFresh = fresh;
  rhsCells(holders[0], 1, nCells - 1, t);
  cellsWriteFresh = false;
  rhsEnds(holders[0], t, false);
  SetBC_RHS(t);
}

bool Discretization::fusedCellsOfTwo() const {
  return fusedAccumulation && n == 2 && nCells > 3 && typeid(*this) == typeid(Discretization);
}

// With the fused terms of blocks of two, the end cells' terms (before the
// cells' loop: rows 0 and 1, D_0 and L_0; after it: row N - 1 and D_{N-1},
// which the loop leaves alone) and the boundary conditions (rows 0 and
// N - 1, D_0, D_{N-1}, L_{N-2}, after the loop) add to what is there, and
// the cells' loop writes rows 2 .. N - 1, D_k and L_k for k = 1 .. N - 2
// as if they held zeros (cellsWriteFresh): only the blocks and rows that
// the end cells' terms meet first are cleared.
void Discretization::SetJacAndLHS(const double& t, const double& t2) {
  factored = false;
  correctionNormKnown = false;
  faceDifferences();
  const bool fresh = fusedCellsOfTwo();
  if (fresh) {
    std::fill(lhs, lhs + 2 * n, 0.0);
    std::fill(solver->D, solver->D + nn, 0.0);
    std::fill(solver->D + nn * (nCells - 1), solver->D + nn * nCells, 0.0);
    std::fill(solver->L, solver->L + nm, 0.0);
  } else {
    std::fill(lhs, lhs + n * nCells, 0.0);
    std::fill(solver->D, solver->D + nn * nCells, 0.0);
    std::fill(solver->L, solver->L + nm * (nCells - 1), 0.0);
  }
  clearUpperBlocks();
  zeroJacobianCorners();
  jacobianEnds(holders[0], t2, true);
  cellsWriteFresh = fresh;
  jacobianCells(holders[0], 1, nCells - 1, t2);
  cellsWriteFresh = false;
  jacobianEnds(holders[0], t2, false);
  SetBC_JacAndLHS(t, t2);
}

void Discretization::SetLHS(const double& t, const double& t2) {
  correctionNormKnown = false;
  faceDifferences();
  const bool fresh = fusedCellsOfTwo();
  std::fill(lhs, lhs + (fresh ? 2 * n : n * nCells), 0.0);
  jacobianEnds(holders[0], t2, true, false);
  cellsWriteFresh = fresh;
  jacobianCells(holders[0], 1, nCells - 1, t2, false);
  cellsWriteFresh = false;
  jacobianEnds(holders[0], t2, false, false);
  SetBC_LHS(t, t2);
}

double Discretization::SetResidual(const double& t, const double& t2, bool withJacobian) {
  correctionNormKnown = false;
  ResidualNorm norm;
  // Only this class's own assembly: a derived one assembles in its own way.
  const bool inCells = fusedCellsOfTwo();
  if (inCells) residualInCells = &norm;
  if (withJacobian)
    SetJacAndLHS(t, t2);
  else
    SetLHS(t, t2);
  residualInCells = nullptr;
  if (!inCells) {
    norm.subtract(lhs, rhs.data(), n * nCells);
  } else {
    norm.subtract(lhs, rhs.data(), n);
    norm.subtract(row(lhs, nCells - 2), rhs.data() + (nCells - 2) * n, 2 * n);
  }
  return norm.nan ? std::numeric_limits<double>::quiet_NaN() : norm.largest;
}

void Discretization::SetBC_RHS(const double&) {
  if (typeOf(bdrys, 0) == 0) return;
  std::fill(rhs.begin() + nCst, rhs.begin() + n, 0.0);
  if (typeOf(bdrys, 1) == 3) return;
  std::fill(rhs.end() - nEq, rhs.end(), 0.0);
}

void Discretization::SetBC_JacAndLHS(const double& t, const double& t2) {
  if (bdrys.size() > 0 && bdrys[0]) {
    bdrys[0]->members = members;
    bdrys[0]->SetBoundaryCondition(x[0], t, t2, 0);
  }
  if (bdrys.size() > 1 && bdrys[1]) {
    bdrys[1]->members = members;
    bdrys[1]->SetBoundaryCondition(x[nCells - 1], t, t2, nCells - 1);
  }
}

void Discretization::SetBC_LHS(const double& t, const double& t2) {
  wireBoundaryConditions(true);
  SetBC_JacAndLHS(t, t2);
  wireBoundaryConditions(false);
}

// --------------------------------------------------- pressure and velocity

void Discretization::SetPressureMatrix(const double& t, const double& t2) {
  const unsigned long N = nCells;
  NUBTS& ps = *pressureSolver;
  const double h = dx * (-2.0 * dx);
  std::fill(ps.D, ps.D + N, 0.0);
  std::fill(ps.L, ps.L + N - 1, 0.0);
  std::fill(ps.U, ps.U + N - 1, 0.0);
  std::fill(ps.x, ps.x + N, 0.0);
  std::fill(ps.E1, ps.E1 + 1, 0.0);
  std::fill(ps.E2, ps.E2 + 1, 0.0);
  PhysicsDataHolder& hd = holders[0];
  for (unsigned long k = 0; k < N; ++k) {
    double pk = p[k];
    physics->SetSplittingFunctions(hd, u.data() + k * n, uOld.data() + k * n, pk, v[k], x[k], t2, k);
    K[k] = hd.s0;
    ps.x[k] = h * hd.s1;
    // Row j: (K_{j-1} + K_j)(p_{j-1} - p_j) + (K_j + K_{j+1})(p_{j+1} - p_j).
    ps.D[k] -= 2.0 * K[k];
    if (k > 0) {
      ps.L[k - 1] += K[k];  // p_{k-1} in row k
      ps.U[k - 1] += K[k];  // p_k in row k - 1
      ps.D[k - 1] -= K[k];
    }
    if (k + 1 < N) {
      ps.U[k] += K[k];  // p_{k+1} in row k
      ps.L[k] += K[k];  // p_k in row k + 1
      ps.D[k + 1] -= K[k];
    }
  }
  SetBC_Pressure(t, t2);
}

void Discretization::SetBC_Pressure(const double& t, const double& t2) {
  if (bdrys.size() > 2 && bdrys[2]) {
    bdrys[2]->members = members;
    bdrys[2]->SetBoundaryCondition(x[0], t, t2, 0);
  }
  if (bdrys.size() > 3 && bdrys[3]) {
    bdrys[3]->members = members;
    bdrys[3]->SetBoundaryCondition(x[nCells - 1], t, t2, nCells - 1);
  }
}

void Discretization::Calculate_Velocity_withPressure(const double&, const double&) {
  const unsigned long N = nCells;
  v[0] = (-0.5 / dx) * K[0] * (-3.0 * p[0] + 4.0 * p[1] - p[2]);
  for (unsigned long i = 1; i + 1 < N; ++i)
    v[i] = (-0.25 / dx) * ((K[i] + K[i + 1]) * (p[i + 1] - p[i]) + (K[i] + K[i - 1]) * (p[i] - p[i - 1]));
  v[N - 1] = (-0.5 / dx) * K[N - 1] * (3.0 * p[N - 1] - 4.0 * p[N - 2] + p[N - 3]);
}

void Discretization::Calculate_Velocity_withoutPressure(const double& t, const double& t2) {
  if (bdrys.size() > 2 && bdrys[2]) {
    bdrys[2]->members = members;
    bdrys[2]->SetBoundaryCondition(x[0], t, t2, 0);
  }
  PhysicsDataHolder& h = holders[0];
  double noPressure = 0.0;
  physics->SetSplittingFunctions(h, u.data(), uOld.data(), noPressure, v[0], x[0], t2, 0);
  double a = h.s6, b = h.s7;
  for (unsigned long k = 1; k < nCells; ++k) {
    noPressure = 0.0;
    physics->SetSplittingFunctions(h, u.data() + k * n, uOld.data() + k * n, noPressure, v[k], x[k], t2, k);
    const double d1 = h.s3 - h.s5, d2 = h.s2 - h.s4;
    const double den = d1 * h.s6 - d2 * h.s7;
    v[k] = std::fabs(den) > VELOCITY_DENOMINATOR_FLOOR ? (d1 * a - d2 * b) * v[k - 1] / den : v[k - 1];
    a = h.s6;
    b = h.s7;
  }
}

void Discretization::CalculateVelocity(const double& t, const double& t2) {
  if (velocityOperation) (this->*velocityOperation)(t, t2);
}

bool Discretization::SetInitialPressureAndVelocity() {
  if (withPressure) {
    SetPressureMatrix(0.0, 0.0);
    if (pressureSolver->Solve() != 1) {
      std::cerr << "\tPressure System has not been solved" << std::endl;
      return false;
    }
  }
  if (withVelocity) CalculateVelocity(0.0, 0.0);
  return true;
}
