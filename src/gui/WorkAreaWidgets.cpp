/*
 * Defines one widget layout as a template and instantiates it for two sets of texts. The
 * constructor makes a command row, a corner row and a resolution row, reading its captions from
 * the texts object that is the template argument.
 */
#include "gui/WorkAreaWidgets.h"

// The strings are matched to the fields of WorkAreaWidgetsTexts by position, so a field inserted
// there must be inserted here and in the extension texts at the same place.
WorkAreaWidgetsTexts const workAreaTexts{"WorkArea Settings:",
                                         "Select WorkArea",
                                         "Set View to WorkArea",
                                         "Set WorkArea to View",
                                         "Reset WorkArea to Domain",
                                         "WorkArea",
                                         "WorkArea Resolution:",
                                         "1D Parameter Resolution:"};

// The name, "Extension WorkArea", is what the corner captions are built from, giving "Extension
// WorkArea LowerLeft Corner:".
WorkAreaWidgetsTexts const extensionWorkAreaTexts{"Extension WorkArea Settings:",
                                                  "Select Extension WorkArea",
                                                  "Set View to Extension WorkArea",
                                                  "Set Extension WorkArea to View",
                                                  "Reset Extension WorkArea to Domain",
                                                  "Extension WorkArea",
                                                  "Extension WorkArea Resolution:",
                                                  "Extension 1D Parameter Resolution:"};

// The two newline() calls start the corner row and the resolution row; the other widgets stay on
// the current row. corners relies on the default sameRow = true, which keeps both corners on one
// row. The command buttons take neverQuiet() where the panels pass on a caller's flag.
template <WorkAreaWidgetsTexts const& texts>
BasicWorkAreaWidgets<texts>::BasicWorkAreaWidgets(plenar::WidgetGroup& group, WorkAreaNotifier<2>& workArea,
                                                  Notifier<unsigned long>& resolutionSetting,
                                                  Notifier<unsigned long>& parameterResolutionSetting)
    : heading(group, "", texts.heading), select(group.no_newline(), texts.select, false, neverQuiet(), true),
      setViewTo(group.no_newline(), texts.setViewTo, false, neverQuiet(), true),
      setToView(group.no_newline(), texts.setToView, false, neverQuiet(), true),
      resetToDomain(group.no_newline(), texts.resetToDomain, false, neverQuiet(), true),
      corners(group.newline(), texts.name, workArea),
      resolutionCaption(group.newline(), "", texts.resolution), resolution(group.no_newline(), resolutionSetting),
      parameterResolutionCaption(group.no_newline(), "", texts.parameterResolution),
      parameterResolution(group.no_newline(), parameterResolutionSetting) {}

// The constructor is defined only in this source, and the header declares both instantiations
// extern, so other sources link against these.
template struct BasicWorkAreaWidgets<workAreaTexts>;
template struct BasicWorkAreaWidgets<extensionWorkAreaTexts>;
