#pragma once
// The three-phase model's viscosity settings: the entries of "Viscosity
// Params" (b00, b01, b10, b11, coefPwo, coefPgo, ViscParamCorr) on one row,
// then the choices of "Viscosity Matrix Type", "Adjugate Choice" and
// "Capillarity Form". The capillarity-form setting is the one of the run
// (owned by the model's hooks, which enrol its command): every widget set
// binds it, so panels built one after another share one setting.
#include "BrentaEnums.h"

#include <memory>

#include <FL/Fl_Float_Input.H>

#include "TamsinConsLaw.h"
#include "kestra/WidgetGroup.h"
#include "gui/ModelViscWidgetsCreator.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"

class ZUL;

struct TamsinModelViscWidgets {
  TamsinModelViscWidgets(ZUL& zul, TamsinConsLaw& law, Notifier<BrentaCapillarityForm>& capillarityForm,
                         plenar::WidgetGroup& group);

  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> viscParams;
  plenar::NotifierChoice<ViscosityMatrixType, 0> viscosityMatrixType;
  plenar::NotifierChoice<AdjugateChoice, 0> adjugateChoice;
  plenar::NotifierChoice<BrentaCapillarityForm, 0> capillarityForm;
};

class TamsinModelViscWidgetsCreator : public ModelViscWidgetsCreator {
public:
  TamsinModelViscWidgetsCreator(ZUL& zul, TamsinConsLaw& law, Notifier<BrentaCapillarityForm>& capillarityForm)
      : zul_(zul), law_(law), capillarityForm_(capillarityForm) {}

  // A new widget set in the group; the caller keeps it while it is shown.
  std::shared_ptr<void> create(plenar::WidgetGroup& group) const override;

private:
  ZUL& zul_;
  TamsinConsLaw& law_;
  Notifier<BrentaCapillarityForm>& capillarityForm_;
};
