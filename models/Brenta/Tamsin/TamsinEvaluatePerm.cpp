/*
 * Squares each saturation and, as far as the order asks, fills in the first and second derivatives
 * with respect to sw and so.
 */
#include "TamsinEvaluatePerm.h"

extern "C" void tamsinEvaluatePerm(double* kw, double* ko, double* kg, double* dkw_dw, double* dkw_do,
                                   double* dko_dw, double* dko_do, double* dkg_dw, double* dkg_do, double* d2kw_dww,
                                   double* d2kw_dwo, double* d2kw_doo, double* d2ko_dww, double* d2ko_dwo,
                                   double* d2ko_doo, double* d2kg_dww, double* d2kg_dwo, double* d2kg_doo, double sw,
                                   double so, double sg, double, double, double, double, double, double const*,
                                   int order) {
  *kw = sw * sw;
  *ko = so * so;
  *kg = sg * sg;
  // Below this order the derivative pointers are not touched. At sw = 0.2, so = 0.3, sg = 0.5, kg
  // is 0.25 and both its derivatives are -1.
  if (order >= 1) {
    *dkw_dw = 2.0 * sw;
    *dkw_do = 0.0;
    *dko_dw = 0.0;
    *dko_do = 2.0 * so;
    // sg = 1 - sw - so.
    *dkg_dw = -2.0 * sg;
    *dkg_do = -2.0 * sg;
  }
  // The chain rule applies the factor -1 of sg twice, so all three gas entries are +2.
  if (order >= 2) {
    *d2kw_dww = 2.0;
    *d2kw_dwo = 0.0;
    *d2kw_doo = 0.0;
    *d2ko_dww = 0.0;
    *d2ko_dwo = 0.0;
    *d2ko_doo = 2.0;
    *d2kg_dww = 2.0;
    *d2kg_dwo = 2.0;
    *d2kg_doo = 2.0;
  }
}
