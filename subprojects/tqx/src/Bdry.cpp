/*
 * Replaces the equations of an end cell with boundary equations, writing through pointers into the
 * discretisation's arrays. Those pointers must be set first, and the periodic assembly must
 * already have run, because the conditions overwrite entries instead of adding to them. The Robin
 * and velocity conditions call a virtual hook that may refresh their coefficients and then write
 * short formulas. The prescribed flux condition instead sums the scheme's own terms into local
 * buffers and copies out just the equation rows.
 */
#include "Bdry.h"

#include <algorithm>

// Leaves U2, UOld2 and J2 null, so it suits conditions that reach one neighbour; the second-order
// ones write J2 and need the longer form.
void Bdry::setPointers(double* u0, double* u1, double* uOld0, double* uOld1, double* r, double* j0, double* j1) {
  setPointers(u0, u1, nullptr, uOld0, uOld1, nullptr, r, j0, j1, nullptr);
}

void Bdry::setPointers(double* u0, double* u1, double* u2, double* uOld0, double* uOld1, double* uOld2, double* r,
                       double* j0, double* j1, double* j2) {
  U0 = u0;
  U1 = u1;
  U2 = u2;
  UOld0 = uOld0;
  UOld1 = uOld1;
  UOld2 = uOld2;
  rhs = r;
  J0 = j0;
  J1 = j1;
  J2 = j2;
}

// ------------------------------------------------------------ PDE Robin

PDE_RobinBC::PDE_RobinBC(unsigned long nEq, unsigned long nCst, double dx, double theta, int type)
    : dx(dx), nEq(nEq), nCst(nCst), n(nEq + nCst), theta(theta), A(nEq * n, 0.0), B(nEq * n, 0.0),
      C(nEq * n, 0.0) {
  BCtype = type;
}

PDE_RobinBC::PDE_RobinBC(unsigned long nEq, unsigned long nCst, double dx, const std::vector<double>& a,
                         const std::vector<double>& b, const std::vector<double>& c, double theta, int type)
    : PDE_RobinBC(nEq, nCst, dx, theta, type) {
  // The length of a alone decides how all three vectors are read. With nEq = 2 and nCst = 1, n is
  // 3: fewer than 6 entries means diagonals, and a[1] lands in A[4], row 1, column 1. It also
  // bounds the loop, so a has to cover every row for which b or c has an entry.
  if (a.size() < nEq * n) {
    // Diagonals: entry i goes to A_ii, B_ii and C_i.
    for (unsigned long i = 0; i < nEq && i < a.size(); ++i) {
      A[i * n + i] = a[i];
      if (i < b.size()) B[i * n + i] = b[i];
      if (i < c.size()) C[i] = c[i];
    }
  } else {
    std::copy(a.begin(), a.begin() + nEq * n, A.begin());
    std::copy(b.begin(), b.begin() + std::min<std::size_t>(nEq * n, b.size()), B.begin());
    std::copy(c.begin(), c.begin() + std::min<std::size_t>(nEq * n, c.size()), C.begin());
  }
}

// The hook runs twice, at t2 before the Jacobian rows and at t before the residual rows, so a
// derived condition must recompute its coefficients on each call. Afterwards they hold their
// old-time values.
void PDE_RobinBC::SetBoundaryCondition(double x, double t, double t2, unsigned long) {
  // New level: the Jacobian rows of A u + B u_x with the one-sided difference
  // u_x ~ (c0 u_0 + c1 u_1 + c2 u_2)/(d dx); they replace the periodic rows.
  SetBoundaryValues(x, t2);
  const double s = theta / (d * dx);
  for (unsigned long i = 0; i < nEq; ++i)
    for (unsigned long j = 0; j < n; ++j) {
      const unsigned long k = i * n + j;
      J0[k] = s * (A[k] + c0 * B[k]);
      J1[k] = s * c1 * B[k];
      // The test on c2 keeps first-order conditions away from J2, which may be null; the one on
      // UOld2 below does the same.
      if (c2 != 0.0) J2[k] = s * c2 * B[k];
    }
  // Residual rows: the old-level part only, set, not accumulated.
  SetBoundaryValues(x, t);
  const double w = (1.0 - theta) / (d * dx);
  for (unsigned long i = 0; i < nEq; ++i) {
    rhs[i] = (1.0 - theta) * C[i];
    for (unsigned long j = 0; j < n; ++j) {
      double difference = c0 * UOld0[j] + c1 * UOld1[j];
      if (c2 != 0.0) difference += c2 * UOld2[j];
      rhs[i] += (difference * B[i * n + j] + UOld0[j] * A[i * n + j]) * w;
    }
  }
}

