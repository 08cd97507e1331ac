#pragma once
// The panel "Convergence Test": the commands that check the derivatives of
// the conservation law and of the viscous-profile ODE against finite
// differences, and the settings the checks read. Always under the root
// frame.
#include <string>

#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include "kestra/MessageWidget.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/NotifierWidget.h"
#include "settings/Enums.h"

class ConvergenceTestPanel : public plenar::WaterfallPanelWin {
public:
  ConvergenceTestPanel(std::string const& title, Notifier<unsigned int>& derivativeOrder,
                       Notifier<FieldMode>& fieldMode, Notifier<MatrixEntry>& matrixEntry,
                       Notifier<TensorEntry>& tensorEntry, Notifier<double>& stepSize);

  CommandButtonWidget consLawConvergence;
  CommandButtonWidget consLawConvergenceOnGrid;
  CommandButtonWidget consLawErrorFlow;
  CommandButtonWidget showConsLawError;
  CommandButtonWidget profileODEJetConvergence;
  CommandButtonWidget profileODEJetConvergenceOnGrid;
  plenar::NotifierNumberEntry<unsigned int, Fl_Value_Input, 0> derivativeOrder;
  plenar::NotifierChoice<FieldMode, 0> fieldMode;
  plenar::NotifierChoice<MatrixEntry, 0> matrixEntry;
  plenar::NotifierChoice<TensorEntry, 0> tensorEntry;
  plenar::MessageWidget stepSizeCaption;
  plenar::NotifierNumberEntry<double, Fl_Float_Input, 0> stepSize;
};
