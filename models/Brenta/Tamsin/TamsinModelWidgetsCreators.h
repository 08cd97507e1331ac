#pragma once
// The three-phase model's bundle of widget creators: its own creators of the
// bifurcation-loci, transitional, viscosity and wave-curve widgets; the
// conservation-law widgets and the transitional panel are the application's
// defaults.
#include "TamsinModelBifurcationLociWidgets.h"
#include "TamsinModelTransWidgets.h"
#include "TamsinModelViscWidgets.h"
#include "TamsinModelWaveCurvesWidgets.h"
#include "app/Model.h"

class TamsinModelWidgetsCreators : public ModelWidgetsCreatorsBase {
public:
  // `capillarityForm` is the run's capillarity-form setting, which the
  // viscosity widgets bind.
  TamsinModelWidgetsCreators(ZUL& zul, TamsinConsLaw& law, TamsinModelResults& results,
                             Notifier<BrentaCapillarityForm>& capillarityForm);

  ModelBifurcationLociWidgetsCreator const& modelBifurcationLociWidgetsCreator() const override {
    return bifurcationLoci_;
  }
  ModelTransWidgetsCreator const& modelTransWidgetsCreator() const override { return trans_; }
  ModelViscWidgetsCreator const& modelViscWidgetsCreator() const override { return visc_; }
  ModelWaveCurvesWidgetsCreator const& modelWaveCurvesWidgetsCreator() const override { return waveCurves_; }

  ZUL& zul_;
  TamsinModelBifurcationLociWidgetsCreator bifurcationLoci_;
  TamsinModelTransWidgetsCreator trans_;
  TamsinModelViscWidgetsCreator visc_;
  TamsinModelWaveCurvesWidgetsCreator waveCurves_;
};