// The coefficients are protected members of the base, so they are assigned in the body and not in
// the initialiser list. The divisor D lets the second-order formulas keep whole numbers: with dx =
// 1 and values 1, 2, 3 going inwards, the left one gives (-3 + 8 - 3)/2 = 1.
#define ROBIN_CLASS(Name, type, C0, C1, C2, D)                                                                     \
  Name::Name(unsigned long nEq, unsigned long nCst, double dx, double theta)                                      \
      : PDE_RobinBC(nEq, nCst, dx, theta, type) {                                                                  \
    c0 = C0, c1 = C1, c2 = C2, d = D;                                                                              \
  }                                                                                                                \
  Name::Name(unsigned long nEq, unsigned long nCst, double dx, const std::vector<double>& a,                       \
             const std::vector<double>& b, const std::vector<double>& c, double theta)                             \
      : PDE_RobinBC(nEq, nCst, dx, a, b, c, theta, type) {                                                         \
    c0 = C0, c1 = C1, c2 = C2, d = D;                                                                              \
  }

// (u_1 - u_0)/dx, (u_0 - u_1)/dx (the neighbour lies to the left), and the
// second-order one-sided formulas (-3 u_0 + 4 u_1 - u_2)/(2 dx) and mirrored.
ROBIN_CLASS(PDE_RobinBC_FO_L, 1, -1.0, 1.0, 0.0, 1.0)
ROBIN_CLASS(PDE_RobinBC_FO_R, 1, 1.0, -1.0, 0.0, 1.0)
ROBIN_CLASS(PDE_RobinBC_SO_L, 2, -3.0, 4.0, -1.0, 2.0)
ROBIN_CLASS(PDE_RobinBC_SO_R, 2, 3.0, -4.0, 1.0, 2.0)
#undef ROBIN_CLASS

// ------------------------------------------------------- pressure Robin

Pressure_RobinBC::Pressure_RobinBC(double dx, double c0, double c1, double c2, int type)
    : dx(dx), c0(c0), c1(c1), c2(c2) {
  BCtype = type;
}

// The hook comes first because it may change alpha, beta and gamma. With their defaults the row
// reads p_0 = gamma. With dx = 0.1, alpha = 1 and beta = 2, the left first-order form gives J0 = 1
// - 20 = -19 and J1 = 20.
void Pressure_RobinBC::SetBoundaryCondition(double x, double, double t2, unsigned long) {
  SetBoundaryValues(U0, U1, x, t2);
  J0[0] = alpha + c0 * beta / dx;
  J1[0] = c1 * beta / dx;
  rhs[0] = gamma;
}

// Calls the hook that takes three states, so a derived second-order condition has to override that
// one; the two-state hook is not called here. With dx = 0.1 and beta = 1 the left form gives J0 =
// alpha - 15, J1 = 20 and J2 = -5.
void Pressure_RobinBC_SO::SetBoundaryCondition(double x, double, double t2, unsigned long) {
  SetBoundaryValues(U0, U1, U2, x, t2);
  J0[0] = alpha + c0 * beta / dx;
  J1[0] = c1 * beta / dx;
  J2[0] = c2 * beta / dx;
  rhs[0] = gamma;
}

// -------------------------------------------------------------- velocity

void Velocity_WithoutPressure_L::SetBoundaryCondition(double x, double, double t2, unsigned long) {
  // Only the right-hand side is set; the hook may update value just before it is read.
  SetBoundaryValues(U0, U1, x, t2);
  rhs[0] = value;
}

// ------------------------------------------------------- prescribed flux

PrescribedFlux::PrescribedFlux(unsigned long nEq, unsigned long nCst, PhysicsTQX* physics, std::vector<double> flux,
                               double spacing, double p, double v, bool left)
    : nEq(nEq), nCst(nCst), n(nEq + nCst), physics(physics), flux(std::move(flux)), spacing(spacing), p(p), v(v),
      left(left), sink(n * n), row(n), block(n * n), coupling(nEq * n) {
  BCtype = 1;
  // The parameter has been moved from and hides the member, hence this->. A short flux list is
  // padded with zeros and a long one cut to nEq entries.
  this->flux.resize(nEq, 0.0);
  holder.allocate(nEq, nCst);
  physics->setConstantValues(holder);
}

