/*
 * Builds the panel window in member order inside panel(): help, commands, then the two
 * panel-opening buttons sharing a new row. The title is set and the window shown only once these
 * widgets exist.
 */
#include "gui/WaveCurvesPanel.h"

#include "kestra/GUI.h"

WaveCurvesPanel::WaveCurvesPanel(std::string const& title, ModelWaveCurvesWidgetsCreator const& creator,
                                 bool const& quiet, plenar::Frame& parent)
    : plenar::WaterfallPanelWin(parent, plenar::GUI::adjustable_size, plenar::GUI::adjustable_size),
      help(panel(), "10-Wave_Curves_Help"), commands(panel(), creator),
      readFromQmfFile(panel().newline(), "Read Wave Curve From Qmf File...", false, quiet, true),
      settings(panel().no_newline(), "Wave Curve Settings...", false, quiet, true) {
  display_label(title);
  show();
}
