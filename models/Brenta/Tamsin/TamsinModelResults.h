#pragma once
// The three-phase model's own computations of the loci it knows in closed
// form, handed to the application object, which pairs each with its general
// computation of the same kind ("Calculation Mode": "Model" runs these):
// - the unclassified Hugoniot locus: the star-shaped closed form of the
//   reference state ("RefState");
// - the classified Hugoniot locus: the application's classification by
//   viscous signs applied to that closed form;
// - the coincidence locus: the three reduced vertices and the umbilic point;
// - the secondary-bifurcation locus: the pairs on the three base lines
//   through the umbilic point, and its classification, with the
//   application's correspondence result and curve extension built on it.
// The Bogdanov-Takens, inflection and double-sonic loci stay the
// application's.
//
// Two settings belong to the secondary-bifurcation loci: "Sec. Bif. Sense"
// (starts at the value of "Sense" when the results are built, then
// independent of it; the two loci follow it, while the correspondence result
// and the extension follow "Sense") and "Sec. Bif. Line Label" (starts at
// All; no computation reads it).
//
// Built once by the model on the application object, whose members it binds
// by reference; the members are made by the application's selectors,
// commands and listeners.
#include "TamsinCoincidence.h"
#include "TamsinConsLaw.h"
#include "TamsinEnums.h"
#include "TamsinSecBif.h"
#include "TamsinUnclassifiedHugoniot.h"
#include "TamsinUnclassifiedSecBif.h"
#include "app/Model.h"
#include "extension/ContourCurvesExtension.h"
#include "loci/Hugoniot.h"
#include "search/CorrespondenceResult.h"
#include "settings/Primal.h"

template <std::size_t N, class P>
class Equilibria;

class TamsinModelResults : public ModelResults {
public:
  TamsinModelResults(ZUL& zul, TamsinConsLaw const& law);
  TamsinModelResults(TamsinModelResults const&) = delete;
  TamsinModelResults& operator=(TamsinModelResults const&) = delete;
  ~TamsinModelResults() override;

  UnclassifiedHugoniot<2>& modelUnclassifiedHugoniot() override { return unclassifiedHugoniot_; }
  Hugoniot<2>& modelHugoniot() override { return hugoniot_; }
  Coincidence<2>& modelCoincidence() override { return coincidence_; }
  UnclassifiedSecBifBase& modelUnclassifiedSecBif() override { return unclassifiedSecBif_; }
  SecBif& modelSecBif() override { return secBif_; }
  ShockPairCorrespondenceResult& modelSecBifCorrespResult() override { return secBifCorrespResult_; }
  CurvesExtension& modelSecBifExtension() override { return secBifExtension_; }

  // Makes the application's equilibria of the reference shock when the
  // correspondence result has set that shock. The application builds the
  // equilibria after the model's results: they are bound here by their own
  // type and used only when made.
  class EquilibriaMake : public Result {
  public:
    explicit EquilibriaMake(Equilibria<2, ConsPoint<2>>& equilibria) : equilibria_(equilibria) {}
    void make() override;

  private:
    Equilibria<2, ConsPoint<2>>& equilibria_;
  };

  TamsinConsLaw const& law_;
  Projection const& secBifProjection_;
  Primal<Sense> secBifSense_;
  Primal<TamsinSecBifLineLabel> secBifLineLabel_;
  TamsinUnclassifiedHugoniot unclassifiedHugoniot_;
  Hugoniot<2> hugoniot_;
  TamsinCoincidence coincidence_;
  TamsinUnclassifiedSecBif unclassifiedSecBif_;
  TamsinSecBif secBif_;
  EquilibriaMake equilibria_;
  ShockPairCorrespondenceResult secBifCorrespResult_;
  ContourCurvesExtension<SecBif> secBifExtension_;
};
