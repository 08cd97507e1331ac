/*
 * Builds the same set of widgets for either side, which differ only in their texts and in the
 * notifiers passed in.
 */
#include "gui/FourDWorkAreaWidgets.h"

// With side "Left" the heading reads "Left 4D WorkArea Settings:" and the first button "Select
// Left WorkArea"; the spaces around the side come from the literals.
FourDWorkAreaWidgets::FourDWorkAreaWidgets(plenar::WidgetGroup& group, std::string const& side,
                                           WorkAreaNotifier<2>& workArea, Notifier<unsigned long>& resolutionSetting)
    : heading(group, "", side + " 4D WorkArea Settings:"),
      select(group.no_newline(), "Select " + side + " WorkArea", false, neverQuiet(), true),
      setViewTo(group.no_newline(), "Set View to " + side + " WorkArea", false, neverQuiet(), true),
      setToView(group.no_newline(), "Set " + side + " WorkArea to View", false, neverQuiet(), true),
      resetToDomain(group.no_newline(), "Reset " + side + " WorkArea to Domain", false, neverQuiet(), true),
      corners(group.newline(), side + " WorkArea", workArea),
      resolutionCaption(group.newline(), "", side + " WorkArea Resolution:"),
      resolution(group.no_newline(), resolutionSetting) {}
