/*
 * Sets up the choice between the general and the model Hugoniot locus and checks that both refer
 * to this service's reference state.
 */
#include "loci/ClassifiedHugoniotService.h"

#include <iostream>

ClassifiedHugoniotService<2>::ClassifiedHugoniotService(Hugoniot<2>& general, Hugoniot<2>& model,
                                                        CalcMode const& calcMode,
                                                        VecMat::FixedVector<double, 2>& refState)
    : CalcModeSelectorResult<Hugoniot<2>>(general, model, calcMode), refState_(refState) {
  // Addresses are compared, not values, since two equal vectors could differ after the next
  // change.
  if (&general.refState() != &refState_ || &model.refState() != &refState_)
    std::cerr << "ClassifiedHugoniotService<N>: Warning: refState vectors do not have same memory address. "
                 "Results may be inconsistent.\n";
}
