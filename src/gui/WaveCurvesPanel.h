#pragma once
// The panel "Wave Curves": help, the wave-curve commands with the model's
// own, and the buttons that open the reader of Qmf wave-curve files and the
// settings panel (quiet while "Omit Output Panels" is on).
#include <string>

#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "gui/CommandButtonWidget.h"
#include "gui/HelpButtonWidget.h"
#include "gui/WaveCurvesCommandWidgets.h"

class WaveCurvesPanel : public plenar::WaterfallPanelWin {
public:
  WaveCurvesPanel(std::string const& title, ModelWaveCurvesWidgetsCreator const& creator, bool const& quiet,
                  plenar::Frame& parent = plenar::Frame::root());

  HelpButtonWidget help;
  WaveCurvesCommandWidgets commands;
  CommandButtonWidget readFromQmfFile;
  CommandButtonWidget settings;
};
