#include "riemann/contour/ConsLawToJet.h"

void ConsLawToJet<2>::evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, DVecN const& U, unsigned order) const {
  if (fieldMode_ == FieldMode::Viscosity) {
    if (order == 0) return;
    ConsLaw<2>::DMat B;
    ConsLaw<2>::Hessians DB;
    law_.evaluate(B, DB, U, order);
    Dy = B;
    // The second-derivative slot of a jet holds d(Dy(i, j))/dU_k at
    // D2y[i](j, k), which is what the testers difference; the law's tensor
    // has that layout already: DB[i](j, k) = dB(i, j)/dU_k.
    if (order >= 2) D2y = DB;
    return;
  }
  ConsLaw<2>::DVec G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order);
  bool const accumulation = fieldMode_ == FieldMode::Accumulation;
  y = accumulation ? G : F;
  if (order >= 1) Dy = accumulation ? DG : DF;
  if (order >= 2) D2y = accumulation ? D2G : D2F;
}
