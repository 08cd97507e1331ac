/*
 * Adds the terms of the cell equations to shared residual rows and Jacobian blocks, one cell per
 * call, from the physics values held for that cell. Contributions are accumulated with += and -=,
 * so a row is complete only after its neighbouring cells have been visited too, and the targets
 * must start from a known state. The weights set by SetLambda and SetAlphaAndBeta are plain stored
 * values: they must be set before the Add calls and again whenever dt, dx or theta changes. Signs
 * suit a residual formed as left minus right side, and a sign or weight changed in AddMemberToLHS
 * needs the same change in AddMemberToJG.
 */
#include "PDEMember.h"

// The empty defaults let a term override only what it has: Accumulation, for example, has no
// weights that depend on dx.
void PDEMember::AddMemberToRHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) {}
void PDEMember::AddMemberToLHS(PhysicsDataHolder&, double*, double*, double*, double*, double*) {}
void PDEMember::AddMemberToJG(PhysicsDataHolder&, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*) {}
void PDEMember::SetLambda(PhysicsDataHolder&, const double&) {}
void PDEMember::SetAlphaAndBeta(PhysicsDataHolder&, const double&) {}

// ---------------------------------------------------------- accumulation

void Accumulation::AddMemberToRHS(PhysicsDataHolder& h, double*, double* rHere, double*, double*, double*) {
  // The same lambda multiplies G on both sides, so left minus right becomes (G_new - G_old)/dt,
  // without any theta weighting.
  for (unsigned long k = 0; k < h.nEq; ++k) rHere[h.nCst + k] += lambda * h.G[k];
}

void Accumulation::AddMemberToLHS(PhysicsDataHolder& h, double*, double* rHere, double*, double*, double*) {
  for (unsigned long k = 0; k < h.nEq; ++k) rHere[h.nCst + k] += lambda * h.G[k];
}

void Accumulation::AddMemberToJG(PhysicsDataHolder& h, double*, double* jHere, double*, double*, double*, double*,
                                 double*, double*, double*) {
  // The first nnCst entries of the diagonal block belong to the constraint rows and are skipped
  // here.
  double* rows = jHere + h.nnCst;
  for (unsigned long m = 0; m < h.nnEq; ++m) rows[m] += lambda * h.DG[m];
}

// dt must not be zero. Until this is called lambda is 0 and the term adds nothing.
void Accumulation::SetLambda(PhysicsDataHolder&, const double& dt) { lambda = 1.0 / dt; }

// ---------------------------------------------------------- upwind flux

void Flux_UpWind::AddMemberToRHS(PhysicsDataHolder& h, double*, double* rHere, double* rNext, double*, double*) {
  for (unsigned long k = 0; k < h.nEq; ++k) {
    const unsigned long j = h.nCst + k;
    // What leaves this cell's row enters the next one with the opposite sign, so the flux between
    // two cells cancels in the sum over rows.
    rHere[j] -= beta * h.F[k];
    rNext[j] += beta * h.F[k];
  }
}

void Flux_UpWind::AddMemberToLHS(PhysicsDataHolder& h, double*, double* rHere, double* rNext, double*, double*) {
  for (unsigned long k = 0; k < h.nEq; ++k) {
    const unsigned long j = h.nCst + k;
    rHere[j] += alpha * h.F[k];
    rNext[j] -= alpha * h.F[k];
  }
}

void Flux_UpWind::AddMemberToJG(PhysicsDataHolder& h, double*, double* jHere, double*, double*, double*, double*,
                                double* jLowNext, double*, double*) {
  double* rows = jHere + h.nnCst;
  for (unsigned long m = 0; m < h.nnEq; ++m) {
    rows[m] += alpha * h.DF[m];
    // The off-diagonal block holds equation rows only, hence no nnCst offset, unlike the diagonal
    // block above.
    jLowNext[m] -= alpha * h.DF[m];
  }
}

void Flux_UpWind::SetAlphaAndBeta(PhysicsDataHolder&, const double& dx) {
  // With theta = 0.5 and dx = 0.1 both weights are 5; theta = 1 makes beta 0, leaving the flux
  // wholly at the new level.
  alpha = theta / dx;
  beta = (1.0 - theta) / dx;
}

// ------------------------------------------------- central-difference flux

void Flux_CentralDifference::AddMemberToRHS(PhysicsDataHolder& h, double* rPrev, double*, double* rNext, double*,
                                            double*) {
  for (unsigned long k = 0; k < h.nEq; ++k) {
    const unsigned long j = h.nCst + k;
    // F of cell i appears only in the differences centred on its two neighbours, with opposite
    // signs; the cell's own row gets nothing.
    rPrev[j] -= beta * h.F[k];
    rNext[j] += beta * h.F[k];
  }
}

