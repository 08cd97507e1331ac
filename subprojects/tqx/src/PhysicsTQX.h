#pragma once
// The physics the solver simulates, G(u)_t + F(u)_x = (B(u) u_x)_x + R(u),
// H(u) = 0, seen only through the values and derivatives it writes into a
// `PhysicsDataHolder` for one cell. The parallel assembly calls it from
// several threads at once, each with its own holder: an implementation keeps
// no per-call state in itself.

#include "PhysicsDataHolder.h"

class PhysicsTQX {
public:
  virtual ~PhysicsTQX() = default;

  // Fills the state-independent parts of a holder (called once per holder).
  virtual void setConstantValues(PhysicsDataHolder& h) { (void)h; }
  // G, F, R, H and B at the state u.
  virtual void setPDEAndCstFunctions(PhysicsDataHolder& h, double* u, double& p, double& v, const double& x,
                                     const double& t, const unsigned long& i) = 0;
  // The values and DG, DF, DR, DH, DB at the state u; uOld is the cell's
  // state at the previous time level.
  virtual void jet(PhysicsDataHolder& h, double* u, double* uOld, double& p, double& v, const double& x,
                   const double& t, const unsigned long& i) = 0;
  // The values that `jet` writes (G, F, R, H, B), for a residual without
  // its Jacobian; the derivatives may stay as they are. By default the
  // whole jet: a physics that can give its values alone more cheaply says
  // so here, with the same values as its jet.
  virtual void values(PhysicsDataHolder& h, double* u, double* uOld, double& p, double& v, const double& x,
                      const double& t, const unsigned long& i) {
    jet(h, u, uOld, p, v, x, t, i);
  }
  // Which evaluation a batch of cells stands for: setPDEAndCstFunctions (at
  // the old level), values or jet.
  enum class Evaluation { oldLevel, values, jet };
  // The accumulation G and the flux F that the evaluation writes into a
  // holder (with `jet` also DG and DF), for the `count` cells first ..
  // first + count - 1 of a mesh of nEq unknowns per cell and no constraint
  // unknowns: cell k's state at states + k nEq (the old level's at
  // old + k nEq), its pressure p[k] (0 where p is null), velocity v[k] and
  // position x[k]; the j-th cell's results go to G + j nEq, F + j nEq,
  // DG + j nEq^2 and DF + j nEq^2. For terms that read nothing else. By
  // default cell by cell through the holder; a physics that has them more
  // cheaply in a batch gives the same values.
  virtual void accumulationAndFlux(PhysicsDataHolder& h, Evaluation e, double* states, double* old, const double* p,
                                   double* v, const double* x, double t, unsigned long first, unsigned long count,
                                   double* G, double* F, double* DG, double* DF);
  // The splitting values s0 .. s7 of the pressure and velocity computations.
  virtual void SetSplittingFunctions(PhysicsDataHolder& h, double* u, double* uOld, double& p, double& v,
                                     const double& x, const double& t, const unsigned long& i) {
    (void)h, (void)u, (void)uOld, (void)p, (void)v, (void)x, (void)t, (void)i;
  }
};

// The straight line through (x0, y0) and (x1, y1) at x.
inline double linear_interp(const double& y0, const double& y1, const double& x, const double& x0,
                            const double& x1) {
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}
