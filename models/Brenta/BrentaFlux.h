#pragma once
// The exported three-phase flux of libbrenta: relative permeabilities from a
// hook, corrected for connate (residual) saturations, and the flux of the
// water and oil saturations with gravity. Plain C linkage, so that any model
// can supply the permeabilities.
//
// The flux parameter record is ten doubles, in this order.
enum BrentaFluxParam {
  brentaVel,  // total velocity
  brentaMuw,  // viscosities of water, oil and gas
  brentaMuo,
  brentaMug,
  brentaGrw,  // gravity terms of water, oil and gas
  brentaGro,
  brentaGrg,
  brentaCnw,  // connate saturations of water, oil and gas
  brentaCno,
  brentaCng,
  brentaFluxParamCount
};

extern "C" {

// A relative-permeability function: writes kw, ko, kg; for order >= 1 the
// first derivatives dkw/dw, dkw/do, dko/dw, dko/do, dkg/dw, dkg/do; for
// order >= 2 the second derivatives of kw, then ko, then kg, each as
// d2/dw2, d2/dwdo, d2/do2 (w and o the effective water and oil saturations).
// It receives the three effective saturations (water, oil, gas), five
// further doubles (see accountForConnates), the flux parameter record and
// the order.
typedef void (*BrentaPermFunction)(double* kw, double* ko, double* kg,                       //
                                   double* dkw_dw, double* dkw_do, double* dko_dw,          //
                                   double* dko_do, double* dkg_dw, double* dkg_do,          //
                                   double* d2kw_dww, double* d2kw_dwo, double* d2kw_doo,    //
                                   double* d2ko_dww, double* d2ko_dwo, double* d2ko_doo,    //
                                   double* d2kg_dww, double* d2kg_dwo, double* d2kg_doo,    //
                                   double sw, double so, double sg,                         //
                                   double x0, double x1, double x2, double x3, double x4,  //
                                   double const* params, int order);

// The permeability hook; empty when the library is loaded.
extern BrentaPermFunction evaluatePerm;

// Relative permeabilities at the state U = (sw, so) with connate
// saturations: the hook is called at the effective saturations
// e = (s - cn)/d, d = 1 - (cnw + cno + cng), with the five further doubles
// sw, so, 1 - sw - so (the state's own saturations), d and 0; its
// derivatives are divided by d (first) and d^2 (second), so that they are
// taken with respect to sw and so. When an effective saturation is negative
// every output is 0. k holds kw, ko, kg; dk the six first derivatives; d2k
// the nine second derivatives, in the hook's order. Order 0: values only,
// 1: also first derivatives, any other value: also second derivatives.
// Throws std::logic_error when the hook is empty.
void accountForConnates(double* k, double* dk, double* d2k, double const* U, double const* params, int order);

// Accumulation G = U and flux F of the three-phase system at U with their
// derivatives: DG, DF row by row (d/dsw, d/dso of the first component, then
// of the second), D2G, D2F as d2/dsw2, d2/dswdso, d2/dsodsw, d2/dso2 of the
// first component, then of the second. Order as for accountForConnates.
// Throws std::logic_error when the permeability hook is empty.
void brentaEvaluateFlux(double* G, double* DG, double* D2G, double* F, double* DF, double* D2F, double const* U,
                        double const* params, int order);
}
