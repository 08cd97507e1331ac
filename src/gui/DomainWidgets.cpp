/*
 * Lays out the domain's corners and interval entries, each entry tied to the notifier it is given.
 */
#include "gui/DomainWidgets.h"

// Fields are initialised in declaration order, so moving one in the header moves its widget and
// can part a caption from its entry.
DomainWidgets::DomainWidgets(plenar::WidgetGroup& group, WorkAreaNotifier<2>& domain,
                             Notifier<double>& speedIntervalSetting, Notifier<double>& arclengthIntervalSetting)
    : heading(group, "", "Domain Settings:"),
      corners(group.no_newline(), "Domain", domain),
      speedIntervalCaption(group.newline(), "", "Speed Interval:"),
      speedInterval(group.no_newline(), speedIntervalSetting),
      arclengthIntervalCaption(group.no_newline(), "", "Arclength Interval:"),
      arclengthInterval(group.no_newline(), arclengthIntervalSetting) {}
