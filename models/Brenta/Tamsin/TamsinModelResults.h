#pragma once
// The three-phase model's own computations of the loci it knows in closed
// form, handed to the application object, which pairs each with its general
// computation of the same kind ("Calculation Mode": "Model" runs these):
// - the unclassified Hugoniot locus: the star-shaped closed form of the
//   reference state ("RefState");
// - the classified Hugoniot locus: the application's classification by
//   viscous signs applied to that closed form;
// - the coincidence locus: the three reduced vertices and the umbilic point.
// The Bogdanov-Takens and inflection loci stay the application's.
//
// Two settings belong to the model's secondary-bifurcation loci: "Sec. Bif.
// Sense" (starts at the value of "Sense" when the results are built, then
// independent of it) and "Sec. Bif. Line Label" (starts at All; no
// computation reads it).
//
// Built once by the model on the application object, whose members it binds
// by reference; the members are made by the application's selectors,
// commands and listeners.
#include "TamsinCoincidence.h"
#include "TamsinConsLaw.h"
#include "TamsinEnums.h"
#include "TamsinUnclassifiedHugoniot.h"
#include "app/Model.h"
#include "loci/Hugoniot.h"
#include "settings/Primal.h"

class TamsinModelResults : public ModelResults {
public:
  TamsinModelResults(ZUL& zul, TamsinConsLaw const& law);
  TamsinModelResults(TamsinModelResults const&) = delete;
  TamsinModelResults& operator=(TamsinModelResults const&) = delete;
  ~TamsinModelResults() override;

  UnclassifiedHugoniot<2>& modelUnclassifiedHugoniot() override { return unclassifiedHugoniot_; }
  Hugoniot<2>& modelHugoniot() override { return hugoniot_; }
  Coincidence<2>& modelCoincidence() override { return coincidence_; }

  TamsinConsLaw const& law_;
  Projection const& secBifProjection_;
  Primal<Sense> secBifSense_;
  Primal<TamsinSecBifLineLabel> secBifLineLabel_;
  TamsinUnclassifiedHugoniot unclassifiedHugoniot_;
  Hugoniot<2> hugoniot_;
  TamsinCoincidence coincidence_;
};
