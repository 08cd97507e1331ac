// The window layer includes X11 last.
#include "app/ZUL.h"
#include "TamsinModelViscWidgets.h"

// The entries take the law's notifier, the next two choices the application's, and the last the
// caller's setting; newline() starts the second row.
TamsinModelViscWidgets::TamsinModelViscWidgets(ZUL& zul, TamsinConsLaw& law,
                                               Notifier<BrentaCapillarityForm>& capillarityFormSetting,
                                               plenar::WidgetGroup& group)
    : viscParams(group, law.viscParamsNotifier()),
      viscosityMatrixType(group.newline(), zul.viscosityMatrixType.notifier_),
      adjugateChoice(group.no_newline(), zul.adjugateChoice.notifier_),
      capillarityForm(group.no_newline(), capillarityFormSetting) {}

// The creator keeps only references, so all three objects must still exist at each call.
std::shared_ptr<void> TamsinModelViscWidgetsCreator::create(plenar::WidgetGroup& group) const {
  return std::make_shared<TamsinModelViscWidgets>(zul_, law_, capillarityForm_, group);
}
