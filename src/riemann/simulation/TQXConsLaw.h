#pragma once
// The model's conservation law G(U)_t + F(U)_x = (eps B(U) U_x)_x seen by the
// finite-difference solver: for one cell it writes the accumulation, the flux
// and the viscosity matrix scaled by eps (and their first derivatives) into
// the solver's holder. Reaction and constraint terms stay zero. eps lives
// with the caller, which sets it once the solver has derived its space step.
#include "tqx/PhysicsTQX.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLaw.h"

class TQXConsLaw : public PhysicsTQX {
public:
  TQXConsLaw(ConsLaw<2> const& law, double const* epsilon, bool viscosity = true)
      : law_(law), epsilon_(epsilon), viscosity_(viscosity) {}

  void setPDEAndCstFunctions(PhysicsDataHolder& h, double* u, double& p, double& v, double const& x,
                             double const& t, unsigned long const& i) override;
  void jet(PhysicsDataHolder& h, double* u, double* uOld, double& p, double& v, double const& x, double const& t,
           unsigned long const& i) override;
  // The values of `jet` alone (the law's evaluation to order 0).
  void values(PhysicsDataHolder& h, double* u, double* uOld, double& p, double& v, double const& x,
              double const& t, unsigned long const& i) override;

  // The law's G and F (and DG, DF) for the batch of cells in one call of
  // the law (ConsLaw::evaluateStates): the values of `fill`.
  void accumulationAndFlux(PhysicsDataHolder& h, Evaluation e, double* states, double* old, double const* p,
                           double* v, double const* x, double t, unsigned long first, unsigned long count, double* G,
                           double* F, double* DG, double* DF) override;

private:
  // The values (order 0) or the values and first derivatives (order 1).
  void fill(PhysicsDataHolder& h, double const* u, unsigned order) const;

  ConsLaw<2> const& law_;
  double const* epsilon_;
  bool viscosity_;
};