void PrescribedFlux::SetBoundaryCondition(double x, double t, double t2, unsigned long cell) {
  // The boundary cell's full row and diagonal block are assembled locally and
  // only their equation rows replace the periodic ones, so that the
  // constraint rows keep what the assembly gave them.
  std::fill(sink.begin(), sink.end(), 0.0);
  // The members add to their targets, so the buffers must start from zero at each call. S takes
  // the contributions that belong to other cells and is never read.
  std::fill(row.begin(), row.end(), 0.0);
  std::fill(block.begin(), block.end(), 0.0);
  std::fill(coupling.begin(), coupling.end(), 0.0);
  double* S = sink.data();
  double* r = row.data();
  double* D = block.data();
  double* J = coupling.data();
  PhysicsDataHolder& h = holder;
  const double ghostX = left ? x - spacing : x + spacing;
  const double innerX = left ? x + spacing : x - spacing;
  // Must run after the holder is evaluated, so that the terms see the prescribed flux. Its
  // derivative is zeroed at the new level because the flux does not depend on the state.
  auto useFlux = [&](bool derivative) {
    std::copy(flux.begin(), flux.end(), h.F.begin());
    if (derivative) std::fill(h.DF.begin(), h.DF.end(), 0.0);
  };
  auto active = [](PDEMember* m) { return m->name != "diffusion"; };

  // Old level: own cell, ghost, inner neighbour; the old-level part enters
  // the residual with the opposite sign.
  physics->setPDEAndCstFunctions(h, UOld0, p, v, x, t, cell);
  for (PDEMember* m : members)
    if (active(m)) m->AddMemberToRHS(h, S, r, S, S, S);
  // The ghost uses the boundary cell's own state at a shifted position. Its contribution goes to
  // the neighbour on its inner side, so the slot that receives r swaps between the left and the
  // right end.
  physics->setPDEAndCstFunctions(h, UOld0, p, v, ghostX, t, cell);
  useFlux(false);
  for (PDEMember* m : members)
    if (active(m)) {
      if (left)
        m->AddMemberToRHS(h, S, S, r, S, S);
      else
        m->AddMemberToRHS(h, r, S, S, S, S);
    }
  physics->setPDEAndCstFunctions(h, UOld1, p, v, innerX, t, cell);
  for (PDEMember* m : members)
    if (active(m)) {
      if (left)
        m->AddMemberToRHS(h, r, S, S, S, S);
      else
        m->AddMemberToRHS(h, S, S, r, S, S);
    }
  // Has to stand between the two levels: an old-level sum of 3 becomes -3, and a new-level
  // contribution of 5 then leaves 2.
  for (double& value : row) value = -value;

  // New level.
  physics->jet(h, U0, UOld0, p, v, x, t2, cell);
  for (PDEMember* m : members)
    if (active(m)) {
      m->AddMemberToLHS(h, S, r, S, S, S);
      if (left)
        m->AddMemberToJG(h, S, D, S, S, J, S, S, S, S);
      else
        m->AddMemberToJG(h, S, D, S, S, S, J, S, S, S);
    }
  physics->jet(h, U0, UOld0, p, v, ghostX, t2, cell);
  useFlux(true);
  for (PDEMember* m : members)
    if (active(m)) {
      if (left) {
        m->AddMemberToLHS(h, S, S, r, S, S);
        // The ghost's state is the boundary cell's, so its derivatives go into the diagonal block
        // and none into the coupling.
        m->AddMemberToJG(h, S, S, D, S, S, S, S, S, S);
      } else {
        m->AddMemberToLHS(h, r, S, S, S, S);
        m->AddMemberToJG(h, D, S, S, S, S, S, S, S, S);
      }
    }
  physics->jet(h, U1, UOld1, p, v, innerX, t2, cell);
  for (PDEMember* m : members)
    if (active(m)) {
      if (left) {
        m->AddMemberToLHS(h, r, S, S, S, S);
        m->AddMemberToJG(h, D, S, S, J, S, S, S, S, S);
      } else {
        m->AddMemberToLHS(h, S, S, r, S, S);
        m->AddMemberToJG(h, S, S, D, S, S, S, J, S, S);
      }
    }

  // Constraint rows come first in the local row and block, so copying starts after nCst of them.
  // With nEq = 2 and nCst = 1, that is r[1] and r[2], and D[3] to D[8]. The coupling buffer holds
  // equation rows only and is copied whole.
  std::copy(r + nCst, r + n, rhs);
  std::copy(D + n * nCst, D + n * n, J0);
  std::copy(J, J + nEq * n, J1);
}