void Flux_CentralDifference::AddMemberToLHS(PhysicsDataHolder& h, double* rPrev, double*, double* rNext, double*,
                                            double*) {
  for (unsigned long k = 0; k < h.nEq; ++k) {
    const unsigned long j = h.nCst + k;
    rPrev[j] += alpha * h.F[k];
    rNext[j] -= alpha * h.F[k];
  }
}

// As the cell's own row does not contain its F, this term adds nothing to the diagonal block.
void Flux_CentralDifference::AddMemberToJG(PhysicsDataHolder& h, double*, double*, double*, double* jUpPrev,
                                           double*, double*, double* jLowNext, double*, double*) {
  for (unsigned long m = 0; m < h.nnEq; ++m) {
    jUpPrev[m] += alpha * h.DF[m];
    jLowNext[m] -= alpha * h.DF[m];
  }
}

void Flux_CentralDifference::SetAlphaAndBeta(PhysicsDataHolder&, const double& dx) {
  alpha = 0.5 * theta / dx;
  beta = 0.5 * (1.0 - theta) / dx;
}

// ------------------------------------------------------------- diffusion

// Cell i contributes B_i (u_i - u_{i-1}) to the face on its left, shared by
// rows i - 1 and i, and B_i (u_{i+1} - u_i) to the face on its right, shared
// by rows i and i + 1; each face thus collects (B_left + B_right)/2 times its
// difference (alpha and beta carry the 1/2).

void Diffusion_Constant::AddMemberToRHS(PhysicsDataHolder& h, double* rPrev, double* rHere, double* rNext,
                                        double* dLeft, double* dRight) {
  // The weight goes into the product, so the loop must not apply beta again. The product has to be
  // formed before BTimesFirst and BTimesSecond are read.
  h.MatrixProduct(dLeft, dRight, beta);
  for (unsigned long k = 0; k < h.nEq; ++k) {
    const unsigned long j = h.nCst + k;
    const double a = h.BTimesFirst[k], b = h.BTimesSecond[k];
    // The three additions sum to zero, which keeps diffusion conservative. For one equation with a
    // = 2 and b = 6 the rows get +2, +4 and -6.
    rPrev[j] += a;
    rHere[j] += b - a;
    rNext[j] -= b;
  }
}

void Diffusion_Constant::AddMemberToLHS(PhysicsDataHolder& h, double* rPrev, double* rHere, double* rNext,
                                        double* dLeft, double* dRight) {
  h.MatrixProduct(dLeft, dRight, alpha);
  for (unsigned long k = 0; k < h.nEq; ++k) {
    const unsigned long j = h.nCst + k;
    const double a = h.BTimesFirst[k], b = h.BTimesSecond[k];
    rPrev[j] -= a;
    rHere[j] -= b - a;
    rNext[j] += b;
  }
}

void Diffusion_Constant::AddMemberToJG(PhysicsDataHolder& h, double* jPrev, double* jHere, double* jNext,
                                       double* jUpPrev, double* jUpHere, double* jLowHere, double* jLowNext, double*,
                                       double*) {
  double* prev = jPrev + h.nnCst;
  double* here = jHere + h.nnCst;
  double* next = jNext + h.nnCst;
  for (unsigned long m = 0; m < h.nnEq; ++m) {
    // Derivatives of the three rows of AddMemberToLHS with B held fixed. The row of cell i
    // contains -e (u_{i+1} - 2 u_i + u_{i-1}), giving 2e on the diagonal and -e on either side;
    // each neighbour's row contains one face difference, giving e and -e.
    const double e = alpha * h.B[m];
    prev[m] += e;
    here[m] += 2.0 * e;
    next[m] += e;
    jUpPrev[m] -= e;
    jUpHere[m] -= e;
    jLowHere[m] -= e;
    jLowNext[m] -= e;
  }
}

void Diffusion_Constant::SetAlphaAndBeta(PhysicsDataHolder&, const double& dx) {
  // The 2 is the mean over the two cells at a face. With theta = 1 and dx = 0.1 alpha is 50, and
  // the two cells together give 100 = 1/dx^2.
  alpha = theta / (2.0 * dx * dx);
  beta = (1.0 - theta) / (2.0 * dx * dx);
}

