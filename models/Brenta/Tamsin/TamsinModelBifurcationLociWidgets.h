#pragma once
// The three-phase model's row in the bifurcation-loci settings: a heading,
// then the choices of the model results' "Sec. Bif. Sense" and "Sec. Bif.
// Line Label".
#include "BrentaEnums.h"

#include <memory>

#include "kestra/MessageWidget.h"
#include "TamsinEnums.h"
#include "kestra/WidgetGroup.h"
#include "gui/ModelBifurcationLociWidgetsCreator.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"

class TamsinModelResults;

struct TamsinModelBifurcationLociWidgets {
  TamsinModelBifurcationLociWidgets(TamsinModelResults& results, plenar::WidgetGroup& group);

  plenar::MessageWidget heading;
  plenar::NotifierChoice<Sense, 0> secBifSense;
  plenar::NotifierChoice<TamsinSecBifLineLabel, 0> secBifLineLabel;
};

class TamsinModelBifurcationLociWidgetsCreator : public ModelBifurcationLociWidgetsCreator {
public:
  explicit TamsinModelBifurcationLociWidgetsCreator(TamsinModelResults& results) : results_(results) {}
  std::shared_ptr<void> create(plenar::WidgetGroup& group) const override;

private:
  TamsinModelResults& results_;
};
