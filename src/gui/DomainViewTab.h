#pragma once
// The page "Domain" of the settings tab window: the head row of the
// settings pages, then the domain and the view on rows of their own.
#include "gui/DomainWidgets.h"
#include "gui/ViewWidgets.h"

#include "kestra/Tab.h"
#include "kestra/Tabs.h"
#include "gui/SettingsTabHeadWidgets.h"

class DomainViewTab : public plenar::Tab {
public:
  DomainViewTab(plenar::Tabs& tabs, WorkAreaNotifier<2>& domain, Notifier<double>& speedInterval,
                Notifier<double>& arclengthInterval, WorkAreaNotifier<2>& view);

  SettingsTabHeadWidgets head;
  DomainWidgets domain;
  ViewWidgets view;
};