void Diffusion::AddMemberToJG(PhysicsDataHolder& h, double* jPrev, double* jHere, double* jNext, double* jUpPrev,
                              double* jUpHere, double* jLowHere, double* jLowNext, double* dLeft, double* dRight) {
  // The part with B fixed comes from the base class; what follows adds only the product-rule
  // remainder.
  Diffusion_Constant::AddMemberToJG(h, jPrev, jHere, jNext, jUpPrev, jUpHere, jLowHere, jLowNext, dLeft, dRight);
  h.TensorProduct(dLeft, dRight);
  double* here = jHere + h.nnCst;
  for (unsigned long m = 0; m < h.nnEq; ++m) {
    // B depends on u_i alone, so the remainder touches just the three blocks differentiated by
    // u_i. Unlike the products in the residual, these are not yet weighted, so alpha is applied
    // here.
    const double a = alpha * h.DBTimesFirst[m], b = alpha * h.DBTimesSecond[m];
    here[m] -= b - a;
    jUpPrev[m] -= a;
    jLowNext[m] += b;
  }
}

// -------------------------------------------------------------- reaction

void Reaction::AddMemberToRHS(PhysicsDataHolder& h, double*, double* rHere, double*, double*, double*) {
  // A source enters the right side with a plus and the left side with a minus, so a positive R
  // increases the accumulated quantity.
  for (unsigned long k = 0; k < h.nEq; ++k) rHere[h.nCst + k] += beta * h.R[k];
}

void Reaction::AddMemberToLHS(PhysicsDataHolder& h, double*, double* rHere, double*, double*, double*) {
  for (unsigned long k = 0; k < h.nEq; ++k) rHere[h.nCst + k] -= alpha * h.R[k];
}

void Reaction::AddMemberToJG(PhysicsDataHolder& h, double*, double* jHere, double*, double*, double*, double*,
                             double*, double*, double*) {
  double* rows = jHere + h.nnCst;
  for (unsigned long m = 0; m < h.nnEq; ++m) rows[m] -= alpha * h.DR[m];
}

// The source is not a spatial difference, so dx plays no part in its weights.
void Reaction::SetAlphaAndBeta(PhysicsDataHolder&, const double&) {
  alpha = theta;
  beta = 1.0 - theta;
}

// ------------------------------------------------------------ constraints

void Constraint::AddMemberToRHS(PhysicsDataHolder& h, double*, double* rHere, double*, double*, double*) {
  // Constraints fill rows 0 to nCst - 1, hence no offset; with nCst = 0 nothing is written. The
  // minus makes both levels add up once the right side is subtracted.
  for (unsigned long c = 0; c < h.nCst; ++c) rHere[c] -= beta * h.H[c];
}

void Constraint::AddMemberToLHS(PhysicsDataHolder& h, double*, double* rHere, double*, double*, double*) {
  for (unsigned long c = 0; c < h.nCst; ++c) rHere[c] += alpha * h.H[c];
}

void Constraint::AddMemberToJG(PhysicsDataHolder& h, double*, double* jHere, double*, double*, double*, double*,
                               double*, double*, double*) {
  for (unsigned long m = 0; m < h.nnCst; ++m) jHere[m] += alpha * h.DH[m];
}

void Constraint::SetAlphaAndBeta(PhysicsDataHolder&, const double&) {
  alpha = theta;
  beta = 1.0 - theta;
}

void RelaxedConstraint::AddMemberToRHS(PhysicsDataHolder& h, double*, double* rHere, double*, double*, double*) {
  // The old level carries lambda - beta and the new one lambda + alpha. With relaxation = 1, dt =
  // 0.1 and theta = 1 this gives 11 H_new = 10 H_old, so a violated constraint decays by 10/11 per
  // step instead of being removed at once.
  for (unsigned long c = 0; c < h.nCst; ++c) rHere[c] += (lambda - beta) * h.H[c];
}

void RelaxedConstraint::AddMemberToLHS(PhysicsDataHolder& h, double*, double* rHere, double*, double*, double*) {
  for (unsigned long c = 0; c < h.nCst; ++c) rHere[c] += (lambda + alpha) * h.H[c];
}

void RelaxedConstraint::AddMemberToJG(PhysicsDataHolder& h, double*, double* jHere, double*, double*, double*,
                                      double*, double*, double*, double*) {
  for (unsigned long m = 0; m < h.nnCst; ++m) jHere[m] += (lambda + alpha) * h.DH[m];
}

// A relaxation of 0 makes lambda 0, and the term then equals Constraint.
void RelaxedConstraint::SetLambda(PhysicsDataHolder&, const double& dt) { lambda = relaxation / dt; }

void RelaxedConstraint::SetAlphaAndBeta(PhysicsDataHolder&, const double&) {
  alpha = theta;
  beta = 1.0 - theta;
}
