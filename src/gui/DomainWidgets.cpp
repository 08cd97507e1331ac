#include "gui/DomainWidgets.h"

DomainWidgets::DomainWidgets(plenar::WidgetGroup& group, WorkAreaNotifier<2>& domain,
                             Notifier<double>& speedIntervalSetting, Notifier<double>& arclengthIntervalSetting)
    : heading(group, "", "Domain Settings:"),
      lowerLeftCaption(group.no_newline(), "", "Domain LowerLeft Corner:"),
      lowerLeft(group.no_newline(), domain.lowerLeft_),
      upperRightCaption(group.no_newline(), "", "Domain UpperRight Corner:"),
      upperRight(group.no_newline(), domain.upperRight_),
      speedIntervalCaption(group.newline(), "", "Speed Interval:"),
      speedInterval(group.no_newline(), speedIntervalSetting),
      arclengthIntervalCaption(group.no_newline(), "", "Arclength Interval:"),
      arclengthInterval(group.no_newline(), arclengthIntervalSetting) {}
